// The mixing core and the synthesised sounds: the master never clips, loops join without a click, every
// sound the designer tables name exists, and the music stays small in memory.
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "assets/sound/SoundCatalogue.h"
#include "audio/AudioData.h"
#include "economy/BuildingsData.h"
#include "economy/ManualHarvestData.h"
#include "engine/AudioMixer.h"
#include "engine/MixerCore.h"
#include "engine/headless/HeadlessAudio.h"

namespace {
float Peak(const std::vector<float>& s) {
    float p = 0.0f;
    for (float v : s) p = std::max(p, std::abs(v));
    return p;
}

// Returns interleaved stereo, two floats a frame, starting at frame position from. The clip is
// mixed as a loop, so a range may run past its end into the next pass.
std::vector<float> RenderClip(const engine::AudioClip& clip, double from, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    clip.Mix(from, 1.0, true, 1.0f, 1.0f, out.data(), frames);
    return out;
}
} // namespace

// Eleven sources sound at once: six effects, four pieces of music and the wind. Each has a source
// of its own, so that none replaces another and their peaks can add up.
TEST(MixerTest, TheMasterNeverClipsWithEverythingAtFullVolume) {
    engine::AudioMixer::Reset();
    std::vector<int> sources;
    for (const char* name : {"objectiveComplete", "researchComplete", "chestOpen", "build", "explore", "select"}) {
        const int s = engine::AudioMixer::OpenSource(engine::MixerGroup::Effects, false);
        engine::AudioMixer::PlayOneShot(s, sound::SoundCatalogue::Clip(name), 1.0f);
        sources.push_back(s);
    }
    for (const char* name : {"music_victory", "ambient_tide", "ambient_drift", "ambient_shore"}) {
        const int s = engine::AudioMixer::OpenSource(engine::MixerGroup::Music, true);
        engine::AudioMixer::Play(s, sound::SoundCatalogue::Clip(name));
    }
    const int wind = engine::AudioMixer::OpenSource(engine::MixerGroup::Ambience, true);
    engine::AudioMixer::Play(wind, sound::SoundCatalogue::Clip("wind"));
    const auto mix = engine::headless::HeadlessAudio::RenderSeconds(3.0);
    // The small margin allows for float rounding only. The lower bound after it matters as much: a
    // silent mix would also stay under the ceiling.
    EXPECT_LE(Peak(mix), engine::MixerCore::Ceiling + 1e-6f);
    EXPECT_GT(Peak(mix), 0.3f);
    engine::AudioMixer::Reset();
}

TEST(MixerTest, LoopingSoundsJoinWithoutAClick) {
    for (const char* name :
         {"wind", "ambient_tide", "ambient_drift", "ambient_shore", "music_tutorial", "music_victory"}) {
        const auto clip = sound::SoundCatalogue::Clip(name);
        const auto length = clip->Frames();
        // The window is 9600 frames with the join in its middle: index 4799 is the last frame of
        // one pass and 4800 the first of the next.
        const int around = 4800;
        // Across the join of the first and second pass: the step between the last frame of a pass and the
        // first of the next is no bigger than the steps around it (a click is a lone jump).
        const auto join = RenderClip(*clip, static_cast<double>(length - around), 2 * around);
        for (int c = 0; c < 2; ++c) {
            // Frame i of channel c lies at 2 * i + c, so the first frame after the join is at 9600
            // on the left and 9601 on the right.
            auto at = [&](int i) { return join[static_cast<std::size_t>(2 * i + c)]; };
            const float jump = std::abs(at(around) - at(around - 1));
            // The largest of the 63 steps around the join, from index 4768 to 4831. The join
            // itself is left out, or a click would raise its own limit.
            float neighbours = 0.0f;
            for (int i = around - 32; i < around + 32; ++i)
                if (i != around) neighbours = std::max(neighbours, std::abs(at(i) - at(i - 1)));
            // With a largest neighbouring step of 0.01 a jump of up to 0.0201 passes. The constant
            // part keeps the check usable where the sound is almost still and the neighbours are
            // near 0.
            EXPECT_LE(jump, 2.0f * neighbours + 1e-4f) << name << " channel " << c;
        }
    }
}

TEST(MixerTest, AmbientTracksLastAMinuteAndMusicCostsOnlyItsInstruments) {
    for (const auto& choice : AudioData::Design().ambientMusic) {
        const auto clip = sound::SoundCatalogue::Clip(choice.sound);
        EXPECT_GE(clip->LengthSeconds(), 60.0f) << choice.sound;
        // A sequence of notes, not minutes of samples.
        EXPECT_NE(dynamic_cast<const engine::SequenceClip*>(clip.get()), nullptr) << choice.sound;
    }
}

