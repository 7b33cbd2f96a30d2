/*
 * Runs the nodes of a graph as routines: a node does its work, picks an output and reports to the
 * SavePoint, which starts the node behind that output. Finish ends a node's work from within,
 * while StopWorking cancels it from outside. The last button answer or event result is cleared
 * before a node waits, so an earlier visit cannot decide this one.
 */
#include "tutorial/node.h"

#include <fmt/format.h>

#include "engine/time.h"
#include "tutorial/event_manager.h"
#include "tutorial/save_point.h"

namespace qv {

void Node::StartWorking(SavePoint& sp) {
  StopWorking(sp);
  workRoutine = sp.StartRoutine(Work(&sp));
}

void Node::StopWorking(SavePoint& sp) {
  if (workRoutine != RoutineId::None) sp.StopRoutine(std::exchange(workRoutine, RoutineId::None));
}

bool Node::IsWorking(const SavePoint& sp) const { return sp.IsRoutineRunning(workRoutine); }

void Node::Finish(SavePoint& sp, int output) {
  // First, since the chain may lead straight back here.
  workRoutine = RoutineId::None;
  sp.NodeControl(NodeCommand::Finished, *this, outputs[output]);
}

Routine StepNode::Work(SavePoint* sp) {
  dialogue.buttonResult = Dialogue::kUnanswered;
  if (delay != 0) co_await Seconds{delay * Time::Scale()};
  for (const TutorialCall& action : Actions) action();
  if (dialogue.selectedDialogueID() == 0) co_return Finish(*sp, 0);

  sp->Show(dialogue);
  if (dialogue.buttonCount() == 0) {
    // Tracked in a routine of its own, since this one ends at once and the dialogue stays up after
    // it.
    sp->StartRoutine(dialogue.TrackDialogueVariables(sp));
    co_return Finish(*sp, 0);
  }
  dialogue.AddButtonListeners();
  while (dialogue.buttonResult == Dialogue::kUnanswered) co_await NextFrame{};
  // Set before Finish, because the SavePoint passes over prevDialogue when it hides a chain's
  // dialogues; the answered one thus stays up until the next Show.
  sp->prevDialogue = &dialogue;
  dialogue.Unpause();
  Finish(*sp, dialogue.buttonResult);
}

Routine EventNode::Work(SavePoint* sp) {
  TakeResult();
  started_ = true;
  listening_ =
      EventManager::AddListener([this](std::string_view eventName) { EventReceiver(eventName); });
  while (true) {
    while (eventResult == kNoResult) co_await NextFrame{};
    if (!forEver) break;
    sp->NodeControl(NodeCommand::ForEverFired, *this, outputs[TakeResult()]);
  }
  EventManager::RemoveListener(listening_);
  Finish(*sp, TakeResult());
}

std::string EventNode::EventsToString() const {
  std::string text = "Event\n\r";
  if (!started_) return text;
  for (const Trigger& trigger : triggers) {
    if (&trigger != &triggers.front()) text += "\n\r";
    text += fmt::format("{}: {}", trigger.triggerName, trigger.counterHits);
  }
  return text;
}

void EventNode::StopWorking(SavePoint& sp) {
  EventManager::RemoveListener(listening_);
  Node::StopWorking(sp);
}

void EventNode::EventReceiver(std::string_view eventName) {
  for (int index = 0; index < std::ssize(triggers); ++index) {
    Trigger& trigger = triggers[index];
    // With an eventCounter of 2 the first hit leaves counterHits at 1 and the second completes the
    // trigger; triggers further down the list then do not count that event.
    if (trigger.triggerName == eventName && ++trigger.counterHits >= trigger.eventCounter) {
      eventResult = index;
      return;
    }
  }
}

int EventNode::TakeResult() {
  for (Trigger& trigger : triggers) trigger.counterHits = 0;
  return std::exchange(eventResult, kNoResult);
}

}  // namespace qv
