/*
 * Packs the atlas to bytes and back, and decodes and measures UTF-8 text. Parse pulls fields
 * through Reader in the same order Serialize puts them, so a change to one must be made in the
 * other. Measure advances a pen glyph by glyph through NextCodePoint, Find and Kerning, with the
 * same arithmetic as Lay in the header; if the two drift apart, measured widths no longer match
 * drawn lines. Malformed atlas bytes end in an exception, malformed text in replacement
 * characters.
 */
#include "engine/GlyphAtlas.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace engine {

namespace {

constexpr std::string_view Magic = "SKERRYGLYPHS1\n";
constexpr int MaxSide = 8192;

// Writes the low 16 bits, low byte first, whatever the machine's own byte order: 0x1234 becomes 34
// 12.
void PutU16(std::string& out, std::uint32_t v) {
    out += static_cast<char>(v & 0xff);
    out += static_cast<char>((v >> 8) & 0xff);
}
void PutU32(std::string& out, std::uint32_t v) {
    PutU16(out, v & 0xffff);
    PutU16(out, v >> 16);
}
// Negative values go out as two's complement: -2 becomes 0xFFFE, which Reader::I16 casts back to
// -2.
void PutI16(std::string& out, int v) { PutU16(out, static_cast<std::uint32_t>(static_cast<std::uint16_t>(v))); }

// A cursor over bytes it does not own, so the string must outlive it. `at` never passes the end.
class Reader {
public:
    explicit Reader(const std::string& bytes) : bytes(bytes) {}
    const char* Take(std::size_t n) {
        // Compared by subtraction, because at + n could wrap around for a huge n.
        if (n > bytes.size() - at) throw std::runtime_error("glyph atlas ends early");
        const char* p = bytes.data() + at;
        at += n;
        return p;
    }
    std::uint32_t U16() {
        const auto* p = reinterpret_cast<const unsigned char*>(Take(2));
        return p[0] | (std::uint32_t{p[1]} << 8);
    }
    std::uint32_t U32() {
        // The low half is read in its own statement: the two operands of | may be evaluated in
        // either order, which could swap the halves.
        const std::uint32_t low = U16();
        return low | (U16() << 16);
    }
    int I16() { return static_cast<std::int16_t>(static_cast<std::uint16_t>(U16())); }
    int I32() { return static_cast<std::int32_t>(U32()); }
    std::size_t Remaining() const { return bytes.size() - at; }

private:
    const std::string& bytes;
    std::size_t at = 0;
};

} // namespace

const Glyph* GlyphAtlas::Find(std::uint32_t codePoint) const {
    for (std::uint32_t c : {codePoint, std::uint32_t{0xFFFD}, std::uint32_t{'?'}}) {
        const auto found = glyphs.find(c);
        if (found != glyphs.end()) return &found->second;
    }
    return nullptr;
}

int GlyphAtlas::Kerning(std::uint32_t first, std::uint32_t second) const {
    const auto found = kerning.find({first, second});
    return found == kerning.end() ? 0 : found->second;
}

Vec2 GlyphAtlas::Measure(std::string_view text, float size) const {
    if (pixelSize <= 0) return {};
    const float scale = size / static_cast<float>(pixelSize);
    float pen = 0.0f;
    std::uint32_t previous = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Glyph* glyph = Find(NextCodePoint(text, at));
        // NextCodePoint has already moved `at`, so skipping a character without a glyph cannot
        // loop forever.
        if (!glyph) continue;
        // Kerning goes by the code point of the glyph found, so a replaced character is kerned as
        // its replacement.
        if (previous) pen += static_cast<float>(Kerning(previous, glyph->codePoint)) * scale;
        // Metrics are in baked pixels: an atlas baked at 48 and asked for size 24 has scale 0.5,
        // so an advance of 20 moves the pen 10.
        pen += static_cast<float>(glyph->advance) * scale;
        previous = glyph->codePoint;
    }
    return {pen, static_cast<float>(lineSkip) * scale};
}

// The lead byte tells how many continuation bytes follow, and each adds six bits. C3 A9 starts
// with 3, then (3 << 6) | 0x29 gives 0xE9. `at` must be inside the text on entry, and it moves by
// at least one byte.
std::uint32_t GlyphAtlas::NextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    int extra = 0;
    std::uint32_t c = 0;
    if (lead < 0x80) {
        ++at;
        return lead;
    }
    if ((lead & 0xE0) == 0xC0) {
        extra = 1;
        c = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        extra = 2;
        c = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        extra = 3;
        c = lead & 0x07;
    } else {
        ++at;
        return 0xFFFD;
    }
    if (at + static_cast<std::size_t>(extra) >= text.size()) { // cut short at the end
        at = text.size();
        return 0xFFFD;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char next = byte(at + static_cast<std::size_t>(i));
        if ((next & 0xC0) != 0x80) {
            // Stops at the offending byte instead of passing it, so it is decoded on its own next:
            // C3 41 gives U+FFFD, then 'A'.
            at += static_cast<std::size_t>(i);
            return 0xFFFD;
        }
        c = (c << 6) | (next & 0x3F);
    }
    at += static_cast<std::size_t>(extra) + 1;
    return c;
}

