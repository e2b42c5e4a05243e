#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/animation/parameters.h"
#include "engine/animation/rig.h"
#include "engine/animation/state_behaviour.h"
#include "engine/content/polymorphic.h"

namespace engine {

// States and parameters are known by their places in their layer and their graph.
struct Transition {
  std::vector<Condition> conditions;
  // The normalized time before which it is not taken.
  float exitTime = 0;
  // Triggers that it clears besides those it consumes.
  std::vector<int> clears;
  int to = 0;
};

struct AnimatorState {
  // A looping clip laid over the state's own as far as a parameter says; it runs backwards while that is negative.
  struct Overlay {
    const Clip* clip = nullptr;
    int parameter = 0;
  };

  // How long one pass lasts; a state without a clip counts in seconds.
  [[nodiscard]] float Seconds() const { return (clip ? clip->length : 1) / speed; }

  // The first behaviour that is a `T`.
  template <class T>
  [[nodiscard]] const T* Find() const {
    for (const Polymorphic<StateBehaviour>& behaviour : behaviours) {
      if (const auto* match = dynamic_cast<const T*>(behaviour.Get())) return match;
    }
    return nullptr;
  }

  std::string name;
  // Without one, the pose of the state before is held.
  const Clip* clip = nullptr;
  Overlay blend;
  float speed = 1;
  // The seconds of the cross-fade into this state.
  float fade = 0.12f;
  std::vector<Polymorphic<StateBehaviour>> behaviours;
  // Triggers dropped every frame: before the transitions are tried, and after none has matched.
  std::vector<int> discards;
  std::vector<int> discardsUnmatched;
  std::vector<Transition> transitions;
};

// One state machine. It begins in its first state.
struct AnimatorLayer {
  // The first transition that can be taken from `state`, at that normalized time.
  [[nodiscard]] const Transition* FirstMatch(const AnimatorState& state, float time, const Parameters& values) const;

  std::vector<AnimatorState> states;
  // Tried before a state's own, also when they lead to that very state.
  std::vector<Transition> anyState;
};

// All that animators of one kind share: rig, clips, parameters and state machines. See docs/animation.md.
class AnimatorGraph {
 public:
  // The looping clips of which one, chosen by an integer parameter, lies beneath every state's.
  struct Stances {
    int parameter = 0;
    std::vector<const Clip*> clips;
  };

  AnimatorGraph() = default;
  AnimatorGraph(const AnimatorGraph&) = delete;
  AnimatorGraph& operator=(const AnimatorGraph&) = delete;
  void ReadFrom(const Reader& in);

  Rig rig;
  std::vector<Clip> clips;
  std::vector<Parameter> parameters;
  Stances stances;
  std::vector<AnimatorLayer> layers;
};

}  // namespace engine
