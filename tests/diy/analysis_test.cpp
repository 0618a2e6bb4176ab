/*
 * Synthetic recordings with hits at known times are analysed, and the onsets, ranks and beats
 * found are compared with figures worked out beforehand. A frame is 1470 samples, 30 a second at
 * 44100 Hz, and a hit shows in the frame after its own, hence the + 1 in several figures.
 * AnalyseSong is called directly at first; the later tests go through Tambrel, which works in the
 * background, so they run frames until the song is loaded.
 */
#include <gmock/gmock.h>

#include "diy/analysis/analyse_song.hpp"
#include "diy/analysis/tambrel.hpp"
#include "engine/scene/handlers.hpp"
#include "engine/storage/data_folder.hpp"
#include "engine/storage/file_system.hpp"
#include "support/audio.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

using support::Recording;
using testing::ElementsAre;

AudioClipPtr ClipOf(const Recording& recording, const std::string& name = "song") {
    return AudioClip::FromSamples(name, recording.samples, recording.channels, recording.sampleRate);
}

std::vector<int> OnsetFrames(const AnalysisData& band) {
    std::vector<int> frames;
    for (const auto& [frame, onset] : band.onsets) frames.push_back(frame);
    return frames;
}

// A single sample of height 1 puts 1.4 / √2048 into each of the band's 900 values. The first window to hold it is that
// of the frame after its own.
constexpr float kClickFlux = 27.8423f;

TEST(DiyAnalysis, ClicksGiveOnsetsInTheFrameAfterTheirOwn) {
    for (const int channels : {1, 2}) {
        Recording clicks(10, 44100, channels);
        clicks.AddSample(30 * 1470, 1);
        // The last sample of frame 59, so its onset is at 60, while the click above, on the first
        // sample of frame 30, gives 31. The negative height must count by its size alone.
        clicks.AddSample(60 * 1470 - 1, -0.5f);
        clicks.AddSample(90 * 1470, 0.10f);  // a flux of 2.78, under the lowest threshold
        clicks.AddSample(120 * 1470, 0.11f);
        clicks.AddSample(150 * 1470, 1);
        clicks.AddSample(154 * 1470, 0.4f);  // 11.1, under (2 × 27.8 + 2 × 11.1) / 12 × 1.9 = 12.3
        clicks.AddSample(180 * 1470, 1);
        clicks.AddSample(184 * 1470, 0.5f);  // 13.9, over 13.2
        clicks.AddSample(278 * 1470, 1);
        clicks.AddSample(290 * 1470, 1);  // in the last 20 frames

        const DIYSongData song = AnalyseSong(ClipOf(clicks)).value();
        const AnalysisData& all = song.analyses.front();

        EXPECT_EQ(song.length, 300);
        ASSERT_THAT(OnsetFrames(all), ElementsAre(31, 60, 121, 151, 181, 185, 279));
        EXPECT_NEAR(all.GetOnset(31)->strength, kClickFlux, 0.001);
        EXPECT_NEAR(all.GetOnset(60)->strength, kClickFlux / 2, 0.001);
        // There is no onset at 32; the comparison must still work and place a missing onset below
        // the weakest one.
        EXPECT_TRUE(all.GetOnset(32) < all.GetOnset(121) && all.GetOnset(121) < all.GetOnset(60));
    }
}

TEST(DiyAnalysis, RanksComeFromTheNearestNeighboursThatAnOnsetStandsOutFrom) {
    Recording clicks(10);
    const std::pair<int, float> kClicks[] = {{30, 0.5f}, {45, 0.8f},  {60, 0.9f}, {75, 0.3f},
                                             {90, 0.5f}, {105, 0.6f}, {250, 1},   {265, 0.2f}};
    for (const auto& [frame, height] : kClicks) clicks.AddSample(frame * 1470, height);

    const DIYSongData song = AnalyseSong(ClipOf(clicks)).value();
    std::vector<int> ranks;
    for (const auto& [frame, onset] : song.analyses.front().onsets) ranks.push_back(onset.rank);

    // The third beats both its neighbours. The fourth's second neighbours are more than 25 frames away.
    EXPECT_THAT(ranks, ElementsAre(0, 0, 5, 4, 0, 0, 0, 0));
}

TEST(DiyAnalysis, SixChannelsAndOtherRatesKeepTheirTimes) {
    for (const auto& [sampleRate, channels] : {std::pair{44100, 6}, {8000, 1}, {96000, 2}}) {
        const auto song = AnalyseSong(ClipOf(Recording(10, sampleRate, channels).AddHit(3.01)));
        // 3.01 s is 301 / 100 and a frame is 1470 samples, whence 147000. At 8000 Hz that is 16.4,
        // so frame 16 and an onset at 17; at 44100 Hz the onset is at 91.
        EXPECT_THAT(OnsetFrames(song->analyses.front()), ElementsAre(sampleRate * 301 / 147000 + 1)) << sampleRate;
    }
}

