#pragma once
// Ties the Body on this object to another body (or to a fixed point in the
// world). The joint takes the bodies' relative placement when it is made as
// its rest pose. It is made at the first physics step at which both bodies
// are in the simulation, and made again when either body is replaced or a
// setting changes. Disabling or destroying the component frees the bodies, so
// a detachable part is a body held by a joint that is removed.
//
// A joint pushed harder than breakForce breaks: it leaves the simulation,
// IsBroken() turns true and the component is destroyed at the end of the frame.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Body;
class SceneObject;

namespace detail {
class PhysicsScene;
}

enum class JointType {
    // Holds the relative position and rotation.
    Fixed,
    // Lets the bodies turn about one axis through the anchor.
    Hinge,
};

// A breakForce this large never breaks (written to scene data as a number).
constexpr float JOINT_UNBREAKABLE = 3.4028235e38f;

struct JointDef {
    JointType type = JointType::Fixed;
    // The other body; empty ties this one to the world where it stands.
    Ref<Body> connectedBody;
    // The pivot, in this object's space (scaled with it).
    Vec3 anchor{0, 0, 0};
    // The hinge's axis, in this object's space.
    Vec3 axis{1, 0, 0};
    // Limits the hinge to [minAngle, maxAngle] degrees from the rest pose.
    bool useLimits = false;
    float minAngle = 0;
    float maxAngle = 0;
    // Newtons the joint holds before it breaks.
    float breakForce = JOINT_UNBREAKABLE;
    // Lets the two bodies collide with each other.
    bool enableCollision = false;
};

class Joint : public Component, public JointDef {
public:
    ~Joint() override;

    bool IsBroken() const { return broken; }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class detail::PhysicsScene;

    detail::PhysicsScene* scene = nullptr;
    bool broken = false;
};

// Adds a joint set up from `def` to `object` (which needs a Body).
Joint* AddJoint(SceneObject& object, const JointDef& def = {});

}  // namespace engine
