#include "fuzz/fuzz_input.hpp"
#include "gameplay/road/chart.hpp"

/// The live runner's chart, as far as the pieces of road and the checks of its rows; the kinds, items and sounds come
/// from the built-in tables and files.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::IndexBuiltInAssets();
    const std::string_view text = fuzz::AsText(data, size);
    game::Chart::GroupIntoPieces(game::Chart::Read(text));
    game::Chart::Problem(text);
    return 0;
}
