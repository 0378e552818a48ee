#pragma once
// Runs the plankquiz binary (PLANKQUIZ_BINARY) as a player would start it,
// with its own data folder, and keeps what it printed.
#include <sys/wait.h>

#include <cstdio>
#include <string>

struct GameRun {
    std::string output;
    int exitCode = -1;
};

// Runs the game binary with `args`; stdout and stderr together.
inline GameRun RunGame(const std::string& args, const std::string& dataDir) {
    const std::string command = "PLANKQUIZ_DATA_DIR='" + dataDir + "' '" PLANKQUIZ_BINARY "' " + args + " 2>&1";
    GameRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[4096];
    size_t got = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, got);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}
