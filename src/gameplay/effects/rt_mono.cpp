/*
 * Answers lookups by name from lists of named entries that are filled through `Fields`. All the
 * finders share one search; those for objects and materials go through a wrapper that also logs a
 * miss with the holder's name.
 */
#include "gameplay/effects/rt_mono.hpp"

#include <algorithm>

#include "framework/game_log.hpp"
#include "gameplay/effects/image_index.hpp"

namespace game {
namespace {

// `{0}` takes the name of the holder and `{1}` the name that was asked for.
constexpr char kNoPart[] = "RTMono[{0}]上无控件[{1}]";
constexpr char kNoResource[] = "RTMono[{0}]上无对象[{1}]";

template <class T>
const T* Lookup(const NamedValues<T>& entries, std::string_view name) {
    // Searches from the front, which is why the first of two equal names wins. The result points
    // into the list and is good only while the list is unchanged.
    const auto entry = std::ranges::find(entries, name, &std::pair<std::string, T>::first);
    return entry == entries.end() ? nullptr : &entry->second;
}

template <class T>
T LookupOrLog(const NamedValues<T>& entries, std::string_view name, const SceneObject& holder, const char* complaint) {
    // An entry that exists but holds a null handle counts as found, so it is returned without a
    // log.
    if (const T* value = Lookup(entries, name)) return *value;
    GameLog::Error(complaint, holder.Name(), name);
    return {};
}

}  // namespace

REGISTER_COMPONENT(RTMono);
REGISTER_COMPONENT(ImageIndex);

void RTMono::Fields(FieldList& fields) {
    fields("nameGameObject", nameGameObject)("nameGameObjectArray", nameGameObjectArray);
    fields("nameString", nameString)("nameStringArray", nameStringArray);
    fields("nameObject", nameObject)("nameObjectArray", nameObjectArray);
}

SceneObject* RTMono::FindGameObject(std::string_view name) const {
    return LookupOrLog(nameGameObject, name, Object(), kNoPart);
}

std::vector<Handle<SceneObject>> RTMono::FindGameObjectArray(std::string_view name) const {
    return LookupOrLog(nameGameObjectArray, name, Object(), kNoPart);
}

MaterialRef RTMono::FindObject(std::string_view name) const {
    return LookupOrLog(nameObject, name, Object(), kNoResource);
}

std::vector<MaterialRef> RTMono::FindObjectArray(std::string_view name) const {
    return LookupOrLog(nameObjectArray, name, Object(), kNoResource);
}

std::string RTMono::FindString(std::string_view name, const std::string& defaultValue) const {
    const std::string* text = Lookup(nameString, name);
    // The default is for a missing name only: an entry with empty text returns that empty text.
    return text ? *text : defaultValue;
}

std::vector<std::string> RTMono::FindStringArray(std::string_view name) const {
    const auto* texts = Lookup(nameStringArray, name);
    return texts ? *texts : std::vector<std::string>{};
}

}  // namespace game
