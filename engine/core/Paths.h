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

// The user's settings folder for this game ($XDG_CONFIG_HOME/plankquiz, falling
// back to ~/.config/plankquiz). PLANKQUIZ_CONFIG_DIR overrides both; without it,
// a run whose data folder is overridden (tests, CI) keeps its settings there
// too, so that it never reads or writes the player's own. Not created here.
std::string ConfigDir();

}  // namespace engine
