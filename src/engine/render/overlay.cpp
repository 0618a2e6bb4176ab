/*
 * Keeps the registered sources and asks them, in the order they were added, to fill one list of
 * batches.
 */
#include "engine/render/overlay.hpp"

#include "engine/core/callback.hpp"

namespace engine::Overlay {
namespace {

std::vector<Callback<void(std::vector<OverlayBatch>&)>>& Sources() {
    // A local static exists from the first call on, even one from another file's static
    // initialiser.
    static std::vector<Callback<void(std::vector<OverlayBatch>&)>> sources;
    return sources;
}

}  // namespace

bool AddSource(Source source, const Owner& owner) {
    Sources().emplace_back(owner, std::move(source));
    return true;
}

std::vector<OverlayBatch> Collect() {
    std::erase_if(Sources(), [](const auto& source) { return !source; });
    std::vector<OverlayBatch> batches;
    for (const auto& source : Sources()) source(batches);
    return batches;
}

}  // namespace engine::Overlay
