/*
 * Names the strings that callers hand to SoundManager's PlaySound, as the outfit pick-ups do with
 * Change and the level-end diamonds with DiamondFly. The spellings mix cases and some differ from
 * the constant's own name: Magnet holds MagnetBooster, so copy a tag exactly.
 */
#pragma once

/// The names of sound effects.
namespace game::SoundTagType {

inline constexpr char Settlement_Star[] = "settlement_star";
inline constexpr char Settlement_Fail[] = "SettlementFailed";
inline constexpr char Revive_Count[] = "count";
inline constexpr char cheer[] = "cheer";
inline constexpr char HitTurntable[] = "HitTurntable";
inline constexpr char Add_Diamond_Sound[] = "add_diamond";
inline constexpr char Button_Click[] = "button_click";
inline constexpr char CaiDai[] = "caidai";
inline constexpr char CutHair[] = "cuthair";
inline constexpr char Magnet[] = "MagnetBooster";
inline constexpr char Final[] = "final";
inline constexpr char FinalJump[] = "finalJump";
inline constexpr char Swing[] = "swing";
inline constexpr char Jump[] = "jump";
inline constexpr char DiamondFly[] = "DiamondFly";
inline constexpr char Change[] = "change";
inline constexpr char Color[] = "color";

}  // namespace game::SoundTagType
