/*
 * Builds obstacle views in the main scene of a started game and checks them against the table of
 * view kinds, the art assets, the lost pieces and the drawings of the lessons. Show makes a view,
 * and ForEach, ShownParts and IsPosed read the state of its object tree. LessonPictures also
 * parses the SVG sources and compares them, node by node, with the board's drawings and with what
 * a view of the same kind shows. The tests of motion wait for a condition to hold and then turn
 * the view off in mid-movement.
 */
#include "views/obstacle_view.h"

#include <pugixml.hpp>

#include <regex>

#include "engine/stage.h"
#include "game_test.h"
#include "model/colors_controller.h"
#include "model/game_variables.h"
#include "model/tile_codes.h"
#include "views/board_sorting.h"
#include "views/lost_piece.h"

namespace qv {
namespace {

using ColorsController::GetColor;
using testing::ContainerEq;
using testing::ElementsAre;
using testing::IsEmpty;

class ObstacleViewTest : public GameTest {
 protected:
  void SetUp() override { StartAs(Profiles::Veteran); }

  // The values are set before the object is activated, so the view has its kind, colour and levels
  // by then. A `level` of 0 means the same as the display level: Show(kind, 2) gives 2 and 2,
  // Show(kind, 2, 3) gives level 3 drawn as 2. The tests count on the piece being blue.
  ObstacleView& Show(int kind, int displayLevel, int level = 0) {
    Object& object = Stage::instance->mainScene().AddChild("View").Hidden();
    auto& view = ObstacleView::Build(object, *FindViewKind(kind));
    view.SetValues({0, 0, kind, ColorCode::Blue, level ? level : displayLevel, displayLevel});
    object.SetActive(true);
    return view;
  }

  // Visits the object itself first, then its children depth first. Nothing is filtered here, so a
  // visitor that wants only visible parts has to test for that itself.
  template <class Visit>
  static void ForEach(Object& object, const Visit& visit) {
    visit(object);
    for (Object& child : object.children()) ForEach(child, visit);
  }

  static std::set<std::string> ShownParts(const ObstacleView& view) {
    std::set<std::string> shown;
    ForEach(view.object(), [&](Object& part) {
      // A part under a switched-off parent does not count, nor does an object that only groups
      // others and has no renderer.
      if (part.activeInHierarchy() && part.Get<SpriteRenderer>()) shown.insert(part.name);
    });
    return shown;
  }

