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

 private:
  void OnEnable() override;
  void Start() override;
  void Update() override;

  void BuildLoading();
  void BuildNameEntry();
  void BuildNotSupported();
  Routine AnimateDots();
  void Leave();

  Object& canvas_;
  Object& blockingProgressPanel_;
  Animator& preloadAnimator_;
  Object& loading_;
  Object& editNameInputsFirstTime_;
  Object& deviceNotSupported_;
  Text* hintsText_ = nullptr;
  Text* dataLoadText_ = nullptr;
  Text* dots_ = nullptr;
  InputField* nameField_ = nullptr;
  Object* nameMissing_ = nullptr;
  bool hasUserName_ = false;
  bool loadSecondsPassed_ = false;
};

}  // namespace qv
