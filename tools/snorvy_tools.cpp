// snorvy-tools: see devtools/tools/SnorvyTools.h.

#include "devtools/tools/SnorvyTools.h"

#include <iostream>

// Skips the program name; the tool's result becomes the exit status.
int main(int argc, char** argv) {
    return runSnorvyTools(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
