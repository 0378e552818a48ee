// plankquiz: the game, in a desktop window or headless.
#include <cstdlib>
#include <iostream>
#include <string>

#include "Balance.h"
#include "BankCheck.h"
#include "CommandLine.h"
#include "DesktopRunner.h"
#include "HeadlessRunner.h"
#include "SceneCheck.h"
#include "engine/core/Paths.h"
#include "engine/input/InputScript.h"

int main(int argc, char** argv) {
    Options options;
    if (!ParseMainArguments(argc, argv, options)) return 2;
    // PLANKQUIZ_VERSION comes from the project's version in CMakeLists.txt.
    if (options.version) {
        std::cout << "plankquiz " << PLANKQUIZ_VERSION << "\n";
        return 0;
    }
    if (options.help) {
        std::cout << HelpText() << "script commands (--script FILE, one a line, '#' comments):\n";
        for (const std::string& usage : engine::InputScript::Usage()) std::cout << "  " << usage << "\n";
        return 0;
    }
    if (!options.checkBankPath.empty()) return CheckBankFile(options.checkBankPath);
    if (options.balanceSeeds > 0) return RunBalance(options);
    if (!options.checkScene.empty()) {
        if (!options.assetDir.empty()) engine::SetAssetDir(options.assetDir);
        return CheckScenes(options.checkScene);
    }
    // The test suite sets PLANKQUIZ_HEADLESS so that no test ever opens a window.
    const char* forceHeadless = std::getenv("PLANKQUIZ_HEADLESS");
    if (options.headless || (forceHeadless && *forceHeadless && std::string(forceHeadless) != "0")) return RunHeadless(options);
    return RunDesktop(options);
}
