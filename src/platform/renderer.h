// Draws a DrawList into an SDL window, on the graphics card or, failing that, in software. The real
// window and the headless display share it, so a captured picture is what a player would see.
#pragma once

#include <optional>
#include <vector>

#include "platform/draw_list.h"
#include "platform/sdl.h"
#include "platform/texture_cache.h"

namespace qv {

// The part of the viewport outside which two frames look alike. Nothing when there is no telling.
std::optional<Rect> ChangedArea(const DrawList& before, const DrawList& after);

class Renderer {
 public:
  // Throws FatalError when nothing can draw on the window.
  Renderer(SDL_Window* window, bool verticalSync);

  Vec2 OutputSize() const;
  int MaxTextureSize() const;
  // Whether showing a frame waits for the display's refresh.
  bool SyncsToDisplay() const;

  // `viewport` is in whole pixels of the output, from its top left. Around it go the bars.
  void Draw(const DrawList& frame, const Rect& viewport);
  // The same, when only the part `changed` of the viewport differs from the frame before.
  void DrawChange(const DrawList& frame, const Rect& viewport, const Rect& changed);
  // For every frame, drawn or not.
  void ReleaseUnusedTextures(const DrawList& frame);
  // Starts or goes on loading what `frame` shows, without waiting for its pictures. True once all
  // of it is on the card, when drawing it waits for nothing.
  bool LoadWithoutWaiting(const DrawList& frame, const Rect& viewport);
  void Show();
  Bitmap ReadPixels();

 private:
  void DrawBatch(const DrawList& frame, const Batch& batch, const Rect& viewport,
                 const SDL_Rect& area);
  void SetColor(Color color);

  Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
  TextureCache textures_;
  // The last frame, while it came from DrawChange. A window keeps nothing once it is shown.
  Owned<SDL_Texture, SDL_DestroyTexture> kept_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
};

}  // namespace qv