std::string GlyphAtlas::Serialize() const {
    std::string out(Magic);
    for (int v : {pixelSize, ascent, descent, lineSkip, height}) PutU32(out, static_cast<std::uint32_t>(v));
    PutU16(out, static_cast<std::uint32_t>(imageWidth));
    PutU16(out, static_cast<std::uint32_t>(imageHeight));
    PutU32(out, static_cast<std::uint32_t>(glyphs.size()));
    // The maps iterate in key order, so equal atlases serialize to equal bytes.
    for (const auto& [c, g] : glyphs) {
        PutU32(out, c);
        for (int v : {g.x, g.y, g.width, g.height}) PutU16(out, static_cast<std::uint32_t>(v));
        for (int v : {g.left, g.top, g.advance}) PutI16(out, v);
    }
    PutU32(out, static_cast<std::uint32_t>(kerning.size()));
    for (const auto& [pair, k] : kerning) {
        PutU32(out, pair.first);
        PutU32(out, pair.second);
        PutI16(out, k);
    }
    out.append(reinterpret_cast<const char*>(alpha.data()), alpha.size());
    return out;
}

GlyphAtlas GlyphAtlas::Parse(const std::string& bytes) {
    // Input shorter than the magic also compares unequal and is rejected here.
    if (bytes.compare(0, Magic.size(), Magic) != 0) throw std::runtime_error("not a glyph atlas");
    Reader in(bytes);
    in.Take(Magic.size());
    GlyphAtlas atlas;
    atlas.pixelSize = in.I32();
    atlas.ascent = in.I32();
    atlas.descent = in.I32();
    atlas.lineSkip = in.I32();
    atlas.height = in.I32();
    atlas.imageWidth = static_cast<int>(in.U16());
    atlas.imageHeight = static_cast<int>(in.U16());
    // A positive pixel size is what Measure and Lay divide by; the side limit keeps the image to
    // at most 8192 * 8192 bytes.
    if (atlas.pixelSize <= 0 || atlas.pixelSize > 1024 || atlas.imageWidth > MaxSide || atlas.imageHeight > MaxSide)
        throw std::runtime_error("glyph atlas sizes");
    const std::uint32_t count = in.U32();
    // A glyph record takes 4 + 4 * 2 + 3 * 2 = 18 bytes. Dividing the remainder avoids an
    // overflowing product and stops a false count before the loop.
    if (count > in.Remaining() / 18) throw std::runtime_error("glyph atlas count exceeds the file");
    for (std::uint32_t i = 0; i < count; ++i) {
        Glyph g;
        g.codePoint = in.U32();
        g.x = static_cast<int>(in.U16());
        g.y = static_cast<int>(in.U16());
        g.width = static_cast<int>(in.U16());
        g.height = static_cast<int>(in.U16());
        g.left = in.I16();
        g.top = in.I16();
        g.advance = in.I16();
        if (g.x + g.width > atlas.imageWidth || g.y + g.height > atlas.imageHeight)
            throw std::runtime_error("glyph outside the atlas image");
        atlas.glyphs[g.codePoint] = g;
    }
    const std::uint32_t pairs = in.U32();
    // A pair takes 4 + 4 + 2 = 10 bytes.
    if (pairs > in.Remaining() / 10) throw std::runtime_error("glyph atlas kerning exceeds the file");
    for (std::uint32_t i = 0; i < pairs; ++i) {
        const std::uint32_t first = in.U32();
        const std::uint32_t second = in.U32();
        atlas.kerning[{first, second}] = in.I16();
    }
    const std::size_t size = static_cast<std::size_t>(atlas.imageWidth) * static_cast<std::size_t>(atlas.imageHeight);
    const char* pixels = in.Take(size);
    atlas.alpha.assign(reinterpret_cast<const std::uint8_t*>(pixels),
                       reinterpret_cast<const std::uint8_t*>(pixels) + size);
    if (in.Remaining() != 0) throw std::runtime_error("glyph atlas has bytes after its image");
    return atlas;
}

GlyphAtlas GlyphAtlas::Load(const std::filesystem::path& file) {
    // Binary mode, here and in Save, keeps newline translation from altering the bytes.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the glyph atlas " + file.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return Parse(bytes.str());
}

void GlyphAtlas::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    const std::string bytes = Serialize();
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write the glyph atlas " + file.string());
}

} // namespace engine
