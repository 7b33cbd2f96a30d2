// The small dialogs that ask one thing: a picture, a sentence and the answers.
#pragma once

namespace qv {

class Object;

void BuildRestartDialog(Object& sheet);
void BuildBackDialog(Object& sheet);
void BuildExitDialog(Object& sheet);
void BuildSaveChangesDialog(Object& sheet);
void BuildRateGameDialog(Object& sheet);

}  // namespace qv