  static bool IsPosed(const ObstacleView& view) {
    bool posed = false;
    ForEach(view.object(), [&](Object& part) { posed |= part.pose != Pose{}; });
    return posed;
  }
};

TEST_F(ObstacleViewTest, EveryKindMatchesItsDrawing) {
  // A kind added to or dropped from the table fails here until the number follows.
  EXPECT_EQ(AllViewKinds().size(), 33u);
  for (const ViewKind& kind : AllViewKinds()) {
    if (kind.code == TileCode::Deco) continue;
    SCOPED_TRACE(kind.name);
    ObstacleView& view = Show(kind.code, 5, 6);
    const auto parts = Assets::instance->Parts(kind.drawing());
    // A drawing with more parts than the step between two columns could run into the sorting
    // orders of the next column.
    EXPECT_LE(std::ssize(parts), BoardSorting::kColumnStep);
    EXPECT_EQ(parts.front()->size * kCellUnit,
              Vec2(view.footprint().sizeX, view.footprint().sizeY));

    // The names are divided by single spaces: "a b" gives "a" and "b", and an empty list gives no
    // round at all.
    for (const auto part : std::views::split(kind.colorParts, ' ')) {
      const Object* found = view.object().Find({part.begin(), part.end()});
      ASSERT_TRUE(found);
      EXPECT_EQ(found->Get<SpriteRenderer>()->color, GetColor(ColorCode::Blue));
    }
    // A missing clip or target is one of the driver's problems.
    for (const std::string_view clip : view.animations()) {
      view.object().GetInChildren<Animator>()->Restart(clip);
    }
  }
}

TEST_F(ObstacleViewTest, InEitherThemeAllButTheColouredPartsTakeThePaper) {
  for (const bool dark : {false, true}) {
    // The theme is switched before the paper colour is read and the views are built, as both
    // depend on it.
    GameVariables::instance->isDarkMode = dark;
    const Color paper = GetColor(ColorCode::Theme);
    for (const int kind : {TileCode::Wilson, TileCode::Tooth, TileCode::Barrel}) {
      ObstacleView& view = Show(kind, 5);
      const ViewKind& row = *FindViewKind(kind);
      int uncoloured = 0;
      ForEach(view.object(), [&](Object& part) {
        const auto* renderer = part.Get<SpriteRenderer>();
        if (!renderer) return;
        const bool colored = row.IsColored(part.name);
        uncoloured += !colored;
        EXPECT_EQ(renderer->color, colored ? GetColor(ColorCode::Blue) : paper)
            << row.name << " " << part.name << (dark ? " dark" : " light");
      });
      // Guards against a pass in which only coloured parts, or none, were compared.
      EXPECT_GT(uncoloured, 1) << row.name;
    }
  }
}

// Walks up the display levels and keeps the parts of the level before in `below`. If level 1 shows
// {a, shadow} and level 2 shows {a, b, shadow}, the lost pieces must be {a} and then {b}. The
// shadow is there from the start, so it must never be among them.
TEST_F(ObstacleViewTest, WhatFliesOffIsWhatTheLayerBelowLacks) {
  for (const ViewKind& kind : AllViewKinds()) {
    if (kind.code == TileCode::Deco) continue;
    std::set<std::string> below{"shadow"};
    for (int level = 1; level <= kTopDisplayLevel; ++level) {
      std::set<std::string> shown = ShownParts(Show(kind.code, level));
      std::set<std::string> lacking, lost;
      // Needs both inputs sorted, which the sets are. The difference goes one way: a part that
      // only the lower level shows is not in it.
      std::ranges::set_difference(shown, below, std::inserter(lacking, lacking.end()));
      for (const auto& part : FindLostPiece(kind.code, level).parts)
        lost.emplace(part.sprite->id());
      EXPECT_FALSE(lost.empty()) << kind.name << level;
      EXPECT_EQ(lost, lacking) << kind.name << level;
      below = shown;
    }
    // Display level 9 must show the same parts as the last level of the loop, which `below` still
    // holds.
    EXPECT_EQ(ShownParts(Show(kind.code, 9)), below) << kind.name;
  }
  EXPECT_THAT(FindLostPiece(TileCode::Deco, 1).parts, IsEmpty());
}

TEST_F(ObstacleViewTest, SetUpAgainItTakesAllFromItsNewCell) {
  ObstacleView& view = Show(TileCode::GeometricShape, 3);
  EXPECT_THAT(view.animations(), ElementsAre("ShapeBlink", "EyesLeft", "EyesRight"));
  // A reference into the live view, so the checks after the second SetValues also prove that the
  // same renderer was updated. The order is copied as a number because it will change.
  const SpriteRenderer& shape = *view.object().Find("geometricOne")->Get<SpriteRenderer>();
  const int order = shape.sorting->order;

  view.SetValues({2, 3, TileCode::GeometricShape, ColorCode::Green, 1, 1});
  // The piece also drops from level 3 to 1 here, yet the order may move only by what the new cell
  // adds.
  EXPECT_EQ(shape.sorting->order, order + 380);
  EXPECT_EQ(shape.color, GetColor(ColorCode::Green));
  EXPECT_THAT(ShownParts(view),
              ElementsAre("geometricEyes", "geometricOne", "geometricPupils", "shadow"));
  EXPECT_THAT(view.animations(), ElementsAre("ShapeBlink"));
}

TEST_F(ObstacleViewTest, ADecorationShowsAnyPictureOfItsTheme) {
  using namespace TileCode;
  const std::pair<int, std::string_view> themes[] = {
      {Deco, "cove"},           {DecoCove, "cove"},       {DecoGreek, "greek"},
      {DecoVolcano, "volcano"}, {DecoPark, "park"},       {DecoSpace, "space"},
      {DecoSnail, "snail"},     {DecoFactory, "factory"}, {DecoClouds, "clouds"}};
  ObstacleView& view = Show(Deco, 1);
  const SpriteRenderer& pillar = *view.object().Find("decoPillar")->Get<SpriteRenderer>();
  for (const auto& [code, theme] : themes) {
    std::set<std::string> pictures;
    // Were two pictures equally likely and the draws independent, thirty would all agree about
    // once in 2^29 runs, or some 537 million.
    for (int setUp = 0; setUp < 30; ++setUp) {
      view.SetValues({0, 0, code, ColorCode::Blue, 1, 1});
      pictures.emplace(pillar.sprite->id());
    }
    EXPECT_GT(pictures.size(), 1u) << code;
    for (const std::string& picture : pictures) {
      EXPECT_TRUE(picture.starts_with(std::string(theme) + "Sprite")) << code << " " << picture;
    }
  }
}

// The lessons draw the board's pieces again, at a scale of their own: a picture's obstacle is made
// of the parts that the board shows on its display level (the lowest, unless it says otherwise),
// coloured as the board colours them, and its scenery is one of the board's pillars.
class LessonPictures : public ObstacleViewTest {
 protected:
  struct Drawing {
    pugi::xml_document document;
    std::map<std::string, std::string> rules;  // by class
  };

