#include "fuzz/fuzz_input.hpp"
#include "services/ads/taichi.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    game::Taichi::ToDouble(fuzz::AsText(data, size));
    return 0;
}
