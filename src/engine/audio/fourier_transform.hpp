#pragma once

#include <memory>
#include <span>

namespace engine {

/// The forward transform of real signals of one even size. It allocates only when it is made.
class FourierTransform {
public:
    explicit FourierTransform(int size);
    ~FourierTransform();

    /// The unscaled magnitudes of terms 0 to `size / 2`. They hold until the next call.
    std::span<const float> Magnitudes(std::span<const float> signal);

private:
    struct Buffers;
    std::unique_ptr<Buffers> m_buffers;
};

}  // namespace engine
