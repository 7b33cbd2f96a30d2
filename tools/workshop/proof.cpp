/*
 * Tries to show that a board cannot be cleared without a given modifier. For each colour, Cover
 * turns the stacks holding it into bits and the possible throws into sets of bits, then searches
 * for throws that would remove every layer of it. Search answers false only when that is
 * impossible even on the easier board, and true when it finds a way or gives up. One colour with a
 * false answer is enough for the proof.
 */
#include "workshop/proof.h"

#include <map>

#include "workshop/arena.h"

namespace qv::workshop {
namespace {

constexpr int kPatience = 20'000;  // positions searched before giving up on a proof

// A set of the stacks that hold the colour in question.
using Targets = std::uint64_t;
constexpr int kMaxTargets = 64;
// Entry n is the stacks that need more than n hits.
using Needs = std::array<Targets, kMaxLayers + 1>;

// Whether the bombs of one colour can reach each layer of that colour.
class Cover {
 public:
  Cover(const Position& position, const std::vector<Bomb>& racks, Color color) {
    std::array<Targets, kCells> bit{};
    int targets = 0;
    for (const int cell : position.arena.floor) {
      const int layers = position.stacks[cell].Count(color);
      // Leaving stacks out only makes the board easier still.
      if (layers == 0 || targets == kMaxTargets) continue;
      bit[cell] = Targets{1} << targets++;
      // A stack with two layers of the colour enters entries 0 and 1. The last entry stays empty,
      // which lets SearchAfter read one entry further up.
      for (int n = 0; n < layers; ++n) needs_[n] |= bit[cell];
    }

    for (const Bomb& rack : racks) {
      if (rack.supply < 1) continue;
      if (rack.bombtype == kBombTypes[color]) bombs_[rack.strength] += rack.supply;
      if (rack.bombtype == BombTypeCode::Supply) {
        returns_ = rack.supply;
      } else if (BombTypeCode::IsModifier(rack.bombtype)) {
        modifiers_[rack.bombtype] = rack.supply;
      }
    }
    // The blasts come after all racks are read, since Armings needs the complete list of
    // modifiers.
    for (const auto& [strength, supply] : bombs_) {
      for (const Modifiers& arming : Armings()) AddBlasts(position.arena, bit, strength, arming);
    }
  }

  bool MayBePossible() { return Search(needs_); }

 private:
  struct Blast {
    int strength;
    Modifiers modifiers;
    Targets reached;
  };

  std::vector<Modifiers> Armings() const {
    std::vector<Modifiers> armings(1);
    for (const auto& [type, supply] : modifiers_) {
      for (std::size_t i = 0, count = armings.size(); i < count; ++i) {
        armings.push_back(armings[i]);
        armings.back().Set(type);
      }
    }
    return armings;
  }

  // Keeps only the throws that no other throw of the same bomb outdoes.
  void AddBlasts(const Arena& arena, const std::array<Targets, kCells>& bit, int strength,
                 Modifiers arming) {
    std::vector<Targets> kept;
    for (const int cell : arena.floor) {
      Targets reached = 0;
      // The visitor returns true for every reach, so no stack ends a ray.
      WalkRays(arena, {cell, kPlain, strength, arming}, [&](const Reach& reach) {
        reached |= bit[reach.home];
        return true;
      });
      // A bomb gets no credit for the stack on its own cell.
      reached &= ~bit[arena.home[cell]];
      // Skips a set contained in one already kept, equal sets included: 0110 adds nothing to 0111.
      // The next line does the reverse and drops kept sets that the new one contains.
      if (std::ranges::any_of(kept, [&](Targets other) { return !(reached & ~other); })) continue;
      std::erase_if(kept, [&](Targets other) { return !(other & ~reached); });
      kept.push_back(reached);
    }
    for (const Targets reached : kept) blasts_.push_back({strength, arming, reached});
  }

  bool CanAfford(const Blast& blast) const {
    // A strength whose bombs have run out can still be thrown with a supply modifier.
    return (bombs_.at(blast.strength) > 0 || returns_ > 0) &&
           std::ranges::none_of(modifiers_, [&](const auto& rack) {
             return rack.second == 0 && blast.modifiers.Has(rack.first);
           });
  }

