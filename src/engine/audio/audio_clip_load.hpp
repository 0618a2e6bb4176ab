#pragma once

#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/background_job.hpp"

namespace engine {

/// Reads one of the player's audio files without holding up a frame:
///
///     AudioClipLoad load(path);
///     while (!load.Done()) co_await NextFrame{};
class AudioClipLoad {
public:
    /// Takes a path or a "file://" address.
    explicit AudioClipLoad(const std::string& path);

    bool Done() const { return m_job.Done(); }

    /// Null until it is done, and if the file is missing or cannot be decoded.
    AudioClipPtr Clip() const { return Done() ? m_clip : nullptr; }

private:
    AudioClipPtr m_clip;
    BackgroundJob m_job;
};

}  // namespace engine
