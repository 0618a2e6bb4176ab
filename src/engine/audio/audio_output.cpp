#include "engine/audio/audio_output.hpp"

#include <SDL.h>
#include <alsa/asoundlib.h>
#include <fmt/core.h>

#include <array>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/audio/mixer.hpp"
#include "engine/core/log.hpp"
#include "engine/core/wall_clock.hpp"

namespace engine {
namespace {

constexpr int kBlockFrames = 512;
constexpr double kBlockSeconds = static_cast<double>(kBlockFrames) / Mixer::kSampleRate;

/// Mixed blocks that wait for the device: more ride out a busier machine, and make effects sound later.
constexpr int kBlocksAhead = 3;

/// A block that the device takes is heard once the one that it already holds has run out.
constexpr int kBlocksInDevice = 1;

using Block = std::array<float, kBlockFrames * Mixer::kChannels>;

/// The sound library writes each step of a failed search for a device to the terminal, and again at every try to
/// reopen one. Its words go to the log instead, each only once.
void LogSoundLibrary(const char* file, int line, const char* function, int error, const char* format, ...) {
    static std::mutex lock;
    static std::set<std::string> told;
    std::array<char, 512> text{};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text.data(), text.size(), format, arguments);
    va_end(arguments);
    std::string said = fmt::format("ALSA: {} ({}:{}, {})", text.data(), file, line, function);
    if (error != 0) said += fmt::format(": {}", snd_strerror(error));
    const std::scoped_lock guard(lock);
    if (told.insert(said).second) Log::Info(said);
}

/// One line on the terminal, besides the log, for a player who wonders why the game is quiet.
void SaySilent(std::string_view line) {
    static std::once_flag said;
    if (!Log::Verbose()) std::call_once(said, [line] { fmt::print(stderr, "tempotide: {}\n", line); });
}

/// A thread of ours decodes and mixes ahead, so that the device's own thread only copies. Blocks are numbered by their
/// place in the device's time: one that is not ready is dropped, and the music stays in time.
class SdlOutput final : public AudioOutput {
public:
    ~SdlOutput() override {
        if (m_device) SDL_CloseAudioDevice(m_device);
        if (m_subsystemStarted) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    /// False if the system has no sound. Without a device it answers true, and waits for one.
    bool Open() {
        snd_lib_error_set_handler(LogSoundLibrary);
        m_subsystemStarted = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (!m_subsystemStarted) return false;
        m_mixingThread = std::jthread([this](const std::stop_token& stop) { MixAhead(stop); });
        if (!OpenDevice()) {
            Log::Warning(fmt::format("No sound device, so the game is silent: {}", SDL_GetError()));
            SaySilent("no sound device, so the game is silent");
            m_lost = true;
        }
        return true;
    }

    std::optional<Reading> LastReading() override {
        // SDL goes on calling an unplugged device, paced by rough sleeps.
        if (SDL_GetAudioDeviceStatus(m_device) != SDL_AUDIO_PLAYING) {
            NoteLoss();
            Reopen();
            return std::nullopt;
        }
        const std::scoped_lock lock(m_lock);
        if (m_lost) {
            // A device may open and fail at its first block, so it counts as back only once it plays.
            if (m_taken < m_takenAtOpening + kBlocksToTrust) return std::nullopt;
            m_lost = false;
            Log::Info("The sound device is back");
        }
        return m_reading;
    }

    void Follow(double offset) override { StartOver(offset); }
    void Silence() override { StartOver(std::nullopt); }

private:
    /// Opening a device can take a while, and a gone one is not worth a try in every frame.
    static constexpr double kReopenSeconds = 2;
    static constexpr int64_t kBlocksToTrust = 4;

    bool OpenDevice() {
        const SDL_AudioSpec format{
            .freq = Mixer::kSampleRate,
            .format = AUDIO_F32SYS,
            .channels = Mixer::kChannels,
            .samples = kBlockFrames,
            .callback = [](void* self, Uint8* bytes, int size) { static_cast<SdlOutput*>(self)->Take(bytes, size); },
            .userdata = this,
        };
        m_openedAt = WallClock::SinceStartup();
        m_device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
        if (!m_device) return false;
        {
            const std::scoped_lock lock(m_lock);
            m_takenAtOpening = m_taken;
            m_reading.reset();
        }
        SDL_PauseAudioDevice(m_device, 0);
        return true;
    }

    void NoteLoss() {
        if (std::exchange(m_lost, true)) return;
        const std::string_view reason = SDL_GetError();
        Log::Warning(fmt::format("The sound device has gone, so the game goes on silent{}{}",
                                 reason.empty() ? "" : ": ", reason));
    }

    void Reopen() {
        if (WallClock::SinceStartup() < m_openedAt + kReopenSeconds) return;
        // Closing waits for SDL's thread, which takes our lock.
        if (m_device) SDL_CloseAudioDevice(std::exchange(m_device, 0));
        OpenDevice();
    }

    void StartOver(std::optional<double> offset) {
        const std::scoped_lock lock(m_lock);
        m_offset = offset;
        m_mixed = m_taken;
        m_roomToMix.notify_one();
    }

    void Take(Uint8* bytes, int size) {
        const std::scoped_lock lock(m_lock);
        if (m_taken < m_mixed && size == sizeof(Block)) {
            std::memcpy(bytes, m_blocks[m_taken % kBlocksAhead].data(), size);
        } else {
            std::memset(bytes, 0, size);
        }
        m_reading = {static_cast<double>(m_taken - kBlocksInDevice) * kBlockSeconds, WallClock::SinceStartup()};
        ++m_taken;
        m_roomToMix.notify_one();
    }

    void MixAhead(const std::stop_token& stop) {
        SDL_SetThreadPriority(SDL_THREAD_PRIORITY_HIGH);
        std::unique_lock lock(m_lock);
        const auto hasRoom = [this] { return m_offset && m_mixed < m_taken + kBlocksAhead; };
        while (m_roomToMix.wait(lock, stop, hasRoom) && !stop.stop_requested()) {
            const int64_t number = m_mixed = std::max(m_mixed, m_taken);
            const double offset = *m_offset;

            lock.unlock();
            Block block;
            Mixer::Render(static_cast<double>(number) * kBlockSeconds + offset, block);
            lock.lock();

            if (m_offset != offset || m_mixed != number) continue;
            m_blocks[number % kBlocksAhead] = block;
            ++m_mixed;
        }
    }

    bool m_subsystemStarted = false;
    SDL_AudioDeviceID m_device = 0;

    mutable std::mutex m_lock;
    std::condition_variable_any m_roomToMix;
    std::array<Block, kBlocksAhead> m_blocks{};
    int64_t m_mixed = 0;
    int64_t m_taken = 0;
    std::optional<double> m_offset;
    std::optional<Reading> m_reading;

    /// Main thread only.
    bool m_lost = false;
    double m_openedAt = 0;
    int64_t m_takenAtOpening = 0;

    std::jthread m_mixingThread;
};

}  // namespace

std::unique_ptr<AudioOutput> OpenAudioOutput() {
    auto output = std::make_unique<SdlOutput>();
    if (output->Open()) return output;
    Log::Warning(fmt::format("No sound, so the game is silent: {}", SDL_GetError()));
    SaySilent("no sound device, so the game is silent");
    return nullptr;
}

}  // namespace engine
