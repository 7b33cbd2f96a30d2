/*
 * Supplies the room, title, keeper and blocking panel from which a shop scene is put together, and
 * passes a few tutorial calls on to the event manager and the top bar. AddKeeper must run before
 * PleaseKeeper, and AddBlockingPanel before SetBlockingPanel, because they set the pointers used
 * there.
 */
#include "progression/shop/storefront.h"

#include "engine/animator.h"
#include "engine/sprite_renderer.h"
#include "shell/game_controller.h"
#include "shell/title_art.h"
#include "shell/top_bar/options_controller.h"
#include "shell/ui.h"
#include "tutorial/event_manager.h"

namespace qv {

void Storefront::SetBlockingPanel(bool active) { blockingPanel_->SetActive(active); }
void Storefront::HideLastDialogue() { EventManager::HideLastDialogue(); }
void Storefront::AddADGlimos() { OptionsController::instance->AddADGlimos(); }
void Storefront::ShowRewardedVideo() { OptionsController::instance->ShowRewardedVideo(); }

Object& Storefront::AddRoom(Object& root, std::string_view canvasName, std::string_view room) {
  Object& canvas = TitleArt::AddBackdrop(root, canvasName, GameController::starImages(0));
  ui::Picture(canvas, "Room", room, {}).object().Stretched();
  return canvas;
}

// Small enough to leave room for the top bar's extractor, egg and calendar beside it.
void Storefront::AddTitle(Object& canvas, std::string_view key) {
  // The scale goes on the parent, so that the ribbon shrinks along with its text: 530 becomes
  // about 450 wide.
  ui::Ribbon(canvas, "Title", key, {0, 704}, 530, ui::kSheet).object().parent()->Scaled(0.85f);
}

void Storefront::AddKeeper(Object& canvas, std::string_view drawing, Vec2 at) {
  Object& figure = canvas.AddChild("Keeper").At(at);
  for (SpriteRenderer* part : AddParts(figure, drawing)) part->object().Add<Colorizer>();
  keeper_ = &figure.Add<Animator>(Assets::instance->Clips(drawing));
  keeper_->defaultState = "Idle";
  // Returns the keeper to Idle after Pleased. The lambda holds the animator's pointer, not the
  // Storefront.
  keeper_->Finished.Bind([keeper = keeper_](std::string_view) { keeper->Play("Idle"); });
}

void Storefront::AddBlockingPanel(Object& canvas) {
  blockingPanel_ = &ui::Blocker(canvas, "BlockingPanel").Hidden();
}

void Storefront::PleaseKeeper() { keeper_->Restart("Pleased"); }

}  // namespace qv
