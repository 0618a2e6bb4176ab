#include "content/content_fixture.hpp"
#include "content/resource_manager.hpp"
#include "content/sound_manager.hpp"
#include "content/sprite_manager.hpp"
#include "engine/audio/mixer.hpp"
#include "engine/gui/image.hpp"
#include "engine/render/material.hpp"

namespace game {
namespace {

using testing::ElementsAre;

std::string SteadySound(float level) {
    return std::string(
        AudioClip::FromSamples("", std::vector(Mixer::kSampleRate, level), 1, Mixer::kSampleRate)->Bytes());
}

class ContentLoaders : public ContentFixture {
protected:
    NoteAssetManager& notes = NoteAssetManager::Instance();
    SoundAssetManager& sounds = SoundAssetManager::Instance();
};

TEST_F(ContentLoaders, BuiltInChartsAnswerAtOnceAndBeforeTheServers) {
    AddAssets({{"Notes/home.txt", "built in"}});
    server.Publish(2, {{"resources/notes/home.txt", "served"}, {"resources/notes/away.txt", "served"}});
    StartUp();

    std::vector<int> reports;
    notes.Preload({"notes/away.txt", "", "home", "nowhere"}, {*this, [&](int index) { reports.push_back(index); }});
    EXPECT_THAT(reports, ElementsAre(1, 2));
    Drain();
    EXPECT_THAT(reports, testing::UnorderedElementsAre(1, 2, 0, -1));
    EXPECT_EQ(*notes.Load("home"), "built in");
    EXPECT_EQ(*notes.Load("away"), "served");
    EXPECT_EQ(notes.Load("nowhere"), nullptr);
}

TEST_F(ContentLoaders, ASongFetchedOnDemandPlaysWithTheServerDown) {
    server.Publish(2, {{"resources/sounds/wave", SteadySound(0.25f)}});
    StartUp();
    EXPECT_EQ(sounds.Load("wave"), nullptr);
    EXPECT_EQ(Preload(sounds, "wave"), 0);

    server.Stop();
    StartUp();
    EXPECT_EQ(Preload(sounds, "wave"), 0);
    SoundManager::Instance().PlayMusic("wave");
    EXPECT_NEAR(Mixer::Listen(0.1).back(), 0.25f, 0.001f);
}

TEST_F(ContentLoaders, AnArchiveWithoutItsClipFailsAndIsFetchedAgain) {
    server.Publish(2, {{"resources/sounds/wave", "no sound"}});
    StartUp();
    EXPECT_EQ(Preload(sounds, "wave"), -1);

    server.Serve("resources/sounds/wave", SteadySound(0.25f));
    EXPECT_EQ(Preload(sounds, "wave"), 0);
}

TEST_F(ContentLoaders, ASoundOfTheGameGroupNeedsNoDownload) {
    Ship(1, {{"game-112/sounds/jingle", SteadySound(0.25f)}});
    StartUp(false);
    EXPECT_TRUE(sounds.CheckFileExist("jingle"));
    EXPECT_EQ(Preload(sounds, "jingle"), 0);
    EXPECT_EQ(server.RequestCount(), 0u);
}

TEST_F(ContentLoaders, AnImportedSongLoadsOnceAndTakesItsChartWithItWhenItIsGone) {
    const std::string music = FolderWith({{"mine.wav", SteadySound(0.25f)}});
    Write(NoteAssetManager::DIYNotePath() + "/gone.txt", "chart");
    std::string events;
    sounds.DIYAudioMissing.Connect(*this, [&] { events += "toast "; });
    const auto load = [&](const std::string& path) {
        events.clear();
        sounds.PreLoadDIY(path, {*this, [&] { events += "loaded"; }}, {*this, [&] { events += "failed"; }});
        support::RunUntil([&] { return !events.empty(); });
        return events;
    };

    EXPECT_EQ(load(""), "toast failed");
    EXPECT_EQ(load("file://" + music + "/mine.wav"), "loaded");
    RemoveFile(music + "/mine.wav");
    EXPECT_EQ(load("file://" + music + "/mine.wav"), "loaded");

    notes.PreLoadDIY("gone");
    EXPECT_EQ(*notes.Load("gone", true), "chart");
    EXPECT_EQ(load("file://" + music + "/gone.mp3"), "toast failed");
    EXPECT_EQ(sounds.LoadDIY(), nullptr);
    notes.PreLoadDIY("gone", {*this, [&] { events = "no chart"; }});
    EXPECT_EQ(events, "no chart");
}

}  // namespace
}  // namespace game
