// The options that make the shipped level playable by more people: text
// size, reduced motion, the colour-blind-safe palette and high contrast.
#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Resources.h"
#include "engine/ui/AlphaGroup.h"
#include "engine/ui/Font.h"
#include "engine/ui/UIImage.h"
#include "engine/ui/UIInput.h"
#include "level/EnemyTrack.h"
#include "level/PlayerTrack.h"
#include "planks/PlayerCollider.h"
#include "race/EnemyController.h"
#include "race/PlayerController.h"
#include "race/RacerPalette.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/GameOptions.h"

namespace {

// A level started with these options stored, as a player who set them before.
struct WithOptions : LevelFixture {
    explicit WithOptions(const std::string& options, engine::Vec2 screen = {1080, 1920}) {
        data.Write("options.json", options);
        engine::UIInputOf(world).SetScreenSize(screen);
        Frames(1);
    }
    engine::SceneObject& Canvas() { return *world.Find("Canvas"); }
};

// --- Text size ---

// Where a label's text does not fit its rectangle, measured with the label's font.
std::string Overflow(const engine::UIText& label) {
    const engine::UIRect* rect = label.GameObject().GetComponent<engine::UIRect>();
    if (!rect || label.text.empty()) return "";
    const engine::Vec2 box = rect->Size();
    const float width = label.GetFont().TextWidth(label.text, label.fontSize);
    const float height = label.PreferredHeight();
    const float slack = 0.01f;
    if (width > box.x + slack || height > box.y + slack) {
        return label.GameObject().name + " \"" + label.text + "\" " + std::to_string(width) + "x" +
               std::to_string(height) + " in " + std::to_string(box.x) + "x" + std::to_string(box.y);
    }
    return "";
}

TEST(TextSize, AtOneAndAHalfEveryLabelStaysInsideItsRectOnANarrowPhone) {
    WithOptions level(R"({"textScale": 1.5})", {360, 640});
    const std::vector<engine::UIText*> labels = level.Canvas().GetComponentsInChildren<engine::UIText>(true);
    ASSERT_GT(labels.size(), 50u);
    for (const engine::UIText* label : labels) EXPECT_EQ(Overflow(*label), "");

    // Labels with room take the full half again (tight ones grow as far as
    // their rectangles allow); the prompt, whose text changes, is fitted
    // again for every prompt of the bank.
    const engine::Transform* caption = level.Canvas().transform.Find("OptionsPage/TextSize");
    ASSERT_NE(caption, nullptr);
    EXPECT_FLOAT_EQ(caption->Object().GetComponent<engine::UIText>()->fontSize, 48 * 1.5f);
    EXPECT_FLOAT_EQ(level.Object("Key Q").GetComponentInChildren<engine::UIText>(true)->fontSize, 56 * 1.5f);
    engine::UIText& prompt = *level.Game().TitleLabel();
    for (const TitleAndAnswer::TestClass& question : level.Game().titleAndAnswerList) {
        prompt.SetText(question.title);
        level.Frames(1);
        ASSERT_EQ(Overflow(prompt), "");
    }

    // Tips made while typing are scaled and fitted like the rest.
    level.Tap("StartButton");
    level.Seconds(1);
    // Tips come from the third letter of an accepted answer.
    for (char c : level.Game().currentTitle.answerArr.at(0).substr(0, 3)) {
        level.Key(static_cast<char>(std::toupper(static_cast<unsigned char>(c))));
    }
    level.Frames(2);
    const std::vector<engine::UIText*> tips = level.Ui().tipContentText->GameObject().GetComponentsInChildren<engine::UIText>();
    ASSERT_FALSE(tips.empty());
    EXPECT_GT(tips.front()->fontSize, 44 * 1.25f);
    for (const engine::UIText* label : level.Canvas().GetComponentsInChildren<engine::UIText>(true)) {
        EXPECT_EQ(Overflow(*label), "");
    }
}

TEST(TextSize, TheButtonStepsThroughTheSizesAndTheDefaultKeepsTheAuthoredText) {
    WithOptions level("{}");
    engine::UIText& key = *level.Object("Key Q").GetComponentInChildren<engine::UIText>(true);
    EXPECT_FLOAT_EQ(key.fontSize, 56);
    GameOptions& options = *level.Canvas().GetComponent<GameOptions>();
    const float expected[] = {1.25f, 1.5f, 1};
    for (float scale : expected) {
        options.NextTextScale();
        EXPECT_FLOAT_EQ(options.Current().textScale, scale);
        EXPECT_FLOAT_EQ(key.fontSize, 56 * scale);
        EXPECT_EQ(level.Object("TextSizeButton").GetComponentInChildren<engine::UIText>(true)->text,
                  std::to_string(static_cast<int>(scale * 100)) + "%");
        EXPECT_FLOAT_EQ(nlohmann::json::parse(level.data.Read("options.json"))["textScale"].get<float>(), scale);
    }
}

// --- Reduced motion ---

// Plays a level through a knock-down to the finish (with its explosion and
// camera shake), noting whether the main camera ever left the live virtual
// camera's place.
struct MotionRun {
    bool shaken = false;
    int confettiBurst = 0;
    bool panelSlid = false;
};

MotionRun PlayWithAKnockDown(bool reducedMotion) {
    WithOptions level(reducedMotion ? R"({"reducedMotion": true})" : "{}");
    MotionRun run;
    level.Game().isAi = false;
    level.Tap("StartButton");
    // The prompt panel on its way in: sliding it is between its places, fading it is in place.
    const TestUIPage& title = *level.Ui().titleUI;
    level.Frames(2);
    run.panelSlid = title.GetTransform().LocalPosition() != title.inPos;
    level.Seconds(0.5f);
    GameManager& game = level.Game();
    engine::SceneObject& rival = *game.enemyList[0];
    rival.GetComponent<EnemyController>()->totalBridge = 2;
    game.player->GetComponent<PlayerController>()->totalBridge = 6;
    level.Object("Player").GetComponent<PlayerCollider>()->OnTriggerEnter(rival);
    game.ArrivedAcceptPrize();
    for (int frame = 0; frame < 240; ++frame) {
        level.Frames(1);
        const engine::VirtualCamera* live = engine::Brain(&level.world).Live();
        const engine::Camera* main = engine::Camera::Main();
        if (live && main && glm::distance(main->GetTransform().Position(), live->CameraPosition()) > 1e-4f) {
            run.shaken = true;
        }
    }
    run.confettiBurst = level.Object("Burst 0").GetComponent<engine::ParticleSystem>()->burst;
    return run;
}

TEST(ReducedMotion, NoCameraShakeFewerConfettiAndPanelsThatFade) {
    const MotionRun normal = PlayWithAKnockDown(false);
    EXPECT_TRUE(normal.shaken) << "the finish shakes the camera as authored";
    EXPECT_TRUE(normal.panelSlid);
    EXPECT_EQ(normal.confettiBurst, 120);

    const MotionRun reduced = PlayWithAKnockDown(true);
    EXPECT_FALSE(reduced.shaken);
    EXPECT_FALSE(reduced.panelSlid);
    EXPECT_EQ(reduced.confettiBurst, 30);
}

// --- Colour-blind-safe palette ---

float Linear(float c) { return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }

using Matrix = std::array<std::array<float, 3>, 3>;
// Machado, Oliveira and Fernandes (2009), severity 1.0, on linear RGB.
constexpr Matrix PROTANOPIA{{{0.152286f, 1.052583f, -0.204868f},
                             {0.114503f, 0.786281f, 0.099216f},
                             {-0.003882f, -0.048116f, 1.051998f}}};
constexpr Matrix DEUTERANOPIA{{{0.367322f, 0.860646f, -0.227968f},
                               {0.280085f, 0.672501f, 0.047413f},
                               {-0.011820f, 0.042940f, 0.968881f}}};
constexpr Matrix NORMAL{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

// CIE L* (0 to 100) of a colour as an eye described by `eye` sees it.
float Lightness(const engine::Color& c, const Matrix& eye) {
    const float rgb[3] = {Linear(c.r), Linear(c.g), Linear(c.b)};
    float seen[3];
    for (int i = 0; i < 3; ++i) {
        seen[i] = std::clamp(eye[i][0] * rgb[0] + eye[i][1] * rgb[1] + eye[i][2] * rgb[2], 0.0f, 1.0f);
    }
    const float y = 0.2126f * seen[0] + 0.7152f * seen[1] + 0.0722f * seen[2];
    const float f = y > 216.0f / 24389 ? std::cbrt(y) : (24389.0f / 27 * y + 16) / 116;
    return 116 * f - 16;
}

TEST(SafePalette, EveryPairOfRacersDiffersInLightnessForRedAndGreenBlindEyes) {
    // Ten L* apart: a step most eyes tell at a glance on a small figure.
    const float MIN_LIGHTNESS_STEP = 10;
    WithOptions level(R"({"safePalette": true})");
    const RacerPalette& palette = *level.Game().GameObject().GetComponent<RacerPalette>();
    const std::vector<engine::Color>& safe = palette.safeColors;
    ASSERT_EQ(safe.size(), 5u);
    const struct {
        const char* eye;
        const Matrix& matrix;
    } eyes[] = {{"normal", NORMAL}, {"deuteranopia", DEUTERANOPIA}, {"protanopia", PROTANOPIA}};
    for (const auto& eye : eyes) {
        for (size_t a = 0; a < safe.size(); ++a) {
            for (size_t b = a + 1; b < safe.size(); ++b) {
                EXPECT_GE(std::abs(Lightness(safe[a], eye.matrix) - Lightness(safe[b], eye.matrix)), MIN_LIGHTNESS_STEP)
                    << eye.eye << ": racers " << a << " and " << b;
            }
        }
    }

    // Applied to the racers, their names still beside them.
    GameManager& game = level.Game();
    EXPECT_EQ(game.player->GetComponent<PlayerTrack>()->playerBridgeColor, safe[0]);
    const engine::TextMesh* playerName = game.player->GetComponent<PlayerController>()->playerName->GetComponent<engine::TextMesh>();
    EXPECT_EQ(playerName->color, safe[0]);
    EXPECT_EQ(playerName->text, "YOU");
    for (size_t i = 0; i < game.enemyList.size(); ++i) {
        engine::SceneObject& rival = *game.enemyList[i];
        EXPECT_EQ(rival.GetComponent<EnemyTrack>()->enemyBridgeColor, safe[i + 1]);
        const engine::UIText* caption =
            level.Ui().judgeAnswerList[i]->GetTransform().Find("Name")->Object().GetComponent<engine::UIText>();
        EXPECT_EQ(caption->color, safe[i + 1]);
        EXPECT_FALSE(caption->text.empty());
    }
    std::string error;
    EXPECT_EQ(engine::LoadAsset<engine::Material>("Materials/Character3", error)->color, safe[3]);

    // Switched off, the standard colours come back, shared materials too.
    level.Canvas().GetComponent<GameOptions>()->SetSafePalette(false);
    EXPECT_EQ(game.player->GetComponent<PlayerTrack>()->playerBridgeColor, palette.standardColors[0]);
    EXPECT_EQ(engine::LoadAsset<engine::Material>("Materials/Character3", error)->color, palette.standardColors[3]);
}

// --- High contrast ---

float Luminance(const engine::Color& c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float ContrastRatio(const engine::Color& a, const engine::Color& b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color Over(const engine::Color& front, const engine::Color& back) {
    const float a = front.a;
    return {front.r * a + back.r * (1 - a), front.g * a + back.g * (1 - a), front.b * a + back.b * (1 - a), 1};
}

// The worst ratio of a label over its backdrop, with the brightest and the
// darkest scene behind a backdrop that lets some of it through.
float WorstRatio(const engine::SceneObject& text, const engine::SceneObject& backdrop) {
    const engine::Color ink = text.GetComponent<engine::UIText>()->color;
    const engine::Color face = backdrop.GetComponent<engine::UIImage>()->color;
    float worst = 1e9f;
    for (const engine::Color& behind : {engine::Color::White(), engine::Color::Black()}) {
        worst = std::min(worst, ContrastRatio(Over(ink, Over(face, behind)), Over(face, behind)));
    }
    return worst;
}

struct Pair {
    std::string what;
    const engine::SceneObject* text;
    const engine::SceneObject* backdrop;
};

std::vector<Pair> PromptAnswerAndKeys(const LevelFixture& level) {
    const engine::Transform& title = level.Ui().titleUI->GetTransform();
    const engine::Transform& input = level.Ui().inputObjUI->GetTransform();
    std::vector<Pair> pairs{{"prompt", &title.Find("Prompt")->Object(), &title.Find("Backdrop")->Object()},
                            {"answer", &input.Find("Answer")->Object(), &input.Find("Backdrop")->Object()}};
    for (const Keyboard* key : level.Object("KeyboardPanel").GetComponentsInChildren<Keyboard>(true)) {
        const engine::Transform& t = key->GetTransform();
        pairs.push_back({key->GameObject().name, &t.Find("Label")->Object(), &t.Find("Face")->Object()});
    }
    return pairs;
}

TEST(HighContrast, ThePromptTheAnswerAndTheKeysReachSevenToOne) {
    const float AAA_RATIO = 7;
    WithOptions level(R"({"highContrast": true})");
    level.Ui().inputObjUI->contentText->SetText("CAT");
    const std::vector<Pair> pairs = PromptAnswerAndKeys(level);
    ASSERT_EQ(pairs.size(), 2u + 26 + 2) << "the prompt, the answer, 26 letters, delete and confirm";
    for (const Pair& pair : pairs) EXPECT_GE(WorstRatio(*pair.text, *pair.backdrop), AAA_RATIO) << pair.what;

    // The verdict's sweep passes behind the answer too, green or red.
    level.Tap("StartButton");
    level.Seconds(0.5f);
    UIAnswerLabel& verdict = *level.Ui().inputObjUI->GameObject().GetComponent<UIAnswerLabel>();
    for (bool right : {true, false}) {
        verdict.answerIsRight = right;
        verdict.GoMaskImg();
        level.Frames(1);
        EXPECT_GE(WorstRatio(*pairs[1].text, verdict.maskImg->GameObject()), AAA_RATIO) << "a sweep, right " << right;
    }

    // The authored look, back when it is switched off, keeps its orange prompt below that mark.
    level.Canvas().GetComponent<GameOptions>()->SetHighContrast(false);
    EXPECT_LT(WorstRatio(*pairs[0].text, *pairs[0].backdrop), AAA_RATIO);
}

}  // namespace
