#pragma once
// Where the run finds its assets and keeps its stored data.
#include <string>

namespace engine {

// The assets/ folder: the build's source tree unless --assets says otherwise.
const std::string& AssetDir();
void SetAssetDir(std::string dir);

// The user's data folder for this game ($XDG_DATA_HOME/plankquiz, falling back
// to ~/.local/share/plankquiz); PLANKQUIZ_DATA_DIR overrides both (tests, CI).
// Not created here.
std::string DataDir();

}  // namespace engine
