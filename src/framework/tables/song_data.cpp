/*
 * Lists the columns of a song row, sets the limits its values must keep, and reads and writes the
 * player's progress on a song. The progress is not held in the row: each getter and setter builds
 * a stored preference from `SongId` on the spot, so separate row objects with one id share their
 * progress. `SongId` must therefore be set before any of these accessors is called. The limits are
 * checked when a table's text is read, and a text that breaks one is put aside where another can
 * replace it.
 */
#include "framework/tables/song_data.hpp"

#include <tuple>

#include "engine/core/fields.hpp"
#include "engine/core/text.hpp"
#include "engine/scene/scene.hpp"
#include "engine/storage/preferences.hpp"
#include "framework/tables/ownership.hpp"

namespace game {
namespace {

// The id comes first in these keys: song 12 keeps its stars under "12_StarNum". `T` has to be the
// same in the getter and the setter of one key.
template <class T>
Preference<T> Progress(int songId, const char* suffix) {
    return Preference<T>(std::to_string(songId) + suffix);
}

// Here the id comes last, as in "IsEntered_12". The two forms are not interchangeable, since
// progress saved under one is not found under the other.
Preference<bool> Mark(const char* prefix, int songId) { return Preference<bool>(prefix + std::to_string(songId)); }

}  // namespace

void HotSongData::Fields(FieldList& fields) { fields("SongId", SongId); }

// `downLoadProgress`, `process`, `IsPlay` and `timeWhilePause` are left out because they belong to
// the running game, so no column fills them.
void SongData::Fields(FieldList& fields) {
    fields("SongId", SongId)("SortId", SortId)("Name", Name)("Author", Author)("RightUpTag", RightUpTag);
    fields("Cover", Cover)("UnlockType", UnlockType)("UnlockNum", UnlockNum)("Scene", Scene)("Note", Note);
    fields("File", File)("TryStart", TryStart)("TryEnd", TryEnd)("RunSpeed", RunSpeed)("Hard", Hard)("BPM", BPM);
    fields("RoadColor", RoadColor)("LoveMax", LoveMax)("SceneOriginalColor", SceneOriginalColor)("Snowflake",
                                                                                                 Snowflake);
}

void SongData::Needs(TableNeeds<SongData>& needs) {
    // The catalogue ships with ten songs. Each row costs the start-up and the song list a little (the list makes a
    // card only for those in view), and two thousand keep both quick.
    constexpr size_t kMostSongs = 2000;
    needs.AtMostRows(kMostSongs);
    needs.Key(&SongData::SongId).Within(&SongData::SortId, 0, 1'000'000);
    // `UnlockType` and `UnlockNum` start at 0, which reads as an open song without a price, so the
    // value limits below could not tell that a table lacks them.
    needs.Required(&SongData::UnlockType);
    needs.Required(&SongData::UnlockNum);
    needs.Required(&SongData::Note);
    needs.Required(&SongData::File);
    // 99 is allowed here though `LOCKTYPE` has no such member; `LockType()` then equals none of
    // them, so a hidden song does not count as open.
    needs.OneOf(&SongData::UnlockType, {0, 1, 2, 4, 5, 6, kHidden}).Within(&SongData::UnlockNum, 0, 1'000'000);
    needs.Text(&SongData::Name, 100, true).Text(&SongData::Author, 100).Text(&SongData::Cover, 100);
    needs.Text(&SongData::Note, 100, true).Text(&SongData::File, 100, true).Text(&SongData::Scene, 200);
    needs.OneOf(&SongData::Hard, {0, 1, 2, 3, 4});
    needs.Within(&SongData::TryStart, 0, 3600).Within(&SongData::TryEnd, 0, 3600);
    needs.Within(&SongData::BPM, 0, 1000).Within(&SongData::RoadColor, 0, 9);
    needs.Within(&SongData::LoveMax, 0, 1'000'000'000);
    // A row check answers nothing for a good row and the words of the fault for a bad one. A song
    // may name no scene at all, but each scene it does name must exist, and the first unknown one
    // ends the check.
    needs.Row([](const SongData& song, size_t) -> std::optional<std::string> {
        if (song.Scene.empty()) return std::nullopt;
        for (const std::string_view scene : Split(song.Scene, ",")) {
            if (!Scene::Exists(scene)) return "names no scene " + std::string(scene);
        }
        return std::nullopt;
    });
    // Whoever has no song of their own, a new player or one whose song left the table, is given the first song and
    // plays it from the pre-run window without unlocking it, so it must be open to all.
    needs.Row([](const SongData& song, size_t) -> std::optional<std::string> {
        // The first song is the one with `SortId` 1. Hiding it fails as well as pricing it, since
        // 99 is not `OPEN`.
        if (song.SortId != 1 || song.LockType() == LOCKTYPE::OPEN) return std::nullopt;
        return "locks the first song, which every new player is given";
    });
}

bool SongData::SortsBefore(const SongData& other) const {
    // With (`SortId`, `SongId`) pairs, (2, 7) comes before (2, 9), and both before (3, 1). A song
    // never sorts before itself, which lets `GetNextSong` pass over the song it starts from.
    return std::tie(SortId, SongId) < std::tie(other.SortId, other.SongId);
}

// An open song answers true without a look at the stored ownership, so `SetIsUnLock(false)` cannot
// lock it.
bool SongData::IsUnLock() const { return LockType() == LOCKTYPE::OPEN || Ownership("", SongId).Get(); }
void SongData::SetIsUnLock(bool value) { Ownership("", SongId).Set(value); }

int SongData::StarNum() const { return Progress<int>(SongId, "_StarNum").Get(); }
void SongData::SetStarNum(int value) { Progress<int>(SongId, "_StarNum").Set(value); }

int SongData::BestScore() const { return Progress<int>(SongId, "_BestScore").Get(); }
void SongData::SetBestScore(int value) { Progress<int>(SongId, "_BestScore").Set(value); }

// The suffix is part of the stored key exactly as it is spelled; changing a letter would leave the
// marks already saved unread.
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
