// Console commands that drive the session: new, restart, frames, advance, away, status and log.
#include <cmath>

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleSession.h"
#include "app/console/ConsoleText.h"
#include "core/SceneController.h"
#include "engine/Clock.h"
#include "engine/Settings.h"
#include "persistence/IdleTime.h"
#include "persistence/ReturningPlayerMessage.h"
#include "ui/Notifications.h"
#include "ui/WelcomeNotification.h"
#include "worldgen/World.h"

using namespace ConsoleText;

namespace {
// There is no default case, so a value outside the five named ones leaves the switch and reads
// "Unknown".
const char* StatusName(LoadingStatus status) {
    switch (status) {
    case LoadingStatus::NotApplicable: return "NotApplicable";
    case LoadingStatus::Successful: return "Successful";
    case LoadingStatus::UserDataFailed: return "UserDataFailed";
    case LoadingStatus::GameDataFailed: return "GameDataFailed";
    case LoadingStatus::DataFailed: return "DataFailed";
    }
    return "Unknown";
}

// Before a scene has its controller there is nothing to ask, so the answer is NotApplicable. That
// lets "status" run with no game open.
LoadingStatus CurrentStatus() {
    const SceneController* controller = SceneController::Instance();
    return controller ? controller->GetLoadingStatus() : LoadingStatus::NotApplicable;
}

// What the player sees right after start-up: the world, and the loading-failure message if one is open.
void PrintStart(std::ostream& out) {
    // The seed is stored as an int and shown unsigned; for the values "new" accepts, 0 to
    // 2147483646, both readings are the same number.
    out << "game seed " << static_cast<std::uint32_t>(engine::Settings::GetInt("Seed", 0)) << " start "
        << World::StartPosition().x << " " << World::StartPosition().y << " load " << StatusName(CurrentStatus())
        << "\n";
    if (Notifications::LoadingFailureOpen())
        out << "message loading failure " << StatusName(Notifications::LastLoadingFailure()) << "\n";
}

// Shared by "frames" and "advance". Zero is refused as well as negative time; text that is not a
// finite number has already been refused by ParseNumber, so the error names DT in both cases.
float FrameSeconds(const std::string& text) {
    const double seconds = ParseNumber(text, "DT");
    if (!(seconds > 0.0)) throw std::invalid_argument("DT must be above 0 seconds");
    return static_cast<float>(seconds);
}

// The welcome-back message as it reads (its idle-time line, then its shown rows), then, unless it is left open
// for taps, closed by pressing its accept button as the player would.
void PrintWelcome(std::ostream& out, bool leaveOpen) {
    // A reference to the live message, so its text and rows have to be printed before the accept
    // button is pressed at the end.
    WelcomeNotification& message = Notifications::Welcome();
    out << "welcome " << message.timeElapsedText << "\n";
    for (const panel_IncreaseDisplay& row : message.increasePanelDisplays)
        if (row.visible) out << "welcome " << TypeForOutput(row.difference.resource) << " " << row.increaseText << "\n";
    // With leaveOpen the message stays on screen, and a later command has to answer it.
    if (!leaveOpen) ConsoleSession::PressWhenReady("Notifications/Welcome/Box/AcceptButton");
}

SKERRY_CONSOLE_COMMAND("new", "new SEED", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "new SEED");
    const auto seed = ParseInt<std::uint32_t>(args[0], "SEED");
    // Parsing as unsigned 32-bit already refuses "-1" and 4294967296; this narrows the range
    // further to what the int setting takes. 2147483646 is the highest seed accepted, 2147483647
    // the first refused.
    if (seed > 2147483646u) throw std::invalid_argument("SEED must be below 2147483647 (it is stored as an int)");
    ConsoleSession::NewGame(seed);
    PrintStart(out);
    return 0;
});

SKERRY_CONSOLE_COMMAND("restart", "restart", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "restart");
    ConsoleSession::Restart();
    PrintStart(out);
    return 0;
});

