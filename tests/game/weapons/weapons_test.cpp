/*
 * Fires single weapon moves in a running match and checks what they do to the defender and what
 * they leave behind. A test usually arms the attacker with Begin, queues hits, fires a skill and
 * then waits a measured time. A queued hit stands for damage that waits for its projectile, so the
 * tests watch the queue, the damage taken and the count of misses together. Effects come from
 * pools that outlive a single shot, so many tests fire twice or cut a move short to show that a
 * reused copy starts afresh.
 */
#include "engine/graphics/renderers/skinned_mesh_renderer.h"
#include "engine/ui/label.h"
#include "game/data/catalogues/attack_data.h"
#include "game/framework/pools/pool_manager.h"
#include "game/weapons/effects/effect_weapon_position.h"
#include "game/weapons/effects/ghost_effect.h"
#include "game/weapons/effects/hit_fx_manager.h"
#include "game/weapons/effects/pooled_effects.h"
#include "game/weapons/gear/special_equipment.h"
#include "game/weapons/sparring_test.h"

namespace game {
namespace {

// Adds shortcuts to the sparring fixture for firing one skill without playing the whole combo
// around it.
class WeaponsTest : public SparringTest {
 protected:
  // The damage of one queued hit, so dividing the damage taken by it gives the number of hits that
  // landed.
  static constexpr std::int64_t kShare = 10;

  // As if a combo's ranged steps had all been reached at once.
  void QueueHits(int count) {
    // Far more shares than any test queues, so that hits never use up the total: 50 shares of 10
    // make 500, and two hits take 20 of it.
    constexpr int kSharesToSpare = 50;
    defender->SetUpDamageRecieve(kSharesToSpare, kSharesToSpare * kShare);
    attacker->playerDatabinding->SetMaxAttack(count);
    AttackInfoData step;
    step.hittedSkill = HittedSkill::NONE;
    step.hitType = HittedType::HIT_NONE;
    for (int i = 0; i < count; ++i) attacker->HitWithRangeCombo(step);
  }

  void MakeUntouchable() {
    // Goes through all the colliders below the defender, since a shot could strike any one of
    // them.
    for (Collider* collider : defender->GetNode().GetAllInChildren<Collider>()) collider->collidesWith = {0};
  }

  void Fire(AttackSkill skill, AttackPos hand = AttackPos::MainWeapon) {
    // For these two skills the weapon itself leaves the hand.
    const bool isThrow = skill == AttackSkill::Range_Shield || skill == AttackSkill::Range_Throw_Sword;
    attacker->WeaponEffectShow(hand, skill, AttackDirection::CENTER, nullptr, isThrow, 0.6f);
  }

