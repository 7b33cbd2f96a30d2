// What the editor's panels are made of: the game's kit, drawn finer and packed closer, since it is
// worked with a mouse. The captions are English.
#pragma once

#include "model/level.h"
#include "shell/small_components.h"
#include "shell/ui.h"

namespace qv::editor {

Text& Caption(Object& parent, std::string_view name, std::string_view text, ui::Box box, float size,
              Vec2 alignment = Anchor::Center);
// A blank key whose face is the child "Face".
Button& Key(Object& parent, std::string_view name, ui::Box box, ui::Action action,
            Tint tint = ColorCode::Theme);
// A key with the child "Text".
Button& TextKey(Object& parent, std::string_view name, std::string_view caption, ui::Box box,
                ui::Action action, Tint tint = ColorCode::Theme);
void Retint(Button& key, Tint tint);
// What is typed into it replaces what it held.
InputField& Field(Object& parent, std::string_view name, ui::Box box, int characterLimit,
                  std::string_view placeholder = "");

// A sheet that can be dragged about the screen. Its place is that of its top left corner.
class Panel : public DraggablePanel {
 public:
  // A level file measures each panel from an origin of its own: one that lies at `home` is stored
  // as `homeInFile`.
  Panel(Vec2 home, PanelPosition homeInFile) : home_(home), homeInFile_(homeInFile) {}
  static Panel& Create(Object& canvas, std::string_view name, Vec2 size, Vec2 home,
                       PanelPosition homeInFile);

  PanelPosition anchoredPosition() const;
  // A position of nothing but zeros is one that was never stored, and means home.
  void SetAnchoredPosition(PanelPosition position);

 private:
  Vec2 home_;
  PanelPosition homeInFile_;
};

}  // namespace qv::editor
