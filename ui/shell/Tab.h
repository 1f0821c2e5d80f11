// Tab: one tab of a tab strip inside a panel. Open shows its content, gives the tab the selected picture for
// its place in the strip and brings it in front of its neighbours; its button then takes no press. Open
// closes no other tab: the strip's owner does.
#pragma once
#include "engine/Component.h"

namespace engine {
class SceneObject;
class UiButton;
class UiImage;
} // namespace engine

class Tab : public engine::Component {
public:
    enum class Direction { Center = 0, Right = 1, Left = 2 };

    Direction direction = Direction::Center;
    bool startOpen = false;
    engine::SceneObject* content = nullptr;
    engine::UiImage* tabImage = nullptr;
    engine::UiButton* tabButton = nullptr;

    void OnCreate() override;
    void Open();
    void Close();
    bool IsOpen() const { return open; }

private:
    bool open = false;
};
