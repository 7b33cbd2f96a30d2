/*
 * Pins down the order in which the engine wakes, enables, starts, updates and disables components,
 * and what becomes of objects, routines and event listeners when their owner goes away. Most tests
 * let components or callbacks write to the fixture's log and compare it with the exact sequence
 * expected. Handles stand in for references wherever an object may be deleted, since a handle can
 * be tested afterwards.
 */
#include "engine/engine_test.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Log = std::vector<std::string>;

// Writes each lifecycle step to the log under its object's name. A test can set onUpdate to act in
// the middle of the update pass. The log is held by reference and must outlive the component.
class Witness : public Component {
 public:
  explicit Witness(Log& log) : log_(log) {}

  std::function<void()> onUpdate;

 private:
  void Note(const char* step) { log_.push_back(object().name + " " + step); }
  void Awake() override { Note("wakes"); }
  void OnEnable() override { Note("enabled"); }
  void Start() override { Note("starts"); }
  void Update() override {
    Note("updates");
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("disabled"); }

  Log& log_;
};

using Lifecycle = EngineTest;

TEST_F(Lifecycle, RunsInTheDocumentedOrder) {
  stage().Define("One", [&](Object& root) {
    Object& parent = root.AddChild("parent");
    parent.Add<Witness>(log);
    parent.AddChild("child").Add<Witness>(log);
    parent.AddChild("hidden").Hidden().Add<Witness>(log);
  });
  stage().Load("One");
  Frames();
  // Each step runs for all objects, parent first, before the next step begins. The hidden child
  // does not even wake. The exchange empties the log for the second half.
  EXPECT_THAT(std::exchange(log, {}),
              ElementsAre("parent wakes", "child wakes", "parent enabled", "child enabled",
                          "parent starts", "child starts", "parent updates", "child updates"));

  // Disabling goes from child to parent and enabling from parent to child. Neither wakes nor
  // starts a component again.
  scene().child(0).SetActive(false);
  Frames();
  scene().child(0).SetActive(true);
  Frames();
  EXPECT_THAT(log, ElementsAre("child disabled", "parent disabled", "parent enabled",
                               "child enabled", "parent updates", "child updates"));
}

TEST_F(Lifecycle, AHeldBackLoadReplacesTheMainSceneAndNothingElse) {
  for (const char* name : {"One", "Two", "Overlay"}) {
    stage().Define(name, [&](Object& root) { root.Add<Witness>(log); });
  }
  stage().Load("One");
  stage().LoadAdditive("Overlay");
  Frames();
  const Handle<Object> dropped = scene().AddChild("dropped");
  const Handle<Object> kept = scene().AddChild("kept");
  // Without this call the object would go with scene One, as "dropped" does.
  kept->KeepAcrossScenes();

  stage().LoadHeldBack("Two");
  // Overlay is loaded already. Only one "Overlay updates" is logged below, so asking again has
  // added no second copy.
  stage().LoadAdditive("Overlay");
  Frames(30);
  EXPECT_EQ(stage().activeScene(), "One");
  log.clear();
  stage().AllowActivation();
  Frames();
  EXPECT_THAT(log, ElementsAre("One disabled", "Two wakes", "Two enabled", "Two starts",
                               "Overlay updates", "Two updates"));
  EXPECT_FALSE(dropped);
  EXPECT_TRUE(kept);
}

TEST_F(Lifecycle, WhatIsDestroyedMidFrameStopsAtOnceAndIsDeletedAtTheEnd) {
  auto& first = scene().AddChild("first").Add<Witness>(log);
  const Handle<Witness> second = scene().AddChild("second").Add<Witness>(log);
  Frames();
  // Both objects are destroyed during the first one's update. The handle still holds inside the
  // callback because deletion waits for the end of the frame, yet the second component is disabled
  // before its own update comes round.
  first.onUpdate = [&] {
    second->object().Destroy();
    first.object().Destroy();
    EXPECT_TRUE(second);
  };
  log.clear();
  Frames(2);
  EXPECT_THAT(log, ElementsAre("first updates", "second disabled", "first disabled"));
  EXPECT_FALSE(second);
}

