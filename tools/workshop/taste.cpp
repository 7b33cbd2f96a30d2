/*
 * Adds up what is wrong with a finished draft, as whole faults against the recipe and as priced
 * blemishes, from which merits are subtracted. Critic holds references to the brief and outcome
 * and lets one method after another add to the same verdict; none of them reads what another has
 * added. The board on hard, the board on easy and the steps of the solution are judged separately,
 * and boss rules apply only where the brief has a boss.
 */
#include "workshop/taste.h"

#include <bitset>
#include <cmath>

namespace qv::workshop {
namespace {

// What a board should be like.
constexpr float kFullness = 0.62f;    // of the floor
constexpr float kBuriedShare = 0.4f;  // of the throws: those whose cell must be cleared first
constexpr float kTallShare = 0.35f;   // of the stacks: those with more than one layer
constexpr int kLeastBite = 3;         // layers removed by a throw
constexpr int kLeastPatch = 3;        // cells of each colour
constexpr int kMostOfAModifier = 2;
constexpr int kEasyColors = 3;
constexpr float kEasyWeight = 0.6f;  // of the pattern on easy, against that on hard

// The price of each blemish; below zero, of each merit.
constexpr float kUnlikeTwin = 7;
constexpr float kUnlikeTwinOnEasy = 2.5f;
constexpr float kUnlikeBelow = 2.5f;
constexpr float kUnevenTwin = 0.5f;
constexpr float kOffFullness = 1.3f;
constexpr float kLoneCell = 4;
constexpr float kHangsByCorner = 1.2f;
constexpr float kColorSeam = 0.3f;
constexpr float kBareCell = 1.5f;
constexpr float kBarePatch = 2;
constexpr float kColorMissingOnEasy = 6;
constexpr float kEasyOnlyHalf = 8;
// Negative, so each different strength in the solution lowers the cost.
constexpr float kStrengthInUse = -3.5f;
constexpr float kTooFlat = 0.8f;
constexpr float kSmallBite = 4;
constexpr float kLayerRemoved = -0.45f;
constexpr float kIdleStrength = 3;
constexpr float kRepeatedThrow = 4;
constexpr float kTooOpen = 2.5f;
constexpr float kOffRackCount = 4;
constexpr float kOneColorRules = 1;
constexpr float kBigLayerMissing = 3;
constexpr float kBigColor = -2.5f;
constexpr float kBossLayerMissing = 6;
constexpr float kBossBlendsIn = 1.5f;
constexpr float kBossFallsEarly = 6;
constexpr float kTwinnedWhenLoose = 1.5f;

// Steps between cell indices, in which a row is kMaxCols long whatever the board's own width.
// Cells judged with them must not lie on the rim of the grid, or a step would leave it.
constexpr std::array<int, 4> kSides{-kMaxCols, kMaxCols, -1, 1};
constexpr std::array<int, 4> kCorners{-kMaxCols - 1, -kMaxCols + 1, kMaxCols - 1, kMaxCols + 1};

// How far a value falls short: Short(1, 3) is 2 and Short(5, 3) is 0. With a limit as the first
// argument it gives the excess over that limit instead.
constexpr int Short(int value, int least) { return std::max(0, least - value); }

// Keeps references only, so the brief and outcome must outlive it.
class Critic {
 public:
  Critic(const Brief& brief, const Outcome& outcome)
      : brief_(brief),
        recipe_(brief.recipe),
        arena_(brief.arena),
        outcome_(outcome),
        stacks_(outcome.stacks) {}

  Verdict Judge() {
    JudgeSymmetry();
    JudgePattern(stacks_, 1);
    JudgeEasy();
    JudgeBalance();
    JudgeThrows();
    JudgeModifiers();
    JudgeBigs();
    if (brief_.bosses > 0) JudgeBoss();
    return verdict_;
  }

 private:
  // The amount may be a count or a condition; a true condition charges the price once.
  void Charge(float price, auto amount) {
    verdict_.blemishes += price * static_cast<float>(amount);
  }
  // Rounds to the nearest whole: 0.4 of 4 is 1.6 and gives 2, and 0.4 of 6 is 2.4 and also gives
  // 2.
  static int Share(float share, auto whole) {
    return static_cast<int>(share * static_cast<float>(whole) + 0.5f);
  }

  void JudgeSymmetry() {
    if (recipe_.symmetry == Symmetry::None) return;
    const Stacks& easy = outcome_.easyStacks;
    for (const int cell : brief_.paintable) {
      const int twin = brief_.twinCell[cell];
      // The colour is translated first, so that a board whose halves exchange colours still counts
      // as symmetric. A pair can be met from both of its cells and then pays twice.
      Charge(kUnlikeTwin, brief_.twinColor[stacks_[cell].Top()] != stacks_[twin].Top());
      // Easy is compared by empty and filled cells alone, more cheaply than the colours on hard.
      Charge(kUnlikeTwinOnEasy, easy[cell].Empty() != easy[twin].Empty());
      Charge(kUnevenTwin, stacks_[cell].Height() != stacks_[twin].Height());
      if (recipe_.symmetry != Symmetry::Quarters) continue;
      // Of nine rows, row 1 is compared with row 7. Here too only emptiness counts, since top and
      // bottom need not match in colour.
      const int below = CellAt(arena_.rows - 1 - RowOf(cell), ColOf(cell));
      Charge(kUnlikeBelow, stacks_[cell].Empty() != stacks_[below].Empty());
    }
  }

