#pragma once
// Vector, quaternion and colour types shared by the whole engine.
// Conventions: left-handed, +Y up, +Z forward; Euler angles in degrees,
// applied Z, then X, then Y (so yaw about Y is outermost).
#include <cstdint>

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

// An RGBA colour, each channel 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Channel-wise a + (b - a) * t, t not clamped.
Color LerpColor(const Color& a, const Color& b, float t);

constexpr float DEG_TO_RAD = 0.017453292f;
constexpr float RAD_TO_DEG = 57.29578f;

// Euler degrees (x pitch, y yaw, z roll) to a rotation.
Quat QuatFromEuler(const Vec3& degrees);
// A rotation to Euler degrees, each in [0, 360).
Vec3 EulerFromQuat(const Quat& q);
// The rotation whose forward (+Z) axis points along `forward` with `up` as up.
Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3(0, 1, 0));
// q rotating v.
Vec3 Rotate(const Quat& q, const Vec3& v);

}  // namespace engine
