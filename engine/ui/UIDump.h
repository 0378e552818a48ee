#pragma once
// Text views of a UI tree for the headless runner and for tests: what a
// player would read on screen, one line per active label.
#include <string>

namespace engine {

class SceneObject;
class World;

// One line per enabled UIText on an active object under `root` (root
// included), depth first in draw order: the object's path from `root`, a
// space, and the text in double quotes (a '"' or '\' in it escaped with
// '\', a line break as \n). Lines end with '\n'.
std::string DescribeUi(const SceneObject& root);
// DescribeUi of every root canvas, in draw order.
std::string DescribeUi(const World& world);

}  // namespace engine
