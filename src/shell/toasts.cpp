#include "shell/toasts.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/animator.h"
#include "engine/math.h"
#include "engine/time.h"
#include "model/bomb_codes.h"
#include "model/style_codes.h"
#include "progression/rewards/unified_ad_controller.h"
#include "progression/shop/shop_catalogue.h"
#include "shell/active_board.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/loader_controller.h"
#include "shell/mascot.h"
#include "shell/ui.h"

namespace qv {
namespace {

constexpr float kFadeSeconds = 0.7f;
constexpr float kRiseSpeed = 150;
constexpr float kWidth = 1040;
constexpr float kIconSize = 104;
constexpr float kIconX = 84 - kWidth / 2;
constexpr float kFirstRow = -400;
constexpr float kRowGap = 12;
// Between the toasts and what they leave clear, or the screen's edge.
constexpr float kMargin = 16;
// How far a toast rises as it fades.
constexpr float kRise = kRiseSpeed * kFadeSeconds;

constexpr char kStyleItemIcon[] = "ui/icons/styleItem";

struct ToastIcon {
  int mode;
  const char* sprite;  // null for the bomb of the toast's strength
  int tint = ColorCode::Theme;
};
constexpr ToastIcon kIcons[] = {
    {ToastMode::Info, "ui/icons/info"},  // and any mode not listed
    {ToastMode::Error, "ui/icons/error", ColorCode::Red},
    {ToastMode::Glimos, "board/bombs/glimo"},
    {ToastMode::HintBomb, "board/bombs/hint"},
    {ToastMode::TimeBomb, "board/bombs/time"},
    {ToastMode::UndoBomb, "board/bombs/undo"},
    {ToastMode::WinBomb, "board/bombs/win"},
    {ToastMode::Icon206, "ui/icons/gift"},
    {ToastMode::Extractor, "ui/icons/extractorOn"},
    {ToastMode::NoAds, "ui/icons/noAds"},
    {ToastMode::Multicolor, "ui/icons/multicolor"},
    {ToastMode::StyleItem, kStyleItemIcon},
    {ToastMode::Locked, "ui/icons/lock"},
    {ToastMode::Icon212, "ui/icons/unlock"},
    {ToastMode::Icon213, "ui/icons/trophy"},
    {ToastMode::BlackBomb, nullptr},
    {ToastMode::RedBomb, nullptr, ColorCode::Red},
    {ToastMode::GreenBomb, nullptr, ColorCode::Green},
    {ToastMode::BlueBomb, nullptr, ColorCode::Blue},
    {ToastMode::OrangeBomb, nullptr, ColorCode::Orange},
    {ToastMode::VioletBomb, nullptr, ColorCode::Violet},
    {ToastMode::Fly, "board/bombs/fly"},
    {ToastMode::Ghost, "board/bombs/ghost"},
    {ToastMode::Double, "board/bombs/double"},
    {ToastMode::Supply, "board/bombs/supply"},
    {ToastMode::Angle, "board/bombs/angle"},
    {ToastMode::Egg3, "board/bombs/egg3"},
    {ToastMode::Egg2, "board/bombs/egg2"},
    {ToastMode::Egg1, "board/bombs/egg1"},
    {ToastMode::Icon229, "ui/icons/heart", ColorCode::Red},
    {ToastMode::Advice, "ui/icons/advice"},
};

bool IsSceneArriving() {
  const LoaderController* loader = LoaderController::instance;
  return loader && loader->IsBusy() && !loader->IsLeavingScene();
}

struct Lane {
  float bottom, top;
  float height() const { return top - bottom; }
};

std::vector<const KeepsToastsOff*> sheetsKeepingToastsOff;

// In canvas units, from the lowest up.
struct KeptClearRects {
  std::array<Rect, 5> rects;
  int count = 0;
  void Add(const Rect& onScreen) {
    Rect rect = Screen::FromCanvas().Inverse().Bounds(onScreen);
    for (int i = 0; i < count; ++i) {
      if (rect.min.y < rects.at(i).min.y) std::swap(rect, rects.at(i));
    }
    rects.at(count++) = rect;
  }
  const Rect* begin() const { return rects.data(); }
  const Rect* end() const { return rects.data() + count; }
};

// What a toast must never cover: the sheet of a dialog, with the buttons that it waits on, or else
// the sheets of a lesson that wait on the player, the cells of the board and its reward button, and
// its racks where there is room; and in either case the reward button that a dialog or the
// calendar brings in beside its sheet.
KeptClearRects KeptClear(bool withRacks) {
  KeptClearRects onScreen;
  if (const PanelsController* panels = PanelsController::instance) {
    if (const std::optional<Rect> sheet = panels->SheetOnScreen()) onScreen.Add(*sheet);
  }
  const bool dialogUp = onScreen.count > 0;
  if (const UnifiedAdController* rewards = UnifiedAdController::instance) {
    if (const std::optional<Rect> button = rewards->AdButtonOnScreen()) onScreen.Add(*button);
  }
  if (!dialogUp) {
    if (const std::optional<Rect> sheets = KeepsToastsOff::OnScreen()) onScreen.Add(*sheets);
    if (const ActiveBoard* board = ActiveBoard::instance) {
      onScreen.Add(board->CellsOnScreen());
      if (const std::optional<Rect> button = board->AdButtonOnScreen()) onScreen.Add(*button);
      if (withRacks) onScreen.Add(board->RacksOnScreen());
    }
  }
  return onScreen;
}

// The tallest stretch of the screen, under the top bar, between what must be left clear. Room for
// the rise of the fade is kept under each of them; over the top bar a toast may fade as it rises.
Lane FindLane(bool withRacks) {
  const float top = ui::kTopBarEdge - kMargin;
  std::optional<Lane> best;
  const auto consider = [&best](const Lane& gap) {
    if (!best || gap.height() > best->height()) best = gap;
  };
  float bottom = -Screen::kCanvasSize.y / 2 + kMargin;
  for (const Rect& rect : KeptClear(withRacks)) {
    consider({bottom, std::min(top - kRise, rect.min.y - kMargin - kRise)});
    bottom = std::max(bottom, rect.max.y + kMargin);
  }
  consider({bottom, top});
  return *best;
}

// With the racks kept clear unless that leaves too little room for the oldest toast.
Lane FindLane(float oldestHeight) {
  const Lane lane = FindLane(/*withRacks=*/true);
  return lane.height() >= oldestHeight ? lane : FindLane(/*withRacks=*/false);
}

bool IsStyleItem(int code) {
  return code > 0 && ShopCatalogue::Stocks(ShopItemCode::Category(code), ShopItemCode::Item(code));
}

void AddIcon(Object& panel, int mode, int strength) {
  if (mode == ToastMode::StyleItem && IsStyleItem(strength)) {
    if (const Sprite* item = DebugTextController::GetStyleItemSprite(strength)) {
      const int color =
          Mascot::ItemColor(ShopItemCode::Category(strength), ShopItemCode::Item(strength));
      Mascot::AddItem(panel, "Icon", item, color, kIconSize).At(kIconX, 0);
      return;
    }
  }
  const ToastIcon* icon = std::ranges::find(kIcons, mode, &ToastIcon::mode);
  if (icon == std::end(kIcons)) icon = kIcons;
  ui::Picture(panel, "Icon", "", {kIconX, 0, kIconSize, kIconSize}, icon->tint).sprite =
      icon->sprite ? LoadSprite(icon->sprite) : ui::BombSprite(BombTypeCode::Plain, strength);
}

}  // namespace

const Sprite* DebugTextController::GetStyleItemSprite(int shopItem) {
  if (!IsStyleItem(shopItem)) return LoadSprite(kStyleItemIcon);
  return Mascot::ItemSprite(ShopItemCode::Category(shopItem), ShopItemCode::Item(shopItem));
}

KeepsToastsOff::KeepsToastsOff() { sheetsKeepingToastsOff.push_back(this); }

KeepsToastsOff::~KeepsToastsOff() { std::erase(sheetsKeepingToastsOff, this); }

std::optional<Rect> KeepsToastsOff::OnScreen() {
  std::optional<Rect> onScreen;
  for (const KeepsToastsOff* sheet : sheetsKeepingToastsOff) {
    if (!sheet->object().activeInHierarchy()) continue;
    const Rect rect = sheet->object().ScreenRect();
    onScreen = onScreen ? Union(*onScreen, rect) : rect;
  }
  return onScreen;
}

void DebugTextController::setValue(const ToastRequest& request) {
  seconds_ = request.seconds;
  outlastsScene_ = request.outlastsScene;
  bgPanel_ = &ui::Picture(object(), "MessagePanel", "ui/kit/card", {},
                          {ColorCode::Panel, ColorCode::Grey1})
                  .object()
                  .Stretched();
  AddIcon(*bgPanel_, request.mode, request.strength);
  Text& text = ui::Value(*bgPanel_, "Text", {66, 0, kWidth - 200, 0}, 38);
  text.text = request.text;
  text.style.alignment = Anchor::Left;
  object().Sized(kWidth, std::max(140.0f, text.Layout().extent().y + 60));

  auto& animator = bgPanel_->Add<Animator>();
  animator.Add(Clip("Appear").Key("", Property::Scale, {{0, 0.8f}, {0.18f, 1}}, Ease::Overshoot));
  animator.defaultState = "Appear";
  animator.unscaledTime = true;
}

void DebugTextController::Update() {
  if (outlastsScene_ && LoaderController::instance && LoaderController::instance->IsBusy()) return;
  count_ += Time::UnscaledDelta();
  if (count_ >= seconds_) return object().Destroy();
  const float fading = count_ - (seconds_ - kFadeSeconds);
  if (fading <= 0) return;
  bgPanel_->position.y += kRiseSpeed * Time::UnscaledDelta();
  bgPanel_->alpha = Lerp(1, 0.3f, fading);
}

void ToastHost::Awake() {
  canvas_ = &Canvas::Create(object(), "Toasts", CanvasOrder::Toasts).object();
}

void ToastHost::OnEnable() {
  Listen(UserController::ToastRequested, [this](const ToastRequest& request) {
    if (request.mode == ToastMode::Error && IsSceneArriving()) {
      errorBehindFade_ = request;
    } else {
      Show(request);
    }
  });
  Listen(UserController::ToastsDismissed, [this] {
    std::vector<Object*> dismissed;
    for (Object& toast : canvas_->children()) {
      if (!toast.Get<DebugTextController>()->outlastsScene()) dismissed.push_back(&toast);
    }
    for (Object* toast : dismissed) toast->Destroy();
  });
}

void ToastHost::Update() {
  if (errorBehindFade_ && !LoaderController::instance->IsBusy())
    Show(*std::exchange(errorBehindFade_, std::nullopt));
  Stack();
}

// A toast waits, inactive, until there is room for it.
void ToastHost::Show(const ToastRequest& request) {
  Object& toast = canvas_->AddChild("Toast").Pivoted(Anchor::Bottom);
  toast.Add<DebugTextController>().setValue(request);
  toast.SetActive(false);
  Stack();
}

// The newest takes the lowest row and lifts the others, so that several can be read at once. No
// toast ever pushes an older one off the screen.
void ToastHost::Stack() {
  if (canvas_->childCount() == 0) return;
  const Lane lane = FindLane(canvas_->child(0).size.y);
  std::vector<Object*> shown;
  float height = 0;
  for (Object& toast : canvas_->children()) {
    if (toast.activeSelf()) {
      shown.push_back(&toast);
    } else if (shown.empty() || height + toast.size.y <= lane.height()) {
      toast.SetActive(true);
      shown.push_back(&toast);
    } else {
      break;
    }
    height += toast.size.y + kRowGap;
  }
  height -= kRowGap;
  float y = std::clamp(kFirstRow, lane.bottom, std::max(lane.bottom, lane.top - height));
  for (Object* toast : shown | std::views::reverse) {
    toast->position.y = y;
    y += toast->size.y + kRowGap;
  }
}

}  // namespace qv
