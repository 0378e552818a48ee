#pragma once
// plankquiz --autoplay P: a bot plays the level through its UI as a person
// would. It presses the start control, and whenever the prompt is open it
// waits a human-like moment, types one of the prompt's answers (right with
// probability P, else a word that matches none) on the on-screen keys and
// confirms. It stops `linger` seconds after the succeeded or the failed page
// first came in.
#include <string>

#include "engine/core/Rng.h"
#include "engine/core/World.h"

// Which accepted answer the bot types when it answers right.
enum class AnswerChoice { Random, Longest, Shortest };

// Reads "random", "longest" or "shortest"; false for anything else.
bool ParseAnswerChoice(const std::string& text, AnswerChoice& choice);
const char* AnswerChoiceName(AnswerChoice choice);

struct BotProfile {
    // Chance of typing an accepted answer, 0 to 1.
    float rightChance = 0.8f;
    AnswerChoice choice = AnswerChoice::Random;
    // Seconds of thought before each answer, drawn between the two.
    float thinkMin = 1.0f;
    float thinkMax = 2.5f;
    // Also wait while a rival is knocked down: a person's answer takes longer
    // than a rival's restore, so a quick bot must not answer past it.
    bool waitForRestores = false;
    // Seconds the end page stays before the bot reports itself finished.
    float linger = 2.0f;
};

struct Options;
// The bot of --autoplay P --answer CHOICE.
BotProfile BotOf(const Options& options);

class AutoPlayer : public engine::FrameSystem {
public:
    AutoPlayer(engine::World& world, float rightChance, unsigned long long seed);
    AutoPlayer(engine::World& world, const BotProfile& profile, unsigned long long seed);

    void Tick(engine::FramePhase phase, float dt) override;
    // The level ended (succeeded or failed) and the linger has passed.
    bool Finished() const { return finished; }
    bool Succeeded() const { return succeeded; }
    // The failed page came in first: the player was knocked out.
    bool KnockedOut() const { return ended && !succeeded; }
    // Answers confirmed so far.
    int Answers() const { return answers; }
    // Game seconds from the start control to the end page, and the part of
    // them the bot spent waiting before its answers.
    double PlaySeconds() const { return playSeconds; }
    double WaitSeconds() const { return waitSeconds; }

private:
    void Play(float dt);
    bool PromptOpen() const;
    bool RivalDown() const;
    void Answer();
    std::string RightWord(const std::vector<std::string>& right);

    engine::World& world;
    BotProfile profile;
    engine::Rng rng;
    float pause = -1;
    float afterEnd = 0;
    bool started = false;
    bool ended = false;
    bool succeeded = false;
    bool finished = false;
    int answers = 0;
    double playSeconds = 0;
    double waitSeconds = 0;
};
