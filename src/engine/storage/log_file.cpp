/*
 * Writes log lines to a file that starts over when the next line would pass the cap. `Open` moves
 * the last file aside, creates a new one and registers a log sink, which formats a line and passes
 * it to `CappedFile::Write`.
 */
#include "engine/storage/log_file.hpp"

#include <fmt/core.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "engine/core/log.hpp"
#include "engine/core/wall_clock.hpp"
#include "engine/storage/descriptor.hpp"

namespace engine::LogFile {
namespace {

/// Unbuffered, so that the last lines survive a crash.
class CappedFile {
public:
    CappedFile(std::string path, size_t capBytes) : m_path(std::move(path)), m_capBytes(capBytes) {}

    bool StartAfresh() {
        // Fails on a first run, when there is nothing to move, so the result is ignored.
        std::rename(m_path.c_str(), (m_path + ".old").c_str());
        m_file = Descriptor(m_path, O_WRONLY | O_CREAT | O_TRUNC);
        m_size = 0;
        return static_cast<bool>(m_file);
    }

    void Write(std::string_view text) {
        // With a cap of 100 and 90 written, a line of 20 goes to a new file. A line longer than
        // the cap is cut to it.
        if (m_size + text.size() > m_capBytes) StartAfresh();
        text = text.substr(0, m_capBytes);
        // A full disk must not silence the log, which is then the only word of what fails.
        if (m_file.WriteAll(text)) {
            m_size += text.size();
        } else {
            std::fwrite(text.data(), 1, text.size(), stderr);
        }
    }

private:
    std::string m_path;
    size_t m_capBytes;
    size_t m_size = 0;
    Descriptor m_file;
};

}  // namespace

void Open(const std::string& path, size_t capBytes) {
    // Shared with the sink, which keeps the file open after `Open` returns.
    const auto file = std::make_shared<CappedFile>(path, capBytes);
    if (!file->StartAfresh()) throw std::runtime_error(fmt::format("Cannot write {}: {}", path, std::strerror(errno)));
    Log::AddSink(Owner::Process(), [file](Severity severity, std::string_view line) {
        file->Write(fmt::format("{:9.3f} {:7} {}\n", WallClock::SinceStartup(), Log::Label(severity), line));
    });
}

}  // namespace engine::LogFile
