/*
 * Searches for a board by simulated annealing. Each round copies the current draft, lets an Editor
 * change the copy, has Unwind turn it into an outcome and Judge put a cost on that. The copy then
 * replaces the draft or is dropped, by a chance that shrinks as the heat falls. Draft, outcome and
 * cost must be replaced together, because the Editor looks at the accepted outcome's stacks to see
 * which cells are still bare.
 */
#include "workshop/annealer.h"

#include <cmath>

#include "workshop/taste.h"

namespace qv::workshop {
namespace {

// Multiplied by the recipe's throws: 5 throws make 45000 changes.
constexpr int kChangesPerThrow = 9000;
constexpr float kFirstHeat = 7;
constexpr float kLastHeat = 0.8f;

// The ways of changing a draft. `board` is what the draft gave before the change.
class Editor {
 public:
  Editor(const Brief& brief, const Stacks& board, Draft& draft, Dice& dice)
      : brief_(brief), recipe_(brief.recipe), board_(board), draft_(draft), dice_(dice) {}

  void Change() {
    static constexpr std::array kChanges{
        &Editor::Add,     &Editor::Remove, &Editor::Replace, &Editor::Replace, &Editor::Replace,
        &Editor::Reorder, &Editor::Tweak,  &Editor::Tweak,   &Editor::Repaint, &Editor::Repaint};
    (this->*(draft_.strokes.empty() ? &Editor::Add : dice_.Pick(kChanges)))();
    if (dice_.Percent(15)) Repaint();
  }

 private:
  auto AnyStroke() { return draft_.strokes.begin() + dice_.Below(draft_.strokes.size()); }
  void Insert(const Stroke& stroke) {
    // The extra 1 lets the stroke land after the last one.
    draft_.strokes.insert(draft_.strokes.begin() + dice_.Below(draft_.strokes.size() + 1), stroke);
  }

  void Paint(int cell, Color color) {
    const int twin = brief_.twinCell[cell];
    // A cell that is its own twin can only hold a colour that is its own twin too. With red and
    // green swapped, such a cell takes neither.
    if (twin == cell && brief_.twinColor[color] != color) return;
    // The search needs `paintable` in ascending order. Cells of big obstacles are not in it, so
    // painting them does nothing.
    if (!std::ranges::binary_search(brief_.paintable, cell)) return;
    draft_.paint[cell] = color;
    draft_.paint[twin] = brief_.twinColor[color];
  }

  // Gives a throw something to hit, mostly on cells that are still bare.
  void PaintFor(const Throw& shot) {
    const bool bold = dice_.Percent(25);
    if (dice_.Percent(25)) Paint(shot.cell, kBare);
    WalkRays(brief_.arena, shot, [&](const Reach& reach) {
      if ((bold || board_[reach.home].Empty()) && dice_.Percent(85)) Paint(reach.home, shot.color);
      // Never stops the ray, so layers do not block it here, only terrain and range do.
      return true;
    });
  }

  void ToggleModifier(Throw& shot) {
    if (recipe_.modifiers.empty()) return;
    const int type = dice_.Pick(recipe_.modifiers);
    // Supply is not tried here; the composer adds it to the finished puzzle.
    if (type != BombTypeCode::Supply) shot.modifiers.Set(type, !shot.modifiers.Has(type));
  }

  void Add() {
    Stroke stroke;
    stroke.shot = {dice_.Pick(brief_.arena.floor), dice_.Pick(recipe_.colors),
                   dice_.Between(1, recipe_.strength)};
    stroke.twinned = !recipe_.loose || dice_.Percent(25);
    stroke.strikesBig = dice_.Percent(75);
    if (dice_.Percent(20)) ToggleModifier(stroke.shot);
    PaintFor(stroke.shot);
    Insert(stroke);
  }

  void Remove() { draft_.strokes.erase(AnyStroke()); }

  void Replace() {
    Remove();
    Add();
  }

  void Reorder() {
    const auto place = AnyStroke();
    const Stroke stroke = *place;
    draft_.strokes.erase(place);
    Insert(stroke);
  }

  void Tweak() {
    Stroke& stroke = *AnyStroke();
    Throw& shot = stroke.shot;
    switch (dice_.Below(6)) {
      case 0:
        shot.strength = dice_.Between(1, recipe_.strength);
        break;
      case 1:
        shot.color = dice_.Pick(recipe_.colors);
        break;
      case 2:
        // Moves by at most one row and one column, possibly off the floor.
        shot.cell += CellAt(dice_.Between(-1, 1), 0) + dice_.Between(-1, 1);
        break;
      case 3:
        ToggleModifier(shot);
        break;
      case 4:
        stroke.strikesBig = !stroke.strikesBig;
        // The throw itself is unchanged, so there is nothing new to paint for.
        return;
      default:
        stroke.twinned = !recipe_.loose || !stroke.twinned;
        break;
    }
    if (brief_.arena.terrain[shot.cell] == Terrain::Floor && dice_.Percent(70)) PaintFor(shot);
  }

  void Repaint() {
    const int cell = dice_.Pick(brief_.paintable);
    if (recipe_.hidden > 0 && dice_.Percent(30)) {
      // Both twins get the same value, which keeps the lids symmetric.
      draft_.lidded[cell] = draft_.lidded[brief_.twinCell[cell]] = !draft_.lidded[cell];
    } else {
      Paint(cell, dice_.Percent(30) ? kBare : dice_.Pick(recipe_.colors));
    }
  }

  const Brief& brief_;
  const Recipe& recipe_;
  const Stacks& board_;
  Draft& draft_;
  Dice& dice_;
};

}  // namespace

Outcome Anneal(const Brief& brief, Dice& dice) {
  Draft draft, trial;
  Outcome outcome, trialOutcome, best;
  float cost = Judge(brief, outcome).Cost(), bestCost = cost;

  const int changes = kChangesPerThrow * brief.recipe.throws;
  // The factor that brings the heat from kFirstHeat to kLastHeat in exactly `changes` steps.
  const float cooling = std::pow(kLastHeat / kFirstHeat, 1.f / static_cast<float>(changes));
  float heat = kFirstHeat;
  for (int change = 0; change < changes; ++change, heat *= cooling) {
    trial = draft;
    Editor(brief, outcome.stacks, trial, dice).Change();
    // A draft that cannot be unwound is dropped, but the loop header still cools.
    if (!Unwind(brief, trial, trialOutcome)) continue;
    const float trialCost = Judge(brief, trialOutcome).Cost();
    // A trial that costs no more has a limit of at least 1 and passes. One that costs 7 more
    // passes about 37% of the time at heat 7, and almost never at heat 0.8.
    if (dice.Fraction() >= std::exp((cost - trialCost) / heat)) continue;
    std::swap(draft, trial);
    std::swap(outcome, trialOutcome);
    cost = trialCost;
    // The search may wander off to worse boards, so the cheapest is copied aside. If nothing beats
    // the empty outcome, that is what is returned.
    if (cost < bestCost) {
      bestCost = cost;
      best = outcome;
    }
  }
  return best;
}

}  // namespace qv::workshop