  bool Search(const Needs& needs) {
    // The count runs over the whole search. Once it passes the limit every call returns true, so
    // the search ends quickly and claims no proof.
    if (needs[0] == 0 || ++searched_ > kPatience) return true;

    std::map<int, int> bestByStrength;
    std::array<int, kMaxTargets> ways{};
    for (const Blast& blast : blasts_) {
      if (!CanAfford(blast)) continue;
      const Targets useful = blast.reached & needs[0];
      int& best = bestByStrength[blast.strength];
      best = std::max(best, std::popcount(useful));
      // Clearing the lowest set bit each time visits each target once, counting the affordable
      // blasts that reach it.
      for (Targets rest = useful; rest; rest &= rest - 1) ++ways[std::countr_zero(rest)];
    }
    int shortfall = 0, bestOfAll = 0;
    // A stack appears in one entry per layer, so the sum is the number of layers left.
    for (const Targets level : needs) shortfall += std::popcount(level);
    for (const auto& [strength, best] : bestByStrength) {
      shortfall -= best * bombs_[strength];
      bestOfAll = std::max(bestOfAll, best);
    }
    // Even if every bomb did as well as the best does now, layers would remain. With 10 layers,
    // two bombs that hit 3 and one supply modifier, 4 are left against 3. Later throws cannot do
    // better, as the targets only dwindle.
    if (shortfall > bestOfAll * returns_) return false;

    // Some throw must hit each target and their order does not matter here, so it is enough to
    // branch on one. The target with the fewest ways gives the fewest branches, and one with none
    // fails at once.
    int hardest = std::countr_zero(needs[0]);
    for (Targets rest = needs[0]; rest; rest &= rest - 1) {
      if (ways[std::countr_zero(rest)] < ways[hardest]) hardest = std::countr_zero(rest);
    }
    return std::ranges::any_of(blasts_, [&](const Blast& blast) {
      return blast.reached >> hardest & 1 && CanAfford(blast) && SearchAfter(needs, blast);
    });
  }

  bool SearchAfter(Needs needs, const Blast& blast) {
    // Each stack reached needs one hit fewer, so its bit moves down an entry. Going upwards reads
    // entry n + 1 before it is overwritten.
    for (int n = 0; n < kMaxLayers; ++n)
      needs[n] = (needs[n] & ~blast.reached) | (needs[n + 1] & blast.reached);
    // The strength's own bombs go first because a supply modifier can stand in for any strength.
    // The reference makes the later give(1) refund the same counter, even if it has dropped to
    // zero.
    int& source = bombs_[blast.strength] > 0 ? bombs_[blast.strength] : returns_;
    const auto give = [&](int amount) {
      source += amount;
      for (auto& [type, supply] : modifiers_) supply += blast.modifiers.Has(type) ? amount : 0;
    };
    give(-1);
    const bool possible = Search(needs);
    // The racks are shared by all branches, so they must be restored before the next blast is
    // tried.
    give(1);
    return possible;
  }

  Needs needs_{};
  std::vector<Blast> blasts_;
  std::map<int, int> bombs_;      // by strength
  std::map<int, int> modifiers_;  // by type
  int returns_ = 0;               // supply modifiers: each is one more bomb of any strength
  int searched_ = 0;
};

}  // namespace

bool IsProvedNeeded(const StartingBoard& start, int modifier) {
  const Position position = Pack(start.boardMatrix);
  std::vector<Bomb> racks = start.boardAmmo;
  std::erase_if(racks, [&](const Bomb& rack) { return rack.bombtype == modifier; });
  // Each colour is tested with all the remaining modifiers to itself, which again favours the
  // player.
  for (Color color = kPlain; color < kColors; ++color) {
    if (!Cover(position, racks, color).MayBePossible()) return true;
  }
  return false;
}

bool AreModifiersProvedNeeded(const StartingBoard& start) {
  // Empty racks and plain bombs pass, so a board without modifiers gives true.
  return std::ranges::all_of(start.boardAmmo, [&](const Bomb& rack) {
    return rack.supply < 1 || !BombTypeCode::IsModifier(rack.bombtype) ||
           IsProvedNeeded(start, rack.bombtype);
  });
}

}  // namespace qv::workshop
