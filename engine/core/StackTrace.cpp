/*
 * Captures return addresses with backtrace, turns them into text with backtrace_symbols, and
 * rewrites each line through readable. Where execinfo.h is absent the result is an empty string.
 */
#include "engine/core/StackTrace.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define SNORVY_HAVE_BACKTRACE 1
#endif

namespace engine {
namespace {

// "binary(mangled+0x1f) [0x55d0...]" becomes "function(args) in binary(+0x1f)" when the name
// demangles; anything else stays as it is.
std::string readable(const char* symbol) {
    std::string line(symbol);
    const size_t open = line.find('(');
    const size_t plus = line.find('+', open);
    const size_t close = line.find(')', open);
    // A name of at least one character must stand between '(' and '+': "app(+0x1f)" has open 3 and
    // plus 4, so it is returned unchanged.
    if (open == std::string::npos || plus == std::string::npos || close == std::string::npos ||
        plus < open + 2 || close < plus)
        return line;
    // For "app(_Z3foov+0x1f)" this cuts out "_Z3foov", and the result reads "foo() in app(+0x1f)".
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
    // A name that fails to demangle is kept as given, but the line is still rearranged.
    const std::string function = status == 0 && name ? std::string(name.get()) : mangled;
    return function + " in " + line.substr(0, open) + "(" + line.substr(plus, close - plus) + ")";
}

} // namespace

std::string currentStackTrace(int skip) {
#ifdef SNORVY_HAVE_BACKTRACE
    constexpr int kMaxFrames = 64;
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    // backtrace_symbols allocates one block holding the pointers and their strings, so one free of
    // the array releases everything.
    std::unique_ptr<char*, void (*)(void*)> symbols(::backtrace_symbols(frames, count), std::free);
    if (!symbols) return {};
    std::string trace;
    // Frame 0 is this function. With skip 1, output starts at frame 2, printed as #0; a negative
    // skip counts as 0.
    const int first = 1 + (skip > 0 ? skip : 0);
    for (int i = first; i < count; ++i) {
        trace += "#" + std::to_string(i - first) + " " + readable(symbols.get()[i]) + "\n";
    }
    return trace;
#else
    (void)skip;
    return {};
#endif
}

} // namespace engine
