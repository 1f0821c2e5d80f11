// Console commands for manual harvest, the inventory, the free chest and the objectives.
#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "app/console/ConsoleText.h"
#include "core/SceneController.h"
#include "economy/ManualHarvest.h"
#include "engine/ui/UiButton.h"
#include "map/Map.h"
#include "progression/Bonuses.h"
#include "progression/Chests.h"
#include "progression/FreeChest.h"
#include "progression/Inventory.h"
#include "progression/Items.h"
#include "progression/ItemsData.h"
#include "progression/Objective.h"
#include "progression/Objectives.h"
#include "ui/BasicItemNotification.h"
#include "ui/BonusNotification.h"
#include "ui/ChestOpenController.h"
#include "ui/Notifications.h"
#include "ui/menu_ObjectivesController.h"
#include "ui/panel_ObjectiveController.h"
#include "ui/panel_ObjectiveSlot.h"

using namespace ConsoleText;

namespace {
// The harvest button is shown only where the tile can be harvested.
SKERRY_CONSOLE_COMMAND("harvest", "harvest X Y", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "harvest X Y");
    ConsoleSession::RequireGame();
    const GridPos position{ParseInt<int>(args[0], "X"), ParseInt<int>(args[1], "Y"), 0};
    MapTile* tile = Map::GetMapTile(position);
    // A missing tile and an unharvestable one get separate errors. The null check also has to come
    // before Harvest, which is handed the pointer.
    if (!tile) throw std::invalid_argument(fmt::format("no map tile at {0} {1}", position.x, position.y));
    if (!ManualHarvest::CanHarvest(position))
        throw std::invalid_argument(fmt::format("tile {0} {1} cannot be harvested", position.x, position.y));
    ManualHarvest::Harvest(tile);
    out << "harvested " << position.x << " " << position.y << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("giveitem", "giveitem TYPE COUNT", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 2, "giveitem TYPE COUNT");
    ConsoleSession::RequireGame();
    const std::string type = TypeFromCommand(args[0]);
    // The type is looked up before the count is parsed, so a command with both wrong reports the
    // unknown item. The error repeats the name as typed, underscores included.
    if (!ItemsData::GetData(type)) throw std::invalid_argument("unknown item '" + args[0] + "'");
    const int count = ParseInt<int>(args[1], "COUNT");
    if (count <= 0) throw std::invalid_argument("COUNT must be above 0");
    // Items go in one by one, each through the same Add. The total printed afterwards includes
    // those already held: with 2 in the inventory, giving 3 prints "now 5".
    for (int i = 0; i < count; ++i) Inventory::Add(type);
    out << "gave " << args[0] << " " << count << " now " << Inventory::GetCount(type) << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("inventory", "inventory", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "inventory");
    ConsoleSession::RequireGame();
    // The stacks supply the types, and the number comes from GetCount, the same source "giveitem"
    // and "use" read, so the commands agree. An empty inventory prints just the total line.
    for (const auto& [type, stack] : Inventory::AllItemStacks())
        out << "item " << TypeForOutput(type) << " " << Inventory::GetCount(type) << "\n";
    out << "items " << Inventory::TotalCount() << "\n";
    return 0;
});

// Type tells which field of the reward is meaningful, and only that field is read. A resource
// reward of 50 "iron ore" reads "iron_ore 50"; a type outside the three cases reads "nothing".
std::string RewardText(const Reward& reward) {
    switch (reward.Type) {
    case Reward::RewardType::Resources:
        return TypeForOutput(reward.resourceReward.resource) + " " + Exact(reward.resourceReward.amount);
    case Reward::RewardType::ExplorePoints: return "explore points " + std::to_string(reward.explorePointsReward);
    case Reward::RewardType::Bonus: return "bonus " + TypeForOutput(reward.bonusItemType);
    }
    return "nothing";
}

// Through the messages the inventory opens, answered by pressing their buttons as the player does: a chest's
// offer opened and its reward collected once the opening lets the button be pressed; a bonus's resource button
// where it can be pressed; a consumable's use button.
SKERRY_CONSOLE_COMMAND("use", "use ITEM [RESOURCE]", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, 2, "use ITEM [RESOURCE]");
    ConsoleSession::RequireGame();
    const std::string type = TypeFromCommand(args[0]);
    const ItemData* item = ItemsData::GetData(type);
    if (!item) throw std::invalid_argument("unknown item '" + args[0] + "'");
    // Checked before any message is opened, so a refusal here leaves the interface as it was.
    if (Inventory::GetCount(type) <= 0) throw std::invalid_argument("no " + args[0] + " in the inventory");
    // How many arguments are right depends on the item's class, so each case checks the count
    // again: a bonus needs a resource, a chest or basic item must not have one.
    switch (item->ItemClass()) {
    case ItemData::Classification::Chest: {
        if (args.size() != 1) throw std::invalid_argument("usage: use CHEST");
        // The check after the presses takes UsingChest as the sign of an unfinished opening, which
        // works only if none was under way at the start.
        if (Chests::UsingChest()) throw std::invalid_argument("a chest is being opened already");
        Chests::Use(type);
        ConsoleSession::PressWhenReady("Notifications/Treasure/Box/OpenButton");
        // Copied between the two presses: after the offer is opened, which is when the chest's
        // reward is looked up, and before accepting it ends the opening. Read later, it might
        // describe nothing.
        const std::optional<Reward> reward = Chests::ChestReward();
        ConsoleSession::PressWhenReady("ChestOpen/Panel/Box/AcceptButton");
        // Accepting should end the opening; if it is still going on, the command fails instead of
        // reporting a reward that was not collected.
        if (Chests::UsingChest()) throw std::runtime_error("the chest's reward could not be accepted");
        out << "opened " << args[0] << (reward ? " reward " + RewardText(*reward) : std::string(" no reward")) << "\n";
        return 0;
    }
    case ItemData::Classification::Bonus: {
        if (args.size() != 2) throw std::invalid_argument("usage: use BONUS RESOURCE");
        const std::string resource = TypeFromCommand(args[1]);
        // The pairing is checked before Bonuses::Use, so a bonus that does not suit the resource
        // is refused without opening its message.
        if (!Bonuses::CanApplyTo(resource, type))
            throw std::invalid_argument(args[0] + " cannot be given to " + args[1]);
        Bonuses::Use(type);
        if (!Notifications::Bonus().Active()) throw std::runtime_error("the bonus message did not open");
        // The button is found by the resource's own name, blanks included: "iron_ore" in the
        // command looks for "Resource_iron ore".
        ConsoleSession::PressWhenReady("Notifications/Bonus/Box/Resource_" + resource);
        out << "used " << args[0] << " on " << args[1] << "\n";
        return 0;
    }
    case ItemData::Classification::Basic: {
        if (args.size() != 1) throw std::invalid_argument("usage: use ITEM");
        // Kept to tell afterwards whether the item was spent. From 3, a count of 2 means it was
        // used up; still 3 means it came back, and the line adds "(given back)".
        const int before = Inventory::GetCount(type);
        Items::Select(type);
        // Selecting is how the use message is reached, so if this very ItemsData entry is not the
        // selected one, there is no use button to press for it.
        if (Items::SelectedItem() != item) throw std::invalid_argument(args[0] + " cannot be used");
        ConsoleSession::PressWhenReady("Notifications/BasicItem/Box/UseButton");
        out << "used " << args[0] << (Inventory::GetCount(type) < before ? "" : " (given back)") << "\n";
        return 0;
    }
    }
    return 0;
});

