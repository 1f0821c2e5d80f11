/*
 * Switches a tab between two states by changing its picture, button and content together. Each of
 * the three is optional and skipped when null.
 */
#include "ui/shell/Tab.h"

#include "engine/SceneObject.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "ui/Config.h"
#include "ui/shell/InterfaceArt.h"

void Tab::OnCreate() {
    // Close runs even though `open` is already false, so that the picture, button and content
    // match the state from the start.
    if (startOpen)
        Open();
    else
        Close();
}

void Tab::Open() {
    open = true;
    if (tabImage) {
        const std::string& picture = direction == Direction::Right  ? Config::TabRightSprite()
                                     : direction == Direction::Left ? Config::TabLeftSprite()
                                                                    : Config::TabCenterSprite();
        InterfaceArt::Apply(*tabImage, picture);
        tabImage->color = Config::TabSelected();
        tabImage->BringToFront();
    }
    // Pressing the tab that is already open does nothing.
    if (tabButton) tabButton->interactable = false;
    if (content) content->SetActive(true);
}

void Tab::Close() {
    open = false;
    if (tabImage) {
        InterfaceArt::Apply(*tabImage, Config::TabDeselectedSprite());
        tabImage->color = Config::TabDeselected();
    }
    if (tabButton) tabButton->interactable = true;
    if (content) content->SetActive(false);
}
