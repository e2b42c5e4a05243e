/*
 * Manages the parts of a skin, which hang on the fighter's bones while it is worn. Release brings
 * them back under the skin's own node before it clears the model.
 */
#include "game/combat/fighter/skin_data.h"

#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/scene/moved_reference.h"
#include "engine/scene/registry.h"
#include "game/framework/assets/addressable_manager.h"

namespace game {

REGISTER_COMPONENT(SkinData);

bool SkinData::CanHangOn(BodyPartPos bone) {
  using enum BodyPartPos;
  return bone == HEAD || bone == NECK || bone == HIP || bone == LEG_LEFT || bone == LEG_RIGHT;
}

void SkinData::AfterRead(const Reader& in) const {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    MovedReference::Refuse(in.Member("parts").At(i), "part", parts[i].part, &GetNode());
  }
}

void SkinData::RevertAllPart() {
  for (const PartSkin& entry : parts) {
    // An entry whose part is empty is passed over.
    if (entry.part) entry.part->SetParent(&GetNode());
  }
}

void SkinData::Release(Ref<SkinData>& skin) {
  if (!skin) return;
  skin->RevertAllPart();
  AddressableManager::ClearAsset(&skin->GetNode());
  // Empties the caller's own reference, so a second Release returns at once.
  skin = nullptr;
}

void SkinData::SetColorOutLine(Color color) {
  for (const PartSkin& entry : parts) {
    for (MeshRenderer* renderer : entry.renderPart) {
      // Colours the renderers of the parts; skinMat is not set here.
      if (renderer) renderer->material.outlineColor = color;
    }
  }
}

}  // namespace game
