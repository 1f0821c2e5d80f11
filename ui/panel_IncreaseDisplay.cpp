// panel_IncreaseDisplay: the sign, amount, direction picture and colour of one resource's change.
#include "ui/panel_IncreaseDisplay.h"

#include <algorithm>
#include <cmath>

#include "economy/Numbers.h"
#include "economy/Resource.h"
#include "economy/ResourcesData.h"

// The thresholds are stored before UpdateUI, which compares the amount with them. A range of 90
// gives 30 and 60, so an amount of 29 takes the small picture, 30 the medium and 60 the large.
void panel_IncreaseDisplay::SetStock(const Stock& value, float scale) {
    difference = value;
    range = scale;
    mediumThreshold = range / 3.0f;
    largeThreshold = range / 3.0f * 2.0f;
    UpdateUI();
}

// Mixes each channel on its own, alpha included, and rounds to the nearest whole value: 170
// towards 40 at t = 0.5 gives 105. Keep t within 0 to 1, as a result outside 0 to 255 doesn't fit
// the byte; UpdateUI's share clamps it.
engine::Color panel_IncreaseDisplay::Blend(engine::Color from, engine::Color to, float t) {
    auto channel = [t](std::uint8_t a, std::uint8_t b) {
        return static_cast<std::uint8_t>(std::lround(static_cast<float>(a) + (static_cast<float>(b) - a) * t));
    };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

void panel_IncreaseDisplay::UpdateUI() {
    const Resource* resource = difference.resource.empty() ? nullptr : ResourcesData::GetData(difference.resource);
    // Leaves early with the texts, picture and colour of the previous change still in place, so
    // they mean something only while visible is true.
    if (!resource) {
        visible = false;
        return;
    }
    visible = true;
    resourceIcon = resource->Sprite;
    nameText = resource->DisplayName;

    const double amount = difference.amount;
    // The share of the range, for the colour; a row without a scale takes the full colour.
    auto share = [this](double magnitude) {
        // Written as a negated test so that NaN also ends here, and the division below never sees
        // zero. With a range of 0 both thresholds are 0 too, so a change beyond the dead band
        // takes a large picture.
        if (!(range > 0.0f)) return 1.0f;
        return std::clamp(static_cast<float>(magnitude) / range, 0.0f, 1.0f);
    };
    std::string sign = "+";
    // Changes within 0.0001 of zero count as no growth: they turn white and keep the plus sign.
    if (amount > 0.0001) {
        differenceDirection = amount < mediumThreshold  ? Direction::SmallIncrease
                              : amount < largeThreshold ? Direction::MediumIncrease
                                                        : Direction::LargeIncrease;
        color = Blend(textLightGreen, textGreen, share(amount));
    } else if (amount < -0.0001) {
        sign = "-";
        differenceDirection = amount > -mediumThreshold  ? Direction::SmallDecrease
                              : amount > -largeThreshold ? Direction::MediumDecrease
                                                         : Direction::LargeDecrease;
        color = Blend(textLightRed, textRed, share(-amount));
    } else {
        differenceDirection = Direction::NoGrowth;
        color = engine::Color::White();
    }
    increaseText = sign + Numbers::GetShorthand(amount, true, false);
}
