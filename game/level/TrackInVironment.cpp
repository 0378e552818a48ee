/*
 * Registers the circle's fields with reflection by name; the defaults are those set in the header,
 * and no behaviour is added here.
 */
#include "level/TrackInVironment.h"

#include "engine/scene/Reflect.h"

ENGINE_REGISTER_COMPONENT(TrackInVironment) {
    type.Field("circleCenterPos", &TrackInVironment::circleCenterPos)
        .Field("radius", &TrackInVironment::radius)
        .Field("angle", &TrackInVironment::angle)
        .Field("totalAngle", &TrackInVironment::totalAngle)
        .Field("angleInterval", &TrackInVironment::angleInterval)
        .Field("bridgeCircleInterval", &TrackInVironment::bridgeCircleInterval);
}
