/*
 * Cuts each SVG into sprites, packs the parts of all drawings that share an atlas into pages, and
 * gathers pages, pictures, clips and their index into the entries of a bundle. LoadArt handles one
 * file and BundleArt then takes all of them together. Cutting and packing go through the cache as
 * lists of blobs, and an atlas's key is built from the keys of its files, so a changed drawing
 * also repacks its atlas. Parts, places and blobs are matched by position alone, so every step has
 * to walk them in the same order.
 */
#include "art.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "clips.h"
#include "jobs.h"
#include "packer.h"

namespace qv::bake {

// A sprite's png is not listed, as the image bytes travel as separate blobs. These names are also
// the keys in cached descriptions, and reading one that lacks a listed field throws.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Sprite, id, parent, frame, ink, pivot, slice, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Artwork, name, atlas, parts, pictures)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Box, x, y, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Size, width, height)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Place, page, box)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Layout, pages, places)

namespace {

// The side of an atlas page that is not a board's.
constexpr int kSmallPage = 1024;

using nlohmann::json;

// Artworks and atlases are both cached as their PNGs followed by their description.
Blobs CutToBlobs(const std::string& svg) {
  const Artwork artwork = Cut(svg);
  Blobs blobs;
  for (const Sprite& part : artwork.parts) blobs.push_back(part.png);
  for (const Sprite& picture : artwork.pictures) blobs.push_back(picture.png);
  blobs.push_back(json(artwork).dump());
  return blobs;
}

Artwork ArtworkFrom(Blobs blobs) {
  // The description comes first because it tells how many parts and pictures the PNGs are to be
  // dealt out to.
  Artwork artwork = json::parse(blobs.back());
  auto png = blobs.begin();
  for (Sprite& part : artwork.parts) part.png = std::move(*png++);
  for (Sprite& picture : artwork.pictures) picture.png = std::move(*png++);
  return artwork;
}

// Borrows its files from the vector given to PackAtlases, which must stay unchanged while the
// atlas is in use.
struct Atlas {
  std::vector<const ArtFile*> files;
  Blobs blobs;
};

Blobs PackToBlobs(const Atlas& atlas, int pageSide) {
  std::vector<const Sprite*> parts;
  std::vector<Size> sizes;
  for (const ArtFile* file : atlas.files) {
    for (const Sprite& part : file->artwork.parts) {
      parts.push_back(&part);
      sizes.push_back({part.width, part.height});
    }
  }
  const Layout layout = Pack(sizes, pageSide);
  std::vector<Image> pages;
  for (const Size& size : layout.pages) pages.emplace_back(size.width, size.height);
  for (size_t i = 0; i < parts.size(); ++i) {
    // places[i] belongs to parts[i]. Only the places are stored, so AddAtlas has to go through
    // files and parts in this same order to pair them again.
    const auto& [page, box] = layout.places[i];
    Paste(DecodePng(parts[i]->png), pages[page], box.x, box.y);
  }
  Blobs blobs;
  for (const Image& page : pages) blobs.push_back(EncodePng(page));
  blobs.push_back(json(layout).dump());
  return blobs;
}

std::map<std::string, Atlas> PackAtlases(const std::vector<ArtFile>& files, Cache& cache) {
  std::map<std::string, Atlas> atlases;
  for (const ArtFile& file : files) {
    // A file with pictures alone gets no atlas. The map keeps the atlases in order of name,
    // whatever the order of the files.
    if (!file.artwork.parts.empty()) atlases[file.artwork.atlas].files.push_back(&file);
  }
  std::vector<Job> jobs;
  for (auto& [name, atlas] : atlases) {
    // A board draws hundreds of sprites in depth order, so its atlases keep to a few large pages
    // to keep its draw calls few. Every other atlas is cut into small pages, which decode side by
    // side when a screen first shows them.
    const int pageSide = name.starts_with("board") ? kLargestTexture : kSmallPage;
    // The job may hold a reference to its atlas because map nodes stay put, and it writes to no
    // other atlas.
    jobs.push_back({"atlas " + name, [&atlas, &cache, pageSide] {
                      const std::string side = std::to_string(pageSide);
                      // The keys are views into `side` and the files. The page side is among them,
                      // since the same parts pack differently on another size.
                      std::vector<std::string_view> keys{side};
                      for (const ArtFile* file : atlas.files) keys.push_back(file->key);
                      atlas.blobs =
                          cache.Get(Hash(keys), [&] { return PackToBlobs(atlas, pageSide); });
                    }});
  }
  RunAll(jobs);
  return atlases;
}

// Collects entries and the index that describes them. Sprites name their texture by its position
// in textures_, so textures may only be appended.
class ArtBundle {
 public:
  void AddAtlas(const std::string& name, Atlas& atlas) {
    const Layout layout = json::parse(atlas.blobs.back());
    // Pages count from 0 within each atlas: with three textures already there, page 1 becomes
    // texture 4.
    const int first_page = textures_.size();
    for (size_t i = 0; i < layout.pages.size(); ++i) {
      AddTexture(fmt::format("atlas/{}{}.png", name, i), layout.pages[i], atlas.blobs[i]);
    }
    auto place = layout.places.begin();
    for (const ArtFile* file : atlas.files) {
      for (const Sprite& part : file->artwork.parts) {
        const auto& [page, box] = *place++;
        AddSprite(*file, file->artwork.name + "/" + part.id, part, first_page + page,
                  Box{box.x, box.y, part.width, part.height}.Grown(-kGutter));
        drawings_[file->artwork.name].push_back(part.id);
      }
    }
  }

