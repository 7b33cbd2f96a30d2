/*
 * Runs the whole game without a window, on a clock that moves only when told to, and plays it
 * through pushed input events. Launch builds the platform and then the game, and Quit takes them
 * down in the opposite order while keeping the time for the next launch. Input passes through
 * Send, which pushes an event and runs frames so that the game has handled it on return. Waiting
 * is likewise done by running frames, and failures are thrown. Missing assets and faulty texts
 * gather in problems_ along the way.
 */
#include "driver/driver.h"

#include "engine/camera.h"
#include "engine/raycast.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "engine/utf8.h"
#include "model/const.h"
#include "model/progress_codes.h"
#include "model/style_codes.h"
#include "progression/notification_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/loader_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

using Kind = InputEvent::Kind;

// Wall-clock times here are whole microseconds; this converts from seconds.
constexpr std::int64_t kMicroseconds = 1'000'000;
constexpr std::int64_t kFirstStart = 1'749'549'600 * kMicroseconds;  // 2025-06-10 10:00 UTC
constexpr float kStartUpSeconds = 5.7f;                              // the panel, and its going

[[noreturn]] void Fail(const std::string& why) { throw std::runtime_error(why); }

// Searches depth first, skipping inactive children with everything below them. Each step of the
// path may lie at any depth under the one before: "Panel/Ok" finds Ok in Panel > Row > Ok. If a
// child bears the first name but lacks the rest, the search goes on inside it with the full path.
// The name of root itself is never compared.
Object* FindActive(const Object& root, std::string_view path) {
  const std::size_t slash = path.find('/');
  for (Object& child : root.children()) {
    if (!child.activeInHierarchy()) continue;
    Object* found = nullptr;
    if (child.name == path.substr(0, slash)) {
      found = slash == path.npos ? &child : FindActive(child, path.substr(slash + 1));
    }
    if (found || (found = FindActive(child, path))) return found;
  }
  return nullptr;
}

void ForEachText(const std::function<void(Text&)>& visit) {
  Stage::instance->Walk([&](Component& component, const Placement&) {
    if (auto* text = dynamic_cast<Text*>(&component)) visit(*text);
  });
}

// A spot that drags the camera: the free one nearest to the middle of the screen.
std::optional<Vec2> FreeSpot() {
  // Tries the middle and then moves outwards: on a screen 1000 high, the heights 500, 600, 400,
  // 700 and 300.
  for (const float height : {0.5f, 0.6f, 0.4f, 0.7f, 0.3f}) {
    const Vec2 spot = Screen::Size() * Vec2(0.5f, height);
    if (!EventSystem::IsOverScreenCanvas(spot)) return spot;
  }
  return std::nullopt;
}

}  // namespace

Driver::Driver()
    : capture_([this](LogLevel level, std::string_view line) {
        log_.emplace_back(line);
        // Other lines are only kept for Logged(); errors about something missing also count as
        // problems.
        if (level == LogLevel::Error && line.starts_with("Missing ")) problems_.emplace(line);
      }),
      wallClock_(kFirstStart) {}

Driver::~Driver() { Quit(); }

void Driver::Launch() {
  Quit();
  auto display = std::make_unique<HeadlessDisplay>(options.display);
  // The platform takes ownership of the display below, so a plain pointer is kept for pushing
  // input and taking pictures.
  display_ = display.get();
  PlatformOptions machine = PlatformOptions::OfThisMachine();
  machine.dataDir = folder_.path();
  machine.systemLanguage = options.systemLanguage;
  // Each launch gets the next seed, so restarts differ from one another while a whole run can
  // still be repeated.
  machine.seed = options.seed++;
  if (!options.bundleDir.empty()) machine.bundleDir = options.bundleDir;
  platform_ = std::make_unique<Platform>(machine, std::move(display));
  // Set before the game is built, so that its constructor already sees the driver's time and zone.
  Clock::instance->Set(wallClock_);
  Clock::instance->SetTimeZone("UTC");

  game_ = std::make_unique<Game>(*platform_, options.game);
  if (options.darkMode) CheckedPrefs::SetInt(PrefKey::DarkMode, 1);
  listeningToSounds_ = AudioMixer::instance->Played.Subscribe([this](const AudioSource& source) {
    // Keeps the bare name: "sfx/click.ogg" becomes "click". Without a slash, npos + 1 wraps to 0
    // and the name starts at the beginning; without a dot, the length is so large that substr runs
    // to the end.
    const std::size_t name = source.clip.rfind('/') + 1;
    sounds.push_back(source.clip.substr(name, source.clip.rfind('.') - name));
  });
}

void Driver::Start() {
  Launch();
  Frames();
}

