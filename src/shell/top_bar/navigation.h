// Where the top bar's buttons lead, and when they refuse to.
#pragma once

namespace qv::Navigation {

// True, with a toast, while the level's last bombs are in the air.
bool LastBombIsThrowing();
// That, or the scene is already on its way out.
bool IsRefused();

void Back();
void Resume();
void ShowAbout();
void EndEditorPlaymode();

// Sets the MessageFlag of a button's first use, and saves if it was not yet set.
void NoteFirstUse(int flag);

}  // namespace qv::Navigation
