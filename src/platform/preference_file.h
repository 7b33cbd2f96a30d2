// preferences.db itself: locked against a second game, read whole when opened, and written in
// transactions. Preferences keeps the values in memory in front of it.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <variant>

struct sqlite3;

namespace qv {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceMap = std::map<std::string, PreferenceValue, std::less<>>;
using PreferenceKeys = std::set<std::string, std::less<>>;

class PreferenceFile {
 public:
  // Fills `values`. Throws FatalError when the folder cannot be written or is in use.
  PreferenceFile(const std::string& folder, PreferenceMap& values);

  // Stores the changed keys, all or none. A key that `values` lacks is deleted.
  bool Write(const PreferenceMap& values, const PreferenceKeys& changed);
  // Copies what the log holds into the file, and empties the log.
  bool Checkpoint();

  const std::string& setAsideFile() const { return setAsideFile_; }

 private:
  // The kernel lets go of it when the game ends, however it ends.
  class FolderLock {
   public:
    explicit FolderLock(const std::string& folder);
    FolderLock(const FolderLock&) = delete;
    ~FolderLock();

   private:
    int descriptor_;
  };

  int Load(PreferenceMap& values);
  void SetAside();
  int Execute(const char* sql);

  std::string folder_;
  std::string path_;
  std::string setAsideFile_;
  FolderLock lock_;
  std::unique_ptr<sqlite3, int (*)(sqlite3*)> db_;
};

}  // namespace qv
