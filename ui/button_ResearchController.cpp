/*
 * Paints one research button from its research's state and hands presses on with the research's
 * key. SetSelected stores the flag and repaints through UpdateState, which looks the research up
 * afresh, so a changed state becomes visible only at the next call.
 */
#include "ui/button_ResearchController.h"

#include "audio/AudioUI.h"
#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "progression/ResearchesData.h"
#include "ui/Config.h"
#include "ui/ResearchIcons.h"
#include "ui/UILineSegment.h"
#include "ui/menu_ResearchControllerNEW.h"

void button_ResearchController::SetSelected(bool value) {
    selected = value;
    UpdateState();
}

void button_ResearchController::UpdateState() {
    const Research* research = ResearchesData::GetData(researchType);
    // An unknown key or an unset button hides the whole object. The icon and label are optional
    // and are tested separately below.
    if (!research || !button) {
        Object().SetActive(false);
        return;
    }
    using State = menu_ResearchControllerNEW::ResearchState;
    const State state = menu_ResearchControllerNEW::StateOf(*research);
    // These defaults are the look of a discovered research; an undiscovered one keeps them and
    // differs only in its icon and empty label.
    engine::Color face = Config::ButtonResearchDisabled();
    engine::Color line = Config::HeaderGray();
    bool known = true;
    switch (state) {
    case State::Completed:
        face = Config::ButtonResearchCompleted();
        line = Config::ButtonResearchCompleted();
        break;
    case State::Available:
        face = selected ? Config::ButtonResearchSelected() : Config::ButtonResearchAvailable();
        line = Config::ButtonResearchAvailable();
        break;
    case State::Discovered: break;
    case State::Undiscovered: known = false; break;
    }
    // Selection changes the face colour alone, in the two states that take presses; the lines keep
    // the colour of the state.
    if (state == State::Completed && selected) face = Config::ButtonResearchSelected();
    button->color = face;
    button->interactable = state == State::Completed || state == State::Available;
    if (icon) icon->texture = known ? ResearchIcons::Icon(*research) : ResearchIcons::Unknown();
    if (label) label->text = known ? research->Name() : std::string();
    for (UILineSegment* segment : lines)
        if (engine::UiImage* image = segment->Image()) image->color = line;
}

void button_ResearchController::ButtonTouch() {
    AudioUI::PlayButtonDown();
    if (onTouch) onTouch(researchType);
}
