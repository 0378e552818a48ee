// Registration of the small course components and assets.
#include "engine/scene/Reflect.h"
#include "level/EnemyTrack.h"
#include "level/Level.h"
#include "level/PlayerTrack.h"

// The quoted string is the name the field is registered under, separate from the member, so
// renaming one does not rename the other.
ENGINE_REGISTER_COMPONENT(PlayerTrack) {
    type.Field("playerBridgeColor", &PlayerTrack::playerBridgeColor).Field("playerBrigeStartPos", &PlayerTrack::playerBrigeStartPos);
}

ENGINE_REGISTER_COMPONENT(EnemyTrack) {
    type.Field("enemyBridgeColor", &EnemyTrack::enemyBridgeColor).Field("enemyBrigeStartPos", &EnemyTrack::enemyBrigeStartPos);
}

using TrackWithPart = Level::PartWithLevel::TrackWithPart;
using PartWithLevel = Level::PartWithLevel;

// These follow the nesting: levelList holds PartWithLevel records, those hold TrackWithPart
// records, and those hold object references.
ENGINE_REGISTER_RECORD(TrackWithPart) { type.Field("trackWithPart", &TrackWithPart::trackWithPart); }
ENGINE_REGISTER_RECORD(PartWithLevel) { type.Field("partWithLevel", &PartWithLevel::partWithLevel); }
ENGINE_REGISTER_ASSET(Level) { type.Field("levelList", &Level::levelList); }
