/*
 * Gives each tag string a constant, so that a misspelt tag in code fails to compile instead of
 * silently matching nothing. Each constant is spelt exactly like its string.
 */
#pragma once

/// The tags by which triggers tell objects apart.
namespace game::ObjectTagType {

// These are character arrays: compare their text, for instance through a `std::string_view`, as
// `==` between two arrays compares addresses. Match whole tags, because `Road` also begins
// `RoadFall`, `RoadSoonEnd` and `RoadEnd`.
inline constexpr char Road[] = "Road";
inline constexpr char RoadFall[] = "RoadFall";
inline constexpr char Player[] = "Player";
inline constexpr char ObsStar[] = "ObsStar";
inline constexpr char SoundPoint[] = "SoundPoint";
inline constexpr char MissPoint[] = "MissPoint";
inline constexpr char Obstacle[] = "Obstacle";
inline constexpr char RoadSoonEnd[] = "RoadSoonEnd";
inline constexpr char HamB[] = "HamB";
inline constexpr char TutorialArrow[] = "TutorialArrow";
inline constexpr char Ramp[] = "Ramp";
inline constexpr char Turntable[] = "Turntable";
inline constexpr char RoadEnd[] = "RoadEnd";
// The numbers run from 1 to 10, and a search for `TurntableFan1` as a prefix would find
// `TurntableFan10` too.
inline constexpr char TurntableFan1[] = "TurntableFan1";
inline constexpr char TurntableFan2[] = "TurntableFan2";
inline constexpr char TurntableFan3[] = "TurntableFan3";
inline constexpr char TurntableFan4[] = "TurntableFan4";
inline constexpr char TurntableFan5[] = "TurntableFan5";
inline constexpr char TurntableFan6[] = "TurntableFan6";
inline constexpr char TurntableFan7[] = "TurntableFan7";
inline constexpr char TurntableFan8[] = "TurntableFan8";
inline constexpr char TurntableFan9[] = "TurntableFan9";
inline constexpr char TurntableFan10[] = "TurntableFan10";
inline constexpr char SpeedUp[] = "SpeedUp";
// The spelling is part of the tag, and an object must carry it letter for letter.
inline constexpr char UnFallTurtable[] = "UnFallTurtable";
inline constexpr char Depart[] = "Depart";
inline constexpr char CurvedStart[] = "CurvedStart";
inline constexpr char DepartFront[] = "DepartFront";
inline constexpr char uvMoverStart[] = "uvMoverStart";
inline constexpr char DepartEnd[] = "DepartEnd";
inline constexpr char ChangeColor[] = "ChangeColor";
inline constexpr char Ham[] = "Ham";
inline constexpr char ChangeColorShow[] = "ChangeColorShow";

}  // namespace game::ObjectTagType
