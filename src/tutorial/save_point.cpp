/*
 * Drives a tutorial graph along numbered paths, one for each chain that runs beside the others.
 * Begin clears away an earlier run, subscribes to the game's events and starts the first nodes.
 * From then on the nodes report through NodeControl, which tidies up the dialogues of their path
 * and starts the target on that same path. Beside this it holds the variables that scripts set,
 * and keeps in the preferences whether a tutorial was done.
 */
#include "tutorial/save_point.h"

#include <algorithm>

#include "engine/localization.h"
#include "engine/stage.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "platform/log.h"
#include "platform/preferences.h"
#include "shell/audio_controller.h"
#include "shell/canvas_order.h"
#include "shell/loader_controller.h"
#include "tutorial/add_ons.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

constexpr char kNoNodes[] =
    "<b><color=red><size=13>There are no nodes in this Tutorial</size></color></b>\n\r"
    "Create some by right-clicking the Tutorial Editor Window";
constexpr char kNoStartNode[] =
    "<b><color=red><size=13>No Startnode defined</size></color></b>\n\r"
    "Right click a Node and choose 'Start here'";

template <class Kind, class Visit>
void ForEach(const TutorialGraph& graph, Visit visit) {
  for (const auto& node : graph.nodes) {
    if (auto* match = dynamic_cast<Kind*>(node.get())) visit(*match);
  }
}

}  // namespace

SavePoint& SavePoint::Create(Object& root) {
  Object& system = root.AddChild("TutorialSystem");
  auto& savePoint = system.Add<SavePoint>(
      Canvas::Create(system, "TutorialCanvas", CanvasOrder::Tutorial).object(),
      system.Add<AudioSource>(AudioController::kEffectsVolume));
  system.Add<TutorialAddon>();
  return savePoint;
}

void SavePoint::Reactivate() {
  SetEnabled(true);
  Begin();
}

// Serves Reactivate as well as the first start, so it has to undo an earlier run: the nodes stop
// before their dialogues are hidden, and listening_ is emptied so that a restart does not handle
// each event twice.
void SavePoint::Begin() {
  EventManager::Initialize();
  for (const auto& node : graph.nodes) node->StopWorking(*this);
  HideAllDialogues(kEveryPath);
  listening_.clear();
  listening_.push_back(
      Localization::LanguageChanged.Subscribe([this] { ChangeDialogueLanguages(); }));
  listening_.push_back(
      EventManager::LastDialogueDismissed.Subscribe([this] { HideLastDialogue(); }));
  listening_.push_back(
      LoaderController::BeforeSceneChanged.Subscribe([this](std::string_view) { Unpause(); }));

  if (graph.oneTimeTutorial && IsTutorialDone()) {
    for (const TutorialCall& call : graph.alternateEvent) call();
    SetEnabled(false);
    LogInfo("This One-Time Tutorial was already done");
    if (graph.doGlobalEventsAnyway) StartGlobalNodes(0);
  } else if (graph.startNode) {
    StartOn(0, *graph.startNode);
    // Path 0 belongs to the start node's chain, so the global nodes count on from 1: with two of
    // them the paths are 0, 1 and 2.
    StartGlobalNodes(1);
  } else {
    Log(LogLevel::Warning, graph.nodes.empty() ? kNoNodes : kNoStartNode);
    StartGlobalNodes(0);
  }
}

// Each global node gets a path to itself, so that when one fires, NodeControl stops and hides only
// what runs on that node's path.
void SavePoint::StartGlobalNodes(int firstPath) {
  int path = firstPath;
  ForEach<EventNode>(graph, [&](EventNode& node) {
    if (node.IsGlobal()) StartOn(path++, node);
  });
}

void SavePoint::StartOn(int path, Node& node) {
  node.workingPath = path;
  node.StartWorking(*this);
}

