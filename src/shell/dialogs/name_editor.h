// The player's name: the field it is typed into, and the row of the profile and the settings that
// shows it and turns into that field.
#pragma once

#include "shell/ui.h"

namespace qv {

namespace PlayerName {

inline constexpr int kMaxLetters = 14;

InputField& AddField(Object& parent, ui::Box box);
// Stores what was typed, trimmed. Refuses with a toast when that leaves nothing.
bool Save(const InputField& field);
// What was typed would be stored.
bool IsStorable(const InputField& field);

}  // namespace PlayerName

class NameEditor : public Component {
 public:
  static void Create(Object& parent, ui::Box box);
  explicit NameEditor(Object& row);

  void OnEditUserName();
  void OnSaveUserName();

 private:
  void OnEnable() override;
  void ShowName();

  Object& shown_;
  Object& editNameInputs_;
  Text& playerName_;
  InputField& editNameInputField_;
};

}  // namespace qv
