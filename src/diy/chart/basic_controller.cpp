#include "diy/chart/basic_controller.hpp"

#include <fmt/core.h>

#include <cmath>

#include "diy/analysis/tambrel.hpp"
#include "diy/chart/chart_generator.hpp"
#include "diy/chart/diy_notes_writer.hpp"
#include "diy/chart/live_level.hpp"
#include "engine/core/log.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/scene/handlers.hpp"
#include "engine/storage/file_system.hpp"
#include "framework/localisation/ui_localization.hpp"
#include "framework/tables/diy_data.hpp"
#include "gameplay/run/run_windows.hpp"

namespace game {
namespace {

constexpr double kShortestClipSeconds = 30;

/// Once the clip is known to be long enough, and before its analysis is awaited: a chart of the same name belongs to
/// the file that had the name before, and must not be taken for this clip's should it give none.
void ClearPlaceForChart(const std::string& fileName) {
    const std::string folder = DIYData::NotesFolder();
    if (!FolderExists(folder)) {
        Log::Info("add to path :         " + folder);
        CreateFolders(folder);
    }
    if (const std::string file = folder + "/" + fileName; FileExists(file)) {
        Log::Info("exist " + fileName);
        RemoveFile(file);
    }
}

}  // namespace

REGISTER_COMPONENT(BasicController);

std::string_view FailureTextKey(ChartState state) {
    switch (state) {
        case ChartState::TooShort: return "over_30_seconds";
        case ChartState::TooFewOnsets: return "diy_no_beat";
        case ChartState::WriteFailed: return "diy_not_saved";
        default: return {};
    }
}

bool AwaitsChart(ChartState state) {
    return state == ChartState::Writing || (state == ChartState::Written && DIYNotesWriter::isWriting);
}

std::shared_ptr<const ChartState> BasicController::SetAudioClip(AudioClipPtr clip) {
    StopAllRoutines();
    Finish(ChartState::Superseded);
    m_audioClip = std::move(clip);
    m_state = std::make_shared<ChartState>(ChartState::Writing);
    Object().GetOrAdd<Tambrel>().NewSong(m_audioClip);
    return m_state;
}

void BasicController::Handlers(HandlerList& handlers) {
    handlers("OnReadyToPlay", this, &BasicController::OnReadyToPlay);
}

void BasicController::OnDestroy() {
    Finish(ChartState::Superseded);
    MonoSingleton::OnDestroy();
}

void BasicController::OnReadyToPlay() {
    if (m_audioClip) Start(CreatePoint(m_audioClip));
}

Routine BasicController::CreatePoint(AudioClipPtr clip) {
    const Tambrel& analyser = *Object().Get<Tambrel>();
    const DIYSongData& song = analyser.Song();
    const double length = static_cast<double>(song.sampleFrames) / clip->SampleRate();
    Log::Info(fmt::format("CLIP Length:     {}", static_cast<float>(length)));
    Log::Info(fmt::format("{}      duan     {}", song.sampleFrames, kFrameSpacing));
    // Told here rather than by the caller, so that every caller's player hears of it alike.
    if (length < kShortestClipSeconds) {
        RunWindows::Get().Toast(UILocalization::Name(std::string(FailureTextKey(ChartState::TooShort))));
        RunWindows::Get().Close(RunWindow::Loading);
        co_return Finish(ChartState::TooShort);
    }

    const std::string fileName = clip->Name() + ".txt";
    ClearPlaceForChart(fileName);
    const double waitStart = WallClock::SinceStartup();
    while (!analyser.SongLoaded()) co_await NextFrame{};
    // The whole wait in milliseconds: its milliseconds alone would read a wait of 2.5 s as 500.
    Log::Info(fmt::format("NewSong Start {}ms", std::lround((WallClock::SinceStartup() - waitStart) * 1000)));

    const std::vector<RingData> chart = GenerateChart(song, clip->SampleRate(), Random());
    // A chart that gives the surfer no level would be stored and listed, and then fail each time it is loaded.
    if (chart.empty() || !LiveLevelOf(chart, {.seconds = length, .sampleRate = clip->SampleRate()})) {
        co_return Finish(ChartState::TooFewOnsets);
    }

    co_await NextFrame{};
    const bool written = DIYNotesWriter::write(fileName, chart, DIYData::NotesFolder());
    Finish(written ? ChartState::Written : ChartState::WriteFailed);
}

void BasicController::Finish(ChartState state) {
    if (m_state) *m_state = state;
    m_state.reset();
    m_audioClip.reset();
}

}  // namespace game