void Driver::StartAs(const ProfileEdit& edit) {
  Launch();
  // A name saved by an earlier launch is kept, so a restart goes on with the same player.
  if (!CheckedPrefs::HasKey(PrefKey::UserName)) {
    CheckedPrefs::SetString(PrefKey::UserName, "Robin");
  }
  // The edit has to wait for loading to finish, since the profile is not filled in before that.
  WaitUntil([] { return profile().dataLoaded; }, "the profile");
  if (edit) edit(profile());
  Wait(kStartUpSeconds);
}

void Driver::Quit() {
  // Makes a second call harmless, as when Launch runs for the first time or the destructor follows
  // an explicit Quit.
  if (!platform_) return;
  game_.reset();
  // Read while the platform still stands, so that the next launch resumes from this moment.
  wallClock_ = Clock::instance->Now();
  platform_.reset();
}

void Driver::Restart(double secondsAway) {
  Quit();
  // The game is gone by now, so this moves the stored time, which Launch then gives to the new
  // clock.
  SkipTime(secondsAway);
  StartAs();
}

void Driver::GoTo(std::string_view scene) {
  GameController::ChangeScene(scene);
  WaitForScene(scene);
}

void Driver::Frame(float seconds) {
  // The clock moves first, so that the game's update sees the time at the end of the frame.
  Clock::instance->Advance(seconds);
  game_->Frame(seconds);
  if (afterEachFrame) afterEachFrame();
}

void Driver::Frames(int count) {
  for (int i = 0; i < count; ++i) Frame(kFrameSeconds);
}

// Rounds to the nearest whole frame, so a wait shorter than half a frame runs none.
void Driver::Wait(float seconds) { Frames(static_cast<int>(std::lround(seconds / kFrameSeconds))); }

void Driver::WaitUntil(const std::function<bool()>& done, std::string_view what, float timeout) {
  // Asks before running a frame, so a condition that already holds costs no time. The timeout
  // counts simulated seconds, not real ones.
  for (float waited = 0; !done(); waited += kFrameSeconds) {
    if (waited > timeout) Fail(fmt::format("Waited {} s in vain for {}", timeout, what));
    Frames();
  }
}

void Driver::WaitFor(std::string_view path) {
  WaitUntil([&] { return Shows(path); }, path);
}

void Driver::WaitForScene(std::string_view scene) {
  WaitUntil(
      [&] {
        // The name alone is not enough, because the loader may still be busy after the scene has
        // become active.
        return Stage::instance->activeScene() == scene && !LoaderController::instance->IsBusy();
      },
      scene);
}

void Driver::WaitForTitle() {
  WaitUntil([this] { return Shows("PlayButton") && !Shows("StartUpPanel"); }, "the title");
}

void Driver::SkipTime(double seconds) {
  // In a running game only the clock jumps and no frame is run, so the game notices at its next
  // frame.
  if (platform_) return Clock::instance->Advance(seconds);
  wallClock_ += std::llround(seconds * kMicroseconds);
}

Object* Driver::Find(std::string_view path) const {
  for (const Object* root : Stage::instance->Roots()) {
    if (Object* found = FindActive(*root, path)) return found;
  }
  return nullptr;
}

Object& Driver::Get(std::string_view path) const {
  Object* found = Find(path);
  if (!found) Fail(fmt::format("{} is not on show in {}", path, Stage::instance->activeScene()));
  return *found;
}

std::string Driver::TextOf(std::string_view path) const {
  const Text* text = Get(path).GetInChildren<Text>();
  if (!text) Fail(fmt::format("{} has no text", path));
  return text->text;
}

bool Driver::ShowsText(std::string_view part) const {
  bool found = false;
  ForEachText(
      [&](const Text& text) { found = found || text.text.find(part) != std::string::npos; });
  return found;
}

bool Driver::CanTap(const Object& object) const {
  const auto hits = RaycastInterface(PointOf(object));
  if (hits.empty() || !object.activeInHierarchy()) return false;
  // The topmost hit must belong to the object, or be the hit area the object sits in. The second
  // case lets a label stand for the button around it.
  return hits.front()->object().IsWithin(object) || hits.front() == object.GetInParent<HitArea>();
}

// Drags the scroll view, or else the camera, until the object can be tapped. An object on a canvas
// outside any scroll view cannot be moved this way, so it is left where it is. Tap checks the
// result, since this may give up silently.
void Driver::Reveal(Object& object) {
  const auto* scrollView = object.GetInParent<ScrollView>();
  const bool onCanvas = object.GetInParent<Canvas>() != nullptr;
  // A drag can make the game destroy the object. The handle is tested before each use of it in the
  // loop's condition.
  const Handle<Object> stillThere = object;
  for (int tries = 0; tries < 24 && stillThere && !CanTap(object); ++tries) {
    Rect room = Rect::Around(Screen::Size() / 2.0f, Screen::Size() * 0.6f);
    if (scrollView) {
      room = scrollView->object().ScreenRect();
    } else if (const auto spot = FreeSpot(); spot && !onCanvas && Camera::instance) {
      room = Rect::Around(*spot, room.size());
    } else {
      return;
    }
    const Vec2 way = room.center() - PointOf(object);
    const Vec2 reach = room.size() * 0.45f;
    // Limits a drag to 45% of the room each way, so that it starts and ends inside. In a room 400
    // wide, an object 500 off takes drags of 180, 180 and 140 if the content follows exactly.
    const Vec2 step(std::clamp(way.x, -reach.x, reach.x), std::clamp(way.y, -reach.y, reach.y));
    // So short a movement could pass for a tap, or bring the object no nearer.
    if (Length(step) < 2 * Pointer::kTapSlop) return;
    Drag(room.center(), room.center() + step);
    Wait(0.3f);
  }
}

