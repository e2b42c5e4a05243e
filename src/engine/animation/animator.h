#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/parameters.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/content.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class AnimatorGraph;
class Poser;
struct Transition;

// How far a frame's animation would carry the object, in world space.
struct RootMotion {
  Vec3 deltaPosition{};
  Quat deltaRotation = kNoRotation;
};

// Plays a graph of states on the bones below its node (see docs/animation.md). Each frame, layer by layer, it advances
// time, runs the state's behaviours, drops the triggers that the state discards and takes the first transition that
// matches. A transition is one step, exit and then enter; the cross-fade that follows is only for the eye.
// Disabling the component pauses it; deactivating its node resets it.
class Animator final : public Component {
 public:
  FIELDS(graph, speed)

  Animator();
  ~Animator() override;
  void AfterRead(const Reader& in) const;

  [[nodiscard]] static constexpr int IdOf(std::string_view name) { return ParameterId(name); }

  // A parameter that the graph lacks is logged, and reads as zero.
  void SetInteger(int id, int value) { Values().Set(id, static_cast<float>(value)); }
  void SetFloat(int id, float value) { Values().Set(id, value); }
  void SetBool(int id, bool value) { Values().Set(id, value ? 1 : 0); }
  // A trigger stays set until a transition consumes it or a state discards it.
  void SetTrigger(int id) { Values().Fire(id); }
  void ResetTrigger(int id) { Values().Set(id, 0); }
  [[nodiscard]] int GetInteger(int id) { return static_cast<int>(GetFloat(id)); }
  [[nodiscard]] float GetFloat(int id) { return Values().Get(id); }
  [[nodiscard]] bool GetBool(int id) { return GetFloat(id) != 0; }

  // Clears the triggers and leaves every state without its exit calls; the next frame enters the first states anew.
  // The other parameters keep their values. A behaviour may call it.
  void Reset();

  // Empty before the first frame and after a reset.
  [[nodiscard]] std::string_view StateName(int layer) const;
  [[nodiscard]] float NormalizedTime(int layer) const;
  // During exit calls, the clips of the state that follows; empty at any other time, and for a state without a clip.
  [[nodiscard]] std::span<const Clip> NextClips(int layer) const;

  [[nodiscard]] const AnimatorGraph& Graph() const { return *graph; }
  // Plays one frame. The engine calls it for every running animator.
  void Advance(float deltaTime);

  float speed = 1;
  // Called every frame, also with no movement. The animator never moves its own node.
  Callback<const RootMotion&> onRootMotion;
  // Raised with the name of each event that a playing clip passes.
  Event<std::string_view> onClipEvent;

 private:
  struct LayerRun;
  using Hook = void (StateBehaviour::*)(Animator&, const StateInfo&);

  void OnEnable() override;
  void OnDisable() override;

  // Methods work before the component has come to life, so what it needs at run time is made on first use.
  void Prepare();
  [[nodiscard]] Parameters& Values();
  [[nodiscard]] const LayerRun* FindRun(int layer) const;

  // These return false once a callback has reset the animator, which ends the frame.
  bool AdvanceLayer(LayerRun& run, float seconds, Stride& stride);
  bool PlayClip(LayerRun& run, float seconds, Stride& stride);
  bool Take(LayerRun& run, const Transition& transition);
  bool Enter(LayerRun& run, int state);
  bool Notify(LayerRun& run, Hook hook);

  void ShowPose(float seconds);
  void ChooseStance();
  void ShowLayer(LayerRun& run, float seconds);

  Shared<AnimatorGraph> graph;
  Parameters parameters;
  std::vector<LayerRun> layers;
  std::unique_ptr<Poser> poser;
  const Clip* stance = nullptr;
  float stanceTime = 0;
  unsigned resetCount = 0;
};

}  // namespace engine
