// Little-endian binary encodings of primitives, strings, date-times and time spans.
#include "persistence/Serializer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/BitCast.h"

namespace Corvex::Serialization {

namespace {

// Turns values into fixed-width little-endian bytes and back. The public overloads funnel into a
// few unsigned-integer helpers, so signed and floating values travel as their bit patterns.
// Anything nullable starts with a flag byte, where true means none and nothing follows; otherwise
// a length or count and the contents come next. The collection templates rely on ReadCount,
// ReserveFor and ExpectElement to hold a count against the stream before and during the element
// reads. The shared mutex is recursive because these operations call one another while holding it.
std::recursive_mutex& StreamMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// The stream is tested after each write, so a failure surfaces at the value that hit it rather
// than at the end of the save.
void WriteBytes(std::ostream& stream, const char* bytes, std::size_t count) {
    stream.write(bytes, static_cast<std::streamsize>(count));
    if (!stream) throw std::ios_base::failure("(Serializer.Serialize) Writing to the stream failed.");
}

template <class U>
void WriteLittleEndian(std::ostream& stream, U value) {
    static_assert(std::is_unsigned_v<U>);
    std::array<char, sizeof(U)> bytes{};
    // Shifting instead of copying memory makes the result independent of the host's byte order:
    // 0x12345678 becomes 78 56 34 12.
    for (std::size_t i = 0; i < sizeof(U); ++i) bytes[i] = static_cast<char>((value >> (8 * i)) & 0xFFu);
    WriteBytes(stream, bytes.data(), bytes.size());
}

// Reads up to `count` bytes; whatever the stream does not deliver stays zero. A stream at its end is
// left usable (as a stream that simply returns no more bytes); a broken stream is an error.
void ReadBytes(std::istream& stream, char* bytes, std::size_t count) {
    std::memset(bytes, 0, count);
    stream.read(bytes, static_cast<std::streamsize>(count));
    // A short read sets the stream's fail and end flags. The bad flag has to be tested before
    // clear() wipes it. Without EndIsDamage a value cut in half keeps the bytes that arrived: 05
    // 01 and then the end reads as the 32-bit number 261.
    if (static_cast<std::size_t>(stream.gcount()) < count) {
        if (stream.bad()) throw std::ios_base::failure("(Serializer.Deserialize) Reading from the stream failed.");
        stream.clear();
        if (Serializer::EndIsDamage::Active())
            throw std::runtime_error("(Serializer.Deserialize) The data ends in the middle of a record.");
    }
}

template <class U>
U ReadLittleEndian(std::istream& stream) {
    static_assert(std::is_unsigned_v<U>);
    std::array<char, sizeof(U)> bytes{};
    ReadBytes(stream, bytes.data(), bytes.size());
    U value = 0;
    // The step through unsigned char keeps a byte of 0x80 or more from being sign-extended over
    // the higher bytes.
    for (std::size_t i = 0; i < sizeof(U); ++i)
        value |= static_cast<U>(static_cast<U>(static_cast<unsigned char>(bytes[i])) << (8 * i));
    return value;
}

// Whether at least `count` more bytes can be read; true when the stream cannot tell its size.
bool MayHold(std::istream& stream, std::int64_t count) {
    if (count <= 0) return true;
    // Bytes already buffered answer the question without the seeks that RemainingBytes needs.
    if (auto* buffer = stream.rdbuf(); buffer && buffer->in_avail() >= count) return true;
    const std::int64_t remaining = Serializer::RemainingBytes(stream);
    return remaining < 0 || count <= remaining;
}

// Length of a UTF-8 sequence starting with `lead` (1 for ASCII, 0 for a byte that cannot start one).
std::size_t SequenceLength(unsigned char lead) {
    // 0x80 to 0xBF are continuation bytes, 0xC0 and 0xC1 could only start overlong forms, and
    // anything above 0xF4 would lie beyond U+10FFFF; all of these give 0.
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

std::string ToAscii(const std::string& text) {
    std::string ascii;
    ascii.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = SequenceLength(lead);
        if (length == 1) {
            ascii.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        // An invalid or truncated sequence consumes only its first byte, so the text after it
        // survives: C3 A9 becomes one "?", but C3 followed by "A" becomes "?A".
        std::size_t taken = 1;
        // The bound keeps the continuation check inside the string when a sequence is cut off at
        // its end.
        if (length > 1 && i + length <= text.size()) {
            bool valid = true;
            for (std::size_t k = 1; k < length; ++k)
                valid = valid && (static_cast<unsigned char>(text[i + k]) & 0xC0u) == 0x80u;
            if (valid) taken = length;
        }
        ascii.push_back('?');
        i += taken;
    }
    return ascii;
}

} // namespace

std::unique_lock<std::recursive_mutex> Serializer::Lock() { return std::unique_lock(StreamMutex()); }

// Measures by seeking to the end and back on the buffer itself, so the stream's state flags are
// not touched. Failing to get back is an exception rather than -1, because later reads would
// continue from the wrong place.
std::int64_t Serializer::RemainingBytes(std::istream& stream) {
    auto lock = Lock();
    std::streambuf* buffer = stream.rdbuf();
    if (!buffer) return -1;
    const auto current = buffer->pubseekoff(0, std::ios_base::cur, std::ios_base::in);
    if (current == std::streampos(-1)) return -1;
    const auto end = buffer->pubseekoff(0, std::ios_base::end, std::ios_base::in);
    if (end == std::streampos(-1)) return -1;
    if (buffer->pubseekpos(current, std::ios_base::in) != current)
        throw std::ios_base::failure("(Serializer.RemainingBytes) The stream cannot return to its read position.");
    return std::max<std::int64_t>(0, static_cast<std::int64_t>(end - current));
}

void Serializer::Serialize(std::ostream& stream, std::uint8_t value) {
    auto lock = Lock();
    WriteLittleEndian<std::uint8_t>(stream, value);
}

void Serializer::Serialize(std::ostream& stream, char16_t value) {
    auto lock = Lock();
    // U+0141 is written as 0x41 and therefore reads back as "A".
    WriteLittleEndian<std::uint8_t>(stream, static_cast<std::uint8_t>(value & 0xFFu));
}

void Serializer::Serialize(std::ostream& stream, char value) {
    Serialize(stream, static_cast<char16_t>(static_cast<unsigned char>(value)));
}

void Serializer::Serialize(std::ostream& stream, bool value) {
    auto lock = Lock();
    WriteLittleEndian<std::uint8_t>(stream, value ? 1 : 0);
}

void Serializer::Serialize(std::ostream& stream, float value) {
    auto lock = Lock();
    WriteLittleEndian(stream, BitCast<std::uint32_t>(value));
}

void Serializer::Serialize(std::ostream& stream, double value) {
    auto lock = Lock();
    WriteLittleEndian(stream, BitCast<std::uint64_t>(value));
}

void Serializer::Serialize(std::ostream& stream, std::int16_t value) {
    auto lock = Lock();
    WriteLittleEndian(stream, static_cast<std::uint16_t>(value));
}

void Serializer::Serialize(std::ostream& stream, std::int32_t value) {
    auto lock = Lock();
    WriteLittleEndian(stream, static_cast<std::uint32_t>(value));
}

void Serializer::Serialize(std::ostream& stream, std::int64_t value) {
    auto lock = Lock();
    WriteLittleEndian(stream, static_cast<std::uint64_t>(value));
}

void Serializer::Serialize(std::ostream& stream, const std::optional<std::string>& value) {
    auto lock = Lock();
    if (!value) {
        // None is this single byte; no length follows.
        Serialize(stream, true);
        return;
    }
    Serialize(stream, *value);
}

void Serializer::Serialize(std::ostream& stream, const std::string& value) {
    auto lock = Lock();
    const std::string ascii = ToAscii(value);
    // Checked before the flag goes out, so an oversized string leaves no partial record behind.
    if (ascii.size() > static_cast<std::size_t>(INT32_MAX))
        throw std::length_error("(Serializer.Serialize) String longer than a 32-bit length holds.");
    // "ab" takes seven bytes: 00, then 02 00 00 00, then 61 62.
    Serialize(stream, false);
    Serialize(stream, static_cast<std::int32_t>(ascii.size()));
    WriteBytes(stream, ascii.data(), ascii.size());
}

void Serializer::Serialize(std::ostream& stream, const char* value) {
    // A null pointer is written as none, since building a std::string from it would be undefined.
    if (!value) {
        Serialize(stream, std::optional<std::string>());
        return;
    }
    Serialize(stream, std::string(value));
}

void Serializer::Serialize(std::ostream& stream, engine::DateTime value) {
    auto lock = Lock();
    // Only the ticks are stored; the kind is lost, which is why reading returns Unspecified.
    Serialize(stream, value.ticks);
}

void Serializer::Serialize(std::ostream& stream, engine::TimeSpan value) {
    auto lock = Lock();
    Serialize(stream, value.ticks);
}

std::uint8_t Serializer::DeserializeToByte(std::istream& stream) {
    auto lock = Lock();
    return ReadLittleEndian<std::uint8_t>(stream);
}

char16_t Serializer::DeserializeToChar(std::istream& stream) {
    auto lock = Lock();
    return static_cast<char16_t>(ReadLittleEndian<std::uint8_t>(stream));
}

bool Serializer::DeserializeToBool(std::istream& stream) {
    auto lock = Lock();
    // Any nonzero byte counts as true, so a null flag of 2 also means none.
    return ReadLittleEndian<std::uint8_t>(stream) != 0;
}

namespace {
template <class T>
T CheckedFinite(T value) {
    if (Serializer::FiniteOnly::Active() && !std::isfinite(value))
        throw std::runtime_error("(Serializer.Deserialize) A number in the data is not finite.");
    return value;
}
} // namespace

float Serializer::DeserializeToFloat(std::istream& stream) {
    auto lock = Lock();
    return CheckedFinite(BitCast<float>(ReadLittleEndian<std::uint32_t>(stream)));
}

double Serializer::DeserializeToDouble(std::istream& stream) {
    auto lock = Lock();
    return CheckedFinite(BitCast<double>(ReadLittleEndian<std::uint64_t>(stream)));
}

std::int16_t Serializer::DeserializeToShort(std::istream& stream) {
    auto lock = Lock();
    return static_cast<std::int16_t>(ReadLittleEndian<std::uint16_t>(stream));
}

std::int32_t Serializer::DeserializeToInt(std::istream& stream) {
    auto lock = Lock();
    return static_cast<std::int32_t>(ReadLittleEndian<std::uint32_t>(stream));
}

std::int64_t Serializer::DeserializeToLong(std::istream& stream) {
    auto lock = Lock();
    return static_cast<std::int64_t>(ReadLittleEndian<std::uint64_t>(stream));
}

std::optional<std::string> Serializer::DeserializeToString(std::istream& stream) {
    auto lock = Lock();
    // At the end of the stream the flag and length both read as zero, so the result is an empty
    // string, not none, unless EndIsDamage is active.
    if (DeserializeToBool(stream)) return std::nullopt;
    const std::int32_t length = DeserializeToInt(stream);
    if (length < 0)
        throw std::runtime_error("(Serializer.DeserializeToString) Negative string length " + std::to_string(length) +
                                 ".");
    if (!MayHold(stream, length))
        throw std::runtime_error("(Serializer.DeserializeToString) String length " + std::to_string(length) +
                                 " exceeds the bytes left in the stream.");
    // Read in bounded chunks so that a stream of unknown size cannot make us allocate more than it holds.
    constexpr std::size_t Chunk = 64 * 1024;
    std::string text;
    const auto wanted = static_cast<std::size_t>(length);
    // A length of 150000 is read as 65536, 65536 and 18928 bytes.
    while (text.size() < wanted) {
        const std::size_t part = std::min(Chunk, wanted - text.size());
        const std::size_t start = text.size();
        text.resize(start + part);
        stream.read(text.data() + start, static_cast<std::streamsize>(part));
        // Unlike a primitive, a string cut short is an error even without EndIsDamage. The stream
        // is cleared first, so it stays usable for whoever catches the exception.
        if (static_cast<std::size_t>(stream.gcount()) < part) {
            if (stream.bad()) throw std::ios_base::failure("(Serializer.DeserializeToString) Reading failed.");
            stream.clear();
            throw std::runtime_error("(Serializer.DeserializeToString) The stream ended inside a string of length " +
                                     std::to_string(length) + ".");
        }
    }
    // Replaces byte by byte, so the length stays as stored; a two-byte sequence in the data
    // becomes two "?", where ToAscii would have written one.
    for (char& c : text)
        if (static_cast<unsigned char>(c) > 0x7F) c = '?';
    return text;
}

engine::DateTime Serializer::DeserializeToDateTime(std::istream& stream) {
    auto lock = Lock();
    return engine::DateTime{DeserializeToLong(stream), engine::DateTimeKind::Unspecified};
}

engine::TimeSpan Serializer::DeserializeToTimeSpan(std::istream& stream) {
    auto lock = Lock();
    return engine::TimeSpan{DeserializeToLong(stream)};
}

std::int32_t Serializer::ReadCount(std::istream& stream) {
    const std::int32_t count = DeserializeToInt(stream);
    if (count < 0)
        throw std::runtime_error("(Serializer.Deserialize) Negative element count " + std::to_string(count) + ".");
    // One byte per element is only a lower bound. A count of 10 with 9 bytes left fails here, but
    // ten 32-bit integers with 12 bytes left pass and are stopped by ExpectElement at index 3.
    if (!MayHold(stream, count))
        throw std::runtime_error("(Serializer.Deserialize) Element count " + std::to_string(count) +
                                 " exceeds the bytes left in the stream.");
    return count;
}

std::size_t Serializer::ReserveFor(std::istream& stream, std::int32_t count) {
    // ReadCount has checked the count against a stream that knows its size; otherwise grow as we read.
    constexpr std::int32_t UnknownSizeReserve = 1024;
    // Either test means the size is known and the count was already held against it. Otherwise a
    // claimed 50000 elements reserve room for 1024, and the container grows as they arrive.
    if (auto* buffer = stream.rdbuf(); buffer && buffer->in_avail() >= count) return static_cast<std::size_t>(count);
    if (RemainingBytes(stream) >= 0) return static_cast<std::size_t>(count);
    return static_cast<std::size_t>(std::min(count, UnknownSizeReserve));
}

// Without this check, primitive readers at the end of the stream would go on yielding zeros for
// the rest of a false count. It asks only for one more byte, so an element that ends midway is
// left to its reader.
void Serializer::ExpectElement(std::istream& stream, std::int32_t index, std::int32_t count) {
    std::streambuf* buffer = stream.rdbuf();
    if (buffer && buffer->in_avail() > 0) return;
    // sgetc looks at the next byte without consuming it, refilling an empty buffer if it can, so
    // the element reader still starts at the right place.
    if (!buffer || buffer->sgetc() == std::char_traits<char>::eof())
        throw std::runtime_error("(Serializer.Deserialize) The stream ended before element " + std::to_string(index) +
                                 " of " + std::to_string(count) + ".");
}

} // namespace Corvex::Serialization
