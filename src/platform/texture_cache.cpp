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
void ReserveMipmaps(SDL_Texture* texture, int width, int height) {
  const BoundTexture bound(texture);
  const auto setInt = GlFunction<decltype(glTexParameteri)>("glTexParameteri");
  const auto setFloat = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
  const auto allocate = GlFunction<decltype(glTexImage2D)>("glTexImage2D");
  setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
  setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
  // Shrinking it first gives back the storage that SDL asked for.
  allocate(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  allocate(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
}

void FillMipmaps(SDL_Texture* texture) {
  const BoundTexture bound(texture);
  GlFunction<void(GLenum)>("glGenerateMipmap")(GL_TEXTURE_2D);
}

// Weighted by alpha, so that what is transparent lends no colour.
Color Average(std::initializer_list<Color> pixels) {
  int r = 0, g = 0, b = 0, a = 0;
  for (const Color pixel : pixels) {
    r += pixel.r * pixel.a;
    g += pixel.g * pixel.a;
    b += pixel.b * pixel.a;
    a += pixel.a;
  }
  if (a == 0) return *pixels.begin();
  const auto mean = [](int sum, int weight) {
    return static_cast<Uint8>((sum + weight / 2) / weight);
  };
  return {mean(r, a), mean(g, a), mean(b, a), mean(a, static_cast<int>(pixels.size()))};
}

// Makes each row from the next two of the picture.
void ReadHalved(PngReader& reader, std::span<Color> rows) {
  const int width = reader.width();
  std::vector<Color> pair(2 * width);
  for (auto out = rows.begin(); out != rows.end();) {
    reader.Read(pair);
    for (int x = 0; x + 1 < width; x += 2) {
      *out++ = Average({pair[x], pair[x + 1], pair[width + x], pair[width + x + 1]});
    }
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

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Entry& entry = entries_[texture.id];
  const bool halved = smallScreen && texture.halvable;
  if (entry.copy && entry.revision == texture.revision && entry.halved == halved)
    return entry.copy.get();

  const bool mipmaps = texture.mipmaps && canMipmap_;
  if (texture.png) {
    const std::string bytes = texture.png();
    PngReader reader(bytes);
    const int divisor = halved ? 2 : 1;
    Allocate(entry, reader.width() / divisor, reader.height() / divisor, mipmaps);
    Fill(entry.copy.get(), [&](std::span<Color> rows, int) {
      halved ? ReadHalved(reader, rows) : reader.Read(rows);
    });
  } else {
    const std::shared_ptr<const Bitmap> bitmap = texture.pixels();
    if (!bitmap || bitmap->pixels.empty()) return nullptr;
    Allocate(entry, bitmap->width, bitmap->height, mipmaps);
    Fill(entry.copy.get(), [&](std::span<Color> rows, int top) {
      std::copy_n(&bitmap->pixels[top * bitmap->width], rows.size(), rows.begin());
    });
  }
  if (mipmaps) FillMipmaps(entry.copy.get());
  entry.revision = texture.revision;
  entry.halved = halved;
  return entry.copy.get();
}

void TextureCache::Allocate(Entry& entry, int width, int height, bool mipmaps) {
  if (entry.copy && SizeOf(entry.copy.get()) == glm::ivec2(width, height)) return;
  entry.copy.reset();
  entry.copy.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     width, height));
  SDL_Texture* copy = entry.copy.get();
  if (!copy) {
    throw FatalError(fmt::format("The graphics card cannot hold a picture of {} by {}: {}.", width,
                                 height, SDL_GetError()));
  }
  SDL_SetTextureScaleMode(copy, SDL_ScaleModeLinear);
  SDL_SetTextureBlendMode(copy, premultiplies_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
  if (mipmaps) ReserveMipmaps(copy, width, height);
}

void TextureCache::Fill(SDL_Texture* copy, const RowSource& readRows) {
  const glm::ivec2 size = SizeOf(copy);
  std::vector<Color> strip;
  for (int top = 0; top < size.y; top += kStripRows) {
    const SDL_Rect rows{0, top, size.x, std::min(kStripRows, size.y - top)};
    strip.resize(rows.w * rows.h);
    readRows(strip, top);
    if (premultiplies_) {
      for (Color& pixel : strip) pixel = Premultiplied(pixel);
    }
    SDL_UpdateTexture(copy, &rows, strip.data(), size.x * sizeof(Color));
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
