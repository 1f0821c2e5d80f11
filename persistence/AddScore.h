// AddScore: a score that grows with the time away (scoreRate points per minute), kept in the settings store.
#pragma once
#include <cstdint>
#include <string>

#include "engine/Component.h"

class AddScore : public engine::Component {
public:
    std::int32_t score = 0;
    std::int32_t scoreRate = 120;
    // What the component shows.
    std::string text;
    std::string timeElapsedText;
    std::string addedScoreText;

    // Adds points (32-bit arithmetic that wraps, as the stored score's type does).
    void Add(std::int32_t points);

    // The stored "Score", then scoreRate × whole seconds away / 60.
    void OnFirstFrame() override;
    void OnPause() override;
};
