// Under node there is no window: the desktop path of app/main.cpp explains
// that and stops, so the same main() serves the headless runs (benchmarks).
#include "DesktopRunner.h"

#include <iostream>

int RunDesktop(const Options&) {
    std::cerr << "plankquiz: this build has no window; run it with --headless\n";
    return 2;
}
