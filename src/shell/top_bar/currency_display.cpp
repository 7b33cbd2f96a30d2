#include "shell/top_bar/currency_display.h"

#include "model/game_variables.h"
#include "progression/quests/story_controller.h"
#include "progression/shop/developer_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {

CurrencyDisplay::CurrencyDisplay(Object& bar)
    : glimosBg_(ui::Hotspot(bar, "GlimosBg", {200, bar::kLine, 190, 110},
                            bar::Does(&OptionsController::GoToMarket))
                    .object()
                    .Hidden()),
      bump_(ui::Picture(glimosBg_, "Icon", "board/bombs/glimo", {-56, 2, 84, 84}).object()),
      glimosValue_(bar::Number(glimosBg_, "GlimosValue", {40, -1, 106, 60}, 42)) {}

void CurrencyDisplay::Update(int earned, int storyMode) {
  glimosValue_.text = std::to_string(GameVariables::instance->glimos);
  if (DeveloperController::instance) DeveloperController::instance->UpdateSpecialBombsValues();
  if (earned <= 0) return;
  bump_.Play();
  StoryController& stories = *StoryController::instance;
  if (storyMode != StoryMode::Daily) stories.UpdateQuest(QuestId::DailyGlimos, earned);
  if (storyMode != StoryMode::Monthly) stories.UpdateQuest(QuestId::MonthlyGlimos, earned);
}

}  // namespace qv
