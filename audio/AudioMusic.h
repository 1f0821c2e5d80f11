// AudioMusic: the tracks (tutorial, victory, the ambient rotation) and which ambient track may come next.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "audio/Music.h"
#include "core/Event.h"
#include "core/Timer.h"
#include "engine/Component.h"

class AudioMusic : public engine::Component {
public:
    static constexpr std::size_t PossibleNextTracksCapacity = 10;

    Music tutorialMusic;
    Music victoryMusic;
    std::vector<Music> ambientMusic;
    // Indices into ambientMusic that may play next.
    std::vector<std::int32_t> possibleNextTracks;
    // The ambient track playing last, kept across scene loads.
    static inline std::int32_t previousMusicIndex = -1;
    std::unique_ptr<Corvex::Timer> victoryMusicTimer;

    AudioMusic();
    // Takes the designer's tracks (unless set beforehand) and fills the pool.
    void OnCreate() override;
    void OnDestroy() override;
    // The pool: every ambient track but the one that played last.
    void FillPossibleNextTracks();

    static void PlayStartingMusic();
    static void PlayVictoryMusic();
    static void PlayAmbientMusic();
    static AudioMusic* Instance() { return instance; }

    // Raised with the track's name each time one is asked for ("tutorial", "victory", "ambient").
    static inline Event<const std::string&> Played;

private:
    void PlayAmbient();
    static inline AudioMusic* instance = nullptr;
};
