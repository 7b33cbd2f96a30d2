/*
 * Draws one obstacle and keeps it lively while idle. Build makes the parts once for a kind, and
 * SetValues then fits them to a layer: their order, colours, visibility and the clips that may
 * play. After that Update alternates random waits with random clips and lets the pupils wander.
 * The waits and the pupils share animationOffset_, which tells whether the view has settled.
 */
#include "views/obstacle_view.h"

#include <fmt/format.h>

#include "engine/time.h"
#include "model/colors_controller.h"
#include "model/tile_codes.h"
#include "platform/random.h"
#include "views/board_sorting.h"

namespace qv {
namespace {

constexpr float kLongestRandomWait = 10;
// Added to every wait but the first, so that a board comes alive at once and then calms down.
constexpr float kSettledOffset = 10;

// In the order of their codes, from TileCode::DecoCove.
constexpr std::string_view kDecoThemes[] = {"cove",  "greek", "volcano", "park",
                                            "space", "snail", "factory", "clouds"};
constexpr int kPicturesPerTheme = 3;

struct Enlargement {
  int code;
  float factor;
};
constexpr Enlargement kEnlarged[] = {{TileCode::Wilson, 1.2f},
                                     {TileCode::Snail, 1.15f},
                                     {TileCode::BullsEye, 1.15f},
                                     {TileCode::Astronaut, 1.15f},
                                     {TileCode::Tooth, 1.1f}};

}  // namespace

// A code outside the table gets the plain kCellUnit; a Snail is drawn at 1.15 times that.
float DrawnUnit(int code) {
  for (const auto& [kind, factor] : kEnlarged) {
    if (kind == code) return kCellUnit * factor;
  }
  return kCellUnit;
}

const Sprite* RandomDecoSprite(int decoType, std::string_view series) {
  // The decoration codes follow one another, so the distance from DecoCove is the theme's index:
  // DecoCove + 2 gives "volcano". A code outside the table falls back to "cove".
  const int theme = decoType - TileCode::DecoCove;
  const bool known = theme >= 0 && theme < std::ssize(kDecoThemes);
  return LoadSprite(fmt::format("board/deco/{}{}{}", kDecoThemes[known ? theme : 0], series,
                                Random::Range(0, kPicturesPerTheme)));
}

ObstacleView& ObstacleView::Build(Object& object, const ViewKind& kind) {
  // Clips move the root, which leaves the object free to be placed and mirrored.
  return object.Add<ObstacleView>(kind,
                                  object.AddChild(kind.rootPart).Scaled(DrawnUnit(kind.code)));
}

ObstacleView::ObstacleView(const ViewKind& kind, Object& root) : kind_(kind) {
  // A decoration has a single renderer and neither animator nor pupils; SetValues relies on this
  // when it gives parts_[0] a random picture.
  if (kind.code == TileCode::Deco) {
    parts_ = {&root.AddChild("decoPillar").Add<SpriteRenderer>()};
    return;
  }
  const std::string drawing = kind.drawing();
  parts_ = AddParts(root, drawing);
  if (!kind.clips.empty()) animator_ = &root.Add<Animator>(Assets::instance->Clips(drawing));
  for (const auto& [part, radius] : kind.pupils) {
    // An empty name marks an unused place in the kind's list of pupils.
    if (!part.empty()) pupils_.emplace_back(*root.Find(part), radius / kCellUnit);
  }
}

void ObstacleView::SetValues(const Layer& layer) {
  if (kind_.code == TileCode::Deco) {
    SetSortingValues(layer);
    parts_[0]->sprite = RandomDecoSprite(layer.tileCode, "Sprite");
  } else {
    SetRendererValues(layer);
  }
  ChooseAnimations(layer);
  // Makes the next wait at most 10 seconds; once a clip has started, the waits last 10 to 20.
  animationOffset_ = 0;
}

void ObstacleView::SetRendererValues(const Layer& layer) {
  const Color paper = ColorsController::GetColor(ColorCode::Theme);
  const Color color = ColorsController::GetColor(layer.tileColor);
  int order = BoardSorting::View;
  for (SpriteRenderer* part : parts_) {
    Object& partObject = part->object();
    // Parts count up from View in the order they were added. At row 2, column 3 the first gets 2 *
    // 160 + 3 * 20 + 20 = 400, the next 401.
    part->sorting = BoardSorting::At(layer.row, layer.column, order++);
    part->color = kind_.IsColored(partObject.name) ? color : paper;
    partObject.SetActive(kind_.Shows(partObject.name, layer.tileDisplayLevel));
  }
}

ObstacleController ObstacleView::footprint() const {
  const auto [rows, columns] = Util::GetObstacleSize(kind_.code);
  // The size comes as rows and columns but is handed on with the columns first, so 2 rows by 3
  // columns becomes {3, 2}.
  return {columns, rows};
}

void ObstacleView::ChooseAnimations(const Layer& layer) {
  animations_.clear();
  // A plain obstacle shakes only to give away that something else is under it.
  const bool onGround = layer.tileDisplayLevel == layer.tileLevel;
  // Leaves the list empty, and Update then never calls Idle for this view.
  if (TileCode::IsBaseObstacle(kind_.code) && onGround) return;
  // Without clips there are no names to add, so Idle runs only in a view that was given an
  // animator.
  for (const auto clip : std::views::split(kind_.clips, ' ')) {
    animations_.emplace_back(clip.begin(), clip.end());
  }
  // The smallest shape only blinks.
  if (kind_.code == TileCode::GeometricShape && layer.tileDisplayLevel <= 1) animations_.resize(1);
}

void ObstacleView::Update() {
  if (!animations_.empty()) Idle();
  for (WanderingPupil& pupil : pupils_) pupil.Advance(Time::Delta(), animationOffset_);
  // With no first clip to wait for, a view settles at once.
  if (!animator_) animationOffset_ = kSettledOffset;
}

// Goes round from Off to Waiting to Playing and back, at most one step a frame. Off picks a clip
// and a wait, Waiting counts down and starts the clip, and Playing returns to Off when it has
// ended.
void ObstacleView::Idle() {
  switch (cycle_) {
    case Cycle::Off:
      PlayAnimation(Random::Pick(animations_));
      break;
    case Cycle::Waiting:
      wait_ -= Time::Delta();
      if (wait_ > 0) break;
      animator_->Restart(clip_);
      animationOffset_ = kSettledOffset;
      cycle_ = Cycle::Playing;
      break;
    case Cycle::Playing:
      if (!animator_->IsPlaying(clip_)) AnimationDone();
      break;
  }
}

void ObstacleView::PlayAnimation(std::string_view animationName) {
  clip_ = animationName;
  wait_ = animationOffset_ + Random::Range(0.0f, kLongestRandomWait);
  cycle_ = Cycle::Waiting;
}

void ObstacleView::AnimationDone() {
  if (animator_) animator_->Stop();
  cycle_ = Cycle::Off;
}

// Drops the clip and any wait, so a view that is enabled again picks afresh. The offset is kept:
// one that had settled still waits at least 10 seconds.
void ObstacleView::OnDisable() {
  AnimationDone();
  for (WanderingPupil& pupil : pupils_) pupil.Rest();
}

}  // namespace qv
