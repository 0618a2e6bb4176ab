/*
 * Checks how charts, sounds, archives and pictures are found among built-in files, the cache and
 * the server, and what happens when one is missing, broken or late. Most cases publish files, run
 * StartUp, ask a manager for a name and let Drain or Preload carry the download through. The
 * server's request log shows whether something was fetched again, and StartUp marks where a failed
 * file may be tried anew. Sounds are recognised by their level and pictures by their width, so one
 * number tells which file was used.
 */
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

// One second of mono sound at a single level, so a sample taken anywhere in it identifies the
// clip.
std::string SteadySound(float level) {
    return std::string(
        AudioClip::FromSamples("", std::vector(Mixer::kSampleRate, level), 1, Mixer::kSampleRate)->Bytes());
}

std::string Picture(int width) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" height="8" width=")" + std::to_string(width) + R"("/>)";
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
    // Indices follow the list: 0 is a served chart, 1 the empty name, 2 a built-in chart and 3 a
    // chart found nowhere, which reports -1 instead of its index. The names with folder and
    // extension and the bare ones lead to the same charts.
    notes.Preload({"notes/away.txt", "", "home", "nowhere"}, {*this, [&](int index) { reports.push_back(index); }});
    // No frame has run yet, so these two reports came from within Preload itself.
    EXPECT_THAT(reports, ElementsAre(1, 2));
    Drain();
    // The order in which downloads end is not fixed, so only the set of reports is compared.
    EXPECT_THAT(reports, testing::UnorderedElementsAre(1, 2, 0, -1));
    ASSERT_TRUE(notes.Load("home") && notes.Load("away")) << "a chart was never loaded";
    EXPECT_EQ(*notes.Load("home"), "built in");
    EXPECT_EQ(*notes.Load("away"), "served");
    EXPECT_EQ(notes.Load("nowhere"), nullptr);
}

TEST_F(ContentLoaders, ASongFetchedOnDemandPlaysWithTheServerDown) {
    server.Publish(2, {{"resources/sounds/wave", SteadySound(0.25f)}});
    StartUp();
    // Load only looks up what is there; it is Preload that fetches.
    EXPECT_EQ(sounds.Load("wave"), nullptr);
    EXPECT_EQ(Preload(sounds, "wave"), 0);

    server.Stop();
    // The restart empties the managers' memory and the server is down, so the song can only come
    // from the cache on disk.
    StartUp();
    EXPECT_EQ(Preload(sounds, "wave"), 0);
    SoundManager::Instance().PlayMusic("wave");
    EXPECT_NEAR(Mixer::Listen(0.1).back(), 0.25f, 0.001f);
}

TEST_F(ContentLoaders, AnArchiveWithoutItsClipFailsAndIsFetchedAgainAtTheNextStartOnly) {
    constexpr char kCrackle[] = "resources/sounds/crackle";
    server.Publish(2, {{kCrackle, "no sound"}});
    StartUp();
    EXPECT_FALSE(sounds.IsUnusable("crackle"));
    EXPECT_EQ(Preload(sounds, "crackle"), -1);
    EXPECT_TRUE(sounds.IsUnusable("crackle"));

    // The server now has a proper sound, but the name stays marked as unusable until the next
    // start, so the failure is repeated without a request.
    server.Serve(kCrackle, SteadySound(0.25f));
    EXPECT_EQ(Preload(sounds, "crackle"), -1);
    EXPECT_EQ(server.RangesAsked(kCrackle).size(), 1u) << "not asked for again within the start";

    StartUp();
    EXPECT_FALSE(sounds.IsUnusable("crackle"));
    EXPECT_EQ(Preload(sounds, "crackle"), 0);
    EXPECT_EQ(server.RangesAsked(kCrackle).size(), 2u);
}

