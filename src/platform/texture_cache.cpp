#include "platform/texture_cache.h"

#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>

#include "platform/log.h"
#include "platform/png_reader.h"

namespace qv {
namespace {

// Smaller levels would blend the neighbours in an atlas into one another.
constexpr int kLastMipLevel = 2;
// Leans towards the larger level, which keeps ink lines crisp.
constexpr float kMipBias = -0.5f;
// Pictures are baked for a screen 1080 pixels wide.
constexpr float kSmallWindowWidth = 600;
// Converting an atlas a strip at a time spares a second copy of it.
constexpr int kStripRows = 64;
// Software OpenGL keeps textures on the heap. Blocks this large go straight back to the system;
// left to itself, malloc raises the limit and keeps the room of every atlas it has ever freed.
constexpr int kLargeBlockBytes = 1 << 20;

SDL_BlendMode PremultipliedBlend() {
  constexpr auto kRest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kRest, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, kRest, SDL_BLENDOPERATION_ADD);
}

bool CanMipmap(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl" &&
         SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object") &&
         SDL_GL_ExtensionSupported("GL_ARB_texture_non_power_of_two");
}

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// SDL knows nothing of mipmaps, but leaves a texture alone once it has made it. So while this
// lives the texture is OpenGL's current one, to be changed behind SDL's back.
class BoundTexture {
 public:
  explicit BoundTexture(SDL_Texture* texture) : texture_(texture) {
    SDL_GL_BindTexture(texture, nullptr, nullptr);
  }
  ~BoundTexture() { SDL_GL_UnbindTexture(texture_); }

