// What the algorithms take for granted about weapon models and pools. Most of these faults would be silent in play.
#include <map>

#include "engine/graphics/renderers/mesh_renderer.h"
#include "engine/scene/content_check.h"
#include "game/data/catalogues/weapon_skin_config.h"
#include "game/framework/pools/pool_manager.h"
#include "game/weapons/effects/damage_txt_canvas.h"
#include "game/weapons/effects/hit_fx_manager.h"
#include "game/weapons/effects/laser_beam.h"
#include "game/weapons/effects/pool_names.h"
#include "game/weapons/gear/special_equipment.h"
#include "game/weapons/projectiles/bullet.h"
#include "game/weapons/strikes/multiple_dagger_strike.h"
#include "game/weapons/strikes/multiple_meterio_strike.h"
#include "game/weapons/strikes/multiple_rain_arrow.h"
#include "game/weapons/strikes/multiple_sword_strike.h"
#include "game/weapons/strikes/multiple_thunder_strike.h"
#include "game/weapons/weapon_control.h"

namespace game {
namespace {

constexpr std::string_view kPoolsPath = "pools/all";
constexpr std::string_view kHitFxPrefab = "prefabs/hit_fx_manager";
// A ring that is too small steals a copy that is still in use.
constexpr int kMostArrows = 20;
constexpr int kMostDamageLabels = 16;

struct ClassNeeds {
  bool hasImpact = true;
  // A letter for each slot of `bulletPoolName`: an effect, a projectile, or unused.
  std::string_view slots{};
};

// A class without a case here, such as Bow, gets the defaults. The length of `slots` is also the
// number of pool names the model must list, so Katana needs four names although three of them go
// unused.
ClassNeeds NeedsOf(EquipmentType type) {
  switch (type) {
    case EquipmentType::Sword_And_Shield:
      return {.slots = "EEEE"};
    case EquipmentType::Wand:
      return {.hasImpact = false, .slots = "EPEP"};
    case EquipmentType::Gun:
      return {.slots = "P"};
    case EquipmentType::Katana:
      return {.slots = "---E"};
    case EquipmentType::Gauntlet:
      return {.slots = "EE"};
    case EquipmentType::Dual_Sword:
      return {.hasImpact = false};
    case EquipmentType::Super_Boss:
      return {.hasImpact = false, .slots = "E"};
    default:
      return {};
  }
}

// Reports each breach under the current `path` and `field`. Locate moves that position, so it has
// to be called before a check's first Require, or the problem would be filed under whatever was
// checked last. CheckPools must run before CheckClass, because it fills the `pools` map that
// RequirePool searches.
class WeaponRules {
 public:
  explicit WeaponRules(ContentProblems& problems) : problems(problems) {}

  void CheckPools() {
    Locate(kPoolsPath, "");
    const auto* manager = Prefab("scenes/Boot").Template().GetInChildren<PoolManager>();
    if (!Require(manager, "the boot scene needs a PoolManager")) return;
    for (const Pool& pool : manager->Pools()) {
      Locate(kPoolsPath, pool.namePool);
      // On a duplicate name emplace keeps the first pool, so the later checks see that one and the
      // second is reported here.
      Require(pools.emplace(pool.namePool, &pool).second, "two pools have this name");
    }
    // A second pass, because a projectile's impact pool may stand later in the list than the
    // projectile's own pool.
    for (const auto& [name, pool] : pools) CheckPool(*pool);
    CheckNamedPools();
  }

  // `type` is stored first because the effect table and model checks read it. Each variant sets
  // its location again, since CheckModel leaves it pointing at a model.
  void CheckClass(const WeaponData& weapon) {
    type = weapon.equipmentType;
    for (const EquipmentData& variant : weapon.weapons) {
      Locate("weapons/" + EnumName(type), variant.id);
      Require(bool(variant.mainWeapon), "needs a main weapon");
      if (variant.comboFX) CheckEffectTable(*variant.comboFX);
      CheckModel(variant.mainWeapon, weapon.mainPosEquip);
      CheckModel(variant.subWeapon, weapon.subPosEquip);
    }
  }

 private:
  void Locate(std::string_view newPath, std::string_view newField) {
    path = newPath;
    field = newField;
  }
  bool Require(bool condition, std::string_view problem) { return problems.Require(condition, path, field, problem); }

  // Checks in this order that the pool exists, that its asset's root has a T and that it holds
  // enough copies. The three faults share one message: a pool of 12 where 20 are needed is
  // reported as needing at least 20.
  template <class T = ParticleController>
  void RequirePool(std::string_view name, int copies = 1) {
    const auto found = pools.find(name);
    Require(found != pools.end() && found->second->asset.Template().Get<T>() && found->second->maxObject >= copies,
            fmt::format("needs a pool \"{}\" of at least {} {}", name, copies, TypeName<T>()));
  }

  void CheckPool(const Pool& pool) {
    Locate(kPoolsPath, pool.namePool);
    if (!Require(pool.asset && pool.maxObject > 0, "needs an asset and copies of it")) return;
    const Node& root = pool.asset.Template();
    const auto* handle = root.Get<ParticleController>();
    Require(handle && handle->trans == &root && handle->gameObj == &root,
            "needs a ParticleController that names its root");
    for (const Bullet* bullet : root.GetAllInChildren<Bullet>(true)) {
      if (!bullet->ImpactPoolName().empty()) RequirePool(bullet->ImpactPoolName());
    }
  }

