#pragma once

#include "game/data/enums/equipment_enums.h"
#include "game/prelude.h"

namespace engine {
class MeshRenderer;
struct Material;
}  // namespace engine

namespace game {

// A piece of a skin that hangs on one of the fighter's bones.
struct PartSkin {
  FIELDS(part, renderPart, bodyPos)

  Ref<Node> part;
  std::vector<Ref<MeshRenderer>> renderPart;
  BodyPartPos bodyPos = BodyPartPos::HEAD;
};

// The root of a skin model: the body's material, and the parts that a fighter borrows while it wears the skin.
class SkinData : public Component {
 public:
  FIELDS(skinName, skinMat, parts)

  [[nodiscard]] static bool CanHangOn(BodyPartPos bone);

  void AfterRead(const Reader& in) const;

  // Takes the parts back from the fighter, so that releasing the model destroys them too.
  void RevertAllPart();
  // Destroys the model with all its parts, and empties `skin`. Does nothing when it is empty.
  static void Release(Ref<SkinData>& skin);
  void SetColorOutLine(Color color);

  SkinName skinName = SkinName::SPIDER;
  Shared<Material> skinMat;
  std::vector<PartSkin> parts;
};

}  // namespace game
