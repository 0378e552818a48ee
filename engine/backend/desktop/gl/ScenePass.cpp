/*
 * Walks the object tree once a frame, sorting what it finds into opaque meshes, transparent meshes
 * and text labels, then draws them in that order of need: opaque first with depth writes, labels
 * and particles next, transparent meshes last. Particles are gathered in a second walk just before
 * they are drawn. The blended steps test against the depth of the opaque meshes but leave it
 * unchanged. Meshes use this pass's own lit shader, while labels and particles go through the
 * shared quad batch, which has to be flushed before the mesh shader takes over again.
 */
#include "engine/backend/desktop/gl/ScenePass.h"

#include <cmath>

#include <algorithm>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/desktop/gl/GlyphAtlas.h"
#include "engine/backend/desktop/gl/QuadBatch.h"
#include "engine/backend/desktop/gl/Shader.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Font.h"
#include "engine/ui/Utf8.h"

namespace engine {

namespace {

// Below this alpha nothing of an object shows, so it is not drawn at all.
constexpr float INVISIBLE_ALPHA = 0.001f;
// The sun of a scene whose light object is not turned (pitch, yaw in degrees).
const Vec3 DEFAULT_LIGHT_EULER{50, -30, 0};

// The world position is handed on because fog depends on each pixel's distance from the camera.
// Normals have their own matrix, as the model matrix would tilt them under uneven scaling.
const char* VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat4 uViewProj;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uViewProj * world;
}
)";

// Half-Lambert keeps the sides away from the sun readable, as low-poly
// mobile games shade them; the ambient lifts the shadows towards the sky.
const char* FRAGMENT = R"(
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform float uUnlit;
uniform vec3 uCamera;
uniform vec3 uFogColor;
out vec4 fragColor;
void main() {
    vec3 n = normalize(vNormal);
    float sun = max(dot(n, -uLightDir), 0.0);
    float wrap = dot(n, -uLightDir) * 0.5 + 0.5;
    float sky = n.y * 0.5 + 0.5;
    vec3 light = vec3(0.35, 0.38, 0.45) * sky + vec3(0.18, 0.16, 0.14) + vec3(0.55, 0.52, 0.48) * (sun * 0.6 + wrap * 0.4);
    vec3 rgb = mix(uColor.rgb * light, uColor.rgb, uUnlit);
    // Fog from 60 to 220 scene units, into the sky's horizon colour.
    float fog = clamp((distance(vWorld, uCamera) - 60.0) / 160.0, 0.0, 1.0);
    fragColor = vec4(mix(rgb, uFogColor, fog * 0.8), uColor.a);
}
)";

// One mesh to draw this frame. The mesh pointer is borrowed from the pass's cache; distance runs
// from the eye to the object's origin and only orders the transparent list.
struct DrawItem {
    const GpuMesh* mesh;
    Mat4 model;
    Color color;
    bool unlit;
    float distance;
};

// A label waiting to be drawn; the text component is borrowed, so the list must not outlive the
// frame. Forward and position serve to tell which side the eye is on.
struct LabelItem {
    const TextMesh* label;
    Mat4 model;
    Vec3 forward;
    Vec3 position;
};

// Visits a parent before its children. An inactive object ends the walk for its whole subtree,
// while a disabled component is passed over alone.
void Collect(SceneObject& object, MeshCache& meshes, const Vec3& eye, std::vector<DrawItem>& opaque,
             std::vector<DrawItem>& transparent, std::vector<LabelItem>& labels) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        if (auto* renderer = dynamic_cast<MeshRenderer*>(component.get())) {
            // A renderer without a material is drawn white, lit and opaque.
            const Material* material = renderer->DrawnMaterial();
            const Color color = material ? material->color : Color::White();
            // Tested before the mesh lookup, so a fully faded object costs no cache access.
            if (color.a <= INVISIBLE_ALPHA) continue;
            const GpuMesh* mesh = meshes.Find(renderer->mesh);
            if (!mesh) continue;
            const Vec3 position = object.transform.Position();
            DrawItem item{mesh, object.transform.LocalToWorld(), color, material && material->shader == "Unlit", glm::distance(position, eye)};
            // A fading object fades whatever its material says, so it goes with the transparent ones.
            const bool blended = material && (material->transparent || material->shader == "Transparent" || color.a < 0.999f);
            (blended ? transparent : opaque).push_back(item);
        } else if (auto* text = dynamic_cast<TextMesh*>(component.get())) {
            if (text->text.empty() || text->color.a <= INVISIBLE_ALPHA) continue;
            labels.push_back({text, object.transform.LocalToWorld(), object.transform.Forward(), object.transform.Position()});
        }
    }
    for (Transform* child : object.transform.Children()) Collect(child->Object(), meshes, eye, opaque, transparent, labels);
}

