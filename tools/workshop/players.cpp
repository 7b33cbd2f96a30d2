/*
 * Plays whole games with simple rules and counts the wins. For each move, Choose tries every
 * arming, bomb and free cell, scores the throws with Appeal and picks by dice among the best. Wins
 * carries out the throw, pays for it from the racks and repeats until no throw hits anything.
 */
#include "workshop/players.h"

#include <optional>

#include "workshop/arena.h"

namespace qv::workshop {
namespace {

// Every way of arming the modifiers that change a blast.
std::vector<Modifiers> Armings(const std::vector<Bomb>& racks) {
  // Starts from one unarmed entry. Each modifier in stock doubles the list, but a supply modifier
  // is set on all entries instead: with one of those and two others there are four armings, all
  // using the supply.
  std::vector<Modifiers> armings(1);
  for (const Bomb& rack : racks) {
    if (rack.supply < 1 || !BombTypeCode::IsModifier(rack.bombtype)) continue;
    if (rack.bombtype == BombTypeCode::Supply) {
      for (Modifiers& arming : armings) arming.isSupplyBombUsed = true;
      continue;
    }
    // The count is taken before the loop because the list grows inside it.
    for (std::size_t i = 0, count = armings.size(); i < count; ++i) {
      armings.push_back(armings[i]);
      armings.back().Set(rack.bombtype);
    }
  }
  return armings;
}

int Appeal(Player player, const Throw& shot, int layers) {
  if (player == Player::Random) return 1;
  const auto spent = std::ranges::count_if(BombTypeCode::AllModifiers,
                                           [&](int type) { return shot.modifiers.Has(type); });
  // A layer is worth as many points as there are modifier types, and each modifier spent costs
  // one. Were there four types, three layers would score 16 unaided and 15 with one modifier.
  return static_cast<int>((layers + 1) * std::ssize(BombTypeCode::AllModifiers) - spent);
}

std::optional<Throw> Choose(const Arena& arena, const Stacks& stacks,
                            const std::vector<Bomb>& racks, Player player, Dice& dice) {
  std::vector<Throw> best;
  int bestAppeal = 0;
  for (const Modifiers& arming : Armings(racks)) {
    for (const Bomb& rack : racks) {
      if (rack.supply < 1 || !BombTypeCode::IsColorBomb(rack.bombtype)) continue;
      Throw shot{0, ColorOfBomb(rack.bombtype), rack.strength, arming};
      for (const int cell : arena.floor) {
        if (!IsFree(arena, stacks, cell)) continue;
        shot.cell = cell;
        const int layers = FindHits(arena, stacks, shot).size();
        if (layers == 0) continue;
        const int appeal = Appeal(player, shot, layers);
        // A better throw discards the earlier ties before it is added. The random player's throws
        // all score 1, so they all stay in the draw.
        if (appeal > bestAppeal) best.clear();
        bestAppeal = std::max(bestAppeal, appeal);
        if (appeal == bestAppeal) best.push_back(shot);
      }
    }
  }
  if (best.empty()) return std::nullopt;
  return dice.Pick(best);
}

bool Wins(const Arena& arena, Stacks stacks, std::vector<Bomb> racks, Player player, Dice& dice) {
  while (const std::optional<Throw> shot = Choose(arena, stacks, racks, player, dice)) {
    Explode(arena, stacks, *shot);
    for (Bomb& rack : racks) {
      const bool thrown =
          rack.bombtype == kBombTypes[shot->color] && rack.strength == shot->strength;
      // A supply modifier pays in place of the bomb, though Choose still asks for at least one
      // such bomb in the rack.
      if (shot->modifiers.Has(rack.bombtype) || (thrown && !shot->modifiers.isSupplyBombUsed))
        --rack.supply;
    }
  }
  return std::ranges::all_of(stacks, &Stack::Empty);
}

}  // namespace

int CountWins(const StartingBoard& start, Player player, int games, Dice& dice) {
  // Packed once for all games; Wins takes the stacks and racks by value, so each game starts
  // afresh.
  const auto [arena, stacks] = Pack(start.boardMatrix);
  int wins = 0;
  for (int game = 0; game < games; ++game)
    wins += Wins(arena, stacks, start.boardAmmo, player, dice);
  return wins;
}

}  // namespace qv::workshop
