// Tobrel Wendhap, dressed in what the player has equipped. He keeps himself up to date.
#pragma once

#include "engine/ui/image.h"

namespace qv {

enum class Outfit { Equipped, TriedOn };

// One layer of him: the beard, the hat, the glasses or the weapon, by ShopCategory.
class ImageController : public Component {
 public:
  // Raise it after changing what is equipped or tried on.
  static inline Event<> OutfitChanged;

  // `whiteImage` is the outline behind a hat or a weapon.
  ImageController(int type, Outfit outfit, Image& image, Image* whiteImage)
      : type_(type), outfit_(outfit), image_(image), whiteImage_(whiteImage) {}

  // 0 leaves a weapon as it is drawn; 1 and 2 turn or mirror some of them, for a hand that holds
  // them at another angle.
  int weaponRotation = 0;
  // A layer that keeps a picture or a colour of its own clears these. The shop draws every layer
  // anew, whatever it says, since that is where the items change.
  bool setImage = true;
  bool setColor = true;

  // Dresses the layer in the other outfit from now on.
  void Wear(Outfit outfit);
  void UpdateImage();
  void SetImage();
  void SetColor();

 private:
  void OnEnable() override;

  int type_;
  Outfit outfit_;
  Image& image_;
  Image* whiteImage_;
};

// His face, which grins until it is told otherwise.
class MascotFace : public Component {
 public:
  void SetSad(bool sad);
};

namespace Mascot {

// Each is added with the middle of his head at the origin. At scale 1 the head is 230 units across,
// hats reach 300 up, his feet 400 down, and the ship 480 down and 240 to either side.
Object& AddPortrait(Object& parent, std::string_view name, Outfit outfit = Outfit::Equipped);
Object& AddFigure(Object& parent, std::string_view name, Outfit outfit = Outfit::Equipped);
Object& AddInShip(Object& parent, std::string_view name);
// Dresses one that was added so in the other outfit, every layer of him.
void Wear(Object& mascot, Outfit outfit);

// The picture of one style item of any ShopCategory, or its outline for the variant "White"; null
// for an item that has none.
const Sprite* ItemSprite(int category, int item, std::string_view variant = "");
// The colour code an item is shown in: its own dye for a paint, the theme's for the rest.
int ItemColor(int category, int item);

// Shows one style item of any ShopCategory, cropped to its ink, in a square of `size`.
Object& AddItem(Object& parent, std::string_view name, int category, int item, float size);
// Shows `sprite` so, in the colour code `color`, over `outline` when it is given one.
Object& AddItem(Object& parent, std::string_view name, const Sprite* sprite, int color, float size,
                const Sprite* outline = nullptr);
// An item of a shop's shelf: a hat or a weapon stands on its outline, as it does on the mascot.
Object& AddShopItem(Object& parent, std::string_view name, int category, int item, float size);

}  // namespace Mascot

}  // namespace qv