// Glyphs in the label's xy plane, a capital letter characterSize tall and
// centred on the origin vertically. Seen from the side its forward axis
// points to, the text would read mirrored, so it is laid out the other way.
void DrawLabel(const LabelItem& item, const Vec3& eye, QuadBatch& quads, GlyphAtlas& atlas) {
    const TextMesh& label = *item.label;
    const Font& font = atlas.GetFont();
    const float capHeight = atlas.CapHeight();
    // Scales atlas units to label units. With a cap height of 32 and a characterSize of 0.5 it is
    // 1/64, so capitals reach from -0.25 to 0.25.
    const float unit = label.characterSize / capHeight;
    // A positive dot product means the eye is on the side forward points to. Negating x also
    // reverses the winding of the quads, which still show because Renderer::Tick turns face
    // culling off.
    const float flip = glm::dot(eye - item.position, item.forward) > 0 ? -1.0f : 1.0f;
    const std::u32string text = DecodeUtf8(label.text);
    const float width = font.LineWidth(text, ATLAS_EM);
    // Alignment 0 starts the line at the origin, 0.5 centres it and 1 ends it there: a width of
    // 200 at 0.5 starts the pen at -100.
    float pen = -width * label.alignment;
    const float baseline = -capHeight * 0.5f;
    const Color colors[4] = {label.color, label.color, label.color, label.color};
    QuadStyle style;
    style.glyph = true;
    for (size_t i = 0; i < text.size(); ++i) {
        const AtlasGlyph& g = atlas.Glyph(text[i]);
        if (g.visible) {
            // Glyph offsets count y downwards but the label's y goes up, hence the subtraction.
            const float left = pen + g.offset.x, top = baseline - g.offset.y;
            const float right = left + g.size.x, bottom = top - g.size.y;
            const Vec2 local[4] = {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
            Vec3 corners[4];
            for (int c = 0; c < 4; ++c) corners[c] = Vec3(item.model * Vec4(local[c].x * unit * flip, local[c].y * unit, 0, 1));
            // The atlas's v grows downwards, so uvMin belongs to the top left corner and the
            // bottom corners take uvMax.y.
            const Vec2 uv[4] = {{g.uvMin.x, g.uvMax.y}, g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax};
            quads.Quad(corners, colors, uv, Vec2(1e4f), style);
        }
        // Glyphs without a picture still move the pen, which is what leaves the gap for a space.
        pen += font.Advance(text[i], ATLAS_EM);
        if (i + 1 < text.size()) pen += font.Kerning(text[i], text[i + 1], ATLAS_EM);
    }
}

// The living particles of every active emitter, gathered for drawing.
void CollectParticles(SceneObject& object, std::vector<const ParticleSystem*>& out) {
    if (!object.ActiveInHierarchy()) return;
    for (const auto& component : object.Components()) {
        if (auto* system = dynamic_cast<ParticleSystem*>(component.get()); system && system->Enabled()) out.push_back(system);
    }
    for (Transform* child : object.transform.Children()) CollectParticles(child->Object(), out);
}

// Each particle is a small square facing the camera, turned by its spin.
void DrawParticles(const std::vector<const ParticleSystem*>& systems, const Camera& camera, QuadBatch& quads) {
    // Using the camera's own axes keeps the squares parallel to the image plane.
    const Vec3 right = camera.GetTransform().Right();
    const Vec3 up = camera.GetTransform().Up();
    QuadStyle style;
    for (const ParticleSystem* system : systems) {
        for (const Particle& p : system->Particles()) {
            // The size is half the side: a and b are both that long and the corners lie at plus
            // and minus each. At angle 0 and size 0.5, a is half a unit right and b half a unit
            // up, giving a square one unit wide.
            const float c = std::cos(p.angle * DEG_TO_RAD) * p.size;
            const float s = std::sin(p.angle * DEG_TO_RAD) * p.size;
            const Vec3 a = right * c + up * s;
            const Vec3 b = -right * s + up * c;
            const Vec3 corners[4] = {p.position - a - b, p.position - a + b, p.position + a + b, p.position + a - b};
            quads.Quad(corners, p.color, Vec2(1e4f), style);
        }
    }
}

Vec3 LightDirection(const World& world) {
    const SceneObject* light = world.Find("Directional Light");
    Quat rotation = light ? light->transform.Rotation() : Quat(1, 0, 0, 0);
    // A w this close to 1 means a turn of less than about 1.6 degrees, which counts as not turned;
    // a missing light arrives here as the identity and gets the same default. The absolute value
    // is needed because q and -q are the same rotation.
    if (glm::abs(rotation.w) > 0.9999f) rotation = QuatFromEuler(DEFAULT_LIGHT_EULER);
    // The direction the light travels, along the object's z axis; the shader negates it to point
    // at the sun.
    return glm::normalize(rotation * Vec3(0, 0, 1));
}

}  // namespace

