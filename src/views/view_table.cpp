/*
 * Answers from one constant table which parts of a kind's drawing show and which take its colour.
 * A part is known by its name alone: an entry's lists are searched for it, and its place in
 * levelParts gives its level. A name may stand in both a level's list and the colour list, so the
 * two questions are answered apart. The lookups hand out a span or a pointer into the table, not
 * copies, and the table lasts as long as the program.
 */
#include "views/view_table.h"

#include <algorithm>

#include "model/tile_codes.h"

namespace qv {
namespace {

using namespace TileCode;

// clang-format off
constexpr ViewKind kKinds[] = {
    {Barrel, "BarrelController", "barrel", "barrelTile",
     {"barrelTwo", "barrelThree", "barrelFour", "barrelFive"}, "", "BarrelShake"},
    {GeometricShape, "GeometricShapeController", "geometric", "geometricTile",
     {"geometricTwo", "geometricThree", "geometricFour", "geometricFive"},
     "", "ShapeBlink EyesLeft EyesRight"},
    {Antenna, "AntennaController", "antenna", "antennaTile",
     {"antennaTwo antennaTwoDisc", "antennaThree", "antennaFour", "antennaFive"}},
    {BullsEye, "BullsEyeController", "bulls_eye", "bullsEyeTile",
     {"bullsEyeRightHorn", "bullsEyeLeftHorn", "bullsEyeBottomLeftHorn", "bullsEyeBottomRightHorn"},
     "bullsBg", "BullsEyeLeft BullsEyeRight BullsEyeMove"},
    {ThreeEyedVase, "ThreeEyedVaseController", "three_eyed_vase", "tevThreeEyedVase",
     {"tevLeftRoots", "tevRightRoots", "tevRightTopRoots", "tevLeftTopRoots"},
     "tevEye1Bg tevEye2Bg tevEye3Bg tevBgTopMid tevBgTopLeft tevBgTopRight tevBgBottom", "",
     {{{"tevEye1Pupil", 0.06f}, {"tevEye2Pupil", 0.06f}, {"tevEye3Pupil", 0.045f}}}},
    {Box, "BoxController", "box", "boxTile",
     {"boxTwo", "boxFlowers", "boxVolcano", "boxThree"}, "", "BoxShake"},
    {Deco, "DecoController", "", "decoObject"},
    {Book, "BookController", "book", "bookTile",
     {"bookTwo", "bookThree", "bookFour", "bookFive"}, "", "BookShake"},
    {Ladder, "LadderController", "ladder", "ladderTile",
     {"ladderTwo", "ladderThree", "ladderFour", "ladderFive"}},
    {JackInTheBox, "JackInTheBoxController", "jack_in_the_box", "jackInTheBoxTile",
     {"jackInTheBoxTwo", "jackInTheBoxThree", "jackInTheBoxFour", "jackInTheBoxFive"},
     "", "JackInTheBoxShake"},
    {Cargo, "CargoController", "cargo", "cargoTile",
     {"cargoTwo", "cargoThree", "cargoFour", "cargoFive"}, "", "CargoShake"},
    {Crate, "CrateController", "crate", "crateTile",
     {"crateTwo", "crateThree", "crateFour", "crateFive"}, "", "CrateShake"},
    {Gas, "GasController", "gas", "gasTile",
     {"gasTwo", "gasThree", "gasFour", "gasFive"}, "", "GasShake"},
    {Coconut, "CoconutController", "coconut", "coconutTile",
     {"coconutWheel", "coconutChair", "coconutLeftCoconut", "coconutRightCoconut"},
     "coconutBg", "EyeUp EyeDown", {{{"coconutPupil1", 0.075f}, {"coconutPupil2", 0.075f}}}},
    {Cannon, "CannonController", "cannon", "cannonTile",
     {"cannonRing1", "cannonRing2", "cannonRing3", "cannonRing4"},
     "cannonBg cannonCannonBg", "CannonUp CannonBlink"},
    {Astronaut, "AstronautController", "astronaut", "astronautTile",
     {"astroPipe", "astroVisor", "astroMic", "astroAntenna"}, "astroHelmetBg", "Scout Blink"},
    {Pipe, "PipeController", "pipe", "pipeTile",
     {"pipeRobin", "pipeTimer", "pipePipe", "pipeBucket"}, "pipeBg", "Blink PipeSine"},
    {Snail, "SnailController", "snail", "snailTile",
     {"snailEye2 snailEye2Bg snailEye2Pupil", "snailEye3 snailEye3Bg snailEye3Pupil",
      "snailEye4 snailEye4Bg snailEye4Pupil", "snailEye5 snailEye5Bg snailEye5Pupil"},
     "snailEye1Bg snailEye2Bg snailEye3Bg snailEye4Bg snailEye5Bg",
     "Eye2Anim Eye3Anim Eye4Anim MoveEye1"},
    {Tooth, "ToothController", "tooth", "toothTile",
     {"toothFlagBg toothFlag", "toothHat", "toothLeftMoustache", "toothRightMoustache"},
     "toothBg toothFlagBg", "Blink Blink2"},
    {Wilson, "WilsonController", "wilson", "wilsonTile",
     {"wilsonLeaf1", "wilsonLeaf2", "wilsonLeaf3", "wilsonLeaf4"}, "wilsonBg", "Blink Eyes2"},
    {Tunnel, "TunnelController", "tunnel", "tunnelTile",
     {"tunnelChimney", "tunnelFlag", "tunnelMoustacheRight", "tunnelMoustacheLeft"},
     "tunnelBg", "EyeUp EyeDown"},
    {Cone, "ConeController", "cone", "coneTile",
     {"coneFence", "coneGlasses", "coneLashRight", "coneLashLeft"},
     "coneBg", "EyeUp EyeExterior EyeInterior"},
    {Engine, "EngineController", "engine", "engineTile",
     {"engineBottomBelt", "engineTopBelt", "engineHook", "enginePliers"},
     "engineBg", "EyesBlink EyesFlash"},
    {Gate, "GateController", "gate", "gateTile",
     {"gateLeftTop", "gateRightBottom", "gateRightTop", "gateLeftBottom"},
     "gateBg gateLetters", "EyeBlink", {{{"gatePupil", 0.12f}}}},
    {Shield, "ShieldController", "shield", "shieldTile",
     {"shieldUnicorn", "shieldCrane", "shieldFlag", "shieldNozzle"}, "shieldBg", "Blink Blink2"},
    {Gun, "GunController", "gun", "gunTile",
     {"gunBelt", "gunButtons", "gunCorn", "gunTarget"}, "gunBg", "Blink1"},
    {Tube, "TubeController", "tube", "tubeTile",
     {"tubeWire1", "tubeWire2", "tubeButton", "tubeStuff"}, "tubeBg", "Blink1 Blink2 Blink3"},
    {Boiler, "BoilerController", "boiler", "boilerTile",
     {"boilerLeftArmor", "boilerRightArmor", "boilerButton", "boilerClock"},
     "boilerBg", "Blink1 Blink2"},
    {BigBoss, "BigBossController", "big_boss", "bigBossTile",
     {"bigBossArm", "bigBossGlasses", "bigBossLeftEyeBrow", "bigBossRightEyeBrow"},
     "bigBossBg", "Blink1 Blink2 Blink3 Blink4 Blink5"},
    {Bucket, "BucketController", "bucket", "bucketTile",
     {"bucketTwo", "bucketThree", "pieceFour", "pieceFive"}, "", "BucketShake"},
    {Clouds, "CloudsController", "clouds", "cloudsTile",
     {"cloudsTwo", "cloudsThree", "cloudsFour", "cloudsFive"}, "cloudsMainBg", "Scout Blink"},
    {Sphere, "SphereController", "sphere", "sphereTile",
     {"sphereRightLv2 sphereRightBg", "sphereLeftLv3 sphereLeftBg", "sphereCranelv4",
      "sphereCranelv5"},
     "sphereMainBg sphereLeftBg sphereRightBg", "Scout Blink"},
    {Station, "StationController", "station", "stationTile",
     {"stationLv2", "stationLv3", "stationLv4", "stationLv5"}, "stationBg", "Scout Blink"},
};
// clang-format on

// The shape does not grow parts: it is another shape at each level, coloured all over.
constexpr std::string_view kFirstShape = "geometricOne";

// Matches whole words, since some names begin with another: looking for toothFlag in "toothFlagBg
// toothFlag", the hit at 0 is turned down because a B follows it, and the one at 12 counts, with a
// space before it and the end of the list after it.
bool Lists(std::string_view names, std::string_view name) {
  for (auto at = names.find(name); at != names.npos; at = names.find(name, at + 1)) {
    const auto end = at + name.size();
    // Each edge is tested before the character beyond it is read, so a name at the start or end of
    // the list causes no read outside it.
    if ((at == 0 || names[at - 1] == ' ') && (end == names.size() || names[end] == ' '))
      return true;
  }
  return false;
}

}  // namespace

// The shape never consults its list. In other kinds a part has to be named: the snail's
// snailEye2Bg is both tinted and added at level 2, while snailEye2 is only added.
bool ViewKind::IsColored(std::string_view part) const {
  return code == GeometricShape || Lists(colorParts, part);
}

int ViewKind::LevelOf(std::string_view part) const {
  // Level 1 has no entry in levelParts, so the first shape needs a test of its own; without it, it
  // would count as body and stay on show at every level.
  if (part == kFirstShape) return 1;
  for (int level = 2; level <= kTopDisplayLevel; ++level) {
    // The array starts at level 2, hence the shift: barrelFour is at index 2 and gives 4. If a
    // name stood in several entries, the lowest level would win.
    if (Lists(levelParts[level - 2], part)) return level;
  }
  return 0;
}

bool ViewKind::Shows(std::string_view part, int displayLevel) const {
  const int level = LevelOf(part);
  // This comes before the shape's exact match, which no part of level 0 could pass at display
  // level 1 or above.
  if (level == 0) return true;
  // Other kinds pile up: at display level 3 a barrel has barrelTwo and barrelThree, and at 7 all
  // four. The shape needs an exact level, so its display level is capped: 7 becomes 5 and shows
  // geometricFive, where without the cap no shape would match.
  return code == GeometricShape ? level == std::min(displayLevel, kTopDisplayLevel)
                                : level <= displayLevel;
}

std::span<const ViewKind> AllViewKinds() { return kKinds; }

const ViewKind* FindViewKind(int kind) {
  // Matches on the code, not on the row's position, so the rows need not follow the order of the
  // codes.
  const auto found = std::ranges::find(kKinds, kind, &ViewKind::code);
  // A miss comes back as the end of the array, which must not be read, so callers get null
  // instead.
  return found == std::end(kKinds) ? nullptr : found;
}

}  // namespace qv
