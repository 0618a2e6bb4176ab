/*
 * Serves a local file as a Transfer, a piece at each poll. The constructor takes the size and
 * opens the file; a failure there is reported by Poll, as a finished transfer with an error. The
 * size taken at the start decides where the transfer ends.
 */
#include <algorithm>
#include <cstring>

#include "engine/net/http_request.hpp"
#include "engine/net/transfer.hpp"
#include "engine/storage/descriptor.hpp"
#include "engine/storage/file_system.hpp"

namespace engine {
namespace {

/// A larger file takes several steps, so that none of them is long.
constexpr uint64_t kBytesPerPoll = 2 << 20;

class FileTransfer final : public Transfer {
public:
    explicit FileTransfer(const std::string& path) : m_path(path), m_size(FileSize(path)) {
        if (m_size) m_file = Descriptor(path, O_RDONLY);
    }

    News Poll() override {
        if (!m_file) return {.finished = true, .error = "Cannot read " + m_path};

        News news{.status = HttpStatus::Ok, .contentLength = m_size};
        // A file of 5 MiB comes as 2, 2 and 1, and the third poll finishes it.
        news.bytes.resize(std::min(kBytesPerPoll, *m_size - m_position));
        const ssize_t count = read(m_file.Number(), news.bytes.data(), news.bytes.size());
        // Reading nothing means the file has become shorter, unless nothing was asked for, as with
        // an empty file.
        if (count < 0 || (count == 0 && !news.bytes.empty())) news.error = "Cannot read all of " + m_path;
        // Cuts the buffer to what was read; a failed read's -1 counts as 0.
        news.bytes.resize(std::max<ssize_t>(count, 0));
        m_position += news.bytes.size();
        news.finished = m_position == *m_size || !news.error.empty();
        return news;
    }

private:
    std::string m_path;
    std::optional<uint64_t> m_size;
    uint64_t m_position = 0;
    Descriptor m_file;
};

}  // namespace

std::unique_ptr<Transfer> StartFileTransfer(const std::string& path) { return std::make_unique<FileTransfer>(path); }

}  // namespace engine