// The shop's free chest: one "chest2" whenever the cooldown has run out.
SKERRY_CONSOLE_COMMAND("freechest", "freechest", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "freechest");
    ConsoleSession::RequireGame();
    // Refused while the cooldown runs, with the seconds left in the error, so a script can tell
    // how far to advance.
    if (!FreeChest::Available())
        throw std::invalid_argument(fmt::format("the free chest comes back in {0} s", Exact(FreeChest::TimeLeft())));
    FreeChest::GiveChest();
    // Read after the chest is given, so this is the wait for the next one.
    out << "free chest taken, next in " << Exact(FreeChest::TimeLeft()) << " s\n";
    return 0;
});

// The objectives menu's claim button, shown on a complete objective: the slot takes its next task and the
// claimed one's reward is paid; reward items are counted at once (their flight to the inventory tab only
// shows them).
SKERRY_CONSOLE_COMMAND("claim", "claim SLOT", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "claim SLOT");
    ConsoleSession::RequireGame();
    const int slot = ParseInt<int>(args[0], "SLOT");
    // This also bounds the index into the menu's objectiveSlots below.
    if (slot < 0 || slot > 1) throw std::invalid_argument("SLOT is 0 or 1");
    Objective* objective = Objectives::Slot(slot);
    // An objective whose task is None counts as an empty slot, the same as a null one.
    if (!objective || objective->Model().TaskType() == Objective::Task::None)
        throw std::invalid_argument(fmt::format("slot {0} has no objective", slot));
    if (!objective->IsComplete()) throw std::invalid_argument(fmt::format("objective {0} is not complete", slot));
    // Written out before the claim, because claiming gives the slot its next task and the old
    // model can no longer be relied on.
    const std::string reward = panel_ObjectiveController::RewardText(objective->Model());
    // Through the objectives menu's own panel: opened as its tab opens it, the slot's claim button's action,
    // then the menu that was open before.
    menu_ObjectivesController* menu = menu_ObjectivesController::Instance();
    // Menu, slot and front panel are each checked before the state changes, so a failure here
    // leaves the open menu alone.
    if (!menu || !menu->objectiveSlots[slot] || !menu->objectiveSlots[slot]->Front())
        throw std::runtime_error("the objectives menu is missing");
    // Remembered so the claim leaves the player's menu as it found it. It is null when there is no
    // menu state machine or no current menu.
    Corvex::StateMachine::IState* before =
        SceneController::MenuState() ? SceneController::MenuState()->Current() : nullptr;
    if (!menu->Active()) SceneController::TransitionToMenuState(menu);
    panel_ObjectiveController& panel = *menu->objectiveSlots[slot]->Front();
    // Tested once the menu is open: the panel must show this very objective, or the press would
    // claim something other than what was checked and described above.
    if (panel.Shown() != objective || !panel.claimButton || !panel.claimButton->interactable)
        throw std::runtime_error(fmt::format("the claim button of slot {0} is not offered", slot));
    panel.OnClaimButtonTouch();
    // If the objectives menu was already the current one, there is nothing to go back to.
    // Otherwise the earlier state is restored, null included.
    if (before != menu) SceneController::TransitionToMenuState(before);
    out << "claimed " << slot << " reward " << reward << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("objectives", "objectives", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "objectives");
    ConsoleSession::RequireGame();
    for (std::size_t slot = 0; slot < Objectives::Current().size(); ++slot) {
        const Objective* objective = Objectives::Current()[slot].get();
        // Empty slots still get a line, so the slot numbers match those "claim" takes.
        if (!objective) {
            out << "objective " << slot << " none\n";
            continue;
        }
        out << "objective " << slot << " " << (objective->IsComplete() ? "complete" : "open") << " "
            << objective->StatusMessage() << " " << objective->Description() << "\n";
    }
    out << "objectives next model " << Objectives::ObjectiveIndex() << "\n";
    return 0;
});
} // namespace
