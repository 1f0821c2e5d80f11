// Little-endian binary encodings of primitives, strings, date-times, time spans and collections.
//
// A record is written as the sequence of calls its owner makes and read back with the same calls in
// the same order; nothing in the bytes names a field.
//
// Reading:
// - A primitive read at the end of the stream yields zero (0, 0.0, false); the stream is left usable.
//   While a Serializer::EndIsDamage is alive it fails the read instead.
// - Lengths and counts are checked against the bytes that remain before anything is allocated: every
//   encoding takes at least one byte, so a string length or element count larger than the rest of the
//   stream (or a negative one) can only come from damaged data and fails the read with
//   std::runtime_error. On streams whose size is unknown, strings are read in bounded chunks and a
//   collection whose data ends before its last element fails the same way.
// - A dictionary whose data repeats a key fails the read.
//
// Collections:
// - Writers take any range; `std::optional<Range>` writes "none" when empty-handed.
// - DeserializeToList / DeserializeToHashSet / DeserializeToDict return std::optional (none when the
//   null flag is set). Their first template argument chooses the container: by default std::vector<T>,
//   std::unordered_set<T> and std::map<K, V>. Any container with push_back (lists), insert (sets) or
//   try_emplace (dictionaries) works; the dictionary form with an `insert(key, value) -> bool` callback
//   fills a container the caller owns, which keeps stream order for insertion-ordered owners.
//
// Element writers are callables (stream, value); element readers are callables (stream) -> value.
// `Serializer::Write` is a writer for every primitive; readers such as `&Serializer::DeserializeToInt`
// can be passed as they are.
//
// Each operation holds a process-wide re-entrant lock for its duration, so an outer operation that
// calls inner ones (a collection and its element readers) keeps the stream to itself throughout. All
// game code runs on one thread, so one lock for every stream costs nothing and needs no bookkeeping of
// stream addresses.
#pragma once
#include <cstdint>
#include <istream>
#include <map>
#include <mutex>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/DateTime.h"

namespace Corvex::Serialization {

class Serializer {
public:
    // While one is alive, a read at the end of the stream fails with std::runtime_error instead of
    // yielding zero: for files whose layout is known whole, a short file is a damaged one.
    class EndIsDamage {
    public:
        EndIsDamage() { ++depth; }
        ~EndIsDamage() { --depth; }
        EndIsDamage(const EndIsDamage&) = delete;
        EndIsDamage& operator=(const EndIsDamage&) = delete;
        static bool Active() { return depth > 0; }

    private:
        static inline int depth = 0;
    };
    // While one is alive, a float or double read as NaN or an infinity fails with std::runtime_error: no
    // saved number is ever one, and one loaded would spread through the simulation.
    class FiniteOnly {
    public:
        FiniteOnly() { ++depth; }
        ~FiniteOnly() { --depth; }
        FiniteOnly(const FiniteOnly&) = delete;
        FiniteOnly& operator=(const FiniteOnly&) = delete;
        static bool Active() { return depth > 0; }

    private:
        static inline int depth = 0;
    };

    static void Serialize(std::ostream& stream, std::uint8_t value);
    // A 16-bit character: only its low 8 bits are written.
    static void Serialize(std::ostream& stream, char16_t value);
    // A narrow character is a character too (one byte), not a promoted integer.
    static void Serialize(std::ostream& stream, char value);
    static void Serialize(std::ostream& stream, bool value);
    static void Serialize(std::ostream& stream, float value);
    static void Serialize(std::ostream& stream, double value);
    static void Serialize(std::ostream& stream, std::int16_t value);
    static void Serialize(std::ostream& stream, std::int32_t value);
    static void Serialize(std::ostream& stream, std::int64_t value);
    // Strings are written as ASCII: each character outside ASCII (a UTF-8 sequence, or a byte that is no
    // valid UTF-8) becomes one "?", and the length counts the characters written.
    static void Serialize(std::ostream& stream, const std::optional<std::string>& value);
    static void Serialize(std::ostream& stream, const std::string& value);
    static void Serialize(std::ostream& stream, const char* value); // keeps literals from binding to bool
    static void Serialize(std::ostream& stream, engine::DateTime value);
    static void Serialize(std::ostream& stream, engine::TimeSpan value);

    static std::uint8_t DeserializeToByte(std::istream& stream);
    static char16_t DeserializeToChar(std::istream& stream);
    static bool DeserializeToBool(std::istream& stream);
    static float DeserializeToFloat(std::istream& stream);
    static double DeserializeToDouble(std::istream& stream);
    static std::int16_t DeserializeToShort(std::istream& stream);
    static std::int32_t DeserializeToInt(std::istream& stream);
    static std::int64_t DeserializeToLong(std::istream& stream);
    static std::optional<std::string> DeserializeToString(std::istream& stream);
    static engine::DateTime DeserializeToDateTime(std::istream& stream); // kind Unspecified
    static engine::TimeSpan DeserializeToTimeSpan(std::istream& stream);

    // A writer callable for every primitive overload above.
    struct Write {
        template <class T>
        void operator()(std::ostream& stream, const T& value) const {
            Serialize(stream, value);
        }
    };

    template <class Range, class ElementWriter>
    static void SerializeCollection(std::ostream& stream, const Range& collection, ElementWriter typeSerializer) {
        auto lock = Lock();
        Serialize(stream, false);
        Serialize(stream, CountOf(collection));
        for (const auto& element : collection) typeSerializer(stream, element);
    }
    template <class Range, class ElementWriter>
    static void SerializeCollection(std::ostream& stream, const std::optional<Range>& collection,
                                    ElementWriter typeSerializer) {
        auto lock = Lock();
        if (!collection) {
            Serialize(stream, true);
            return;
        }
        SerializeCollection(stream, *collection, typeSerializer);
    }

