#pragma once
// The calling thread's stack as text, for error reports: one frame a line, innermost first, each
// with its function's name where the program exports it and its place in the binary otherwise.

#include <string>

namespace engine {

// Leaves out the `skip` innermost frames beside this function's own (a logger leaves out itself).
std::string currentStackTrace(int skip = 0);

} // namespace engine
