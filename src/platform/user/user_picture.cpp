#include "platform/user/user_picture.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

namespace platform {
namespace {

constexpr int kCells = 5;

// Spreads the id's bits so that neighbouring ids look unlike.
std::uint64_t Mix(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdull;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ull;
  x ^= x >> 33;
  return x;
}

// A saturated colour from a hue in [0, 360).
void HueColour(int hue, std::uint8_t* rgb) {
  const int sector = hue / 60;
  const int rise = (hue % 60) * 200 / 60;
  const int high = 220, low = 20;
  const int r[] = {high, high - rise, low, low, low + rise, high};
  const int g[] = {low + rise, high, high, high - rise, low, low};
  const int b[] = {low, low, low + rise, high, high, high - rise};
  rgb[0] = static_cast<std::uint8_t>(r[sector]);
  rgb[1] = static_cast<std::uint8_t>(g[sector]);
  rgb[2] = static_cast<std::uint8_t>(b[sector]);
}

}  // namespace

UserPicture MakeUserPicture(std::uint64_t userId, int size) {
  if (size < kCells) {
    throw std::invalid_argument(
        fmt::format("a user picture needs at least {} pixels, not {}", kCells, size));
  }
  const std::uint64_t bits = Mix(userId);
  std::uint8_t ink[3];
  HueColour(static_cast<int>(bits % 360), ink);
  const std::uint8_t paper[3] = {240, 240, 236};

  // Fifteen bits fill the left three columns; the right two mirror them.
  bool filled[kCells][kCells];
  for (int row = 0; row < kCells; ++row) {
    for (int col = 0; col < 3; ++col) {
      filled[row][col] = (bits >> (16 + row * 3 + col)) & 1;
      filled[row][kCells - 1 - col] = filled[row][col];
    }
  }
  filled[2][2] = filled[2][2] || (bits >> 16 & 0x7fff) == 0;  // never a blank picture

  UserPicture picture{size, size, std::vector<std::uint8_t>(static_cast<size_t>(size) * size * 4)};
  // A margin of paper around the pattern, as wide as half a block.
  const int margin = size / (2 * kCells + 2);
  const int inner = size - 2 * margin;
  auto cell = [&](int at) {
    return at < margin || at >= margin + inner ? -1 : (at - margin) * kCells / inner;
  };
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The right half reads the left half's column, so the mirror holds to the pixel.
      const int row = cell(y), col = cell(std::min(x, size - 1 - x));
      const bool on = row >= 0 && col >= 0 && filled[row][col];
      std::uint8_t* pixel = &picture.rgba[(static_cast<size_t>(y) * size + x) * 4];
      for (int c = 0; c < 3; ++c) pixel[c] = on ? ink[c] : paper[c];
      pixel[3] = 255;
    }
  }
  return picture;
}

}  // namespace platform
