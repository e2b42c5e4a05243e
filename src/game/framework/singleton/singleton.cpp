/*
 * Finds or creates the manager of one type for SingletonMono. The slot supplies the type's test
 * and factory, which lets this code serve every type without being a template. Once found, the
 * instance stays in the slot and later calls skip the search.
 */
#include "game/framework/singleton/singleton.h"

namespace game {

PersistentManager* PersistentManager::Resolve(Slot& slot) {
  // Checked before anything else, so that a late call during shutdown cannot create a new manager.
  if (slot.applicationIsQuitting) {
    Log::Warning(
        "[Singleton] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
        slot.typeName);
    return nullptr;
  }
  if (slot.instance) return slot.instance;

  std::vector<PersistentManager*> found = Scene::FindAll<PersistentManager>();
  std::erase_if(found, [&](const PersistentManager* manager) { return !slot.matches(*manager); });
  slot.instance = found.empty() ? &slot.addTo(Node::Create(fmt::format("(singleton) {}", slot.typeName))) : found[0];
  if (found.size() > 1) {
    Log::Error(
        "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
        "Reopening the scene might fix it.");
  } else {
    slot.instance->Init();
    slot.instance->GetNode().KeepAcrossScenes();
  }
  return slot.instance;
}

}  // namespace game
