// Runs a scene's tutorial graph, on the object "TutorialSystem". It starts as the scene wakes, so
// it is listening before any controller's Start raises an event.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "tutorial/event_manager.h"
#include "tutorial/node.h"

namespace qv {

class AudioSource;

class SavePoint : public Component {
 public:
  // Adds "TutorialSystem" to a scene. Give it its graph before the scene wakes.
  static SavePoint& Create(Object& root);
  SavePoint(Object& canvas, AudioSource& audioSource)
      : canvas_(canvas), audioSource_(audioSource) {}

  TutorialGraph graph;
  // The dialogue last answered. It stays up until the next one comes, or someone hides it.
  Dialogue* prevDialogue = nullptr;

  // Starts the tutorial over, as if its scene had just woken.
  void Reactivate();
  void WriteTutorialDone(bool forAllScenes) const;
  void UnsetTutorialDone(bool forAllScenes) const;
  bool IsTutorialDone() const;
  // For the steps of a scene's graph.
  static void TriggerEvent(std::string_view eventName) { EventManager::TriggerEvent(eventName); }

  // True when the key is new.
  bool SetVariable(std::string_view key, std::string value);
  bool SetVariable(std::string_view key, int value) {
    return SetVariable(key, std::to_string(value));
  }
  // Null for a key that has not been set.
  const std::string* FindVariable(std::string_view key) const;
  int variableChanges() const { return variableChanges_; }

  void HideLastDialogue();
  void ChangeDialogueLanguages();

  // For the nodes and their dialogues.
  Object& canvas() const { return canvas_; }
  void Show(Dialogue& dialogue);
  // Told by a node what it has done, by NodeCommand; the target is where its chain goes on.
  void NodeControl(int command, const Node& source, Node* target = nullptr);
  Routine FunctionCall(std::function<void()> call, float delay);
  Routine DeactivateWithDelay(Dialogue* d, float delay);

 private:
  static constexpr int kEveryPath = -1;

  void Awake() override { Begin(); }
  void OnDisable() override { Unpause(); }

  void Begin();
  void StartGlobalNodes(int firstPath);
  void StartOn(int path, Node& node);
  void HideAllDialogues(int path, float delay = 0);
  void Unpause();
  std::string TutorialDoneKey(bool forAllScenes) const;

  Object& canvas_;
  AudioSource& audioSource_;
  // Of one length: the value of each key stands beside it.
  std::vector<std::string> variableKeys;
  std::vector<std::string> variableValues;
  int variableChanges_ = 0;
  // These last while a finished one-time tutorial has the component disabled.
  std::vector<Subscription> listening_;
};

}  // namespace qv
