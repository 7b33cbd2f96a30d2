// The level editor, as the board and the top bar see it. `instance` is null unless it is open.
#pragma once

#include "model/level.h"
#include "platform/singleton.h"

namespace qv {

class ActiveEditor : public Singleton<ActiveEditor> {
 public:
  // What the board plays instead of the selected level.
  virtual const Level& editedLevel() const = 0;
  virtual bool isPlaymode() const = 0;
  // The level differs from what was last opened or saved.
  virtual bool hasUnsavedChanges() const = 0;
  // Unlocks the solution's inputs and puts the board back as it was designed.
  virtual void EndPlaymode() = 0;

 protected:
  ~ActiveEditor() = default;
};

}  // namespace qv
