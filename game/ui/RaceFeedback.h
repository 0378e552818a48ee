#pragma once
// What the level shows the player about the race, from the outside: it
// watches the characters and calls the pop-tip lists, the HUD area and the
// ragdolls through their public operations only.
//   - the game page coming in: "LEVEL n STARTS" on the notification list;
//   - a character given n planks: "+ n" over it; for the player also "RIGHT!"
//     and "+n PLANKS" on the general list;
//   - a character knocked down (its spine let go): its ragdoll goes limp and
//     "KNOCKED DOWN!" comes up; put back on its feet, the ragdoll is undone.
// Each of these is one log line ("pop tip: RIGHT!", "hud: + 5 over Player",
// "ragdoll: Player limp"), so headless runs show them.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Body;
}
class FXRagdoll;
class RaceCharacter;

class RaceFeedback : public engine::Component {
public:
    // Scene units above a character's feet where its "+ n" appears.
    float hudHeight = 3;

    void Update() override;
    void AnnounceLevel();

private:
    // A character and its parts, looked up once.
    struct Watched {
        engine::ObjectRef character;
        engine::Ref<RaceCharacter> racer;
        bool isPlayer = false;
        engine::Ref<engine::Body> spine;
        engine::Ref<FXRagdoll> ragdoll;
        int planks = 0;

        int Planks() const;
    };

    void Watch();
    void Follow(Watched& watched);
    void Say(const std::string& text) const;

    std::vector<Watched> watched;
    bool watching = false;
};
