/*
 * Keeps one named virtual camera live by switching camera objects on and off. Start applies the
 * configured name to the whole list, and SetCurVCamName later swaps the live camera for another,
 * with curVCam remembering which one to switch off.
 */
#include "fx/CameraManager.h"

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/core/SceneObject.h"
#include "engine/scene/Reflect.h"

engine::Ref<CameraManager> CameraManager::instance;

namespace {

void SetCameraActive(const engine::Ref<engine::VirtualCamera>& camera, bool on) {
    if (engine::VirtualCamera* c = camera.Get()) c->GameObject().SetActive(on);
}

}  // namespace

void CameraManager::Awake() { instance = this; }

void CameraManager::OnDestroy() {
    // Clears the shared reference only if it still points here, as another manager's Awake may
    // have replaced it.
    if (instance == this) instance.Reset();
}

void CameraManager::Start() {
    for (const CameraInfo& info : vcams) {
        if (info.name == curVCamName) {
            curVCam = info.cam;
            SetCameraActive(info.cam, true);
        } else {
            SetCameraActive(info.cam, false);
        }
    }
}

void CameraManager::SetCurVCamName(std::string name) {
    curVCamName = std::move(name);
    for (const CameraInfo& info : vcams) {
        if (info.name != curVCamName) continue;
        // Off before on: naming the camera that is already live still leaves it active.
        SetCameraActive(curVCam, false);
        curVCam = info.cam;
        SetCameraActive(curVCam, true);
        return;
    }
}

using CameraInfo = CameraManager::CameraInfo;

ENGINE_REGISTER_RECORD(CameraInfo) { type.Field("name", &CameraInfo::name).Field("cam", &CameraInfo::cam); }

ENGINE_REGISTER_COMPONENT(CameraManager) {
    type.Field("main", &CameraManager::main)
        .Field("vcams", &CameraManager::vcams)
        .Field("curVCamName", &CameraManager::curVCamName)
        .Method("SetCurVCamName", &CameraManager::SetCurVCamName);
}