    // Any range of pairs (std::map, std::unordered_map, a vector of pairs), in its enumeration order.
    template <class Dictionary, class KeyWriter, class ValueWriter>
    static void SerializeDictionary(std::ostream& stream, const Dictionary& dictionary, KeyWriter keySerializer,
                                    ValueWriter valueSerializer) {
        auto lock = Lock();
        Serialize(stream, false);
        Serialize(stream, CountOf(dictionary));
        for (const auto& [key, value] : dictionary) {
            keySerializer(stream, key);
            valueSerializer(stream, value);
        }
    }
    template <class Dictionary, class KeyWriter, class ValueWriter>
    static void SerializeDictionary(std::ostream& stream, const std::optional<Dictionary>& dictionary,
                                    KeyWriter keySerializer, ValueWriter valueSerializer) {
        auto lock = Lock();
        if (!dictionary) {
            Serialize(stream, true);
            return;
        }
        SerializeDictionary(stream, *dictionary, keySerializer, valueSerializer);
    }

    template <class List = void, class ElementReader>
    static auto DeserializeToList(std::istream& stream, ElementReader byteConverter) {
        using T = ReadType<ElementReader>;
        using Result = std::conditional_t<std::is_void_v<List>, std::vector<T>, List>;
        return DeserializeElements<Result>(stream, byteConverter,
                                           [](Result& r, auto&& e) { r.push_back(std::forward<decltype(e)>(e)); });
    }

    // Duplicates in the data are dropped silently, as a set does.
    template <class Set = void, class ElementReader>
    static auto DeserializeToHashSet(std::istream& stream, ElementReader byteConverter) {
        using T = ReadType<ElementReader>;
        using Result = std::conditional_t<std::is_void_v<Set>, std::unordered_set<T>, Set>;
        return DeserializeElements<Result>(stream, byteConverter,
                                           [](Result& r, auto&& e) { r.insert(std::forward<decltype(e)>(e)); });
    }

    template <class Dictionary = void, class KeyReader, class ValueReader>
    static auto DeserializeToDict(std::istream& stream, KeyReader keyConverter, ValueReader valueConverter) {
        using K = ReadType<KeyReader>;
        using V = ReadType<ValueReader>;
        using Result = std::conditional_t<std::is_void_v<Dictionary>, std::map<K, V>, Dictionary>;
        auto lock = Lock();
        std::optional<Result> result(std::in_place);
        const bool present = DeserializeToDict(stream, keyConverter, valueConverter, [&](K&& key, V&& value) {
            return result->try_emplace(std::move(key), std::move(value)).second;
        });
        if (!present) result.reset();
        return result;
    }

    // Reads a dictionary into a container the caller owns: `insert(key, value)` adds an entry and returns
    // false when the key is already present (which fails the read). Returns false when the data says none.
    template <class KeyReader, class ValueReader, class Insert>
    static bool DeserializeToDict(std::istream& stream, KeyReader keyConverter, ValueReader valueConverter,
                                  Insert insert) {
        auto lock = Lock();
        if (DeserializeToBool(stream)) return false;
        const std::int32_t count = ReadCount(stream);
        for (std::int32_t i = 0; i < count; ++i) {
            ExpectElement(stream, i, count);
            auto key = keyConverter(stream);
            auto value = valueConverter(stream);
            if (!insert(std::move(key), std::move(value)))
                throw std::runtime_error("(Serializer.DeserializeToDict) The data repeats a key (entry " +
                                         std::to_string(i) + " of " + std::to_string(count) + ").");
        }
        return true;
    }

    // The bytes between the read position and the end of the stream, or -1 when the stream cannot tell.
    static std::int64_t RemainingBytes(std::istream& stream);

    static std::unique_lock<std::recursive_mutex> Lock();

private:
    template <class Reader>
    using ReadType = std::remove_cvref_t<std::invoke_result_t<Reader&, std::istream&>>;

    template <class Range>
    static std::int32_t CountOf(const Range& range) {
        std::size_t count = 0;
        if constexpr (requires { range.size(); })
            count = range.size();
        else
            for ([[maybe_unused]] const auto& element : range) ++count;
        if (count > static_cast<std::size_t>(INT32_MAX))
            throw std::length_error("(Serializer.SerializeCollection) More elements than a 32-bit count holds.");
        return static_cast<std::int32_t>(count);
    }

    // Reads a collection's count and rejects a negative one or one the stream cannot hold.
    static std::int32_t ReadCount(std::istream& stream);
    // How many elements to reserve room for: never more than the stream can hold.
    static std::size_t ReserveFor(std::istream& stream, std::int32_t count);
    // Fails when the stream has ended before element `index` of `count`.
    static void ExpectElement(std::istream& stream, std::int32_t index, std::int32_t count);

    // The read shared by lists and sets: none (the "null" flag), or a count and the elements, each put in
    // by `add(result, element)`.
    template <class Result, class ElementReader, class Add>
    static std::optional<Result> DeserializeElements(std::istream& stream, ElementReader& byteConverter, Add add) {
        auto lock = Lock();
        std::optional<Result> result;
        if (DeserializeToBool(stream)) return result;
        const std::int32_t count = ReadCount(stream);
        result.emplace();
        if constexpr (requires(Result & r) { r.reserve(std::size_t{}); }) result->reserve(ReserveFor(stream, count));
        for (std::int32_t i = 0; i < count; ++i) {
            ExpectElement(stream, i, count);
            add(*result, byteConverter(stream));
        }
        return result;
    }
};

} // namespace Corvex::Serialization
