/*
 * Runs small tutorial graphs, written as JSON in the tests, inside a running game and checks which
 * steps they take. The first test works on the event bus alone. The others use the Graph fixture,
 * where Run replaces the scene's tutorial with one parsed from the given text and Raise sends
 * events to it. Steps report by writing numbers into notes, so the order of the numbers is the
 * path that the graph took. Scene changes and Run both replace the save point, so a reference to
 * an earlier one must not be used after them.
 */
#include "driver/lesson_play.h"
#include "engine/assets.h"
#include "engine/localization.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "game_test.h"
#include "progression/shop/developer_controller.h"
#include "progression/shop/shop_controller.h"
#include "tutorial/event_manager.h"
#include "tutorial/graph_loader.h"
#include "tutorial/save_point.h"
#include "tutorial/scene_tutorials.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

TEST(EventBus, HearsNothingUntilATutorialStartsItAndEachStartDropsTheListenersBefore) {
  // Initialization belongs to the whole process and nothing here undoes it. The first half needs a
  // bus that was not started yet, so the test can only run before any other test has started a
  // tutorial.
  if (EventManager::IsInitialized()) GTEST_SKIP() << "a tutorial has run in this process";
  std::vector<std::string> logged;
  const LogCapture capture([&](LogLevel, std::string_view line) { logged.emplace_back(line); });
  std::vector<std::string> heard;
  const auto note = [&](std::string tag) {
    return [&heard, tag](std::string_view name) { heard.push_back(tag + std::string(name)); };
  };
  Subscription early = EventManager::AddListener(note("early:"));
  EXPECT_THAT(logged, ElementsAre("EventManager was not initialized"));
  // This one subscribes to the listener list itself instead of going through AddListener, which is
  // why it needs no initialized bus and is still there after the second Initialize: it hears both
  // A and B.
  const Subscription watching = EventManager::EventListeners.Subscribe(note("watch:"));
  EventManager::TriggerEvent("Lost");
  EXPECT_THAT(heard, IsEmpty()) << "an event raised before any tutorial is lost";

  EventManager::Initialize();
  Subscription first = EventManager::AddListener(note("first:"));
  Subscription removed = EventManager::AddListener(note("removed:"));
  EventManager::RemoveListener(removed);
  EventManager::TriggerEvent("A");
  // The second start drops "first:", so B reaches only the direct subscriber and "second:". The
  // "early:" and "removed:" tags must be missing from the list altogether.
  EventManager::Initialize();
  const Subscription second = EventManager::AddListener(note("second:"));
  EventManager::TriggerEvent("B");
  EXPECT_THAT(heard, ElementsAre("watch:A", "first:A", "watch:B", "second:B"));
}

// Runs graphs on the About screen, which has none of its own. "Note n" writes n down.
class Graph : public GameTest {
 protected:
  void SetUp() override {
    StartAs(Profiles::Veteran);
    GoTo(SceneName::About);
  }

  // Leaves exactly one tutorial in the scene: the old object is destroyed before the new save
  // point is made. The graph is set before any frame passes, so its start chain begins with the
  // frames run here, and steps without a wait may already have left notes when this returns. Pass
  // another bind function when a graph needs the actions of a certain scene.
  SavePoint& Run(std::string_view json,
                 const std::function<Bindings(SavePoint&)>& bind = CommonBindings) {
    if (Object* old = Find("TutorialSystem")) old->Destroy();
    SavePoint& savePoint = SavePoint::Create(Stage::instance->mainScene());
    Bindings names = bind(savePoint);
    // Added after the bindings of the caller, so "Note" exists whichever set of actions was
    // chosen. It writes into the fixture, which is why the notes of several runs in one test add
    // up in a single list.
    names.Bind("Note", [this](int number) { notes.push_back(number); });
    // A faulty graph throws FatalError here, before a frame has run. "Intro" becomes part of the
    // error text ("Intro.json") and of the key under which a finished tutorial is stored.
    savePoint.graph = ParseGraph("Intro", json, names);
    Frames();
    return savePoint;
  }
  // All events go out within one frame, with nothing processed between them. Call it twice when
  // the graph has to move on between two events.
  void Raise(std::initializer_list<const char*> events) {
    for (const char* event : events) EventManager::TriggerEvent(event);
    Frames(2);
  }

  std::vector<int> notes;
};

