/*
 * Builds a tab-separated snapshot of the interface and the map, and writes it to a file when it
 * has changed. Text starts with the screen size and, once a scene is loaded, adds scene, widget,
 * map, research and points records in a fixed order. WriteIfChanged compares that text with the
 * last one written, so the helpers round positions to whole pixels to keep tiny movements from
 * counting as changes. The last text and the failure flag are static, shared by all callers until
 * Reset.
 */
#include "ui/InterfaceDump.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include <fmt/format.h>

#include "core/Log.h"
#include "economy/Building.h"
#include "economy/NaturalFeaturesData.h"
#include "engine/Camera.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"
#include "engine/Screen.h"
#include "engine/TileMap.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiText.h"
#include "map/Map.h"
#include "progression/Exploration.h"
#include "progression/Researches.h"
#include "ui/effects/PointerAnimator.h"

namespace {
// Whole pixels: a script clicks on whole pixels, and sub-pixel motion of an animation is no change to it.
long Px(float v) { return std::lround(v); }

// Screen space (y up) to the window's top-left origin (y down).
float Down(float y) { return engine::Screen::Size().y - y; }

// Tabs and line breaks inside a field (a message's text) would break the record.
std::string Field(std::string text) {
    for (char& c : text)
        if (c == '\t' || c == '\n' || c == '\r') c = ' ';
    return text;
}

void Widgets(std::string& out) {
    for (const engine::UiNode& node : engine::Ui::Nodes()) {
        if (!node.element || !node.Visible()) continue;
        engine::UiElement& element = *node.element;
        // An empty text shows nothing.
        if (const auto* text = dynamic_cast<const engine::UiText*>(&element); text && text->text.empty()) continue;
        const engine::Rect& r = node.bounds;
        // The middle is taken in the node's own space and then transformed. CanPress gets its
        // address, and the record is written after that call, so a point stored there is the one
        // reported.
        Vec2 at = node.toScreen.Apply(node.size * 0.5f);
        std::string state = "-";
        std::string reason;
        if (element.TakesPress()) {
            const engine::UiPressResult press = engine::Ui::CanPress(element, &at);
            state = press ? "tap" : "notap";
            reason = press.reason;
        }
        // With y up, a rectangle's top edge is y + height: on a screen 600 high, y 100 and height
        // 50 are written as 450.
        out += fmt::format("widget\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}", Px(r.x), Px(Down(r.y + r.height)), Px(r.width),
                           Px(r.height), Px(at.x), Px(Down(at.y)), state, Field(element.Path()),
                           Field(element.Describe()));
        // The reason is an optional tenth field, so a reader must accept widget lines with and
        // without it.
        if (!reason.empty()) out += "\t" + Field(reason);
        out += "\n";
    }
}

std::string CellRecord(const engine::Camera& camera, GridPos cell, const char* kind) {
    const MapTile* tile = Map::GetMapTile(cell);
    const Vec2 at = camera.WorldToScreen(engine::TileMap::CellCenter(cell));
    const Vec2 size = engine::Screen::Size();
    const bool onScreen = at.x >= 0 && at.y >= 0 && at.x < size.x && at.y < size.y;
    // The order matters: the interface is asked only about points that lie on the screen.
    const char* reach = !onScreen ? "off" : engine::Ui::IsPointerOverInterface(at) ? "covered" : "open";
    const auto& feature = tile ? tile->NaturalFeature() : nullptr;
    const ::Building* building = tile ? tile->Building() : nullptr;
    // The last placeholder fills two fields, type and level, so a cell without a building writes
    // two dashes and keeps the field count. A cell without a tile is written as ocean.
    return fmt::format("cell\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\t{}\n", cell.x, cell.y, Px(at.x), Px(Down(at.y)), reach,
                       kind, tile ? tile->Type() : std::string("ocean"), feature ? feature->type : std::string("-"),
                       building ? fmt::format("{}\t{}", building->Type(), building->Level()) : std::string("-\t-"));
}

void MapCells(std::string& out, const engine::Scene& scene) {
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    for (const GridPos& cell : Exploration::ExploredTiles()) out += CellRecord(*camera, cell, "explored");
    for (const GridPos& cell : Exploration::Fringe()) out += CellRecord(*camera, cell, "fringe");
    if (const MapTile* selected = Map::Selected())
        out += fmt::format("selected\t{}\t{}\n", selected->Position().x, selected->Position().y);
    const auto* pointer = scene.FindComponent<PointerAnimator>();
    const engine::UiNode* node =
        pointer && pointer->Shown() && pointer->parent ? engine::Ui::NodeOf(*pointer->parent) : nullptr;
    if (node) {
        // The hand's tip rests on its parent's middle, which the tutorial moves onto the target.
        const Vec2 tip = node->toScreen.Apply(node->size * 0.5f);
        // The way back from screen to world finds the cell the hand points at, whatever the
        // camera's position.
        const Vec3 world = camera->ScreenToWorld(tip);
        const GridPos cell = engine::TileMap::CellAt({world.x, world.y});
        out += fmt::format("pointer\t{}\t{}\t{}\t{}\n", Px(tip.x), Px(Down(tip.y)), cell.x, cell.y);
    }
}
} // namespace

std::string InterfaceDump::Text() {
    std::string out = fmt::format("screen\t{}\t{}\n", engine::Screen::Width(), engine::Screen::Height());
    const engine::Scene* scene = engine::SceneLoader::Current();
    // Without a scene the dump is the screen line alone.
    if (!scene) return out;
    out += fmt::format("scene\t{}\t{}\n", scene->Index(), Field(scene->Name()));
    Widgets(out);
    MapCells(out, *scene);
    for (const auto& [type, done] : Researches::States())
        if (done) out += fmt::format("research\t{}\n", type);
    out += fmt::format("points\t{}\n", Exploration::ExplorePointsAvailable());
    return out;
}

void InterfaceDump::WriteIfChanged(const std::filesystem::path& file) {
    std::string text = Text();
    // Text holds at least the screen line, so an empty lastWritten, at the start or after Reset,
    // makes the next call write.
    if (text == lastWritten) return;
    std::filesystem::path temporary = file;
    temporary += ".tmp";
    std::error_code error;
    {
        // Binary mode keeps line ends as a single line feed on every platform. The enclosing block
        // closes the stream before the rename.
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << text;
        // Flushing brings out a late write error, such as a full disk, before the stream is
        // tested.
        stream.flush();
        if (!stream) error = std::make_error_code(std::errc::io_error);
    }
    if (!error) std::filesystem::rename(temporary, file, error);
    if (error) {
        if (!failureLogged)
            Log::PrintError("(InterfaceDump.WriteIfChanged) Could not write {0}: {1}", file.string(), error.message());
        failureLogged = true;
        // Leaving lastWritten as it was is what makes the next call try again.
        return;
    }
    // A success arms the log again, so a later failure is reported too.
    failureLogged = false;
    lastWritten = std::move(text);
}

void InterfaceDump::Reset() {
    lastWritten.clear();
    failureLogged = false;
}
