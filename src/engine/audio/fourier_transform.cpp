/*
 * Runs KISS FFT on real signals, with a plan and buffers that are made once and reused by each
 * call.
 */
#include "engine/audio/fourier_transform.hpp"

#include <kiss_fftr.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

struct FourierTransform::Buffers {
    // `kiss_fftr_alloc` takes the plan from `malloc` when it is given no memory, hence `free`.
    std::unique_ptr<kiss_fftr_state, void (*)(void*)> plan{nullptr, std::free};
    std::vector<kiss_fft_cpx> terms;
    std::vector<float> magnitudes;
};

FourierTransform::FourierTransform(int size) : m_buffers(std::make_unique<Buffers>()) {
    m_buffers->plan.reset(kiss_fftr_alloc(size, 0, nullptr, nullptr));
    // A real signal of 8 samples has 5 distinct terms, 0 to 4; the others mirror them.
    m_buffers->terms.resize(size / 2 + 1);
    m_buffers->magnitudes.resize(size / 2 + 1);
}

FourierTransform::~FourierTransform() = default;

std::span<const float> FourierTransform::Magnitudes(std::span<const float> signal) {
    kiss_fftr(m_buffers->plan.get(), signal.data(), m_buffers->terms.data());
    std::ranges::transform(m_buffers->terms, m_buffers->magnitudes.begin(),
                           [](kiss_fft_cpx term) { return std::sqrt(term.r * term.r + term.i * term.i); });
    return m_buffers->magnitudes;
}

}  // namespace engine
