#pragma once
// A development build names, once each, the required hooks still missing when the boot is over,
// with the wiring file that should install them. Player builds stay quiet.

void logMissingHooks();