  void CheckNamedPools() {
    using namespace pool_names;
    Locate(kPoolsPath, "");
    for (const std::string_view name : kEffects) RequirePool(name);
    for (const std::string_view name : kProjectiles) RequirePool<Bullet>(name, name == kArrowBullet ? kMostArrows : 1);
    RequirePool<CircleMagicLaser>(kCicleFinalLaserBeam);
    RequirePool<MultipleThunderStrike>(kMultiLightningStrike);
    RequirePool<MultipleDaggerStrike>(kMultiDaggerStrike);
    RequirePool<MultipleMeterioStrike>(kMultiMeterioStrike);
    RequirePool<MultipleRainArrow>(kMultiRainArrow);
    RequirePool<MultipleSwordStrike>(kMultiSwordExelion);

    Locate(kHitFxPrefab, "HitFxManager");
    // `path` was set just above, so the prefab loaded is the one that a problem is filed under.
    const auto* hitFx = Prefab(path).Template().Get<HitFxManager>();
    if (!Require(hitFx, "is missing")) return;
    RequirePool<DamageTxtCanvas>(hitFx->poolDameTxtCanvasName, kMostDamageLabels);
    for (const std::string& name : {hitFx->poolPowerBuffName, hitFx->poolHPBuffName, hitFx->poolMuzzleFlashName,
                                    hitFx->poolxScissorName, hitFx->poolDaggerJusticeName, hitFx->poolSlashNovaName}) {
      RequirePool(name);
    }
  }

  // Entry i of `fxName` belongs to entry i of `attackSkill`. The skill's enum name picks the rule:
  // one that starts with Range_ needs a projectile pool, and other names need an effect pool.
  void CheckEffectTable(const ComboFXConfig& table) {
    for (std::size_t i = 0; i < table.fxName.size(); ++i) {
      const bool flies = EnumName(table.attackSkill[i]).starts_with("Range_");
      flies ? RequireProjectiles(table.fxName[i]) : RequirePool(table.fxName[i]);
    }
  }

  void RequireProjectiles(const std::string& name) {
    RequirePool<Bullet>(name, type == EquipmentType::Bow ? kMostArrows : 1);
    // try_emplace records the first class to claim a pool and otherwise returns the earlier claim.
    // If Gun has claimed a pool and Wand then asks for it, the stored Gun differs from Wand and
    // the problem is reported; a second claim by Gun passes.
    Require(projectileUsers.try_emplace(name, type).first->second == type,
            "shares \"" + name + "\" with another class");
  }

  void CheckModel(const Prefab& model, BodyPartPos bone) {
    // A subweapon may be left out, and a missing main weapon has already been reported by
    // CheckClass.
    if (!model) return;
    Locate(model.Address(), "WeaponControl");
    const auto* control = model.Template().Get<WeaponControl>();
    // Ends here on a missing control or a wrong class, because the checks below read `control` and
    // go by the class's needs.
    if (!Require(control && control->equipmentType == type, "must be of the class " + EnumName(type))) return;
    const ClassNeeds needs = NeedsOf(type);
    Require(bone != BodyPartPos::HEAD && bone != BodyPartPos::NONE, "its class hangs it on no bone");
    Require(control->muzzleFlash, "needs a muzzle");
    // Checked both ways: an impact object on a class that may have none is as much a problem as a
    // missing one.
    Require(bool(control->impact) == needs.hasImpact,
            needs.hasImpact ? "needs an impact object" : "may have no impact object");
    CheckSlots(control->bulletPoolName, needs.slots);
    if (type != EquipmentType::Super_Boss) CheckParts(*control);
    if (type == EquipmentType::Bow) {
      Require(control->specialEquip && control->specialEquip->GetNode().ChildCount() == Arrow::kFan,
              "needs five hand arrows");
    }
  }

  void CheckSlots(const std::vector<std::string>& names, std::string_view slots) {
    // A wrong count ends the check, which keeps `names[i]` in range below.
    if (!Require(names.size() == slots.size(), fmt::format("needs {} pool names", slots.size()))) return;
    for (std::size_t i = 0; i < slots.size(); ++i) {
      if (slots[i] == 'E') RequirePool(names[i]);
      if (slots[i] == 'P') RequireProjectiles(names[i]);
    }
  }

  // Each part adds a second to a dissolve, and the fighter sets the layer of direct children only.
  void CheckParts(const WeaponControl& control) {
    const std::vector<Ref<MeshRenderer>>& parts = control.MeshFilters();
    const auto isChild = [&](const MeshRenderer* part) { return &control.GetNode() == part->GetNode().Parent(); };
    Require((parts.size() == 1 || parts.size() == 2) && std::ranges::all_of(parts, isChild),
            "needs one or two parts, as direct children");
    Require(bool(control.dissovleMat), "needs a dissolve material");
  }

  ContentProblems& problems;
  // Points into the pools held by the boot scene's PoolManager. std::less<> lets find take a
  // string_view without building a string.
  std::map<std::string, const Pool*, std::less<>> pools;
  // Filled across classes, so one WeaponRules must serve the whole catalogue for a shared pool to
  // be noticed.
  std::map<std::string, EquipmentType> projectileUsers;
  EquipmentType type{};
  // Owned copies, because Locate is given views of temporaries such as the joined weapons address.
  std::string path;
  std::string field;
};

}  // namespace

CONTENT_CHECK(WeaponsAndPoolsSuitTheirAlgorithms) {
  WeaponRules rules(problems);
  rules.CheckPools();
  for (const Shared<WeaponData>& weapon : WeaponSkinConfig::Instance()->weaponDatas) rules.CheckClass(*weapon);
}

}  // namespace game
