/*
 * Plays an animator graph on a tree of bones. In the animation phase AnimationSystem calls Advance
 * on each enabled Animator, which moves every layer on by one step, follows at most one transition
 * in each, then lays the clips over one another and reports the root motion. Clip events and state
 * behaviours are called in the middle of this and may call Reset. The methods that make such calls
 * therefore compare resetCount before and after, and return false to abandon the frame.
 */
#include "engine/animation/animator.h"

#include "engine/animation/animator_graph.h"
#include "engine/animation/poser.h"
#include "engine/core/active_list.h"
#include "engine/core/per_run.h"
#include "engine/core/time.h"
#include "engine/scene/registry.h"
#include "engine/scene/world.h"

namespace engine {

REGISTER_COMPONENT(Animator);

namespace {

constexpr float kStanceFade = 0.25f;
// How much weight a state's blended clip gains or loses in a second.
constexpr float kBlendRate = 10;

struct AnimationSystem : Owner {
  AnimationSystem() {
    World::On(Phase::Animation) +=
        {this, [this] { animators.ForEach([](Animator& animator) { animator.Advance(Time::Delta()); }); }};
  }

  ActiveList<Animator> animators;
};

}  // namespace

// Where one layer stands.
struct Animator::LayerRun {
  int index = 0;
  const AnimatorLayer* layer = nullptr;
  // This animator's copies, state by state.
  std::vector<std::vector<Polymorphic<StateBehaviour>>> behaviours;

  const AnimatorState* state = nullptr;
  const AnimatorState* nextState = nullptr;
  // Counted in lengths of the state, so 1.5 is halfway through the second round. It is not
  // wrapped.
  float time = 0;

