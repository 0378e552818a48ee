// The level's layout on the screens players bring: the prompt, the answer
// field and every key on screen (read from the UI dump, as a headless script
// reads it), the phone's own keyboard taking the keys' place, a phone held
// sideways covered by the turn page, and every prompt of the bank inside its
// panel at the smallest width.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "engine/ui/Font.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UIDump.h"
#include "level/QuestionBank.h"
#include "tests/game/support/LevelFixture.h"
#include "ui/PauseControl.h"
#include "ui/UIScreenFit.h"

namespace {

struct Shown {
    std::string path;
    std::string text;
    engine::RectF rect;
};

// The dump's lines: `PATH "TEXT" [x y w h]` or `PATH [button] [x y w h]`.
std::vector<Shown> ReadDump(const std::string& dump) {
    std::vector<Shown> shown;
    std::istringstream lines(dump);
    std::string line;
    while (std::getline(lines, line)) {
        const size_t box = line.rfind(" [");
        Shown s;
        long x = 0, y = 0, w = 0, h = 0;
        if (box == std::string::npos || std::sscanf(line.c_str() + box, " [%ld %ld %ld %ld]", &x, &y, &w, &h) != 4) continue;
        const std::string head = line.substr(0, box);
        const size_t quote = head.find(" \"");
        const size_t button = head.rfind(" [button]");
        const size_t cut = quote != std::string::npos ? quote : button;
        s.path = head.substr(0, cut);
        s.text = quote != std::string::npos ? head.substr(quote + 2, head.size() - quote - 3) : "[button]";
        s.rect = engine::RectF{{float(x), float(y)}, {float(w), float(h)}};
        shown.push_back(s);
    }
    return shown;
}

bool EndsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

bool Inside(const engine::RectF& r, const engine::Vec2& screen) {
    // Whole pixels in the dump: a pixel of rounding is allowed.
    return r.min.x >= -1 && r.min.y >= -1 && r.Max().x <= screen.x + 1 && r.Max().y <= screen.y + 1 && r.size.x > 0 &&
           r.size.y > 0;
}

struct Layout {
    std::vector<Shown> keys;
    const Shown* prompt = nullptr;
    const Shown* answer = nullptr;
    std::vector<Shown> all;
};

Layout ReadLayout(const engine::World& world) {
    Layout layout;
    layout.all = ReadDump(engine::DescribeUi(world));
    for (const Shown& s : layout.all) {
        const bool key = s.text == "[button]" && (s.path.find("/Key ") != std::string::npos ||
                                                   EndsWith(s.path, "/ConfirmKey") || EndsWith(s.path, "/DeleteKey"));
        if (key) layout.keys.push_back(s);
    }
    for (const Shown& s : layout.all) {
        if (EndsWith(s.path, "/TitlePanel/Prompt")) layout.prompt = &s;
        if (EndsWith(s.path, "/InputPanel/Answer")) layout.answer = &s;
    }
    return layout;
}

constexpr int KEY_COUNT = 26 + 2;

void StartLevel(LevelFixture& level, engine::Vec2 screen) {
    engine::UIInputOf(level.world).SetScreenSize(screen);
    level.Frames(2);
    level.Tap("StartButton");
    level.Seconds(1.0f);
}

TEST(UIScreenFit, ThePromptTheAnswerAndEveryKeyAreOnEveryScreen) {
    const engine::Vec2 screens[] = {{390, 844}, {360, 640}, {430, 932}, {768, 1024}, {1280, 720}, {1920, 1080}};
    for (const engine::Vec2& screen : screens) {
        SCOPED_TRACE(testing::Message() << screen.x << "x" << screen.y);
        LevelFixture level;
        StartLevel(level, screen);
        const Layout layout = ReadLayout(level.world);
        ASSERT_TRUE(layout.prompt && layout.answer);
        EXPECT_FALSE(layout.prompt->text.empty());
        EXPECT_TRUE(Inside(layout.prompt->rect, screen)) << layout.prompt->path;
        EXPECT_TRUE(Inside(layout.answer->rect, screen)) << layout.answer->path;
        ASSERT_EQ(static_cast<int>(layout.keys.size()), KEY_COUNT);
        for (const Shown& key : layout.keys) EXPECT_TRUE(Inside(key.rect, screen)) << key.path;
        // The keys sit below the answer field, the prompt above it.
        EXPECT_GE(layout.prompt->rect.min.y, layout.answer->rect.Max().y - 1);
        for (const Shown& key : layout.keys) EXPECT_LE(key.rect.Max().y, layout.answer->rect.min.y) << key.path;
    }
}

TEST(UIScreenFit, ThePhonesKeyboardTakesTheKeysPlaceAndTheAnswerStaysAboveIt) {
    LevelFixture level;
    StartLevel(level, {390, 844});
    // The phone's keyboard comes up: the visible part of the page shrinks.
    const engine::Vec2 visible(390, 520);
    engine::UIInputOf(level.world).SetScreenSize(visible);
    engine::TouchKeyboards().SetCoversScreen(true);
    engine::TouchKeyboards().Current()->SetText("SEA");
    level.Frames(30);
    Layout layout = ReadLayout(level.world);
    EXPECT_TRUE(layout.keys.empty()) << "the on-screen keys hide under the phone's keyboard";
    ASSERT_TRUE(layout.prompt && layout.answer);
    EXPECT_TRUE(Inside(layout.prompt->rect, visible));
    EXPECT_TRUE(Inside(layout.answer->rect, visible));
    EXPECT_EQ(layout.answer->text, "SEA");
    for (const Shown& s : layout.all) {
        if (s.path.find("/TipBar/") != std::string::npos) {
            EXPECT_TRUE(Inside(s.rect, visible)) << s.path;
        }
    }

    engine::UIInputOf(level.world).SetScreenSize({390, 844});
    engine::TouchKeyboards().SetCoversScreen(false);
    level.Frames(2);
    layout = ReadLayout(level.world);
    EXPECT_EQ(static_cast<int>(layout.keys.size()), KEY_COUNT) << "the keys come back with the phone's keyboard gone";
}

TEST(UIScreenFit, APhoneHeldSidewaysShowsTheTurnPageAndPausesTheRace) {
    LevelFixture level;
    StartLevel(level, {390, 844});
    engine::UIInputOf(level.world).SetScreenSize({844, 390});
    level.Frames(30);
    const std::string dump = engine::DescribeUi(level.world);
    EXPECT_NE(dump.find("\"TURN YOUR PHONE\""), std::string::npos) << dump;
    const PauseControl* pause = level.Object("Canvas").GetComponent<PauseControl>();
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->Paused());
    EXPECT_EQ(level.world.GetTime().timeScale, 0.0f);

