/*
 * Builds the editor's captions, keys, input fields and draggable sheets out of the ui helpers. Key
 * and Field lay a face picture beneath their content, TextKey sets a caption on a Key, and Retint
 * later recolours that face. Panel translates between a sheet's place on the canvas and the
 * position a level file stores, by measuring both as an offset from home.
 */
#include "editor/widgets.h"

namespace qv::editor {
namespace {

// The kit's lines and corners are shrunk by this much.
constexpr float kFineness = 0.5f;

// The face is laid out larger and scaled back, so it still covers its owner: an owner 100 wide
// gets a face 200 wide at scale 0.5.
Object& AddFace(Object& owner, std::string_view sprite, Tint tint) {
  return ui::Picture(owner, "Face", sprite, {}, tint)
      .object()
      .Sized(owner.size / kFineness)
      .Scaled(kFineness);
}

}  // namespace

Text& Caption(Object& parent, std::string_view name, std::string_view text, ui::Box box, float size,
              Vec2 alignment) {
  Text& caption = ui::Value(parent, name, box, size);
  caption.text = text;
  caption.style.alignment = alignment;
  return caption;
}

Button& Key(Object& parent, std::string_view name, ui::Box box, ui::Action action, Tint tint) {
  Button& key = ui::Hotspot(parent, name, box, std::move(action));
  key.padding = 0;
  AddFace(key.object(), "ui/kit/button", tint);
  return key;
}

Button& TextKey(Object& parent, std::string_view name, std::string_view caption, ui::Box box,
                ui::Action action, Tint tint) {
  Button& key = editor::Key(parent, name, box, std::move(action), tint);
  Caption(key.object(), "Text", caption, {0, 2, box.width - 8, 0}, std::min(28.0f, box.height / 2));
  return key;
}

void Retint(Button& key, Tint tint) { ui::Recolor(*key.object().GetInChildren<Image>(), tint); }

InputField& Field(Object& parent, std::string_view name, ui::Box box, int characterLimit,
                  std::string_view placeholder) {
  Object& object = ui::Group(parent, name, box);
  AddFace(object, "ui/kit/well", ui::kSheet);
  const ui::Box inside{0, -2, box.width - 14, 0};
  // A box 40 high gives 24.8; from a height of about 45.2 the cap of 28 holds.
  const float size = std::min(28.0f, box.height * 0.62f);
  Text& label = Caption(object, "Text", "", inside, size);
  // A field's whole length of its widest letters still fits.
  label.style.minSize = size / 3;
  Object& hint = Caption(object, "Placeholder", placeholder, inside, size).object();
  hint.alpha = 0.35f;
  auto& field = object.Add<InputField>(label, &hint);
  field.characterLimit = characterLimit;
  field.selectsOnFocus = true;
  return field;
}

Panel& Panel::Create(Object& canvas, std::string_view name, Vec2 size, Vec2 home,
                     PanelPosition homeInFile) {
  Object& sheet = ui::Picture(canvas, name, "ui/kit/card", {}, ui::kSheet).object();
  return sheet.Pivoted(Anchor::TopLeft).At(home).Sized(size).Add<Panel>(home, homeInFile);
}

PanelPosition Panel::anchoredPosition() const {
  // With home at (100, -50) stored as (10, 20), a sheet dragged to (130, -50) is stored as (40,
  // 20).
  const Vec2 moved = object().position - home_;
  return {homeInFile_.x + moved.x, homeInFile_.y + moved.y};
}

void Panel::SetAnchoredPosition(PanelPosition position) {
  if (position == PanelPosition{}) position = homeInFile_;
  // The inverse of anchoredPosition: a position equal to homeInFile_ leaves no offset and lands on
  // home_.
  MoveTo(home_ + Vec2(position.x - homeInFile_.x, position.y - homeInFile_.y));
}

}  // namespace qv::editor
