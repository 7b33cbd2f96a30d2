/*
 * Fits a text to its surroundings by looking at the names and tags of its object and the objects
 * above it. UpdateFont is the centre: it fetches the words of the key, sets the font, lets
 * FitToPlace adjust size, margins and sometimes the words, and then writes the result. It runs on
 * enabling, on a change of language and on a new key, so whatever it does must bear repeating.
 * FontController has to exist first, as it supplies the font.
 */
#include "shell/font_applyer.h"

#include <fmt/core.h>

#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/stage.h"
#include "engine/ui/text.h"
#include "model/game_variables.h"
#include "model/interface_codes.h"
#include "shell/game_controller.h"

namespace qv {
namespace {

// The dialogue layouts, with the speaker whose name goes on their plate.
struct DialogueLayout {
  std::string_view name;
  int speaker;
};
constexpr int kNoSpeaker = 0;
// Matched against the whole object name, so a layout that is renamed loses its text size and its
// speaker.
constexpr DialogueLayout kDialogueLayouts[] = {{"Vertical Dialog", kNoSpeaker},
                                               {"Vertical With Image", Speaker::Mascot},
                                               {"Vertical With Vase", Speaker::Vase},
                                               {"Vertical With Coconut", Speaker::Coconut},
                                               {"Vertical With Cone", Speaker::Cone},
                                               {"Vertical With Gate", Speaker::Gate},
                                               {"Vertical With Cannon", Speaker::Cannon},
                                               {"Vertical With Boiler", Speaker::Boiler},
                                               {"Vertical With Everything", Speaker::Boss},
                                               {"Vertical With Z01_Bot", Speaker::Market},
                                               {"Vertical With Z02_Shop", Speaker::StyleShop},
                                               {"Vertical With Z03_Ads", Speaker::Television},
                                               {"Vertical With Z04_Station", Speaker::Station},
                                               {"Vertical With Z05_Generic", Speaker::System}};

// Takes null and answers null, so a caller can pass the parent of an object that may have none.
const DialogueLayout* FindLayout(const Object* object) {
  if (!object) return nullptr;
  const auto* layout = std::ranges::find(kDialogueLayouts, object->name, &DialogueLayout::name);
  return layout == std::end(kDialogueLayouts) ? nullptr : layout;
}

std::string_view NameOf(const Object* object) {
  return object ? std::string_view(object->name) : std::string_view();
}

struct Offsets {
  Vec2 min, max;
};

// With a width of 200, a pivot of 0.5 and a position of 10, the edges are -90 and 110. If the
// right edge is then set to 50, SetOffsets gives a width of 140 and a position of -20, and the
// left edge stays at -90.
Offsets OffsetsOf(const Object& rect) {
  return {rect.position - rect.size * rect.pivot,
          rect.position + rect.size * (Vec2(1) - rect.pivot)};
}

void SetOffsets(Object& rect, const Offsets& offsets) {
  rect.size = offsets.max - offsets.min;
  rect.position = offsets.min + rect.size * rect.pivot;
}

// Each rule of its own: where two fit, the later one wins.
void FitToPlace(Object& object, Text& text, std::string& words, bool& raised) {
  Object* parent = object.parent();
  const std::string_view parentName = NameOf(parent);
  if (FindLayout(parent)) text.style.size = 41;
  if (parentName == "Button1") {
    text.style.size = 42;
    Offsets offsets = OffsetsOf(object);
    // Only the upper edge moves. The other three stay, and SetOffsets works out the new size and
    // position.
    offsets.max.y = 5;
    SetOffsets(object, offsets);
  }
  if (parentName == "TextBg") {
    text.style.size = 44;
    object.position = {0, 1};
    // The layout is looked for three levels above the text, and the chain may end before that.
    const Object* grandparent = parent->parent();
    const DialogueLayout* layout = FindLayout(grandparent ? grandparent->parent() : nullptr);
    if (layout && layout->speaker != kNoSpeaker) {
      // Takes the place of the key's words, even where the key is empty.
      words = GameController::GetTranslatedName(layout->speaker);
    }
  }
  if (parent && parent->tag == "DialogButton") {
    // This resizes the button itself, not just its text, before the text is inset by 15 on both
    // sides.
    parent->size = {330, 100};
    FontApplyer::SetLeft(object, 15);
    FontApplyer::SetRight(object, 15);
    text.style.size = 60;
    text.style.minSize = 30;
  }
  if (object.name == "BombTextCount") text.style.size = 36;
  if (object.name == "BombTextLevel") text.style.size = 24;
  if (parentName == "LevelNumber") text.style.size = 65;
  if (parentName == "WorldText") {
    text.style.size = 22;
    // The one relative change among these rules. Without the flag the label would climb by 2 with
    // every showing and every change of language.
    if (!std::exchange(raised, true)) object.position.y += 2;
  }
  if (parentName == "StyleText") text.style.size = 18;
  text.style.lineSpacing = 0.7f;
  if (object.tag == "AboutSceneText" && Stage::instance->IsLoaded(SceneName::About)) {
    text.style.size = 32;
    text.font = FontController::instance->getFont(1);
  }
}

}  // namespace

// Only the address is kept, so the font must stay alive in Assets for as long as texts use it.
void FontController::Awake() { gameFont.fill(&Assets::instance->font()); }

void FontApplyer::SetKey(std::string_view key) {
  textKey = key;
  UpdateFont();
}

void FontApplyer::UpdateFont() {
  std::string words = textKey.empty() ? "" : Localize(textKey);
  if (object().name == "ADGlimosReward") {
    words = fmt::format("+{} GLM", GameVariables::instance->earnedGlimos);
  }
  Text* text = object().Get<Text>();
  // Without a Text or a controller nothing is changed, and the object waits for the next call.
  if (!text || !FontController::instance) return;
  if (object().name == "Text2Product") {
    words = Replace(words, "{%PlayerName%}", GameController::GetUserGooglePlayGamesName());
  }
  // Set ahead of FitToPlace, so that a rule there can still choose another font.
  text->font = FontController::instance->getFont();
  FitToPlace(object(), *text, words, raised_);
  // Empty words leave the present text standing, so text set elsewhere survives an empty key, and
  // emptying the key does not blank the label. Font and size are applied either way.
  if (!words.empty()) text->text = std::move(words);
}

void FontApplyer::SetLeft(Object& rect, float left) {
  Offsets offsets = OffsetsOf(rect);
  offsets.min.x = left;
  SetOffsets(rect, offsets);
}

void FontApplyer::SetRight(Object& rect, float right) {
  Offsets offsets = OffsetsOf(rect);
  // An inset counts inwards while offsets count to the right, hence the minus: an inset of 15 puts
  // the edge at -15. SetTop does the same for the upper edge.
  offsets.max.x = -right;
  SetOffsets(rect, offsets);
}

void FontApplyer::SetTop(Object& rect, float top) {
  Offsets offsets = OffsetsOf(rect);
  offsets.max.y = -top;
  SetOffsets(rect, offsets);
}

void FontApplyer::SetBottom(Object& rect, float bottom) {
  Offsets offsets = OffsetsOf(rect);
  offsets.min.y = bottom;
  SetOffsets(rect, offsets);
}

void FontApplyer::OnEnable() {
  Listen(Localization::LanguageChanged, [this] { UpdateFont(); });
  // Brings the words up to date at once, rather than at the next change of language.
  UpdateFont();
}

}  // namespace qv