TEST_F(ContentLoaders, AFileTheServerDoesNotHaveOrSendsEmptyIsOfNoUseAndAskedForOnceAStart) {
    server.Publish(2, {{"resources/sounds/wave", SteadySound(0.25f)},
                       {"resources/sounds/busy", SteadySound(0.25f)},
                       {"resources/sounds/empty", ""}});
    // The start's number doubles as the expected total of requests: each start asks twice for
    // every name but sends one request, so the totals are 1 after the first start and 2 after the
    // second.
    for (const size_t start : {1u, 2u}) {
        SCOPED_TRACE(start);
        StartUp();
        for (int asked = 0; asked < 2; ++asked) {
            EXPECT_EQ(Preload(sounds, "unpublished"), -1);
            EXPECT_EQ(Preload(notes, "unpublished"), -1);
            EXPECT_EQ(Preload(sounds, "empty"), -1);
        }
        EXPECT_TRUE(sounds.IsUnusable("unpublished"));
        EXPECT_TRUE(notes.IsUnusable("unpublished"));
        EXPECT_TRUE(sounds.IsUnusable("empty"));
        EXPECT_EQ(server.RangesAsked("resources/sounds/unpublished").size(), start);
        EXPECT_EQ(server.RangesAsked("resources/notes/unpublished.txt").size(), start);
        EXPECT_EQ(server.RangesAsked("resources/sounds/empty").size(), start);
    }

    // A server too busy to answer says nothing of the file, and the next try may get it.
    server.SetFault("resources/sounds/busy", support::ContentServer::Fault::Busy);
    // The load fails like the others, yet the name is not marked, which is what lets the same
    // start try again below.
    EXPECT_EQ(Preload(sounds, "busy"), -1);
    EXPECT_FALSE(sounds.IsUnusable("busy"));
    server.SetFault("resources/sounds/busy", support::ContentServer::Fault::None);
    EXPECT_NE(Preload(sounds, "busy"), -1);

    // Without an answer, it is the connection that failed, and the next try may do better.
    server.Stop();
    StartUp();
    EXPECT_EQ(Preload(sounds, "wave"), -1);
    EXPECT_FALSE(sounds.IsUnusable("wave"));
}

TEST_F(ContentLoaders, ASoundOfTheGameGroupNeedsNoDownload) {
    Ship(1, {{"game-112/sounds/jingle", SteadySound(0.25f)}});
    // The start is offline and the sound lies in the shipped group, so the load must succeed with
    // the request count still at 0.
    StartUp(false);
    EXPECT_TRUE(sounds.CheckFileExist("jingle"));
    EXPECT_EQ(Preload(sounds, "jingle"), 0);
    EXPECT_EQ(server.RequestCount(), 0u);

    const support::LogCapture log;
    EXPECT_FALSE(sounds.CheckFileExist("sounds/hum"));
    EXPECT_TRUE(log.Contains("(ResmgrNative) File sounds/hum Exist False"));
}

TEST_F(ContentLoaders, AnImportedSongLoadsOnceAndTakesItsChartWithItWhenItIsGone) {
    const std::string music = FolderWith({{"mine.wav", SteadySound(0.25f)}});
    // The chart shares its name with the song gone.mp3, which is never written: failing to load
    // that song is what removes the chart.
    Write(NoteAssetManager::DIYNotePath() + "/gone.txt", "chart");
    std::string events;
    sounds.DIYAudioMissing.Connect(*this, [&] { events += "toast "; });
    // Clears the record first, so that the wait ends with an event of this load. The wait stops at
    // the first event, so "toast failed" also requires that the signal and the callback come
    // together, in that order.
    const auto load = [&](const std::string& path) {
        events.clear();
        sounds.PreLoadDIY(path, {*this, [&] { events += "loaded"; }}, {*this, [&] { events += "failed"; }});
        support::RunUntil([&] { return !events.empty(); });
        return events;
    };

    EXPECT_EQ(load(""), "toast failed");
    EXPECT_EQ(load("file://" + music + "/mine.wav"), "loaded");
    RemoveFile(music + "/mine.wav");
    // The file has been removed, so this succeeds only because the song of the same path is still
    // held in memory.
    EXPECT_EQ(load("file://" + music + "/mine.wav"), "loaded");

    notes.PreLoadDIY("gone");
    EXPECT_EQ(*notes.Load("gone", true), "chart");
    EXPECT_EQ(load("file://" + music + "/gone.mp3"), "toast failed");
    // The failed load also lets go of the song imported before it.
    EXPECT_EQ(sounds.LoadDIY(), nullptr);
    notes.PreLoadDIY("gone", {*this, [&] { events = "no chart"; }});
    // No frame runs in between: a missing chart is reported from within PreLoadDIY.
    EXPECT_EQ(events, "no chart");
}

