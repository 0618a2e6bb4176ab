/*
 * Packs a file's state and update mark into one stored code: downloaded and needing an update
 * gives 2 + 16 = 18.
 */
#include "content/manifests/res_info.hpp"

#include "engine/core/text.hpp"

namespace game {

manifest::FileLine ResInfo::ToLine() const {
    return {name, hash, size, state + (needupdate ? ResState_NeedUpdate : 0)};
}

std::vector<std::string_view> ResInfo::GetPathList(std::string_view path) { return engine::Split(path, "/\\"); }

}  // namespace game
