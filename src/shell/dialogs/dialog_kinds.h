// The fifteen dialogs as a table: how each is built, how large it is and what surrounds it.
#pragma once

#include <span>

#include "engine/object.h"
#include "shell/colorizer.h"

namespace qv {

struct DialogKind {
  enum Trait {
    CommonX = 1 << 0,
    Mascot = 1 << 1,
    Big = 1 << 2,
    YieldsToDefeat = 1 << 3,
  };

  int type;
  const char* name;
  const char* titleKey;
  Tint ribbon;
  float height;
  int traits;
  // Fills the sheet, which has its size, its paper and its title.
  void (*build)(Object& sheet);

  bool Has(Trait trait) const { return (traits & trait) != 0; }
};

std::span<const DialogKind> DialogKinds();
// Null for a number that is no DialogType.
const DialogKind* FindDialogKind(int type);

}  // namespace qv
