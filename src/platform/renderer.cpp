/*
 * Turns a DrawList into SDL geometry, batch by batch, clipped to a viewport inside the output. A
 * full draw clears the output and paints everything; a partial one repaints just the changed area
 * of a kept texture and copies that to the window. Both prepare the frame's textures first and
 * then share the same batch drawing. The vertex and index buffers are reused between batches.
 */
#include "platform/renderer.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <glm/common.hpp>
#include <limits>
#include <span>

#include "platform/log.h"

namespace qv {
namespace {

constexpr Color kBarInk{0x23, 0x22, 0x1e};
constexpr int kCorners = 4;
// Two triangles that share the diagonal from corner 0 to corner 2.
constexpr int kQuadTriangles[] = {0, 1, 2, 0, 2, 3};
constexpr int kIndicesPerQuad = std::size(kQuadTriangles);

// SDL unloads the graphics driver with its window. All that the driver keeps in its globals would
// then look leaked, and the next window would pay for loading it again.
void KeepLibrariesLoaded() {
  std::vector<std::string> libraries;
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void* list) {
        static_cast<std::vector<std::string>*>(list)->emplace_back(library->dlpi_name);
        return 0;
      },
      &libraries);
  // RTLD_NOLOAD loads nothing new but raises the count of a library already present. The handles
  // are dropped without dlclose, so the count never falls back to zero.
  for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD);
}

SDL_Renderer* CreateRenderer(SDL_Window* window, bool verticalSync) {
  SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, verticalSync ? SDL_RENDERER_PRESENTVSYNC : 0);
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) throw FatalError(fmt::format("Cannot draw on the screen: {}.", SDL_GetError()));
  // Must follow the creation of the renderer, which is what loads the driver.
  KeepLibrariesLoaded();
  return renderer;
}

// The pixels of the output that `area`, a part of the viewport, covers.
SDL_Rect PixelsOf(const Rect& area, const Rect& viewport) {
  // Corners are rounded, not sizes, so neighbouring areas meet without a gap. With the viewport
  // starting at 10, spans 0 to 3.4 and 3.4 to 7 become pixels 10 to 13 and 13 to 17. Clamping
  // keeps the area out of the bars.
  const auto pixel = [&](Vec2 point) {
    return glm::ivec2(glm::round(glm::clamp(viewport.min + point, viewport.min, viewport.max)));
  };
  const glm::ivec2 min = pixel(area.min), max = pixel(area.max);
  return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Color PaperOf(const DrawList& frame) {
  return {frame.background.r, frame.background.g, frame.background.b};
}

}  // namespace

// Compares the frames quad by quad. No value means that everything must be redrawn; a default Rect
// means that no quad differs. Equal batches are taken to mean equally many vertices, since both
// lists are read at the same index.
std::optional<Rect> ChangedArea(const DrawList& before, const DrawList& after) {
  if (before.background != after.background || before.batches != after.batches) return {};
  std::optional<Rect> area;
  for (size_t first = 0; first < after.vertices.size(); first += kCorners) {
    const std::span was(&before.vertices[first], kCorners), is(&after.vertices[first], kCorners);
    if (std::ranges::equal(was, is)) continue;
    // The old place counts as well as the new, because it must be painted over. A quad that moves
    // from x 0 to 10 to x 20 to 30 changes 0 to 30.
    for (const auto& quad : {was, is}) {
      for (const Vertex& corner : quad) {
        const Vec2 at = corner.position;
        area = area ? Rect{glm::min(area->min, at), glm::max(area->max, at)} : Rect{at, at};
      }
    }
  }
  return area.value_or(Rect{});
}

Renderer::Renderer(SDL_Window* window, bool verticalSync)
    : renderer_(CreateRenderer(window, verticalSync)), textures_(renderer_.get()) {}

Vec2 Renderer::OutputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &width, &height);
  return Vec2(width, height);
}

bool Renderer::SyncsToDisplay() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  return (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
}

int Renderer::MaxTextureSize() const {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  const int limit = std::min(info.max_texture_width, info.max_texture_height);
  // SDL reports 0 when a renderer sets no limit.
  return limit > 0 ? limit : std::numeric_limits<int>::max();
}

void Renderer::Draw(const DrawList& frame, const Rect& viewport) {
  // A full draw makes the kept picture out of date, so the next DrawChange has to begin a new one.
  kept_.reset();
  textures_.FitTo(viewport.size().x);
  textures_.Prepare(frame);
  // The clip of the last batch drawn would otherwise cut off the paper's fill.
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  const Color paper = PaperOf(frame);
  const SDL_Rect screen = PixelsOf({{0, 0}, viewport.size()}, viewport);
  // Clearing costs far less than filling where OpenGL runs in software.
  const bool hasBars = viewport.size() != OutputSize();
  SetColor(hasBars ? kBarInk : paper);
  SDL_RenderClear(renderer_.get());
  if (hasBars) {
    SetColor(paper);
    SDL_RenderFillRect(renderer_.get(), &screen);
  }
  // In the list's order, so later batches cover earlier ones.
  for (const Batch& batch : frame.batches) DrawBatch(frame, batch, viewport, screen);
}

