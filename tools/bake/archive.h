// Writes a bundle. Entries are stored, so that music can be streamed from it, and are in order
// of name under one fixed date, so that the same content gives the same bytes.
#pragma once

#include <map>
#include <string>

namespace qv::bake {

using Entries = std::map<std::string, std::string>;

std::string Zip(const Entries& entries);

}  // namespace qv::bake
