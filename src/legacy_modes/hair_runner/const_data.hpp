/*
 * Gathers the fixed values that the hair runner's code shares, so that scores, tags and durations
 * are the same wherever they are used.
 */
#pragma once

#include "engine/core/math.hpp"

/// The hair runner's measures, tags and timings.
namespace game::hair::ConstData {

inline constexpr engine::Vec3 PlyaerSpawnPos{0, 0, 0};
inline constexpr int ScoreBoardBaseScore = 10;
// Worth of one segment of the longest chain: a length of 12 makes a score of 60.
inline constexpr int SingleHairScore = 5;
inline constexpr float SpawnDelayTime = 0;
inline constexpr float SpawnDelayTimeToSecond = 0;

// The contact code compares these with an object's tag letter for letter, so a change here needs
// the same change on the scene's objects.
inline constexpr char AddHairTag[] = "HairAdder";
inline constexpr char SawTag[] = "Respawn";
inline constexpr char SwingTag[] = "JumpingBoard";
inline constexpr char MagnetTag[] = "Magnet";
inline constexpr char DoubleHair[] = "DoubleHair";
inline constexpr char Final[] = "Final";
inline constexpr char LieDown[] = "LieDown";
inline constexpr char HairBoneTag[] = "HairBone";
inline constexpr char PlayerTag[] = "Player";
inline constexpr char HoleTag[] = "Hole";
inline constexpr char StairStartTag[] = "StairStart";
inline constexpr char StairEndTag[] = "StairEnd";

inline constexpr int AdsAddDiamondNumber = 1000;
inline constexpr engine::Vec3 StairScale{1, 0.5f, 1};
inline constexpr float StairHeight = 0.3f;
inline constexpr engine::Vec3 StairRotate{-11, 0, 0};
inline constexpr float MagnetTime = 5;
inline constexpr float DoubleHairTime = 5;
inline constexpr float DefaultCameraDistance = 2.5f;
inline constexpr int DefaultBakcgroundId = 1001;

}  // namespace game::hair::ConstData
