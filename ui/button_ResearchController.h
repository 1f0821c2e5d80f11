// button_ResearchController: one research of the tech tree: its button in the colour of the research's state,
// its icon (the unknown-research picture until it is discovered) and the lines from its prerequisites.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Component.h"

namespace engine {
class UiButton;
class UiImage;
class UiText;
} // namespace engine
class UILineSegment;

class button_ResearchController : public engine::Component {
public:
    std::string researchType;
    engine::UiButton* button = nullptr;
    engine::UiImage* icon = nullptr;
    engine::UiText* label = nullptr;
    std::vector<UILineSegment*> lines;
    std::function<void(const std::string&)> onTouch;

    void AddLine(UILineSegment* line) { lines.push_back(line); }
    bool Selected() const { return selected; }
    void SetSelected(bool value);
    // The look of the research's state (completed, available, discovered, undiscovered).
    void UpdateState();
    void ButtonTouch();

private:
    bool selected = false;
};
