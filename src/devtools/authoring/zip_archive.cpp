/*
 * Unpacks a zip file held in memory and packs entries into a new one, with libzip working on
 * memory buffers. The handles free themselves on an exception, so `Zip` must release those that
 * libzip has taken over. Both directions share `Open` for the ownership of the source and
 * `ReadAll` for copying out.
 */
#include "devtools/authoring/zip_archive.hpp"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace game {
namespace {

/// A small archive can unpack to any size.
constexpr size_t kMostUnpackedBytes = 256 << 20;

using Source = std::unique_ptr<zip_source_t, decltype(&zip_source_free)>;
using Archive = std::unique_ptr<zip_t, decltype(&zip_discard)>;
using File = std::unique_ptr<zip_file_t, decltype(&zip_fclose)>;

void Require(bool holds, const char* problem) {
    if (!holds) throw std::runtime_error(problem);
}

// The bytes are not copied, so they must outlive the source and an archive opened on it.
Source SourceOf(std::string_view bytes) {
    Source source(zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free);
    Require(source != nullptr, "out of memory for a zip archive");
    return source;
}

Archive Open(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    Require(archive != nullptr, "this is not a zip archive");
    // A successful open gives the caller's reference to the archive. This second one lets `source`
    // be freed on its own, and keeps the target of `Zip` readable after the archive is closed.
    zip_source_keep(source.get());
    return archive;
}

template <class ReadChunk>
std::string ReadAll(ReadChunk read, size_t limit) {
    std::string bytes;
    char chunk[1 << 14];
    while (const zip_int64_t count = read(chunk, sizeof chunk)) {
        // A failed read gives -1, which enters the loop and ends here; 0 is the end of the data.
        Require(count > 0, "the zip archive is damaged");
        Require(bytes.append(chunk, count).size() <= limit, "the zip archive is too large");
    }
    return bytes;
}

}  // namespace

ZipEntries Unzip(std::string_view bytes) {
    const Archive archive = Open(SourceOf(bytes), ZIP_RDONLY);
    ZipEntries entries;
    size_t room = kMostUnpackedBytes;
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
        const char* name = zip_get_name(archive.get(), i, 0);
        const File file(zip_fopen_index(archive.get(), i, 0), zip_fclose);
        Require(name && file, "the zip archive is damaged");
        entries.emplace_back(name,
                             ReadAll([&](char* to, size_t size) { return zip_fread(file.get(), to, size); }, room));
        // All entries share one allowance: after 200 MiB, the next may unpack to 56 MiB.
        room -= entries.back().second.size();
    }
    return entries;
}

std::string Zip(const ZipEntries& entries) {
    const Source target = SourceOf({});
    Archive archive = Open(target, ZIP_TRUNCATE);
    for (const auto& [name, bytes] : entries) {
        Source content = SourceOf(bytes);
        Require(zip_file_add(archive.get(), name.c_str(), content.get(), ZIP_FL_ENC_UTF_8) >= 0,
                "cannot add to the zip archive");
        // The archive owns the source once the add succeeds; until then `content` still frees it.
        content.release();
    }
    Require(zip_close(archive.get()) == 0, "cannot finish the zip archive");
    // `zip_close` frees the archive when it succeeds, so `zip_discard` must not run as well.
    archive.release();

    Require(zip_source_open(target.get()) == 0, "cannot read the zip archive back");
    return ReadAll([&](char* to, size_t size) { return zip_source_read(target.get(), to, size); }, kMostUnpackedBytes);
}

}  // namespace game
