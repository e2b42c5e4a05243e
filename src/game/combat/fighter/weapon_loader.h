#pragma once

#include "game/data/enums/equipment_enums.h"
#include "game/prelude.h"

namespace game {

class PlayerController;
class WeaponControl;
struct EquipmentData;
struct WeaponData;

// Replaces the models in a fighter's hands, one request at a time. A request made during a load waits for it, in place
// of any that was waiting, and every request calls back.
class WeaponLoader : public Owner {
 public:
  enum class Style {
    // The models are only equipped.
    Plain,
    // They get the variant's effects, too.
    WithEffects,
    // And they dissolve into view.
    Dissolving
  };

  struct Request {
    const WeaponData* weaponData = nullptr;
    // Null leaves the hands empty.
    const EquipmentData* variant = nullptr;
    int layer = 0;
    Style style = Style::Plain;
  };

  explicit WeaponLoader(PlayerController& fighter) : fighter(fighter) {}

  void Load(const Request& request, Callback<> onLoadDone);
  void Disarm() { Load({}, nullptr); }
  [[nodiscard]] bool IsLoading() const { return modelsToCome > 0 || waiting; }
  // Calls back once all that has been asked for so far is in hand: at once, if it is.
  void WhenLoaded(Callback<> callback);

 private:
  struct Job {
    Request request;
    Event<> onDone;
  };

  // How one of the two models is carried.
  struct Slot {
    Ref<WeaponControl> PlayerController::*weapon = nullptr;
    BodyPartPos bone{};
    Vec3 position{};
    Vec3 rotation{};
  };

  void StartWaitingJob();
  void ReleaseModels();
  void LoadModel(const Prefab& model, const Slot& slot);
  void Place(Node& model, const Slot& slot);
  void Equip(WeaponControl& weapon);
  void CountModel();

  PlayerController& fighter;
  Job running;
  std::optional<Job> waiting;
  int modelsToCome = 0;
};

}  // namespace game
