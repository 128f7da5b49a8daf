#pragma once
// The customer file's record layout: its two separators, and its bytes read a word at a time.

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

// The first ends an identifier, the second a balance text and so the record.
inline constexpr char azonositoVege = ';';
inline constexpr char rekordVege = '\n';

static_assert(std::endian::native == std::endian::little || std::endian::native == std::endian::big,
              "bytes of a word are in one order or the other");

// The eight bytes at p as a word whose lowest byte is p[0], whatever the machine's byte order: the
// word tricks of the reader count bytes from the low end.
inline std::uint64_t KisVeguSzo(const char *p) {
  std::array<unsigned char, 8> b{};
  std::memcpy(b.data(), p, b.size());
  if constexpr (std::endian::native == std::endian::big)
    for (std::size_t i = 0; i < b.size() / 2; ++i)
      std::swap(b[i], b[b.size() - 1 - i]);
  return std::bit_cast<std::uint64_t>(b);
}
