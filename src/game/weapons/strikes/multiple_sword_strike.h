#pragma once

#include "game/prelude.h"
#include "game/weapons/projectiles/bullet.h"

namespace engine {
class MeshHandle;
class MeshRenderer;
}  // namespace engine

namespace game {

class PlayerController;

// One conjured sword of the ring: it appears, pulses and dashes into its target.
class SingleSwordStrike final : public Component {
 public:
  FIELDS(effectAppear, mainSword, explosion, mesh)

  void AfterRead(const Reader& in) const;
  void MoveSword(Node& target, const BulletInfo& bulletInfo, const MeshHandle& swordMesh, Vec3 scale, bool isPlaySound);
  // Stops it and hides its parts.
  void Restart();

 private:
  void OnDisable() override;

  void Pulse(bool isPlaySound);
  void Dash(bool isPlaySound);
  void Burst(bool isPlaySound);

  Ref<Node> effectAppear;
  // Carries the `Bullet`.
  Ref<Node> mainSword;
  Ref<Node> explosion;
  Ref<MeshRenderer> mesh;
  Ref<Node> aim;
  BulletInfo flight;
  // The stage that is under way.
  Tween tween;
};

// The dual swords' throw: a copy of the sword spins to the opponent, conjures a ring of swords round it and flies back.
// Every hit is a finishing blow.
class MultipleSwordStrike final : public Component {
 public:
  FIELDS(singleSword, meshFilter, explosionSingleSword, swords, singleSwordChild)

  void AfterRead(const Reader& in) const;
  // The pose and the mesh are the held sword's. Calls back when the copy is back there, or is put away before that.
  void Move(Vec3 position, Vec3 euler, Vec3 scale, PlayerController& target, const MeshHandle& mesh,
            Callback<> callback);
  // Shows the ring and starts `Strike`.
  void Run(Node& target, const std::string& tag);
  Routine Strike(Ref<Node> target, std::string tag);

 private:
  void Update() override;
  void OnDisable() override;

  void ShowThrownSword();
  void OnSwordHit(PlayerController& target);
  void FlyBack();
  void HandBack();

  // The holder, which stays where the sword was thrown from.
  Ref<Node> singleSword;
  Ref<MeshRenderer> meshFilter;
  Ref<Node> explosionSingleSword;
  std::vector<Ref<SingleSwordStrike>> swords;
  // Carries the `Bullet`.
  Ref<Node> singleSwordChild;

  // While false, the thrown sword spins.
  bool isEnd = true;
  Callback<> onBack;
  Tween homeward;
};

}  // namespace game
