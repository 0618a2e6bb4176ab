#include "playtest/monkey.hpp"

#include <fmt/core.h>

#include <array>

#include "engine/core/random.hpp"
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

constexpr std::array kAdSettings{"ads_empty", "ads_broken", "ads_slow"};
constexpr double kSecondsToFindARun = 900;

class Monkey {
public:
    explicit Monkey(Driver& driver) : m_driver(driver), m_random(Random().Next()) {}

    void Act() {
        using Action = void (Monkey::*)();
        constexpr std::pair<int, Action> kActionsByPercent[] = {
            {45, &Monkey::TapControl}, {10, &Monkey::TapAnywhere}, {12, &Monkey::Drag}, {3, &Monkey::Wheel},
            {4, &Monkey::Type},        {3, &Monkey::Stall},        {2, &Monkey::Leave}, {1, &Monkey::Resize},
            {3, &Monkey::ChangeAds},   {13, &Monkey::Wait},        {4, &Monkey::Ride},
        };
        int draw = m_random.Range(0, 100);
        for (const auto& [percent, action] : kActionsByPercent) {
            if ((draw -= percent) < 0) return (this->*action)();
        }
    }

    void FindRun() {
        for (const char* setting : kAdSettings) Settings::Set(setting, "");
        m_driver.watchesAds = true;
        for (const double end = WallClock::SinceStartup() + kSecondsToFindARun; WallClock::SinceStartup() < end;) {
            const bool wentForASecond = !m_driver.RunUntil([] { return !RiderGoes(); }, 1);
            if (wentForASecond && IsShown(FindByPath("IngameWnd"))) return;
            TapControl();
        }
        throw std::runtime_error("no way leads back into a run");
    }

private:
    /// Every mode answers this, whatever clock it keeps.
    static bool RiderGoes() { return game::RunMode::Current().CanPause(); }

    template <class Choices>
    auto Pick(const Choices& choices) {
        return choices[m_random.Range(0, static_cast<int>(choices.size()))];
    }

    Vec2 Anywhere() { return Vec2{m_random.Value(), m_random.Value()} * Screen::Size(); }

    void TapControl() {
        std::vector<SceneObject*> controls;
        for (PressListener* listener : FindComponents<PressListener>()) {
            SceneObject& object = dynamic_cast<Component&>(*listener).Object();
            if (Gui::WouldReceiveTap(object)) controls.push_back(&object);
        }
        if (controls.empty()) return m_driver.RunFor(0.2);

        SceneObject& control = *Pick(controls);
        Log::Info("The monkey taps " + control.Path());
        const Vec2 point = Gui::VisibleArea(control)->Centre();
        const int taps = m_random.Range(0, 8) == 0 ? m_random.Range(2, 10) : 1;
        for (int i = 0; i < taps; ++i) m_driver.Stroke(point, point, 0);
        m_driver.RunFor(Pick(std::array{0.0, 0.1, 0.5, 1.5}));
    }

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
        Input::PostPointerMove(Anywhere());
        Input::PostWheel({0, m_random.Range(-20, 20)});
    }

    void Type() {
        Input::PostText(Pick(std::array{"a", "SO", "  ", "Пе", "歌", "موج", "🎵", "%s{0}", "../", "7"}));
        const Input::Key key =
            Pick(std::array{Input::Key::Backspace, Input::Key::Return, Input::Key::Left, Input::Key{'f'}});
        for (const bool down : {true, false}) Input::PostKey(key, down);
    }

    void Stall() { m_driver.RunFrame(m_random.Range(0.05f, 3.0f)); }
    void Leave() { m_driver.Play(fmt::format("background {}", Pick(std::array{1, 90, 4000, 90000}))); }
    void Resize() { m_driver.Play(Pick(std::array{"resize 540 960", "resize 432 960", "resize 1280 720"})); }
    void Wait() { m_driver.RunFor(m_random.Range(0.0f, 4.0f)); }

    void ChangeAds() {
        const char* setting = Pick(kAdSettings);
        Settings::Set(setting, Pick(std::array{"", "", "", "", "all", "rewarded", "interstitial"}));
        m_driver.watchesAds = m_random.Range(0, 2) == 0;
    }

    /// Left to itself the monkey would never see the end of a song.
    void Ride() {
        m_driver.pilotOn = true;
        m_driver.RunUntil([] { return !RiderGoes(); }, 130);
        m_driver.pilotOn = false;
    }

    Driver& m_driver;
    RandomSource m_random;
};

}  // namespace

void RunMonkey(Driver& driver, double seconds) {
    driver.RunUntil([] { return game::GameController::Find() != nullptr; }, 10);
    Monkey monkey(driver);
    for (const double end = driver.SecondsPlayed() + seconds; driver.SecondsPlayed() < end;) {
        monkey.Act();
        if (Log::FaultCount() > 0) throw std::runtime_error(fmt::format("after {:.0f} s", driver.SecondsPlayed()));
        if (game::MyDataManager::DiamondCount.Get() < 0) throw std::runtime_error("the wallet is negative");
    }
    monkey.FindRun();
}

}  // namespace playtest
