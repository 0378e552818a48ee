/*
 * Checks how text is measured and how a self-sizing label takes its width from that measure. The
 * layout tests mostly load a font file that does not exist, because its fixed advance turns
 * expected widths into plain arithmetic; the tests on real glyphs skip themselves when the default
 * font is absent. Labels start 10 wide, so a width still at 10 means no layout pass has reached
 * them. New text shows in the rectangle after a rebuild or a world frame, not when it is assigned.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "tests/engine/ui/UiTestKit.h"

using namespace engine;

namespace {

// A font that cannot be read: it measures FALLBACK_ADVANCE em per code point,
// the same on every machine.
std::shared_ptr<const Font> FallbackFont(std::vector<std::string>* log = nullptr) {
    // The sink holds the raw `log` pointer, so it is in place only while the font loads, and the
    // earlier sink is put back before returning. Without a log the line is dropped.
    LogSink previous = SetLogSink([log](std::string_view line) {
        if (log) log->emplace_back(line);
    });
    std::shared_ptr<const Font> font = Font::Load("/nonexistent/plankquiz/NoSuchFont.ttf");
    SetLogSink(previous);
    return font;
}

// Fills the fields directly and triggers no layout. With a null font the label measures with
// DefaultFont().
UIText* AddLabel(World& world, SceneObject* parent, const std::string& name, const std::string& text, float size,
                 std::shared_ptr<const Font> font) {
    SceneObject* object = uitest::AddRect(world, name, parent, uitest::At({0, 0}, {10, 70}, false));
    auto* label = object->AddComponent<UIText>();
    label->font = std::move(font);
    label->fontSize = size;
    label->text = text;
    label->autoSize = true;
    return label;
}

}  // namespace

TEST(Font, MissingFileMeasuresAFixedAdvanceAndSaysSoOnce) {
    std::vector<std::string> log;
    const auto font = FallbackFont(&log);
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0], "font: cannot read /nonexistent/plankquiz/NoSuchFont.ttf; labels measure 0.6 em per character");
    EXPECT_FALSE(font->HasOutlines());
    // At size 40 one code point takes 0.6 * 40 = 24, so ABC is 72. The accented text is five bytes
    // but three code points, again 72. Text with line breaks is as wide as its longest line, 4 *
    // 24 = 96.
    const struct {
        const char* text;
        float width;
    } cases[] = {{"", 0}, {"ABC", 72}, {"\xC3\x89T\xC3\x89", 72}, {"AB\nABCD\nA", 96}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(font->TextWidth(c.text, 40), c.width) << c.text;
    EXPECT_FLOAT_EQ(font->Lines(40).LineHeight(), 40);
    GlyphBitmap glyph;
    EXPECT_FALSE(font->RenderGlyph(U'A', 40, glyph));
}

TEST(Font, DejaVuMeasuresRealGlyphs) {
    const Font& font = DefaultFont();
    if (!font.HasOutlines()) GTEST_SKIP() << DEFAULT_FONT_PATH << " is missing (package fonts-dejavu-core)";
    EXPECT_GT(font.TextWidth("WWW", 40), font.TextWidth("III", 40));
    EXPECT_NEAR(font.TextWidth("APRICOT", 80), 2 * font.TextWidth("APRICOT", 40), 1e-3f);
    // The right side is the 72 that the fallback would give, so a difference shows that real
    // advances were used.
    EXPECT_NE(font.TextWidth("ABC", 40), FALLBACK_ADVANCE * 40 * 3);
    const LineMetrics lines = font.Lines(40);
    EXPECT_GT(lines.ascent, 0);
    EXPECT_LT(lines.descent, 0);
    GlyphBitmap glyph;
    ASSERT_TRUE(font.RenderGlyph(U'A', 40, glyph));
    EXPECT_EQ(glyph.pixels.size(), static_cast<size_t>(glyph.width * glyph.height));
    // Bitmap offsets count downwards while the line metrics count upwards: a negative descent lies
    // below the baseline, a negative yOffset above it.
    EXPECT_LT(glyph.yOffset, 0) << "the glyph rises above the baseline";
    // A space has nothing to draw, so false alone does not mean that the font lacks outlines.
    EXPECT_FALSE(font.RenderGlyph(U' ', 40, glyph));
}

TEST(UIText, AutoSizeFollowsTheTextAtOnceOnRebuild) {
    World world;
    SceneObject* canvas = uitest::MakeCanvas(world);
    UIText* label = AddLabel(world, canvas, "Label", "AB", 50, FallbackFont());
    UIRect* rect = label->Rect();
    label->RebuildLayout();
    EXPECT_FLOAT_EQ(rect->Width(), 60);

    label->SetText("ABCD");
    EXPECT_FLOAT_EQ(rect->Width(), 60) << "a changed text waits for a rebuild";
    label->RebuildLayout();
    EXPECT_FLOAT_EQ(rect->Width(), 120) << "the rebuild needs no frame";
    EXPECT_FLOAT_EQ(rect->Height(), 70);

    // Left alone, the label catches up on its next update.
    label->text = "A";
    // One character at size 100 is 60 wide, half the present 120.
    label->fontSize = 100;
    world.Frame(1 / 60.f);
    EXPECT_FLOAT_EQ(rect->Width(), 60);

    label->autoSize = false;
    // Eight characters would need 480 if the label still sized itself.
    label->text = "ABCDEFGH";
    label->RebuildLayout();
    world.Frame(1 / 60.f);
    EXPECT_FLOAT_EQ(rect->Width(), 60);
}

// The tip bar lays out entries that size themselves, reading their widths at once.
TEST(UIText, RebuildLayoutImmediateSizesEveryActiveLabelBelow) {
    World world;
    SceneObject* canvas = uitest::MakeCanvas(world);
    SceneObject* bar = uitest::AddRect(world, "Bar", canvas, uitest::At({0, 0}, {400, 80}, false));
    SceneObject* row = uitest::AddRect(world, "Row", bar, uitest::Stretch());
    const auto font = FallbackFont();
    UIText* first = AddLabel(world, row, "First", "", 40, font);
    UIText* hidden = AddLabel(world, row, "Hidden", "", 40, font);
    UIText* beside = AddLabel(world, canvas, "Beside", "", 40, font);
    hidden->GameObject().SetActive(false);
    first->text = "APPLE";
    hidden->text = "APRICOT";
    beside->text = "BANANA";

    // APPLE is 5 * 24 = 120. The hidden label would become 168 and the one beside the bar 144 if
    // the call reached them. No frame runs here, so this call alone must get through Row to the
    // labels.
    RebuildLayoutImmediate(*bar->GetComponent<UIRect>());
    EXPECT_FLOAT_EQ(first->Rect()->Width(), 120);
    EXPECT_FLOAT_EQ(hidden->Rect()->Width(), 10) << "inactive labels wait";
    EXPECT_FLOAT_EQ(beside->Rect()->Width(), 10) << "outside the rebuilt subtree";
}

TEST(UIText, RealFontWidthsSizeTheLabel) {
    if (!DefaultFont().HasOutlines()) GTEST_SKIP() << DEFAULT_FONT_PATH << " is missing (package fonts-dejavu-core)";
    World world;
    SceneObject* canvas = uitest::MakeCanvas(world);
    UIText* apple = AddLabel(world, canvas, "Apple", "APPLE", 44, nullptr);
    UIText* apricot = AddLabel(world, canvas, "Apricot", "APRICOT", 44, nullptr);
    RebuildLayoutImmediate(*canvas);
    EXPECT_FLOAT_EQ(apple->Rect()->Width(), DefaultFont().TextWidth("APPLE", 44));
    EXPECT_GT(apricot->Rect()->Width(), apple->Rect()->Width());
    EXPECT_GT(apple->PreferredHeight(), 44);
}
