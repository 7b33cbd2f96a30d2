// What covers the screen from the start until the profile is loaded: the logo with a word of
// advice, the question for a name on the first run, or the news that the device will not do.
#pragma once

#include "engine/animator.h"
#include "engine/ui/input_field.h"

namespace qv {

class StartUpPanel : public Component {
 public:
  explicit StartUpPanel(Object& root);

  void OnSaveUserNameFirstTime();
  // The caption of the loading screen: while it shows, the profile is not yet loaded and nothing
  // may be saved.
  const Text& getDataLoadTextText() const { return *dataLoadTextText_; }

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void BuildLoading();
  void BuildNameEntry();
  void BuildNotSupported();
  // One round of the dots after the caption, two seconds long.
  Routine AnimateDots();
  void Leave();

  Object& canvas_;
  Object& blockingProgressPanel_;
  Animator& preloadAnimator_;
  Object& loading_;
  Object& editNameInputsFirstTime_;
  Object& deviceNotSupported_;
  Text* hintsText_ = nullptr;
  Text* dataLoadTextText_ = nullptr;
  Text* dots_ = nullptr;
  InputField* nameField_ = nullptr;
  Object* nameMissing_ = nullptr;
  bool hasUserName_ = false;
  bool loadSecondsPassed_ = false;
  bool dotsAnimating_ = false;
};

}  // namespace qv
