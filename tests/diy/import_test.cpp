/*
 * Plays the import of a player's own audio files through the whole running game. A test writes a
 * file into a music folder of its own and starts the import directly, through the confirm window,
 * by a shared or dropped file, or from the song list. It then runs frames until the song is
 * current and can be started at PrepareWnd, or until a toast tells why not. Many tests also look
 * at the stored chart and preferences, and some let the pilot ride the level while deaths are
 * counted from the driver's trace.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <optional>

#include "diy/chart/diy_notes_writer.hpp"
#include "diy/import/diy_search_wnd.hpp"
#include "diy/import/diy_song_cofirm_wnd.hpp"
#include "diy/import/song_import.hpp"
#include "engine/core/resources.hpp"
#include "engine/device/input.hpp"
#include "engine/gui/text.hpp"
#include "engine/scene/frame.hpp"
#include "engine/scene/handlers.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/file_system.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "framework/tables/diy_data.hpp"
#include "gameplay/run/game_manager.hpp"
#include "playtest/driver.hpp"
#include "playtest/object_path.hpp"
#include "screens/home/prepare_wnd.hpp"
#include "screens/notices/ad_wating_wnd.hpp"
#include "screens/notices/hint_box_wnd.hpp"
#include "screens/results/rate_us_wnd.hpp"
#include "screens/results/settlement_wnd.hpp"
#include "screens/rewards/get_reward_wnd.hpp"
#include "support/audio.hpp"
#include "support/engine.hpp"

namespace game {
namespace {

using support::Recording;

/// A steady beat. At a low rate the analysis frames are long, and hits must be further apart to stand out.
Recording Song(double seconds, int sampleRate = 44100, int channels = 2) {
    // An analysis frame is 1470 samples long: 33 ms at 44100 Hz but 184 ms at 8000 Hz, where hits
    // half a second apart would be less than three frames from each other. The result is moved out
    // before the temporary recording ends.
    return std::move(Recording(seconds, sampleRate, channels).AddHitsEvery(sampleRate < 22050 ? 1.2 : 0.5));
}

/// The whole game at the pre-run window, with a music folder of its own.
class DiyImport : public testing::Test {
protected:
    // The driver can be built only once its options are filled in, which is why it is optional.
    // The music folder is a member declared before it, so the path exists by then.
    DiyImport() {
        playtest::Options options;
        options.preferences = {"my_is_first_start=0"};
        options.launch.settings = {"music_folder=" + music};
        driver.emplace(std::move(options));
        // Deaths add up over the whole test and are never reset, so a check for 0 after one song
        // also covers the songs before it.
        driver->trace.Recorded.Connect(m_life, [this](const std::string& event, const playtest::Trace::Values&) {
            if (event == "death") ++deaths;
        });
        driver->Play("until PrepareWnd\ngone StartUpWnd");
    }

    // Returns what the recording's own Save gives, which the tests pass on as the path to import.
    // Saving under a name that is in use replaces the file.
    std::string Save(const std::string& name, const Recording& recording, int format = support::kWav) {
        return recording.Save(music + "/" + name, format);
    }

    // The name alone is not enough: the window must be there before it is asked whether it can
    // start, and the waiting window must have gone, as it would cover the start button.
    static bool IsReady(const std::string& name) {
        const SongPtr song = GameManager::Instance().CurrentSongData();
        return song && song->Name == name && PrepareWnd::Exist() && PrepareWnd::CanStart() && !AdWatingWnd::Exist();
    }

    // Toasts are known by their text in the current language, so the key is translated first and
    // compared with the whole of each text in the window.
    static bool ShowsToast(const std::string& key) {
        const HintBoxWnd* toasts = HintBoxWnd::Find();
        if (!toasts) return false;
        const std::string text = UILocalization::Name(key);
        return std::ranges::any_of(toasts->WndObject()->GetAllInChildren<Text>(),
                                   [&](const Text* shown) { return shown->GetText() == text; });
    }

    /// Answers whether the file became the current song; else the toast that was shown must be that of the key.
    bool Import(const std::string& path, const std::string& toastKey = "") {
        // A toast left from an earlier import could have the same text and be taken for the answer
        // to this one, so it is given time to go.
        driver->RunUntil([] { return !HintBoxWnd::Exist(); }, 10);
        GlobalFunc::StartDIY(path);
        const std::string name = StemOf(path);
        // Without a key no toast ends the wait, and a failed import is noticed only when the time
        // is up. If a song of this name is already current the wait ends at once, so importing a
        // file again needs another sign.
        driver->RunUntil([&] { return IsReady(name) || (!toastKey.empty() && ShowsToast(toastKey)); }, 60);
        return IsReady(name);
    }

    /// The pilot rides the current song to the results, which are then put away.
    void PlayToTheEnd() {
        driver->Play("tap PrepareWnd/StartBtn\npilot on\nuntil SettlementWnd 300\npilot off");
        // The results and what they lead to are tested elsewhere.
        for (IWindow* window :
             std::initializer_list<IWindow*>{GetRewardWnd::Find(), RateUsWnd::Find(), SettlementWnd::Find()}) {
            if (window) window->Close();
        }
    }

    // An import leaves two things behind, the chart file and the path of the audio under the
    // song's id. Both must be there, as the song could not be played again from one alone.
    bool IsStored(const std::string& name) const {
        return FileExists(DIYData::NotesFolder() + "/" + name + ".txt") &&
               !Preferences::GetString("DIYaudioPath" + std::to_string(GlobalFunc::GetDIYSongId(name))).empty();
    }

    const std::string music = support::TemporaryFolder();
    std::optional<playtest::Driver> driver;
    int deaths = 0;

private:
    // Declared last and so destroyed first, which ends the link to the trace before the driver and
    // the counter that its handler uses are gone.
    Owner m_life;
};

TEST_F(DiyImport, AnyReadableFileBecomesTheCurrentSongAndAnyOtherGivesAToast) {
    // An empty toast key means that the import must succeed; otherwise it names the message that
    // the player must see.
    struct Case {
        std::string file;
        std::function<void(const std::string& path)> make;
        std::string toastKey;
    };
    // The recording and the format are copied into the returned function, as it is called long
    // after this one has returned.
    const auto save = [](Recording recording, int format = support::kWav) {
        return [=](const std::string& path) { recording.Save(path, format); };
    };
    const auto write = [](std::string bytes) {
        return [=](const std::string& path) { ASSERT_TRUE(WriteFileAtomically(path, bytes)); };
    };
    // Cuts a 50 s stereo recording to a number of bytes. With 16-bit samples a second takes 176400
    // bytes, so 7'000'000 leave about 39.7 s, enough for a chart. 30 bytes are less than the 44 of
    // a plain WAV header, so nothing can be read.
    const auto truncate = [](uintmax_t bytes) {
        return [=](const std::string& path) {
            Song(50).Save(path, support::kWav);
            std::filesystem::resize_file(path, bytes);
        };
    };
    Recording earlyBeats(40);
    // Fifteen hits from 0.5 to 7.5 s, then silence up to 40 s.
    for (double time = 0.5; time < 8; time += 0.5) earlyBeats.AddHit(time);
    // The readable files come first, with the cut one last among them, since the check after the
    // loop expects that song to survive the failures that follow. The hour-long files use low
    // rates to stay small; 8000 Hz is the lowest that MP3 has.
    const Case kCases[] = {
        {"plain.wav", save(Song(40)), ""},
        {"100% #1 \"live\" it's.mp3", save(Song(40), support::kMp3), ""},
        {"песня 海の歌 أغنية.flac", save(Song(40, 44100, 1), support::kFlac), ""},
        {"six.wav", save(Song(40, 44100, 6)), ""},
        {"low.wav", save(Song(40, 8000, 1)), ""},
        {"high.wav", save(Song(40, 96000)), ""},
        {"cut short.wav", truncate(7'000'000), ""},
        {"cut in the header.wav", truncate(30), "unable_to_find_mp3_file"},
        {"empty.mp3", write(""), "unable_to_find_mp3_file"},
        {"words.ogg", write("These words are no song."), "unable_to_find_mp3_file"},
        {"short.opus", save(Song(20, 48000), support::kOpus), "over_30_seconds"},
        {"hour-long mix.wav", save(Recording(60 * 60, 1000, 1)), "over_30_minutes"},
        {"hour-long mix.mp3", save(Recording(60 * 60, 8000, 1), support::kMp3), "over_30_minutes"},
        {"silence.wav", save(Recording(40)), "diy_no_beat"},
        // Beats in the first eight seconds alone are charted, but leave no room for a level.
        {"early beats.wav", save(earlyBeats), "diy_no_beat"},
    };
    for (const Case& test : kCases) {
        SCOPED_TRACE(test.file);
        const std::string path = music + "/" + test.file;
        test.make(path);
        EXPECT_EQ(Import(path, test.toastKey), test.toastKey.empty());
        if (!test.toastKey.empty()) {
            EXPECT_TRUE(ShowsToast(test.toastKey));
        }
        // A refused file must leave neither a chart nor a path behind, even if it got as far as
        // being charted, as the early beats do.
        EXPECT_EQ(IsStored(StemOf(path)), test.toastKey.empty());
        EXPECT_FALSE(AdWatingWnd::Exist());
        if (test.toastKey.empty()) {
            // Leaves the game at the pre-run window again, where the next import can become ready.
            PlayToTheEnd();
            EXPECT_EQ(deaths, 0);
        }
    }

    // The game goes on with the last song that could be imported, whose music stops sooner than its file says.
    EXPECT_EQ(GameManager::Instance().CurrentSongData()->Name, "cut short");
}

TEST_F(DiyImport, AFileImportedAgainReplacesItsChartAndAFailedImportKeepsIt) {
    // A chart that nobody took has left the writer's flag down: the import still waits for a chart of its own.
    DIYNotesWriter::isWriting = false;
    const std::string path = Save("song.wav", Song(40));
    ASSERT_TRUE(Import(path));
    EXPECT_TRUE(DIYNotesWriter::isWriting) << "the import took its chart";
    const std::string chartFile = DIYData::NotesFolder() + "/song.txt";
    const auto oldChart = ReadFile(chartFile);

    // The song is already the current one: the import is over once its chart has changed and the song is loaded again.
    Save("song.wav", Song(50));
    // Import would return at once here, because a song of this name is already current and ready.
    // The start is therefore made directly and the chart file is watched.
    GlobalFunc::StartDIY(path);
    // The contents are compared as optionals, so a file that is missing for a moment differs from
    // the old chart as well. The run that follows gives the song time to be loaded again before it
    // is asked for.
    ASSERT_TRUE(driver->RunUntil([&] { return ReadFile(chartFile) != oldChart; }, 60));
    driver->RunFor(1);
    ASSERT_TRUE(driver->RunUntil([] { return IsReady("song"); }, 20));
    const auto newChart = ReadFile(chartFile);
    // The second chart has taken the place of the first instead of being stored beside it.
    EXPECT_EQ(ListFiles(DIYData::NotesFolder()).size(), 1u);
    EXPECT_EQ(Preferences::GetInt("CurrentSongData_Id"), GlobalFunc::GetDIYSongId("song"));
    // Imported songs have ids below zero.
    EXPECT_LT(GlobalFunc::GetDIYSongId("song"), 0);

    // The file itself is now too short, but the chart made from its 50 s version must stay, and
    // the song must remain playable with it.
    Save("song.wav", Song(20));
    DIYSongCofirmWnd::AskToImport(path);
    driver->Play("tap DIYSongCofirmWnd/continueBtn\nuntil AdWatingWnd");
    EXPECT_TRUE(driver->RunUntil([] { return ShowsToast("over_30_seconds"); }, 60));
    EXPECT_FALSE(DIYSongCofirmWnd::Exist());
    EXPECT_FALSE(AdWatingWnd::Exist());
    EXPECT_EQ(ReadFile(chartFile), newChart);
    EXPECT_TRUE(IsReady("song"));
}

TEST_F(DiyImport, ANewerImportEndsAnOlderOne) {
    // The longer song is still being read or analysed a frame later.
    const std::string older = Save("older.wav", Song(180));
    const std::string newer = Save("newer.wav", Song(35));
    GlobalFunc::StartDIY(older);
    // One frame lets the older import get under way, so that the newer one has something to end.
    driver->RunFrame();
    EXPECT_TRUE(Import(newer));
    // Extra time in which the older import, were it still alive, could finish and make itself the
    // current song.
    driver->RunFor(3);
    EXPECT_TRUE(IsReady("newer"));
    EXPECT_FALSE(IsStored("older"));
}

TEST_F(DiyImport, ASongWhoseFileIsGoneOrNoLongerReadsSaysSoAloneAndTheGameGoesBackAtOnce) {
    const struct {
        const char* name;
        std::function<void(const std::string&)> spoil;
    } cases[] = {
        {"gone", [](const std::string& path) { std::filesystem::remove(path); }},
        {"spoilt", [](const std::string& path) { ASSERT_TRUE(WriteFileAtomically(path, "not a sound")); }},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string path = Save(std::string(test.name) + ".wav", Song(40));
        ASSERT_TRUE(Import(path));
        // A second song takes over as the current one, so that choosing the first from the list
        // has to read its file again. It is also the song that the game must fall back to.
        ASSERT_TRUE(Import(Save("kept.wav", Song(40))));
        test.spoil(path);

        driver->Play("tap PrepareWnd/SonglistBtn\ntap SongListWnd/MySongs\ntap \"SongListWnd/DIYSongCard[text=" +
                     std::string(test.name) + "]/PlayBtn\"");
        ASSERT_TRUE(driver->RunUntil([] { return ShowsToast("unable_to_find_mp3_file"); }, 2));
        // A file of the player's own has nothing to do with the connection.
        bool blamesTheNetwork = false;
        const auto watch = [&] { blamesTheNetwork = blamesTheNetwork || ShowsToast("network_failed"); };
        // The comma runs the watch at each poll before the readiness is looked at, so a wrong
        // toast is caught even if it is gone by the end.
        EXPECT_TRUE(driver->RunUntil([&] { return watch(), IsReady("kept"); }, 20));
        // The condition is never true, so this runs its full time and catches a wrong toast that
        // comes late.
        driver->RunUntil([&] { return watch(), false; }, 3);
        EXPECT_FALSE(blamesTheNetwork);
        // The chart goes with the audio that it belonged to, so the song is no longer kept as an
        // import.
        EXPECT_FALSE(FileExists(DIYData::NotesFolder() + "/" + test.name + ".txt"));
    }
}

TEST_F(DiyImport, AnImportedChartIsNamedInTheLogBeforeAndAfterItIsTaken) {
    const support::LogCapture log;
    ASSERT_TRUE(Import(Save("named.wav", Song(40))));
    // Exactly two such lines: a repeated load in between would add a third.
    EXPECT_EQ(std::ranges::count(log.lines, "m_currentSongData.Note:named"), 2);
}

TEST_F(DiyImport, AnImportedSongIsListedByItsWholeName) {
    // Only the last extension is dropped, so the dot after "Mr" must not end the name early.
    ASSERT_TRUE(Import(Save("Mr. Blue Sky.wav", Song(40))));
    driver->Play(
        "tap PrepareWnd/SonglistBtn\ntap SongListWnd/MySongs\n"
        "expect text \"SongListWnd/DIYSongCard/songName\" \"Mr. Blue Sky\"");
}

TEST_F(DiyImport, AFileSharedByAnotherAppIsImportedOnceThePlayerConfirms) {
    SceneObject* behaviour = FindObject("SongImportBehaviour");
    ASSERT_TRUE(behaviour);
    const auto share = [&](std::string path) {
        // Stands for the message that the platform side sends, whose scalar text is the path of
        // the shared file.
        SendMessage(*behaviour, "onSongExportFinish", {.kind = DataNode::Kind::Scalar, .text = std::move(path)});
        driver->RunFrame();
    };
    // Neither this word nor an empty text is a path, so no window may open for them.
    share("not_mp3");
    share("");
    EXPECT_FALSE(DIYSongCofirmWnd::Exist());

    share(Save("shared song.wav", Song(40)));
    driver->Play("expect text DIYSongCofirmWnd/musicNameTxt \"shared song\"\ntap DIYSongCofirmWnd/continueBtn");
    EXPECT_TRUE(driver->RunUntil([] { return IsReady("shared song"); }, 60));
    EXPECT_FALSE(DIYSongCofirmWnd::Exist());
}

TEST_F(DiyImport, AnAudioFileDroppedOnTheWindowIsOfferedForImportAndNoOtherFileIs) {
    const std::string notes = music + "/notes.txt";
    ASSERT_TRUE(WriteFileAtomically(notes, "la la la"));
    Input::PostDroppedFile(notes);
    driver->RunFrame();
    EXPECT_FALSE(DIYSongCofirmWnd::Exist());

    // Dropped while a full-screen ad stops the game, it is offered once the ad has gone.
    SceneObject& ad = SceneObject::Create("Ad");
    // The game counts as covered for as long as this object lives. The drop is held back
    // meanwhile, not lost.
    Frame::Cover(ad);
    Input::PostDroppedFile(Save("dropped song.wav", Song(40)));
    driver->RunFrame();
    EXPECT_FALSE(DIYSongCofirmWnd::Exist());
    Destroy(&ad);
    driver->RunFrame();
    driver->RunFrame();
    driver->Play("expect text DIYSongCofirmWnd/musicNameTxt \"dropped song\"");
}

TEST_F(DiyImport, TheSearchListsTheFilesThatHoldAnyOfTheWordsInAnyCase) {
    for (const char* name : {"other.flac", "my song.wav", "Love Me.mp3", "[x]+.y*.ogg", "notes.txt"}) {
        // The files are empty, as the list goes by name and extension and does not read them. The
        // text file is there to be left out.
        ASSERT_TRUE(WriteFileAtomically(music + "/" + name, ""));
    }
    GlobalFunc::OpenWnd<DIYSearchWnd>();
    driver->RunFrame();
    // Asks the window anew at each call, as the matches change with the search. Their order is by
    // character code: capital L, then the bracket, then small letters.
    const auto listed = [] {
        std::vector<std::string> names;
        for (const SongPtr& row : DIYSearchWnd::Find()->MatchList()) names.push_back(StemOf(row->Name));
        return names;
    };
    using testing::ElementsAre;
    EXPECT_THAT(listed(), ElementsAre("Love Me", "[x]+.y*", "my song", "other"));

    // A file matches if it holds at least one of the words, so "love song" finds two. Blanks
    // around a word do not count, and signs such as + and * stand for themselves.
    const std::pair<const char*, std::vector<std::string>> kQueries[] = {
        {"LOVE", {"Love Me"}},
        {"love song", {"Love Me", "my song"}},
        {"  ]+.y*  ", {"[x]+.y*"}},
        {"zzz", {}},
    };
    for (const auto& [query, names] : kQueries) {
        DIYSearchWnd::Find()->Search(query);
        EXPECT_EQ(listed(), names) << query;
    }
    // Emptying the field brings back the full list; the card of "other", which "love" had hidden,
    // shows that this has happened.
    driver->Play("type love\ntap DIYSearchWnd/CleanTxtBtn\nuntil \"DIYSearchWnd/DIYSongCard[text=other]\"");
    EXPECT_EQ(listed().size(), 4u);
    EXPECT_FALSE(playtest::IsShown(playtest::FindByPath("DIYSearchWnd/DIYSongCard/PlayBtn")));
}

TEST_F(DiyImport, ThePilotFinishesTheImportsOfEveryBuiltInSongAndOfVeryDenseAndVerySparseClips) {
    std::vector<std::string> paths;
    for (const std::string& name : Resources::List("Sounds/Songs")) {
        paths.push_back(music + "/" + FileNameOf(name));
        // Copied into the music folder so that the built-in songs go through the same import as a
        // player's files.
        std::filesystem::copy_file(Resources::Find(name).value(), paths.back());
    }
    Recording dense(70), sparse(90, 22050, 1);
    uint32_t noise = 5;
    // Ten hits a second from 0.8 s on. The top byte of the noise, 0 to 255, gives strengths from
    // 0.1 to just under 1. The fixed start and the unsigned wrap-around make the same clip on
    // every run.
    for (int step = 8; step * 0.1 < 69; ++step, noise = noise * 1664525 + 1013904223) {
        dense.AddHit(step * 0.1, 0.1f + 0.9f * static_cast<float>(noise >> 24) / 256);
    }
    // Gaps range from half a second to the 14 s between 70 and 84, so the level has to bridge long
    // silences.
    for (const double time : {2.0, 5.5, 6.0, 13.0, 24.0, 26.0, 27.0, 38.0, 45.0, 56.0, 66.5, 70.0, 84.0}) {
        sparse.AddHit(time);
    }
    paths.push_back(Save("dense.wav", dense));
    paths.push_back(Save("sparse.ogg", sparse, support::kVorbis));

    for (const std::string& path : paths) {
        SCOPED_TRACE(path);
        // An import that fails ends the test here, since the pilot would otherwise ride the song
        // before it and prove nothing about this one.
        ASSERT_TRUE(Import(path));
        PlayToTheEnd();
        EXPECT_EQ(deaths, 0);
    }
}

}  // namespace
}  // namespace game