    // Upright again: the turn page goes, the race waits on the pause page for the player.
    engine::UIInputOf(level.world).SetScreenSize({390, 844});
    level.Frames(60);
    EXPECT_EQ(engine::DescribeUi(level.world).find("\"TURN YOUR PHONE\""), std::string::npos);
    EXPECT_TRUE(pause->Paused());
    // A desktop window of the same shape is no phone: no turn page.
    LevelFixture desktop;
    engine::UIInputOf(desktop.world).SetHandheld(false);
    StartLevel(desktop, {844, 390});
    EXPECT_EQ(engine::DescribeUi(desktop.world).find("\"TURN YOUR PHONE\""), std::string::npos);
}

// Every prompt of the shipped bank, set as the game sets it, drawn at the
// smallest phone width: no glyph's ink leaves the prompt's panel.
TEST(UIScreenFit, EveryPromptOfTheBankFitsItsPanelAtTheSmallestWidth) {
    const engine::Font& font = engine::DefaultFont();
    ASSERT_TRUE(font.HasOutlines()) << "the label font is needed to measure glyphs";
    LevelFixture level;
    engine::UIInputOf(level.world).SetScreenSize({360, 640});
    level.Frames(2);
    const engine::SceneObject& prompt = level.Object("Prompt");
    const engine::UIText* label = prompt.GetComponent<engine::UIText>();
    const engine::UIRect* rect = prompt.GetComponent<engine::UIRect>();
    const engine::UIRect* panel = level.Object("TitlePanel").GetComponent<engine::UIRect>();
    ASSERT_TRUE(label && rect && panel);
    // The prompt's rectangle lies inside its panel, so ink inside the one is inside the other.
    const engine::RectF box = rect->Space().rect;
    engine::RectF onScreen, panelOnScreen;
    ASSERT_TRUE(engine::RectOnScreen(prompt, onScreen));
    ASSERT_TRUE(engine::RectOnScreen(panel->GameObject(), panelOnScreen));
    EXPECT_GE(onScreen.min.x, panelOnScreen.min.x);
    EXPECT_LE(onScreen.Max().x, panelOnScreen.Max().x);

    const std::string bankPath = std::string(PLANKQUIZ_ASSET_DIR) + "/resources/TitleAndAnswerJS.json";
    std::ifstream file(bankPath);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const BankReading bank = ReadQuestionBank(text, bankPath);
    ASSERT_EQ(bank.error, "");
    ASSERT_FALSE(bank.info.titleAndAnswerList.empty());
    engine::UIText probe;
    probe.fontSize = label->fontSize;
    probe.alignment = label->alignment;
    probe.wrap = label->wrap;
    probe.maxLines = label->maxLines;
    probe.shrinkToFit = label->shrinkToFit;
    probe.minFontSize = label->minFontSize;
    for (const TAA& question : bank.info.titleAndAnswerList) {
        probe.text = question.title;
        for (char& c : probe.text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        const engine::TextLayout layout = engine::LayOutText(probe, font, box);
        EXPECT_LE(layout.lines.size(), 2u) << probe.text;
        for (const engine::TextLine& line : layout.lines) {
            float pen = line.left;
            for (size_t i = 0; i < line.text.size(); ++i) {
                engine::GlyphBitmap glyph;
                if (font.RenderGlyph(line.text[i], layout.fontSize, glyph)) {
                    const float left = pen + glyph.xOffset, top = line.baseline - glyph.yOffset;
                    const float right = left + glyph.width, bottom = top - glyph.height;
                    EXPECT_TRUE(left >= box.min.x - 0.5f && right <= box.Max().x + 0.5f && bottom >= box.min.y - 0.5f &&
                                top <= box.Max().y + 0.5f)
                        << "'" << probe.text << "' leaves its panel";
                }
                pen += font.Advance(line.text[i], layout.fontSize);
                if (i + 1 < line.text.size()) pen += font.Kerning(line.text[i], line.text[i + 1], layout.fontSize);
            }
        }
    }
    // A prompt this long (longer than any the bank holds today) wraps and shrinks, and still fits.
    probe.text = "A VERY LONG QUESTION THAT NO PLAYER SHOULD EVER HAVE TO READ ON A SMALL PHONE";
    const engine::TextLayout longest = engine::LayOutText(probe, font, box);
    EXPECT_EQ(longest.lines.size(), 2u);
    EXPECT_LT(longest.fontSize, label->fontSize);
    for (const engine::TextLine& line : longest.lines) EXPECT_LE(line.width, box.size.x);
}

}  // namespace
