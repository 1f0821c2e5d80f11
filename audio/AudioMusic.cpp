/*
 * Builds the music tracks from the designer data and chooses what plays next. The static calls go
 * through the one registered instance, and without it no track starts. The victory track runs a
 * timer for its own length, and ambient requests are dropped until that timer is paused. Ambient
 * tracks are drawn at random from a pool of indices that leaves out the last one played.
 */
#include "audio/AudioMusic.h"

#include "audio/Audio.h"
#include "audio/AudioData.h"
#include "audio/AudioRandom.h"

namespace {
Music FromChoice(const SoundChoice& choice) { return Music::Named(choice.sound, choice.volume, choice.pitch); }
} // namespace

AudioMusic::AudioMusic()
    : victoryMusicTimer(std::make_unique<Corvex::Timer>("Victory Music Timer", 1.0f, false, false)) {}

void AudioMusic::OnCreate() {
    instance = this;
    const AudioDesign& design = AudioData::Design();
    if (!tutorialMusic.Clip()) tutorialMusic = FromChoice(design.tutorialMusic);
    if (!victoryMusic.Clip()) victoryMusic = FromChoice(design.victoryMusic);
    if (ambientMusic.empty())
        for (const SoundChoice& choice : design.ambientMusic) ambientMusic.push_back(FromChoice(choice));
    FillPossibleNextTracks();
}

void AudioMusic::OnDestroy() {
    victoryMusicTimer->Pause();
    // A newer instance may have registered itself already, so its pointer must survive this call.
    if (instance == this) instance = nullptr;
}

void AudioMusic::FillPossibleNextTracks() {
    possibleNextTracks.clear();
    const auto count = static_cast<std::int32_t>(ambientMusic.size());
    // The track that played last (before a reload too) is not in the pool: it must not play twice in a row.
    for (std::int32_t i = 0; i < count && possibleNextTracks.size() < PossibleNextTracksCapacity; ++i)
        if (i != previousMusicIndex || count == 1) possibleNextTracks.push_back(i);
}

void AudioMusic::PlayStartingMusic() {
    Played.Raise("tutorial");
    if (instance) Audio::PlayMusic(instance->tutorialMusic, MusicPlayMode::Instant);
}

void AudioMusic::PlayVictoryMusic() {
    Played.Raise("victory");
    if (!instance) return;
    Audio::PlayMusic(instance->victoryMusic, MusicPlayMode::FadeOut);
    const float length = instance->victoryMusic.Clip() ? instance->victoryMusic.Clip()->LengthSeconds() : 0.0f;
    instance->victoryMusicTimer->Restart(length);
}

void AudioMusic::PlayAmbientMusic() {
    if (instance) instance->PlayAmbient();
}

void AudioMusic::PlayAmbient() {
    // The victory music is not interrupted.
    if (!victoryMusicTimer->IsPaused()) return;
    if (ambientMusic.empty()) return;
    Played.Raise("ambient");
    const auto count = static_cast<std::int32_t>(ambientMusic.size());
    if (count == 1) {
        Audio::PlayMusic(ambientMusic[0], MusicPlayMode::FadeOut);
        previousMusicIndex = 0;
        return;
    }
    // With two or more tracks a refill leaves out at most one index, so the draw below has
    // something to pick.
    if (possibleNextTracks.empty()) FillPossibleNextTracks();
    const int p = AudioRandom::Range(0, static_cast<int>(possibleNextTracks.size()));
    const std::int32_t chosen = possibleNextTracks[static_cast<std::size_t>(p)];
    Audio::PlayMusic(ambientMusic[static_cast<std::size_t>(chosen)], MusicPlayMode::FadeOut);
    // The earlier track returns only after the draw, so it could not be picked this time.
    // Appending leaves position p valid for the erase. With three tracks, previous 0 and pool {1,
    // 2}, p = 0 plays 1 and leaves {2, 0}. The index outlives the scene, hence the check against
    // the present list.
    if (previousMusicIndex >= 0 && previousMusicIndex < count) possibleNextTracks.push_back(previousMusicIndex);
    previousMusicIndex = chosen;
    possibleNextTracks.erase(possibleNextTracks.begin() + p);
}
