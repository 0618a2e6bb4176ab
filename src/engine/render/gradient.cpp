/*
 * Evaluates ramps and gradients, and reads them from data nodes. ReadStops sorts the stops by
 * time, an order that ValueAt's binary search depends on, so stops filled in by code must be
 * sorted as well.
 */
#include "engine/render/gradient.hpp"

#include <algorithm>

namespace engine {
namespace {

template <class T>
T ValueAt(const std::vector<Stop<T>>& stops, float time, T fallback) {
    if (stops.empty()) return fallback;
    // Finds the first stop later than `time`; before the first stop and after the last, the end
    // value holds. For `{0: 0, 0.2: 1, 1: 0}` at 0.6, the stops at 0.2 and 1 are blended halfway,
    // giving 0.5.
    const auto next = std::ranges::upper_bound(stops, time, {}, &Stop<T>::time);
    if (next == stops.begin()) return next->value;
    const Stop<T>& previous = *std::prev(next);
    if (next == stops.end()) return previous.value;
    return Lerp(previous.value, next->value, InverseLerp(previous.time, next->time, time));
}

template <class T>
std::vector<Stop<T>> ReadStops(const DataNode& node) {
    if (node.IsScalar()) return {{0, ReadAs<T>({node})}};
    std::vector<Stop<T>> stops;
    for (const DataNode& item : node.items) {
        // Three items get times 0, 0.5 and 1. The lower bound of 1 avoids dividing by zero for a
        // single item.
        float time = static_cast<float>(stops.size()) / std::max<size_t>(node.items.size() - 1, 1);
        if (node.IsMap())
            Read({{.kind = DataNode::Kind::Scalar, .text = item.key, .file = item.file, .line = item.line}}, time);
        stops.push_back({time, ReadAs<T>({item})});
    }
    std::ranges::stable_sort(stops, {}, &Stop<T>::time);
    return stops;
}

}  // namespace

float Ramp::Evaluate(float time) const { return ValueAt(keys, time, 1.0f); }

Color Gradient::Evaluate(float time) const {
    const Color color = ValueAt(colorKeys, time, kWhite);
    return color.WithAlpha(color.a * alpha.Evaluate(time));
}

void Read(FieldSource source, Ramp& ramp) { ramp.keys = ReadStops<float>(source.node); }

void Read(FieldSource source, Gradient& gradient) {
    if (!source.node.Find("colors") && !source.node.Find("alpha")) {
        gradient = {ReadStops<Color>(source.node)};
        return;
    }
    DataNode colors;
    gradient = {};
    FieldList{}("colors", colors)("alpha", gradient.alpha).ReadFrom(source);
    gradient.colorKeys = ReadStops<Color>(colors);
}

}  // namespace engine
