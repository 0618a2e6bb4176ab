#include "engine/render/overlay.hpp"

#include "engine/core/log.hpp"

namespace engine::Overlay {
namespace {

std::vector<Source>& Sources() {
    static std::vector<Source> sources;
    return sources;
}

}  // namespace

bool AddSource(Source source) {
    Sources().push_back(std::move(source));
    return true;
}

std::vector<OverlayBatch> Collect() {
    std::vector<OverlayBatch> batches;
    for (const Source& source : Sources()) Guarded([&] { source(batches); });
    return batches;
}

}  // namespace engine::Overlay
