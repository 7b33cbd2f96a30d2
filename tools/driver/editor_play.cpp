/*
 * Plays a designer at the level editor through taps and keys, apart from one level file written
 * straight to the folder. StartEditor has to come first. A level is then made or loaded by filling
 * the fields and tapping a button, and both ways return once the board scene is there, ready for
 * Put.
 */
#include "driver/editor_play.h"

#include "model/interface_codes.h"
#include "model/level.h"

namespace qv::EditorPlay {

void StartEditor(Driver& driver) {
  driver.options.game.editor = true;
  driver.options.device = PointerDevice::Mouse;
  driver.Start();
  driver.Wait(1.1f);
}

void Fill(Driver& driver, std::string_view field, std::string_view text) {
  driver.Tap(field);
  // An empty text becomes one backspace, so that a key still acts on the field before Enter.
  driver.Type(fmt::format("{}\n", text.empty() ? "\b" : text));
}

std::string LevelsFolder(const Driver& driver) { return driver.dataDir() + "/Levels/"; }

void NewLevel(Driver& driver, std::string_view name, int rows, int cols) {
  Fill(driver, "InputRows", std::to_string(rows));
  Fill(driver, "InputCols", std::to_string(cols));
  Fill(driver, "InputFileName", name);
  driver.Tap("NewLevel");
  driver.WaitForScene(SceneName::Board);
}

void OpenShippedLevel(Driver& driver, int world, int level) {
  // Indices from 0 become names from 1: world 0, level 4 gives w01l05.
  const std::string name = fmt::format("w{:02}l{:02}", world + 1, level + 1);
  if (!WriteFileAtomically(LevelsFolder(driver) + name + ".json",
                           Util::GetLevelObject(world, level).SaveToString())) {
    throw std::runtime_error("Cannot copy " + name);
  }
  Fill(driver, "InputFileName", name);
  driver.Tap("LoadLevel");
  driver.WaitForScene(SceneName::Board);
}

void Put(Driver& driver, std::string_view cell, std::initializer_list<std::string_view> codes) {
  driver.Tap(fmt::format("Cells/{}", cell));
  for (const std::string_view code : codes) {
    const std::string button = fmt::format("CodePanel/{}", code);
    for (const char* tab : {"TabBasics", "TabSmall", "TabLarge", "TabBosses", "TabDeco"}) {
      // Once the button shows, no further tab is tapped, so its tab stays open.
      if (!driver.Shows(button)) driver.Tap(tab);
    }
    driver.Tap(button);
  }
}

}  // namespace qv::EditorPlay
