#pragma once
// snorvy-tools: the developers' command for the Google APIs (configuration sheets, store
// listings, achievements). It never runs inside the game. Credentials and hosts come from the
// environment (see GoogleAPISettings) or the options of each run; the key's password only from
// the environment or a file, never the command line, where other users of the machine can see it.
//
// Results go to `out`, messages and the client's log to `err`. Exit codes: 0 success, 1 the
// request failed, 2 the command line is wrong.

#include <ostream>
#include <string>
#include <vector>

int runSnorvyTools(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

std::string snorvyToolsUsage();
