// The audio mixer the game plays through: playback sources routed to the groups (master, effects, ambience,
// music), named float parameters (group levels in decibels and the ambience low-pass), and the pull function
// a backend calls for sound. All calls but Render and Skip are made on the main thread; they only queue
// commands for the mixing core (MixerCore.h), which runs on whatever thread the backend pulls from.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioClip.h"
#include "engine/MixerCore.h"

namespace engine {

class AudioMixer {
public:
    static constexpr float SilenceDb = -80.0f;

    // A source plays one clip of its own (Play, looping if the source loops) and any number of one-shots on
    // top. Returns its number, or -1 when every source is taken.
    static int OpenSource(MixerGroup output, bool loop);
    static void CloseSource(int source);
    static void Play(int source, std::shared_ptr<const AudioClip> clip);
    static void PlayOneShot(int source, std::shared_ptr<const AudioClip> clip, float volumeScale = 1.0f);
    static void Stop(int source);
    // Its own clip was started and not stopped since (a looping source plays until stopped).
    static bool IsPlaying(int source);
    // One-shots started on the source since it was opened (the debug overlay and tests read it).
    static int OneShotsStarted(int source);
    static void SetVolume(int source, float volume);
    static float Volume(int source);
    // The playback rate of what starts on the source from now on.
    static void SetPitch(int source, float pitch);
    static float Pitch(int source);

    // The exposed parameters: "MasterVolume", "EffectsVolume", "MusicVolume", "WindVolume" (the ambience
    // group's level), in decibels (-80 is silence, 0 the full level), and "WindLowpass" (the ambience
    // low-pass, 0..1, 1 open). False for a name the mixer does not expose.
    static bool SetFloat(std::string_view name, float value);
    static bool GetFloat(std::string_view name, float& value);
    static std::vector<std::string> ParameterNames();

    // While paused the output is silent and every clip holds its place (the app in the background).
    static void SetPaused(bool paused);

    // The pull function: writes `frames` interleaved stereo frames at AudioClip::SampleRate after applying
    // every queued command. Called by one consumer at a time (the audio callback, or the main thread when no
    // device plays); never allocates, locks or waits.
    static void Render(float* interleaved, int frames);
    // Applies the queued commands and moves playing clips on by `frames` without mixing.
    static void Skip(int frames);

    // Back to the state of a fresh process: every source closed, every parameter at its default. Only while
    // nothing pulls (tests, the console).
    static void Reset();
    // Commands dropped because the queue was full (nothing pulled for a long time).
    static std::size_t DroppedCommands();
};

} // namespace engine
