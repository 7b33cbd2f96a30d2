/*
 * Builds a zip in memory: headers and contents first, then the directory that points back at them,
 * then the closing record.
 */
#include "archive.h"

#include "bytes.h"

namespace qv::bake {
namespace {

constexpr int kVersion = 20;
constexpr int kUtf8Names = 1 << 11;
constexpr int kStored = 0;
constexpr int kMidnight = 0;
// Day 1 in the low five bits, month 1 above them, year 0 above that: 32 | 1 = 33.
constexpr int kFirstDayOf1980 = 1 << 5 | 1;

std::string U16(size_t value) { return LittleEndian(value, 2); }
std::string U32(size_t value) { return LittleEndian(value, 4); }

}  // namespace

std::string Zip(const Entries& entries) {
  const std::string no_extra = U16(0), no_comment = U16(0), first_disk = U16(0);
  const std::string no_attributes = U16(0) + U32(0);
  std::string zip, directory;
  for (const auto& [name, bytes] : entries) {
    const std::string header = U16(kVersion) + U16(kUtf8Names) + U16(kStored) + U16(kMidnight) +
                               U16(kFirstDayOf1980) + U32(Crc32(bytes)) + U32(bytes.size()) +
                               U32(bytes.size()) + U16(name.size()) + no_extra;
    // zip.size() is where this entry's local header will start, so it is read before zip grows.
    directory += "PK\1\2" + U16(kVersion) + header + no_comment + first_disk + no_attributes +
                 U32(zip.size()) + name;
    zip += "PK\3\4" + header + name;
    zip += bytes;
  }
  // The right side is evaluated before the append, so zip.size() is still the directory's offset.
  zip += directory + "PK\5\6" + first_disk + first_disk + U16(entries.size()) +
         U16(entries.size()) + U32(directory.size()) + U32(zip.size()) + no_comment;
  return zip;
}

}  // namespace qv::bake
