// ChestOpenSpriteSwapper: the chest's pictures during its opening, by level (0 wooden, 1 bronze, 2 silver,
// 3 gold): the closed chest with the level's reward panel, then the open chest. Other levels change nothing.
#pragma once
#include <string>

#include "engine/Component.h"

namespace engine {
class UiImage;
}

class ChestOpenSpriteSwapper : public engine::Component {
public:
    engine::UiImage* chestImage = nullptr;
    engine::UiImage* rewardPanel = nullptr;
    // The art has one picture per chest; the opening shows it lifted in its glow.
    std::string woodenChestClosed = "icon/chest_wooden";
    std::string woodenChestOpen = "icon/chest_wooden";
    std::string bronzeChestClosed = "icon/chest_bronze";
    std::string bronzeChestOpen = "icon/chest_bronze";
    std::string silverChestClosed = "icon/chest_silver";
    std::string silverChestOpen = "icon/chest_silver";
    std::string goldChestClosed = "icon/chest_gold";
    std::string goldChestOpen = "icon/chest_gold";

    std::int32_t Level() const { return level; }
    void Level(std::int32_t value) { level = value; }
    void SetClosed();
    void SetOpen();
    // Which picture shows now (for tests): "" before the first key frame.
    const std::string& Picture() const { return picture; }

private:
    void Show(const std::string& name, bool open);
    std::int32_t level = 0;
    std::string picture;
};
