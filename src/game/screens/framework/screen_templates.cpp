/*
 * Places a template copy under a parent, clearing the box offsets only where the root has a box.
 */
#include "game/screens/framework/screen_templates.h"

namespace game {

Node& InstantiateScreen(const Prefab& screenTemplate, Node& parent) {
  Node& copy = screenTemplate.Instantiate(&parent);
  if (Box* box = copy.Get<Box>()) box->ClearOffsets();
  return copy;
}

}  // namespace game
