/*
 * Builds a board backwards from its solution. Unwind takes the draft's strokes, last throw first,
 * and has Unthrow put back the layers that each throw will remove, so after n steps the stacks
 * show the board with n throws left to play. The first throw that cannot be undone ends the run
 * with false and leaves the outcome half built.
 */
#include "workshop/draft.h"

namespace qv::workshop {
namespace {

// The share of the solution left to the player.
constexpr float kEasyShare = 0.62f;
constexpr float kNormalShare = 0.8f;

// Whether the layer that the bomb removes can be put back on a stack that it could have left alone.
bool Accepts(const Brief& brief, const Draft& draft, const Stroke& stroke, int home, Stack stack) {
  const Color color = stroke.shot.color;
  if (stack.Height() == kMaxLayers) return false;
  if (const int kind = brief.arena.bigKind[home]) {
    // A coloured bomb needs a kind that can be coloured, a plain one a kind that cannot. The
    // obstacle over the bomb's own cell takes no layer.
    return stroke.strikesBig && home != brief.arena.home[stroke.shot.cell] &&
           TileCode::IsColorable(kind) == (color != kPlain);
  }
  return stack.Empty() ? draft.paint[home] == color : color == kPlain && draft.lidded[home];
}

bool Unthrow(const Brief& brief, const Draft& draft, const Stroke& stroke, Outcome& outcome) {
  const Throw& shot = stroke.shot;
  Stacks& stacks = outcome.stacks;
  if (!IsFree(brief.arena, stacks, shot.cell)) return false;

  Step step{.shot = shot, .twinned = stroke.twinned};
  Hits hits;
  WalkRays(brief.arena, shot, [&](const Reach& reach) {
    const Stack stack = stacks[reach.home];
    // A stack already topped with the bomb's colour has to take a layer: had it stood like this
    // before the throw, the bomb would have removed a layer meant to stay. Other stacks need
    // Accepts, and a refusal ends the ray unless the stack is empty.
    if (stack.Top() != shot.color && !Accepts(brief, draft, stroke, reach.home, stack)) {
      return stack.Empty();
    }
    if (!hits.Has(reach.home)) step.farthest = std::max(step.farthest, reach.distance);
    hits.Add(reach.home);
    step.usesGhost |= reach.pastDeco;
    step.usesFly |= reach.pastWall;
    return true;
  });
  // The layers wait until the walk is over, so that every ray meets the stacks as the throw leaves
  // them.
  for (const int home : hits) {
    if (stacks[home].Height() == kMaxLayers) return false;
    stacks[home].Push(shot.color);
  }
  step.layers = hits.size();
  step.hitsBoss = brief.bosses > 0 && hits.Has(brief.arena.anchors.front());
  outcome.steps.push_back(step);
  return step.layers > 0;
}

}  // namespace

bool Unwind(const Brief& brief, const Draft& draft, Outcome& outcome) {
  outcome.stacks = outcome.easyStacks = {};
  outcome.steps.clear();
  outcome.easyThrows = outcome.normalThrows = 0;
  const auto throws = static_cast<float>(brief.recipe.throws);

  for (std::size_t i = 0; i < draft.strokes.size(); ++i) {
    Stroke stroke = draft.strokes[i], twin = stroke;
    twin.shot.cell = brief.twinCell[stroke.shot.cell];
    twin.shot.color = brief.twinColor[stroke.shot.color];
    // A throw that is its own mirror image must be undone once, not twice.
    if (twin.shot == stroke.shot) stroke.twinned = false;
    if (!Unthrow(brief, draft, stroke, outcome)) return false;
    if (stroke.twinned && !Unthrow(brief, draft, twin, outcome)) return false;

    // The easier boards begin between strokes, so that they keep the symmetry.
    const int count = static_cast<int>(outcome.steps.size());
    const std::size_t strokesLeft = draft.strokes.size() - i - 1;
    if (outcome.easyThrows == 0) {
      // With 10 throws the mark is 6.2, so the easy board has at least 7 left unless strokes run
      // short. The normal board is sought from the next stroke on, which leaves it more throws
      // than the easy one.
      if (static_cast<float>(count) < kEasyShare * throws && strokesLeft > 2) continue;
      outcome.easyThrows = count;
      outcome.easyStacks = outcome.stacks;
    } else if (outcome.normalThrows == 0) {
      if (static_cast<float>(count) >= kNormalShare * throws || strokesLeft <= 1)
        outcome.normalThrows = count;
    }
  }
  return true;
}

}  // namespace qv::workshop
