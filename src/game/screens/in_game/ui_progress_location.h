#pragma once

#include <array>

#include "game/prelude.h"

namespace engine {
class Image;
}

namespace game {

// Shows where the current level lies on the way to the next boss, between the pictures of two locations.
class UIProgressLocation final : public Component {
 public:
  FIELDS(nodeLevel, nodeProgressLevel, currentMapImg, nextMapImg, colorPass, colorCurrent)

  void AfterRead(const Reader& in) const;
  void LoadInfo();
  // Fills the segment that leads to a node, then makes the node jump.
  void DoMoveNode(int indexNode);

 private:
  static constexpr int kNodes = 4;

  void ShowLocations(int level) const;
  void ShowNode(int index, int currentIndex) const;

  std::array<Ref<Image>, kNodes> nodeLevel;
  std::array<Ref<Image>, kNodes> nodeProgressLevel;
  Ref<Image> currentMapImg;
  Ref<Image> nextMapImg;
  Color colorPass;
  Color colorCurrent;
};

}  // namespace game
