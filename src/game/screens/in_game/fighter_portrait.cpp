#include "game/screens/in_game/fighter_portrait.h"

#include "engine/content/unset_reference.h"
#include "engine/graphics/texture.h"
#include "engine/scene/registry.h"
#include "engine/ui/image.h"

namespace game {

REGISTER_COMPONENT(FighterPortrait);

void FighterPortrait::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in); }

void FighterPortrait::Apply(Look& look) const {
  if (!IsTaken()) look.alpha = 0;
}

// A target is made clear and is changed only by what draws into it.
bool FighterPortrait::IsTaken() const { return face->sprite && face->sprite.texture->Revision() > 0; }

}  // namespace game
