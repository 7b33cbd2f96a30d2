// Works the level editor for a Driver, by a designer's clicks and keys. Cells go by their names,
// such as "C 4".
#pragma once

#include <initializer_list>

#include "driver/driver.h"

namespace qv::EditorPlay {

// As `--editor` does, with a mouse.
void StartEditor(Driver& driver);
// Types over what a field holds, and presses Enter.
void Fill(Driver& driver, std::string_view field, std::string_view text);

std::string LevelsFolder(const Driver& driver);
void NewLevel(Driver& driver, std::string_view name, int rows, int cols);
// Copies the file of one of the game's levels into the editor's folder, and loads it.
void OpenShippedLevel(Driver& driver, int world, int level);

// Selects the cell, and presses each code button, on whichever tab it is.
void Put(Driver& driver, std::string_view cell, std::initializer_list<std::string_view> codes);

}  // namespace qv::EditorPlay
