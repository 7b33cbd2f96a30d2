// Numbers as binary formats store them. Reading past the end throws.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace qv::bake {

inline std::string LittleEndian(uint64_t value, size_t size) {
  std::string bytes;
  // The cast keeps the low eight bits: 0x0102 in two bytes gives 02 01.
  for (size_t i = 0; i < size; ++i) bytes += static_cast<char>(value >> 8 * i);
  return bytes;
}

inline uint32_t FromLittleEndian(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  // Going through uint8_t keeps a byte such as 0xFF from being sign-extended. The result holds at
  // most four bytes.
  for (size_t i = 0; i < size; ++i) value |= uint32_t{uint8_t(bytes.at(at + i))} << 8 * i;
  return value;
}

inline uint32_t FromBigEndian(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  // Earlier bytes move up: 01 02 gives 1 << 8 | 2 = 258.
  for (size_t i = 0; i < size; ++i) value = value << 8 | uint8_t(bytes.at(at + i));
  return value;
}

inline uint32_t Crc32(std::string_view bytes) {
  return crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
}

}  // namespace qv::bake
