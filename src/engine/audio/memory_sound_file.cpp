/*
 * Lets libsndfile read and write a string through its virtual I/O callbacks. Both modes share one
 * position and one view of the bytes: reading copies out of the view, while writing grows the
 * target and renews the view. Closing the file in the destructor completes what was written.
 */
#include "engine/audio/memory_sound_file.hpp"

#include <algorithm>
#include <mutex>

namespace engine {
namespace {

/// libsndfile keeps the outcome of an opening in globals.
constinit std::mutex openingLock;

MemorySoundFile& Self(void* self) { return *static_cast<MemorySoundFile*>(self); }

}  // namespace

MemorySoundFile::MemorySoundFile(std::string_view bytes) : m_bytes(bytes) { Open(SFM_READ); }

MemorySoundFile::MemorySoundFile(std::string& target, SF_INFO info) : m_target(&target), m_info(info) {
    Open(SFM_WRITE);
}

MemorySoundFile::~MemorySoundFile() {
    if (m_file) sf_close(m_file);
}

void MemorySoundFile::Open(int mode) {
    SF_VIRTUAL_IO io{
        .get_filelen = [](void* self) { return Self(self).Size(); },
        .seek = [](sf_count_t offset, int whence, void* self) { return Self(self).Seek(offset, whence); },
        .read = [](void* to, sf_count_t count, void* self) { return Self(self).Read(static_cast<char*>(to), count); },
        .write = [](const void* from, sf_count_t count,
                    void* self) { return Self(self).Write(static_cast<const char*>(from), count); },
        .tell = [](void* self) { return Self(self).m_position; },
    };
    const std::scoped_lock lock(openingLock);
    m_file = sf_open_virtual(&io, mode, &m_info, this);
}

sf_count_t MemorySoundFile::Seek(sf_count_t offset, int whence) {
    const sf_count_t origin = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? m_position : Size();
    // Compared this way round so that the sum cannot overflow. From a position of 10, an offset of
    // -11 is refused and the position stays.
    if (offset < -origin || offset > SF_COUNT_MAX - origin) return -1;
    return m_position = origin + offset;
}

sf_count_t MemorySoundFile::Read(char* destination, sf_count_t count) {
    // A seek may go past the end, where `copy` would throw.
    if (m_position >= Size()) return 0;
    const auto copied = static_cast<sf_count_t>(m_bytes.copy(destination, count, m_position));
    m_position += copied;
    return copied;
}

sf_count_t MemorySoundFile::Write(const char* source, sf_count_t count) {
    // Overwriting keeps the size: with 100 bytes, 20 written at 40 leave 100, while 20 written at
    // 90 make 110.
    m_target->resize(std::max(Size(), m_position + count));
    std::copy_n(source, count, m_target->begin() + m_position);
    // Resizing may move the string's storage, and `Size` goes by this view.
    m_bytes = *m_target;
    m_position += count;
    return count;
}

}  // namespace engine