TEST_F(Graph, IsRefusedWithThePlaceOfItsFault) {
  // Each pair is a step and the end of the message it must cause. The empty step placed before it
  // shows that the place is counted from one: the faulty step is the second, hence "step 2".
  constexpr std::pair<const char*, const char*> kFaults[] = {
      {R"({"do": ["Explode"]})", R"(step 2: unknown action "Explode")"},
      {R"({"do": ["Note"]})", R"(step 2: "Note" takes 1 arguments)"},
      {R"({"do": ["TriggerEvent"]})", R"(step 2: "TriggerEvent" takes a name)"},
      {R"({"say": "No.Such"})", R"(step 2: unknown text "No.Such")"},
      {R"({"wait": {"A": "nowhere"}})", R"(step 2: unknown link "nowhere")"},
      {R"({"say": "Sys.TV", "by": "Stranger"})", R"(step 2: unknown speaker "Stranger")"},
      {R"({"sya": "Sys.TV"})", R"(step 2: unknown field "sya")"},
      {R"({"delay": "soon"})", R"(step 2: "soon" is no number of seconds)"},
      {R"({"delay": "inf"})", R"(step 2: "inf" is no number of seconds)"},
      {R"({"delay": "1e30"})", R"(step 2: "1e30" is no number of seconds)"}};
  for (const auto& [step, fault] : kFaults) {
    const std::string json =
        Replace(R"({"scripts": [{"on": "Go", "steps": [{}, STEP]}]})", "STEP", step);
    EXPECT_THAT([&] { Run(json); }, testing::ThrowsMessage<FatalError>(
                                        HasSubstr(std::string("Intro.json: Go: ") + fault)));
  }
}

TEST_F(Graph, FollowsTheTriggerThatReachesItsCountFirst) {
  // A needs two events, while B has no entry in "times" and needs one. In the first run A stands
  // at 1, "a" counts for nothing, and B is complete, so the graph goes to label b and notes 2. In
  // the second run A arrives twice, goes to label a and notes 1, and "end" keeps it from running
  // on into label b.
  constexpr char kCounting[] = R"({"start": [
    {"wait": {"A": "a", "B": "b"}, "times": {"A": 2}},
    {"label": "a", "do": ["Note 1"], "then": "end"},
    {"label": "b", "do": ["Note 2"]}]})";
  Run(kCounting);
  Raise({"A", "a", "B"});
  // This would be the second A, but the node has been left by now, so neither event may add a
  // note.
  Raise({"A", "B"});
  Run(kCounting);
  Raise({"A", "A"});
  EXPECT_THAT(notes, ElementsAre(2, 1));
}

TEST_F(Graph, AnEventRaisedThroughTheSavePointReachesTheWaitingNode) {
  Run(R"({"start": [{"wait": {"Go": "next"}}, {"do": ["Note 1"]}]})");
  SavePoint::TriggerEvent("go");
  Frames(2);
  EXPECT_THAT(notes, IsEmpty()) << "names are matched exactly, case and all";
  SavePoint::TriggerEvent("Go");
  Frames(2);
  EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(Graph, AStepRaisesAnEventOfAnyNameForAnotherChain) {
  // Everything after the action's own name is the event name, spaces included: "TriggerEvent Go on
  // now" raises "Go on now". The script notes 2 first, and the start chain that it wakes then
  // notes 1.
  Run(R"({"start": [{"wait": {"Go on now": "next"}}, {"do": ["Note 1"]}],
          "scripts": [{"on": "Ping", "steps": [{"do": ["Note 2", "TriggerEvent Go on now"]}]}]})");
  Raise({"Ping"});
  // The second event is raised from inside the script, so the waiting chain gets further frames to
  // react.
  Frames(2);
  EXPECT_THAT(notes, ElementsAre(2, 1));
}

TEST_F(Graph, TheShopAndTheMarketRaiseEventsForTheirLessonsAsTheirButtonsDo) {
  constexpr char kRelay[] = R"({"start": [{"wait": {"Sold": "next"}}, {"do": ["Note 1"]}],
    "scripts": [{"on": "Go", "steps": [{"do": ["OWNER.TriggerEvent Sold"]}]}]})";
  // The scene must be open before Run, because the bindings take the controller's instance from
  // it.
  GoTo(SceneName::Shop);
  Run(Replace(kRelay, "OWNER", "ShopController"),
      [](SavePoint& savePoint) { return ShopBindings(savePoint, *ShopController::instance); });
  // Cleared after the graph has started, so that only sounds caused by "Go" are counted. Raising
  // the event through the shop is silent, while the market plays one tap with it.
  sounds.clear();
  Raise({"Go"});
  Frames(2);
  EXPECT_THAT(notes, ElementsAre(1));
  EXPECT_THAT(sounds, IsEmpty());

  GoTo(SceneName::Developer);
  Run(Replace(kRelay, "OWNER", "DeveloperController"), [](SavePoint& savePoint) {
    return MarketBindings(savePoint, *DeveloperController::instance);
  });
  sounds.clear();
  Raise({"Go"});
  Frames(2);
  EXPECT_THAT(notes, ElementsAre(1, 1));
  EXPECT_THAT(sounds, ElementsAre(testing::StartsWith("tap")));
}

