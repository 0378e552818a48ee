/*
 * Generates vertices, normals and triangle indices for the built-in shapes. MakeMeshShape empties
 * the output and picks a generator by name; the box and plane are made of AddQuad faces, the
 * sphere and capsule share MakeRound, and the cylinder joins a wall to two caps. Every generator
 * appends to the same lists, with indices counted from the start of the shape. Winding must stay
 * counter-clockwise from outside, as culling depends on it.
 */
#include "engine/backend/gl/MeshShapes.h"

#include <cmath>

namespace engine {

namespace {

constexpr float PI = 3.14159265f;
constexpr int ROUND_SEGMENTS = 20;
// Must stay even: with 13 rings the split would fall on ring 6, about 83 degrees from the top
// instead of 90.
constexpr int SPHERE_RINGS = 12;

// Corners go counter-clockwise as seen from the side `normal` points to; the quad is cut into a,
// b, c and a, c, d. Faces share no vertices, so each keeps its own flat normal: a box has 24
// vertices, not 8.
void AddQuad(MeshShape& s, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec3 normal) {
    const auto base = static_cast<uint16_t>(s.vertices.size());
    for (const Vec3& p : {a, b, c, d}) s.vertices.push_back({p, normal});
    s.indices.insert(s.indices.end(), {base, static_cast<uint16_t>(base + 1), static_cast<uint16_t>(base + 2), base,
                                       static_cast<uint16_t>(base + 2), static_cast<uint16_t>(base + 3)});
}

void MakeBox(MeshShape& s) {
    const float h = 0.5f;
    AddQuad(s, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, {0, 0, 1});
    AddQuad(s, {h, -h, -h}, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {0, 0, -1});
    AddQuad(s, {h, -h, h}, {h, -h, -h}, {h, h, -h}, {h, h, h}, {1, 0, 0});
    AddQuad(s, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, {-1, 0, 0});
    AddQuad(s, {-h, h, h}, {h, h, h}, {h, h, -h}, {-h, h, -h}, {0, 1, 0});
    AddQuad(s, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, {0, -1, 0});
}

void MakePlane(MeshShape& s) { AddQuad(s, {-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}, {0, 1, 0}); }

// A sphere of `radius` split at its equator by `stretch`: the upper half moves
// up and the lower down by it, which makes a capsule; 0 makes a sphere.
void MakeRound(MeshShape& s, float radius, float stretch) {
    // An even ring count puts a ring on the equator, where the halves part.
    const int rings = SPHERE_RINGS;
    for (int ring = 0; ring <= rings; ++ring) {
        // The equator ring appears twice, once for each half.
        const int count = ring == rings / 2 && stretch > 0 ? 2 : 1;
        for (int copy = 0; copy < count; ++copy) {
            const float phi = PI * static_cast<float>(ring) / static_cast<float>(rings);
            const float y = std::cos(phi);
            const float r = std::sin(phi);
            // The first equator copy closes the upper half and the second opens the lower one.
            // Both have the same horizontal normals, so the capsule's wall between them shades
            // smoothly into the halves.
            const bool upper = ring < rings / 2 || (ring == rings / 2 && copy == 0);
            const float shift = stretch > 0 ? (upper ? stretch : -stretch) : 0;
            // The last segment repeats the first position, giving 21 vertices a ring, so the index
            // loop can use seg + 1 without wrapping round.
            for (int seg = 0; seg <= ROUND_SEGMENTS; ++seg) {
                const float theta = 2 * PI * static_cast<float>(seg) / static_cast<float>(ROUND_SEGMENTS);
                const Vec3 n(r * std::cos(theta), y, r * std::sin(theta));
                // The shift moves the position but not the normal. At the capsule's top, 1 * 0.5 +
                // 0.5 gives y = 1, hence its height of 2.
                s.vertices.push_back({n * radius + Vec3(0, shift, 0), n});
            }
        }
    }
    // Counted from the vertices because the capsule has a ring more: 273 / 21 - 1 = 12 bands for
    // the sphere, 294 / 21 - 1 = 13 for the capsule, the extra one being its straight wall.
    const int rows = static_cast<int>(s.vertices.size()) / (ROUND_SEGMENTS + 1) - 1;
    for (int row = 0; row < rows; ++row) {
        for (int seg = 0; seg < ROUND_SEGMENTS; ++seg) {
            const auto a = static_cast<uint16_t>(row * (ROUND_SEGMENTS + 1) + seg);
            const auto b = static_cast<uint16_t>(a + ROUND_SEGMENTS + 1);
            // `b` lies one ring below `a`. At the poles one triangle of each pair collapses to
            // practically no area, which is harmless.
            s.indices.insert(s.indices.end(), {a, static_cast<uint16_t>(a + 1), b, static_cast<uint16_t>(a + 1), static_cast<uint16_t>(b + 1), b});
        }
    }
}

void MakeCylinder(MeshShape& s) {
    // `h` is half the height, so the wall runs from -1 to 1.
    const float r = 0.5f, h = 1.0f;
    for (int seg = 0; seg <= ROUND_SEGMENTS; ++seg) {
        const float theta = 2 * PI * static_cast<float>(seg) / static_cast<float>(ROUND_SEGMENTS);
        const Vec3 n(std::cos(theta), 0, std::sin(theta));
        s.vertices.push_back({Vec3(n.x * r, h, n.z * r), n});
        s.vertices.push_back({Vec3(n.x * r, -h, n.z * r), n});
    }
    for (int seg = 0; seg < ROUND_SEGMENTS; ++seg) {
        // Wall vertices alternate top and bottom, so even indices are on top and a + 2 is the next
        // top one.
        const auto a = static_cast<uint16_t>(seg * 2);
        s.indices.insert(s.indices.end(), {a, static_cast<uint16_t>(a + 2), static_cast<uint16_t>(a + 1), static_cast<uint16_t>(a + 2),
                                           static_cast<uint16_t>(a + 3), static_cast<uint16_t>(a + 1)});
    }
    for (const float side : {1.0f, -1.0f}) {
        // Caps get vertices of their own because their normals point along y, not outwards. The
        // wall takes 42 vertices, so the top cap's centre is 42 and its rim starts at 43; the
        // bottom centre is 64.
        const auto centre = static_cast<uint16_t>(s.vertices.size());
        s.vertices.push_back({Vec3(0, h * side, 0), Vec3(0, side, 0)});
        for (int seg = 0; seg <= ROUND_SEGMENTS; ++seg) {
            const float theta = 2 * PI * static_cast<float>(seg) / static_cast<float>(ROUND_SEGMENTS);
            s.vertices.push_back({Vec3(std::cos(theta) * r, h * side, std::sin(theta) * r), Vec3(0, side, 0)});
        }
        for (int seg = 0; seg < ROUND_SEGMENTS; ++seg) {
            const auto first = static_cast<uint16_t>(centre + 1 + seg), second = static_cast<uint16_t>(centre + 2 + seg);
            // Both caps wind outwards: the top one runs against the angle.
            if (side > 0) s.indices.insert(s.indices.end(), {centre, second, first});
            else s.indices.insert(s.indices.end(), {centre, first, second});
        }
    }
}

}  // namespace

// Names must match exactly, case included. An unknown name leaves `out` an empty shape.
bool MakeMeshShape(std::string_view name, MeshShape& out) {
    out = MeshShape{};
    if (name == "Box") MakeBox(out);
    else if (name == "Sphere") MakeRound(out, 0.5f, 0);
    else if (name == "Capsule") MakeRound(out, 0.5f, 0.5f);
    else if (name == "Cylinder") MakeCylinder(out);
    else if (name == "Plane") {
        MakePlane(out);
        // A plane has no far side to hide its back, so culling would make it vanish from below.
        out.closed = false;
    } else {
        return false;
    }
    return true;
}

}  // namespace engine
