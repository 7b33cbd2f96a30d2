#include "engine/assets.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"

namespace qv {
namespace {

using Json = nlohmann::json;

constexpr std::string_view kAccentSuffix = "Accent";
constexpr std::string_view kZoomedAtlas = "atlas/board";

Vec2 Pair(const Json& list, int x = 0, int y = 1) {
  return {list.at(x).get<float>(), list.at(y).get<float>()};
}

Sprite ReadSprite(const std::string& name, const Json& entry, const Texture& texture,
                  Vec2 textureSize) {
  const Json& pixels = entry.at("pixels");
  return {.name = name,
          .texture = &texture,
          .uv = {Pair(pixels) / textureSize, (Pair(pixels) + Pair(pixels, 2, 3)) / textureSize},
          .size = Pair(entry.at("frame")),
          .ink = {Pair(entry.at("ink")), Pair(entry.at("ink"), 2, 3)},
          .pivot = Pair(entry.at("pivot")),
          .borderMin = Pair(entry.at("slice"), 0, 3),
          .borderMax = Pair(entry.at("slice"), 2, 1),
          .parent = entry.at("parent")};
}

}  // namespace

Assets::Assets(const std::string& bundleFile)
    : bundle_(bundleFile),
      font_(bundle_.Decode("fonts/Comfortaa-Bold.ttf",
                           [](const std::string& bytes) { return Font(bytes); })) {
  bundle_.Decode("sprites.json", [this](const std::string& text) { ReadIndex(Json::parse(text)); });
}

void Assets::ReadIndex(const Json& index) {
  const Json& textures = index.at("textures");
  for (const Json& texture : textures) {
    const std::string file = texture.at("file");
    textures_.push_back(
        {.png = [this, file] { return bundle_.Require(file); },
         .halvable = file.starts_with("atlas/") && !file.starts_with(kZoomedAtlas)});
  }
  for (const auto& [name, entry] : index.at("sprites").items()) {
    const int texture = entry.at("texture");
    sprites_[name] =
        ReadSprite(name, entry, textures_.at(texture), Pair(textures.at(texture).at("size")));
  }
  for (auto& [name, sprite] : sprites_) sprite.accent = FindSprite(name + kAccentSuffix.data());
  for (const auto& [drawing, ids] : index.at("drawings").items()) {
    auto& parts = drawings_[drawing];
    for (const std::string id : ids) {
      if (!id.ends_with(kAccentSuffix)) parts.push_back(FindSprite(drawing + "/" + id));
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