TEST(DiyAnalysis, SilenceAndTheShortestClipsHaveNoOnsets) {
    for (const auto& [seconds, frames] : {std::pair{0.01, 0}, {0.04, 1}, {0.07, 2}, {0.11, 3}, {15.0, 450}}) {
        const DIYSongData song = AnalyseSong(ClipOf(Recording(seconds))).value();
        EXPECT_EQ(song.length, frames);
        EXPECT_TRUE(song.analyses.front().onsets.empty());
        EXPECT_TRUE(song.beatTracker.Beats().empty());
    }
}

TEST(DiyAnalysis, TheBeatOfASteadyDrumIsFoundFromEndToEnd) {
    const auto clip = ClipOf(Recording(60, 44100, 1).AddHitsEvery(0.5));
    const BeatTracker tracker = AnalyseSong(clip)->beatTracker;

    EXPECT_NEAR(tracker.Beats().size(), 120, 1);
    for (int hit = 900; hit < 1780; hit += 15) {
        // Hits are 15 frames apart, so a search from 7 before one finds its beat and not that of
        // the hit before.
        const Beat beat = tracker.NextBeat(hit - 7).value();
        EXPECT_NEAR(beat.index, hit + 1, 2);
        EXPECT_EQ(beat.bpm, 120);
    }
    EXPECT_EQ(AnalyseSong(clip)->beatTracker.Beats(), tracker.Beats());
}

TEST(DiyAnalysis, ChangesAreTheSteepestFramesOfLargeSlopes) {
    // A rise of 20, a dip of 5 that is too small to count, and a fall of 15 over three frames.
    AnalysisData band;
    band.magnitudeAvg = {10, 10, 15, 20, 25, 30, 30, 25, 25, 20, 15, 10, 10, 10};
    band.magnitudeSmooth = {10, 10, 11, 12, 29, 30, 30, 25, 25, 24, 11, 10, 10, 10};
    Segmenter segmenter;
    for (int frame = -2; frame < 13; ++frame) segmenter.DetectChanges(band, frame);

    // The key is the frame before the steepest step of the smoothed curve (12 to 29 after frame 3,
    // 24 to 11 after frame 9). The value is the level reached, 30 and 10, negative for a fall; it
    // is not the height of the change.
    EXPECT_EQ(segmenter.Changes(), (std::map<int, float>{{3, 30}, {9, -10}}));
}

// Reads the song's name from the Tambrel on its own object at the moment of the event, so it has
// to be added to that object.
class ReadyListener final : public Component {
public:
    void Handlers(HandlerList& handlers) override {
        handlers.Add("OnReadyToPlay", [this](FieldSource) { songs.push_back(Object().Get<Tambrel>()->Song().name); });
    }

    std::vector<std::string> songs;
};

class DiyAnalyser : public testing::Test {
protected:
    void Load(AudioClipPtr clip) {
        m_tambrel.NewSong(std::move(clip));
        ASSERT_TRUE(support::RunUntil([this] { return m_tambrel.SongLoaded(); })) << "the song never loaded";
    }

    Tambrel& m_tambrel = SceneObject::Create("Analyser").Add<Tambrel>();
    ReadyListener& m_listener = m_tambrel.Object().Add<ReadyListener>();
};

TEST_F(DiyAnalyser, OnlyTheNewestSongIsAnnounced) {
    const auto older = ClipOf(Recording(60, 44100, 1).AddHitsEvery(0.5), "older");
    m_tambrel.NewSong(older);
    m_tambrel.NewSong(older);
    Load(ClipOf(Recording(3).AddHit(1), "newer"));
    support::RunFrames(10);

    EXPECT_THAT(m_listener.songs, ElementsAre("newer"));
    EXPECT_THAT(OnsetFrames(m_tambrel.All()), ElementsAre(31));

    m_tambrel.NewSong(older);
    // Destroyed with an analysis just begun; its background job must end too. m_tambrel and
    // m_listener are not to be used after this.
    Destroy(&m_tambrel.Object());
    support::RunFrames(2);
    EXPECT_EQ(BackgroundJobCount(), 0);
}

TEST_F(DiyAnalyser, AStoredAnalysisServesAClipOfTheSameNameAndLength) {
    m_tambrel.preCalculate = m_tambrel.storeAnalyses = true;
    ASSERT_TRUE(m_tambrel.AddAnalysis(0, 10, "bass"));
    EXPECT_FALSE(m_tambrel.AddAnalysis(0, 10, "all"));
    // Content that cannot be read as an analysis must lead to a fresh one, not to a failure.
    ASSERT_TRUE(WriteFileAtomically(DataFolder::Path("song.tmbr"), "something else"));
    Load(ClipOf(Recording(4).AddHit(1)));

    // Same name and length as before but a hit at 2 s. The answer stays 31, from the stored hit at
    // 1 s; a new analysis would give 61, as the 5 s clip below shows.
    Load(ClipOf(Recording(4).AddHit(2)));
    EXPECT_THAT(OnsetFrames(m_tambrel.All()), ElementsAre(31));
    EXPECT_EQ(m_tambrel.GetAnalysis("bass")->magnitude.size(), 120u);

    Load(ClipOf(Recording(5).AddHit(2)));
    EXPECT_THAT(OnsetFrames(m_tambrel.All()), ElementsAre(61));
}

}  // namespace
}  // namespace game
