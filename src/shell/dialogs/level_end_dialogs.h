// The four dialogs that end a level. The won ones leave room at the top for the stars.
#pragma once

namespace qv {

class Object;

void BuildVictoryDialog(Object& sheet);
void BuildDefeatDialog(Object& sheet);
void BuildWorldCompleteDialog(Object& sheet);
void BuildChallengesCompleteDialog(Object& sheet);

}  // namespace qv