void SavePoint::NodeControl(int command, const Node& source, Node* target) {
  if (command == NodeCommand::Finished) {
    const int path = source.workingPath;
    const auto* step = dynamic_cast<const StepNode*>(target);
    if (step && step->delay != 0) {
      // The next step waits for this same delay, scaled in the same way, before it speaks. Until
      // then a dialogue without buttons stays up.
      StartRoutine(FunctionCall([this, path] { HideAllDialogues(path); }, step->delay));
    } else if (step || !target) {
      // Reached for a step without delay or for the end of a chain. An event node as target hides
      // nothing, so a message can stay up while the game is awaited.
      HideAllDialogues(path);
    }
    if (target) StartOn(path, *target);
    return;
  }
  // A target that is still at work is left to finish, so a repeated event does not restart it.
  if (command != NodeCommand::ForEverFired || !target || target->IsWorking(*this)) return;
  for (const auto& node : graph.nodes) {
    // The source is spared because its own Work is making this call and must go on listening
    // afterwards.
    if (node.get() != &source && node->workingPath == source.workingPath) node->StopWorking(*this);
  }
  HideAllDialogues(source.workingPath);
  StartOn(source.workingPath, *target);
}

void SavePoint::Show(Dialogue& dialogue) {
  HideLastDialogue();
  dialogue.SetActive(*this, true);
  if (!dialogue.audioClip.empty()) audioSource_.Play(dialogue.audioClip);
}

void SavePoint::HideLastDialogue() {
  if (prevDialogue) std::exchange(prevDialogue, nullptr)->SetActive(*this, false);
}

void SavePoint::HideAllDialogues(int path, float delay) {
  ForEach<StepNode>(graph, [&](StepNode& step) {
    if (path != kEveryPath && step.workingPath != path) return;
    if (delay > 0) {
      StartRoutine(DeactivateWithDelay(&step.dialogue, delay));
    } else if (&step.dialogue != prevDialogue) {
      // The answered dialogue is passed over here and left to HideLastDialogue, which Show calls
      // before it brings up the next one.
      step.dialogue.SetActive(*this, false);
    }
  });
}

Routine SavePoint::FunctionCall(std::function<void()> call, float delay) {
  co_await Seconds{delay * Time::Scale()};
  call();
}

Routine SavePoint::DeactivateWithDelay(Dialogue* d, float delay) {
  co_await Seconds{delay};
  d->SetActive(*this, false);
}

void SavePoint::Unpause() {
  ForEach<StepNode>(graph, [](StepNode& step) { step.dialogue.Unpause(); });
}

void SavePoint::ChangeDialogueLanguages() {
  ForEach<StepNode>(graph, [this](StepNode& step) {
    if (step.dialogue.selectedDialogueID() != 0 && step.dialogue.multiLanguage) {
      step.dialogue.UpdateTexts(*this);
    }
  });
}

bool SavePoint::SetVariable(std::string_view key, std::string value) {
  // Goes up on every call, even when the value stays the same, so an unchanged number means that
  // nothing was set.
  ++variableChanges_;
  const auto known = std::ranges::find(variableKeys, key);
  if (known != variableKeys.end()) {
    variableValues[known - variableKeys.begin()] = std::move(value);
    return false;
  }
  variableKeys.emplace_back(key);
  variableValues.push_back(std::move(value));
  return true;
}

const std::string* SavePoint::FindVariable(std::string_view key) const {
  const auto known = std::ranges::find(variableKeys, key);
  return known == variableKeys.end() ? nullptr : &variableValues[known - variableKeys.begin()];
}

// One key serves all scenes, the other names the scene that is active at the time of the call. A
// scene's mark is therefore found or deleted only while that same scene is active.
std::string SavePoint::TutorialDoneKey(bool forAllScenes) const {
  return fmt::format("Quellon.{}.{}", graph.tutorialName,
                     forAllScenes ? "Global" : Stage::instance->activeScene());
}

void SavePoint::WriteTutorialDone(bool forAllScenes) const {
  Preferences::instance->SetString(TutorialDoneKey(forAllScenes), "Done");
}

void SavePoint::UnsetTutorialDone(bool forAllScenes) const {
  Preferences::instance->DeleteKey(TutorialDoneKey(forAllScenes));
}

bool SavePoint::IsTutorialDone() const {
  const auto isDone = [this](bool forAllScenes) {
    return !Preferences::instance->GetString(TutorialDoneKey(forAllScenes)).empty();
  };
  // Either mark is enough, so a tutorial still counts as done after one is deleted while the other
  // remains.
  return isDone(true) || isDone(false);
}

}  // namespace qv
