/*
 * Builds a snapshot of the race from the live characters and turns it into places and texts.
 * StandingsOf reads each character through Read, which fills in the identity, and ReadRace, which
 * adds the race state. PlayerPlace then ranks by progress, not by plank total. The snapshot does
 * not follow later changes, so callers take a new one when they need current values.
 */
#include "ui/RacerStanding.h"

#include <algorithm>

#include "engine/core/SceneObject.h"
#include "engine/render/TextMesh.h"
#include "level/GameManager.h"
#include "race/PlayerController.h"
#include "race/RaceCharacter.h"

namespace {

void ReadRace(const RaceCharacter& c, const GameManager& game, RacerStanding& s) {
    const engine::ObjectRef& nameLabel = c.NameLabel();
    s.total = c.totalBridge;
    s.progress = CourseProgress(game.partBridgeCountToDestination, c.currentPart, c.currnetBridgeIndex);
    s.nameLabel = nameLabel;
    const engine::SceneObject* label = nameLabel.Get();
    // A hidden label counts as down, but a missing one does not; then isDead alone decides.
    s.down = c.isDead || (label && !label->ActiveInHierarchy());
    if (const engine::TextMesh* text = label ? label->GetComponent<engine::TextMesh>() : nullptr) {
        s.name = text->text;
        s.colour = text->color;
    }
}

bool Read(const engine::ObjectRef& character, const GameManager& game, RacerStanding& s) {
    engine::SceneObject* object = character.Get();
    if (!object) return false;
    s.character = character;
    // The object's name stands in until ReadRace finds a label text, so this must come before that
    // call.
    s.name = object->name;
    const RaceCharacter* racer = object->GetComponent<RaceCharacter>();
    if (!racer) return false;
    s.isPlayer = object->GetComponent<PlayerController>() != nullptr;
    ReadRace(*racer, game, s);
    return true;
}

}  // namespace

std::vector<RacerStanding> StandingsOf(const GameManager& game) {
    std::vector<RacerStanding> standings;
    std::vector<engine::ObjectRef> characters{game.player};
    characters.insert(characters.end(), game.enemyList.begin(), game.enemyList.end());
    for (const engine::ObjectRef& character : characters) {
        RacerStanding s;
        if (Read(character, game, s)) standings.push_back(s);
    }
    return standings;
}

// With slots 10, 20 and 10, part 1 and index 5 give (10 + 5) / 40 = 0.375. A part past the last
// adds every slot and gives 1, a negative part gives 0, and a course without slots gives 0 instead
// of dividing by zero.
float CourseProgress(const std::vector<int>& partSlots, int part, int index) {
    int all = 0;
    int laid = 0;
    for (int p = 0; p < static_cast<int>(partSlots.size()); ++p) {
        // A negative count is taken as 0, which also keeps the clamp below valid, as its upper
        // bound may not be under its lower one.
        const int slots = std::max(partSlots[p], 0);
        all += slots;
        if (p < part) laid += slots;
        if (p == part) laid += std::clamp(index, 0, slots);
    }
    return all > 0 ? static_cast<float>(laid) / static_cast<float>(all) : 0.0f;
}

int PlayerPlace(const std::vector<RacerStanding>& standings) {
    const auto player = std::find_if(standings.begin(), standings.end(), [](const RacerStanding& s) { return s.isPlayer; });
    if (player == standings.end()) return 0;
    const float own = player->progress;
    // With the player at 0.5 and rivals at 0.7, 0.5 and 0.2, only the 0.7 is ahead, so the place
    // is 2. The player never counts itself, as the comparison is strict.
    return 1 + static_cast<int>(std::count_if(standings.begin(), standings.end(),
                                              [own](const RacerStanding& s) { return s.progress > own; }));
}

std::string Ordinal(int place) {
    const int tens = place % 100;
    const char* suffix = "TH";
    // The last two digits decide the exception before the last digit is used: 111 leaves 11 and
    // stays "TH", while 121 leaves 21 and gets "ST".
    if (tens < 11 || tens > 13) {
        if (place % 10 == 1) suffix = "ST";
        if (place % 10 == 2) suffix = "ND";
        if (place % 10 == 3) suffix = "RD";
    }
    return std::to_string(place) + suffix;
}

std::string PlaceText(int place, int racers) { return Ordinal(place) + " / " + std::to_string(racers); }