  void AddPicturesAndClips(const ArtFile& file) {
    for (const Sprite& picture : file.artwork.pictures) {
      // The size of textures_ is the index that the next line's texture is about to get, so the
      // two calls cannot be swapped.
      AddSprite(file, picture.id, picture, textures_.size(), {0, 0, picture.width, picture.height});
      AddTexture(picture.id, {picture.width, picture.height}, picture.png);
    }
    if (file.clips) AddEntry("clips/" + file.artwork.name + ".json", *file.clips);
  }

  // Moves the entries out, so the bundle is spent afterwards. It has to come last for the index to
  // be complete.
  Entries Finish() && {
    AddEntry("sprites.json",
             json{{"textures", textures_}, {"sprites", sprites_}, {"drawings", drawings_}}.dump());
    return std::move(entries_);
  }

 private:
  void AddEntry(const std::string& path, const std::string& bytes) {
    if (!entries_.emplace(path, bytes).second) throw std::runtime_error(path + " is made twice");
  }

  void AddTexture(const std::string& path, Size size, const std::string& png) {
    textures_.push_back({{"file", path}, {"size", {size.width, size.height}}});
    AddEntry(path, png);
  }

  void AddSprite(const ArtFile& file, const std::string& name, const Sprite& sprite, int texture,
                 const Box& box) {
    // Parts, as "drawing/part", and pictures, by id alone, share one set of names.
    if (sprites_.contains(name)) throw std::runtime_error(file.source + ": " + name + " is taken");
    sprites_[name] = {{"texture", texture},     {"pixels", {box.x, box.y, box.width, box.height}},
                      {"frame", sprite.frame},  {"ink", sprite.ink},
                      {"pivot", sprite.pivot},  {"slice", sprite.slice},
                      {"parent", sprite.parent}};
  }

  Entries entries_;
  json textures_ = json::array(), sprites_ = json::object(), drawings_ = json::object();
};

}  // namespace

ArtFile LoadArt(const Path& assets, const std::string& source, const std::string& version,
                Cache& cache) {
  const std::string svg = ReadFile(assets / source);
  // The path is not in the key. Name and atlas are therefore derived from it only after the cache
  // has answered.
  ArtFile file{.source = source, .key = Hash({version, svg})};
  Artwork& artwork = file.artwork;
  artwork = ArtworkFrom(cache.Get(file.key, [&] { return CutToBlobs(svg); }));

  // "art/board/deco.svg" becomes the name "board/deco" and the atlas "board", unless the drawing
  // sets its own.
  const Path path = Path(source).lexically_relative("art").replace_extension();
  if (artwork.name.empty()) artwork.name = path;
  if (artwork.atlas.empty()) artwork.atlas = *path.begin();

  const Path clips = (assets / source).replace_extension(".clips.json");
  if (std::filesystem::exists(clips)) {
    std::vector<std::string> ids;
    for (const Sprite& part : artwork.parts) ids.push_back(part.id);
    try {
      CheckClips(file.clips.emplace(ReadFile(clips)), ids);
    } catch (const std::exception& error) {
      throw std::runtime_error(clips.filename().string() + ": " + error.what());
    }
  }
  return file;
}

Entries BundleArt(const std::vector<ArtFile>& files, Cache& cache) {
  ArtBundle bundle;
  for (auto& [name, atlas] : PackAtlases(files, cache)) bundle.AddAtlas(name, atlas);
  for (const ArtFile& file : files) bundle.AddPicturesAndClips(file);
  return std::move(bundle).Finish();
}

}  // namespace qv::bake
