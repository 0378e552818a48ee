#pragma once
// Poses a figure built from primitives by the clip its animation controller
// plays: the body (its root bone) bobs, leans and turns; the head, arms and
// legs turn about their joints. Each limb's pose is applied over the local
// position and rotation it had on the rig's first frame, so a pose never drifts.
// While the controller is switched off (a knocked character) the body is left
// to physics and the limbs go limp.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Animator;

// Euler degrees per joint and the body's offset, for one moment of a clip.
struct Pose {
    Vec3 bodyOffset{0, 0, 0};
    Vec3 body{0, 0, 0};
    Vec3 head{0, 0, 0};
    Vec3 armLeft{0, 0, 0};
    Vec3 armRight{0, 0, 0};
    Vec3 legLeft{0, 0, 0};
    Vec3 legRight{0, 0, 0};
};

// The pose of `clip` `seconds` after it began; unknown clips stand still.
Pose PoseOf(const std::string& clip, float seconds);

class PoseRig : public Component {
public:
    Ref<Animator> animator;
    ObjectRef body;
    ObjectRef head;
    ObjectRef armLeft;
    ObjectRef armRight;
    ObjectRef legLeft;
    ObjectRef legRight;

    void Start() override;
    void Update() override;

private:
    struct Rest {
        Vec3 position{0, 0, 0};
        Quat rotation = glm::identity<Quat>();
    };
    // What a joint was last turned to, and the rotation that gave it: the same
    // turn again is skipped while nothing else has moved the joint.
    struct Applied {
        Vec3 degrees{0, 0, 0};
        Quat rotation{0, 0, 0, 0};
    };
    enum Joint { BODY, HEAD, ARM_LEFT, ARM_RIGHT, LEG_LEFT, LEG_RIGHT, JOINTS };

    ObjectRef& JointObject(int joint);
    void Turn(int joint, const Vec3& degrees);

    Rest rest[JOINTS];
    Applied applied[JOINTS];
};

}  // namespace engine