void Driver::Tap(Object& object) {
  Reveal(object);
  if (!CanTap(object)) {
    const auto hits = RaycastInterface(PointOf(object));
    Fail(fmt::format("A tap on {} would fall on {}", object.name,
                     hits.empty() ? "nothing" : hits.front()->object().name));
  }
  // Checks the texts before the tap, which may close the screen they are on.
  AuditTexts();
  TapAt(PointOf(object));
}

void Driver::Hold(Vec2 point, float seconds) {
  Press(point);
  Wait(seconds);
  Release(point);
}

void Driver::Drag(Vec2 from, Vec2 to, bool fling) {
  constexpr int kSteps = 10;
  Press(from);
  for (int step = 1; step <= kSteps; ++step)
    MoveTo(Lerp(from, to, static_cast<float>(step) / kSteps));
  // Resting before the release lets the pointer's speed die away, so that the content does not
  // coast on. A fling skips this.
  if (!fling) Wait(0.25f);
  Release(to);
}

void Driver::Type(std::string_view keys) {
  while (!keys.empty()) {
    // Takes one whole UTF-8 character at a time, so multi-byte letters are not split. "ab\b" sends
    // two Text events and a Backspace.
    const std::string letter(Utf8::Prefix(keys, 1));
    keys.remove_prefix(letter.size());
    Send({.kind = letter == "\b"   ? Kind::Backspace
                  : letter == "\n" ? Kind::Enter
                                   : Kind::Text,
          .text = letter});
  }
}

void Driver::PressBack() {
  // Sent separately, so that frames run between the press and the release.
  Send({Kind::BackDown});
  Send({Kind::BackUp});
}

void Driver::Send(InputEvent event) {
  display_->Push(std::move(event));
  Frames();
}

void Driver::SendPointer(Kind kind, Vec2 point) {
  Send({.kind = kind, .device = options.device, .position = point});
}

void Driver::SavePicture(const std::string& file) {
  AuditTexts();
  SavePng(display_->Capture(game_->Draw()), file);
}

bool Driver::Heard(std::string_view sound) const {
  return std::ranges::find(sounds, sound) != sounds.end();
}

bool Driver::Logged(std::string_view part) const {
  return std::ranges::any_of(log_,
                             [&](const std::string& line) { return line.find(part) != line.npos; });
}

// Lays out each text on the stage and records those that overflow their space or use a letter the
// font lacks. It only collects problems and never throws for them, so play goes on.
void Driver::AuditTexts() {
  ForEachText([this](Text& text) {
    const TextLayout& layout = text.Layout();
    const auto lacksGlyph = [](const auto& letter) {
      return !Assets::instance->font().Has(letter.code);
    };
    const auto report = [&](std::string_view fault) {
      problems_.insert(fmt::format("{} in {}/{}: {}", fault, text.object().parent()->name,
                                   text.object().name, text.text));
    };
    if (layout.overflows()) report("Overflow");
    if (std::ranges::any_of(layout.letters(), lacksGlyph)) report("Missing glyph");
  });
}

void Profiles::Veteran(Profile& profile) {
  std::ranges::fill(profile.messagesStatus, 1);
  profile.calendarDontAutoOpen = true;
  for (std::size_t world = 0; world < profile.worldStatus.size(); ++world) {
    profile.worldStatus[world] = WorldStatus::Open;
    // Opens just the levels the world really has; any entries beyond that count keep their value.
    std::fill_n(profile.levelStatus[world].begin(), Const::LEVELS_COUNT[world], LevelStatus::Open);
  }
}

void PutUpEveryBadge() {
  for (const int category :
       {ShopCategory::Hat, NotificationCategory::Market, NotificationCategory::DailyStory,
        NotificationCategory::MonthlyStory}) {
    NotificationController::instance->AppendNotification(category);
  }
  // The lights are refreshed after all the notifications are in, on the top bar and on the panels
  // alike.
  OptionsController::instance->UpdateNotificationLEDs();
  PanelsController::instance->UpdateNotificationLEDs();
}

}  // namespace qv
