// The benchmark's groups of figures, and the table that they are printed in.
#pragma once

#include <optional>
#include <string_view>

namespace qv {

// A figure meets its target by not being above it. One with no target is there to explain others.
void PrintFigure(std::string_view what, double measured, std::optional<double> target,
                 std::string_view unit = "");

void MeasureFrames();
void MeasureAllocations();
void MeasureScenes();

// These open the real window, with software OpenGL, on an X server of their own.
void MeasureStart();
void MeasureMemory();
void MeasureProcessorUse();

}  // namespace qv
