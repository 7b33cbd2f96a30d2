// The graphics card's copies of the game's textures: made when first drawn, and let go once they
// have been off the screen for a while, or when another needs the room.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "platform/draw_list.h"
#include "platform/sdl.h"

namespace qv {

inline Color Premultiplied(Color c) {
  const auto scale = [&](int channel) { return static_cast<Uint8>((channel * c.a + 127) / 255); };
  return {scale(c.r), scale(c.g), scale(c.b), c.a};
}

class TextureCache {
 public:
  static constexpr Uint64 kIdleMilliseconds = 5000;

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();

  // In a small window, halvable textures are held at half their width and height.
  void FitTo(float viewportWidth);

  // Loads what `frame` shows and the card lacks, the pictures side by side. Unless `wait`, the
  // pictures are decoded while the frames go on, each call hands the card what has come since,
  // and what `frame` hides is loaded too. True once all of that is on the card. Throws FatalError
  // when the card has no room for a picture.
  bool Prepare(const DrawList& frame, bool wait = true);
  // Null for a texture with no pixels. Waits for pictures still on their way. Throws FatalError
  // as Prepare does.
  SDL_Texture* Get(const Texture& texture);
  // Notes that `frame` is on the screen at `milliseconds`, and releases what has long been off it.
  void ReleaseUnused(const DrawList& frame, Uint64 milliseconds);

  // Filtering straight alpha gives outlines a fringe, so the copies are premultiplied wherever
  // the renderer can blend them. Their vertex colours must then be premultiplied too.
  bool premultiplies() const { return premultiplies_; }

 private:
  struct Entry {
    Owned<SDL_Texture, SDL_DestroyTexture> copy;
    int revision = 0;
    bool halved = false;
    Uint64 lastSeen = 0;
  };

  // How a picture lies on the card.
  struct Layout {
    glm::ivec2 size;  // as decoded, before any halving
    int skippedLevels = 0;
    int lastLevel = 0;
  };

  bool IsCurrent(const Texture& texture) const;
  bool Halves(const Texture& texture) const;
  Layout LayoutOf(const Texture& texture, glm::ivec2 size) const;
  void Allocate(Entry& entry, const Layout& layout);
  class Loading;
  // Goes on with the pictures on their way, copying `bitmaps` meanwhile. True once all are in.
  bool GoOnLoading(bool wait, std::span<const Texture* const> bitmaps = {});
  SDL_Texture* LoadBitmap(const Texture& texture);

  SDL_Renderer* renderer_;
  bool canMipmap_;
  bool premultiplies_;
  bool smallWindow_ = false;
  std::unordered_map<std::uint64_t, Entry> entries_;
  std::vector<const Texture*> wanted_;  // kept, so that a frame costs no allocation
  std::unique_ptr<Loading> loading_;    // after the entries that it fills, so it stops first
};

}  // namespace qv
