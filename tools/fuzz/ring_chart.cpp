#include <vector>

#include "diy/chart/live_level.hpp"
#include "framework/numbers.hpp"
#include "framework/tables/table_parser.hpp"
#include "fuzz/fuzz_input.hpp"
#include "gameplay/road/chart.hpp"

namespace {

constexpr int kSampleRates[] = {8000, 22050, 44100, 48000, 96000};

/// The song list flashes to the chart's start times, and the surfer checks the rows before it makes a level of them.
void ReadStartTimes(std::string_view text) try {
    std::vector<int> startTimes;
    std::vector<game::RingData> rows;
    for (const auto& row : game::TableParser::ParseValue<game::RingData>(text)) {
        startTimes.push_back(game::RingDataManager::GetStartTime(*row));
        rows.push_back(*row);
    }
    game::RingData::ChartProblem(rows);
} catch (const game::FormatError&) {
}

}  // namespace

/// The older layout, in which imported songs are stored. The first byte picks the audio's length and rate; the level
/// that the surfer gets of the chart must read back as one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::IndexBuiltInAssets();
    std::string_view text = fuzz::AsText(data, size);
    const unsigned char choice = fuzz::TakeChoice(text);
    ReadStartTimes(text);

    game::SongData song;
    const game::ImportedAudio audio{.seconds = choice / 2.0,
                                    .sampleRate = kSampleRates[choice % std::size(kSampleRates)]};
    if (const auto level = game::LiveLevelOf(song, std::string(text), audio)) {
        if (game::Chart::GroupIntoPieces(game::Chart::Read(*level)).empty()) std::abort();
    }
    return 0;
}
