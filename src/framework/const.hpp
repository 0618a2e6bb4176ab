#pragma once

#include "framework/prelude.hpp"

namespace game::Const {

inline constexpr char kAppVersion[] = "1.0.0";

/// The index of all resource groups.
inline constexpr char FILE_VERSION[] = "allver-112.ver.txt";

inline constexpr char RES_GROUP[] = "game-112";
inline constexpr char RES_GROUP1[] = "resources";

/// The folders of the version files and of the data tables.
inline constexpr char RES_BASE[] = "config";
inline constexpr char ResTables[] = "tables";

/// Seconds.
inline constexpr float UI_Fade_Time = 1;

}  // namespace game::Const