TEST_F(Graph, OnlyADialogueOfKeysTakesTheNewLanguage) {
  SavePoint& savePoint = Run(
      R"({"start": [{"do": ["Note 1"]}, {"tip": "Lesson.Bot.1"}, {"wait": {"Never": "end"}}]})");
  // The first step only acts and so has dialogue ID 0; the tip after it has a real one. The wait
  // for "Never", which is not raised, keeps that tip on screen for the language checks.
  auto* silent = dynamic_cast<StepNode*>(savePoint.graph.startNode);
  auto* speaking = dynamic_cast<StepNode*>(silent->outputs.front());
  ASSERT_NE(speaking, nullptr);
  EXPECT_EQ(silent->dialogue.selectedDialogueID(), 0);
  EXPECT_GT(speaking->dialogue.selectedDialogueID(), 0);

  const std::string english = LessonPlay::Line(*this);
  ASSERT_EQ(english, Localize("Lesson.Bot.1"));
  speaking->dialogue.multiLanguage = false;
  Localization::instance->ChangeLanguage("de");
  EXPECT_EQ(LessonPlay::Line(*this), english);
  speaking->dialogue.multiLanguage = true;
  // The language is German already, yet asking for it again makes the line refresh, now that the
  // dialogue follows the language.
  Localization::instance->ChangeLanguage("de");
  EXPECT_EQ(LessonPlay::Line(*this), Localize("Lesson.Bot.1"));
  EXPECT_NE(LessonPlay::Line(*this), english);
  Localization::instance->ChangeLanguage("en");
}

TEST_F(Graph, AScriptCutsShortTheOneBeforeItButNotItself) {
  Run(R"({"scripts": [
    {"on": "Slow", "steps": [{"delay": 1, "do": ["Note 1"]}]},
    {"on": "Quick", "steps": [{"do": ["Note 2"]}]}]})");
  // Slow notes 1 a second after it starts. Raised again at 0.6 s it carries on, so the note is
  // there at 1.2 s; a restart would have put it off to 1.6 s. The third Slow is cut off by Quick,
  // which leaves 1 and 2 and no second 1.
  Raise({"Slow"});
  Wait(0.6f);
  Raise({"Slow"});
  Wait(0.6f);
  Raise({"Slow"});
  Raise({"Quick"});
  Wait(2);
  EXPECT_THAT(notes, ElementsAre(1, 2));
}

TEST_F(Graph, AOneTimeTutorialIsDoneOnlyInItsScene) {
  // A first run notes 1 and marks itself done; a run that finds the mark notes 2 instead, and its
  // scripts stay silent, so "Go" adds no 3.
  constexpr char kOnce[] = R"({"oneTimeTutorial": true, "alternateEvent": ["Note 2"],
    "start": [{"do": ["Note 1", "WriteTutorialDone false"]}],
    "scripts": [{"on": "Go", "steps": [{"do": ["Note 3"]}]}]})";
  Run(kOnce);
  Run(kOnce);
  Raise({"Go"});
  EXPECT_EQ(Preferences::instance->GetString("Quellon.Intro.About"), "Done");
  GoTo(SceneName::Welcome);
  SavePoint& savePoint = Run(kOnce);
  // In the new scene the tutorial ran afresh and noted 1. Unsetting with true does not touch the
  // mark that was written with false, so reactivating notes 2. Unsetting with false clears it, and
  // the next reactivation notes 1 and marks it done again, which the run below relies on.
  savePoint.UnsetTutorialDone(true);
  savePoint.Reactivate();
  EXPECT_THAT(notes, ElementsAre(1, 2, 1, 2)) << "only the scene's own key was written";
  savePoint.UnsetTutorialDone(false);
  EXPECT_FALSE(savePoint.IsTutorialDone());
  savePoint.Reactivate();
  EXPECT_THAT(notes, ElementsAre(1, 2, 1, 2, 1));

  notes.clear();
  Run(Replace(kOnce, "\"oneTimeTutorial\": true,",
              "\"oneTimeTutorial\": true, \"doGlobalEventsAnyway\": true,"));
  Raise({"Go"});
  EXPECT_THAT(notes, ElementsAre(2, 3)) << "a done tutorial's scripts may still run";
}