  // Finds the copies of an effect by the exact name of their node. The tests take a copy that is
  // no longer found to be back in its pool.
  static std::vector<Node*> Shown(std::string_view name) {
    std::vector<Node*> nodes;
    for (const ParticleController* copy : Scene::FindAll<ParticleController>()) {
      if (copy->GetNode().name == name) nodes.push_back(&copy->GetNode());
    }
    return nodes;
  }
};

TEST_F(WeaponsTest, AProjectileThatTouchesNobodyLandsItsOneHitAllTheSame) {
  using enum AttackSkill;
  using enum EquipmentType;
  const std::tuple<EquipmentType, AttackSkill, AttackPos> shots[] = {
      {Sword_And_Shield, Range_Shield, AttackPos::SubWeapon}, {Dagger, Range_Shuriken, AttackPos::SubWeapon},
      {Wand, Range_Meterio, AttackPos::MainWeapon},           {Wand, Range_Ice_Bullet, AttackPos::MainWeapon},
      {Bow, Range_Rain_Arrow, AttackPos::MainWeapon},         {Bow, Range_Volley_Arrow, AttackPos::MainWeapon},
      {Gun, Range_Laser_Bullet, AttackPos::MainWeapon}};
  for (const auto& [type, skill, hand] : shots) {
    SCOPED_TRACE(EnumName(skill));
    Begin(type);
    // Two hits are queued but one shot is fired, so damage of 10 and not 20 shows that it landed
    // just once.
    QueueHits(2);
    MakeUntouchable();
    // A shot that sank into the floor would land a hit on every step.
    attacker->GetNode().SetPosition(attacker->GetNode().Position() + kUp * 200.0f);
    defender->GetNode().SetPosition(defender->GetNode().Position() + kUp * 200.0f);
    // Begin does not reset the misses, so each shot has to start its own count.
    misses = 0;
    Fire(skill, hand);
    Wait(2);

    EXPECT_EQ(DamageTaken(), kShare);
    EXPECT_EQ(misses, 1);
  }
}

TEST_F(WeaponsTest, FinishingProjectilesThatTouchNobodyStillDealTheirBlows) {
  Begin(EquipmentType::Katana);
  MakeUntouchable();
  QueueHits(1);
  Fire(AttackSkill::Range_Tempest);
  Wait(2);
  EXPECT_FALSE(defender->HasQueuedHit());
  EXPECT_EQ(endings, 0) << "a tempest is never final";

  Begin(EquipmentType::Dual_Sword);
  QueueHits(3);
  Fire(AttackSkill::Range_Throw_Sword);
  // The sword is in the air, so the one in the hand must be hidden until it returns.
  EXPECT_FALSE(attacker->mainWeapon->GetNode().IsActive());
  Wait(4);
  EXPECT_EQ(endings, 1);
  // The count runs on from the first half: one hit was queued for the tempest and three for the
  // swords.
  EXPECT_EQ(misses, 4);
  EXPECT_TRUE(attacker->mainWeapon->GetNode().IsActive());
}

TEST_F(WeaponsTest, OnlyOneArrowOfAShotHitsAndOneOfAPreviewedSpellDoesNot) {
  for (const AttackSkill skill : {AttackSkill::Range_Piercing_Arrow, AttackSkill::Range_Volley_Arrow}) {
    Begin(EquipmentType::Bow);
    QueueHits(5);
    Fire(skill);
    // A volley shows five arrows and a piercing shot three, yet of the five queued hits a single
    // one may land.
    EXPECT_EQ(Shown("arrow").size(), skill == AttackSkill::Range_Volley_Arrow ? 5u : 3u);
    Wait(1);
    EXPECT_EQ(DamageTaken(), kShare);
    EXPECT_TRUE(Shown("arrow").empty());
  }
  EXPECT_EQ(misses, 0);

  Begin(EquipmentType::Wand);
  QueueHits(1);
  // The flag is up only while the spell is fired, so the projectile has to remember that it is a
  // preview. Its impact shows later, with the flag down again, and still takes nothing.
  attacker->isReviewing = true;
  Fire(AttackSkill::Range_Ice_Bullet);
  attacker->isReviewing = false;
  EXPECT_TRUE(RunUntil([] { return !Shown("magic_impact").empty(); }, 0.7f));
  EXPECT_EQ(DamageTaken(), 0);
}

TEST_F(WeaponsTest, AShotBouncesOffAShieldAndCountsAsBlocked) {
  Begin(EquipmentType::Bow);
  defender->BlockActive();
  QueueHits(1);
  Fire(AttackSkill::Range_Arrow);
  // The hit must leave the queue although it deals no damage, or it would still be waiting after
  // the shot.
  ASSERT_TRUE(RunUntil([this] { return !defender->HasQueuedHit(); }, 0.3f));

  EXPECT_EQ(DamageTaken(), 0);
  // The arrow has bounced and is still flying, and it goes back to the pool only later.
  EXPECT_EQ(Shown("arrow").size(), 1u);
  Wait(0.9f);
  EXPECT_TRUE(Shown("arrow").empty());
}

TEST_F(WeaponsTest, MeteorsInTheAirTogetherEachLand) {
  Begin(EquipmentType::Wand);
  QueueHits(3);
  for (int i = 0; i < 3; ++i) {
    Fire(AttackSkill::Range_Meterio);
    // The meteors start 0.1 s apart, so a new one is fired while those before it are still
    // falling. None may replace another or take over its hit.
    Wait(0.1f);
  }
  Wait(0.5f);
  EXPECT_EQ(DamageTaken(), 3 * kShare);
  EXPECT_TRUE(Shown("meteor_shower").empty());
}

// The shower is one for the whole scene and a rain picks up its ring where the last one stopped, so turns of any
// length must leave them ready for the next, whoever plays it.
TEST_F(WeaponsTest, ShowersAndRainsTradedTurnAfterTurnLandEveryHit) {
  constexpr int kShowerCombo = 3;
  constexpr std::int64_t kDamage = 100;
  for (const EquipmentType type : {EquipmentType::Wand, EquipmentType::Bow}) {
    Begin(type);
    // The roles are swapped after every turn, so the defender needs the same weapon.
    ASSERT_NO_FATAL_FAILURE(Arm(*defender, type));
    Wait(0.3f);
    // The lengths go up and down on purpose, so that a long turn follows a short one and the other
    // way round.
    for (const int length : {3, 5, 1, 4, 2, 5}) {
      SCOPED_TRACE(fmt::format("{} x{} by {}", EnumName(type), length, attacker->GetNode().name));
      // Begin runs once per weapon, so health and the count of turns are reset by hand for each
      // turn.
      defender->playerHealth->SetUp(kHitPoints);
      turnEnds = 0;
      PlayCombo(kShowerCombo, length, kDamage);
      RunUntil([this] { return turnEnds > 0; });
      Wait(1.6f);
      EXPECT_EQ(turnEnds, 1);
      EXPECT_EQ(DamageTaken(), kDamage);
      // Comes after the checks, because DamageTaken reads whoever is the defender at that moment.
      std::swap(attacker, defender);
    }
  }
  EXPECT_EQ(misses, 0);
}

// Against the wall the attacker is held at its stand-off distance. Once a ghost slash has made its body a trigger,
// nothing else would stop it walking through its opponent.
TEST_F(WeaponsTest, AnAttackerHeldAtTheWallStaysWhereItIs) {
  constexpr int kShadowCombo = 2;
  constexpr float kNearTheWall = -7.5f;
  Begin(EquipmentType::Dagger);
  const Vec3 shift = kRight * (kNearTheWall - defender->GetNode().Position().x);
  // Moving both by the same shift keeps the distance between them, and only the wall is new.
  for (Node* body : {&attacker->GetNode(), &defender->GetNode()}) body->SetPosition(body->Position() + shift);
  Wait(0.1f);

  const auto apart = [this] { return std::abs(attacker->GetNode().Position().x - defender->GetNode().Position().x); };
  float closest = apart();
  attacker->AttackHandle(5, kShare, kShadowCombo, false);
  RunUntil([&] {
    // Measured on every step, since an attacker that walked through and came back would look right
    // at the end.
    closest = std::min(closest, apart());
    return !attacker->isAttacking;
  });
  EXPECT_GT(closest, 1);
}

TEST_F(WeaponsTest, AResetStopsTheArrowsOfEveryRain) {
  Begin(EquipmentType::Bow);
  QueueHits(2);
  Node& victim = defender->GetNode();
  // Counted before the rains, because each of them hangs one child on the victim.
  const int children = victim.ChildCount();
  for (int i = 0; i < 2; ++i) HitFxManager::Instance()->ShowMultipleRainArrow(victim.Position(), victim.tag, victim);
  Wait(0.1f);
  ASSERT_EQ(victim.ChildCount(), children + 2);

  HitFxManager::Instance()->ResetAll();
  // Long enough for arrows still under way to land, so unchanged health proves that the reset
  // stopped them and did not merely hide them.
  Wait(1);
  EXPECT_EQ(victim.ChildCount(), children);
  EXPECT_EQ(DamageTaken(), 0);
}

TEST_F(WeaponsTest, AReusedSwordStrikeBurstsAgainAndHandsTheSwordBackWhenPutAway) {
  Begin(EquipmentType::Dual_Sword);
  for (int i = 0; i < 2; ++i) {
    Fire(AttackSkill::Range_Throw_Sword);
    const Node& burst = *Shown("sword_ring").at(0)->Find("explosionSingleSword");
    // On the second round the strike is a reused copy whose burst was showing when it was put
    // away, so it must have been switched off again.
    EXPECT_FALSE(burst.IsActive());
    EXPECT_TRUE(RunUntil([&] { return burst.IsActive(); }, 1));

    // Puts the strike away before it has finished by itself. The sword must come back to the hand
    // in this case too.
    PoolManager::Instance()->ReturnAllPool();
    EXPECT_TRUE(attacker->mainWeapon->GetNode().IsActive());
  }
}

TEST_F(WeaponsTest, ARingOfSwordsHurtsNobodyUntilItDashes) {
  Begin(EquipmentType::Dual_Sword);
  auto& body = dynamic_cast<CapsuleCollider&>(*defender->collide);
  body.isTrigger = true;
  // A body this wide reaches into the ring from the start. The hit still waits after 1 s and lands
  // by 1.5 s, so it is the dash and not the contact that releases it.
  body.radius = 5;
  QueueHits(2);
  Fire(AttackSkill::Range_Throw_Sword);
  Wait(1);
  EXPECT_TRUE(defender->HasQueuedHit());
  Wait(0.5f);
  EXPECT_FALSE(defender->HasQueuedHit());
}

TEST_F(WeaponsTest, AVariantColoursItsEffectsAndTheWeaponsOwnPoolStandsIn) {
  Begin(EquipmentType::Sword_And_Shield, 1);
  const auto boltColor = [this] {
    Fire(AttackSkill::Melee_Lightning);
    const Color color = Shown("lightning").at(0)->Find("Bolt")->Get<ParticleSystem>()->startColor;
    // Puts the effect away, so that the next call reads a newly shown one.
    attacker->WeaponEffectHide();
    EXPECT_TRUE(Shown("lightning").empty());
    return color;
  };
  const ComboFXConfig& table =
      *WeaponSkinConfig::Instance()->GetEquipmentData(EquipmentType::Sword_And_Shield, 1)->comboFX;
  // The table keeps skills and colours in step: the position of the skill is also the position of
  // its colour.
  const Color tint = table.fxMainColor.at(*table.IndexOf(AttackSkill::Melee_Lightning));

  EXPECT_EQ(boltColor(), tint);
  // With an empty table the weapon has no variant colour to give, so the bolt must appear in
  // another one.
  attacker->mainWeapon->UpdateFX({});
  EXPECT_NE(boltColor(), tint);
}

TEST_F(WeaponsTest, AShotHandsItsVariantsColourToTheSparkWhereItLands) {
  using enum AttackSkill;
  const std::tuple<EquipmentType, AttackSkill, std::string_view> shots[] = {
      {EquipmentType::Wand, Range_Ice_Bullet, "magic_impact"},
      {EquipmentType::Wand, Range_SpiritBomb, "bomb_impact"},
      {EquipmentType::Gun, Range_Laser_Bullet, "shot_impact"}};
  // Its colour differs from that of every impact's own.
  constexpr int kVariant = 3;
  for (const auto& [type, skill, impact] : shots) {
    SCOPED_TRACE(EnumName(skill));
    Begin(type, kVariant);
    QueueHits(1);
    Fire(skill);
    // Goes frame by frame, for 3 s at most, and stops on the frame in which the hit lands, while
    // the spark is still showing.
    for (int frame = 0; frame < 180 && defender->HasQueuedHit(); ++frame) Wait(1 / 60.0f);
    const ComboFXConfig& table = *WeaponSkinConfig::Instance()->GetEquipmentData(type, kVariant)->comboFX;
    const Color tint = table.fxMainColor.at(*table.IndexOf(skill));

    const std::vector<Node*> sparks = Shown(impact);
    ASSERT_FALSE(sparks.empty());
    for (const Node* spark : sparks) EXPECT_EQ(spark->Find("Sparks")->Get<ParticleSystem>()->startColor, tint);
  }
}

TEST_F(WeaponsTest, ARestartedDissolveEndsOnTheRealMaterialEvenWhileTheModelIsThrown) {
  Begin(EquipmentType::Sword_And_Shield);
  WeaponControl& shield = *attacker->subWeapon;
  const MeshRenderer& part = *shield.MeshFilters().front();
  // Read before any dissolve begins, as this is the value that has to come back.
  const float ownOutline = part.material.outlineWidth;
  int hidden = 0;
  int shown = 0;

  shield.RunDissovle(false, {this, [&] { ++hidden; }});
  Wait(0.5f);
  // Makes sure that the dissolve is really under way, or the restart below would prove nothing.
  ASSERT_NE(part.material.outlineWidth, ownOutline);
  EXPECT_GT(part.material.dissolveValue, 0.5f);
  Fire(AttackSkill::Range_Shield, AttackPos::SubWeapon);
  shield.RunDissovle(true, {this, [&] { ++shown; }});
  Wait(1.1f);

  // The hiding was cut short, so its callback never comes.
  EXPECT_EQ(std::pair(hidden, shown), std::pair(0, 1));
  EXPECT_TRUE(part.IsRunning());
  EXPECT_EQ(part.material.outlineWidth, ownOutline);
  EXPECT_EQ(part.material.dissolveValue, 0);
}

TEST_F(WeaponsTest, ArrowsInHandAreArrangedForTheShotAndGoBackUnderTheBow) {
  Begin(EquipmentType::Bow);
  const Node& arrows = attacker->mainWeapon->specialEquip->GetNode();
  const auto countShown = [&] { return std::ranges::count_if(arrows.Children(), &Node::IsActive); };

  // Takes the arrows from the bow to the hand and lays out three of them.
  attacker->PrepareAttack(AttackSkill::Range_Piercing_Arrow);
  EXPECT_EQ(arrows.Parent(), attacker->spineRightHand);
  EXPECT_EQ(countShown(), 3);
  EXPECT_NEAR(arrows.Child(2).LocalPosition().x, -0.115f, 1e-4f);
  attacker->PrepareAttack(AttackSkill::Range_Volley_Arrow);
  // Follows the volley with nothing put away in between, so this arrangement has to replace the
  // last one and not add to it.
  attacker->PrepareAttack(AttackSkill::Range_Rain_Arrow);
  EXPECT_EQ(countShown(), 5);
  // 315 degrees is the same turn as -45.
  EXPECT_NEAR(arrows.Child(4).LocalEuler().z, 315, 0.01f);

  attacker->WeaponEffectHide();
  EXPECT_EQ(arrows.Parent(), &attacker->mainWeapon->GetNode());
  // The arrows are hidden by a scale of zero and stay under the bow, ready for the next shot.
  EXPECT_EQ(arrows.LocalScale(), kZero);
}

TEST_F(WeaponsTest, AFighterThatVanishesForAMoveComesBackWhenItIsDone) {
  const auto isShown = [this] { return attacker->bodyMesh->IsRunning(); };

  // The light jump counts real time: slow motion does not keep the fighter away longer.
  Begin(EquipmentType::Gauntlet);
  Time::SetScale(0.25f);
  attacker->PrepareAttack(AttackSkill::Melee_Punch);
  EXPECT_FALSE(isShown());
  // At a quarter of the speed only about 0.06 s of game time go by here.
  Wait(0.25f);
  Time::SetScale(1);
  EXPECT_TRUE(isShown());

  // The judgment slash stays away for its ten slashes, and only the tenth, at 1.9 s, is final.
  Begin(EquipmentType::Katana);
  Fire(AttackSkill::Range_JudgmentSlash);
  // The checks at 1.85 s and 1.95 s lie on either side of the tenth slash. The fighter is still
  // away at 2.15 s and back at 2.25 s.
  Wait(1.85f);
  EXPECT_FALSE(isShown());
  EXPECT_FALSE(defender->isIgnoreHIt);
  Wait(0.1f);
  EXPECT_TRUE(defender->isIgnoreHIt);
  Wait(0.2f);
  EXPECT_FALSE(isShown());
  Wait(0.1f);
  EXPECT_TRUE(isShown());
  Wait(2);
  EXPECT_EQ(endings, 1);
}

TEST_F(WeaponsTest, ADamageNumberThatIsTakenOverKeepsItsNewTime) {
  Begin(EquipmentType::Gun);
  const auto show = [](std::int64_t damage, bool isBlocked) {
    HitFxManager::Instance()->ShowDamageTxtCanvas(damage, DirectionCharacter::LEFT, kZero, isBlocked, 1, false);
    return Shown("damage_number").back()->GetInChildren<Label>()->Text();
  };
  // Larger than a 32-bit number can hold, so the text must be made from all 64 bits.
  EXPECT_EQ(show(12345678901, false), "12345678901");
  EXPECT_EQ(show(5, true), "Blocked");
  // A negative amount reads as blocked even without the flag.
  EXPECT_EQ(show(-1, false), "Blocked");
  Wait(0.8f);

  const int ring = FindPool("DamageTxt")->maxObject;
  // Asks for as many numbers as the pool holds, so the three from before are taken over. They were
  // first shown 1.3 s before the next check, by when a timer left from that showing would have put
  // them away. All are gone 1.1 s after being shown anew.
  for (int i = 0; i < ring; ++i) show(1, false);
  Wait(0.5f);
  EXPECT_EQ(std::ssize(Shown("damage_number")), ring);
  Wait(0.6f);
  EXPECT_TRUE(Shown("damage_number").empty());
}

// A shield bash glows, and a boss's slash shows, on the side of the victim that faces its attacker.
TEST_F(WeaponsTest, BlowsShowOnTheSideOfTheVictimThatFacesTheBlow) {
  constexpr float kSide = 0.3f;
  for (const bool byPlayer : {true, false}) {
    SCOPED_TRACE(byPlayer ? "by the player" : "by the opponent");
    Begin(EquipmentType::Sword_And_Shield, 0, byPlayer);
    Fire(AttackSkill::None, AttackPos::SubWeapon);
    const Vec3 glow = attacker->subWeapon->impact->Position() - defender->GetNode().Position();
    // The side follows the attacker: +x when the player strikes and -x when the opponent does.
    EXPECT_NEAR(glow.x, byPlayer ? kSide : -kSide, 1e-4f);
    EXPECT_NEAR(glow.y, 0.7f, 1e-4f);
  }

  // Begin is not used here, as it would arm the attacker with another weapon, and the boss has to
  // strike with its own.
  GameEvent::OnCheatLevel(kBossLevel);
  Wait(3);
  PlayerController& boss = *GameController::Instance()->Opponent();
  Node& victim = GameController::Instance()->mainPlayer->GetNode();
  const EffectWeaponPosition pose{.rotation = {0, 0, 30}};
  boss.WeaponEffectShow(AttackPos::MainWeapon, AttackSkill::Melee_Slash, AttackDirection::CENTER, nullptr, false, 0);
  EXPECT_TRUE(Shown("boss_slash").empty()) << "a slash needs a pose";
  boss.WeaponEffectShow(AttackPos::MainWeapon, AttackSkill::Melee_Slash, AttackDirection::CENTER, &pose, false, 0);
  ASSERT_EQ(Shown("boss_slash").size(), 1u);
  Node& slash = *Shown("boss_slash").front();
  // The victim is moved after the slash has appeared, so the slash matches the new position only
  // if it hangs on the victim.
  victim.SetPosition(victim.Position() + kUp);
  EXPECT_EQ(slash.Parent(), &victim);
  EXPECT_NEAR(glm::distance(slash.Position(), victim.Position() + Vec3(-kSide, 0.6f, 0)), 0, 1e-4f);
}

TEST_F(WeaponsTest, AnExplosionClearsTheLastingSlashes) {
  Begin(EquipmentType::Katana);
  // The two slashes stay side by side and do not replace each other, and the explosion then clears
  // both.
  for (int i = 0; i < 2; ++i) HitFxManager::Instance()->ShowHitFx(HittedSkill::SlashHitForever, *defender->hitPoint);
  EXPECT_EQ(Shown("lasting_slash").size(), 2u);
  HitFxManager::Instance()->ShowHitFx(HittedSkill::SlashExplosion, *defender->hitPoint);
  EXPECT_TRUE(Shown("lasting_slash").empty());
  EXPECT_EQ(Shown("slash_nova").size(), 1u);
}

TEST_F(WeaponsTest, AGhostStabLeavesAFadingImageBeyondTheOpponent) {
  Begin(EquipmentType::Dagger);
  const Vec3 stand = attacker->GetNode().Position();
  Fire(AttackSkill::Melee_GhostMovementStab);
  // The stab sends out an image, and firing it must not move the fighter itself.
  EXPECT_EQ(attacker->GetNode().Position(), stand);
  Wait(0.75f);

  // A reference to the living list, so the last check sees the ghost being removed.
  const std::vector<GhostEffect::GhostObject>& ghosts = attacker->GetGhostEffect()->Ghosts();
  ASSERT_EQ(ghosts.size(), 1u);
  ASSERT_EQ(ghosts[0].meshInfoList.size(), 3u) << "the body and two daggers";
  // The image stands about 2 units past the opponent along -x, with some room because a pose
  // shifts the centre of the mesh.
  EXPECT_NEAR(ghosts[0].meshInfoList[0].mesh->Bounds().Center().x, defender->GetNode().Position().x - 2, 0.4f);
  EXPECT_NEAR(ghosts[0].FadedMaterial().alpha, 0.4f, 0.02f);
  Wait(0.8f);
  EXPECT_TRUE(ghosts.empty());
}

}  // namespace
}  // namespace game
