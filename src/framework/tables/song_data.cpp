#include "framework/tables/song_data.hpp"

#include <tuple>

#include "engine/core/fields.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/tables/ownership.hpp"

namespace game {
namespace {

template <class T>
Preference<T> Progress(int songId, const char* suffix) {
    return Preference<T>(std::to_string(songId) + suffix);
}

Preference<bool> Mark(const char* prefix, int songId) { return Preference<bool>(prefix + std::to_string(songId)); }

}  // namespace

void SongData::Fields(FieldList& fields) {
    fields("SongId", SongId)("SortId", SortId)("Name", Name)("Author", Author)("RightUpTag", RightUpTag);
    fields("Cover", Cover)("UnlockType", UnlockType)("UnlockNum", UnlockNum)("Scene", Scene)("Note", Note);
    fields("File", File)("TryStart", TryStart)("TryEnd", TryEnd)("RunSpeed", RunSpeed)("Hard", Hard)("BPM", BPM);
    fields("RoadColor", RoadColor)("LoveMax", LoveMax)("SceneOriginalColor", SceneOriginalColor)("Snowflake",
                                                                                                 Snowflake);
}

bool SongData::SortsBefore(const SongData& other) const {
    return std::tie(SortId, SongId) < std::tie(other.SortId, other.SongId);
}

bool SongData::IsUnLock() const { return LockType() == LOCKTYPE::OPEN || Ownership("", SongId).Get(); }
void SongData::SetIsUnLock(bool value) { Ownership("", SongId).Set(value); }

int SongData::StarNum() const { return Progress<int>(SongId, "_StarNum").Get(); }
void SongData::SetStarNum(int value) { Progress<int>(SongId, "_StarNum").Set(value); }

int SongData::BestScore() const { return Progress<int>(SongId, "_BestScore").Get(); }
void SongData::SetBestScore(int value) { Progress<int>(SongId, "_BestScore").Set(value); }

bool SongData::Fevorite() const { return Progress<bool>(SongId, "_Fevorite").Get(); }
void SongData::SetFevorite(bool value) { Progress<bool>(SongId, "_Fevorite").Set(value); }

int SongData::HasHardModeToPlay() const { return Progress<int>(SongId, "_hasHardModeToPlay").Get(); }
void SongData::SetHasHardModeToPlay(int value) { Progress<int>(SongId, "_hasHardModeToPlay").Set(value); }

bool SongData::IsDIY() const { return Progress<bool>(SongId, "_IsDIY").Get(); }
void SongData::SetIsDIY(bool value) { Progress<bool>(SongId, "_IsDIY").Set(value); }

bool SongData::IsEntered() const { return Mark("IsEntered_", SongId).Get(); }
void SongData::SetIsEntered(bool value) { Mark("IsEntered_", SongId).Set(value); }

bool SongData::IsFullCombo() const { return Mark("IsFullCombo_", SongId).Get(); }
void SongData::SetIsFullCombo(bool value) { Mark("IsFullCombo_", SongId).Set(value); }

}  // namespace game
