// ChestOpenController: the chest opening with its reward, until the player accepts it.
#pragma once
#include <functional>
#include <string>

#include "progression/ChestData.h"

class ChestOpenController {
public:
    // Shows the opening of the level with the reward; the callback runs when the player accepts. A second
    // start before the accept replaces the callback.
    static void StartAnimation(ChestLevel level, const Reward& reward, std::function<void()> acceptCallback);
    static void AcceptButtonTouch();
    // Hidden, with no callback (a reset: nothing is called).
    static void ClearAll();

    static bool Shown() { return shown; }
    // How many openings have started (the panel starts its animation on each new one).
    static int Openings() { return openings; }
    static bool AcceptInteractable() { return acceptInteractable; }
    static ChestLevel Level() { return level; }
    // The reward's text: the bonus item's name or "{0} Explore Points"; empty for resources, which show their
    // stock.
    static const std::string& ExplorePointText() { return explorePointText; }
    static const Stock* ResourceShown() { return resourceShown ? &resource : nullptr; }

private:
    static inline bool shown = false;
    static inline int openings = 0;
    static inline bool acceptInteractable = false;
    static inline ChestLevel level = ChestLevel::Wood;
    static inline std::string explorePointText;
    static inline bool resourceShown = false;
    static inline Stock resource;
    static inline std::function<void()> callback;
};
