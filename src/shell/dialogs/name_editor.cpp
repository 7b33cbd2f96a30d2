/*
 * Lets the player read and change the name in one row. NameEditor keeps two groups in the same
 * place, one with the name and an edit button, the other with a field and a save button, and shows
 * one at a time. Saving goes through PlayerName, whose functions work on any field and so can
 * serve other screens too.
 */
#include "shell/dialogs/name_editor.h"

#include "engine/localization.h"
#include "engine/utf8.h"
#include "model/checked_prefs.h"
#include "model/user_controller.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/game_controller.h"

namespace qv {
namespace {

constexpr float kButtonRoom = 130;

// Leaves the right end of the row to the button. In a row 830 wide the box is 700 wide around -65,
// so it ends at 285, while the button is centred at 359.
ui::Box NameBox(const Object& row) {
  return {-kButtonRoom / 2, 0, row.size.x - kButtonRoom, row.size.y};
}

Text& AddNameCard(Object& parent, ui::Box box) {
  Text& name = ui::Value(DialogParts::AddCard(parent, "NameCard", box), "PlayerName",
                         {0, 0, box.width - 40, box.height - 24}, 52);
  // A long name stays on one line and may shrink from 52 down to 30.
  name.style.minSize = 30;
  name.style.wrap = false;
  return name;
}

}  // namespace

InputField& PlayerName::AddField(Object& parent, ui::Box box) {
  InputField& field = ui::Field(parent, "NameField", box, "Dialog.YourName");
  field.characterLimit = kMaxLetters;
  return field;
}

// The tap sounds whether or not the name is accepted. A name of nothing but blanks is empty after
// trimming, so it is refused and the stored one stays.
bool PlayerName::Save(const InputField& field) {
  AudioController::ButtonTap();
  const std::string_view name = Utf8::Trim(field.text());
  if (name.empty()) {
    GameController::ShowMessage(Localize("_05_UsernameError"), ToastMode::Error, 1.0f);
    return false;
  }
  CheckedPrefs::SetString(PrefKey::UserName, name);
  return true;
}

// The same test as in Save, without sound, toast or storing. The two must change together.
bool PlayerName::IsStorable(const InputField& field) { return !Utf8::Trim(field.text()).empty(); }

void NameEditor::Create(Object& parent, ui::Box box) {
  Object& row = ui::Group(parent, "Name", box);
  row.Add<NameEditor>(row);
}

// shown_ and editNameInputs_ are declared first because the name card and the field are built
// inside them.
NameEditor::NameEditor(Object& row)
    : shown_(row.AddChild("Shown")),
      editNameInputs_(row.AddChild("EditNameInputs").Hidden()),
      playerName_(AddNameCard(shown_, NameBox(row))),
      editNameInputField_(PlayerName::AddField(editNameInputs_, NameBox(row))) {
  const Vec2 buttonAt(row.size.x / 2 - 56, 0);
  ui::IconButton(shown_, "EditNameButton", "edit", buttonAt, [this] { OnEditUserName(); });
  ui::IconButton(
      editNameInputs_, "SaveNameButton", "check", buttonAt, [this] { OnSaveUserName(); },
      ui::kPrimary);
  // Submitting from the field takes the same path as the save button.
  editNameInputField_.Submitted.Bind([this] { OnSaveUserName(); });
}

// Enabling the row again, or a change of user status, goes through ShowName and so drops an edit
// that was not saved.
void NameEditor::OnEnable() {
  Listen(UserController::UserStatusChanged, [this] { ShowName(); });
  ShowName();
}

void NameEditor::ShowName() {
  playerName_.text = GameController::GetUserGooglePlayGamesName();
  editNameInputs_.SetActive(false);
  shown_.SetActive(true);
}

void NameEditor::OnEditUserName() {
  AudioController::ButtonTap();
  shown_.SetActive(false);
  // The group is switched on first, so that the field is active when it receives the text and the
  // focus.
  editNameInputs_.SetActive(true);
  editNameInputField_.SetText(playerName_.text);
  editNameInputField_.Focus();
}

void NameEditor::OnSaveUserName() {
  // After a refusal the field stays open and takes the focus back.
  if (!PlayerName::Save(editNameInputField_)) return editNameInputField_.Focus();
  ShowName();
}

}  // namespace qv
