/*
 * Turns a typed text into actions on the game's data, the current run and the services.
 * `RunConsoleText` walks `kCommands` from top to bottom, and a row that matches gets the text
 * without its key as its argument. A command reports trouble by throwing, which ends the walk but
 * keeps what earlier rows did. The text is then tried as a channel id, and the strongest exit
 * asked for goes back to the window.
 */
#include "devtools/console/commands.hpp"

#include <algorithm>
#include <cmath>

#include "devtools/authoring/music_maker_mono.hpp"
#include "engine/core/text.hpp"
#include "engine/core/time.hpp"
#include "engine/scene/frame.hpp"
#include "framework/game_log.hpp"
#include "framework/gold_finger_manager.hpp"
#include "framework/my_data_manager.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/channel_data.hpp"
#include "framework/tables/global_data.hpp"
#include "gameplay/player/player.hpp"
#include "gameplay/player/player_manager.hpp"
#include "gameplay/player/player_move.hpp"
#include "gameplay/road/road_manager.hpp"
#include "gameplay/run/game_controller.hpp"
#include "screens/rewards/get_reward_wnd.hpp"
#include "services/ads/ads_manager.hpp"
#include "services/ads/taichi.hpp"
#include "ui/root/ui_root.hpp"

namespace game {
namespace {

namespace Data = MyDataManager;
using Argument = const std::string&;

enum class Match { Contains, Equals, EqualsAnyCase };

struct Command {
    std::string_view key;
    Match match;
    void (*run)(Argument);
    ConsoleExit exit = ConsoleExit::Close;

    /// A longer key that ends in this one.
    std::string_view unless = {};

