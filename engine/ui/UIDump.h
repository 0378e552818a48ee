#pragma once
// Text views of a UI tree for the headless runner and for tests: what a
// player would read on screen, one line per active label.
#include <string>

namespace engine {

class SceneObject;
class World;

// One line per enabled UIText on an active object under `root` (root
// included; a subtree whose alpha group stands at 0 is left out), depth
// first in draw order: the object's path from `root`, a
// space, and the text in double quotes (a '"' or '\' in it escaped with
// '\', a line break as \n). A button (an active object with an enabled
// Button) gets a line of its own with "[button]" in place of the text.
// Every line ends with where the element lies on screen, in whole pixels
// from the lower-left corner, y up (as `tap` takes them):
//   Canvas/GamePage/KeyboardPanel/Key Q [button] [12 430 36 46]
// x, y of the rectangle's lower-left corner, then its width and height.
// Lines end with '\n'.
std::string DescribeUi(const SceneObject& root);
// DescribeUi of every root canvas, in draw order.
std::string DescribeUi(const World& world);

}  // namespace engine