TEST_F(Lifecycle, ASecondSingletonDestroysItself) {
  struct Only : SingletonComponent<Only> {};
  auto& first = scene().AddChild("first").Add<Only>();
  // A handle, because this component is deleted within the next frame and a reference to it would
  // dangle. The first one keeps its place as the instance.
  const Handle<Only> second = scene().AddChild("second").Add<Only>();
  Frames();
  EXPECT_FALSE(second);
  EXPECT_EQ(Only::instance, &first);
  first.object().Destroy();
  Frames();
  EXPECT_EQ(Only::instance, nullptr);
}

Routine Inner(Log* log) {
  log->push_back("inner");
  co_await Seconds{0.5f};
}

// Waiting on another routine holds this one until the inner one has finished, its half second
// included. The log is passed by pointer, which is copied into the coroutine and stays valid
// across the waits.
Routine Outer(Log* log) {
  co_await Inner(log);
  log->push_back("between");
  co_await RealSeconds{0.5f};
  log->push_back("done");
}

TEST_F(Lifecycle, RoutinesWaitInGameTimeOrInRealTime) {
  scene().Add<Component>().StartRoutine(Outer(&log));
  // 29 frames are just under half a second. With the scale at 0 the next hundred add no game time,
  // and a single frame at scale 1 then completes the wait. The second wait is in real time and
  // runs out while the scale is 0.
  Frames(29);
  Time::SetScale(0);
  Frames(100);
  EXPECT_THAT(log, ElementsAre("inner"));
  Time::SetScale(1);
  Frames();
  EXPECT_THAT(log, ElementsAre("inner", "between"));
  Time::SetScale(0);
  Frames(30);
  EXPECT_EQ(log.back(), "done");
}

TEST_F(Lifecycle, RoutinesAreCancelledWithTheirOwner) {
  // Each owner would log its name every 0.1 s, so a name missing from the log shows that its
  // routine was cancelled.
  const auto start = [&](const char* name) -> Component& {
    auto& owner = scene().AddChild(name).Add<Component>();
    owner.InvokeRepeating(0.1f, 0.1f, [this, name] { log.push_back(name); });
    return owner;
  };
  // Hiding the object cancels the routine for good; showing it again does not bring it back.
  start("hidden").object().Hidden().SetActive(true);
  start("destroyed").object().Destroy();
  start("stopped").StopAllRoutines();
  Component& quitter = start("quitter");
  // The repeats at 0.1 and 0.2 s come through, and the owner is gone before the one at 0.3 s.
  quitter.After(0.25f, [&] { quitter.object().Destroy(); });
  Frames(60);
  EXPECT_THAT(log, ElementsAre("quitter", "quitter"));
}

TEST_F(Lifecycle, AnEventSurvivesWhatItsListenersDoToIt) {
  auto event = std::make_unique<Event<int>>();
  Subscription first, second, late;
  // The first listener drops itself and the second while the event is being raised, then adds a
  // third. The second is no longer called, and the third has to wait for the next raise, so
  // nothing is logged yet.
  first = event->Subscribe([&](int) {
    first = {};
    second = {};
    late = event->Subscribe([&](int) { log.push_back("late"); });
  });
  second = event->Subscribe([&](int) { log.push_back("second"); });
  event->Raise(1);
  EXPECT_THAT(log, IsEmpty());

  // This listener destroys the event while it is being raised. The one bound after it is still
  // called and gets its value, 2.
  event->Bind([&](int) { event.reset(); });
  event->Bind([&](int value) { log.push_back(std::to_string(value)); });
  event->Raise(2);
  EXPECT_THAT(log, ElementsAre("late", "2"));
}

TEST_F(Lifecycle, NoFrameRunsWhileMinimised) {
  scene().AddChild("it").Add<Witness>(log);
  const auto listening = Application::Paused.Subscribe(
      [&](bool paused) { log.push_back(paused ? "paused" : "resumed"); });
  Frames();
  log.clear();
  Push({Kind::Paused});
  // The pause is announced once, and none of these ten frames reaches Update. The frame that
  // brings the resume runs as usual.
  Frames(10);
  Push({Kind::Resumed});
  Frames();
  EXPECT_THAT(log, ElementsAre("paused", "resumed", "it updates"));
}

}  // namespace
}  // namespace qv
