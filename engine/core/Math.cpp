#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Color LerpColor(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Quat QuatFromEuler(const Vec3& degrees) {
    const Quat qx = glm::angleAxis(degrees.x * DEG_TO_RAD, Vec3(1, 0, 0));
    const Quat qy = glm::angleAxis(degrees.y * DEG_TO_RAD, Vec3(0, 1, 0));
    const Quat qz = glm::angleAxis(degrees.z * DEG_TO_RAD, Vec3(0, 0, 1));
    return qy * qx * qz;
}

static float WrapDegrees(float deg) {
    float w = std::fmod(deg, 360.0f);
    if (w < 0) w += 360.0f;
    // Values that round to 360 read as 0, so a full turn reports 0.
    if (w >= 359.9995f) w = 0;
    return w;
}

Vec3 EulerFromQuat(const Quat& qIn) {
    const Quat q = glm::normalize(qIn);
    // Rotation matrix entries for R = Ry * Rx * Rz.
    const glm::mat3 m = glm::mat3_cast(q);
    // glm is column-major: m[col][row].
    const float m12 = m[2][1];  // row 1, col 2
    float sx = -m12;
    sx = sx > 1 ? 1 : (sx < -1 ? -1 : sx);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold roll into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0;
    }
    return {WrapDegrees(x * RAD_TO_DEG), WrapDegrees(y * RAD_TO_DEG), WrapDegrees(z * RAD_TO_DEG)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float len = glm::length(forward);
    if (len < 1e-6f) return Quat(1, 0, 0, 0);
    const Vec3 f = forward / len;
    Vec3 r = glm::cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight up or down: pick any right axis.
        r = glm::cross(Vec3(0, 0, 1), f);
        if (glm::length(r) < 1e-6f) r = Vec3(1, 0, 0);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m(r, u, f);
    return glm::normalize(glm::quat_cast(m));
}

Vec3 Rotate(const Quat& q, const Vec3& v) { return q * v; }

}  // namespace engine
