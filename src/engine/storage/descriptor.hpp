/*
 * Owns one descriptor number and closes it on destruction; -1 stands for no file, and is what move
 * construction leaves behind.
 */
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// An open file of the operating system's. When something fails, `errno` says why.
class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const std::string& path, int flags) : m_number(::open(path.c_str(), flags | O_CLOEXEC, 0666)) {}
    Descriptor(Descriptor&& other) noexcept : m_number(std::exchange(other.m_number, -1)) {}
    ~Descriptor() {
        if (*this) ::close(m_number);
    }

    // Swaps, so the old file closes when `other` is destroyed: at once for a temporary, as in
    // `claim = Descriptor()`.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(m_number, other.m_number);
        return *this;
    }

    explicit operator bool() const { return m_number >= 0; }
    int Number() const { return m_number; }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            // One call may take only part: 4 of 10 bytes leaves 6 for the next round.
            const ssize_t written = ::write(m_number, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
        }
        return true;
    }

private:
    int m_number = -1;
};

}  // namespace engine
