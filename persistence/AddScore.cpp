// AddScore: the elapsed-time score.
#include "persistence/AddScore.h"

#include <cmath>
#include <limits>

#include "engine/Settings.h"
#include "persistence/TimeElapsed.h"

namespace {
// Two's-complement wrap-around without signed overflow.
std::int32_t Wrap(std::int64_t value) { return static_cast<std::int32_t>(static_cast<std::uint32_t>(value)); }
} // namespace

// Summing in 64 bits and then wrapping keeps overflow defined: 2147483647 plus 1 gives
// -2147483648.
void AddScore::Add(std::int32_t points) {
    score = Wrap(std::int64_t{score} + points);
    text = std::to_string(score);
}

void AddScore::OnFirstFrame() {
    Add(engine::Settings::GetInt("Score", 0));
    const double total = TimeElapsed::TimeSpan.TotalSeconds();
    // Clamped first, because converting a double outside the int32 range is undefined behaviour.
    const std::int32_t seconds =
        total >= std::numeric_limits<std::int32_t>::max()   ? std::numeric_limits<std::int32_t>::max()
        : total <= std::numeric_limits<std::int32_t>::min() ? std::numeric_limits<std::int32_t>::min()
                                                            : static_cast<std::int32_t>(total);
    // A scoreRate of 10 over 90 seconds gives 900 / 60 = 15 points. The product wraps to 32 bits
    // before the division, which drops any fraction.
    const std::int32_t added = Wrap(std::int64_t{Wrap(std::int64_t{scoreRate} * seconds)} / 60);
    Add(added);
    timeElapsedText = std::to_string(seconds);
    addedScoreText = std::to_string(added);
}

// Stores the total that OnFirstFrame adds back through the same key.
void AddScore::OnPause() {
    engine::Settings::SetInt("Score", score);
    engine::Settings::Save();
}
