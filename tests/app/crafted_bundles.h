// The bundles that the build baked, in a folder of their own, with whatever assets a test puts in
// their place.
#pragma once

#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <string>

#include "platform/bundle.h"
#include "platform/files.h"
#include "platform/platform.h"

namespace qv {

class CraftedBundles {
 public:
  static std::filesystem::path BakedDir() { return PlatformOptions::OfThisMachine().bundleDir; }

  // In `dir`, which is made when it is missing, or else in a temporary folder.
  explicit CraftedBundles(const std::filesystem::path& dir = {})
      : dir_(dir.empty() ? std::filesystem::path(folder_.path()) : dir) {
    std::filesystem::create_directories(dir_);
    for (const char* bundle : {"sprites", "songs_installed"}) {
      std::filesystem::create_symlink(BakedDir() / bundle, dir_ / bundle);
    }
  }

  const std::filesystem::path& dir() const { return dir_; }

  void Put(const std::string& bundle, const std::string& path, const std::string& bytes) {
    zip_t* archive = Open(bundle);
    ASSERT_NE(archive, nullptr);
    zip_source_t* source = zip_source_buffer(archive, bytes.data(), bytes.size(), 0);
    ASSERT_GE(zip_file_add(archive, path.c_str(), source, ZIP_FL_OVERWRITE), 0);
    ASSERT_EQ(zip_close(archive), 0);
  }

  void Remove(const std::string& bundle, const std::string& path) {
    zip_t* archive = Open(bundle);
    ASSERT_NE(archive, nullptr);
    const zip_int64_t index = zip_name_locate(archive, path.c_str(), 0);
    ASSERT_GE(index, 0) << path;
    ASSERT_EQ(zip_delete(archive, index), 0);
    ASSERT_EQ(zip_close(archive), 0);
  }

 private:
  // A copy of its own, to change.
  zip_t* Open(const std::string& bundle) const {
    const std::filesystem::path file = dir_ / bundle;
    if (std::filesystem::is_symlink(file)) {
      std::filesystem::remove(file);
      std::filesystem::copy_file(BakedDir() / bundle, file);
    }
    return zip_open(file.c_str(), 0, nullptr);
  }

  TemporaryFolder folder_;
  std::filesystem::path dir_;
};

}  // namespace qv
