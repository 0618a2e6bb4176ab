/*
 * Acts on the running game at random through the driver, as a stress test. Each turn draws one
 * weighted action, which posts input, plays script steps or changes settings, and most of them let
 * game time pass. After each turn the engine's fault count and the wallet are checked. When the
 * time is up, ad settings are put back and random taps must lead into a run that keeps going.
 */
#include "playtest/monkey.hpp"

#include <fmt/core.h>

#include <array>
#include <filesystem>

#include "engine/core/random.hpp"
#include "engine/device/device.hpp"
#include "engine/device/input.hpp"
#include "engine/device/screen.hpp"
#include "engine/gui/hit_test.hpp"
#include "engine/gui/pointer_events.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/settings.hpp"
#include "framework/my_data_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "gameplay/run/run_mode.hpp"
#include "playtest/object_path.hpp"

namespace playtest {

using namespace engine;

namespace {

namespace fs = std::filesystem;

// ChangeAds sets one of these at a time and FindRun empties them all.
constexpr std::array kAdSettings{"ads_empty", "ads_broken", "ads_slow"};
constexpr double kSecondsToFindARun = 900;

/// The way from the pre-run window to the list of the player's own music.
constexpr std::array kWayToTheMusicFolder{"PrepareWnd/SonglistBtn", "SongListWnd/MySongs",
                                          "SongListWnd/DIYSongLoadCard/adBtn"};

/// A copy of the music folder that the monkey may take files from and put them back, as a player might, while the
/// setting points at it. The original is left as it was.
class MusicFolder {
public:
    MusicFolder() {
        // With no music folder set, m_copy stays empty, and that is how Change and the destructor
        // know to do nothing.
        if (MusicFolder::Setting().empty()) return;
        m_original = fs::absolute(MusicFolder::Setting());
        m_copy = fs::temp_directory_path() / "monkey-music-XXXXXX";
        std::string name = m_copy.string();
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make " + name);
        m_copy = name;
        fs::copy(m_original, m_copy, fs::copy_options::recursive);
        // The setting moves only once the copy is complete, so the game is never pointed at a
        // half-filled folder.
        Device::MusicFolder.Set(m_copy.string());
    }
    MusicFolder(const MusicFolder&) = delete;
    ~MusicFolder() {
        if (m_copy.empty()) return;
        Device::MusicFolder.Set(m_original.string());
        // The overload with an error code keeps a failed removal from throwing out of the
        // destructor.
        std::error_code ignored;
        fs::remove_all(m_copy, ignored);
    }

    /// Takes a file away, or puts one back.
    void Change(RandomSource& random) {
        if (m_copy.empty()) return;
        std::vector<fs::path> files;
        // The list comes from the original, so files now missing from the copy can still be drawn
        // and put back.
        for (const auto& entry : fs::recursive_directory_iterator(m_original)) {
            if (entry.is_regular_file()) files.push_back(fs::relative(entry.path(), m_original));
        }
        if (files.empty()) return;
        const fs::path& file = files[random.Range(0, static_cast<int>(files.size()))];
        // remove() answers false when the file is not there, which makes this one call both the
        // test and the taking. With a single file, calls take it, put it back and take it again.
        // Folders stay in place, so copy_file finds its target folder.
        if (fs::remove(m_copy / file)) {
            Log::Info("The monkey takes away " + file.string());
        } else {
            Log::Info("The monkey puts back " + file.string());
            fs::copy_file(m_original / file, m_copy / file);
        }
    }

private:
    static const std::string& Setting() { return Device::MusicFolder.Get(); }

    fs::path m_original;
    fs::path m_copy;
};

class Monkey {
public:
    // One number from the shared generator seeds a generator of its own, so the monkey's later
    // draws do not shift the game's.
    explicit Monkey(Driver& driver) : m_driver(driver), m_random(Random().Next()) {}

    void Act() {
        using Action = void (Monkey::*)();
        // The shares add up to 100, matching the range of the draw; with a smaller sum some turns
        // would do nothing.
        constexpr std::pair<int, Action> kActionsByPercent[] = {
            {43, &Monkey::TapAnyControl},
            {10, &Monkey::TapAnywhere},
            {12, &Monkey::Drag},
            {3, &Monkey::Wheel},
            {4, &Monkey::Type},
            {3, &Monkey::Stall},
            {2, &Monkey::Leave},
            {1, &Monkey::Resize},
            {3, &Monkey::ChangeAds},
            {9, &Monkey::Wait},
            {4, &Monkey::Ride},
            {5, &Monkey::Import},
            {1, &Monkey::ChangeMusicFolder},
        };
        // Each share is subtracted until the draw falls below zero. A draw of 54 becomes 11 after
        // the first entry, 1 after the second and -11 at the third, so it drags.
        int draw = m_random.Range(0, 100);
        for (const auto& [percent, action] : kActionsByPercent) {
            if ((draw -= percent) < 0) return (this->*action)();
        }
    }

