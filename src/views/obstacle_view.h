// Draws one obstacle layer of a cell, of any kind: it shows the parts that belong to the layer's
// place in its run, sorts and tints them, and fidgets while it is the top of its cell.
#pragma once

#include <vector>

#include "engine/animator.h"
#include "engine/sprite_renderer.h"
#include "views/view_table.h"
#include "views/wandering_pupil.h"

namespace qv {

// The cells that a view covers: sizeX columns and sizeY rows. Util::Size has them the other way.
struct ObstacleController {
  int sizeX = 1;
  int sizeY = 1;
};

class ObstacleView : public Component {
 public:
  struct Layer {
    int row = 0;
    int column = 0;
    int tileCode = 0;  // chooses a decoration's theme
    int tileColor = 0;
    int tileLevel = 1;         // in the cell's stack
    int tileDisplayLevel = 1;  // in the run of its own kind
  };

  // Builds the view on `object`, centred on it and measured in cells.
  static ObstacleView& Build(Object& object, const ViewKind& kind);

  ObstacleView(const ViewKind& kind, Object& root);

  // May be called again for another cell: nothing of the last set-up remains.
  void SetValues(const Layer& layer);

  ObstacleController footprint() const;
  // The clips that it picks from, as it is set up now.
  const std::vector<std::string_view>& animations() const { return animations_; }

 private:
  enum class Cycle { Off, Waiting, Playing };

  void Update() override;
  void OnDisable() override;

  // Sorts the parts into the board and tints them.
  void SetRendererValues(const Layer& layer);
  // A decoration's name for the same.
  void SetSortingValues(const Layer& layer) { SetRendererValues(layer); }
  void ChooseAnimations(const Layer& layer);
  void Idle();
  // Plays the clip after a random wait, which the idle cycle counts down itself: a routine would
  // cost an allocation for every clip of every view.
  void PlayAnimation(std::string_view animationName);
  void AnimationDone();

  const ViewKind& kind_;
  std::vector<SpriteRenderer*> parts_;
  std::vector<WanderingPupil> pupils_;
  std::vector<std::string_view> animations_;
  Animator* animator_ = nullptr;
  Cycle cycle_ = Cycle::Off;
  std::string_view clip_;  // awaited or playing
  float wait_ = 0;
  float animationOffset_ = 0;
};

// One of a decoration theme's pictures, at random: `series` is "Sprite" for what stands on the
// cell, "Decoration" for what lies at its foot.
const Sprite* RandomDecoSprite(int decoType, std::string_view series);

// The size of one unit of a kind's drawing on the board: a few small characters are drawn larger
// than their cell's art, so that a face still reads when a big board is zoomed out.
float DrawnUnit(int code);

}  // namespace qv