TEST(MixerTest, EverySoundTheTablesNameIsInTheCatalogue) {
    // A set, because several tables may name the same sound; each name is then looked up once.
    std::set<std::string> named;
    const AudioDesign& d = AudioData::Design();
    for (const auto& [field, choice] : d.interfaceSounds) named.insert(choice.sound);
    for (const auto* list : {&d.construct, &d.deconstruct, &d.ambientMusic})
        for (const auto& choice : *list) named.insert(choice.sound);
    for (const auto* choice : {&d.researchComplete, &d.tutorialMusic, &d.victoryMusic, &d.wind})
        named.insert(choice->sound);
    for (const auto* table : {&ManualHarvestData::TilesByType(), &ManualHarvestData::FeaturesByType(),
                              &ManualHarvestData::BuildingsByType()})
        for (const auto& [type, entry] : *table) named.insert(entry.sounds.begin(), entry.sounds.end());
    for (const Building::Data& building : BuildingsData::BuildingTypes())
        named.insert(building.soundEffects.begin(), building.soundEffects.end());
    // A fixed count, to be changed along with the table. It also notices entries that went
    // missing, which the loop below could not, as it sees only the names that were read.
    EXPECT_EQ(d.interfaceSounds.size(), 11u);
    for (const std::string& name : named) {
        const auto clip = sound::SoundCatalogue::Clip(name);
        // Stops at the first unknown name, because the next check dereferences the clip.
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Frames(), 0) << name;
    }
}

// EXPECT_THROW looks only at the exception's type, so the inner catch checks that the message
// names the table and then throws again for the outer check. Without the rethrow the test would
// fail for want of an exception.
TEST(MixerTest, ADesignerTableWithAMissingPartNamesIt) {
    EXPECT_THROW(
        {
            try {
                AudioData::LoadFromText(R"({"fullLevels": {"maxEffectsVolume": 0, "maxMusicVolume": 0}})",
                                        "audio.json");
            } catch (const std::runtime_error& e) {
                EXPECT_NE(std::string(e.what()).find("audio.json"), std::string::npos);
                throw;
            }
        },
        std::runtime_error);
    AudioData::LoadFromFile(SKERRY_SOURCE_DATA_DIR "/audio.json");
}

// Compares two cores fed with the same commands, one paused on the way. The paused one plays 4
// blocks, 1 fading out and 1 fading in, so its next block must equal the seventh block of the one
// that ran straight through. The 40 blocks in between must not move the clip.
TEST(MixerTest, APauseSilencesTheOutputAndTheMusicGoesOnFromWhereItStood) {
    // One cycle takes about 109 samples, so going on even a few frames off would give different
    // samples.
    std::vector<float> sine(48000);
    for (std::size_t i = 0; i < sine.size(); ++i) sine[i] = 0.5f * std::sin(0.0576f * static_cast<float>(i));
    // The play command holds only a pointer to this clip. It is declared before the cores and so
    // outlives them both.
    const engine::SampleClip clip(sine, 1);
    const int block = engine::MixerCore::BlockFrames;
    auto start = [&](engine::MixerCore& core) {
        engine::AudioCommand open;
        open.kind = engine::AudioCommand::Kind::OpenSource;
        open.source = 0;
        open.group = engine::MixerGroup::Music;
        open.loop = true;
        core.Apply(open);
        engine::AudioCommand play;
        play.kind = engine::AudioCommand::Kind::Play;
        play.source = 0;
        play.clip = &clip;
        core.Apply(play);
    };
    auto render = [](engine::MixerCore& core, int frames) {
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        core.Render(out.data(), frames);
        return out;
    };
    auto pause = [](engine::MixerCore& core, bool paused) {
        engine::AudioCommand c;
        c.kind = engine::AudioCommand::Kind::SetPaused;
        // For this kind of command the loop field carries the paused state.
        c.loop = paused;
        core.Apply(c);
    };
    auto paused = std::make_unique<engine::MixerCore>();
    auto straight = std::make_unique<engine::MixerCore>();
    start(*paused);
    start(*straight);
    render(*paused, 4 * block);
    pause(*paused, true);
    render(*paused, block); // fades out over one block
    EXPECT_EQ(Peak(render(*paused, 40 * block)), 0.0f);
    pause(*paused, false);
    render(*paused, block); // fades in over one block
    const auto resumed = render(*paused, block);
    // The clip held still while paused: it goes on from the frames played before and during the two fades.
    render(*straight, 6 * block);
    // Compared exactly, without a tolerance: after the fade in the gain has to be back at its full
    // value, not just near it.
    EXPECT_EQ(resumed, render(*straight, block));
}
