// plankquiz in a browser page. The page passes the command line as
// Module.arguments (index.html turns ?scene=3&seed=7 into --scene 3 --seed 7);
// the flags are the desktop game's. With ?headless the page plays the
// headless run at once instead of the game (bench/web_vs_native.sh times the
// browser's frames that way); its log and --stats go to the console, and
// Module.plankHeadlessExit holds the exit code when it is over.
#include <emscripten.h>

#include "CommandLine.h"
#include "HeadlessRunner.h"
#include "WebRunner.h"

int main(int argc, char** argv) {
    Options options;
    if (!ParseMainArguments(argc, argv, options)) return 2;
    if (options.headless) {
        const int code = RunHeadless(options);
        EM_ASM({ Module.plankHeadlessExit = $0; }, code);
        return code;
    }
    return StartWebGame(options);
}
