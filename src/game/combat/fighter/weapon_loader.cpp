/*
 * Swaps a fighter's hand weapons through models that may arrive at once or later. Load fills the
 * waiting job, StartWaitingJob makes it the running one, and CountModel closes it when
 * modelsToCome reaches zero. Closing a job runs its callbacks and then starts the job that waited
 * meanwhile.
 */
#include "game/combat/fighter/weapon_loader.h"

#include "game/combat/fighter/player_controller.h"
#include "game/data/catalogues/stored_weapon.h"
#include "game/weapons/weapon_control.h"

namespace game {

void WeaponLoader::Load(const Request& request, Callback<> onLoadDone) {
  // Read before the waiting job is filled, since IsLoading counts that job too.
  const bool mustWait = IsLoading();
  if (!waiting) waiting = Job{};
  waiting->request = request;
  // Callbacks add up while the request is replaced. If B waits and C comes, only C is loaded, and
  // the callbacks of both run after it.
  waiting->onDone += std::move(onLoadDone);
  if (!mustWait) StartWaitingJob();
}

void WeaponLoader::WhenLoaded(Callback<> callback) {
  if (!IsLoading()) return callback();
  (waiting ? *waiting : running).onDone += std::move(callback);
}

void WeaponLoader::StartWaitingJob() {
  running = *std::exchange(waiting, std::nullopt);
  ReleaseModels();
  if (fighter.leftLegWeapon && fighter.rightLegWeapon) {
    fighter.leftLegWeapon->Equip(fighter);
    fighter.rightLegWeapon->Equip(fighter);
  }

  // A model may arrive inside the call that asks for it; the extra count keeps the job open until both are asked for.
  modelsToCome = 1;
  if (const EquipmentData* variant = running.request.variant) {
    const WeaponData& data = *running.request.weaponData;
    LoadModel(variant->mainWeapon,
              {&PlayerController::mainWeapon, data.mainPosEquip, data.localPosMainWP, data.rotMainWP});
    LoadModel(variant->subWeapon, {&PlayerController::subWeapon, data.subPosEquip, data.localPosSubWP, data.rotSubWP});
  }
  // Gives back the extra count. Without a variant it was the only one, so the job closes here.
  CountModel();
}

void WeaponLoader::ReleaseModels() {
  for (WeaponControl* weapon : fighter.HandWeapons()) {
    if (running.request.style != Style::Plain) {
      weapon->HideEffect();
      weapon->RemoveAction();
    }
    StoredWeapon::Instance()->ReleaseWeapon(&weapon->GetNode());
  }
  fighter.mainWeapon = fighter.subWeapon = nullptr;
}

void WeaponLoader::LoadModel(const Prefab& model, const Slot& slot) {
  // A model that is not set is not counted, so nothing waits for it.
  if (!model) return;
  ++modelsToCome;
  StoredWeapon::Instance()->LoadWeapon(model, {this, [this, slot](Node* made) { Place(*made, slot); }});
}

void WeaponLoader::Place(Node& model, const Slot& slot) {
  WeaponControl* weapon = model.Get<WeaponControl>();
  fighter.*slot.weapon = weapon;
  fighter.Attach(model, slot.bone, slot.position, slot.rotation);
  PlayerController::SetLayerWithChildren(model, running.request.layer);
  model.SetActive(true);
  // A dissolving weapon is equipped and counted only after its dissolve, which keeps the job open
  // until then.
  if (running.request.style != Style::Dissolving) return Equip(*weapon);
  weapon->RunDissovle(true, {this, [this, weapon] { Equip(*weapon); }});
}

void WeaponLoader::Equip(WeaponControl& weapon) {
  weapon.Equip(fighter);
  if (running.request.style != Style::Plain) {
    // The variant cannot be null here, as models are requested only when there is one.
    weapon.UpdateFX(running.request.variant->comboFX);
    weapon.HideEffect();
    weapon.LoadAction();
  }
  CountModel();
}

void WeaponLoader::CountModel() {
  if (--modelsToCome > 0) return;
  // The callbacks are taken out before they run, because one of them may call Load and so replace
  // the running job.
  std::exchange(running.onDone, {})();
  // If a callback has already started a new job, the count is above zero and that job will start
  // the waiting one itself.
  if (waiting && modelsToCome == 0) StartWaitingJob();
}

}  // namespace game
