/*
 * Builds an all-black PNG in memory: the signature, then a header, one chunk of compressed rows
 * and an end chunk. The rows go through deflate one at a time from a single buffer, so memory use
 * follows the small compressed size and not that of the picture.
 */
#include "support/blank_png.hpp"

#include <zlib.h>

#include <stdexcept>
#include <string_view>
#include <vector>

namespace support {
namespace {

void AppendBigEndian(std::string& out, uint32_t value) {
    // Highest byte first: 258 becomes 0, 0, 1, 2.
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>(value >> shift & 0xFF);
}

void AppendChunk(std::string& out, std::string_view type, std::string_view data) {
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    // The checksum covers type and data but not the length, hence the joined copy.
    const std::string typed = std::string(type) + std::string(data);
    out += typed;
    AppendBigEndian(out, crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size())));
}

/// Every row: the filter byte, then the row's bits, all 0.
std::string Compressed(uint32_t width, uint32_t height) {
    // Bits are rounded up to whole bytes: a width of 10 takes 2, and the filter byte makes 3.
    const std::vector<Bytef> row(1 + (width + 7) / 8, 0);
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) throw std::runtime_error("no deflate");
    std::string out;
    std::vector<Bytef> buffer(1 << 16);
    const auto drain = [&](int flush) {
        // A full buffer may mean that more output is waiting, so this repeats until some room is
        // left.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    };
    for (uint32_t y = 0; y < height; ++y) {
        stream.next_in = const_cast<Bytef*>(row.data());
        stream.avail_in = static_cast<uInt>(row.size());
        drain(Z_NO_FLUSH);
    }
    drain(Z_FINISH);
    deflateEnd(&stream);
    return out;
}

}  // namespace

std::string BlankPng(uint32_t width, uint32_t height) {
    std::string png = "\x89PNG\r\n\x1a\n";
    std::string header;
    AppendBigEndian(header, width);
    AppendBigEndian(header, height);
    // Built from a list of characters, because a plain literal would end at its first zero.
    header += std::string{'\x01', '\x00', '\x00', '\x00', '\x00'};  // one bit of grey, deflate, no interlace
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", Compressed(width, height));
    AppendChunk(png, "IEND", "");
    return png;
}

}  // namespace support
