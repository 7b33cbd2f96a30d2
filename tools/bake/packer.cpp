/*
 * Packs rectangles page by page, tallest first. For each page, Pack derives a width from the area
 * still waiting, asks FreeRoom for a spot for each rectangle, and carries those that found none to
 * the next page. FreeRoom keeps the unused space as a list of rectangles, which Take searches and
 * Occupy cuts up. Pages are trimmed to what was used, so the starting height is just a limit.
 */
#include "packer.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace qv::bake {
namespace {

constexpr int kGrid = 4;
// Room for the gaps of a packing, so that a page comes out about square.
constexpr double kSlack = 1.1;

int RoundUp(int length) { return (length + kGrid - 1) / kGrid * kGrid; }

bool Contains(const Box& outer, const Box& inner) {
  return outer.x <= inner.x && outer.y <= inner.y && outer.right() >= inner.right() &&
         outer.bottom() >= inner.bottom();
}

// The free room of a page as all its maximal rectangles, which overlap one another.
class FreeRoom {
 public:
  FreeRoom(int width, int height) : free_{{0, 0, width, height}} {}

  std::optional<Box> Take(Size size) {
    std::optional<Box> best;
    for (const Box& room : free_) {
      if (room.width < size.width || room.height < size.height) continue;
      // The highest spot wins, then the leftmost, which keeps the page short.
      if (!best || std::tie(room.y, room.x) < std::tie(best->y, best->x)) {
        best = Box{room.x, room.y, size.width, size.height};
      }
    }
    if (best) Occupy(*best);
    return best;
  }

 private:
  void Occupy(const Box& used) {
    std::vector<Box> pieces;
    std::erase_if(free_, [&](const Box& room) {
      if (room.Intersection(used).empty()) return false;
      // What remains on each side of the used box, at the room's full height or width. A 100 by
      // 100 room that loses 40 by 30 at its top left corner leaves 60 by 100 on the right and 100
      // by 70 below.
      pieces.push_back({room.x, room.y, used.x - room.x, room.height});
      pieces.push_back({room.x, room.y, room.width, used.y - room.y});
      pieces.push_back({used.right(), room.y, room.right() - used.right(), room.height});
      pieces.push_back({room.x, used.bottom(), room.width, room.bottom() - used.bottom()});
      return true;
    });
    std::erase_if(pieces, [](const Box& piece) { return piece.empty(); });
    // Largest first: a piece can then lie only inside one that is already kept.
    std::ranges::stable_sort(pieces, std::greater{}, [](Box b) { return b.width * b.height; });
    for (const Box& piece : pieces) {
      if (std::ranges::none_of(free_, [&](const Box& room) { return Contains(room, piece); })) {
        free_.push_back(piece);
      }
    }
  }

  std::vector<Box> free_;
};

}  // namespace

Layout Pack(const std::vector<Size>& sizes, int pageSide) {
  const auto slot = [&](int i) { return Size{RoundUp(sizes[i].width), RoundUp(sizes[i].height)}; };
  std::vector<int> waiting(sizes.size());
  std::iota(waiting.begin(), waiting.end(), 0);
  std::ranges::stable_sort(waiting, std::greater{},
                           [&](int i) { return std::pair(slot(i).height, slot(i).width); });

  Layout layout{.places = std::vector<Place>(sizes.size())};
  while (!waiting.empty()) {
    double area = 0;
    int width = 0;
    int height = 0;
    for (const int i : waiting) {
      area += double(slot(i).width) * slot(i).height;
      width = std::max(width, slot(i).width);
      height = std::max(height, slot(i).height);
    }
    // At least the widest slot, else near the side of a square. Four slots of 100 by 100 give the
    // root of 44000, cut to 209 and rounded up to 212, so two fit in a row.
    width = std::min(std::max(width, std::min(RoundUp(std::sqrt(area * kSlack)), pageSide)),
                     kLargestTexture);
    FreeRoom room(width, std::min(std::max(height, pageSide), kLargestTexture));
    Box used;
    std::vector<int> left_over;
    for (const int i : waiting) {
      if (const auto box = room.Take(slot(i))) {
        layout.places[i] = {int(layout.pages.size()), *box};
        used = used.Union(*box);
      } else {
        left_over.push_back(i);
      }
    }
    // A slot too large for an empty page stays waiting, and without this throw the loop would
    // never end.
    if (used.empty()) throw std::runtime_error("a sprite is larger than a page");
    layout.pages.push_back({used.width, used.height});
    waiting = std::move(left_over);
  }
  return layout;
}

}  // namespace qv::bake
