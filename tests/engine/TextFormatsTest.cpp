// The locale-free float text of the settings file, and the baked glyph atlas the browser draws text with.
#include <gtest/gtest.h>

#include <cstring>

#include "engine/FloatText.h"
#include "engine/GlyphAtlas.h"

namespace {

// Copies the bits out, so that -0.0f and 0.0f, equal under ==, are told apart.
std::uint32_t Bits(float f) {
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

TEST(FloatText, ShortestFormReadsBackToTheSameFloat) {
    EXPECT_EQ(FloatText::Format(0.1f), "0.1");
    EXPECT_EQ(FloatText::Format(1.5f), "1.5");
    for (float f : {0.1f, 1.0f / 3.0f, -2.5e-38f, 3.4028235e38f, 1e-45f, -0.0f, 123456.78f}) {
        // Starts at a value outside the list, so a Parse that returned true without writing would
        // fail the comparison.
        float back = 9.0f;
        ASSERT_TRUE(FloatText::Parse(FloatText::Format(f), back)) << FloatText::Format(f);
        EXPECT_EQ(Bits(back), Bits(f)) << FloatText::Format(f);
    }
}

TEST(FloatText, ReadsOnlyAWholeNumber) {
    float out = 7.0f;
    // Spaces, a leading plus, trailing text, hexadecimal and a decimal comma are refused, and so
    // are numbers out of a float's range: 1e50 is too large and 1e-60 too small. All share `out`,
    // so the check after the loop covers each of them.
    for (const char* bad : {"", " 1", "1 ", "+1", "1.5x", "0x1p3", "1e50", "1e-60", "--1", "1,5"})
        EXPECT_FALSE(FloatText::Parse(bad, out)) << bad;
    EXPECT_EQ(out, 7.0f) << "a failed read leaves the value alone";
    EXPECT_TRUE(FloatText::Parse("-2e3", out));
    EXPECT_EQ(out, -2000.0f);
    EXPECT_TRUE(FloatText::Parse(".5", out));
    EXPECT_EQ(out, 0.5f);
}

engine::GlyphAtlas SmallAtlas() {
    engine::GlyphAtlas atlas;
    atlas.pixelSize = 10;
    atlas.ascent = 8;
    atlas.descent = -2;
    atlas.lineSkip = 12;
    atlas.height = 10;
    atlas.imageWidth = 4;
    atlas.imageHeight = 2;
    // One byte per pixel: 4 x 2 makes 8.
    atlas.alpha = {0, 1, 2, 3, 4, 5, 6, 7};
    // The last number is the advance; the two before it shift the picture from the pen position.
    // The tests below rest on these values.
    atlas.AddGlyph({'A', 0, 0, 2, 2, -1, 1, 6});
    atlas.AddGlyph({'V', 2, 0, 2, 2, 0, 1, 6});
    atlas.AddGlyph({' ', 0, 0, 0, 0, 0, 0, 3});
    atlas.AddGlyph({'?', 0, 0, 1, 1, 0, 0, 5});
    atlas.AddKerning('A', 'V', -2);
    return atlas;
}

TEST(GlyphAtlas, MeasuresWithKerningAndScalesToTheSizeAsked) {
    const engine::GlyphAtlas atlas = SmallAtlas();
    EXPECT_EQ(atlas.Measure("AV", 10).x, 10.0f); // 6 - 2 + 6
    // Kerning belongs to the ordered pair A, V, so the reverse order is a plain 6 + 6.
    EXPECT_EQ(atlas.Measure("VA", 10).x, 12.0f);
    // (6 + 3 + 6) at twice the atlas size gives 30; the blank between A and V keeps their kerning
    // out.
    EXPECT_EQ(atlas.Measure("A V", 20).x, 30.0f);
    // The height is the line skip, 12 * 2, not the atlas height, 10 * 2.
    EXPECT_EQ(atlas.Measure("A", 20).y, 24.0f);
    EXPECT_EQ(atlas.Measure("\xE2\x82\xAC", 10).x, 5.0f) << "a missing glyph shows as '?'";
    std::vector<float> xs;
    // At scale 2, A is drawn at -1 * 2 = -2 and V at (6 + 3) * 2 = 18; y is the offset 1 * 2.
    atlas.Lay("A V", 20, [&](const engine::Glyph&, float x, float y, float) {
        xs.push_back(x);
        EXPECT_EQ(y, 2.0f);
    });
    EXPECT_EQ(xs, (std::vector<float>{-2.0f, 18.0f})) << "blanks advance but draw nothing";
}

TEST(GlyphAtlas, FileRoundTripsAndDamageIsRefused) {
    const engine::GlyphAtlas atlas = SmallAtlas();
    const std::string bytes = atlas.Serialize();
    const engine::GlyphAtlas back = engine::GlyphAtlas::Parse(bytes);
    EXPECT_EQ(back.Serialize(), bytes);
    EXPECT_EQ(back.Measure("AV", 10).x, 10.0f);
    EXPECT_EQ(back.alpha, atlas.alpha);
    // The length must fit exactly: one byte less or one byte more is refused.
    EXPECT_THROW(engine::GlyphAtlas::Parse(bytes.substr(0, bytes.size() - 1)), std::runtime_error);
    EXPECT_THROW(engine::GlyphAtlas::Parse(bytes + "x"), std::runtime_error);
    EXPECT_THROW(engine::GlyphAtlas::Parse("SKERRYART1\n"), std::runtime_error);
    std::string huge = bytes;
    huge[14 + 5 * 4 + 4] = '\xff'; // the glyph count's low byte
    huge[14 + 5 * 4 + 7] = '\x7f'; // and its high byte: far more glyphs than the file holds
    // The count has to be checked against the bytes present before memory is taken for it: a
    // std::bad_alloc is no std::runtime_error and would fail here.
    EXPECT_THROW(engine::GlyphAtlas::Parse(huge), std::runtime_error);
}

TEST(GlyphAtlas, DecodesUtf8AndReplacesMalformedBytes) {
    struct Case {
        std::string text;
        std::vector<std::uint32_t> points;
    };
    // A broken sequence costs one replacement and decoding goes on at the next byte, so 0x28
    // survives. The literal "\xFF" "a" is split because 'a' is a hex digit and would join the
    // escape.
    const Case cases[] = {
        {"a\xC3\xA9", {'a', 0xE9}},
        {"\xE2\x80\xA6!", {0x2026, '!'}},
        {"\xF0\x9F\x8C\x8A", {0x1F30A}},
        {"\xC3", {0xFFFD}},                       // cut short at the end
        {"\xE2\x28\xA1", {0xFFFD, 0x28, 0xFFFD}}, // a continuation byte missing
        {"\xFF"
         "a",
         {0xFFFD, 'a'}},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> got;
        // NextCodePoint moves `at` forward itself; the loop ends only because malformed bytes
        // advance it too.
        for (std::size_t at = 0; at < c.text.size();) got.push_back(engine::GlyphAtlas::NextCodePoint(c.text, at));
        EXPECT_EQ(got, c.points) << c.text;
    }
}

} // namespace
