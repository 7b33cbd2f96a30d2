// The picture tour. Each stop plays its way to some screens and takes a picture of them; it is run
// once in each theme, on a game of its own.
#pragma once

#include "driver/driver.h"

namespace qv {

class Tour : public Driver {
 public:
  // With no folder it only checks the texts, and draws nothing.
  explicit Tour(std::string folder) : folder_(std::move(folder)) {}

  // Writes NAME-light.png or NAME-dark.png.
  void Shot(std::string_view name) {
    if (folder_.empty()) return AuditTexts();
    SavePicture(fmt::format("{}/{}-{}.png", folder_, name, options.darkMode ? "dark" : "light"));
  }

 private:
  std::string folder_;
};

// Define one at file scope to put it on the tour.
struct TourStop {
  TourStop(const char* stopName, void (*visitStop)(Tour&)) : name(stopName), visit(visitStop) {
    All().push_back(this);
  }

  static std::vector<const TourStop*>& All() {
    static std::vector<const TourStop*> stops;
    return stops;
  }

  std::string name;
  void (*visit)(Tour&);
};

}  // namespace qv
