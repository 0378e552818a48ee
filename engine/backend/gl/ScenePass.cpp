#include "engine/backend/gl/ScenePass.h"

#include <cmath>
#include <cstddef>

#include <algorithm>
#include <optional>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/backend/gl/GlyphAtlas.h"
#include "engine/backend/gl/QuadBatch.h"
#include "engine/backend/gl/Shader.h"
#include "engine/camera/Camera.h"
#include "engine/core/World.h"
#include "engine/render/Environment.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine {

namespace {

// Below this alpha nothing of an object shows, so it is not drawn at all.
constexpr float INVISIBLE_ALPHA = 0.001f;
// The sun of a scene whose light object is not turned (pitch, yaw in degrees).
const Vec3 DEFAULT_LIGHT_EULER{58, -40, 0};
// The sea under every course (which lies at height 0), unless the scene brings its own ground plane.
constexpr float WATER_LEVEL = -2.2f;
constexpr float WATER_HALF_SIZE = 600;
// An outline of width 1 is this many pixels of a screen 960 pixels tall, whatever its distance.
constexpr float OUTLINE_PIXELS_PER_WIDTH = 2;
constexpr float OUTLINE_REFERENCE_HEIGHT = 960;

// Instanced: each copy of a mesh brings its model and normal matrices and
// its colour, so a run of the same mesh is one draw.
const char* VERTEX = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProj;
out vec3 vNormal;
out vec3 vWorld;
flat out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = aNormalMatrix * aNormal;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

// Half-Lambert keeps the sides away from the sun readable, as low-poly
// mobile games shade them; the ambient lifts the shadows towards the sky.
// Shadows only dim faces that turn to the sun: the ones turned away are
// already in their own shade, and darkening them twice would blacken them.
// One body, compiled three ways (MeshShading): a software renderer runs both
// sides of every branch, so the sea's ripples and glints, and the light of
// unlit meshes, are left out of the programs that never use them. The sea
// built UNSHADOWED skips its shadow tap.
const char* FRAGMENT = R"(
in vec3 vNormal;
in vec3 vWorld;
flat in vec4 vColor;
uniform vec3 uLightDir;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
uniform float uShadowOn;
uniform float uShadowOffset;
uniform float uTime;
uniform vec3 uSun;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec2 uFog;
out vec4 fragColor;

// Two crossing swells and a finer chop, as a slope of the sea's normal; far
// away the ripples calm down, since there they would only flicker.
vec3 WaterNormal(vec2 p, float dist) {
    float t = uTime;
    vec2 slope = vec2(cos(p.x * 0.9 + p.y * 0.4 + t * 1.3), cos(p.y * 1.1 - p.x * 0.3 + t * 1.1)) * 0.07 +
                 vec2(cos(p.x * 3.1 - t * 2.3), cos(p.y * 2.7 + p.x * 0.8 + t * 1.9)) * 0.035;
    slope *= 1.0 - 0.8 * smoothstep(15.0, 70.0, dist);
    return normalize(vec3(-slope.x, 1.0, -slope.y));
}

float SunVisible(vec3 n, float facing, float dist) {
    if (uShadowOn < 0.5 || facing <= 0.0) return 1.0;
    vec4 p = uWorldToShadow * vec4(vWorld + n * uShadowOffset, 1.0);
    vec3 s = p.xyz / p.w;
    if (s.x <= 0.0 || s.x >= 1.0 || s.y <= 0.0 || s.y >= 1.0 || s.z >= 1.0) return 1.0;
    // One hardware-compared 2x2 tap: at phone sizes three more taps around it
    // looked the same, and cost the software renderer a fifth of the frame.
    float lit = texture(uShadowMap, s);
    lit = mix(1.0, lit, smoothstep(0.0, 0.25, facing));
    return mix(lit, 1.0, smoothstep(36.0, 45.0, dist));
}

void main() {
    float dist = distance(vWorld, uCamera);
#ifdef UNLIT
    vec3 rgb = vColor.rgb;
#else
#ifdef WATER
    vec3 n = WaterNormal(vWorld.xz, dist);
#else
    vec3 n = normalize(vNormal);
#endif
    float facing = dot(n, -uLightDir);
    float sun = max(facing, 0.0);
    float wrap = facing * 0.5 + 0.5;
    float sky = n.y * 0.5 + 0.5;
#if defined(WATER) && defined(UNSHADOWED)
    float visible = 1.0;
#else
    float visible = SunVisible(n, facing, dist);
#endif
    vec3 direct = uSun * (sun * 0.6 + wrap * 0.4) * mix(0.38, 1.0, visible);
    vec3 light = uAmbientSky * sky + uAmbientGround + direct;
    vec3 rgb = vColor.rgb * light;
#endif
#ifdef WATER
    // Grazing views reflect the sky; the sun glints off the swells where no shadow falls.
    vec3 toEye = normalize(uCamera - vWorld);
    float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 4.0);
    rgb = mix(rgb, uFogColor, fresnel * 0.75);
    float glint = pow(max(dot(reflect(uLightDir, n), toEye), 0.0), 60.0);
    rgb += uSun * 1.6 * glint * visible * 0.6;
#endif
    // Fog from uFog.x to uFog.y scene units, into the sky's horizon colour,
    // and all the way by 520, so the sea's far edge melts into the horizon.
    float fog = clamp((dist - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) * 0.8 + smoothstep(uFog.y, max(uFog.y + 1.0, 520.0), dist) * 0.2;
    fragColor = vec4(mix(rgb, uFogColor, fog), vColor.a);
}
)";

