// The bot's moves made as a finger makes them: map cells tapped where they are on the screen (the map dragged
// to bring a cell into view), widgets pressed by their paths (scroll lists dragged to bring a card into view),
// the workers slider tapped where its value lies. It reads the game only to tell whether a move worked.
// With a shots folder it saves a picture of each panel the first time it sees one.
#pragma once
#include <filesystem>
#include <set>
#include <string>

#include "app/console/AutoplayMoves.h"
#include "core/Vec.h"

namespace engine {
class UiElement;
}

class TouchMoves : public AutoplayMoves {
public:
    TouchMoves(Trace trace, std::filesystem::path shotsDir);

    bool Build(const std::string& type, GridPos tile) override;
    bool Upgrade(GridPos tile) override;
    bool Explore(GridPos tile) override;
    bool CommitWorkers(int workers) override;
    bool Research(const std::string& type) override;
    bool Claim(int slot) override;
    bool TakeFreeChest() override;
    bool RaiseIdleBudget() override;
    bool UseItem(const std::string& item, const std::string& resource) override;
    void Tend() override;

private:
    // Presses the widget once it has settled, first scrolling its list to bring it into view; false (and
    // traced) when a finger could not press it.
    bool Press(const std::string& path, int maxFrames = 60);
    bool ScrollIntoView(const engine::UiElement& element);
    // Opens the main menu of the tab (Objectives, Explore, Research, Inventory, Shop) unless it is open.
    bool OpenMenu(const std::string& tab, const std::string& menu);
    void CloseMenus();
    // Closes the tile's context menu if one is open; false when none was.
    bool CloseTileMenu();
    // The map cell selected by a tap on it, its context menu face shown.
    bool SelectCell(GridPos cell, const std::string& face);
    bool BringOnScreen(GridPos cell, Vec2& at);
    // Answers every open message with its accepting button; false when none was open.
    bool AnswerMessage();
    bool MessageShown() const;
    void WaitMessagesGone();
    void Wait(int frames);
    void Snap();

    Trace trace;
    std::filesystem::path shotsDir;
    std::set<std::string> seen; // the panels already pictured
    int shots = 0;
    double lastMapTap = -1.0; // game clock seconds of the last tap on the map
};
