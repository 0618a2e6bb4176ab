/*
 * Reads a whole file into memory in chunks, closing it on every way out.
 */
#include "engine/core/files.hpp"

#include <sys/stat.h>

#include <cstdio>
#include <memory>

namespace engine {

std::optional<std::string> ReadFile(const std::string& path) {
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!file) return std::nullopt;
    std::string bytes;
    // The size only saves reallocations; reading goes on until `fread` returns 0.
    if (struct stat info; fstat(fileno(file.get()), &info) == 0) bytes.reserve(info.st_size);
    char chunk[1 << 16];
    while (const size_t count = std::fread(chunk, 1, sizeof chunk, file.get())) bytes.append(chunk, count);
    // `fread` also returns 0 on an error, so partial bytes are dropped here.
    if (std::ferror(file.get())) return std::nullopt;
    return bytes;
}

}  // namespace engine