// Each shading's program name and the line that picks its part of FRAGMENT.
struct ShadingSource {
    const char* name;
    const char* define;
};
ShadingSource SourceOf(MeshShading shading) {
    switch (shading) {
        case MeshShading::Lit: return {"lit", ""};
        case MeshShading::Unlit: return {"unlit", "#define UNLIT\n"};
        case MeshShading::Water: return {"water", "#define WATER\n"};
    }
    return {"lit", ""};
}

Vec3 LightDirection(const SceneObject* light) {
    Quat rotation = light ? light->transform.Rotation() : Quat(1, 0, 0, 0);
    if (glm::abs(rotation.w) > 0.9999f) rotation = QuatFromEuler(DEFAULT_LIGHT_EULER);
    return glm::normalize(rotation * Vec3(0, 0, 1));
}

// The sun light's colour x intensity; white without a Light.
Color SunTint(const SceneObject* object) {
    const Light* light = object ? object->GetComponent<Light>() : nullptr;
    if (!light || !light->Enabled()) return Color(1, 1, 1, 1);
    return Color(light->color.r * light->intensity, light->color.g * light->intensity, light->color.b * light->intensity, 1);
}

const Outline* EnabledOutline(SceneObject& object) {
    for (Outline* outline : object.GetComponents<Outline>()) {
        if (outline->Enabled() && outline->width > 0 && outline->color.a > INVISIBLE_ALPHA) return outline;
    }
    return nullptr;
}

// The mesh grown about its centre by `grow` world units on every side: the hull drawn behind it.
Mat4 HullMatrix(const GpuMesh& mesh, const Mat4& model, float grow) {
    const Vec3 size = mesh.boundsMax - mesh.boundsMin;
    const Vec3 centre = (mesh.boundsMin + mesh.boundsMax) * 0.5f;
    Vec3 factor(1);
    for (int axis = 0; axis < 3; ++axis) {
        const float worldSize = size[axis] * glm::length(Vec3(model[axis]));
        if (worldSize > 1e-5f) factor[axis] = 1 + 2 * grow / worldSize;
    }
    return model * glm::translate(Mat4(1), centre) * glm::scale(Mat4(1), factor) * glm::translate(Mat4(1), -centre);
}

}  // namespace

