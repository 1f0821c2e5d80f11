// Console commands that listen: every sound's name, one sound rendered to a WAV file, and a recording of
// what the game plays while commands run.
#include <filesystem>
#include <memory>

#include "app/console/ConsoleCommands.h"
#include "app/console/ConsoleText.h"
#include "assets/sound/SoundCatalogue.h"
#include "engine/AudioClip.h"
#include "engine/MixerCore.h"
#include "engine/WavFile.h"
#include "engine/headless/HeadlessAudio.h"

using namespace ConsoleText;

namespace {
// Registers one "sound" command whose first argument picks the branch: list, record and stop are
// matched first, and other words are looked up as sound names. A named sound goes from its
// catalogue entry through RenderAlone, which returns interleaved stereo floats, to Write, which
// saves them and reports their length. A recording spans two commands: record stores the target
// path and starts the capture, then stop collects the samples and passes them to the same Write.
// Bad arguments and failed writes leave as exceptions.
constexpr const char* Usage = "sound list | sound NAME FILE [SECONDS] | sound record FILE | sound stop";

// A reference to one static path, so that stop, a later command, finds what record assigned.
std::filesystem::path& RecordingFile() {
    static std::filesystem::path file;
    return file;
}

// One sound alone through a mixing core of its own, at full volume: effects once (with a short tail), music
// and ambience for one pass of their loop unless a length is given.
std::vector<float> RenderAlone(const sound::SoundEntry& entry, double seconds) {
    auto clip = sound::SoundCatalogue::Clip(entry.name);
    const bool loop = entry.kind != sound::SoundKind::Effect;
    // Zero means no length was given: a 1.2 s effect then renders 1.5 s, an 8 s loop exactly 8 s.
    if (seconds <= 0.0) seconds = clip->LengthSeconds() + (loop ? 0.0 : 0.3);
    auto core = std::make_unique<engine::MixerCore>();
    engine::AudioCommand open;
    open.kind = engine::AudioCommand::Kind::OpenSource;
    open.source = 0;
    open.group = entry.kind == sound::SoundKind::Music      ? engine::MixerGroup::Music
                 : entry.kind == sound::SoundKind::Ambience ? engine::MixerGroup::Ambience
                                                            : engine::MixerGroup::Effects;
    open.loop = loop;
    core->Apply(open);
    engine::AudioCommand play;
    play.kind = engine::AudioCommand::Kind::Play;
    play.source = 0;
    // A bare pointer: the local clip has to stay alive until Render is done.
    play.clip = clip.get();
    core->Apply(play);
    const auto frames = static_cast<int>(seconds * engine::AudioClip::SampleRate);
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    core->Render(out.data(), frames);
    return out;
}

void Write(const std::filesystem::path& file, const std::vector<float>& samples, std::ostream& out) {
    if (!engine::WriteWav(file, samples, 2, engine::AudioClip::SampleRate))
        throw std::runtime_error("cannot write " + file.string());
    // The samples count both channels, so half of them are frames: 2 * SampleRate floats report
    // 1.00 s.
    out << fmt::format("wrote {0} ({1:.2f} s)\n", file.string(),
                       static_cast<double>(samples.size() / 2) / engine::AudioClip::SampleRate);
}

SKERRY_CONSOLE_COMMAND("sound", Usage, [](const std::vector<std::string>& args, std::ostream& out) {
    if (args.empty()) throw std::invalid_argument(std::string("usage: ") + Usage);
    const std::string& what = args[0];
    if (what == "list") {
        ExpectCount(args, 1, Usage);
        for (const std::string& name : sound::SoundCatalogue::Names()) out << name << "\n";
        return 0;
    }
    if (what == "record") {
        ExpectCount(args, 2, Usage);
        // Only the path is kept here; a file that cannot be written shows up at stop.
        RecordingFile() = args[1];
        engine::headless::HeadlessAudio::StartRecording();
        out << "recording to " << args[1] << "\n";
        return 0;
    }
    if (what == "stop") {
        ExpectCount(args, 1, Usage);
        if (!engine::headless::HeadlessAudio::Recording()) throw std::runtime_error("no recording runs");
        Write(RecordingFile(), engine::headless::HeadlessAudio::StopRecording(), out);
        return 0;
    }
    ExpectCount(args, 2, 3, Usage);
    const sound::SoundEntry* entry = sound::SoundCatalogue::Find(what);
    if (!entry) throw std::invalid_argument("unknown sound: " + what + " (sound list names them)");
    const double seconds = args.size() == 3 ? ParseNumber(args[2], "seconds") : 0.0;
    // The negated range also refuses NaN, and an explicit 0, which RenderAlone would take as no
    // length given.
    if (args.size() == 3 && !(seconds > 0.0 && seconds <= 600.0))
        throw std::invalid_argument("seconds must be above 0 and at most 600");
    Write(args[1], RenderAlone(*entry, seconds), out);
    return 0;
});
} // namespace
