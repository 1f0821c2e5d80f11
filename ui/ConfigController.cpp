/*
 * Turns the interface table's JSON into typed records and finds the controller that holds them in
 * the scene. The table is read once, on first use, and kept for the program's life; each
 * controller copies it when constructed. The field lists in the header drive both the record
 * members and the reading here, so a field added to a list must also be in the data. Instance
 * caches the controller, which OnCreate registers and OnDestroy releases.
 */
#include "ui/ConfigController.h"

#include <cmath>
#include <optional>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DataTable.h"
#include "core/DesignerData.h"
#include "engine/Scene.h"
#include "engine/SceneLoader.h"

namespace {
// A function-local static is built on first call, so the table is usable whatever the order of
// static initialisation. It is empty until the first load.
std::optional<ConfigController::Records>& Loaded() {
    static std::optional<ConfigController::Records> table;
    return table;
}

// Keeps a reference into the parsed JSON, so a reader must not outlive the table it came from.
struct RecordReader {
    const nlohmann::json& record;
    std::string source;
    std::string recordName;

    const nlohmann::json& Field(const char* name) const {
        auto it = record.find(name);
        // The dereference below relies on Fail not returning, since the iterator is at the end
        // here.
        if (it == record.end()) DataTable::Fail(source, recordName, fmt::format("no field \"{0}\"", name));
        return *it;
    }
    engine::Color Color(const char* name) const {
        const nlohmann::json& value = Field(name);
        if (!value.is_array() || value.size() != 4)
            DataTable::Fail(source, recordName, fmt::format("\"{0}\" must be [red, green, blue, alpha]", name));
        std::uint8_t channels[4];
        for (std::size_t i = 0; i < 4; ++i) {
            if (!value[i].is_number())
                DataTable::Fail(source, recordName, fmt::format("\"{0}\" holds a value that is no number", name));
            const double v = value[i].get<double>();
            // Written as a negated range test so that NaN, which fails both comparisons, is
            // rejected too.
            if (!(v >= 0.0 && v <= 1.0))
                DataTable::Fail(source, recordName, fmt::format("\"{0}\" holds a value outside 0 to 1", name));
            // Rounds to the nearest byte rather than truncating: 0.5 gives 127.5 and is stored as
            // 128, and 1.0 gives 255.
            channels[i] = static_cast<std::uint8_t>(std::lround(v * 255.0));
        }
        return engine::Color{channels[0], channels[1], channels[2], channels[3]};
    }
    std::string Sprite(const char* name) const {
        const nlohmann::json& value = Field(name);
        if (!value.is_string() || value.get<std::string>().empty())
            DataTable::Fail(source, recordName, fmt::format("\"{0}\" must name a picture", name));
        return value.get<std::string>();
    }
};
} // namespace

ConfigController::Records ConfigController::LoadFromText(const std::string& text, const std::string& sourceName) {
    const nlohmann::json table = DataTable::ParseObject(text, sourceName);
    auto reader = [&](const char* name) {
        auto it = table.find(name);
        if (it == table.end() || !it->is_object()) DataTable::Fail(sourceName, name, "missing record");
        return RecordReader{*it, sourceName, name};
    };
    Records r;
// The field's name doubles as its JSON key, so renaming a field means renaming it in the data.
// Both macros expect a "read" and a "target" in the enclosing block.
#define SKERRY_READ_COLOR(name) target.name = read.Color(#name);
#define SKERRY_READ_SPRITE(name) target.name = read.Sprite(#name);
    {
        const RecordReader read = reader("Buttons");
        auto& target = r.Buttons;
        SKERRY_BUTTON_COLORS(SKERRY_READ_COLOR)
        SKERRY_BUTTON_SPRITES(SKERRY_READ_SPRITE)
    }
    {
        const RecordReader read = reader("Panels");
        auto& target = r.Panels;
        SKERRY_PANEL_COLORS(SKERRY_READ_COLOR)
        SKERRY_PANEL_SPRITES(SKERRY_READ_SPRITE)
    }
    {
        const RecordReader read = reader("Icons");
        auto& target = r.Icons;
        SKERRY_ICON_SPRITES(SKERRY_READ_SPRITE)
    }
    {
        const RecordReader read = reader("Text");
        auto& target = r.Text;
        SKERRY_TEXT_COLORS(SKERRY_READ_COLOR)
    }
    {
        const RecordReader read = reader("Sprites");
        auto& target = r.Sprites;
        SKERRY_CHEST_SPRITES(SKERRY_READ_SPRITE)
    }
#undef SKERRY_READ_COLOR
#undef SKERRY_READ_SPRITE
    return r;
}

void ConfigController::LoadFromFile(const std::filesystem::path& file) {
    // Assigned only once the whole text has been read. Controllers that already exist keep the
    // copy they took earlier.
    Loaded() = LoadFromText(DataTable::ReadFile(file), file.filename().string());
}

const ConfigController::Records& ConfigController::Table() {
    if (!Loaded()) LoadFromFile(DesignerData::File("interface.json"));
    return *Loaded();
}

ConfigController* ConfigController::Instance() {
    if (instance) return instance;
    if (engine::Scene* scene = engine::SceneLoader::Current())
        if (engine::SceneObject* object = scene->FindWithTag("GameController"))
            instance = object->GetComponent<ConfigController>();
    return instance;
}

void ConfigController::OnCreate() { instance = this; }

void ConfigController::OnDestroy() {
    // A controller created later may have taken over the registration, and destroying the older
    // one must not clear it.
    if (instance == this) instance = nullptr;
}
