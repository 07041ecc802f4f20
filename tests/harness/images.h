// Images for tests, made without decoding or holding their pixels.
#pragma once

#include <cstdint>
#include <string>

namespace vxjava {

// A valid PNG of one grey, one bit a pixel, whose pixels are never held in memory: 16000 × 16000 takes some 32 KB.
std::string PlainPng(std::uint32_t width, std::uint32_t height);
// A valid BMP of 24 bits a pixel, bottom-up, in one grey.
std::string PlainBmp(std::uint32_t width, std::uint32_t height);

}  // namespace vxjava
