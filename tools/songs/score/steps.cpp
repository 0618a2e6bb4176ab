/*
 * Reads a line of signs into steps with a tick and a length, counted from the start of the
 * section. ReadBars cuts the line into bars of signs, and ReadSteps lays them over the section and
 * shares each bar evenly among its signs.
 */
#include "songs/score/steps.hpp"

#include "songs/text.hpp"

namespace songs {
namespace {

using Bar = std::vector<std::string>;

Bar Letters(const Bar& words) {
    Bar letters;
    for (const auto& word : words) {
        for (const char letter : word) letters.emplace_back(1, letter);
    }
    return letters;
}

std::vector<Bar> ReadBars(std::string_view line, Signs signs) {
    std::vector<Bar> bars;
    for (const auto& text : Split(line, "|\n")) {
        Bar bar = signs == Signs::Words ? Split(text, " ") : Letters(Split(text, " "));
        // An empty bar does not count, and must be dropped before its size divides the bar below.
        if (bar.empty()) continue;
        if (bar == Bar{"%"} && !bars.empty()) bar = bars.back();
        // Anything finer than sixteenths or their triplets is sooner a slip than meant.
        if (kTicksPerBar % bar.size() != 0 || bar.size() > 32)
            Fail("{} signs cannot share the bar '{}'", bar.size(), text);
        bars.push_back(std::move(bar));
    }
    return bars;
}

}  // namespace

std::vector<Step> ReadSteps(std::string_view line, int bars, Signs signs) {
    const auto written = ReadBars(line, signs);
    if (written.empty()) return {};
    const int count = static_cast<int>(written.size());
    // Two bars fill eight by playing four times, and of eight bars a section of four takes the
    // first four; three into eight fails.
    if (bars % count != 0 && count % bars != 0) Fail("{} bars do not fit into {}: '{}'", count, bars, line);

    std::vector<Step> steps;
    for (int bar = 0; bar < bars; ++bar) {
        const Bar& signsOfBar = written[bar % count];
        const int length = kTicksPerBar / static_cast<int>(signsOfBar.size());
        int tick = bar * kTicksPerBar;
        for (const auto& sign : signsOfBar) {
            if (sign == "-") {
                // Lengthens the last step only if it reaches this point, even across a bar line.
                // After a rest, "-" stays silent: "a - . -" is one step of two quarters of the
                // bar.
                if (!steps.empty() && steps.back().tick + steps.back().length == tick) steps.back().length += length;
            } else if (sign != ".") {
                steps.push_back({tick, length, sign});
            }
            tick += length;
        }
    }
    return steps;
}

}  // namespace songs
