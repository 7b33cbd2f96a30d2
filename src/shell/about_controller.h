// Fills in the About screen's version.
#pragma once

#include "engine/ui/text.h"

namespace qv {

class AboutController : public SingletonComponent<AboutController> {
 public:
  explicit AboutController(Text& versionText) : versionText_(versionText) {}

 private:
  void Start() override;

  Text& versionText_;
};

}  // namespace qv
