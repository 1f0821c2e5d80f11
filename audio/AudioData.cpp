/*
 * Reads the audio design from JSON, checks it and keeps one copy for the whole program.
 * LoadFromFile passes the file's text to LoadFromText, which fills a local design through the
 * small readers and stores it only when everything has passed. Design loads the designer file on
 * first use, unless a text was loaded before. The readers count on Fail not to return, since the
 * lines after a check use what it has just established.
 */
#include "audio/AudioData.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/DataTable.h"
#include "core/DesignerData.h"

namespace {
struct Table {
    bool loaded = false;
    AudioDesign design;
};
// A local static is built on the first call, so it is ready even when asked for during static
// initialisation.
Table& TheTable() {
    static Table table;
    return table;
}

using DataTable::Fail;

SoundChoice ReadChoice(const nlohmann::json& entry, const std::string& source, const std::string& label) {
    if (!entry.is_object() || !entry.contains("sound") || !entry["sound"].is_string())
        Fail(source, label, "needs a \"sound\" name");
    SoundChoice c;
    c.sound = entry["sound"].get<std::string>();
    // A missing volume or pitch becomes 1, but one of the wrong type makes value() throw; the
    // catch reports it with the entry's label.
    try {
        c.volume = entry.value("volume", 1.0f);
        c.pitch = entry.value("pitch", 1.0f);
    } catch (const nlohmann::json::exception& e) {
        Fail(source, label, fmt::format("wrong volume or pitch ({0})", e.what()));
    }
    // Volume 0 is allowed and means a silent entry, while pitch 0 is refused.
    if (c.volume < 0.0f || c.pitch <= 0.0f) Fail(source, label, "volume must be at least 0 and pitch above 0");
    return c;
}

std::vector<SoundChoice> ReadChoices(const nlohmann::json& root, const char* key, const std::string& source) {
    if (!root.contains(key) || !root[key].is_array() || root[key].empty())
        Fail(source, key, "must be a list that is not empty");
    std::vector<SoundChoice> list;
    std::size_t i = 0;
    // Entries are counted from 0 in messages, so the first one is labelled "construct 0".
    for (const auto& entry : root[key]) list.push_back(ReadChoice(entry, source, fmt::format("{0} {1}", key, i++)));
    return list;
}

// A curve from [time, value] pairs, joined smoothly (tangents from the neighbouring keys).
AnimationCurve ReadCurve(const nlohmann::json& root, const char* key, const std::string& source) {
    if (!root.contains(key) || !root[key].is_array() || root[key].size() < 2)
        Fail(source, key, "needs at least two [time, value] keys");
    std::vector<AnimationCurve::Keyframe> keys;
    for (const auto& pair : root[key]) {
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_number() || !pair[1].is_number())
            Fail(source, key, "each key is [time, value]");
        keys.push_back({pair[0].get<float>(), pair[1].get<float>(), 0.0f, 0.0f});
    }
    // Strictly rising times also keep the slope's divisor below from being zero.
    for (std::size_t i = 0; i + 1 < keys.size(); ++i)
        if (!(keys[i].time < keys[i + 1].time)) Fail(source, key, "key times must rise");
    for (std::size_t i = 0; i < keys.size(); ++i) {
        // Inner keys take the slope between their two neighbours, and the end keys the slope to
        // their only one. Keys (0, 0), (1, 1) and (3, 2) get slopes 1, 0.67 and 0.5.
        const auto& a = keys[i == 0 ? 0 : i - 1];
        const auto& b = keys[i + 1 == keys.size() ? i : i + 1];
        const float slope = (b.value - a.value) / (b.time - a.time);
        keys[i].inTangent = slope;
        keys[i].outTangent = slope;
    }
    return AnimationCurve(std::move(keys));
}

float ReadFloat(const nlohmann::json& object, const char* key, const std::string& source, const std::string& label) {
    // Whole numbers pass as well as fractions; a number written as a string is refused.
    if (!object.contains(key) || !object[key].is_number())
        Fail(source, label, fmt::format("needs a number \"{0}\"", key));
    return object[key].get<float>();
}
} // namespace