ScenePass::MeshProgram ScenePass::BuildMeshProgram(MeshShading shading, bool seaShadows) {
    MeshProgram p;
    const ShadingSource source = SourceOf(shading);
    const char* unshadowed = shading == MeshShading::Water && !seaShadows ? "#define UNSHADOWED\n" : "";
    p.id = BuildProgram(source.name, VERTEX, std::string(source.define) + unshadowed + FRAGMENT);
    if (!p.id) return p;
    p.viewProj = glGetUniformLocation(p.id, "uViewProj");
    p.lightDir = glGetUniformLocation(p.id, "uLightDir");
    p.camera = glGetUniformLocation(p.id, "uCamera");
    p.fogColor = glGetUniformLocation(p.id, "uFogColor");
    p.shadowMap = glGetUniformLocation(p.id, "uShadowMap");
    p.worldToShadow = glGetUniformLocation(p.id, "uWorldToShadow");
    p.shadowOn = glGetUniformLocation(p.id, "uShadowOn");
    p.shadowOffset = glGetUniformLocation(p.id, "uShadowOffset");
    p.time = glGetUniformLocation(p.id, "uTime");
    p.sun = glGetUniformLocation(p.id, "uSun");
    p.ambientSky = glGetUniformLocation(p.id, "uAmbientSky");
    p.ambientGround = glGetUniformLocation(p.id, "uAmbientGround");
    p.fogRange = glGetUniformLocation(p.id, "uFog");
    return p;
}

ScenePass::ScenePass(bool seaShadows) {
    ready = true;
    for (MeshShading shading : {MeshShading::Lit, MeshShading::Unlit, MeshShading::Water}) {
        programs[static_cast<int>(shading)] = BuildMeshProgram(shading, seaShadows);
        ready = ready && programs[static_cast<int>(shading)].id;
    }
}

ScenePass::~ScenePass() {
    for (const MeshProgram& p : programs) {
        if (p.id) glDeleteProgram(p.id);
    }
}

void ScenePass::AddMesh(const MeshRenderer& renderer, const Transform& transform, const Outline* outline) {
    const Material* material = renderer.DrawnMaterial();
    const Color color = renderer.DrawnColor();
    if (color.a <= INVISIBLE_ALPHA) return;
    const GpuMesh* mesh = meshes.Find(renderer.mesh);
    if (!mesh) return;
    const Mat4 model = transform.LocalToWorld();
    const float distance = glm::distance(transform.Position(), eye);
    hasGround = hasGround || renderer.mesh == "Plane";
    // A fading object fades whatever its material says, so it goes with the transparent ones.
    const bool blended = material && (material->transparent || material->shader == "Transparent" || color.a < 0.999f);
    const Sphere bounds = BoundingSphere(*mesh, model);
    // Out of view, a mesh may still cast a shadow into it.
    if (!blended && renderer.castShadows) casters.push_back({mesh, model, bounds});
    if (!view.Sees(bounds)) return;
    const MeshShading shading = material && material->shader == "Unlit" ? MeshShading::Unlit : MeshShading::Lit;
    (blended ? transparent : opaque).push_back({mesh, model, color, shading, distance});
    if (outline) outlines.push_back({mesh, model, outline, distance});
}