TEST_F(Graph, AnImportantMessageWaitsAndAPauseEndsWithItsAnswer) {
  Run(R"({"start": [{"say": "Sys.TV", "important": true}, {"say": "Sys.TV", "pause": true},
                    {"do": ["Note 1", "HideLastDialogue"]}]})");
  // At 1.2 seconds the button still reads "..." and the tap must not count as an answer. Had it
  // counted, the first Answer below would already have ended the pause and noted 1.
  Wait(1.2f);
  Tap("Button1");
  EXPECT_EQ(TextOf("Button1"), "...");
  LessonPlay::Answer(*this);
  Frames(2);
  EXPECT_EQ(Time::Scale(), 0);
  EXPECT_THAT(notes, IsEmpty());
  LessonPlay::Answer(*this);
  Frames(2);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_THAT(notes, ElementsAre(1));
  EXPECT_EQ(LessonPlay::Line(*this), "");
}

TEST_F(Graph, AnEventNodeShowsItsCountsAndTheFileItsDescriptions) {
  SavePoint& savePoint = Run(R"({"about": "Two ways.",
    "start": [{"wait": {"A": "next", "B": "next"}, "times": {"A": 3}}, {"do": ["Note 1"]}],
    "scripts": [{"on": "C", "about": "The third.", "steps": [{"do": ["Note 3"]}]},
                {"on": "D", "steps": [{"do": ["Note 4"]}]}]})");
  EXPECT_EQ(savePoint.graph.asset.customDescription, "Two ways.");
  // Only scripts with an "about" add a description, so D leaves no empty entry.
  EXPECT_THAT(savePoint.graph.asset.NodeDescriptions, ElementsAre("The third."));
  const auto* waiting = dynamic_cast<const EventNode*>(savePoint.graph.startNode);
  ASSERT_NE(waiting, nullptr);
  Raise({"A"});
  // The text gives the events counted so far, not the number needed: A shows 1 although it waits
  // for 3.
  EXPECT_EQ(waiting->EventsToString(), "Event\n\rA: 1\n\rB: 0");

  const EventNode idle;
  EXPECT_EQ(idle.EventsToString(), "Event\n\r");
}

TEST_F(Graph, ADelayedCallAndADelayedHidingWaitTheirTime) {
  SavePoint& savePoint = Run(R"({"start": [{"tip": "Lesson.Bot.1"}, {"wait": {"Never": "end"}}]})");
  const std::string line = LessonPlay::Line(*this);
  ASSERT_FALSE(line.empty());
  auto* step = dynamic_cast<StepNode*>(savePoint.graph.startNode);
  ASSERT_NE(step, nullptr);
  // Both routines start at the same moment, and the waits add up to 0.8, 1.2 and 1.7 seconds. The
  // call due at 1 second falls between the first two, the hiding due at 1.5 between the last two.
  savePoint.StartRoutine(savePoint.FunctionCall([this] { notes.push_back(9); }, 1));
  savePoint.StartRoutine(savePoint.DeactivateWithDelay(&step->dialogue, 1.5f));
  Wait(0.8f);
  EXPECT_THAT(notes, IsEmpty());
  Wait(0.4f);
  EXPECT_THAT(notes, ElementsAre(9));
  EXPECT_EQ(LessonPlay::Line(*this), line);
  Wait(0.5f);
  EXPECT_EQ(LessonPlay::Line(*this), "");
}

TEST_F(Graph, ADialogueShowsThePictureItNames) {
  Run(R"({"start": [{"say": "Sys.TV", "show": ["ui/lessons/covered"]}]})");
  Frames(2);
  const Image* picture = Get("TutorialCanvas/Image").Get<Image>();
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->sprite, Assets::instance->FindSprite("ui/lessons/covered"));
}

TEST_F(Graph, ATutorialAnnouncesTheLanguageItFindsOneFrameAfterItStarts) {
  Localization::instance->ChangeLanguage("de");
  int announced = 0;
  // Subscribed after the change to German, so the one announcement counted can only come from the
  // tutorial starting.
  const Subscription listening = Localization::LanguageChanged.Subscribe([&] { ++announced; });
  Run(R"({"start": [{"tip": "Lesson.Bot.1"}]})");
  EXPECT_EQ(announced, 0);
  Frames(2);
  EXPECT_EQ(announced, 1);
  EXPECT_EQ(Localization::instance->language(), "de");
  Localization::instance->ChangeLanguage("en");
}

