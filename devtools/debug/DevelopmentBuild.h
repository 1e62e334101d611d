#pragma once
// Whether this is a development build: the Debug build type, or any build configured with
// -DSNORVY_DEVELOPMENT_BUILD=ON. Release builds for players are not, so their debug objects go.

#include <optional>

namespace DevelopmentBuild {

bool isDevelopmentBuild();
// Tests of what a player build does; none restores the build's own answer.
void overrideForTests(std::optional<bool> isDevelopment);

} // namespace DevelopmentBuild