TEST_F(ContentLoaders, OnlyPinnedArchivesSurviveUnloadingAll) {
    // The manifests are written by hand because both archives belong to a config group of their
    // own, which the fixture's shipment does not contain.
    resources.localurl = FolderWith({{kIndex, "Ver:1\nconfig/game-112||h|2\n"},
                                     {"config/game-112.ver.txt", "Ver:1|FileCount:2\nkept|h|1\nloose|h|1\n"},
                                     {"config/game-112/kept", "K"},
                                     {"config/game-112/loose", "L"}});
    UpdateHelper::Instance().BeginUpdate("", {"config/game-112"}, 5, false);
    // The last argument pins the archive. Upper case is used on purpose: archive and asset names
    // are matched without regard to case, here and for "Loose" below.
    ResourceManager::LoadAssetBundle("KEPT", {}, true);
    ResourceManager::LoadAssetBundle("loose", {});
    Drain();
    EXPECT_EQ(*ResourceManager::LoadAsset<TextAsset>("Loose", "loose"), "L");
    // The archive is loaded but holds no asset of that name, so the answer is null rather than the
    // archive's one text.
    EXPECT_EQ(ResourceManager::LoadAsset<TextAsset>("loose", "other"), nullptr);

    ResourceManager::UnloadAllAssetBunblde();
    EXPECT_EQ(*ResourceManager::LoadAsset<TextAsset>("kept", "kept"), "K");
    EXPECT_EQ(ResourceManager::LoadAsset<TextAsset>("loose", "loose"), nullptr);
}

TEST_F(ContentLoaders, UnloadingAllSoundsKeepsOnlyTheMenuMusicInMemory) {
    AddAssets({{"Sounds/Songs/bgm_home.wav", SteadySound(0.25f)}, {"Sounds/Songs/tune.wav", SteadySound(0.5f)}});
    // Weak pointers watch the clips without keeping them alive, so expiry shows that the manager
    // gave up its own reference. A shared pointer here would make every clip survive.
    const std::weak_ptr<const AudioClip> music = sounds.Load("bgm_home");
    const std::weak_ptr<const AudioClip> tune = sounds.Load("tune");
    ASSERT_FALSE(music.expired());
    ASSERT_FALSE(tune.expired());

    sounds.UnloadAll();
    EXPECT_TRUE(tune.expired());
    ASSERT_FALSE(music.expired());
    EXPECT_EQ(sounds.Load("bgm_home"), music.lock()) << "found again, not read again";
    EXPECT_EQ(Preload(sounds, "bgm_home"), 0);
    EXPECT_NE(sounds.Load("tune"), nullptr);
}

/// Each picture is known by its width.
class ContentSprites : public ContentFixture {
protected:
    // Scene and store icons share one folder, and the scene list begins with a folder that has no
    // pictures, which must not stop the search. The pictures are added before the manager is
    // built, because files added later are not picked up by its atlases.
    ContentSprites() {
        AddAssets({{"a/plain.svg", Picture(1)},
                   {"b/second.svg", Picture(2)},
                   {"gifts/1000.svg", Picture(3)},
                   {"scenes/1001.svg", Picture(4)},
                   {"scenes/old/1002.svg", Picture(5)},
                   {"day/3.yaml", "shader: Unlit"},
                   {"night/3.yaml", "shader: Unlit"}});
        support::Build(
            R"(SpriteManager: {m_coverNameArr: [a, b], m_rewardIconNameArr: [gifts], m_default_cover: a/plain,
                                          m_sceneIconNameArr: [nowhere, scenes], m_storeIconNameArr: [scenes],
                                          _backgourndMats: [day/3, night/3],
                                          _backgroundColorDatas: ["#FF0000", "#0000FF"]})");
    }

    static Image& NewImage() { return support::Build("Image: {}").Require<Image>(); }
    static float Shown(const Image& image) { return image.GetSprite()->Size().x; }
};

