// The source pool and the music selection on the headless mixer: effect rotation, fades, instant changes,
// the ambient rotation (also across a reload) and the victory clip.
#include <set>

#include "tests/audio/AudioFixture.h"

namespace {
class MusicTest : public AudioFixture {
protected:
    // Numbers count from 1 as in the test names, while the array counts from 0: source 1 is
    // musicSenders[0].
    static engine::AudioSource& MusicSender(int number) { return *Controller().musicSenders[number - 1]; }
    static Music Track(const char* name) { return Music::Named(name); }
};
} // namespace

TEST_F(MusicTest, SevenEffectsInARowUseSourcesOneToSixThenOneAgain) {
    Load();
    for (int i = 0; i < 7; ++i) Controller().PlaySoundEffect(SoundEffect::Named("select"));
    std::vector<int> started;
    for (engine::AudioSource* source : Controller().effectSenders)
        started.push_back(engine::AudioMixer::OneShotsStarted(source->Id()));
    // The seventh sound wraps round to the first source, which has then started two; the counter
    // stands at 1 again.
    EXPECT_EQ(started, (std::vector<int>{2, 1, 1, 1, 1, 1}));
    EXPECT_EQ(Controller().effectCounter, 1);
    // Both clips of source 1 sound together: the second did not cut the first.
    EXPECT_GT(Peak(engine::headless::HeadlessAudio::RenderSeconds(0.3)), 0.0f);
}

// A fade lasts about one second, or 60 frames. Source 1 starts fading at the second change and
// source 2 joins it 30 frames later, at about half volume, so both end together.
TEST_F(MusicTest, ASecondChangeWithinTheFadeJoinsIt) {
    Load();
    Controller().PlayMusic(Track("ambient_tide"), MusicPlayMode::FadeOut);
    Frames(2);
    Controller().PlayMusic(Track("ambient_drift"), MusicPlayMode::FadeOut);
    EXPECT_TRUE(MusicSender(2).IsPlaying());
    Seconds(0.5f);
    const float halfway = MusicSender(1).Volume();
    // The tolerance of 0.05 is about three frames of the fade.
    EXPECT_NEAR(halfway, 0.5f, 0.05f);
    Controller().PlayMusic(Track("ambient_shore"), MusicPlayMode::FadeOut);
    // Source 2 joins the running fade at its current point instead of starting a fade of its own.
    ASSERT_EQ(Controller().musicSendersFadingOut.size(), 2u);
    Frames(1);
    EXPECT_NEAR(MusicSender(2).Volume(), MusicSender(1).Volume(), 1e-6f);
    EXPECT_LT(MusicSender(2).Volume(), halfway);
    // Since the fade began 30 + 1 + 33 = 64 frames have run, enough to end it. A fade of source
    // 2's own would be only 34 frames old and still sounding.
    Seconds(0.55f);
    EXPECT_FALSE(MusicSender(1).IsPlaying());
    EXPECT_FALSE(MusicSender(2).IsPlaying());
    // A stopped source gets its full volume back, or the next track placed on it would start
    // silent.
    EXPECT_EQ(MusicSender(1).Volume(), 1.0f);
    EXPECT_TRUE(MusicSender(3).IsPlaying());
    EXPECT_EQ(MusicSender(3).Volume(), 1.0f);
    EXPECT_TRUE(Controller().musicSendersFadingOut.empty());
}

TEST_F(MusicTest, InstantStopsEverythingAndStartsOnSourceOne) {
    Load();
    Controller().PlayMusic(Track("ambient_tide"), MusicPlayMode::FadeOut);
    Controller().PlayMusic(Track("ambient_drift"), MusicPlayMode::FadeOut);
    // Source 1 is fading and source 2 playing at this point, so the instant change has to stop
    // both kinds before it reuses source 1.
    Controller().PlayMusic(Track("music_tutorial"), MusicPlayMode::Instant);
    EXPECT_TRUE(MusicSender(1).IsPlaying());
    // Source 1 was already sounding, so only the clip shows that the new track replaced the old
    // one.
    EXPECT_EQ(MusicSender(1).Clip(), Track("music_tutorial").Clip());
    for (int n = 2; n <= 4; ++n) EXPECT_FALSE(MusicSender(n).IsPlaying()) << n;
    EXPECT_EQ(Controller().musicCounter, 1);
}