  // Colours should gather in patches and lines, and reach into every part of the outline.
  void JudgePattern(const Stacks& stacks, float weight) {
    for (const int cell : brief_.paintable) {
      const Color top = stacks[cell].Top();
      int sidesAlike = 0, cornersAlike = 0, seams = 0;
      for (int i = 0; i < 4; ++i) {
        // home leads from a cell under a big obstacle to its anchor, so every cell of the
        // footprint shows the obstacle's colour to its neighbours.
        const Color side = stacks[arena_.home[cell + kSides[i]]].Top();
        sidesAlike += side == top;
        cornersAlike += stacks[arena_.home[cell + kCorners[i]]].Top() == top;
        seams += side != top && side != kBare;
      }
      if (top == kBare) {
        // No seams means that nothing stands on any of the four sides. If the corners are bare as
        // well, both prices apply, 3.5 in all at full weight.
        Charge(weight * kBareCell, seams == 0);
        Charge(weight * kBarePatch, seams == 0 && cornersAlike == 4);
        continue;
      }
      // The price itself is the amount here: a cell touching its colour at a corner pays 1.2, one
      // with no such neighbour 4.
      if (sidesAlike == 0) Charge(weight, cornersAlike > 0 ? kHangsByCorner : kLoneCell);
      Charge(weight * kColorSeam, seams);
    }
  }

  // Easy is the board that most players see first, so it must be more than a remnant.
  void JudgeEasy() {
    JudgePattern(outcome_.easyStacks, kEasyWeight);
    std::bitset<kColors> colors;
    // The first easyThrows steps are the ones left to the player on easy.
    for (int i = 0; i < outcome_.easyThrows; ++i) colors[outcome_.steps[i].shot.color] = true;
    const int wanted = std::min(kEasyColors, static_cast<int>(recipe_.colors.size()));
    Charge(kColorMissingOnEasy, Short(static_cast<int>(colors.count()), wanted));
    // Of ten throws, five on easy cost a blemish and four are a fault.
    Charge(kEasyOnlyHalf, 2 * outcome_.easyThrows == recipe_.throws);
    verdict_.faults += 2 * outcome_.easyThrows < recipe_.throws;
  }

  void JudgeBalance() {
    std::array<int, kColors> cells{};
    int tall = 0, hidden = 0;
    for (const int cell : brief_.paintable) {
      const Stack stack = stacks_[cell];
      ++cells[stack.Top()];
      tall += stack.Height() > 1;
      // A plain top over a lowest layer that is not plain hides a character.
      hidden += stack.Top() == kPlain && stack.At(0) != kPlain;
    }
    const int filled = static_cast<int>(brief_.paintable.size()) - cells[kBare];
    Charge(kOffFullness, std::abs(filled - Share(kFullness, brief_.paintable.size())));
    Charge(kTooFlat, Short(tall, Share(kTallShare, filled)));
    // The recipe must name at least one colour, or this divides by zero. With 30 filled cells and
    // three colours the fair share is 10; a colour may take 15, and 18 are charged for 3.
    const int fairShare = filled / static_cast<int>(recipe_.colors.size());
    for (const Color color : recipe_.colors) {
      verdict_.faults += cells[color] < kLeastPatch;
      Charge(kOneColorRules, Short(fairShare + fairShare / 2, cells[color]));
    }
    // One hidden character more than asked is accepted, one fewer is not.
    verdict_.faults += hidden > recipe_.hidden + 1 || (hidden < recipe_.hidden);
  }

  void JudgeThrows() {
    const std::vector<Step>& steps = outcome_.steps;
    const int count = static_cast<int>(steps.size());
    verdict_.faults += std::abs(count - recipe_.throws);
    // Normal must lie strictly between no throws and all of them.
    verdict_.faults += outcome_.normalThrows == 0 || outcome_.normalThrows == count;

    // One bit for each pair of colour and strength, so throws from the same rack count once.
    // Strengths must stay below kMaxRows or they run into the next colour's bits.
    std::bitset<kColors * kMaxRows> racks;
    std::bitset<kMaxRows> strengths;
    std::bitset<kCells> aims;  // the floor can show only one mark a cell
    int buried = 0;
    for (const Step& step : steps) {
      const Throw& shot = step.shot;
      Charge(kSmallBite, Short(step.layers, kLeastBite));
      // The reward stops growing at six layers, worth 2.7, so one huge explosion cannot pay for
      // many poor throws.
      Charge(kLayerRemoved, std::min(step.layers, 2 * kLeastBite));
      Charge(kIdleStrength, Short(step.farthest, shot.strength));
      // Read before this throw marks its own cell; the first throw at a cell is free and each
      // later one pays.
      Charge(kRepeatedThrow, aims[shot.cell]);
      Charge(kTwinnedWhenLoose, recipe_.loose && step.twinned);
      aims[shot.cell] = true;
      racks[shot.color * kMaxRows + shot.strength] = true;
      strengths[shot.strength] = true;
      // Measured on the full board: a cell that is not free there has to be cleared before the
      // throw.
      buried += !IsFree(arena_, stacks_, shot.cell);
    }
    Charge(kStrengthInUse, strengths.count());
    Charge(kTooOpen, Short(buried, Share(kBuriedShare, count)));
    // Four colours and ten throws ask for six racks: one for each colour and 12 / 5 = 2 more.
    const int wantedRacks = static_cast<int>(recipe_.colors.size()) + (count + 2) / 5;
    Charge(kOffRackCount, std::abs(static_cast<int>(racks.count()) - wantedRacks));
  }

