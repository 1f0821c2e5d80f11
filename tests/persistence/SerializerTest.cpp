// Byte layouts and damaged-data handling of the binary serializer.
#include "persistence/Serializer.h"
#include "persistence/VectorSerializer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <map>
#include <set>
#include <sstream>
#include <vector>

using Corvex::Serialization::Serializer;
using Corvex::Serialization::Vectors::VectorSerializer;

namespace {

using Bytes = std::vector<int>;

// Runs a writer on an empty stream and returns what it wrote as numbers, so a failed comparison
// prints readable byte values. The writers take their stream as auto&, which lets one lambda form
// serve every overload.
template <class WriteFn>
Bytes Written(WriteFn write) {
    std::ostringstream out(std::ios::binary);
    write(out);
    Bytes bytes;
    // The cast keeps bytes in the range 0 to 255. Where char is signed, 0xFF would otherwise
    // become -1 and match no expected value.
    for (char c : out.str()) bytes.push_back(static_cast<unsigned char>(c));
    return bytes;
}

// The reverse of Written(): turns listed bytes into a readable stream. A string stream can seek,
// so the serializer can find out how much is left in it.
std::istringstream StreamOf(const Bytes& bytes) {
    std::string data;
    for (int b : bytes) data.push_back(static_cast<char>(b));
    return std::istringstream(data, std::ios::binary);
}

// A stream that cannot seek, so its remaining size is unknown.
class ForwardOnlyBuffer : public std::streambuf {
public:
    explicit ForwardOnlyBuffer(std::string data) : data(std::move(data)) {}

protected:
    // Hands out one byte at a time through a read area of a single character, so the stream calls
    // back for each byte. The seek functions are not overridden, and the base class versions
    // report failure. to_int_type keeps a 0xFF byte apart from the end-of-file value.
    int_type underflow() override {
        if (position >= data.size()) return traits_type::eof();
        current = data[position];
        setg(&current, &current, &current + 1);
        ++position;
        return traits_type::to_int_type(current);
    }

private:
    std::string data;
    std::size_t position = 0;
    // The read area points at this member between calls, so it cannot be a local variable of
    // underflow().
    char current = 0;
};

} // namespace

// A string is a flag byte, 0 for present and 1 for none, then a four-byte length with the low byte
// first, then one byte per character. "abc" therefore takes 1 + 4 + 3 = 8 bytes.
TEST(Serializer, StringLayouts) {
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, "abc"); }), (Bytes{0, 3, 0, 0, 0, 0x61, 0x62, 0x63}));
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, std::optional<std::string>()); }), (Bytes{1}));
    // An empty string is not the same as none: it still has its flag and a zero length, five bytes
    // against one.
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, std::string()); }), (Bytes{0, 0, 0, 0, 0}));
    // "é" and "€" are one character each, and so is a byte that is no valid UTF-8.
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, std::string("a\xC3\xA9\xE2\x82\xAC\xFF")); }),
              (Bytes{0, 4, 0, 0, 0, 0x61, 0x3F, 0x3F, 0x3F}));
}

TEST(Serializer, StringsReadBack) {
    // Three strings in a row: three characters with 0xE9 in the middle, then none, then an empty
    // one. The byte above ASCII reads back as a question mark, so it never reaches the text as
    // broken UTF-8.
    auto in = StreamOf({0, 3, 0, 0, 0, 0x61, 0xE9, 0x63, 1, 0, 0, 0, 0, 0});
    EXPECT_EQ(Serializer::DeserializeToString(in), std::optional<std::string>("a?c"));
    EXPECT_EQ(Serializer::DeserializeToString(in), std::nullopt);
    EXPECT_EQ(Serializer::DeserializeToString(in), std::optional<std::string>(""));
    // Past the end: null flag 0 and length 0.
    EXPECT_EQ(Serializer::DeserializeToString(in), std::optional<std::string>(""));
}

