#pragma once
// Layout that follows content: components that size or place rectangles
// from what they hold (the self-sizing label) implement ILayoutController, and RebuildLayoutImmediate runs them
// over a subtree at once instead of waiting for their own next update.
namespace engine {

class SceneObject;
class UIRect;

class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    // Sizes or places the rectangles this component controls, now.
    virtual void RebuildLayout() = 0;
};

// Runs every enabled layout controller on `root` and its active descendants,
// children before parents, so that a parent sees its children's new sizes.
void RebuildLayoutImmediate(SceneObject& root);
void RebuildLayoutImmediate(UIRect& root);

}  // namespace engine