  // The last state that had a clip, and how far that has played.
  const Clip* shownClip = nullptr;
  float shownTime = 0;
  float blendWeight = 0;
  float blendTime = 0;
};

Animator::Animator() = default;
Animator::~Animator() = default;

void Animator::AfterRead(const Reader& in) const {
  in.Require(static_cast<bool>(graph), "needs a graph");
  const Rig& rig = graph->rig;
  in.Require(rig.body.empty() || GetNode().FindDeep(rig.body), "there is no bone \"" + rig.body + "\"");
  for (const Track& track : rig.Tracks()) {
    const Node* bone = GetNode().FindDeep(track.bone);
    in.Require(bone != nullptr, "there is no bone \"" + track.bone + "\"");
    // A limb's bone must lie at least three levels below this node. The first test also keeps the
    // second from looking above the node.
    const bool hasTwoBonesAbove = bone->Parent() != &GetNode() && bone->Parent()->Parent() != &GetNode();
    in.Require(hasTwoBonesAbove || !rig.FindLimb(track.bone), "the limb \"" + track.bone + "\" needs three bones");
  }
}

void Animator::OnEnable() {
  Prepare();
  PerRun<AnimationSystem>().animators.Add(this);
}

void Animator::OnDisable() {
  PerRun<AnimationSystem>().animators.Remove(this);
  // Disabling only the component keeps its state for later; when the whole node goes inactive, the
  // animator starts afresh.
  if (!GetNode().IsActive()) Reset();
}

void Animator::Prepare() {
  // The poser doubles as the mark that all this is done. Values and Advance call Prepare as well,
  // so parameters can be set before the first OnEnable.
  if (poser) return;
  poser = std::make_unique<Poser>(graph->rig, GetNode());
  parameters = Parameters(graph->parameters);
  for (const AnimatorLayer& layer : graph->layers) {
    // The layers are filled only here, so references to them stay valid while callbacks run. They
    // point into the graph, which must not change afterwards.
    LayerRun& run = layers.emplace_back();
    run.index = static_cast<int>(layers.size()) - 1;
    run.layer = &layer;
    for (const AnimatorState& state : layer.states) run.behaviours.push_back(state.behaviours);
  }
}

Parameters& Animator::Values() {
  Prepare();
  return parameters;
}

void Animator::Reset() {
  Values().ClearTriggers();
  // Tells an Advance further up the call stack that its state pointers are gone.
  ++resetCount;
  for (LayerRun& run : layers) {
    run.state = run.nextState = nullptr;
    run.shownClip = nullptr;
    run.time = run.blendWeight = 0;
  }
  poser->Cut();
}

// Gives null for an index out of range and for a layer that has not entered a state yet, so the
// getters below fall back to empty values.
const Animator::LayerRun* Animator::FindRun(int layer) const {
  return layer >= 0 && layer < std::ssize(layers) && layers[layer].state ? &layers[layer] : nullptr;
}

std::string_view Animator::StateName(int layer) const {
  const LayerRun* run = FindRun(layer);
  return run ? run->state->name : std::string_view();
}

float Animator::NormalizedTime(int layer) const {
  const LayerRun* run = FindRun(layer);
  return run ? run->time : 0;
}

// Holds a clip only while the OnStateExit hooks run, since Take sets nextState just for them.
// Otherwise the span is empty.
std::span<const Clip> Animator::NextClips(int layer) const {
  const LayerRun* run = FindRun(layer);
  const Clip* clip = run && run->nextState ? run->nextState->clip : nullptr;
  return {clip, clip ? 1u : 0u};
}

void Animator::Advance(float deltaTime) {
  Prepare();
  const float seconds = deltaTime * speed;
  Stride stride;
  for (LayerRun& run : layers) {
    // After a reset nothing is posed and no root motion is sent; the next Advance enters the first
    // states again.
    if (!run.layer->states.empty() && !AdvanceLayer(run, seconds, stride)) return;
  }
  ShowPose(seconds);
  onRootMotion({GetNode().Forward() * stride.travel, AngleAxis(stride.turn, kUp)});
}

bool Animator::AdvanceLayer(LayerRun& run, float seconds, Stride& stride) {
  // The first step only enters state 0; its time begins to run with the next one.
  if (!run.state) return Enter(run, 0);
  // The order matters: if a clip event caused a reset, run.state is null and Notify must not be
  // reached.
  if (!PlayClip(run, seconds, stride) || !Notify(run, &StateBehaviour::OnStateUpdate)) return false;

  // Cleared before the match, so these parameters cannot set off a transition from this state.
  // Those in discardsUnmatched get one chance first, and are dropped only if nothing matched.
  parameters.Clear(run.state->discards);
  if (const Transition* transition = run.layer->FirstMatch(*run.state, run.time, parameters))
    return Take(run, *transition);
  parameters.Clear(run.state->discardsUnmatched);
  return true;
}

bool Animator::PlayClip(LayerRun& run, float seconds, Stride& stride) {
  const float before = run.time;
  // Half a second in a state of two seconds adds 0.25.
  run.time += seconds / run.state->Seconds();
  const Clip* clip = run.state->clip;
  if (!clip) return true;

  run.shownTime = run.time;
  const Stride from = clip->StrideAt(before);
  const Stride to = clip->StrideAt(run.time);
  // Only the difference over this step is added, so the strides of several layers sum up to one
  // movement.
  stride.travel += to.travel - from.travel;
  stride.turn += to.turn - from.turn;

  const unsigned resetsBefore = resetCount;
  // Uses the local clip, because a handler that resets clears run.state. The remaining events are
  // still sent, and the result reports the reset.
  for (const Clip::Cue& event : clip->events) {
    if (clip->Passes(event, before, run.time)) onClipEvent(event.name);
  }
  return resetCount == resetsBefore;
}

bool Animator::Take(LayerRun& run, const Transition& transition) {
  // Parameters are used up before any hook runs, so what a behaviour sets on exit or entry is not
  // wiped by this transition.
  parameters.Consume(transition.conditions);
  parameters.Clear(transition.clears);
  run.nextState = &run.layer->states[transition.to];
  if (!Notify(run, &StateBehaviour::OnStateExit)) return false;
  run.nextState = nullptr;
  return Enter(run, transition.to);
}

bool Animator::Enter(LayerRun& run, int state) {
  run.state = &run.layer->states[state];
  run.time = 0;
  // A state without a clip leaves the last shown clip and its time alone, so the layer holds that
  // pose and no fade starts.
  if (run.state->clip) {
    run.shownClip = run.state->clip;
    run.shownTime = run.blendWeight = 0;
    poser->StartFade(run.state->fade);
  }
  return Notify(run, &StateBehaviour::OnStateEnter);
}

bool Animator::Notify(LayerRun& run, Hook hook) {
  const unsigned resetsBefore = resetCount;
  const StateInfo info{run.time, run.index};
  // The distance from the first state is the state's index, which matches the order in which
  // Prepare copied the behaviours.
  for (const Polymorphic<StateBehaviour>& behaviour : run.behaviours[run.state - run.layer->states.data()]) {
    (behaviour.Get()->*hook)(*this, info);
    // Stops at once, since the remaining behaviours belong to a state that the layer has already
    // left.
    if (resetCount != resetsBefore) return false;
  }
  return true;
}

// The stance is laid first and the layers follow in the graph's order, each over what is already
// there.
void Animator::ShowPose(float seconds) {
  ChooseStance();
  poser->BeginPose();
  if (stance) {
    // From 0.9, a step of 0.4 s in a clip of 2 s gives 1.1, which wraps to 0.1. A change of stance
    // does not restart this time, so the new clip goes on from the same fraction.
    stanceTime = Repeat(stanceTime + seconds / stance->length, 1);
    poser->Lay(*stance, stanceTime);
  }
  for (LayerRun& run : layers) {
    if (run.shownClip) ShowLayer(run, seconds);
  }
  poser->ShowPose(seconds);
}

void Animator::ChooseStance() {
  const AnimatorGraph::Stances& stances = graph->stances;
  if (stances.clips.empty()) return;
  const int choice = static_cast<int>(parameters.At(stances.parameter));
  // The parameter is cut to a whole number, so 2.9 picks clip 2; a choice out of range picks the
  // first clip.
  const Clip* chosen = stances.clips[choice >= 0 && choice < std::ssize(stances.clips) ? choice : 0];
  if (std::exchange(stance, chosen) != chosen) poser->StartFade(kStanceFade);
}

void Animator::ShowLayer(LayerRun& run, float seconds) {
  poser->Lay(*run.shownClip, run.shownTime);
  // The state is set here, because Advance gives up before posing once a reset has cleared it.
  const AnimatorState::Overlay& blend = run.state->blend;
  if (!blend.clip) return;

  const float amount = parameters.At(blend.parameter);
  const float step = kBlendRate * seconds;
  // Moves towards the target by at most 10 per second: in a frame of 0.02 s by 0.2, so a full
  // blend takes five frames.
  run.blendWeight += std::clamp(Clamp01(std::abs(amount)) - run.blendWeight, -step, step);
  // The signed amount sets the speed while its size sets the weight, so -0.5 plays the clip
  // backwards at half speed and half weight.
  run.blendTime = Repeat(run.blendTime + amount * seconds / blend.clip->length, 1);
  poser->Lay(*blend.clip, run.blendTime, run.blendWeight);
}

}  // namespace engine
