#pragma once

#include <sndfile.h>

#include <string>
#include <string_view>

namespace engine {

/// An audio file in memory, opened with libsndfile.
class MemorySoundFile {
public:
    /// For reading. The bytes must outlive it.
    explicit MemorySoundFile(std::string_view bytes);

    /// For writing: `target` is complete once this is destroyed.
    MemorySoundFile(std::string& target, SF_INFO info);

    MemorySoundFile(const MemorySoundFile&) = delete;
    ~MemorySoundFile();

    /// Null if it could not be opened.
    SNDFILE* Get() const { return m_file; }
    const SF_INFO& Info() const { return m_info; }

private:
    void Open(int mode);

    sf_count_t Size() const { return static_cast<sf_count_t>(m_bytes.size()); }
    sf_count_t Seek(sf_count_t offset, int whence);
    sf_count_t Read(char* destination, sf_count_t count);
    sf_count_t Write(const char* source, sf_count_t count);

    std::string_view m_bytes;
    std::string* m_target = nullptr;
    sf_count_t m_position = 0;
    SF_INFO m_info{};
    SNDFILE* m_file = nullptr;
};

}  // namespace engine
