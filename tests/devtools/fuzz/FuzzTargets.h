#pragma once
// Fuzz targets of the developers' Google client: the token endpoint's reply and the APIs' replies
// (the sheets' values and metadata).

#include "tests/support/fuzz/FuzzTarget.h"

namespace fuzzing {

// The bytes as the token endpoint's reply: read, judged as a reply that holds a credential, and
// taken by the client.
void googleTokenReply(const uint8_t* data, size_t size);
// The bytes as an API reply: judged with a 2xx and an error status, and read as a sheet's values
// and as a spreadsheet's list of sheets.
void googleApiReply(const uint8_t* data, size_t size);

const std::vector<Target>& devtoolsTargets();

} // namespace fuzzing