TEST(Serializer, PrimitiveLayouts) {
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, true); }), (Bytes{1}));
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, false); }), (Bytes{0}));
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, std::uint8_t{0xAB}); }), (Bytes{0xAB}));
    // Only the low byte of a wide character is stored: 0x1234 becomes 0x34.
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, char16_t{0x1234}); }), (Bytes{0x34}));
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, 'a'); }), (Bytes{0x61}));
    // Negative numbers are stored in two's complement, so -2 is 0xFFFE with the low byte first.
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, std::int16_t{-2}); }), (Bytes{0xFE, 0xFF}));
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, std::int32_t{0x01020304}); }), (Bytes{4, 3, 2, 1}));
    // The round brackets matter: they make eight bytes of 0xFF, while braces would make a list of
    // the two numbers 8 and 0xFF.
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, std::int64_t{-1}); }), (Bytes(8, 0xFF)));
    // Floating-point values are stored as their raw bits: 1.0f is 0x3F800000, and the double -2.0
    // below is 0xC0 followed by seven zero bytes, seen from the high end.
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, 1.0f); }), (Bytes{0, 0, 0x80, 0x3F}));
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, -2.0); }), (Bytes{0, 0, 0, 0, 0, 0, 0, 0xC0}));
    // A time span is stored as its tick count. One second is 10,000,000 ticks, which is 0x989680.
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, engine::TimeSpan::FromSeconds(1)); }),
              (Bytes{0x80, 0x96, 0x98, 0, 0, 0, 0, 0}));
    EXPECT_EQ(Written([](auto& s) { Serializer::Serialize(s, engine::TimeSpan{-1}); }), (Bytes(8, 0xFF)));
    EXPECT_EQ(Written([](auto& s) {
                  // Only the eight bytes of ticks are written; the kind of the date is not stored.
                  Serializer::Serialize(s, engine::DateTime{0x0102030405060708, engine::DateTimeKind::Utc});
              }),
              (Bytes{8, 7, 6, 5, 4, 3, 2, 1}));
}

