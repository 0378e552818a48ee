/*
 * Turns a clip name and a time into joint angles, and applies them to a figure's objects. Each
 * clip is a pure function of seconds, so no pose depends on the frame before. Start records how
 * the joints rest; Update then asks the animator for clip and time, gets the pose and hands each
 * joint to Turn, which lays it over the recorded rest. Start has to come first, as the poses build
 * on that rest.
 */
#include "engine/anim/PoseRig.h"

#include <cmath>
#include <functional>
#include <map>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

namespace engine {

namespace {

constexpr float TAU = 6.2831855f;

float Wave(float seconds, float hertz) { return std::sin(TAU * hertz * seconds); }
// Taking the absolute value doubles the humps, so the frequency is halved first: at 2 hertz the
// sine runs at 1 hertz and gives two bounces a second.
float Bounce(float seconds, float hertz) { return std::abs(Wave(seconds, hertz * 0.5f)); }
// 0 to 1 over `seconds`, eased, then held.
float Rise(float t, float seconds) {
    const float x = std::fmin(std::fmax(t / seconds, 0.0f), 1.0f);
    // Smoothstep, flat at both ends: a quarter of the way in gives 0.0625 * 2.5, about 0.16, and
    // halfway gives 0.5.
    return x * x * (3 - 2 * x);
}

// Arms hang a little out from the body; raising an arm sideways turns it about z.
Pose Standing(float t) {
    Pose p;
    const float breath = Wave(t, 0.33f);
    p.bodyOffset.y = 0.012f * breath;
    p.head.x = 2 * breath;
    p.armLeft.z = -5 - 2 * breath;
    p.armRight.z = 5 + 2 * breath;
    return p;
}

Pose Walking(float t, bool carrying) {
    Pose p;
    const float step = Wave(t, 1.7f);
    p.bodyOffset.y = 0.05f * Bounce(t, 1.7f);
    p.body.x = carrying ? 8 : 4;
    // The legs swing against each other and, when nothing is carried, each arm against the leg on
    // its own side: at step 1 the left leg is at -32 and the left arm at 28.
    p.legLeft.x = -32 * step;
    p.legRight.x = 32 * step;
    if (carrying) {
        // Both hands up over the shoulders, holding the stack on the back.
        p.armLeft = {150 + 6 * step, 0, -12};
        p.armRight = {150 - 6 * step, 0, 12};
    } else {
        p.armLeft.x = 28 * step;
        p.armRight.x = -28 * step;
        p.armLeft.z = -6;
        p.armRight.z = 6;
    }
    return p;
}

Pose Cheering(float t) {
    Pose p;
    p.bodyOffset.y = 0.28f * Bounce(t, 1.6f);
    const float wave = 15 * Wave(t, 3.2f);
    p.armLeft.z = -150 - wave;
    p.armRight.z = 150 + wave;
    p.head.x = -12;
    return p;
}

using PoseFunction = std::function<Pose(float)>;

const std::map<std::string, PoseFunction>& Clips() {
    static const std::map<std::string, PoseFunction> clips = {
        {"idle", Standing},
        {"walk", [](float t) { return Walking(t, false); }},
        {"carry", [](float t) { return Walking(t, true); }},
        {"excited", Cheering},
        {"idle-look", [](float t) { Pose p = Standing(t); p.head.y = 40 * Wave(t, 0.4f); return p; }},
        {"idle-stretch", [](float t) {
             Pose p = Standing(t);
             const float up = Rise(t, 0.8f);
             p.armLeft.z = -5 - 165 * up;
             p.armRight.z = 5 + 165 * up;
             p.body.x = -8 * up;
             return p;
         }},
        {"idle-wave", [](float t) { Pose p = Standing(t); p.armRight.z = 145 + 20 * Wave(t, 2.5f); return p; }},
        {"idle-tap", [](float t) { Pose p = Standing(t); p.legRight.x = -18 * Bounce(t, 2.4f); return p; }},
        {"idle-sway", [](float t) { Pose p = Standing(t); p.body.z = 9 * Wave(t, 0.7f); p.head.z = -5 * Wave(t, 0.7f); return p; }},
        {"idle-hop", [](float t) {
             Pose p = Standing(t);
             p.bodyOffset.y = 0.16f * Bounce(t, 1.4f);
             p.legLeft.x = p.legRight.x = -10 * Bounce(t, 1.4f);
             return p;
         }},
        {"idle-shrug", [](float t) {
             Pose p = Standing(t);
             // The negative half of the wave is cut off, so the shoulders rest for half of each
             // 1.25 second cycle.
             const float lift = std::fmax(0.0f, Wave(t, 0.8f));
             p.armLeft.z = -20 - 20 * lift;
             p.armRight.z = 20 + 20 * lift;
             p.head.z = 8 * lift;
             return p;
         }},
        {"idle-bow", [](float t) { Pose p = Standing(t); p.body.x = 38 * Rise(t, 0.7f); p.head.x = 10 * Rise(t, 0.7f); return p; }},
        {"idle-spin", [](float t) { Pose p = Standing(t); p.body.y = 360 * Rise(t, 1.2f); return p; }},
        {"idle-dance", [](float t) {
             Pose p = Standing(t);
             const float beat = Wave(t, 2);
             p.body.z = 10 * beat;
             p.bodyOffset.y = 0.06f * Bounce(t, 2);
             // The same sign before both beats makes the arms take turns: at beat 1 they stand at
             // -130 and 10, at beat -1 at -10 and 130.
             p.armLeft.z = -70 - 60 * beat;
             p.armRight.z = 70 - 60 * beat;
             return p;
         }},
        {"idle-yawn", [](float t) {
             Pose p = Standing(t);
             const float up = Rise(t, 1.2f);
             p.head.x = -22 * up;
             p.armLeft = {-40 * up, 0, -5 - 120 * up};
             p.armRight = {-40 * up, 0, 5 + 120 * up};
             return p;
         }},
    };
    return clips;
}

// Limbs of a character lying limp: arms flung out, legs apart.
const Pose LIMP{{0, 0, 0}, {0, 0, 0}, {25, 0, 0}, {0, 0, -75}, {20, 0, 70}, {-20, 0, -12}, {15, 0, 15}};

}  // namespace

Pose PoseOf(const std::string& clip, float seconds) {
    const auto found = Clips().find(clip);
    // An unknown or empty clip gives all zeros, which puts the joints at their rest rotation
    // without even the breathing.
    return found == Clips().end() ? Pose{} : found->second(seconds);
}

ObjectRef& PoseRig::JointObject(int joint) {
    // The order here must match the Joint enum, since rest and applied use the same index.
    ObjectRef* joints[JOINTS] = {&body, &head, &armLeft, &armRight, &legLeft, &legRight};
    return *joints[joint];
}

void PoseRig::Start() {
    if (!animator) animator = GameObject().GetComponent<Animator>();
    for (int j = 0; j < JOINTS; ++j) {
        if (const SceneObject* object = JointObject(j).Get()) rest[j] = {object->transform.LocalPosition(), object->transform.LocalRotation()};
    }
}

void PoseRig::Turn(int joint, const Vec3& degrees) {
    SceneObject* object = JointObject(joint).Get();
    if (!object) return;
    Transform& transform = object->transform;
    Applied& last = applied[joint];
    // The stored rotation starts as all zeros, which no real rotation equals, so the first turn is
    // written even when it is zero degrees.
    if (degrees == last.degrees && transform.LocalRotation() == last.rotation) return;
    // With the turn on the right, it acts about the joint's own resting axes.
    transform.SetLocalRotation(rest[joint].rotation * QuatFromEuler(degrees));
    // Reading the rotation back records exactly what the transform holds, so for unchanged degrees
    // the comparison above fails only once something else has moved the joint.
    last = {degrees, transform.LocalRotation()};
}

void PoseRig::Update() {
    const Animator* a = animator.Get();
    const bool animated = a && a->IsActiveAndEnabled();
    const Pose pose = animated ? PoseOf(a->CurrentClip(), a->StateTime()) : LIMP;
    // A limp figure skips the body, so the body values in LIMP are not used.
    if (animated) {
        if (SceneObject* root = body.Get()) {
            root->transform.SetLocalPosition(rest[BODY].position + pose.bodyOffset);
            Turn(BODY, pose.body);
        }
    }
    Turn(HEAD, pose.head);
    Turn(ARM_LEFT, pose.armLeft);
    Turn(ARM_RIGHT, pose.armRight);
    Turn(LEG_LEFT, pose.legLeft);
    Turn(LEG_RIGHT, pose.legRight);
}

ENGINE_REGISTER_COMPONENT(PoseRig) {
    type.Field("animator", &PoseRig::animator)
        .Field("body", &PoseRig::body)
        .Field("head", &PoseRig::head)
        .Field("armLeft", &PoseRig::armLeft)
        .Field("armRight", &PoseRig::armRight)
        .Field("legLeft", &PoseRig::legLeft)
        .Field("legRight", &PoseRig::legRight);
}

}  // namespace engine
