/*
 * Turns a Stock's amount into whole units and moves a Stock to and from a stream. Save and Load
 * mirror each other: type name first, then the amount. Save writes the amount as a double, so its
 * output has to be read with wideAmounts true.
 */
#include "economy/Stock.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "economy/Resource.h"
#include "persistence/Serializer.h"

namespace {
template <class Int>
Int Truncate(double value) {
    if (std::isnan(value)) return 0;
    const double t = std::trunc(value);
    // Casting a double outside the integer's range is undefined, so both limits are caught first.
    // The 64-bit maximum rounds up to 2^63 as a double, which is why equality saturates too.
    if (t >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (t <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return static_cast<Int>(t);
}
} // namespace

Stock::Stock(const Resource& definition, double value) : resource(definition.Type), amount(value) {}

std::int32_t Stock::Count() const { return Truncate<std::int32_t>(amount); }
std::int64_t Stock::CountLong() const { return Truncate<std::int64_t>(amount); }

std::string Stock::ToString() const { return fmt::format("[{0},{1}]", resource, amount); }

bool Stock::HasWideAmounts(int major, int minor, int patch) {
    // 1.1.5 and 1.0.9 count as older, 1.1.6 and 2.0.0 as wide.
    const bool older = major <= 0 || (major == 1 && minor <= 0) || (major == 1 && minor == 1 && patch < 6);
    return !older;
}

void Stock::Save(std::ostream& stream, const Stock& stock) {
    auto lock = Corvex::Serialization::Serializer::Lock();
    Corvex::Serialization::Serializer::Serialize(stream, stock.resource);
    Corvex::Serialization::Serializer::Serialize(stream, stock.amount);
}

Stock Stock::Load(std::istream& stream, bool wideAmounts) {
    using Corvex::Serialization::Serializer;
    auto lock = Serializer::Lock();
    std::string type = Serializer::DeserializeToString(stream).value_or("");
    const double amount = wideAmounts ? Serializer::DeserializeToDouble(stream)
                                      : static_cast<double>(Serializer::DeserializeToFloat(stream));
    return Stock(std::move(type), amount);
}
