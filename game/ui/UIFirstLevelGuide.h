#pragma once
// Three short tips for a new player on the first level, each at its moment:
//   1. `firstTipDelay` seconds after the game page comes in: how to answer
//      (left out when the player has answered already);
//   2. once the first answer has been judged (its planks come, or the next
//      prompt does): longer answers give more planks;
//   3. when a rival comes within `bumpDistance` of the player, a character is
//      knocked down, or the second answer is done: more planks win a bump.
// Tips come on the guide's own pop-tip list, at least `tipInterval` apart; a
// confirmed answer takes the tip on show away, for the judgement panel. A
// tap on `skipArea` (on while the guide runs) ends the guide at once.
//
// The guide is shown once: it runs only while the stored "Level" is 0 and
// the stored setting "FirstLevelGuide" is not yet set, and sets it to 1 as
// its first tip comes up. Each tip is one log line ("guide: MORE PLANKS WIN A
// BUMP", "guide: skipped").
#include <string>
#include <vector>

#include "engine/core/Component.h"

class UIPopTip;

class UIFirstLevelGuide : public engine::Component {
public:
    static constexpr const char* SETTING_KEY = "FirstLevelGuide";

    engine::Ref<UIPopTip> guideList;
    engine::ObjectRef skipArea;
    std::vector<std::string> tips{"TYPE AN ANSWER AND PRESS OK", "LONGER ANSWERS GIVE MORE PLANKS",
                                  "MORE PLANKS WIN A BUMP"};
    // Seconds of game time from the game page coming in to the first tip.
    float firstTipDelay = 1;
    // Seconds of game time at least between two tips, so each is read.
    float tipInterval = 3;
    // Scene units between the player and a rival at which a bump is near.
    float bumpDistance = 2;

    void Start() override;
    void Update() override;
    // Ends the guide: the tips on show go, the rest never come.
    void Skip();
    bool Running() const { return running; }

private:
    // Whether tip `next` is due this frame.
    bool Due();
    bool BumpNear() const;
    void ShowNext();
    void End();

    bool running = false;
    // The first tip has come up.
    bool started = false;
    int next = 0;
    float sincePage = 0;
    float sinceTip = 0;
    bool answering = false;
    bool answered = false;
    int answersDone = 0;
    bool lastOnShow = false;
};