  // Parses each file once and keeps it for later tests. Map nodes do not move, so a returned
  // reference stays valid while other drawings are loaded.
  static const Drawing& Load(const std::string& path) {
    static std::map<std::string, Drawing> loaded;
    auto [at, isNew] = loaded.try_emplace(path);
    if (isNew) {
      const std::string file = std::string(QV_SOURCE_DIR "/assets/art/") + path + ".svg";
      EXPECT_TRUE(at->second.document.load_file(file.c_str())) << file;
      const std::string style = at->second.document.child("svg").child("style").text().get();
      // From ".a { fill: red }" this takes "a" and, once trimmed, "fill: red". Only a class
      // directly before the brace is found, so ".a, .b {...}" gives a rule to b alone. Spaces
      // inside the body stay and count in comparisons.
      const std::regex rule(R"(\.(\w+)\s*\{([^}]*)\})");
      for (std::sregex_iterator it(style.begin(), style.end(), rule), end; it != end; ++it) {
        at->second.rules[(*it)[1]] =
            std::regex_replace((*it)[2].str(), std::regex(R"(^\s+|\s+$)"), "");
      }
    }
    return at->second;
  }

  // The same ink: elements, attributes and their order.
  static void ExpectSameInk(pugi::xml_node lesson, pugi::xml_node board) {
    const auto children = [](pugi::xml_node node) {
      std::vector<pugi::xml_node> found;
      for (pugi::xml_node child : node.children()) {
        if (child.type() == pugi::node_element) found.push_back(child);
      }
      return found;
    };
    const auto lessonChildren = children(lesson), boardChildren = children(board);
    // The loop indexes both lists by the same i, so unequal sizes must end the comparison here.
    ASSERT_EQ(lessonChildren.size(), boardChildren.size()) << board.attribute("id").value();
    for (std::size_t i = 0; i < lessonChildren.size(); ++i) {
      const pugi::xml_node mine = lessonChildren[i], theirs = boardChildren[i];
      EXPECT_STREQ(mine.name(), theirs.name());
      std::vector<std::pair<std::string, std::string>> mineAttributes, theirAttributes;
      for (pugi::xml_attribute a : mine.attributes())
        mineAttributes.emplace_back(a.name(), a.value());
      for (pugi::xml_attribute a : theirs.attributes())
        theirAttributes.emplace_back(a.name(), a.value());
      EXPECT_EQ(mineAttributes, theirAttributes) << board.attribute("id").value();
      ExpectSameInk(mine, theirs);
    }
  }

  // Every class that the copy wears means in the lessons what it means on the board.
  static void ExpectSameClasses(pugi::xml_node copy, const Drawing& board) {
    const Drawing& lessons = Load(kLessons);
    for (pugi::xpath_node used : copy.select_nodes(".//*[@class]")) {
      std::istringstream names(used.node().attribute("class").value());
      for (std::string name; names >> name;) {
        ASSERT_TRUE(board.rules.contains(name)) << name;
        // A class without a rule in the lessons passes only if its rule on the board is empty too.
        EXPECT_EQ(lessons.rules.contains(name) ? lessons.rules.at(name) : "", board.rules.at(name))
            << name;
      }
    }
  }