 private:
  SDL_Texture* texture_;
};

// Done before the texture is filled: a driver that adds levels later copies the whole of it.
void ReserveMipmaps(SDL_Texture* texture, glm::ivec2 size, int lastLevel) {
  const BoundTexture bound(texture);
  const auto setInt = GlFunction<decltype(glTexParameteri)>("glTexParameteri");
  const auto setFloat = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
  const auto allocate = GlFunction<decltype(glTexImage2D)>("glTexImage2D");
  setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, lastLevel);
  setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
  // Shrinking it first gives back the storage that SDL asked for.
  allocate(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  for (int level = 0; level <= lastLevel; ++level, size /= 2) {
    allocate(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  }
}

// Whole rows of a picture.
struct Strip {
  int top = 0;
  glm::ivec2 size{0, 0};
  std::vector<Color> pixels;
};

// Averages each square of four pixels, which are premultiplied or have had their colour bled
// outwards by the baker. An odd edge is dropped.
void Halve(Strip& strip) {
  const glm::ivec2 half = strip.size / 2;
  Color* out = strip.pixels.data();
  for (int y = 0; y < half.y; ++y) {
    const Color* upper = &strip.pixels[2 * y * strip.size.x];
    const Color* lower = upper + strip.size.x;
    for (int x = 0; x < half.x; ++x, upper += 2, lower += 2) {
      const auto mean = [&](Uint8 Color::*c) {
        return static_cast<Uint8>((upper[0].*c + upper[1].*c + lower[0].*c + lower[1].*c + 2) / 4);
      };
      *out++ = {mean(&Color::r), mean(&Color::g), mean(&Color::b), mean(&Color::a)};
    }
  }
  strip.top /= 2;
  strip.size = half;
}

// By hand, because software OpenGL takes longer over glGenerateMipmap than over all the rest.
void FillMipmaps(SDL_Texture* texture, Strip& strip, int lastLevel) {
  const BoundTexture bound(texture);
  GlFunction<decltype(glPixelStorei)>("glPixelStorei")(GL_UNPACK_ROW_LENGTH, 0);
  const auto fill = GlFunction<decltype(glTexSubImage2D)>("glTexSubImage2D");
  for (int level = 1; level <= lastLevel; ++level) {
    Halve(strip);
    fill(GL_TEXTURE_2D, level, 0, strip.top, strip.size.x, strip.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
         strip.pixels.data());
  }
}

glm::ivec2 SizeOf(SDL_Texture* texture) {
  glm::ivec2 size{0, 0};
  SDL_QueryTexture(texture, nullptr, nullptr, &size.x, &size.y);
  return size;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer),
      canMipmap_(CanMipmap(renderer)),
      premultiplies_(SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0) {
  if (!premultiplies_) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
}

void TextureCache::FitTo(float viewportWidth) { smallWindow_ = viewportWidth <= kSmallWindowWidth; }

SDL_Texture* TextureCache::Get(const Texture& texture) {
  const bool mipmaps = texture.mipmaps && canMipmap_;
  const bool halved = smallWindow_ && texture.halvable;
  Entry& entry = entries_[texture.id];
  if (entry.copy && entry.revision == texture.revision && entry.halved == halved) {
    return entry.copy.get();
  }

  entry.halved = halved;
  if (texture.png) {
    const std::string bytes = texture.png();
    PngReader reader(bytes);
    Load(entry, {reader.width(), reader.height()}, mipmaps,
         [&](std::span<Color> rows, int) { reader.Read(rows); });
  } else {
    const std::shared_ptr<const Bitmap> bitmap = texture.pixels();
    if (!bitmap || bitmap->pixels.empty()) return nullptr;
    Load(entry, {bitmap->width, bitmap->height}, mipmaps, [&](std::span<Color> rows, int top) {
      std::copy_n(&bitmap->pixels[top * bitmap->width], rows.size(), rows.begin());
    });
  }
  entry.revision = texture.revision;
  return entry.copy.get();
}

void TextureCache::Allocate(Entry& entry, glm::ivec2 size, int lastLevel) {
  if (entry.copy && SizeOf(entry.copy.get()) == size) return;
  entry.copy.reset();
  entry.copy.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     size.x, size.y));
  SDL_Texture* copy = entry.copy.get();
  if (!copy) {
    throw FatalError(fmt::format("The graphics card cannot hold a picture of {} by {}: {}.", size.x,
                                 size.y, SDL_GetError()));
  }
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(copy, premultiplies_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
  if (lastLevel > 0) ReserveMipmaps(copy, size, lastLevel);
}

void TextureCache::Load(Entry& entry, glm::ivec2 size, bool mipmaps, const RowSource& readRows) {
  const bool shrinks = std::min(size.x, size.y) >> kLastMipLevel > 0;
  const int skippedLevels = shrinks && entry.halved ? 1 : 0;
  const int lastLevel = shrinks && mipmaps ? kLastMipLevel - skippedLevels : 0;
  Allocate(entry, size >> skippedLevels, lastLevel);

  Strip strip;
  for (int top = 0; top < size.y; top += kStripRows) {
    strip.top = top;
    strip.size = {size.x, std::min(kStripRows, size.y - top)};
    strip.pixels.resize(strip.size.x * strip.size.y);
    readRows(strip.pixels, top);
    if (premultiplies_) {
      for (Color& pixel : strip.pixels) {
        if (pixel.a < 255) pixel = pixel.a == 0 ? Color{0, 0, 0, 0} : Premultiplied(pixel);
      }
    }
    if (skippedLevels > 0) Halve(strip);
    const SDL_Rect rows{0, strip.top, strip.size.x, strip.size.y};
    SDL_UpdateTexture(entry.copy.get(), &rows, strip.pixels.data(), rows.w * sizeof(Color));
    if (lastLevel > 0) FillMipmaps(entry.copy.get(), strip, lastLevel);
  }
}

void TextureCache::ReleaseUnused(const DrawList& frame, Uint64 milliseconds) {
  bool hasNew = false;
  for (const Batch& batch : frame.batches) {
    if (!batch.texture) continue;
    const auto [entry, isNew] = entries_.try_emplace(batch.texture->id);
    entry->second.lastSeen = milliseconds;
    hasNew |= isNew;
  }
  // A new picture mostly means a new scene, which must not be loaded on top of the old one.
  const Uint64 patience = hasNew ? 0 : kIdleMilliseconds;
  std::erase_if(entries_,
                [&](const auto& entry) { return milliseconds > entry.second.lastSeen + patience; });
}

}  // namespace qv
