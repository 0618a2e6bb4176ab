/*
 * Splits a stereo signal into low, band and high parts, frame by frame. The state carries over
 * from call to call, so each signal needs a filter of its own and its frames in order.
 */
#pragma once

#include <numbers>

#include "songs/sound/audio.hpp"

namespace songs {

/// A two-pole state-variable filter, which stays stable while its frequency moves.
class Filter {
public:
    struct Bands {
        Frame low, band, high;
    };

    explicit Filter(double hertz, float q = std::numbers::sqrt2_v<float> / 2) : m_damping(1 / q) { Tune(hertz); }

    void Tune(double hertz) {
        // The frequency must stay below half the sample rate, where the tangent runs off to
        // infinity.
        m_step = static_cast<float>(std::tan(std::numbers::pi * hertz / kSampleRate));
        m_scale = 1 / (1 + m_step * (m_step + m_damping));
    }

    Bands operator()(Frame input) {
        const Frame high = (input + kNoiseFloor - m_band * (m_damping + m_step) - m_low) * m_scale;
        const Frame band = high * m_step + m_band;
        const Frame low = band * m_step + m_low;
        m_band = high * m_step + band;
        m_low = band * m_step + low;
        // Scaled by the damping, the band makes the three parts add up to the input.
        return {low, band * m_damping, high};
    }

private:
    float m_damping;
    float m_step = 0;
    float m_scale = 0;
    Frame m_band, m_low;
};

}  // namespace songs
