/*
 * Turns a folder of sources into two zip bundles, one of sprites and data and one of sounds. Run
 * makes one job per source, and Take picks the treatment by folder and ending. The jobs share the
 * cache and add their results to common containers under one mutex. Art is only collected at that
 * stage, because atlases span files and can be packed only once all drawings are loaded.
 */
#include "baker.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

#include "art.h"
#include "jobs.h"
#include "sound.h"

namespace qv::bake {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

constexpr std::string_view kClipsEnding = ".clips.json";

// Sorted, relative, and without the hidden files that editors leave.
std::set<std::string> FilesBelow(const Path& folder) {
  std::set<std::string> files;
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && !entry.path().filename().string().starts_with('.')) {
      files.insert(entry.path().lexically_relative(folder));
    }
  }
  return files;
}

std::string ScriptsVersion(const Path& folder) {
  std::string version;
  for (const std::string& file : FilesBelow(folder)) {
    // Each hash takes in the one before, so editing, renaming, adding or removing a script changes
    // the version and with it the key of every sound.
    if (file.ends_with(".sh")) version = Hash({version, file, ReadFile(folder / file)});
  }
  return version;
}

class Baker {
 public:
  explicit Baker(const Setup& setup)
      : setup_(setup), scripts_version_(ScriptsVersion(setup.scripts)), cache_(setup.cache) {}

  int Run() {
    std::vector<Job> jobs;
    for (const std::string& source : FilesBelow(setup_.assets)) {
      jobs.push_back({"assets/" + source, [this, source] { Take(source); }});
    }
    RunAll(jobs);

    // Jobs finish in any order, so without the sort the pages could differ from run to run.
    std::ranges::sort(art_, {}, &ArtFile::source);
    for (auto& [path, bytes] : BundleArt(art_, cache_)) Add(sprites_, path, std::move(bytes));
    Add(sprites_, "fonts/" + setup_.font.filename().string(), ReadFile(setup_.font));
    Add(songs_, "lengths.json", lengths_.dump());
    // Both files are replaced last, so a throw in any step above has touched neither.
    ReplaceFile(setup_.out / "sprites", Zip(sprites_));
    ReplaceFile(setup_.out / "songs_installed", Zip(songs_));
    return cache_.misses();
  }

 private:
  void Take(const std::string& source) {
    const auto is = [&](std::string_view folder, std::string_view ending) {
      return source.starts_with(folder) && source.ends_with(ending);
    };
    const Path in_songs = "assets/sounds/" + source;
    // The order of the cases matters: clips and levels also end in ".json" and would otherwise be
    // taken by the general case below them. A source that fits no case is left out.
    if (is("art/", ".svg")) {
      TakeArt(source);
    } else if (is("art/", kClipsEnding)) {
      // Clips are taken with their drawing.
      const std::string drawing = source.substr(0, source.size() - kClipsEnding.size()) + ".svg";
      if (!fs::exists(setup_.assets / drawing)) throw std::runtime_error("there is no " + drawing);
    } else if (is("levels/", ".json")) {
      // "levels/a.json" goes to "Assets/Levels/Json/a.json".
      TakeJson(source, "Assets/Levels/Json" / Path(source).lexically_relative("levels"));
    } else if (is("", ".json")) {
      TakeJson(source, source);
    } else if (is("music/", ".abc")) {
      // "music/a.abc" goes to "assets/sounds/music/a.mp3", while an effect just loses its ending.
      TakeSound(source, "render_song.sh", Path(in_songs).replace_extension(".mp3"));
    } else if (is("effects/", ".fx")) {
      TakeSound(source, "render_effect.sh", Path(in_songs).replace_extension());
    }
  }

  void TakeArt(const std::string& source) {
    ArtFile file = LoadArt(setup_.assets, source, setup_.version, cache_);
    // Locked only now, so that drawings can be cut side by side.
    const std::scoped_lock lock(mutex_);
    art_.push_back(std::move(file));
  }

  void TakeJson(const std::string& source, const std::string& path) {
    std::string text = ReadFile(setup_.assets / source);
    // Only the parser says where a fault is.
    if (!json::accept(text)) std::ignore = json::parse(text);
    Add(sprites_, path, std::move(text));
  }

  void TakeSound(const std::string& source, const std::string& script, const Path& path) {
    const std::string text = ReadFile(setup_.assets / source), extension = path.extension();
    Blobs sound = cache_.Get(Hash({scripts_version_, script, extension, text}), [&] {
      return Blobs{RenderSound(setup_.scripts / script, text, Path(source).filename(), extension)};
    });
    // Measured before the next line moves the bytes away.
    const double seconds = SoundSeconds(sound.front());
    Add(songs_, path, std::move(sound.front()));
    // Add locks the same mutex, which is not recursive, so this lock must come after that call.
    const std::scoped_lock lock(mutex_);
    lengths_[path.string()] = seconds;
  }

  void Add(Entries& bundle, const std::string& path, std::string bytes) {
    const std::scoped_lock lock(mutex_);
    if (!bundle.emplace(path, std::move(bytes)).second) {
      throw std::runtime_error(path + " is made twice");
    }
  }

  const Setup& setup_;
  const std::string scripts_version_;
  Cache cache_;

  // Guards the art, both bundles and the lengths while jobs run.
  std::mutex mutex_;
  std::vector<ArtFile> art_;
  Entries sprites_, songs_;
  json lengths_ = json::object();
};

}  // namespace

int Bake(const Setup& setup) { return Baker(setup).Run(); }

}  // namespace qv::bake