// A known cover shows its own width, 2. An absent reward or actor picture falls back to
// gifts/1000, width 3, and an absent store picture to the default cover, width 1.
TEST_F(ContentSprites, EachKindOfPictureHasItsFallback) {
    SpriteManager& sprites = SpriteManager::Instance();
    Image& image = NewImage();

    sprites.SetCoverImage(image, "second");
    EXPECT_EQ(Shown(image), 2);
    sprites.SetRewardIcon(image, "absent");
    EXPECT_EQ(Shown(image), 3);
    sprites.SetActorImage(image, "absent");
    EXPECT_EQ(Shown(image), 3);
    sprites.SetStoreImage(image, "absent");
    EXPECT_EQ(Shown(image), 1);

    // The key is the number in the material's name, so day/3 and night/3 both claim 3. The first
    // entry wins, and its colour comes from the same position in the colour list: #FF0000, whose
    // red is 1.
    EXPECT_EQ(sprites.BackgroundMatDic.at(3).Mat, Material::Load("day/3"));
    EXPECT_EQ(sprites.BackgroundMatDic.at(3).FogColor.r, 1);
}

TEST_F(ContentSprites, AnAtlasHoldsOnlyThePicturesDirectlyInItsFolderByTheirExactNames) {
    AddAssets({{"scenes/1003.svg", Picture(6)}});
    SpriteManager& sprites = SpriteManager::Instance();
    Image& image = NewImage();
    const struct {
        std::string name;
        float shown;
    } cases[] = {{"1001", 4}, {"old/1002", 1}, {"1002", 1}, {"1001.svg", 1}, {"../scenes/1001", 1}, {"1003", 1}};
    for (const auto& [name, shown] : cases) {
        sprites.SetSceneIconImage(image, name);
        EXPECT_EQ(Shown(image), shown) << name;
    }

    Image& boxed = support::Build("Rect: {size: 50}\nImage: {}").Require<Image>();
    sprites.SetStoreImage(boxed, "1001");
    EXPECT_EQ(boxed.Box().Width(), 50);
    // With the last argument set, the box takes the picture's width: 50 becomes 4. Without it, the
    // box keeps its size.
    sprites.SetStoreImage(boxed, "1001", true);
    EXPECT_EQ(boxed.Box().Width(), 4);
}

TEST_F(ContentSprites, ALateCoverLandsOnlyOnTheImagesThatStillWantIt) {
    // The bytes are SVG under a .png name, so the picture must be recognised by its content.
    server.Publish(2, {{"resources/covers/late.png", Picture(9)}});
    StartUp();
    SpriteManager& sprites = SpriteManager::Instance();
    Image& waiting = NewImage();
    Image& rebound = NewImage();
    Image& destroyed = NewImage();
    for (Image* image : {&waiting, &rebound, &destroyed}) sprites.SetCoverImage(*image, "late");
    // Before the download ends, one image is given another cover and one is destroyed. The
    // arriving picture must skip both and reach only the image that still shows the default.
    sprites.SetCoverImage(rebound, "second");
    Destroy(&destroyed.Object());
    EXPECT_EQ(Shown(waiting), 1);

    Drain();
    EXPECT_EQ(Shown(waiting), 9);
    EXPECT_EQ(Shown(rebound), 2);

    sprites.SetCoverImage(rebound, "late");
    EXPECT_EQ(Shown(rebound), 9);
    // Three images waited and one asked again later, yet a single request served them all.
    EXPECT_EQ(server.RangesAsked("resources/covers/late.png").size(), 1u);
}

TEST_F(ContentSprites, ACoverThatIsNoPictureIsAskedForOnceAStart) {
    constexpr char kCover[] = "resources/covers/torn.png";
    server.Publish(2, {{kCover, "<html><body>Not found</body></html>"}});
    SpriteManager& sprites = SpriteManager::Instance();
    Image& image = NewImage();
    for (const size_t start : {1u, 2u}) {
        SCOPED_TRACE(start);
        StartUp();
        // Showing the cover three times costs one request per start, as the failed picture is
        // remembered until the next StartUp.
        for (int shown = 0; shown < 3; ++shown) {
            sprites.SetCoverImage(image, "torn");
            Drain();
            EXPECT_EQ(Shown(image), 1) << "the default cover";
        }
        EXPECT_EQ(server.RangesAsked(kCover).size(), start);
    }
}

}  // namespace
}  // namespace game
