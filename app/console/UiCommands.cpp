// Console commands on the interface, as a finger and an eye would use it: tap a widget by its path, list the
// visible widgets, save a picture of the screen, and open an item's message as the inventory does.
#include <fmt/format.h>

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "app/console/ConsoleText.h"
#include "engine/DebugOverlay.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "progression/Inventory.h"
#include "progression/ItemsData.h"
#include "ui/Notifications.h"
#include "ui/TutorialNotification.h"

using namespace ConsoleText;

namespace {
// Through the same routing as a finger: refused, with the reason, when the widget is hidden, disabled,
// covered or off screen.
SKERRY_CONSOLE_COMMAND("tap", "tap PATH", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "tap PATH");
    ConsoleSession::RequireGame();
    const engine::UiPressResult result = engine::Ui::Press(args[0]);
    if (!result) throw std::invalid_argument("cannot tap " + args[0] + ": " + result.reason);
    out << "tapped " << args[0] << "\n";
    // The frame after the press: what the press opened is laid out and starts moving.
    ConsoleSession::Frames(1);
    return 0;
});

// The widgets drawn this frame under PATH (all without one), in drawing order, one a line.
SKERRY_CONSOLE_COMMAND("ui", "ui [PATH]", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, 1, "ui [PATH]");
    ConsoleSession::RequireGame();
    const std::string under = args.empty() ? std::string() : args[0];
    int shown = 0;
    for (const engine::UiNode& node : engine::Ui::Nodes()) {
        if (!node.element || !node.Visible()) continue;
        const std::string path = node.element->Path();
        if (!under.empty() && path != under && path.rfind(under + "/", 0) != 0) continue;
        // An empty text shows nothing.
        if (const auto* text = dynamic_cast<const engine::UiText*>(node.element); text && text->text.empty()) continue;
        // A button inside a group that takes no presses reads as disabled too.
        std::string description = node.element->Describe();
        if (node.element->TakesPress() && !node.interactable && description.find("disabled") == std::string::npos)
            description += " (disabled)";
        out << path << " " << description << "\n";
        ++shown;
    }
    if (shown == 0) out << "nothing shown" << (under.empty() ? "" : " under " + under) << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("shot", "shot FILE", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "shot FILE");
    ConsoleSession::RequireGame();
    if (!ConsoleSession::Shot(args[0])) throw std::runtime_error("could not write " + args[0]);
    out << "shot " << args[0] << "\n";
    return 0;
});

// An item's button in the inventory: opens its message (the chest offer, the bonus's resource choice, the
// consumable's use) and leaves the answer to taps.
SKERRY_CONSOLE_COMMAND("select", "select ITEM", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "select ITEM");
    ConsoleSession::RequireGame();
    const std::string type = TypeFromCommand(args[0]);
    if (!ItemsData::GetData(type)) throw std::invalid_argument("unknown item '" + args[0] + "'");
    if (Inventory::GetCount(type) <= 0) throw std::invalid_argument("no " + args[0] + " in the inventory");
    ItemsData::Use(type);
    ConsoleSession::Frames(1);
    out << "selected " << args[0] << "\n";
    return 0;
});
} // namespace

namespace {
SKERRY_CONSOLE_COMMAND("overlay", "overlay on|off", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "overlay on|off");
    if (args[0] != "on" && args[0] != "off") throw std::invalid_argument("usage: overlay on|off");
    engine::DebugOverlay::SetVisible(args[0] == "on");
    out << "overlay " << args[0] << "\n";
    return 0;
});

// Opens a message no tap reaches yet (for looking at it): the winning message, a resource's details, a
// tutorial message.
SKERRY_CONSOLE_COMMAND("show", "show winning|resource TYPE|tutorial TITLE",
                       [](const std::vector<std::string>& args, std::ostream& out) {
                           ExpectCount(args, 1, 2, "show winning|resource TYPE|tutorial TITLE");
                           ConsoleSession::RequireGame();
                           bool shown = false;
                           if (args[0] == "winning" && args.size() == 1) {
                               shown = Notifications::DisplayNotificationWinning() != nullptr;
                           } else if (args[0] == "resource" && args.size() == 2) {
                               shown = Notifications::DisplayNotificationResource(TypeFromCommand(args[1])) != nullptr;
                           } else if (args[0] == "tutorial" && args.size() == 2) {
                               TutorialNotificationMessage message{
                                   TypeFromCommand(args[1]),
                                   "Tap a grass tile near the coast, then choose the farm to build it. "
                                   "Farms feed your workers.",
                                   {0, 240}};
                               shown = Notifications::DisplayNotificationTutorial(message) != nullptr;
                           } else {
                               throw std::invalid_argument("usage: show winning|resource TYPE|tutorial TITLE");
                           }
                           if (!shown) throw std::invalid_argument("the message did not open");
                           ConsoleSession::Frames(1);
                           out << "shown " << args[0] << "\n";
                           return 0;
                       });
} // namespace
