/*
 * Draws the current level as a position on a row of nodes, with a picture of a location at either
 * end. `LoadInfo` reads the level from the save, sets the pictures, puts each node and its segment
 * in a resting state, and only then animates the current one. That order matters, because the
 * reset kills the tweens on the same objects.
 */
#include "game/screens/in_game/ui_progress_location.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_tween.h"
#include "game/data/catalogues/game_level_config.h"
#include "game/data/save/player_save_data.h"

namespace game {
namespace {

constexpr float kNodeScale = 0.7f;
constexpr float kMoveSeconds = 1;
constexpr float kJumpSeconds = 1;
constexpr int kJumpVibrato = 5;

}  // namespace

REGISTER_COMPONENT(UIProgressLocation);

void UIProgressLocation::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void UIProgressLocation::LoadInfo() {
  const int level = PlayerSaveData::Ins()->currentLevel;
  // Levels count from 1, so level 6 gives (6 - 1) % 4 = 1, the second node. A level below 1 could
  // give a negative index.
  const int currentIndex = (level - 1) % kNodes;
  ShowLocations(level);
  for (int i = 0; i < kNodes; ++i) ShowNode(i, currentIndex);
  DoMoveNode(currentIndex);
}

void UIProgressLocation::ShowLocations(int level) const {
  constexpr int kStay = GameLevelConfig::kLevelsPerLocation;
  const GameLevelConfig& config = *GameLevelConfig::Instance();
  const bool isLeavingSoon = level % kStay > kNodes;
  currentMapImg->sprite = config.LocationOfLevel(level).iconLocation;
  nextMapImg->sprite = config.LocationOfLevel(isLeavingSoon ? level + kStay : level).iconLocation;
}

void UIProgressLocation::ShowNode(int index, int currentIndex) const {
  Image& node = *nodeLevel[index];
  Image& segment = *nodeProgressLevel[index];
  // A fill or punch left over from an earlier call would otherwise go on writing over the scale
  // and fill set below.
  KillTweens(&node.GetNode());
  KillTweens(&segment);

  const bool isPassed = index < currentIndex;
  node.GetNode().SetActive(index <= currentIndex);
  node.GetNode().SetLocalScale(Vec3(kNodeScale));
  node.color = segment.color = isPassed ? colorPass : colorCurrent;
  segment.SetFillAmount(isPassed ? 1 : 0);
}

void UIProgressLocation::DoMoveNode(int indexNode) {
  Node& node = nodeLevel[indexNode]->GetNode();
  // The capture refers to the scene's node, not to the local name, so the callback can run after
  // this method has returned.
  const auto jump = [&node] { TweenPunchScale(node, Vec3(kNodeScale), kJumpSeconds, kJumpVibrato); };
  TweenFill(*nodeProgressLevel[indexNode], 1, kMoveSeconds).OnComplete({&node, jump});
}

}  // namespace game