// Makes 100 changes over 20 loads. The last track's index is static and survives each Unload,
// which lets a new scene leave that track out of its first choice.
TEST_F(MusicTest, ThreeAmbientTracksNeverPlayTwiceInARowAcrossReloads) {
    std::vector<int> order;
    for (int reload = 0; reload < 20; ++reload) {
        Load();
        // The pool never holds the track that played last, before the reload either.
        const auto& pool = AudioMusic::Instance()->possibleNextTracks;
        // No track is in the pool twice, which would make it likelier than the others.
        EXPECT_EQ(std::set<int>(pool.begin(), pool.end()).size(), pool.size());
        if (AudioMusic::previousMusicIndex >= 0) {
            EXPECT_EQ(std::count(pool.begin(), pool.end(), AudioMusic::previousMusicIndex), 0);
        }
        for (int change = 0; change < 5; ++change) {
            AudioMusic::PlayAmbientMusic();
            order.push_back(AudioMusic::previousMusicIndex);
            // Of three tracks the one just started is left out: after track 1 the pool holds 0 and
            // 2.
            EXPECT_EQ(AudioMusic::Instance()->possibleNextTracks.size(), 2u);
        }
        engine::SceneLoader::Unload();
    }
    // The order runs on over the reloads, so the pair of changes 4 and 5, for example, has a
    // reload between them.
    for (std::size_t i = 1; i < order.size(); ++i) ASSERT_NE(order[i], order[i - 1]) << "change " << i;
    EXPECT_EQ(std::set<int>(order.begin(), order.end()), (std::set<int>{0, 1, 2}));
}

TEST_F(MusicTest, AmbientChangesWaitForTheEndOfTheVictoryClip) {
    Load();
    AudioMusic::PlayAmbientMusic();
    AudioMusic::PlayVictoryMusic();
    const auto victory = AudioMusic::Instance()->victoryMusic.Clip();
    // An ambient change that goes through always moves this index, so an unchanged value shows
    // that the request below had no effect.
    const int previous = AudioMusic::previousMusicIndex;
    const float length = victory->LengthSeconds();
    Seconds(length - 1.0f);
    AudioMusic::PlayAmbientMusic();
    EXPECT_EQ(AudioMusic::previousMusicIndex, previous);
    EXPECT_EQ(MusicSender(2).Clip(), victory);
    EXPECT_TRUE(MusicSender(2).IsPlaying());
    EXPECT_FALSE(MusicSender(3).IsPlaying());
    // This brings the time to half a second past the clip's end, and the same request now starts a
    // track on source 3.
    Seconds(1.5f);
    AudioMusic::PlayAmbientMusic();
    EXPECT_NE(AudioMusic::previousMusicIndex, previous);
    EXPECT_TRUE(MusicSender(3).IsPlaying());
}

// The first track starts within the first frame. No change by 139 s and one by 140.5 s put the
// interval between the two. Comparing indexes is enough, as a track never follows itself.
TEST_F(MusicTest, TheRotationChangesTrackEveryIntervalOnceTheTutorialIsDone) {
    engine::Settings::SetInt("tutWelcome", 1);
    Load();
    Frames(1);
    const int first = AudioMusic::previousMusicIndex;
    ASSERT_GE(first, 0);
    Seconds(139.0f);
    EXPECT_EQ(AudioMusic::previousMusicIndex, first);
    Seconds(1.5f);
    EXPECT_NE(AudioMusic::previousMusicIndex, first);
}
