// The pieces that several dialogs are made of.
#pragma once

#include "engine/animator.h"
#include "shell/ui.h"

namespace qv::DialogParts {

inline constexpr Vec2 kAnswerSize{350, 120};

// The paper of a dialog, with a ribbon across its top edge if it has a title.
Object& AddSheet(Object& parent, std::string_view name, Vec2 size, const char* titleKey,
                 Tint ribbon = ColorCode::Theme);
Object& AddCard(Object& parent, std::string_view name, ui::Box box);
Text& LeftAligned(Text& text);

// One of the buttons along the sheet's lower edge.
Button& AddAnswer(Object& sheet, std::string_view name, std::string_view key, float x,
                  ui::Action action, Tint tint = ColorCode::Theme, float width = kAnswerSize.x);
// Where the X of a sheet of that size goes.
Vec2 CloseCorner(Vec2 sheetSize);
Button& AddClose(Object& parent, std::string_view name, Vec2 at);
// Puts a Glimo and its number at the right end of a text button, and returns the number.
Text& AddPrice(Button& button);

// A change that starts the level again would cost the player a life now.
bool RestartCostsLife();
// The editor holds changes that have not been saved.
bool QuittingLosesEdits();

// Makes a double tap pay once, for a dialog that stays open after a purchase.
class Till {
 public:
  // `buy` is skipped for a moment after any purchase that this till has let through.
  ui::Action Guard(ui::Action buy) const;

 private:
  std::shared_ptr<double> opensAt_ = std::make_shared<double>(0);
};

// The triggers of the two pulses: the profile's heart, and the egg's nest.
namespace PulseTrigger {
inline constexpr char OnLives[] = "PulseOnLives";
inline constexpr char OffLives[] = "PulseOffLives";
inline constexpr char OnKinder[] = "PulseOnKinder";
inline constexpr char OffKinder[] = "PulseOffKinder";
}  // namespace PulseTrigger

// The object swells once on the trigger `on`, and is put back at rest on `off`.
Animator& AddPulse(Object& object, std::string_view on, std::string_view off);
// Sends `on` to a running animator, unless a swell is under way: that is never cut short.
void Pulse(Animator& animator, std::string_view on);

}  // namespace qv::DialogParts