ScenePass::ScenePass() {
    program = BuildProgram("lit", VERTEX, FRAGMENT);
    // Without a program the locations stay -1 and Draw returns at once.
    if (!program) return;
    modelLocation = glGetUniformLocation(program, "uModel");
    viewProjLocation = glGetUniformLocation(program, "uViewProj");
    normalLocation = glGetUniformLocation(program, "uNormalMatrix");
    colorLocation = glGetUniformLocation(program, "uColor");
    lightDirLocation = glGetUniformLocation(program, "uLightDir");
    unlitLocation = glGetUniformLocation(program, "uUnlit");
    cameraLocation = glGetUniformLocation(program, "uCamera");
    fogColorLocation = glGetUniformLocation(program, "uFogColor");
}

ScenePass::~ScenePass() {
    if (program) glDeleteProgram(program);
}

void ScenePass::Draw(World& world, const Camera& camera, QuadBatch& quads, GlyphAtlas& atlas) {
    if (!program) return;
    const Vec3 eye = camera.GetTransform().Position();
    std::vector<DrawItem> opaque, transparent;
    std::vector<LabelItem> labels;
    for (SceneObject* root : world.Roots()) Collect(*root, meshes, eye, opaque, transparent, labels);
    // Farther objects must be blended first. The stable sort keeps objects at equal distance in
    // tree order, so they do not swap from frame to frame.
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    const Mat4 viewProj = camera.ProjectionMatrix() * camera.ViewMatrix();
    const Vec3 light = LightDirection(world);
    // Fog is half way at 140 units, (140 - 60) / 160, which mixes in 40% of this colour; from 220
    // units on an object still keeps 20% of its own.
    const Color fog = camera.background;
    const auto drawAll = [&](const std::vector<DrawItem>& items) {
        // Program and shared uniforms are set on each call, since the quad batch draws between the
        // two calls.
        glUseProgram(program);
        glUniformMatrix4fv(viewProjLocation, 1, GL_FALSE, glm::value_ptr(viewProj));
        glUniform3f(lightDirLocation, light.x, light.y, light.z);
        glUniform3f(cameraLocation, eye.x, eye.y, eye.z);
        glUniform3f(fogColorLocation, fog.r, fog.g, fog.b);
        for (const DrawItem& item : items) {
            // The inverse transpose keeps normals at right angles to the surface: when x is scaled
            // by 2, a normal along (1, 1, 0) turns to (0.5, 1, 0).
            const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
            glUniformMatrix4fv(modelLocation, 1, GL_FALSE, glm::value_ptr(item.model));
            glUniformMatrix3fv(normalLocation, 1, GL_FALSE, glm::value_ptr(normalMatrix));
            glUniform4f(colorLocation, item.color.r, item.color.g, item.color.b, item.color.a);
            glUniform1f(unlitLocation, item.unlit ? 1.0f : 0.0f);
            glBindVertexArray(item.mesh->vao);
            // Indices are 16-bit, and the null pointer is offset 0 in the index buffer that the
            // vertex array holds.
            glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_SHORT, nullptr);
        }
        glBindVertexArray(0);
    };

    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    drawAll(opaque);

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces must not hide one another, so they test depth without writing it.
    glDepthMask(GL_FALSE);
    quads.Begin(viewProj, atlas.Texture());
    for (const LabelItem& label : labels) DrawLabel(label, eye, quads, atlas);
    std::vector<const ParticleSystem*> particles;
    for (SceneObject* root : world.Roots()) CollectParticles(*root, particles);
    DrawParticles(particles, camera, quads);
    // Sends the quads while the blend and depth state above still holds, and before the
    // transparent meshes that blend over them.
    quads.Flush();
    drawAll(transparent);
    // Depth writes go back on for whatever draws next.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