    void FindRun() {
        // Undoes what ChangeAds may have left, so a spoiled ad cannot block the way into a run.
        for (const char* setting : kAdSettings) Settings::Set(setting, "");
        m_driver.watchesAds = true;
        for (const double end = WallClock::SinceStartup() + kSecondsToFindARun; WallClock::SinceStartup() < end;) {
            // RunUntil answers false when its time runs out, so here false is the good case: the
            // rider kept going for the whole second. Otherwise one more control is tapped and the
            // test starts again.
            const bool wentForASecond = !m_driver.RunUntil([] { return !RiderGoes(); }, 1);
            if (wentForASecond && IsShown(FindByPath("IngameWnd"))) return;
            TapAnyControl();
        }
        throw std::runtime_error("no way leads back into a run");
    }

private:
    /// Every mode answers this, whatever clock it keeps.
    static bool RiderGoes() { return game::RunMode::Current().CanPause(); }

    template <class Choices>
    auto Pick(const Choices& choices) {
        // Returns a copy, since callers also pass temporary arrays. The choices must not be empty,
        // and the index relies on Range leaving out its upper end.
        return choices[m_random.Range(0, static_cast<int>(choices.size()))];
    }

    Vec2 Anywhere() { return Vec2{m_random.Value(), m_random.Value()} * Screen::Size(); }

    void TapAnyControl() {
        // With nothing to tap, time must still pass, or the game could never bring up a control.
        if (!TapControl()) m_driver.RunFor(0.2);
    }

    /// Among the controls that a tap would reach, one whose path holds `within`. Answers whether there was one.
    bool TapControl(std::string_view within = {}) {
        std::vector<SceneObject*> controls;
        // Listeners are found by interface, so the cast goes across to the component that
        // implements it and throws if there is none.
        for (PressListener* listener : FindComponents<PressListener>()) {
            SceneObject& object = dynamic_cast<Component&>(*listener).Object();
            // An empty `within` is found at position 0 of every path, so it lets all reachable
            // controls through.
            if (Gui::WouldReceiveTap(object) && object.Path().find(within) != std::string::npos) {
                controls.push_back(&object);
            }
        }
        if (controls.empty()) return false;
        Tap(*Pick(controls));
        return true;
    }

    // The control must have a visible area; both callers have just checked that it would receive a
    // tap.
    void Tap(SceneObject& control) {
        Log::Info("The monkey taps " + control.Path());
        // Measured once, so later taps of a burst land on the same spot even if the first one
        // moved or closed the control.
        const Vec2 point = Gui::VisibleArea(control)->Centre();
        // One time in eight it is a burst of 2 to 9 taps.
        const int taps = m_random.Range(0, 8) == 0 ? m_random.Range(2, 10) : 1;
        for (int i = 0; i < taps; ++i) m_driver.Stroke(point, point, 0);
        m_driver.RunFor(Pick(std::array{0.0, 0.1, 0.5, 1.5}));
    }

    /// Taps it once it can be tapped, if that is soon.
    bool TapWhenReady(const char* path) {
        constexpr double kPatienceSeconds = 3;
        const auto ready = [path] {
            SceneObject* control = FindByPath(path);
            return control && IsShown(control) && Gui::WouldReceiveTap(*control);
        };
        if (!m_driver.RunUntil(ready, kPatienceSeconds)) return false;
        // Looked up afresh, because frames have passed and the object may have been replaced since
        // an earlier look.
        Tap(*FindByPath(path));
        return true;
    }

