#include <vector>

#include "framework/numbers.hpp"
#include "framework/tables/ring_data.hpp"
#include "framework/tables/table_parser.hpp"
#include "fuzz/fuzz_input.hpp"

/// The older layout, in which imported songs are stored, read as the song list reads it for its flashes.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        std::vector<int> startTimes;
        for (const auto& row : game::TableParser::ParseValue<game::RingData>(fuzz::AsText(data, size))) {
            startTimes.push_back(game::RingDataManager::GetStartTime(*row));
        }
    } catch (const game::FormatError&) {
    }
    return 0;
}
