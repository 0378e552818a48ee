// plankquiz in a browser page. The page passes the command line as
// Module.arguments (index.html turns ?scene=3&seed=7 into --scene 3 --seed 7);
// the flags are the desktop game's.
#include "CommandLine.h"
#include "WebRunner.h"

int main(int argc, char** argv) {
    Options options;
    if (!ParseMainArguments(argc, argv, options)) return 2;
    return StartWebGame(options);
}