    // `Contains` and `Equals` heed case. `EqualsAnyCase` lowers only the text, so its key must be
    // written in lower case. The text "sawspeed@5" also contains "speed@", and `unless` keeps that
    // second row from running.
    bool Matches(const std::string& text) const {
        if (match != Match::Contains) return key == (match == Match::Equals ? text : ToLower(text));
        return text.find(key) != text.npos && (unless.empty() || text.find(unless) == text.npos);
    }
};

// Infinity and NaN are refused here, before a setter can take them.
float Decimal(Argument argument) {
    const float value = ParseFloat(argument);
    if (!std::isfinite(value)) throw FormatError("\"" + argument + "\" is not a finite number");
    return value;
}

// Turns a null pointer into an exception that `RunConsoleText` logs, so commands can use the
// result without a check of their own.
template <class T>
T& Needed(T* thing, const std::string& name) {
    if (!thing) throw std::runtime_error("there is no " + name);
    return *thing;
}

GameController& RunClock() { return Needed(GameController::Find(), "run clock"); }

PlayerMove& Mover() {
    return Needed(QV::PlayerManager::Instance().CurrentPlayer.Get(), "player").Object().Require<PlayerMove>();
}

void SetDebug(bool on) {
    Data::IsDebug.Set(on);
    // Without a run only the stored flag changes; that is no error here, unlike in `RunClock`.
    if (GameController* clock = GameController::Find()) clock->SetIngameDebugActive(on);
}

void ShowLog(Argument) {
    GameLog::DebugLevel = EDebugLevel::Debug;
    Data::DebugLevel.Set(static_cast<int>(EDebugLevel::Debug));
}

void ClearAndQuit(Argument) {
    Preferences::DeleteAll();
    Frame::RequestQuit();
}

void AddDiamonds(Argument argument) {
    int sum = 0;
    // The sum is checked before it is stored: 2147483600 and 100 exceed the largest `int`,
    // 2147483647, and leave the count as it was.
    if (__builtin_add_overflow(Data::DiamondCount.Get(), ParseInt(argument), &sum))
        throw FormatError("that is too many diamonds");
    Data::DiamondCount.Set(sum);
}

void ToggleFps(Argument) {
    GoldFingerManager::showFps.Set(!GoldFingerManager::showFps.Get());
    if (UIItem* item = UIRoot::Instance().Fps()) item->SetActive(GoldFingerManager::showFps.Get());
}

void SetSpeed(Argument argument) {
    // The number, the player and the row are all obtained before anything is written, so if one is
    // missing the speed stays unchanged in all three places.
    const float speed = Decimal(argument);
    PlayerMove& mover = Mover();
    // A channel's variant of the settings may leave the speed to "Global" beneath it: that row is the one the road
    // reads.
    Needed(GlobalDataManager::Instance().RowNamed("MaleSpeed").get(), "row \"MaleSpeed\"").value = argument;
    QV::RoadManager::speed = speed;
    mover.Speed = speed;
}

using enum Match;

// A row that names no exit closes the window. A `Contains` key fires wherever it stands in the
// text, so a new key that lies inside a longer one needs `unless`, or both rows run.
constexpr Command kCommands[] = {
    {"sawspeed@", Contains, [](Argument a) { Data::SawMoveSpeed.Set(Decimal(a)); }},
    {"lmd@", Contains, [](Argument a) { Data::Sensitivity.Set(Decimal(a)); }},
    {"debugopen", Contains, [](Argument) { SetDebug(true); }},
    {"debugclose", Contains, [](Argument) { SetDebug(false); }},
    {"hair@", Contains, [](Argument a) { Data::HairLength.Set(Decimal(a)); }},
    {"cm@", Contains, [](Argument a) { Data::CMDeadZoneWidth.Set(Decimal(a)); }},
    {"tj@", Contains, [](Argument a) { Taichi::Instance().ImpressionSuccessRevenue001Event(Decimal(a)); }},
    {"cameraxd@", Contains, [](Argument a) { Decimal(a); }},
    {"logshow", Contains, ShowLog},
    {"zhengdong@", Contains, [](Argument a) { Decimal(a); }},
    {"addebug", Contains, [](Argument) { AdsManager::Instance().ShowDebugView(); }},
    {"clear", Equals, ClearAndQuit, ConsoleExit::Stay},
    {"zs@", Contains, AddDiamonds},
    {"fps", Equals, ToggleFps, ConsoleExit::Hide},
    {"channel@", Contains, Data::SetChannel},
    {"mdt@", Contains, [](Argument a) { Data::MusicDelayTime.Set(ParseInt(a)); }},
    {"adicount@", Contains, [](Argument a) { Data::DayAdiCount.Set(ParseInt(a)); }},
    {"advcount@", Contains, [](Argument a) { Data::DayAdvCount.Set(ParseInt(a)); }},
    {"autorun", EqualsAnyCase, [](Argument) { Data::isAutoRun = true; }},
    {"camera@", Contains, [](Argument a) { Data::CMCameraDistanRate.Set(Decimal(a)); }},
    {"showreward", EqualsAnyCase, [](Argument) { GetRewardWnd::Instance().Open(); }},
    {"DG_DragRotation@", Contains, [](Argument a) { Mover().DG_DragRotation = Decimal(a); }},
    {"xianzhen@", Contains, [](Argument a) { Time::SetTargetFrameRate(ParseInt(a)); }},
    {"autorunno", EqualsAnyCase, [](Argument) { Data::AutoRun.Set(false); }},
    {"musicmaker", EqualsAnyCase, [](Argument) { MusicMakerMono::Instance().InputSongs(); }},
    {"greenc", EqualsAnyCase, [](Argument) { Data::UseGreenScene.Set(true); }},
    {"greencno", EqualsAnyCase, [](Argument) { Data::UseGreenScene.Set(false); }},
    {"loaditemtime@", Contains, [](Argument a) { RunClock().LoadDetaTime = ParseInt(a); }},
    {"loadroadtime@", Contains, [](Argument a) { RunClock().LoadRoadDetaTime = ParseInt(a); }},
    {"speed@", Contains, SetSpeed, ConsoleExit::Close, "sawspeed@"},
};

/// A whole number on its own is the id of an A/B channel.
bool SwitchChannelById(const std::string& text) {
    // An id without a channel changes nothing and answers false, which leaves the exit to the
    // commands.
    const auto id = TryParseInt(text);
    const auto channel = id ? ChannelDataManager::Instance().GetItem(*id) : nullptr;
    if (channel) Data::SetChannel(channel->Name);
    return channel != nullptr;
}

}  // namespace

ConsoleExit RunConsoleText(const std::string& text) {
    ConsoleExit exit = ConsoleExit::Stay;
    try {
        for (const Command& command : kCommands) {
            if (!command.Matches(text)) continue;
            // What stands around the key is kept as the argument: "zs@100" gives "100".
            command.run(ReplaceAll(text, command.key, ""));
            // This is reached only if the command did not throw. It relies on the order Stay,
            // Hide, Close: a later `Hide` cannot undo a `Close`.
            exit = std::max(exit, command.exit);
        }
    } catch (const std::runtime_error& error) {
        Log::Error("The console stopped: " + std::string(error.what()));
    }
    // This is tried even after a command has failed. A bare number matches no key, so it arrives
    // here with `Stay`.
    return SwitchChannelById(text) ? ConsoleExit::Close : exit;
}

}  // namespace game
