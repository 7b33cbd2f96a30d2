// The nodes of a tutorial's graph. A step acts and speaks, an event node waits for the game, and
// each then hands over to the node behind one of its outputs.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/event.h"
#include "engine/routine.h"
#include "tutorial/dialogue.h"

namespace qv {

class SavePoint;

using TutorialCall = std::function<void()>;

// What a node tells its SavePoint.
namespace NodeCommand {
inline constexpr int Finished = 10;      // and its chain goes on to the target, if any
inline constexpr int ForEverFired = 11;  // and its chain starts over at the target
}  // namespace NodeCommand

class Node {
 public:
  virtual ~Node() = default;

  // The chain it runs in. Chains hide and interrupt only their own dialogues and nodes.
  int workingPath = 0;
  // Where each output leads; null ends the chain.
  std::vector<Node*> outputs;
  bool hasInputs = false;

  void StartWorking(SavePoint& sp);
  virtual void StopWorking(SavePoint& sp);
  bool IsWorking(const SavePoint& sp) const;

 protected:
  virtual Routine Work(SavePoint* sp) = 0;
  void Finish(SavePoint& sp, int output);

 private:
  RoutineId workRoutine = RoutineId::None;
};

// Has an output for each button of its dialogue, or else just one.
class StepNode : public Node {
 public:
  float delay = 0;
  std::vector<TutorialCall> Actions;
  Dialogue dialogue;

 private:
  Routine Work(SavePoint* sp) override;
};

// Has an output for each trigger.
class EventNode : public Node {
 public:
  struct Trigger {
    std::string triggerName;
    int eventCounter = 1;  // the hits it needs
    int counterHits = 0;
  };

  std::vector<Trigger> triggers;
  // It goes on listening, and each firing replaces whatever its chain was doing.
  bool forEver = false;

  // A node that nothing leads to listens from the start.
  bool IsGlobal() const { return !hasInputs; }
  void StopWorking(SavePoint& sp) override;
  // Each trigger with the hits it has counted, for inspection.
  std::string EventsToString() const;

 private:
  static constexpr int kNoResult = -1;

  Routine Work(SavePoint* sp) override;
  void EventReceiver(std::string_view eventName);
  // Starts the count anew, and returns the trigger that had completed.
  int TakeResult();

  Subscription listening_;
  int eventResult = kNoResult;
  bool started_ = false;
};

// What a tutorial says of itself, for whoever reads or writes it; the game never shows it.
struct TutorialAsset {
  std::string customDescription;
  std::vector<std::string> NodeDescriptions;
};

struct TutorialGraph {
  std::vector<std::unique_ptr<Node>> nodes;
  Node* startNode = nullptr;

  std::string tutorialName;
  // Once it is recorded as done it runs only `alternateEvent`, and perhaps its global nodes.
  bool oneTimeTutorial = false;
  bool doGlobalEventsAnyway = false;
  std::vector<TutorialCall> alternateEvent;
  TutorialAsset asset;
};

}  // namespace qv
