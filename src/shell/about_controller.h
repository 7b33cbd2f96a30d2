// Fills in the About screen's title and version.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qv {

class AboutController : public SingletonComponent<AboutController> {
 public:
  AboutController(Image& quorvindelTitle, Text& versionText)
      : quorvindelTitle_(quorvindelTitle), versionText_(versionText) {}

 private:
  void Start() override;

  Image& quorvindelTitle_;
  Text& versionText_;
};

}  // namespace qv
