#pragma once

#include <string>

#include "engine/core/color.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/property.hpp"

/// The player's settings, counters and choices. All that is stored has `Get()` and `Set()`, and nothing is cached.
/// What others must do when a value changes goes through `PlayerSignals`.
namespace game::MyDataManager {

/// The colours of the song cards' difficulty labels, from 1 to 4.
inline constexpr Color EasyColor = Color::FromBytes(0x22, 0xC9, 0x06);
inline constexpr Color HardColor = Color::FromBytes(0xFF, 0x96, 0x00);
inline constexpr Color ExpertColor = Color::FromBytes(0xF9, 0x54, 0xFF);
inline constexpr Color ChallengeColor = Color::FromBytes(0xFF, 0xCD, 0xFF);

/// Milliseconds.
inline constexpr int Vibrate_Time_Fierce = 25;

/// Seconds.
inline constexpr int DefalutOpenAdWaitTime = 0;

/// These last only as long as the process.
inline int PopRateUsTimesDuringThisRunning = 0;
inline int GetThreeStarTimes = 0;
inline bool FirstStart = true;
inline bool HideBuilding = false;
inline bool isAutoRun = false;

/// The A/B channel, which is assigned on first use. `SetChannel` is for the developer console.
extern const ReadOnlyProperty<std::string> OtherChannel;
void SetChannel(const std::string& str);

/// The player's choice; until there is one, the device's language if the game has it, else "English".
extern const Property<std::string> Language;

extern const Property<int> DiamondCount;
extern const Property<int> PlayerLevel;
inline const Preference<int> StarCount{"StarCount", 0};
inline const Preference<int> ReviveTimes{"ReviveTimes", 0};
inline const Preference<int> OpenSettlementWndTimes{"PlayGameTimes", 0};
inline const Preference<float> GetDiamondsPercent{"GetDiamondsPercent", 0};

/// Until one is stored, the id of the catalogue's first song.
extern const Property<int> LastPlaySongId;
extern const Property<int> CurrentSceneId;

/// The ids of the equipped clothes, board and hair. Never 0.
extern const Property<int> PlayerSkinID;
extern const Property<int> PlayerSurferID;
extern const Property<int> PlayerHairID;

extern const Property<bool> IsVibrate;
inline const Preference<float> DragSensitive{"DragSensitive", 8};

/// Milliseconds.
inline const Preference<int> MusicDelayTime{"MusicDelayTime", 0};

extern const Property<bool> IsFirstStart;
extern const Property<bool> IsFirstInGameWnd;

/// False throughout the first process of an install, and true in all later ones.
extern const ReadOnlyProperty<bool> IsNoFirstGame;

/// The day of the last start: year × 1000 + day of the year.
inline const Preference<int> GameDayofYear{"GameDayofYear", 0};
inline const Preference<bool> IsOldUserNextDay{"IsOldUserNextDay", false};
inline const Preference<bool> DayAutoPopPrepareSkin{"DayAutoPopPrepareSkin", false};
inline const Preference<bool> NewUserAutoPopPrepareSkinPanel{"NewUserAutoPopPrepareSkinPanel", false};
inline const Preference<int> NotClickWeaponBtnInPlayGameWndTimes{"NotClickWeaponBtnInPlayGameWndTimes", 0};

/// A day without a time. A stored text that is no date reads as the first day of year 1.
extern const Property<LocalTime> LastPrePareWndDate;

extern const Property<bool> ShowShopRedPoint;
inline const Preference<bool> SongListRedPoint{"SongListRedPoint", true};
inline const Preference<bool> ClickMainMenuShopBtn{"ClickMainMenuShopBtn", false};

inline const Preference<bool> RateUsIsAlready{"RateUsIsAlready", false};
inline const Preference<bool> IsCanPopRateUs{"IsClickRate", true};
inline const Preference<int> OpenRateUsWndTimes{"OpenRateUsWndTimes", 0};
inline const Preference<std::string> PopRateUsDateAndTimes{"PopRateUsDateAndTimes", "1/1/1970#0"};
inline const Preference<std::string> LastPopRateUsWndTime{"LastPopRateUsWndTime", ""};

/// The answer to the prompt that asks whether the player may be tracked.
inline const Preference<int> ATTResult{"ATTResult", 0};

/// The counters of `DataManager`, without its daily reset.
inline const Preference<int> DayAdvCount{"DayAdvCount", 0};
inline const Preference<int> DayAdiCount{"DayAdiCount", 0};

/// An `EDebugLevel`.
inline const Preference<int> DebugLevel{"DebugLevel", 4};

/// Set from the developer console.
inline const Preference<int> IsDebug{"IsDebug", 0};
inline const Preference<bool> AutoRun{"AutoRun", false};
inline const Preference<bool> UseGreenScene{"UseGreenScene", false};
inline const Preference<float> Sensitivity{"Sensitivity", 7};
inline const Preference<float> CMDeadZoneWidth{"CMDeadZoneWidth", 0.8f};
inline const Preference<float> CMCameraDistanRate{"CMCameraDistanRate", 1};
inline const Preference<float> HairLength{"HiarLength", 0.04f};
inline const Preference<float> SawMoveSpeed{"SawMoveSpeed", -1};

}  // namespace game::MyDataManager