  // Double must reach beyond the bomb's plain strength, and Ghost and Fly must have been used by
  // the explosion. Other modifiers count as useful wherever they are armed.
  static bool Earns(const Step& step, int modifier) {
    switch (modifier) {
      case BombTypeCode::Double:
        return step.farthest > step.shot.strength;
      case BombTypeCode::Ghost:
        return step.usesGhost;
      case BombTypeCode::Fly:
        return step.usesFly;
      default:
        return true;
    }
  }

  // Each must be there on easy too, and do something wherever it is armed.
  void JudgeModifiers() {
    std::bitset<kCells> armed;
    bool combined = false;
    for (const int modifier : recipe_.modifiers) {
      // Supply is exempt: neither its uses nor its pairing with another modifier is judged here.
      if (modifier == BombTypeCode::Supply) continue;
      int uses = 0, usesOnEasy = 0;
      for (int i = 0; i < std::ssize(outcome_.steps); ++i) {
        const Step& step = outcome_.steps[i];
        if (!step.shot.modifiers.Has(modifier)) continue;
        verdict_.faults += !Earns(step, modifier);
        ++uses;
        usesOnEasy += i < outcome_.easyThrows;
        // Tested before it is set: a bit that is already on comes from an earlier modifier of the
        // list, so this throw carries two.
        combined |= armed[i];
        armed[i] = true;
      }
      // Absence on easy costs two faults, and each use beyond the second costs one. Four uses, one
      // of them on easy, make two faults.
      verdict_.faults += 2 * (usesOnEasy == 0) + Short(kMostOfAModifier, uses);
    }
    verdict_.faults += combined != recipe_.combined;
  }

  void JudgeBigs() {
    for (int i = 0; i < std::ssize(arena_.anchors); ++i) {
      const int anchor = arena_.anchors[i];
      // Bosses come first among the anchors. The first boss needs four layers, and three on easy;
      // any other big obstacle needs two and one.
      const bool isBoss = i < brief_.bosses;
      const Stack stack = stacks_[anchor];
      verdict_.faults += Short(stack.Height(), i == 0 && isBoss ? 4 : 2);
      verdict_.faults += Short(outcome_.easyStacks[anchor].Height(), i == 0 && isBoss ? 3 : 1);
      Charge(kBigLayerMissing, Short(stack.Height(), isBoss ? kMaxLayers : 3));
      const auto colors = std::ranges::count_if(
          recipe_.colors, [&](Color color) { return stack.Count(color) > 0; });
      // Each colour in a boss's stack earns 5. Another big obstacle earns 2.5 a colour, for two at
      // the most.
      Charge(kBigColor, isBoss ? 2 * colors : std::min<long>(colors, 2));
    }
  }

  // It should stand out from its crowd, and fall to the last bomb.
  void JudgeBoss() {
    const int boss = arena_.anchors.front();
    // Steps are kept from the last throw backwards, so the front one is the final bomb.
    Charge(kBossFallsEarly, outcome_.steps.empty() || !outcome_.steps.front().hitsBoss);
    // Comes on top of the price in JudgeBigs, so each layer missing from the first boss costs 9
    // altogether.
    Charge(kBossLayerMissing, Short(stacks_[boss].Height(), kMaxLayers));
    for (const int cell : brief_.paintable) {
      // Looks through home, so a cell beside any part of the boss counts as its neighbour.
      const auto isBoss = [&](int step) { return arena_.home[cell + step] == boss; };
      if (std::ranges::none_of(kSides, isBoss) && std::ranges::none_of(kCorners, isBoss)) continue;
      for (const Stacks* board : {&stacks_, &outcome_.easyStacks}) {
        Charge(kBossBlendsIn, (*board)[cell].Top() == (*board)[boss].Top());
      }
    }
  }

  const Brief& brief_;
  const Recipe& recipe_;
  const Arena& arena_;
  const Outcome& outcome_;
  const Stacks& stacks_;
  Verdict verdict_;
};

}  // namespace

Verdict Judge(const Brief& brief, const Outcome& outcome) { return Critic(brief, outcome).Judge(); }

}  // namespace qv::workshop
