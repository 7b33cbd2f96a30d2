// A read-only zip of baked assets.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"

struct zip;

namespace qv {

class Bundle {
 public:
  // Throws FatalError when the file is missing or damaged.
  explicit Bundle(std::string file);
  Bundle(const Bundle&) = delete;
  ~Bundle();

  const std::string& file() const { return file_; }
  bool Has(std::string_view path) const;
  // Nothing when there is no such asset. Throws FatalError when it is there but damaged.
  std::optional<std::string> Read(std::string_view path) const;
  // Like Read, for what the game cannot do without.
  std::string Require(std::string_view path) const;
  // Hands what Require gives to `read`, any of whose exceptions means that the asset is damaged.
  template <class Reader>
  auto Decode(std::string_view path, Reader read) const;
  // For an asset that is there but cannot be read: `fault` says why, to the log.
  FatalError DamagedAt(std::string_view path, std::string_view fault) const;
  // The sorted names of a folder's entries.
  std::vector<std::string> List(std::string_view folder) const;

 private:
  std::string file_;
  std::unique_ptr<zip, void (*)(zip*)> archive_;
};

template <class Reader>
auto Bundle::Decode(std::string_view path, Reader read) const {
  const std::string bytes = Require(path);
  try {
    return read(bytes);
  } catch (const std::exception& fault) {
    throw DamagedAt(path, fault.what());
  }
}

}  // namespace qv
