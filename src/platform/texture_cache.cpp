#include "platform/texture_cache.h"

#include <SDL_opengl.h>

#include <algorithm>

#include "platform/log.h"

namespace qv {
namespace {

// Smaller levels would blend the neighbours in an atlas into one another.
constexpr int kLastMipLevel = 2;
// Leans towards the larger level, which keeps ink lines crisp.
constexpr float kMipBias = -0.5f;
// Converting an atlas a strip at a time spares a second copy of it.
constexpr int kStripRows = 64;

SDL_BlendMode PremultipliedBlend() {
  constexpr auto kRest = SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA;
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, kRest, SDL_BLENDOPERATION_ADD,
                                    SDL_BLENDFACTOR_ONE, kRest, SDL_BLENDOPERATION_ADD);
}

bool IsOpenGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  return SDL_GetRendererInfo(renderer, &info) == 0 && std::string_view(info.name) == "opengl";
}

template <class Function>
Function* GlFunction(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

// SDL knows nothing of mipmaps, but leaves a texture's filter alone once it has made it.
void AddMipmaps(SDL_Texture* texture) {
  float widthInUv = 0;
  if (SDL_GL_BindTexture(texture, &widthInUv, nullptr) != 0) return;
  // An old card pads the texture or makes it a rectangle one, and neither takes mipmaps well.
  if (widthInUv == 1 && SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object")) {
    const auto setInt = GlFunction<decltype(glTexParameteri)>("glTexParameteri");
    const auto setFloat = GlFunction<decltype(glTexParameterf)>("glTexParameterf");
    setInt(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kLastMipLevel);
    setInt(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    setFloat(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipBias);
    GlFunction<void(GLenum)>("glGenerateMipmap")(GL_TEXTURE_2D);
  }
  SDL_GL_UnbindTexture(texture);
}

bool HasSize(SDL_Texture* texture, int width, int height) {
  int w = 0, h = 0;
  return texture && SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) == 0 && w == width &&
         h == height;
}

}  // namespace

TextureCache::TextureCache(SDL_Renderer* renderer)
    : renderer_(renderer),
      isOpenGl_(IsOpenGl(renderer)),
      premultiplies_(SDL_SetRenderDrawBlendMode(renderer, PremultipliedBlend()) == 0) {
  if (!premultiplies_) SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Entry& entry = entries_[texture.id];
  if (entry.copy && entry.revision == texture.revision) return entry.copy.get();

  std::shared_ptr<const Bitmap> bitmap = texture.pixels();
  if (!bitmap || bitmap->pixels.empty()) return nullptr;
  Upload(*bitmap, entry);
  entry.revision = texture.revision;
  bitmap.reset();  // first, because the driver copies the whole texture to add its mipmaps
  if (texture.mipmaps && isOpenGl_) AddMipmaps(entry.copy.get());
  return entry.copy.get();
}

void TextureCache::Upload(const Bitmap& bitmap, Entry& entry) {
  const int width = bitmap.width, height = bitmap.height;
  if (!HasSize(entry.copy.get(), width, height)) {
    entry.copy.reset();
    entry.copy.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       width, height));
    if (!entry.copy) {
      throw FatalError(fmt::format("The graphics card cannot hold a picture of {} by {}: {}.",
                                   width, height, SDL_GetError()));
    }
    SDL_SetTextureScaleMode(entry.copy.get(), SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(entry.copy.get(),
                            premultiplies_ ? PremultipliedBlend() : SDL_BLENDMODE_BLEND);
  }

  std::vector<Color> strip;
  for (int top = 0; top < height; top += kStripRows) {
    const SDL_Rect rows{0, top, width, std::min(kStripRows, height - top)};
    const auto first = bitmap.pixels.begin() + top * width;
    strip.assign(first, first + rows.h * width);
    if (premultiplies_) {
      for (Color& pixel : strip) pixel = Premultiplied(pixel);
    }
    SDL_UpdateTexture(entry.copy.get(), &rows, strip.data(), width * sizeof(Color));
  }
}

void TextureCache::ReleaseUnused(const DrawList& frame, Uint64 milliseconds) {
  for (const Batch& batch : frame.batches) {
    if (batch.texture) entries_[batch.texture->id].lastSeen = milliseconds;
  }
  std::erase_if(entries_, [&](const auto& entry) {
    return milliseconds > entry.second.lastSeen + kIdleMilliseconds;
  });
}

}  // namespace qv
