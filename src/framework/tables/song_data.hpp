#pragma once

#include <string>

#include "framework/tables/table_needs.hpp"

namespace game {

/// How a song or a character is unlocked.
enum class LOCKTYPE { OPEN = 0, DIAMOND = 1, OnlyAD = 2, OnlyDiamond = 4, Activity = 5, Level = 6 };

/// A song of the catalogue, or an imported one. The player's progress is stored under keys made of `SongId`.
struct SongData final : ITableItem {
    /// The `UnlockType` of a song that is never proposed or found.
    static constexpr int kHidden = 99;

    void Fields(FieldList& fields);
    static void Needs(TableNeeds<SongData>& needs);
    int Key() const override { return SongId; }

    /// By `SortId`, then by `SongId`.
    bool SortsBefore(const SongData& other) const;

    LOCKTYPE LockType() const { return static_cast<LOCKTYPE>(UnlockType); }

    /// Every unlock, even a repeated one, counts towards "total_song".
    bool IsUnLock() const;
    void SetIsUnLock(bool value);

    int StarNum() const;
    void SetStarNum(int value);
    int BestScore() const;
    void SetBestScore(int value);

    /// Marked as a favourite.
    bool Fevorite() const;
    void SetFevorite(bool value);

    int HasHardModeToPlay() const;
    void SetHasHardModeToPlay(int value);
    bool IsDIY() const;
    void SetIsDIY(bool value);
    bool IsEntered() const;
    void SetIsEntered(bool value);
    bool IsFullCombo() const;
    void SetIsFullCombo(bool value);

    /// Negative for an imported song.
    int SongId = 0;
    int SortId = 0;
    std::string Name;
    std::string Author;

    /// The card's corner tag: 1 hot, 2 new, any other none.
    int RightUpTag = 0;
    std::string Cover;

    /// A `LOCKTYPE`, and the price in diamonds.
    int UnlockType = 0;
    int UnlockNum = 0;

    /// The level scenes to choose from, separated by commas.
    std::string Scene;

    /// The names of the chart and of the audio.
    std::string Note;
    std::string File;

    /// The preview, in seconds.
    float TryStart = 0;
    float TryEnd = 0;

    int RunSpeed = 0;

    /// 1 easy, 2 normal, 3 hard, 4 challenge.
    int Hard = 0;
    float BPM = 0;
    int RoadColor = 0;

    /// Carried for the rows that give them; nothing here reads them.
    int SceneOriginalColor = 0;
    std::string Snowflake;

    /// The score of a perfect run.
    int LoveMax = 0;

    /// -1 unless the audio is being downloaded.
    float downLoadProgress = -1;

    /// The share of the song that the last run reached.
    float process = 0;
    bool IsPlay = false;

    /// Seconds into the song at which its preview was paused.
    float timeWhilePause = 0;
};

/// A row of the hot-song table as the start-up holds it: no flow reads the table, so all that matters of it is its key,
/// under which a hot song would share its progress with the song of that id. Read as a catalogue, its rows are songs.
struct HotSongData final : ITableItem {
    void Fields(FieldList& fields);
    static void Needs(TableNeeds<HotSongData>& needs) { needs.Key(&HotSongData::SongId); }
    int Key() const override { return SongId; }

    int SongId = 0;
};

using SongPtr = std::shared_ptr<SongData>;
using SongList = Rows<SongData>;

}  // namespace game
