#pragma once
// The named virtual cameras of a level, the one made live by name, and the
// main rendering camera that turns world points into screen points.
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class Camera;
class VirtualCamera;
}

class CameraManager : public engine::Component {
public:
    struct CameraInfo {
        std::string name;
        engine::Ref<engine::VirtualCamera> cam;
    };

    static engine::Ref<CameraManager> instance;

    engine::Ref<engine::Camera> main;
    std::vector<CameraInfo> vcams;
    std::string curVCamName;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    const std::string& CurVCamName() const { return curVCamName; }
    void SetCurVCamName(std::string name);

private:
    engine::Ref<engine::VirtualCamera> curVCam;
};
