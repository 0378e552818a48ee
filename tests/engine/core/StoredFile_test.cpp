#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/StoredFile.h"
#include "tests/support/TempDir.h"

namespace {

// Two programs saving the same file at once: with one fixed temporary name
// one rename takes the other's file and that write is lost (or fails).
TEST(StoredFile, TwoWritersAtOnceNeverLoseAWrite) {
    TempDir dir("stored");
    const std::string path = dir.path + "/settings.json";
    constexpr int WRITES = 200;
    pid_t children[2];
    for (int k = 0; k < 2; ++k) {
        children[k] = fork();
        ASSERT_GE(children[k], 0);
        if (children[k] == 0) {
            int failed = 0;
            for (int i = 0; i < WRITES; ++i) {
                std::string error;
                failed += !engine::WriteStoredFile(path, "{\"writer\": " + std::to_string(k) + "}\n", error);
            }
            _exit(failed == 0 ? 0 : 1);
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "every write of both writers succeeded";
    }
    const std::string text = dir.Read("settings.json");
    EXPECT_TRUE(text == "{\"writer\": 0}\n" || text == "{\"writer\": 1}\n") << text;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path)) {
        EXPECT_EQ(entry.path().filename(), "settings.json") << "no temporary file is left behind";
    }
}

}  // namespace
