// Runs the scripts that render scores and recipes, and measures what they make.
#pragma once

#include "files.h"

namespace qv::bake {

// `extension` is ".wav" or ".mp3". The script explains its own failures on standard error.
std::string RenderSound(const Path& script, const std::string& source, const Path& source_name,
                        const std::string& extension);

// Of a WAV file, or of an MP3 file that opens with the encoder's summary.
double SoundSeconds(std::string_view sound);

}  // namespace qv::bake
