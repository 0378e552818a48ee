#include "engine/backend/gl/ScenePass.h"

#include <cmath>

#include <algorithm>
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
// Shadows only dim faces that turn to the sun: the ones turned away are
// already in their own shade, and darkening them twice would blacken them.
const char* FRAGMENT = R"(
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uColor;
uniform vec3 uLightDir;
uniform float uUnlit;
uniform vec3 uCamera;
uniform vec3 uFogColor;
uniform highp sampler2DShadow uShadowMap;
uniform mat4 uWorldToShadow;
uniform float uShadowOn;
uniform float uShadowOffset;
uniform float uWater;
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
    float t = 0.75 / float(textureSize(uShadowMap, 0).x);
    float seen = texture(uShadowMap, s + vec3(-t, -t, 0.0)) + texture(uShadowMap, s + vec3(t, -t, 0.0)) +
                 texture(uShadowMap, s + vec3(-t, t, 0.0)) + texture(uShadowMap, s + vec3(t, t, 0.0));
    float lit = seen * 0.25;
    lit = mix(1.0, lit, smoothstep(0.0, 0.25, facing));
    return mix(lit, 1.0, smoothstep(36.0, 45.0, dist));
}

void main() {
    float dist = distance(vWorld, uCamera);
    vec3 n = uWater > 0.5 ? WaterNormal(vWorld.xz, dist) : normalize(vNormal);
    float facing = dot(n, -uLightDir);
    float sun = max(facing, 0.0);
    float wrap = facing * 0.5 + 0.5;
    float sky = n.y * 0.5 + 0.5;
    float visible = uUnlit > 0.5 ? 1.0 : SunVisible(n, facing, dist);
    vec3 direct = uSun * (sun * 0.6 + wrap * 0.4) * mix(0.38, 1.0, visible);
    vec3 light = uAmbientSky * sky + uAmbientGround + direct;
    vec3 rgb = mix(uColor.rgb * light, uColor.rgb, uUnlit);
    if (uWater > 0.5) {
        // Grazing views reflect the sky; the sun glints off the swells where no shadow falls.
        vec3 toEye = normalize(uCamera - vWorld);
        float fresnel = pow(1.0 - max(dot(n, toEye), 0.0), 4.0);
        rgb = mix(rgb, uFogColor, fresnel * 0.75);
        float glint = pow(max(dot(reflect(uLightDir, n), toEye), 0.0), 60.0);
        rgb += uSun * 1.6 * glint * visible * 0.6;
    }
    // Fog from uFog.x to uFog.y scene units, into the sky's horizon colour,
    // and all the way by 520, so the sea's far edge melts into the horizon.
    float fog = clamp((dist - uFog.x) / (uFog.y - uFog.x), 0.0, 1.0) * 0.8 + smoothstep(uFog.y, max(uFog.y + 1.0, 520.0), dist) * 0.2;
    fragColor = vec4(mix(rgb, uFogColor, fog), uColor.a);
}
)";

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

ScenePass::ScenePass() {
    program = BuildProgram("lit", VERTEX, FRAGMENT);
    if (!program) return;
    modelLocation = glGetUniformLocation(program, "uModel");
    viewProjLocation = glGetUniformLocation(program, "uViewProj");
    normalLocation = glGetUniformLocation(program, "uNormalMatrix");
    colorLocation = glGetUniformLocation(program, "uColor");
    lightDirLocation = glGetUniformLocation(program, "uLightDir");
    unlitLocation = glGetUniformLocation(program, "uUnlit");
    cameraLocation = glGetUniformLocation(program, "uCamera");
    fogColorLocation = glGetUniformLocation(program, "uFogColor");
    shadowMapLocation = glGetUniformLocation(program, "uShadowMap");
    worldToShadowLocation = glGetUniformLocation(program, "uWorldToShadow");
    shadowOnLocation = glGetUniformLocation(program, "uShadowOn");
    shadowOffsetLocation = glGetUniformLocation(program, "uShadowOffset");
    waterLocation = glGetUniformLocation(program, "uWater");
    timeLocation = glGetUniformLocation(program, "uTime");
    sunLocation = glGetUniformLocation(program, "uSun");
    ambientSkyLocation = glGetUniformLocation(program, "uAmbientSky");
    ambientGroundLocation = glGetUniformLocation(program, "uAmbientGround");
    fogRangeLocation = glGetUniformLocation(program, "uFog");
}

ScenePass::~ScenePass() {
    if (program) glDeleteProgram(program);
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
    (blended ? transparent : opaque).push_back({mesh, model, color, material && material->shader == "Unlit", distance, false});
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
    if (!program) return;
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
    opaque.push_back({plane, model, look.water, false, 0, true});
}

void ScenePass::DrawMeshes(const std::vector<DrawItem>& items) {
    glUseProgram(program);
    glUniformMatrix4fv(viewProjLocation, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniform3f(lightDirLocation, light.x, light.y, light.z);
    glUniform3f(cameraLocation, eye.x, eye.y, eye.z);
    glUniform3f(fogColorLocation, look.horizon.r, look.horizon.g, look.horizon.b);
    glUniform3f(sunLocation, look.sun.r, look.sun.g, look.sun.b);
    glUniform3f(ambientSkyLocation, look.ambientSky.r, look.ambientSky.g, look.ambientSky.b);
    glUniform3f(ambientGroundLocation, look.ambientGround.r, look.ambientGround.g, look.ambientGround.b);
    glUniform2f(fogRangeLocation, look.fogStart, look.fogEnd);
    glActiveTexture(GL_TEXTURE1);
    // Bound even when unused: a shadow sampler must always see a comparing depth texture (WebGL checks).
    glBindTexture(GL_TEXTURE_2D, shadows.Texture());
    glActiveTexture(GL_TEXTURE0);
    glUniform1i(shadowMapLocation, 1);
    glUniform1f(shadowOnLocation, shadowed ? 1.0f : 0.0f);
    glUniformMatrix4fv(worldToShadowLocation, 1, GL_FALSE, glm::value_ptr(shadows.WorldToShadow()));
    glUniform1f(shadowOffsetLocation, shadows.TexelSize() * 1.5f);
    glUniform1f(timeLocation, seconds);
    for (const DrawItem& item : items) {
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(item.model)));
        glUniformMatrix4fv(modelLocation, 1, GL_FALSE, glm::value_ptr(item.model));
        glUniformMatrix3fv(normalLocation, 1, GL_FALSE, glm::value_ptr(normalMatrix));
        glUniform4f(colorLocation, item.color.r, item.color.g, item.color.b, item.color.a);
        glUniform1f(unlitLocation, item.unlit ? 1.0f : 0.0f);
        glUniform1f(waterLocation, item.water ? 1.0f : 0.0f);
        glBindVertexArray(item.mesh->vao);
        glDrawElements(GL_TRIANGLES, item.mesh->indexCount, GL_UNSIGNED_SHORT, nullptr);
    }
    glBindVertexArray(0);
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
        hulls.push_back({item.mesh, HullMatrix(*item.mesh, item.model, grow), color, true, item.distance, false});
    }
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glCullFace(GL_FRONT);
    DrawMeshes(hulls);
    glFrontFace(GL_CCW);
    glDisable(GL_CULL_FACE);
}

void ScenePass::Draw(const Camera& camera, QuadBatch& quads, GlyphAtlas& atlas) {
    if (!program) return;
    glEnable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    DrawMeshes(opaque);
    DrawOutlines(camera);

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
    DrawMeshes(transparent);
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
}

}  // namespace engine