TEST(Serializer, PrimitivesRoundTripAndReadZeroPastTheEnd) {
    // One stream is written and then read from the start. Nothing in the data names its type, so
    // the reads have to follow the order of the writes exactly.
    std::stringstream s(std::ios::in | std::ios::out | std::ios::binary);
    Serializer::Serialize(s, std::uint8_t{200});
    Serializer::Serialize(s, char16_t{0x20AC});
    Serializer::Serialize(s, std::int16_t{-12345});
    Serializer::Serialize(s, std::int32_t{-7});
    Serializer::Serialize(s, std::int64_t{1} << 40);
    // The smallest float has just its lowest bit set, so any rounding or detour through text would
    // lose it.
    Serializer::Serialize(s, std::numeric_limits<float>::denorm_min());
    Serializer::Serialize(s, 0.1);
    Serializer::Serialize(s, engine::DateTime{637'000'000'000'000'000, engine::DateTimeKind::Local});
    Serializer::Serialize(s, std::int16_t{7}); // a short: only two bytes for the int read below

    EXPECT_EQ(Serializer::DeserializeToByte(s), 200);
    // The high byte of 0x20AC was dropped on writing, so a wide character does not survive the
    // round trip.
    EXPECT_EQ(Serializer::DeserializeToChar(s), char16_t{0xAC});
    EXPECT_EQ(Serializer::DeserializeToShort(s), -12345);
    EXPECT_EQ(Serializer::DeserializeToInt(s), -7);
    EXPECT_EQ(Serializer::DeserializeToLong(s), std::int64_t{1} << 40);
    EXPECT_EQ(Serializer::DeserializeToFloat(s), std::numeric_limits<float>::denorm_min());
    EXPECT_EQ(Serializer::DeserializeToDouble(s), 0.1);
    const engine::DateTime date = Serializer::DeserializeToDateTime(s);
    EXPECT_EQ(date.ticks, 637'000'000'000'000'000);
    // The date was written as local time, but as its kind is not stored it comes back unspecified.
    // Callers that need the kind have to set it themselves.
    EXPECT_EQ(date.kind, engine::DateTimeKind::Unspecified);
    // A short read keeps what arrived and leaves the rest zero; later reads yield zero.
    EXPECT_EQ(Serializer::DeserializeToInt(s), 7);
    EXPECT_EQ(Serializer::DeserializeToInt(s), 0);
    EXPECT_EQ(Serializer::DeserializeToBool(s), false);
    EXPECT_EQ(Serializer::DeserializeToDouble(s), 0.0);
    EXPECT_EQ(Serializer::DeserializeToTimeSpan(s).ticks, 0);
    // The stream stays usable after reading past its end.
    Serializer::Serialize(s, std::int32_t{9});
    EXPECT_EQ(Serializer::DeserializeToInt(s), 9);
}

// Writing gives only 0 or 1, but reading accepts any byte and treats everything except 0 as true.
TEST(Serializer, AnyNonZeroByteReadsAsTrue) {
    auto in = StreamOf({2, 0, 0xFF});
    EXPECT_TRUE(Serializer::DeserializeToBool(in));
    EXPECT_FALSE(Serializer::DeserializeToBool(in));
    EXPECT_TRUE(Serializer::DeserializeToBool(in));
}

TEST(Serializer, CollectionLayouts) {
    // As with strings, an empty collection keeps its flag and a zero count, while a missing one is
    // the single byte 1.
    EXPECT_EQ(Written([](auto& s) { Serializer::SerializeCollection(s, std::vector<int>{}, Serializer::Write{}); }),
              (Bytes{0, 0, 0, 0, 0}));
    EXPECT_EQ(Written([](auto& s) {
                  Serializer::SerializeCollection(s, std::optional<std::vector<int>>(), Serializer::Write{});
              }),
              (Bytes{1}));
    EXPECT_EQ(Written([](auto& s) {
                  // The count is in elements, not bytes: two shorts give a count of 2 and four
                  // bytes of data, with nothing between them.
                  Serializer::SerializeCollection(s, std::vector<std::int16_t>{1, -1}, Serializer::Write{});
              }),
              (Bytes{0, 2, 0, 0, 0, 1, 0, 0xFF, 0xFF}));
    // A vector of pairs keeps its own order, so "b" is written before "a". Each entry is its key
    // followed directly by its value: "b" takes six bytes and its true one more.
    const std::vector<std::pair<std::string, bool>> entries{{"b", true}, {"a", false}};
    EXPECT_EQ(Written([&](auto& s) {
                  Serializer::SerializeDictionary(s, entries, Serializer::Write{}, Serializer::Write{});
              }),
              (Bytes{0, 2, 0, 0, 0, 0, 1, 0, 0, 0, 'b', 1, 0, 1, 0, 0, 0, 'a', 0}));
}

TEST(Serializer, CollectionsRoundTrip) {
    std::stringstream s(std::ios::in | std::ios::out | std::ios::binary);
    Serializer::SerializeCollection(s, std::vector<std::string>{"x", "yy"}, Serializer::Write{});
    Serializer::SerializeCollection(s, std::optional<std::vector<int>>(), Serializer::Write{});
    // The same cell is written twice, so the stream holds a count of 3. Read as a set it gives two
    // cells, as repeated elements are merged without an error.
    Serializer::SerializeCollection(s, std::vector<GridPos>{{1, 2}, {1, 2}, {3, 4}}, VectorSerializer::Write{});
    Serializer::SerializeDictionary(s, std::map<GridPos, float>{{{0, 1}, 0.5f}, {{-1, 0}, 2.0f}},
                                    VectorSerializer::Write{}, Serializer::Write{});
    Serializer::SerializeDictionary(s, std::vector<std::pair<std::string, int>>{{"z", 1}, {"a", 2}},
                                    Serializer::Write{}, Serializer::Write{});

    // The result of the string reader is optional. Dereferencing it is allowed here because every
    // element was written as present.
    auto strings =
        Serializer::DeserializeToList(s, [](std::istream& in) { return *Serializer::DeserializeToString(in); });
    EXPECT_EQ(strings, (std::vector<std::string>{"x", "yy"}));
    EXPECT_EQ(Serializer::DeserializeToList(s, &Serializer::DeserializeToInt), std::nullopt);
    auto cells = Serializer::DeserializeToHashSet(s, &VectorSerializer::DeserializeToV3Int);
    ASSERT_TRUE(cells);
    EXPECT_EQ(*cells, (std::unordered_set<GridPos>{{1, 2}, {3, 4}}));
    auto explored =
        Serializer::DeserializeToDict(s, &VectorSerializer::DeserializeToV3Int, &Serializer::DeserializeToFloat);
    EXPECT_EQ(explored, (std::map<GridPos, float>{{{0, 1}, 0.5f}, {{-1, 0}, 2.0f}}));
    // The callback form keeps the order of the stream.
    std::vector<std::pair<std::string, int>> ordered;
    // A std::map would put "a" before "z", so code that depends on the saved order has to take the
    // entries through the callback.
    EXPECT_TRUE(Serializer::DeserializeToDict(
        s, [](std::istream& in) { return *Serializer::DeserializeToString(in); }, &Serializer::DeserializeToInt,
        [&](std::string&& key, int&& value) {
            ordered.emplace_back(key, value);
            return true;
        }));
    EXPECT_EQ(ordered, (std::vector<std::pair<std::string, int>>{{"z", 1}, {"a", 2}}));
    // Past the end: an empty collection, not none.
    EXPECT_EQ(Serializer::DeserializeToList(s, &Serializer::DeserializeToInt), std::vector<int>{});
    EXPECT_EQ(Serializer::DeserializeToDict(s, &Serializer::DeserializeToInt, &Serializer::DeserializeToInt),
              (std::map<int, int>{}));
}

TEST(Serializer, DictionaryWithRepeatedKeyFails) {
    // Key 5 appears twice with different values. Neither value may silently win, so the reader
    // throws. The count of 2 fits the ten bytes left, so it is the repeated key that fails and not
    // the size check.
    auto in = StreamOf({0, 2, 0, 0, 0, /*key*/ 5, 0, 0, 0, /*value*/ 1, /*key*/ 5, 0, 0, 0, /*value*/ 0});
    EXPECT_THROW(Serializer::DeserializeToDict(in, &Serializer::DeserializeToInt, &Serializer::DeserializeToBool),
                 std::runtime_error);
}

TEST(Serializer, DamagedLengthsAndCountsFailBeforeAllocating) {
    struct Case {
        const char* name;
        Bytes bytes;
    };
    // Each length is compared with what is left in the stream before memory is set aside. The
    // first is -1, the second 2147483647 with one byte behind it, and the third asks for three
    // bytes where two remain.
    const Case strings[] = {
        {"negative length", {0, 0xFF, 0xFF, 0xFF, 0xFF}},
        {"huge length", {0, 0xFF, 0xFF, 0xFF, 0x7F, 'a'}},
        {"length one past the end", {0, 3, 0, 0, 0, 'a', 'b'}},
    };
    for (const auto& c : strings) {
        auto in = StreamOf(c.bytes);
        EXPECT_THROW(Serializer::DeserializeToString(in), std::runtime_error) << c.name;
    }
    // An element takes at least one byte, so a count above the number of bytes left cannot be
    // right. The first is -2, and the last claims four elements with three bytes left.
    const Case collections[] = {
        {"negative count", {0, 0xFE, 0xFF, 0xFF, 0xFF}},
        {"huge count", {0, 0xFF, 0xFF, 0xFF, 0x7F, 1, 2, 3}},
        {"count above remaining bytes", {0, 4, 0, 0, 0, 1, 2, 3}},
    };
    // Each reader gets a stream of its own, since a failed read leaves the position somewhere past
    // the count.
    for (const auto& c : collections) {
        auto list = StreamOf(c.bytes);
        EXPECT_THROW(Serializer::DeserializeToList(list, &Serializer::DeserializeToByte), std::runtime_error) << c.name;
        auto set = StreamOf(c.bytes);
        EXPECT_THROW(Serializer::DeserializeToHashSet(set, &Serializer::DeserializeToByte), std::runtime_error)
            << c.name;
        auto dict = StreamOf(c.bytes);
        EXPECT_THROW(
            Serializer::DeserializeToDict(dict, &Serializer::DeserializeToByte, &Serializer::DeserializeToByte),
            std::runtime_error)
            << c.name;
    }
}

TEST(Serializer, StreamOfUnknownSizeFailsWhenDataRunsOut) {
    {
        std::istringstream known("abcd");
        // One character is consumed first, to show that the remaining size is measured from the
        // current position and not from the start.
        known.get();
        EXPECT_EQ(Serializer::RemainingBytes(known), 3);
    }
    {
        // The length is given because the data begins with a zero byte. The count is 2147483647
        // with only two elements behind it, and as the size is unknown (-1) it cannot be rejected
        // at the start. The reader must stop when the data ends instead of filling up with zeros.
        ForwardOnlyBuffer buffer(std::string("\0\xFF\xFF\xFF\x7F\x01\x02", 7));
        std::istream in(&buffer);
        EXPECT_EQ(Serializer::RemainingBytes(in), -1);
        EXPECT_THROW(Serializer::DeserializeToList(in, &Serializer::DeserializeToByte), std::runtime_error);
    }
    {
        // The literal is split after \x7F because a hex escape takes in all hex digits that
        // follow, and "abc" would become part of it.
        ForwardOnlyBuffer buffer(std::string("\0\xFF\xFF\xFF\x7F"
                                             "abc",
                                             8));
        std::istream in(&buffer);
        EXPECT_THROW(Serializer::DeserializeToString(in), std::runtime_error);
    }
    {
        // A true count still works without a known size: two elements are announced and two bytes
        // follow.
        ForwardOnlyBuffer buffer(std::string("\0\x02\0\0\0\x05\x06", 7));
        std::istream in(&buffer);
        EXPECT_EQ(Serializer::DeserializeToList(in, &Serializer::DeserializeToByte), (std::vector<std::uint8_t>{5, 6}));
    }
}

TEST(Serializer, ElementReaderErrorsPassThrough) {
    // The list itself is sound, with one element and five bytes left. The element is a string
    // marked present with length -1, so the exception comes from the string reader and the list
    // reader lets it through.
    auto in = StreamOf({0, 1, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF});
    EXPECT_THROW(Serializer::DeserializeToList(in, &Serializer::DeserializeToString), std::runtime_error);
}

// Vectors have a fixed size and carry neither flag nor count: three integers or three floats take
// twelve bytes and a quaternion sixteen, in the order of their components.
TEST(VectorSerializer, Layouts) {
    EXPECT_EQ(Written([](auto& s) {
                  VectorSerializer::Serialize(s, GridPos{1, -2, 3});
              }),
              (Bytes{1, 0, 0, 0, 0xFE, 0xFF, 0xFF, 0xFF, 3, 0, 0, 0}));
    EXPECT_EQ(Written([](auto& s) {
                  VectorSerializer::Serialize(s, Vec3{1.0f, 0.0f, -2.0f});
              }),
              (Bytes{0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0xC0}));
    EXPECT_EQ(Written([](auto& s) {
                  VectorSerializer::Serialize(s, Quat{0.0f, 0.0f, 0.0f, 1.0f});
              }),
              (Bytes{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F}));
}

// Negative and very large components are included, and equality is exact because the bits are
// stored unchanged.
TEST(VectorSerializer, RoundTrip) {
    std::stringstream s(std::ios::in | std::ios::out | std::ios::binary);
    VectorSerializer::Serialize(s, GridPos{-25, 25, 0});
    VectorSerializer::Serialize(s, Vec3{0.25f, -1.5f, 1e30f});
    VectorSerializer::Serialize(s, Quat{0.5f, -0.5f, 0.5f, -0.5f});
    EXPECT_EQ(VectorSerializer::DeserializeToV3Int(s), (GridPos{-25, 25, 0}));
    EXPECT_EQ(VectorSerializer::DeserializeToV3(s), (Vec3{0.25f, -1.5f, 1e30f}));
    EXPECT_EQ(VectorSerializer::DeserializeToQuat(s), (Quat{0.5f, -0.5f, 0.5f, -0.5f}));
}

TEST(Serializer, FileStreamsKeepTheirPositionAcrossSizeChecks) {
    const std::string path = std::string(SKERRY_BINARY_DIR) + "/serializer_file_test.bin";
    {
        // The inner block closes the file before it is opened for reading, so everything buffered
        // has reached it.
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        Serializer::Serialize(out, "first");
        // The long entry makes the file big enough for a size check to seek far from the place
        // being read. If the check did not return there, the strings after it would be read from
        // the wrong position.
        Serializer::SerializeCollection(out, std::vector<std::string>{"a", "bc", std::string(10000, 'x')},
                                        Serializer::Write{});
        Serializer::Serialize(out, std::int32_t{42});
    }
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(Serializer::DeserializeToString(in), std::optional<std::string>("first"));
    auto list = Serializer::DeserializeToList(in, [](std::istream& s) { return *Serializer::DeserializeToString(s); });
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (std::vector<std::string>{"a", "bc", std::string(10000, 'x')}));
    EXPECT_EQ(Serializer::DeserializeToInt(in), 42);
    // Nothing is left over, so the reads consumed exactly the bytes that were written.
    EXPECT_EQ(Serializer::RemainingBytes(in), 0);
    // The file is closed before it is deleted, since some systems refuse to remove an open file.
    in.close();
    std::remove(path.c_str());
}
