/*
 * Gives the main thread a set of sound sources and lets another thread mix them without locks. A
 * call such as Play updates the main thread's own view in State and pushes a command onto the
 * queue; Render and Skip first drain the queue into the MixerCore and then advance it. Getters
 * answer from the view, not from the core. Since the queue allows one consumer, Render, Skip and
 * Reset must not overlap.
 */
#include "engine/AudioMixer.h"

#include <algorithm>
#include <array>
#include <unordered_set>

#include "engine/AudioCommandQueue.h"
#include "engine/Log.h"

namespace engine {

namespace {
struct Parameter {
    const char* name;
    AudioCommand::Kind kind;
    MixerGroup group;
    float defaultValue;
};
// SetFloat and GetFloat search this table by name, and a row's index is also its place in
// State::values.
constexpr std::array<Parameter, 5> Parameters{{
    {"MasterVolume", AudioCommand::Kind::SetGroupDb, MixerGroup::Master, 0.0f},
    {"EffectsVolume", AudioCommand::Kind::SetGroupDb, MixerGroup::Effects, 0.0f},
    {"MusicVolume", AudioCommand::Kind::SetGroupDb, MixerGroup::Music, 0.0f},
    {"WindVolume", AudioCommand::Kind::SetGroupDb, MixerGroup::Ambience, 0.0f},
    {"WindLowpass", AudioCommand::Kind::SetLowPass, MixerGroup::Ambience, 1.0f},
}};

// What the main thread knows of each source.
struct SourceView {
    bool open = false;
    bool playing = false;
    int oneShots = 0;
    float volume = 1.0f;
    float pitch = 1.0f;
};

struct State {
    MixerCore core;
    AudioCommandQueue<AudioCommand, 1024> queue;
    std::array<SourceView, MixerCore::MaxSources> sources{};
    std::array<float, Parameters.size()> values{};
    // Clips handed to the core stay alive as long as the mixer (the core holds plain pointers).
    std::vector<std::shared_ptr<const AudioClip>> retained;
    // Finds repeats by address; an address can't be reused while retained holds the clip.
    std::unordered_set<const AudioClip*> retainedSet;
    std::size_t dropped = 0;

    State() {
        // No command carries these defaults to the core, so its own starting values have to agree
        // with them.
        for (std::size_t i = 0; i < Parameters.size(); ++i) values[i] = Parameters[i].defaultValue;
    }
};

State& S() {
    static State state;
    return state;
}

void Send(const AudioCommand& command) {
    if (S().queue.Push(command)) return;
    // Only the first drop is logged; later ones just count. Callers aren't told, so their view
    // changes even when the command is lost.
    if (S().dropped++ == 0) Log::Print("(AudioMixer) Nothing takes the sound; commands are dropped");
}

bool Valid(int source) { return source >= 0 && source < MixerCore::MaxSources && S().sources[source].open; }

const AudioClip* Retain(const std::shared_ptr<const AudioClip>& clip) {
    if (!clip) return nullptr;
    if (S().retainedSet.insert(clip.get()).second) S().retained.push_back(clip);
    return clip.get();
}

AudioCommand SourceCommand(AudioCommand::Kind kind, int source) {
    AudioCommand c;
    c.kind = kind;
    c.source = static_cast<std::int16_t>(source);
    return c;
}

// Commands are applied in the order they were sent, so closing a slot and opening it again can't
// swap.
void Drain() {
    AudioCommand command;
    while (S().queue.Pop(command)) S().core.Apply(command);
}
} // namespace

int AudioMixer::OpenSource(MixerGroup output, bool loop) {
    for (int i = 0; i < MixerCore::MaxSources; ++i) {
        SourceView& view = S().sources[i];
        if (view.open) continue;
        view = SourceView{};
        view.open = true;
        AudioCommand c = SourceCommand(AudioCommand::Kind::OpenSource, i);
        c.group = output;
        c.loop = loop;
        Send(c);
        return i;
    }
    Log::PrintError("(AudioMixer.OpenSource) Every one of the {0} sources is taken", MixerCore::MaxSources);
    return -1;
}

void AudioMixer::CloseSource(int source) {
    if (!Valid(source)) return;
    S().sources[source] = SourceView{};
    Send(SourceCommand(AudioCommand::Kind::CloseSource, source));
}

void AudioMixer::Play(int source, std::shared_ptr<const AudioClip> clip) {
    if (!Valid(source) || !clip) return;
    AudioCommand c = SourceCommand(AudioCommand::Kind::Play, source);
    // Retained before the command is sent, so the audio thread can't get a pointer to a clip
    // already freed.
    c.clip = Retain(clip);
    Send(c);
    S().sources[source].playing = true;
}

void AudioMixer::PlayOneShot(int source, std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!Valid(source) || !clip) return;
    AudioCommand c = SourceCommand(AudioCommand::Kind::PlayOneShot, source);
    c.clip = Retain(clip);
    c.value = volumeScale;
    Send(c);
    ++S().sources[source].oneShots;
}

