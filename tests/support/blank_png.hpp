#pragma once

#include <cstdint>
#include <string>

namespace support {

/// A whole PNG of this size, every pixel black, one bit to a pixel: 20000 × 20000 pixels take some 50 kB, and decode
/// into 1.6 GB.
std::string BlankPng(uint32_t width, uint32_t height);

}  // namespace support
