#include "fuzz/fuzz_input.hpp"
#include "gameplay/road/chart.hpp"

/// The live runner's chart, as far as the pieces of road; their kinds come from the built-in road table.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::IndexBuiltInAssets();
    game::Chart::GroupIntoPieces(game::Chart::Read(fuzz::AsText(data, size)));
    return 0;
}
