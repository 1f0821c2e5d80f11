// The audio designer data (data/audio.json): which catalogue sound each role plays, the full levels of the
// effects and music groups, the volume and distance curves, the wind's ranges and the music interval.
#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "core/AnimationCurve.h"

struct SoundChoice {
    std::string sound;
    float volume = 1.0f;
    float pitch = 1.0f;
};

struct AudioDesign {
    // Designer constants, never read back from the mixer (decibels).
    float maxEffectsVolume = 0.0f;
    float maxMusicVolume = 0.0f;
    std::map<std::string, SoundChoice> interfaceSounds; // by AudioUI field name
    std::vector<SoundChoice> construct;
    std::vector<SoundChoice> deconstruct;
    SoundChoice researchComplete;
    SoundChoice tutorialMusic;
    SoundChoice victoryMusic;
    std::vector<SoundChoice> ambientMusic;
    float ambienceInterval = 140.0f;
    SoundChoice wind;
    float lowPassMin = 0.5f;
    float lowPassMax = 1.0f;
    float volumeMin = -6.0f;
    float volumeMax = 0.0f;
    AnimationCurve distanceFalloff;
    AnimationCurve volumeFalloff;
    int sliderSteps = 10;
};

class AudioData {
public:
    // The eleven AudioUI field names, in the table's order.
    static const std::vector<std::string>& InterfaceFields();
    // Read on first use from the designer folder; a data error stops the program with file, entry and fault.
    static const AudioDesign& Design();
    static void LoadFromText(const std::string& text, const std::string& sourceName);
    static void LoadFromFile(const std::filesystem::path& file);
};