SKERRY_CONSOLE_COMMAND("close", "close", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "close");
    // Closing without a game is reported as a bad command, so "closed" is printed only after Close
    // has been called on a running one.
    if (!ConsoleSession::Running()) throw std::invalid_argument("no game is running");
    ConsoleSession::Close();
    out << "closed\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("frames", "frames N [DT]", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, 2, "frames N [DT]");
    const int count = ParseInt<int>(args[0], "N");
    // Zero passes: "frames 0" is a valid command that asks for no frames and still prints its
    // line.
    if (count < 0) throw std::invalid_argument("N must not be negative");
    const float dt = args.size() == 2 ? FrameSeconds(args[1]) : ConsoleSession::DefaultFrameSeconds;
    ConsoleSession::Frames(count, dt);
    // Nine significant digits are enough to read a float back exactly, as seventeen are for a
    // double. The printed step is the narrowed float: 0.1 shows as 0.100000001.
    out << "frames " << count << " of " << fmt::format("{:.9g}", dt) << " s\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("advance", "advance SECONDS", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "advance SECONDS");
    const float dt = FrameSeconds(args[0]);
    // The whole time passes as a single frame. "advance 60" is one step of 60 s, while "frames 60
    // 1" is sixty steps of 1 s, so code that works per frame can end up differently.
    ConsoleSession::Frames(1, dt);
    out << "advanced " << fmt::format("{:.9g}", dt) << " s\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("away", "away SECONDS [open]", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, 2, "away SECONDS [open]");
    if (args.size() == 2 && args[1] != "open") throw std::invalid_argument("usage: away SECONDS [open]");
    const double seconds = ParseNumber(args[0], "SECONDS");
    // Unlike DT, zero is allowed here: an absence of no length is a valid request.
    if (seconds < 0.0) throw std::invalid_argument("SECONDS must not be negative");
    // Taken before the absence and compared afterwards: a changed count means this absence brought
    // up the welcome message. Looking only at the message afterwards could not tell it from one
    // left over from earlier.
    const int shownBefore = ReturningPlayerMessage::ShownCount();
    ConsoleSession::Away(seconds);
    // The credited time is read back from IdleTime after the absence, so it can be compared with
    // the seconds asked for.
    out << "away " << Exact(seconds) << " s credited " << Exact(IdleTime::LastIdleTime().TotalSeconds()) << " s\n";
    // A second argument can only be "open" at this point, so the argument count alone decides
    // whether the message is left for taps.
    if (ReturningPlayerMessage::ShownCount() != shownBefore) PrintWelcome(out, args.size() == 2);
    if (Notifications::LoadingFailureOpen())
        out << "message loading failure " << StatusName(Notifications::LastLoadingFailure()) << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("status", "status", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 0, "status");
    // There is no RequireGame here: the command answers whether or not a game is running, and this
    // first line tells which of the two the rest describes.
    out << "running " << (ConsoleSession::Running() ? "yes" : "no") << "\n";
    out << "seed " << static_cast<std::uint32_t>(engine::Settings::GetInt("Seed", 0)) << "\n";
    out << "start " << World::StartPosition().x << " " << World::StartPosition().y << "\n";
    out << "clock " << engine::Clock::UtcNow().ToIsoString() << "\n";
    out << "played " << Exact(ConsoleSession::GameSeconds()) << " s\n";
    out << "load " << StatusName(CurrentStatus()) << "\n";
    // An empty state name would leave the line without a value, so "none" stands in for it.
    out << "state " << (SceneController::CurrentState().empty() ? "none" : SceneController::CurrentState()) << "\n";
    if (Notifications::LoadingFailureOpen())
        out << "message loading failure " << StatusName(Notifications::LastLoadingFailure()) << "\n";
    return 0;
});

SKERRY_CONSOLE_COMMAND("log", "log on|off", [](const std::vector<std::string>& args, std::ostream& out) {
    ExpectCount(args, 1, "log on|off");
    // Both words are checked first, so the comparison below can treat anything other than "on" as
    // "off".
    if (args[0] != "on" && args[0] != "off") throw std::invalid_argument("usage: log on|off");
    ConsoleSession::ShowLog(args[0] == "on");
    out << "log " << args[0] << "\n";
    return 0;
});
} // namespace
