#pragma once
// A fresh folder for one test, removed afterwards, with helpers to write files
// into it. TempAssets also points the engine's asset folder at it.
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "engine/core/Paths.h"
#include "engine/scene/Resources.h"

class TempDir {
public:
    explicit TempDir(const std::string& label) {
        static int counter = 0;
        path = (std::filesystem::temp_directory_path() /
                ("plankquiz-" + label + "-" + std::to_string(getpid()) + "-" + std::to_string(counter++)))
                   .string();
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Writes `text` to `relative` (folders made as needed); returns the full path.
    std::string Write(const std::string& relative, const std::string& text) const {
        const std::filesystem::path file = std::filesystem::path(path) / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file.string();
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(std::filesystem::path(path) / relative, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(std::filesystem::path(path) / relative); }

    std::string path;
};

class TempAssets : public TempDir {
public:
    TempAssets() : TempDir("assets"), previous(engine::AssetDir()) {
        engine::SetAssetDir(path);
        engine::ClearResourceCache();
    }
    ~TempAssets() {
        engine::SetAssetDir(previous);
        engine::ClearResourceCache();
    }

private:
    std::string previous;
};