  static constexpr const char* kLessons = "ui/lessons";
};

TEST_F(LessonPictures, ShowTheObstaclesAndTheSceneryAsTheBoardDrawsThem) {
  const pugi::xml_node defs = Load(kLessons).document.child("svg").child("defs");
  int views = 0, pillars = 0;
  for (pugi::xml_node copy : defs.children("g")) {
    SCOPED_TRACE(copy.attribute("id").value());
    // A group with neither data-view nor data-deco is skipped.
    if (const pugi::xml_attribute file = copy.attribute("data-view")) {
      ++views;
      const auto kind =
          std::ranges::find(AllViewKinds(), std::string_view(file.value()), &ViewKind::file);
      ASSERT_NE(kind, AllViewKinds().end());
      const Drawing& board = Load(kind->drawing());
      const ObstacleView& view = Show(kind->code, copy.attribute("data-level").as_int(1));
      std::set<std::string> copied;
      for (pugi::xml_node part : copy.children("g")) {
        const std::string name = part.attribute("data-part").value();
        copied.insert(name);
        const pugi::xml_node original =
            board.document.child("svg").find_child_by_attribute("g", "id", name.c_str());
        ASSERT_TRUE(original) << name;
        // One side is made a std::string because two plain char pointers would be compared by
        // address.
        EXPECT_EQ(original.attribute("transform").value(),
                  std::string(part.attribute("transform").value()));
        ExpectSameInk(part, original);
        ExpectSameClasses(part, board);
        const Object* shown = view.object().Find(name);
        ASSERT_TRUE(shown) << name;
        // A part that the board colours takes the colour of the picture's piece.
        const bool colored = shown->Get<SpriteRenderer>()->color == GetColor(ColorCode::Blue);
        // A coloured part must have no fill of its own on its group, and every other part must
        // have one.
        EXPECT_EQ(part.attribute("fill").empty(), colored) << name;
      }
      // Works both ways: the picture may neither lack a shown part nor add a hidden one.
      EXPECT_THAT(copied, ContainerEq(ShownParts(view)));
    } else if (const pugi::xml_attribute picture = copy.attribute("data-deco")) {
      ++pillars;
      EXPECT_TRUE(Assets::instance->FindSprite(fmt::format("board/deco/{}", picture.value())));
      const Drawing& board = Load("board/deco");
      const pugi::xml_node original =
          board.document.child("svg").find_child_by_attribute("svg", "id", picture.value());
      ASSERT_TRUE(original);
      ExpectSameInk(copy, original);
      ExpectSameClasses(copy, board);
    }
  }
  // Without these floors, renamed attributes would let the loop pass without comparing anything.
  EXPECT_GE(views, 6);
  EXPECT_GE(pillars, 2);
}

TEST_F(ObstacleViewTest, ABarrelShakesOnlyOnTopOfAnotherKindAndThenRests) {
  ObstacleView& onGround = Show(TileCode::Barrel, 2);
  // Level 3 over display level 2 is what makes this barrel stand on another kind.
  ObstacleView& hiding = Show(TileCode::Barrel, 2, 3);
  const Animator& animator = *hiding.object().GetInChildren<Animator>();
  // Also checks, each time it is asked, that the barrel on the ground has not moved.
  const auto shaking = [&] {
    EXPECT_FALSE(IsPosed(onGround));
    return animator.IsIn("BarrelShake");
  };
  WaitUntil(shaking, "the first shake", 10.1f);
  WaitUntil([&] { return !shaking(); }, "its end", 3);
  for (int frame = 0; frame < 590; ++frame, Frames()) ASSERT_FALSE(shaking());
  // Waits for an actual pose and not just for the clip, so that the view is switched off while it
  // is visibly askew.
  WaitUntil([&] { return IsPosed(hiding); }, "the second shake", 11);

  hiding.object().SetActive(false);
  EXPECT_FALSE(IsPosed(hiding));
}

TEST_F(ObstacleViewTest, APupilWandersWithinItsEyeAndComesHome) {
  ObstacleView& vase = Show(TileCode::ThreeEyedVase, 1);
  const Object& pupil = *vase.object().Find("tevEye3Pupil");
  // Copied before the first glance. `pupil` is a reference, so away() measures its current
  // distance from this point.
  const Vec2 home = pupil.WorldPosition();
  const auto away = [&] { return Length(pupil.WorldPosition() - home); };

  WaitUntil([&] { return away() > 0; }, "a glance", 10.1f);
  // Gives the glance time to reach its full distance before that is measured.
  Wait(0.6f);
  EXPECT_THAT(away(), testing::AllOf(testing::Ge(0.0449f), testing::Le(0.0586f)));
  // Exactly 0 is meant: a small error left after each glance would let the pupil drift.
  WaitUntil([&] { return away() == 0; }, "the way back", 2);

  WaitUntil([&] { return away() > 0.04f; }, "another glance", 21);
  vase.object().SetActive(false);
  EXPECT_EQ(away(), 0);
}

}  // namespace
}  // namespace qv