void Renderer::DrawChange(const DrawList& frame, const Rect& viewport, const Rect& changed) {
  SDL_Renderer* renderer = renderer_.get();
  if (kept_) {
    textures_.Prepare(frame);
    SDL_SetRenderTarget(renderer, kept_.get());
    // One unit wider on each side, so that edges blended or rounded into neighbouring pixels are
    // repainted too: 10 to 20 becomes 9 to 21.
    const SDL_Rect area = PixelsOf({changed.min - 1.0f, changed.max + 1.0f}, viewport);
    SetColor(PaperOf(frame));
    SDL_RenderFillRect(renderer, &area);
    for (const Batch& batch : frame.batches) DrawBatch(frame, batch, viewport, area);
  } else {
    // No kept picture yet: the whole frame is drawn into a new texture, which later calls then
    // repaint in part.
    const glm::ivec2 size(OutputSize());
    Owned<SDL_Texture, SDL_DestroyTexture> whole(SDL_CreateTexture(
        renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
    const bool keeps = whole && SDL_SetRenderTarget(renderer, whole.get()) == 0;
    Draw(frame, viewport);
    // Without a usable target, Draw has already painted the window directly, and the next call
    // tries again.
    if (!keeps) return;
    // Stored only now, because Draw resets kept_.
    kept_ = std::move(whole);
  }
  SDL_SetRenderTarget(renderer, nullptr);
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_RenderCopy(renderer, kept_.get(), nullptr, nullptr);
}

void Renderer::DrawBatch(const DrawList& frame, const Batch& batch, const Rect& viewport,
                         const SDL_Rect& area) {
  const SDL_Rect wanted = PixelsOf(batch.clip, viewport);
  SDL_Rect clip;
  // A batch wholly outside the area costs no geometry, which is what makes a small change cheap.
  if (!SDL_IntersectRect(&wanted, &area, &clip) || batch.quadCount == 0) return;
  SDL_Texture* texture = batch.texture ? textures_.Get(*batch.texture) : nullptr;
  // A null texture would make SDL fill the quads with their plain colour, so a batch whose picture
  // is not available is left out.
  if (batch.texture && !texture) return;

  vertices_.clear();
  for (const Vertex& vertex :
       std::span(frame.vertices).subspan(batch.firstQuad * kCorners, batch.quadCount * kCorners)) {
    const Vec2 at = viewport.min + vertex.position;
    const Color c = textures_.premultiplies() ? Premultiplied(vertex.color) : vertex.color;
    // SDL refuses the whole batch for one coordinate rounded a hair past the edge.
    const Vec2 uv = glm::clamp(vertex.uv, 0.0f, 1.0f);
    vertices_.push_back({{at.x, at.y}, {c.r, c.g, c.b, c.a}, {uv.x, uv.y}});
  }
  // The indices depend only on a quad's number, so the list grows to the largest batch and is
  // reused. Quad 2 gives 8, 9, 10, 8, 10, 11; a batch of 10 quads after one of 50 adds none.
  for (int quad = static_cast<int>(indices_.size()) / kIndicesPerQuad; quad < batch.quadCount;
       ++quad) {
    for (const int corner : kQuadTriangles) indices_.push_back(quad * kCorners + corner);
  }

  SDL_RenderSetClipRect(renderer_.get(), &clip);
  SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), batch.quadCount * kCorners,
                     indices_.data(), batch.quadCount * kIndicesPerQuad);
}

void Renderer::SetColor(Color color) {
  SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
}

bool Renderer::LoadWithoutWaiting(const DrawList& frame, const Rect& viewport) {
  // Sized as Draw would size them, so that what is loaded here fits the later drawing.
  textures_.FitTo(viewport.size().x);
  return textures_.Prepare(frame, false);
}

void Renderer::ReleaseUnusedTextures(const DrawList& frame) {
  textures_.ReleaseUnused(frame, SDL_GetTicks64());
}

void Renderer::Show() { SDL_RenderPresent(renderer_.get()); }

Bitmap Renderer::ReadPixels() {
  const glm::ivec2 size(OutputSize());
  Bitmap bitmap{size.x, size.y, std::vector<Color>(size.x * size.y)};
  // Reads what has been drawn so far. SDL does not promise the contents after presenting, so this
  // belongs between drawing and Show.
  if (SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           size.x * sizeof(Color)) != 0) {
    throw FatalError(fmt::format("Cannot read the screen: {}.", SDL_GetError()));
  }
  // The screen is opaque, whatever alpha the blending left behind.
  for (Color& pixel : bitmap.pixels) pixel.a = 255;
  return bitmap;
}

}  // namespace qv