TEST_F(Graph, TheGlimosOfAnAdvertisementAreDialogueVariables) {
  SavePoint& savePoint = Run(R"({"start": [{"do": ["SetMinMaxGlimosPerAd 5 20"]},
                                             {"do": ["SetMinMaxGlimosPerAd 6 30"]}]})");
  // The second step overwrites the values of the first, and the numbers are kept as text.
  EXPECT_EQ(*savePoint.FindVariable("MinGlimosPerAd"), "6");
  EXPECT_EQ(*savePoint.FindVariable("MaxGlimosPerAd"), "30");
}

TEST_F(Graph, TheSecondClickOfADoubleClickOnAnAnswerReachesNothingBeneath) {
  GoTo(SceneName::Shop);
  Run(R"({"start": [{"say": "Sys.TV"}, {"do": ["Note 1", "HideLastDialogue"]}]})");
  Wait(1);
  // Taken before the first tap, since the button may be gone when the second one lands on the same
  // spot.
  const Vec2 point = PointOf(Get("Button1"));
  // Names only: what was pressed may be gone by the time it is read.
  std::vector<std::string> pressed;
  const Subscription listening = EventSystem::instance->Pressed.Subscribe(
      [&](const Object* object) { pressed.emplace_back(object ? object->name : ""); });
  TapAt(point);
  Wait(0.15f);
  TapAt(point);
  ASSERT_THAT(notes, ElementsAre(1));
  EXPECT_THAT(pressed, ElementsAre("Button1", "Shield"));
  EXPECT_FALSE(ShopController::instance->isChangedData()) << "nothing in the shop was tried on";

  // Now 0.55 seconds after the first tap, the same point reaches whatever lies there again.
  Wait(0.4f);
  TapAt(point);
  EXPECT_NE(pressed.back(), "Shield") << "the shield has gone with the moment";
}

TEST_F(Graph, AVariablesValueIsNeverReadAsAPlaceholder) {
  SavePoint& savePoint = Run("{}");
  // A result of false does not mean that the value was refused: the text below shows this name in
  // use.
  EXPECT_FALSE(savePoint.SetVariable("PlayerName", "{%Price%}"));
  EXPECT_TRUE(savePoint.SetVariable("Price", 30));
  EXPECT_FALSE(savePoint.SetVariable("Price", 30));
  EXPECT_EQ(savePoint.FindVariable("Other"), nullptr);
  // The name's value looks like a placeholder but is put in as it stands, so it comes out as
  // "{%Price%}" and not as 30. An unknown variable and an unclosed "{%" are left as written.
  EXPECT_EQ(
      Dialogue::CheckVariables("{%PlayerName%} pays {%Price%}, {%Price%} {%Other%} {%", savePoint),
      "{%Price%} pays 30, 30 {%Other%} {%");
  // Nothing to fill: the empty text, and whoever asked keeps what it shows.
  for (const char* unfilled : {"", "Hello", "{%Other%} and {%", "{%Price"}) {
    EXPECT_EQ(Dialogue::CheckVariables(unfilled, savePoint), "") << unfilled;
  }
}

TEST_F(Graph, ALineStaysUntilTheNextStepSpeaksOrActs) {
  Run(R"({"start": [{"say": "Lesson.Bot.1"}, {"delay": 2, "say": "Lesson.Bot.2"},
                    {"tip": "Lesson.Colors.Tip"}, {"wait": {"Go": "next"}}, {"do": ["Note 1"]}]})");
  const std::string answered = LessonPlay::Answer(*this);
  // The second step speaks after 2 seconds. At 1.8 the answered line must still be there, and at
  // 2.2 the new one has replaced it.
  Wait(1.8f);
  EXPECT_EQ(LessonPlay::Line(*this), answered);
  Wait(0.4f);
  EXPECT_EQ(LessonPlay::Line(*this), Localize("Lesson.Bot.2"));
  // One child means that the old line was removed and not merely covered by the new one.
  EXPECT_EQ(Get("TutorialCanvas").childCount(), 1);
  LessonPlay::Answer(*this);
  Frames(2);
  EXPECT_EQ(LessonPlay::Line(*this), Localize("Lesson.Colors.Tip"));
  // The wait neither speaks nor acts, so the tip stayed up through it; the step behind it acts and
  // takes the tip away.
  Raise({"Go"});
  EXPECT_EQ(LessonPlay::Line(*this), "");
  EXPECT_THAT(notes, ElementsAre(1));
}

}  // namespace
}  // namespace qv
