/*
 * Reads a bundle's index and hands out by name what is built from it. Textures, sprites, accents
 * and drawings are read in that order, since each step points at the results of those before.
 * Clips are parsed later, when a drawing's are first asked for. The pointers and spans given out
 * stay good because the deque and the maps do not move their elements as they grow.
 */
#include "engine/assets.h"

#include <algorithm>
#include <vector>

#include "platform/document.h"
#include "platform/log.h"

namespace qv {
namespace {

using Document::As;
using Document::AsArray;
using Document::AsObject;
using Document::Json;
using Document::Require;

constexpr std::string_view kAccentSuffix = "Accent";
constexpr std::string_view kZoomedAtlas = "atlas/board";

// Two of a list of numbers.
Vec2 Pair(const Json& list, std::size_t x = 0, std::size_t y = 1) {
  // Checked against the larger index before either is read: Pair(list, 2, 3) needs at least four
  // numbers.
  Document::Expect(AsArray(list).size() > std::max(x, y), "a list of numbers is too short");
  return {As<float>(list[x]), As<float>(list[y])};
}

Sprite ReadSprite(const std::string& name, const Json& entry, const Texture& texture,
                  Vec2 textureSize) {
  const Json& pixels = Require(entry, "pixels");
  const Json& ink = Require(entry, "ink");
  const Json& slice = Require(entry, "slice");
  // The last two pixels are a width and a height, while those of ink are taken as a corner. Pixels
  // of 64, 32, 16, 8 in a texture of 128 by 64 give a uv from (0.5, 0.5) to (0.625, 0.625). The
  // slice runs left, top, right, bottom, hence the crossed indices for the borders.
  return {.name = name,
          .texture = &texture,
          .uv = {Pair(pixels) / textureSize, (Pair(pixels) + Pair(pixels, 2, 3)) / textureSize},
          .size = Pair(Require(entry, "frame")),
          .ink = {Pair(ink), Pair(ink, 2, 3)},
          .pivot = Pair(Require(entry, "pivot")),
          .borderMin = Pair(slice, 0, 3),
          .borderMax = Pair(slice, 2, 1),
          .parent = As<std::string>(Require(entry, "parent"))};
}

// Names the sprite in what is wrong with it.
template <class Read>
void Within(const std::string& name, Read read) {
  // Only a BadDocument is renamed; other exceptions pass through as they are.
  try {
    read();
  } catch (const Document::BadDocument& fault) {
    throw Document::BadDocument(fmt::format("sprite {}: {}", name, fault.what()));
  }
}

}  // namespace

Assets::Assets(const std::string& bundleFile)
    : bundle_(bundleFile),
      font_(bundle_.Decode("fonts/Comfortaa-Bold.ttf",
                           [](const std::string& bytes) { return Font(bytes); })) {
  bundle_.Decode("sprites.json",
                 [this](const std::string& text) { ReadIndex(Document::Parse(text)); });
}

void Assets::ReadIndex(const Json& index) {
  const Json& textures = AsArray(Require(index, "textures"));
  std::vector<Vec2> sizes;
  for (const Json& texture : textures) {
    const std::string file = As<std::string>(Require(texture, "file"));
    // The loader keeps its own copy of the file name, since it can run after the loop's is gone.
    // It also holds this, so the Assets must stay where it was built.
    textures_.push_back(
        {.png = [this, file] { return bundle_.Require(file); },
         .halvable = file.starts_with("atlas/") && !file.starts_with(kZoomedAtlas)});
    sizes.push_back(Pair(Require(texture, "size")));
    // ReadSprite divides by these sizes.
    Document::Expect(sizes.back().x > 0 && sizes.back().y > 0, "a texture has no size");
  }
  for (const auto& [name, entry] : AsObject(Require(index, "sprites")).items()) {
    Within(name, [&] {
      const int texture = As<int>(Require(entry, "texture"));
      Document::Expect(texture >= 0 && texture < std::ssize(sizes), "there is no such texture");
      sprites_[name] = ReadSprite(name, entry, textures_[texture], sizes[texture]);
    });
  }
  // This needs a pass of its own, as an accent may be listed after the sprite it belongs to. A
  // sprite without one gets null. Using data() as a C string works because the suffix is a literal
  // and ends in a null.
  for (auto& [name, sprite] : sprites_) sprite.accent = FindSprite(name + kAccentSuffix.data());
  for (const auto& [drawing, ids] : AsObject(Require(index, "drawings")).items()) {
    auto& parts = drawings_[drawing];
    for (const Json& id : AsArray(ids)) {
      const std::string part = As<std::string>(id);
      // Accents are left out here, being reached through their sprite's accent.
      if (!part.ends_with(kAccentSuffix)) parts.push_back(FindSprite(drawing + "/" + part));
    }
  }
}

const Sprite* Assets::FindSprite(std::string_view name) const {
  const auto sprite = sprites_.find(name);
  return sprite == sprites_.end() ? nullptr : &sprite->second;
}

std::span<const Sprite* const> Assets::Parts(std::string_view drawing) const {
  if (const auto parts = drawings_.find(drawing); parts != drawings_.end()) return parts->second;
  LogError("Missing drawing: {}", drawing);
  return {};
}

std::span<const Clip> Assets::Clips(std::string_view drawing) {
  auto clips = clips_.find(drawing);
  if (clips == clips_.end()) {
    const std::string path = fmt::format("clips/{}.json", drawing);
    std::vector<Clip> parsed;
    // A drawing without a clip file is stored with an empty list, so the bundle is asked about it
    // only once.
    if (bundle_.Has(path)) parsed = bundle_.Decode(path, ParseClips);
    clips = clips_.emplace(drawing, std::move(parsed)).first;
  }
  return clips->second;
}

const Sprite* LoadSprite(std::string_view name) {
  const Sprite* sprite = Assets::instance->FindSprite(name);
  if (!sprite) LogError("Missing sprite: {}", name);
  return sprite;
}

}  // namespace qv
