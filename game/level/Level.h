#pragma once
// A data asset with the nesting of a course (parts, tracks per part); kept
// for authoring, the game reads the course from GameManager alone.
#include <vector>

#include "engine/core/Object.h"
#include "engine/scene/Asset.h"

class Level : public engine::Asset {
public:
    struct PartWithLevel {
        struct TrackWithPart {
            std::vector<engine::ObjectRef> trackWithPart;
        };
        std::vector<TrackWithPart> partWithLevel;
    };
    std::vector<PartWithLevel> levelList;
};
