/*
 * Measures how long `TableParser` takes to turn a generated chart of 10,000 rows into
 * `QVNoteData`. The text is built once, outside the timed part, and the mean per pass is reported
 * against 20 ms.
 */
#include "framework/tables/table_parser.hpp"

#include "budget.hpp"
#include "framework/tables/qv_note_data.hpp"

namespace game {
namespace {

constexpr size_t kRows = 10'000;

std::string LongChart() {
    std::string text =
        "A "
        "chart\nStartTime\tEndTime\tType\tStartEnd\tHigh\tMove\tMoveScope\tLine1\tLine2\tLine3\tTSLine\tStar\tSound\n";
    for (size_t row = 0; row < kRows; ++row) {
        // Thirteen cells in the header's order. Rows start 234 apart, so row 2 begins at 468.5.
        text += fmt::format("{}.5\t0\t3\tsingle\t1.5\t-0.5\t-1,1\t1001\t0\t2001\t2003,1,2\t0\tcoin\n", row * 234);
    }
    return text;
}

void ParseChartOf10000Rows(benchmark::State& state) {
    const std::string chart = LongChart();
    double totalMs = 0;
    for (auto _ : state) {
        totalMs += MeasureMs([&] {
            if (TableParser::ParseValue<QVNoteData>(chart).size() != kRows) state.SkipWithError("rows were lost");
        });
    }
    ReportBudget(state, totalMs / state.iterations(), 20, "ms");
}

BENCHMARK(ParseChartOf10000Rows)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace game
