/*
 * Flashes a glow in a new colour at the note times of the previewed song's chart. ParseNotes turns
 * the chart into times in seconds, Seek sets the clock and the next note, and FixedUpdate moves
 * both on while CanUpdate is set. Seek must follow ParseNotes, since its index points into the
 * parsed times.
 */
#include "screens/song_list/song_list_tab_image_bg.hpp"

#include <algorithm>

#include "engine/gui/gui_tweens.hpp"
#include "engine/gui/image.hpp"
#include "framework/game_log.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/ring_data.hpp"
#include "framework/tables/table_parser.hpp"
#include "gameplay/run/game_manager.hpp"

namespace game {
namespace {

constexpr double kFlashSeconds = 0.3;
constexpr float kSecondsPerMillisecond = 0.001f;

/// None if a cell is bad, which the parser logs.
std::vector<float> StartTimesOf(const std::string& chart) try {
    std::vector<float> times;
    for (const auto& row : TableParser::ParseValue<RingData>(chart)) {
        times.push_back(static_cast<float>(row->StartTime) * kSecondsPerMillisecond);
    }
    return times;
} catch (const FormatError&) {
    return {};
}

}  // namespace

REGISTER_COMPONENT(SongListTabImageBg);

void SongListTabImageBg::Fields(FieldList& fields) {
    fields("m_changeColors", m_changeColors)("m_image", m_image)("m_lastColorIndex", m_lastColorIndex);
}

void SongListTabImageBg::ParseNotes() {
    GameManager& manager = GameManager::Instance();
    if (!manager.SongNoteAsset) {
        const SongPtr song = manager.CurrentSongData();
        return GameLog::Error("GameManager.Instance.SongNoteAsset == null, NoteName:{}", song ? song->Note : "");
    }
    m_startTimeList = StartTimesOf(*manager.SongNoteAsset);
}

void SongListTabImageBg::Seek(float seconds) {
    // With notes at 0.5, 1.2 and 2 seconds, seeking to 1 gives index 1. Past the last note the
    // index equals the list's size, which makes FixedUpdate start over.
    const auto next = std::ranges::find_if(m_startTimeList, [seconds](float time) { return time >= seconds; });
    m_index = next - m_startTimeList.begin();
    m_timing = seconds;
}

void SongListTabImageBg::FixedUpdate(float dt) {
    if (!CanUpdate) return;

    m_timing += dt;
    // On the step after the last note the clock returns to zero and the chart repeats. The check
    // also keeps an empty list from being read below.
    if (m_index >= m_startTimeList.size()) {
        Seek(0);
    } else if (m_timing >= m_startTimeList[m_index]) {
        // One note at most is taken per step; notes that fall due together flash on successive
        // steps.
        ChangeColor();
        ++m_index;
    }
}

void SongListTabImageBg::ChangeColor() {
    const int count = static_cast<int>(m_changeColors.size());
    if (count < 2) return;

    // Steps on from the last colour and wraps round: with 4 colours, index 3 and a draw of 2 give
    // 1.
    m_lastColorIndex = (m_lastColorIndex + m_random.Range(1, count)) % count;
    // Notes can come closer together than one fade lasts, and the old fade would still be changing
    // the alpha.
    KillTweens(*m_image);
    m_image->SetColor(m_changeColors[m_lastColorIndex].WithAlpha(0));
    TweenAlpha(*m_image, 1, kFlashSeconds);
}

void SongListTabImageBg::SetImageEnable(bool enabled) { m_image->SetEnabled(enabled); }

}  // namespace game