// These names are the keys the "interface" object must have, so adding one here makes every audio
// table without it fail to load. Further keys in the table are ignored.
const std::vector<std::string>& AudioData::InterfaceFields() {
    static const std::vector<std::string> fields{"buttonDown",        "panelUp", "panelDown", "select",
                                                 "deselect",          "explore", "chestOpen", "notification",
                                                 "objectiveComplete", "item",    "map"};
    return fields;
}

void AudioData::LoadFromText(const std::string& text, const std::string& source) {
    const nlohmann::json root = DataTable::ParseObject(text, source);
    AudioDesign d;
    if (!root.contains("fullLevels") || !root["fullLevels"].is_object()) Fail(source, "fullLevels", "missing");
    d.maxEffectsVolume = ReadFloat(root["fullLevels"], "maxEffectsVolume", source, "fullLevels");
    d.maxMusicVolume = ReadFloat(root["fullLevels"], "maxMusicVolume", source, "fullLevels");
    if (!root.contains("interface") || !root["interface"].is_object()) Fail(source, "interface", "missing");
    for (const std::string& field : InterfaceFields()) {
        if (!root["interface"].contains(field)) Fail(source, "interface", fmt::format("no sound for \"{0}\"", field));
        d.interfaceSounds[field] = ReadChoice(root["interface"][field], source, "interface " + field);
    }
    d.construct = ReadChoices(root, "construct", source);
    d.deconstruct = ReadChoices(root, "deconstruct", source);
    d.ambientMusic = ReadChoices(root, "ambientMusic", source);
    // The root is const, and operator[] on a const object needs the key to exist, so presence is
    // checked before the reads below.
    for (const char* key : {"researchComplete", "tutorialMusic", "victoryMusic", "wind"})
        if (!root.contains(key)) Fail(source, key, "missing");
    d.researchComplete = ReadChoice(root["researchComplete"], source, "researchComplete");
    d.tutorialMusic = ReadChoice(root["tutorialMusic"], source, "tutorialMusic");
    d.victoryMusic = ReadChoice(root["victoryMusic"], source, "victoryMusic");
    const auto& wind = root["wind"];
    // One "wind" object serves twice: as a sound choice and as the holder of the four limits.
    // ReadChoice has proved it an object before ReadFloat looks inside.
    d.wind = ReadChoice(wind, source, "wind");
    d.lowPassMin = ReadFloat(wind, "lowPassMin", source, "wind");
    d.lowPassMax = ReadFloat(wind, "lowPassMax", source, "wind");
    d.volumeMin = ReadFloat(wind, "volumeMin", source, "wind");
    d.volumeMax = ReadFloat(wind, "volumeMax", source, "wind");
    d.ambienceInterval = ReadFloat(root, "ambienceInterval", source, "ambienceInterval");
    if (d.ambienceInterval <= 0.0f) Fail(source, "ambienceInterval", "must be above 0");
    d.distanceFalloff = ReadCurve(root, "distanceFalloff", source);
    d.volumeFalloff = ReadCurve(root, "volumeFalloff", source);
    // A value written as 10.0 counts as a fraction here and is refused.
    if (!root.contains("sliderSteps") || !root["sliderSteps"].is_number_integer() || root["sliderSteps"].get<int>() < 1)
        Fail(source, "sliderSteps", "must be a whole number of at least 1");
    d.sliderSteps = root["sliderSteps"].get<int>();
    // Stored last, so a failed load leaves the earlier design untouched. The table is assigned in
    // place, so references handed out by Design stay valid and show the new values.
    TheTable().design = std::move(d);
    TheTable().loaded = true;
}

void AudioData::LoadFromFile(const std::filesystem::path& file) {
    LoadFromText(DataTable::ReadFile(file), file.filename().string());
}

const AudioDesign& AudioData::Design() {
    // If this load fails, loaded stays false and the next call tries again.
    if (!TheTable().loaded) LoadFromFile(DesignerData::File("audio.json"));
    return TheTable().design;
}