void AudioMixer::Stop(int source) {
    if (!Valid(source)) return;
    Send(SourceCommand(AudioCommand::Kind::Stop, source));
    S().sources[source].playing = false;
}

// Play sets the flag and Stop or CloseSource clears it; a clip that reaches its end doesn't change
// it.
bool AudioMixer::IsPlaying(int source) { return Valid(source) && S().sources[source].playing; }

int AudioMixer::OneShotsStarted(int source) { return Valid(source) ? S().sources[source].oneShots : 0; }

void AudioMixer::SetVolume(int source, float volume) {
    if (!Valid(source)) return;
    volume = std::max(0.0f, volume);
    // An unchanged volume costs no queue space. A new view starts at 1.0 and setting 1.0 then
    // sends nothing, so the core has to open sources at that volume too.
    if (S().sources[source].volume == volume) return;
    S().sources[source].volume = volume;
    AudioCommand c = SourceCommand(AudioCommand::Kind::SetVolume, source);
    c.value = volume;
    Send(c);
}

float AudioMixer::Volume(int source) { return Valid(source) ? S().sources[source].volume : 0.0f; }

void AudioMixer::SetPitch(int source, float pitch) {
    if (!Valid(source)) return;
    S().sources[source].pitch = pitch;
    AudioCommand c = SourceCommand(AudioCommand::Kind::SetPitch, source);
    c.value = pitch;
    Send(c);
}

float AudioMixer::Pitch(int source) { return Valid(source) ? S().sources[source].pitch : 1.0f; }

bool AudioMixer::SetFloat(std::string_view name, float value) {
    for (std::size_t i = 0; i < Parameters.size(); ++i) {
        if (name != Parameters[i].name) continue;
        S().values[i] = value;
        AudioCommand c;
        c.kind = Parameters[i].kind;
        c.group = Parameters[i].group;
        c.value = value;
        Send(c);
        return true;
    }
    return false;
}

// An unknown name leaves value untouched.
bool AudioMixer::GetFloat(std::string_view name, float& value) {
    for (std::size_t i = 0; i < Parameters.size(); ++i) {
        if (name != Parameters[i].name) continue;
        value = S().values[i];
        return true;
    }
    return false;
}

std::vector<std::string> AudioMixer::ParameterNames() {
    std::vector<std::string> names;
    for (const Parameter& p : Parameters) names.emplace_back(p.name);
    return names;
}

void AudioMixer::SetPaused(bool paused) {
    AudioCommand c;
    c.kind = AudioCommand::Kind::SetPaused;
    // The loop field carries the paused flag for this command.
    c.loop = paused;
    Send(c);
}

void AudioMixer::Render(float* interleaved, int frames) {
    Drain();
    S().core.Render(interleaved, frames);
}

void AudioMixer::Skip(int frames) {
    // Draining here too keeps the queue from filling while no sound is rendered.
    Drain();
    S().core.Skip(frames);
}

void AudioMixer::Reset() {
    // Leftover commands are used up first; they could otherwise reach the reset core with pointers
    // to clips released below.
    Drain();
    State& s = S();
    s.core.Reset();
    s.sources = {};
    for (std::size_t i = 0; i < Parameters.size(); ++i) s.values[i] = Parameters[i].defaultValue;
    // Released after the core's reset, because the core holds plain pointers to these clips.
    s.retained.clear();
    s.retainedSet.clear();
    s.dropped = 0;
}

std::size_t AudioMixer::DroppedCommands() { return S().dropped; }

} // namespace engine