    /// Random taps seldom find their way this deep, and an import is what a newcomer tries first.
    void Import() {
        const auto searching = [] { return IsShown(FindByPath("DIYSearchWnd")); };
        for (const char* step : kWayToTheMusicFolder) {
            // A step that fails does not end the walk, so it can begin from any window along the
            // way. Once the search window shows, the remaining steps are skipped.
            if (!searching()) TapWhenReady(step);
        }
        if (!m_driver.RunUntil(searching, 3)) return;
        if (m_random.Range(0, 2) == 0) Scroll();
        if (!TapControl("DIYSongCard") || !TapWhenReady("DIYSongCofirmWnd/continueBtn")) return;
        // Waits up to 60 seconds for the confirmation to close; whether it did is not asked, as
        // the next tap has its own wait.
        m_driver.RunUntil([] { return !IsShown(FindByPath("DIYSongCofirmWnd")); }, 60);
        if (m_random.Range(0, 2) == 0 && TapWhenReady("PrepareWnd/StartBtn")) Ride();
    }

    void Scroll() {
        // The stroke begins at 0.8 of the screen's height and ends between 0.1 and 0.7, so it
        // always goes the same way, by at least a tenth of the height.
        const Vec2 from = Vec2{0.5f, 0.8f} * Screen::Size();
        const Vec2 to = Vec2{0.5f, m_random.Range(0.1f, 0.7f)} * Screen::Size();
        m_driver.Stroke(from, to, 0.3);
        m_driver.RunFor(1);
    }

    void ChangeMusicFolder() { m_musicFolder.Change(m_random); }

    void TapAnywhere() {
        const Vec2 point = Anywhere();
        m_driver.Stroke(point, point, 0);
    }

    void Drag() {
        const Vec2 from = Anywhere();
        const Vec2 to = Anywhere();
        m_driver.Stroke(from, to, m_random.Range(0.0f, 0.6f));
    }

    void Wheel() {
        // Sets the pointer's place before the wheel turns. No frame is run here; that is left to
        // the next action.
        Input::PostPointerMove(Anywhere());
        Input::PostWheel({0, m_random.Range(-20, 20)});
    }

    void Type() {
        // Mixes several writing systems, an emoji, bare blanks, format placeholders and a piece of
        // a path, whether or not a field has the focus.
        Input::PostText(Pick(std::array{"a", "SO", "  ", "Пе", "歌", "موج", "🎵", "%s{0}", "../", "7"}));
        const Input::Key key =
            Pick(std::array{Input::Key::Backspace, Input::Key::Return, Input::Key::Left, Input::Key{'f'}});
        for (const bool down : {true, false}) Input::PostKey(key, down);
    }

    void Stall() { m_driver.RunFrame(m_random.Range(0.05f, 3.0f)); }
    // Uses the script's own `background` step, so the clock jumps by that many seconds while the
    // game is paused.
    void Leave() { m_driver.Play(fmt::format("background {}", Pick(std::array{1, 90, 4000, 90000}))); }
    void Resize() { m_driver.Play(Pick(std::array{"resize 540 960", "resize 432 960", "resize 1280 720"})); }
    void Wait() { m_driver.RunFor(m_random.Range(0.0f, 4.0f)); }

    void ChangeAds() {
        const char* setting = Pick(kAdSettings);
        // Four of the seven choices are empty, so a setting is cleared more often than spoiled.
        Settings::Set(setting, Pick(std::array{"", "", "", "", "all", "rewarded", "interstitial"}));
        m_driver.watchesAds = m_random.Range(0, 2) == 0;
    }

    /// Left to itself the monkey would never see the end of a song.
    void Ride() {
        // The pilot steers until the rider stops or 130 seconds have passed, and is then switched
        // off so that its finger does not mix with the monkey's strokes.
        m_driver.pilotOn = true;
        m_driver.RunUntil([] { return !RiderGoes(); }, 130);
        m_driver.pilotOn = false;
    }

    Driver& m_driver;
    RandomSource m_random;
    // Lives as long as the monkey, so the setting is restored when RunMonkey returns or throws.
    MusicFolder m_musicFolder;
};

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
    driver.RunUntil([] { return game::GameController::Find() != nullptr; }, 10);
    // Made after the wait, since its constructor already reads the music folder setting.
    Monkey monkey(driver);
    for (const double end = driver.SecondsPlayed() + seconds; driver.SecondsPlayed() < end;) {
        monkey.Act();
        // Checked after every action, so the time in the message lies close to the cause.
        if (Log::FaultCount() > 0) throw std::runtime_error(fmt::format("after {:.0f} s", driver.SecondsPlayed()));
        if (game::MyDataManager::DiamondCount.Get() < 0) throw std::runtime_error("the wallet is negative");
    }
    monkey.FindRun();
}

}  // namespace playtest
