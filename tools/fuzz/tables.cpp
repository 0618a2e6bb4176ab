/*
 * Loads the rest of the input as the table that its first byte picks, modulo sixteen.
 */
#include "fuzz/fuzz_input.hpp"
#include "fuzz/table_loads.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::IndexBuiltInAssets();
    std::string_view text = fuzz::AsText(data, size);
    const unsigned char choice = fuzz::TakeChoice(text);
    // An empty input becomes choice 0 with an empty text.
    fuzz::tables::LoadTable(choice, text);
    return 0;
}
