// plankquiz: the game. For now it runs headless; the desktop window comes next.
#include <iostream>
#include <string>
#include <vector>

#include "BankCheck.h"
#include "CommandLine.h"
#include "HeadlessRunner.h"
#include "SceneCheck.h"
#include "engine/core/Paths.h"

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc), options, error)) {
        std::cerr << "plankquiz: " << error << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << HelpText();
        return 0;
    }
    if (!options.checkBankPath.empty()) return CheckBankFile(options.checkBankPath);
    if (!options.checkScene.empty()) {
        if (!options.assetDir.empty()) engine::SetAssetDir(options.assetDir);
        return CheckScenes(options.checkScene);
    }
    if (!options.headless) std::cerr << "plankquiz: the desktop window is not built yet; running headless\n";
    return RunHeadless(options);
}
