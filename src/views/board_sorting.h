// The drawing order on the board: lower rows lie over higher ones, and within a row cells further
// right lie over the others.
#pragma once

#include "engine/placement.h"

namespace qv::BoardSorting {

inline constexpr int kColumnStep = 20;
inline constexpr int kRowStep = 160;

// Offsets from a cell's place. A view's parts count up from View, and stay within a column's step.
inline constexpr int View = 20;
inline constexpr int DroppedItem = 25;
inline constexpr int Decoration = 40;
inline constexpr int Counter = 1000;

constexpr Sorting At(int row, int column, int offset) {
  return {SortingLayer::Obstacles, row * kRowStep + column * kColumnStep + offset};
}

// Under all obstacles.
inline constexpr Sorting Floor{SortingLayer::Default, 0};
inline constexpr Sorting FloorBorder{SortingLayer::Default, 1};
inline constexpr Sorting Wall{SortingLayer::Default, 2};
// Over all obstacles, and under the interface.
inline constexpr Sorting Effects{SortingLayer::Obstacles, 1'000'000};
inline constexpr Sorting Explosion{SortingLayer::Obstacles, Effects.order + 1};
inline constexpr Sorting Debris{SortingLayer::Obstacles, Effects.order + 2};

}  // namespace qv::BoardSorting
