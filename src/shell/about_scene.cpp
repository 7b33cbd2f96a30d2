/*
 * Builds the About screen on one canvas: the logo, the version, a sheet of credits and the mascot
 * with its thanks. The version's text is only placed here; AboutController gets it at the end and
 * fills it in when it starts.
 */
#include "shell/about_scene.h"

#include <fmt/core.h>

#include "shell/about_controller.h"
#include "shell/game_controller.h"
#include "shell/mascot.h"
#include "shell/title_art.h"
#include "shell/ui.h"

namespace qv {
namespace {

struct Credit {
  const char* icon;
  const char* key;
};
constexpr Credit kCredits[] = {{"map", "About.Game"},
                               {"edit", "About.Makers"},
                               {"musicOn", "About.Sound"},
                               {"language", "About.Font"}};

}  // namespace

void BuildAboutScene(Object& root) {
  Object& canvas = TitleArt::AddBackdrop(root, "AboutCanvas", GameController::starImages(0));
  TitleArt::AddLogo(canvas, {0, 500}, 900);
  Text& version = ui::Value(canvas, "Version", {0, 335, 400, 50}, 36);

  Object& sheet =
      ui::Picture(canvas, "Credits", "ui/kit/panel", {0, -90, 960, 740}, ui::kSheet).object();
  // The rows are centred at 260, 92, -76 and -244 on a sheet that reaches from 370 to -370. A
  // fifth would land at -412, off the sheet, so another credit needs a new layout.
  float y = 260;
  for (const Credit& credit : kCredits) {
    ui::Icon(sheet, "Icon", credit.icon, {-375, y}, 92);
    Text& text = ui::Label(sheet, "Text", credit.key, {60, y, 720, 156}, 32);
    text.style.alignment = Anchor::Left;
    text.object().Tagged("AboutSceneText");
    y -= 168;
  }

  Mascot::AddFigure(canvas, "Mascot").At(-310, -680).Scaled(0.6f);
  Object& bubble =
      ui::Picture(canvas, "Bubble", "ui/kit/bubble", {175, -700, 600, 200}, ui::kSheet).object();
  ui::Label(bubble, "Text", "About.Thanks", {0, 4, 520, 140}, 42);

  // The controller keeps a reference to the text, which must therefore live as long as it does.
  root.Add<AboutController>(version);
}

}  // namespace qv