// `outline` is the enabled Outline of this object or of one above it: it goes around all their meshes.
void ScenePass::Collect(SceneObject& object, const Outline* outline) {
    if (!object.ActiveInHierarchy()) return;
    if (const Outline* own = EnabledOutline(object)) outline = own;
    const Transform& transform = object.transform;
    for (const auto& component : object.Components()) {
        if (!component->Enabled()) continue;
        Component* c = component.get();
        if (auto* renderer = dynamic_cast<MeshRenderer*>(c)) {
            AddMesh(*renderer, transform, outline);
        } else if (auto* outdoors = dynamic_cast<Environment*>(c)) {
            if (!environment) environment = outdoors;
        } else if (auto* text = dynamic_cast<TextMesh*>(c)) {
            if (text->text.empty() || text->color.a <= INVISIBLE_ALPHA) continue;
            labels.push_back({text, transform.LocalToWorld(), transform.Forward(), transform.Position()});
        } else if (auto* system = dynamic_cast<ParticleSystem*>(c)) {
            if (!system->Particles().empty()) particles.push_back(system);
        } else if (auto* sprite = dynamic_cast<SpriteRenderer*>(c)) {
            const Vec3 scale = transform.LossyScale();
            sprites.push_back({sprite, transform.Position(), std::max(scale.x, scale.y)});
        } else if (auto* line = dynamic_cast<LineRenderer*>(c)) {
            lines.push_back({line, line->useWorldSpace ? Mat4(1) : transform.LocalToWorld()});
        }
    }
    for (Transform* child : transform.Children()) Collect(child->Object(), outline);
}

void ScenePass::Prepare(World& world, const Camera& camera, float clockSeconds) {
    seconds = clockSeconds;
    opaque.clear();
    transparent.clear();
    casters.clear();
    outlines.clear();
    labels.clear();
    particles.clear();
    sprites.clear();
    lines.clear();
    if (!ready) return;
    eye = camera.GetTransform().Position();
    const SceneObject* sun = world.Find("Directional Light");
    light = LightDirection(sun);
    viewProj = camera.ProjectionMatrix() * camera.ViewMatrix();
    view = Frustum(viewProj);
    hasGround = false;
    environment = nullptr;
    for (SceneObject* root : world.Roots()) Collect(*root, nullptr);
    look = ResolveOutdoorLook(environment, camera.background, SunTint(sun));
    AddWater();
    std::stable_sort(transparent.begin(), transparent.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });
    shadowed = shadows.Ready() && !casters.empty();
    if (shadowed) shadows.Render(camera, light, casters);
}

// A square of sea centred under the camera, drawn after the other opaque
// meshes so that most of it is hidden before it is shaded. Its ripples follow
// world positions, so they keep still wherever the square is.
void ScenePass::AddWater() {
    if (hasGround || eye.y <= WATER_LEVEL) return;
    const GpuMesh* plane = meshes.Find("Plane");
    if (!plane) return;
    const Vec3 centre(eye.x, WATER_LEVEL, eye.z);
    // The built-in plane is 10 units across.
    const float scale = WATER_HALF_SIZE / 5;
    const Mat4 model = glm::scale(glm::translate(Mat4(1), centre), Vec3(scale, 1, scale));
    opaque.push_back({plane, model, look.water, MeshShading::Water, 0});
}

const ScenePass::MeshProgram& ScenePass::UseProgram(MeshShading shading) {
    const MeshProgram& p = programs[static_cast<int>(shading)];
    glUseProgram(p.id);
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(p.lightDir, light.x, light.y, light.z);
    glUniform3f(p.camera, eye.x, eye.y, eye.z);
    glUniform3f(p.fogColor, look.horizon.r, look.horizon.g, look.horizon.b);
    glUniform3f(p.sun, look.sun.r, look.sun.g, look.sun.b);
    glUniform3f(p.ambientSky, look.ambientSky.r, look.ambientSky.g, look.ambientSky.b);
    glUniform3f(p.ambientGround, look.ambientGround.r, look.ambientGround.g, look.ambientGround.b);
    glUniform2f(p.fogRange, look.fogStart, look.fogEnd);
    glActiveTexture(GL_TEXTURE1);
    // Bound even when unused: a shadow sampler must always see a comparing depth texture (WebGL checks).
    glBindTexture(GL_TEXTURE_2D, shadows.Texture());
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(p.shadowMap, 1);
    glUniform1f(p.shadowOn, shadowed ? 1.0f : 0.0f);
    glUniformMatrix4fv(p.worldToShadow, 1, GL_FALSE, glm::value_ptr(shadows.WorldToShadow()));
    glUniform1f(p.shadowOffset, shadows.TexelSize() * 1.5f);
    glUniform1f(p.time, seconds);
    return p;
}

