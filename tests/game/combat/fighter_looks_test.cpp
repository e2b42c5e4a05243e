/*
 * Checks that the fighter's outline and effect follow the saved evolution level in the running
 * game. The fixture collects the outline colours the fighter wears and compares them with a
 * stage's colour. The test evolves, changes skin, lowers the saved level and changes skin again,
 * keeping hold of each old effect to see that it is gone.
 */
#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/graphics/renderers/skinned_mesh_renderer.h"
#include "game/combat/fighter/player_controller.h"
#include "game/combat/fighter/skin_data.h"
#include "game/combat/game_event.h"
#include "game/combat/match/game_controller.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"
#include "game/data/save/user_inventory.h"
#include "support/game_test.h"

namespace game {
namespace {

class EvolutionLookTest : public testing_support::GameTest {
 protected:
  static PlayerController& Hero() { return *GameController::Instance()->mainPlayer; }

  // The outline of the body and of every part of the skin.
  static std::vector<Color> Outlines() {
    std::vector<Color> colours{Hero().bodyMesh->material.outlineColor};
    for (const PartSkin& part : Hero().skinData->parts) {
      for (const MeshRenderer* renderer : part.renderPart) colours.push_back(renderer->material.outlineColor);
    }
    return colours;
  }

  // The body's colour is in the list even if the skin has no parts, so this cannot pass on an
  // empty list.
  static bool IsOutlinedIn(Color colour) {
    return std::ranges::all_of(Outlines(), [colour](Color each) { return each == colour; });
  }

  void ChangeSkin() {
    GameEvent::OnChangeSkin();
    Play("wait 1");
  }
};

TEST_F(EvolutionLookTest, EachStageColoursTheOutlineOfEverySkinAndKeepsOneEffectAtMost) {
  const std::vector<EvolutionItem>& stages = GameLevelConfig::Instance()->evolutionItem;
  ASSERT_FALSE(stages.at(0).effect);
  ASSERT_TRUE(stages.at(1).effect);
  StartAtLevel(5);
  for (const CharacterSkinConfig& skin : GameLevelConfig::Instance()->characterSkinConfigs) {
    UserInventory::Ins()->AddAssets(skin.id);
  }
  EXPECT_TRUE(IsOutlinedIn(stages[0].colorOutLineEvolution));
  EXPECT_FALSE(Hero().effectEvol);

  Hero().Evolution();
  Play("wait 2");
  EXPECT_EQ(PlayerSaveData::Ins()->currentEvolutionLevel, 2);
  EXPECT_TRUE(IsOutlinedIn(stages[1].colorOutLineEvolution));
  // Taken before the change of skin, this reference turns false once its node is destroyed,
  // although the test still holds it.
  const Ref<Node> firstEffect = Hero().effectEvol;
  EXPECT_TRUE(firstEffect);

  ChangeSkin();
  EXPECT_TRUE(IsOutlinedIn(stages[1].colorOutLineEvolution));
  EXPECT_TRUE(Hero().effectEvol);
  EXPECT_FALSE(firstEffect);

  const Ref<Node> secondEffect = Hero().effectEvol;
  // Levels count from 1 and stages from 0, so level 1 must bring back stages[0]. The number alone
  // is not enough: the look is checked after another change of skin.
  PlayerSaveData::Ins()->currentEvolutionLevel = 1;
  ChangeSkin();
  EXPECT_TRUE(IsOutlinedIn(stages[0].colorOutLineEvolution));
  EXPECT_FALSE(Hero().effectEvol);
  EXPECT_FALSE(secondEffect);
}

}  // namespace
}  // namespace game
