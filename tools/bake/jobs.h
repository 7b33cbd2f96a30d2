// Work spread over all cores. A failure stops nothing else, so that one build reports every bad
// source and keeps what the good ones made.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace qv::bake {

struct Job {
  std::string name;
  std::function<void()> run;
};

// Throws if any job did, with a line "name: reason" for each.
void RunAll(const std::vector<Job>& jobs);

}  // namespace qv::bake