void ScenePass::DrawMeshes(const std::vector<DrawItem>& items, bool cullHidden) {
    if (items.empty()) return;
    copies.clear();
    copies.reserve(items.size());
    for (const DrawItem& item : items) {
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        copies.push_back({item.model, normalMatrix, Vec4(item.color.r, item.color.g, item.color.b, item.color.a)});
    }
    instances.Upload(copies);
    const auto cullOf = [cullHidden](const DrawItem& item) {
        return BackFaceCulling::For(cullHidden && item.mesh->closed, item.model);
    };
    std::optional<MeshShading> bound;
    BackFaceCulling culling;
    ForEachRun(
        items,
        [&](const DrawItem& first, const DrawItem& item) {
            return item.mesh == first.mesh && item.shading == first.shading && cullOf(item) == cullOf(first);
        },
        [&](size_t first, size_t end) {
            const DrawItem& item = items[first];
            if (bound != item.shading) {
                UseProgram(item.shading);
                bound = item.shading;
            }
            culling.Set(cullOf(item));
            instances.Draw(*item.mesh, first, end,
                           {{2, 4, offsetof(Copy, model)},
                            {3, 4, offsetof(Copy, model) + sizeof(Vec4)},
                            {4, 4, offsetof(Copy, model) + 2 * sizeof(Vec4)},
                            {5, 4, offsetof(Copy, model) + 3 * sizeof(Vec4)},
                            {6, 3, offsetof(Copy, normal)},
                            {7, 3, offsetof(Copy, normal) + sizeof(Vec3)},
                            {8, 3, offsetof(Copy, normal) + 2 * sizeof(Vec3)},
                            {9, 4, offsetof(Copy, color)}});
        });
    glBindVertexArray(0);
    culling.End();
}

// Inverted hulls: each mesh grown a little and drawn with only its inner faces,
// in the outline's colour, unlit. The object itself hides the hull's middle,
// so only a rim around its silhouette stays.
void ScenePass::DrawOutlines(const Camera& camera) {
    if (outlines.empty()) return;
    const float screenHeight = std::max(Camera::ScreenSize().y, 1.0f);
    const float worldPerPixelAtOne = 2 * std::tan(camera.fieldOfView * 0.5f * DEG_TO_RAD) / screenHeight;
    const float pixelsPerWidth = OUTLINE_PIXELS_PER_WIDTH * screenHeight / OUTLINE_REFERENCE_HEIGHT;
    std::vector<DrawItem> hulls;
    hulls.reserve(outlines.size());
    for (const OutlineItem& item : outlines) {
        const float grow = item.outline->width * pixelsPerWidth * worldPerPixelAtOne * item.distance;
        Color color = item.outline->color;
        color.a = 1;
        hulls.push_back({item.mesh, HullMatrix(*item.mesh, item.model, grow), color, MeshShading::Unlit, item.distance});
    }
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    DrawMeshes(hulls, false);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

void ScenePass::DrawOpaque(const Camera& camera) {
    if (!ready) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawMeshes(opaque, true);
    DrawOutlines(camera);
}

void ScenePass::DrawBlended(const Camera& camera, QuadBatch& quads, GlyphAtlas& atlas) {
    if (!ready) return;
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    const Viewer viewer{eye, camera.GetTransform().Right(), camera.GetTransform().Up()};
    quads.Begin(viewProj, atlas.Texture());
    for (const LabelItem& label : labels) DrawLabel(label, eye, quads, atlas);
    for (const ParticleSystem* system : particles) DrawParticles(*system, viewer, quads);
    for (const LineItem& line : lines) DrawLine(line, viewer, quads);
    for (const SpriteItem& sprite : sprites) DrawSprite(sprite, viewer, quads);
    quads.Flush();
    DrawMeshes(transparent, false);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
