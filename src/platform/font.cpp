/*
 * Measures and draws glyphs with SDL_ttf. Each Font keeps two faces of the same bytes: one stays
 * at 1000 pixels per em and yields advances, kernings and the cap height, the other is resized by
 * Rasterize. Advances and kernings are measured on first request and then kept in maps behind the
 * const methods, so calls from several threads would need a lock.
 */
#include "platform/font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

#include "platform/log.h"
#include "platform/sdl.h"

namespace qv {
namespace {

// SDL_ttf measures in whole pixels, so measures are taken from a very large face.
constexpr int kMeasuringSize = 1000;

using Face = Owned<TTF_Font, TTF_CloseFont>;

// SDL_ttf counts its starts and stops, so each Font may hold a Library of its own.
struct Library {
  Library() { TTF_Init(); }
  ~Library() { TTF_Quit(); }
};

struct Metrics {
  int left = 0, top = 0, advance = 0;
};

// The face goes on reading from `bytes` for as long as it is open, so they must outlive it and
// stay unmoved. SDL_TRUE hands `source` over to SDL_ttf, which closes it even on failure.
Face OpenFace(const std::string& bytes) {
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Face face(TTF_OpenFontRW(source, SDL_TRUE, kMeasuringSize));
  if (!face) throw FatalError(fmt::format("The game's font is damaged ({}).", TTF_GetError()));
  TTF_SetFontHinting(face.get(), TTF_HINTING_NONE);
  return face;
}

Metrics MetricsOf(TTF_Font* face, char32_t letter) {
  Metrics m;
  TTF_GlyphMetrics32(face, letter, &m.left, nullptr, nullptr, &m.top, &m.advance);
  return m;
}

// At 1000 pixels per em, a measured 620 becomes 0.62.
float InEms(int measured) { return static_cast<float>(measured) / kMeasuringSize; }

// Only shaping reads a modern font's pair table, so the pair's width is compared with that of its
// letters. The bars on either side keep ink that overhangs a letter out of the widths.
int MeasureKerning(TTF_Font* face, char32_t left, char32_t right) {
  // The text below is UTF-16 with one unit for each letter; a letter past 0xFFFF would need two,
  // so its pairs count as unkerned.
  if (left > UINT16_MAX || right > UINT16_MAX) return 0;
  const auto width = [&](auto... letters) {
    const Uint16 text[] = {'|', static_cast<Uint16>(letters)..., '|', 0};
    int pixels = 0;
    TTF_SizeUNICODE(face, text, &pixels, nullptr);
    return pixels;
  };
  // Adding the bare bars restores the pair that was subtracted once too often. With bars 200 wide,
  // letters 600 wide and a pair set 70 closer, this is 1530 - 1000 - 1000 + 400 = -70.
  return width(left, right) - width(left) - width(right) + width();
}

Uint8 AlphaAt(const SDL_Surface& argb, int x, int y) {
  const auto* row = static_cast<const Uint8*>(argb.pixels) + y * argb.pitch;
  return reinterpret_cast<const Uint32*>(row)[x] >> 24;
}

// Right and bottom lie one past the last inked pixel. With no ink at all the width and height come
// out negative, which SDL_RectEmpty counts as empty.
SDL_Rect InkOf(const SDL_Surface& surface) {
  int left = surface.w, top = surface.h, right = 0, bottom = 0;
  for (int y = 0; y < surface.h; ++y) {
    for (int x = 0; x < surface.w; ++x) {
      if (AlphaAt(surface, x, y) == 0) continue;
      left = std::min(left, x);
      top = std::min(top, y);
      right = std::max(right, x + 1);
      bottom = y + 1;
    }
  }
  return {left, top, right - left, bottom - top};
}

}  // namespace

// The order of the members matters: the bytes and the library must be there before the faces open,
// and the cap height needs the measuring face. Destruction runs backwards, so the faces close
// before the library stops and the bytes go.
struct Font::Faces {
  std::string bytes;
  Library library;
  Face measuring = OpenFace(bytes);
  Face drawing = OpenFace(bytes);
  int drawingSize = kMeasuringSize;
  float capHeight = InEms(MetricsOf(measuring.get(), U'H').top);
  std::unordered_map<char32_t, float> advances;
  std::unordered_map<std::uint64_t, float> kernings;
};

Font::Font(std::string trueTypeBytes) : faces_(new Faces{std::move(trueTypeBytes)}) {}

Font::~Font() = default;

bool Font::Has(char32_t letter) const {
  return TTF_GlyphIsProvided32(faces_->measuring.get(), letter) != 0;
}

float Font::Advance(char32_t letter) const {
  // try_emplace finds the entry or adds a zero, so one lookup serves both the hit and the first
  // measuring.
  const auto [entry, isNew] = faces_->advances.try_emplace(letter);
  if (isNew) entry->second = InEms(MetricsOf(faces_->measuring.get(), letter).advance);
  return entry->second;
}

float Font::Kerning(char32_t left, char32_t right) const {
  // Running numbers would tremble, and keep bringing new pairs.
  const auto isDigit = [](char32_t letter) { return letter >= '0' && letter <= '9'; };
  if (isDigit(left) || isDigit(right)) return 0;
  // The left letter fills the upper 32 bits, so AV and VA stay apart: A (0x41) before V (0x56)
  // gives 0x4100000056.
  const auto [entry, isNew] = faces_->kernings.try_emplace(std::uint64_t{left} << 32 | right);
  if (isNew) entry->second = InEms(MeasureKerning(faces_->measuring.get(), left, right));
  return entry->second;
}

float Font::capHeight() const { return faces_->capHeight; }

GlyphPicture Font::Rasterize(char32_t letter, int pixelsPerEm) const {
  TTF_Font* face = faces_->drawing.get();
  // drawingSize starts at the size OpenFace uses, so it matches the face from the start and the
  // size is set only when it changes.
  if (faces_->drawingSize != pixelsPerEm) TTF_SetFontSize(face, faces_->drawingSize = pixelsPerEm);

  const OwnedSurface line(TTF_RenderGlyph32_Blended(face, letter, {255, 255, 255, 255}));
  // A glyph that cannot be rendered is treated like a space: an empty picture.
  const SDL_Rect ink = line ? InkOf(*line) : SDL_Rect{};
  if (SDL_RectEmpty(&ink)) return {{}, {0, 0}};

  // The line's picture grows to the left and upwards for a glyph that reaches out of it.
  const Metrics metrics = MetricsOf(face, letter);
  // A glyph whose left is -3 starts 3 pixels before the pen, so the pen stands at column 3 and ink
  // in column 0 gets x = -3. Likewise, a top of 45 over an ascent of 40 puts the baseline at row
  // 45.
  const int pen = std::max(0, -metrics.left);
  const int baseline = std::max(TTF_FontAscent(face), metrics.top);

  GlyphPicture picture{{ink.w, ink.h}, Vec2(ink.x - pen, baseline - ink.y)};
  picture.bitmap.pixels.reserve(ink.w * ink.h);
  for (int y = ink.y; y < ink.y + ink.h; ++y) {
    for (int x = ink.x; x < ink.x + ink.w; ++x) {
      // Only alpha is given; red, green and blue keep Color's default of 255, hence white.
      picture.bitmap.pixels.push_back({.a = AlphaAt(*line, x, y)});
    }
  }
  return picture;
}

}  // namespace qv
