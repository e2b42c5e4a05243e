/*
 * Turns the written form of an animation graph into lists that can be run without looking up
 * names, and picks the transition to take at run time. ReadFrom works in a fixed order, clips,
 * parameters, stances, layers, because the later parts refer to the earlier ones. References are
 * resolved while reading: clips become pointers into the graph's clip list, parameters and states
 * become indices. The clip list must therefore not grow or be replaced once a stance or a state
 * points into it. Each layer gets a LayerReader of its own.
 */
#include "engine/animation/animator_graph.h"

#include <algorithm>
#include <map>
#include <sstream>

#include "engine/animation/clip_library.h"
#include "engine/content/content.h"
#include "engine/content/strict_members.h"

namespace engine {
namespace {

constexpr std::string_view kNextState = "next";
constexpr int kNoState = -1;

std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// Relies on Fail not returning, since the end iterator would be dereferenced after it.
const Clip& FindClip(const AnimatorGraph& graph, const Reader& in) {
  const auto found = std::ranges::find(graph.clips, in.Text(), &Clip::name);
  if (found == graph.clips.end()) in.Fail("there is no clip " + Quoted(in.Text()));
  return *found;
}

// Compares ids, not names, and returns the index in the graph's list. Conditions carry that index,
// so testing them later needs no search.
int FindParameter(const AnimatorGraph& graph, std::string_view name, const Reader& in) {
  const auto found = std::ranges::find(graph.parameters, ParameterId(name), &Parameter::id);
  if (found == graph.parameters.end()) in.Fail("there is no parameter " + Quoted(name));
  return static_cast<int>(found - graph.parameters.begin());
}

int ReadParameter(const AnimatorGraph& graph, const Reader& in) { return FindParameter(graph, in.Text(), in); }

// "Name", "!Name", or a name, a comparison and a number.
Condition ParseCondition(const AnimatorGraph& graph, const std::string& text, const Reader& in) {
  using enum Condition::Test;
  static const std::map<std::string, Condition::Test> kTests{
      {"==", Equal}, {"!=", NotEqual}, {">", Greater}, {"<", Less}};
  // Words are split at spaces: "Speed > 0.5" gives a name, a test and a number, while "Speed>0.5"
  // is taken as one long name.
  std::istringstream words(text);
  std::string name;
  std::string test;
  words >> name >> test;
  if (test.empty()) {
    const bool isNegated = name.starts_with('!');
    return {FindParameter(graph, name.substr(isNegated ? 1 : 0), in), isNegated ? Equal : NotEqual};
  }
  float operand = 0;
  std::string rest;
  // A known test, one number and nothing more: "Speed > 1 2" is refused for its last word.
  in.Require(kTests.contains(test) && words >> operand && !(words >> rest), Quoted(text) + " is not a condition");
  return {FindParameter(graph, name, in), kTests.at(test), operand};
}

// Reads one layer. The states that a transition holds in place are put after the named ones.
class LayerReader {
 public:
  explicit LayerReader(const AnimatorGraph& graph) : graph(graph) {}

  // Takes two passes: the first only registers the names, so that a transition can lead to a state
  // written further down, and the second fills the states in the same order. The result is moved
  // out, so a reader serves one layer.
  AnimatorLayer Read(const Reader& in) {
    RequireKnownMembers(in, {"states", "anyState"});
    if (!in.Has("states")) return {};
    const Reader named = in.Member("states");
    named.ForEachMember([&](const std::string& name, const Reader&) { layer.states.emplace_back().name = name; });
    // Fixed before any state is read, because states held in place then grow the list. Lookups by
    // name stop at this count.
    namedCount = StateCount();

    int place = 0;
    named.ForEachMember([&](const std::string&, const Reader& state) {
      ReadState(place, namedCount, state);
      ++place;
    });
    layer.anyState = ReadTransitions(in, "anyState", kNoState);
    return std::move(layer);
  }

 private:
  [[nodiscard]] int StateCount() const { return static_cast<int>(layer.states.size()); }

  // Builds the state in a local and stores it by index at the end: reading its transitions may
  // append states and reallocate the list, which would leave a reference to the slot dangling.
  void ReadState(int place, int endOfRun, const Reader& in) {
    RequireKnownMembers(
        in, {"clip", "blend", "speed", "fade", "behaviours", "discards", "discardsUnmatched", "transitions"});
    AnimatorState state;
    if (in.Has("clip")) state.clip = &FindClip(graph, in.Member("clip"));
    if (in.Has("blend")) state.blend = ReadOverlay(in.Member("blend"));
    ReadIfPresent(state.speed, in, "speed");
    ReadIfPresent(state.fade, in, "fade");
    ReadIfPresent(state.behaviours, in, "behaviours");
    // AnimatorState::Seconds divides by the speed.
    in.Require(state.speed > 0, "the speed must be above 0");
    state.discards = ReadTriggers(in, "discards");
    state.discardsUnmatched = ReadTriggers(in, "discardsUnmatched");
    // What "next" means here: the following place in the same run, or none for the last. With
    // named states at 0 and 1 and a list of three at 2 to 4, state 3 gets 4, while 1 and 4 get
    // none.
    state.transitions = ReadTransitions(in, "transitions", place + 1 < endOfRun ? place + 1 : kNoState);
    // A state held in place has no written name and takes its clip's; without a clip its name
    // stays empty.
    state.name = place >= namedCount && state.clip ? state.clip->name : layer.states[place].name;
    layer.states[place] = std::move(state);
  }

  [[nodiscard]] AnimatorState::Overlay ReadOverlay(const Reader& in) const {
    RequireKnownMembers(in, {"clip", "parameter"});
    return {&FindClip(graph, in.Member("clip")), ReadParameter(graph, in.Member("parameter"))};
  }

  [[nodiscard]] std::vector<int> ReadTriggers(const Reader& in, std::string_view key) const {
    std::vector<int> places;
    ForEachEntry(in, key, [&](const Reader& name) {
      places.push_back(ReadParameter(graph, name));
      name.Require(graph.parameters[places.back()].IsTrigger(), "expected a trigger");
    });
    return places;
  }

  std::vector<Transition> ReadTransitions(const Reader& in, std::string_view key, int nextState) {
    std::vector<Transition> transitions;
    ForEachEntry(in, key, [&](const Reader& entry) { transitions.push_back(ReadTransition(entry, nextState)); });
    return transitions;
  }

  Transition ReadTransition(const Reader& in, int nextState) {
    RequireKnownMembers(in, {"when", "exitTime", "clears", "to"});
    Transition transition;
    std::istringstream conditions(in.Has("when") ? in.Member("when").Text() : "");
    // Commas separate conditions that must all hold, as in "Speed > 0.5, !Grounded". Without
    // "when" the list stays empty and only the exit time counts.
    for (std::string text; std::getline(conditions, text, ',');) {
      transition.conditions.push_back(ParseCondition(graph, text, in.Member("when")));
    }
    ReadIfPresent(transition.exitTime, in, "exitTime");
    transition.clears = ReadTriggers(in, "clears");
    const Reader to = in.Member("to");
    transition.to = to.IsList() ? ReadRun(to) : FindState(to, nextState);
    return transition;
  }

  // Claims places for the whole run before reading any of it, so the run stays consecutive even if
  // one of its states holds a further list. With 5 states so far, a list of 3 takes 5 to 7 and
  // returns 5.
  int ReadRun(const Reader& in) {
    in.Require(in.Size() > 0, "needs at least one state");
    const int first = StateCount();
    const int end = first + static_cast<int>(in.Size());
    layer.states.resize(end);
    for (int place = first; place < end; ++place) ReadState(place, end, in.At(place - first));
    return first;
  }

  [[nodiscard]] int FindState(const Reader& in, int nextState) const {
    // The keyword is tested first, so a state with this very name cannot be reached by it.
    if (in.Text() == kNextState) {
      in.Require(nextState != kNoState, "no state follows this one");
      return nextState;
    }
    const std::span named(layer.states.data(), namedCount);
    const auto found = std::ranges::find(named, in.Text(), &AnimatorState::name);
    if (found == named.end()) in.Fail("there is no state " + Quoted(in.Text()));
    return static_cast<int>(found - named.begin());
  }

  const AnimatorGraph& graph;
  AnimatorLayer layer;
  int namedCount = 0;
};

// One library reads all sets in turn, so a later set can build on the poses and clips of an
// earlier one, and a clip's name must be unique across them.
std::vector<Clip> ReadClips(Rig& rig, const Reader& graph) {
  ClipLibrary library(rig);
  ForEachEntry(graph, "clipSets", [&](const Reader& set) {
    if (!set.IsText()) return library.ReadSet(set);
    set.Require(Content::Exists(set.Text()), "there is no file " + Quoted(set.Text()));
    Content::Read(set.Text(), [&](const Reader& file) { library.ReadSet(file); });
  });
  return library.TakeClips();
}

AnimatorGraph::Stances ReadStances(const AnimatorGraph& graph, const Reader& in) {
  RequireKnownMembers(in, {"parameter", "clips"});
  AnimatorGraph::Stances stances{ReadParameter(graph, in.Member("parameter")), {}};
  ForEachEntry(in, "clips", [&](const Reader& name) { stances.clips.push_back(&FindClip(graph, name)); });
  return stances;
}

}  // namespace

// Goes by written order, so an earlier transition hides a later one that also matches. It consumes
// no triggers; null means that none matched.
const Transition* AnimatorLayer::FirstMatch(const AnimatorState& state, float time, const Parameters& values) const {
  for (const std::vector<Transition>* candidates : {&anyState, &state.transitions}) {
    for (const Transition& transition : *candidates) {
      if (time >= transition.exitTime && values.Meet(transition.conditions)) return &transition;
    }
  }
  return nullptr;
}

void AnimatorGraph::ReadFrom(const Reader& in) {
  RequireKnownMembers(in, {"rig", "clipSets", "parameters", "stances", "layers"});
  ReadIfPresent(rig, in, "rig");
  clips = ReadClips(rig, in);
  std::map<std::string, ParameterKind> declared;
  ReadIfPresent(declared, in, "parameters");
  // The map is sorted by name, so a parameter's place follows that order and not the written one.
  for (const auto& [name, kind] : declared) parameters.push_back({ParameterId(name), kind});
  if (in.Has("stances")) stances = ReadStances(*this, in.Member("stances"));
  ForEachEntry(in, "layers", [&](const Reader& layer) { layers.push_back(LayerReader(*this).Read(layer)); });
  // A layer without states is passed over; a graph with none would leave its animator nothing to begin in.
  const auto hasStates = [](const AnimatorLayer& layer) { return !layer.states.empty(); };
  in.Member("layers").Require(std::ranges::any_of(layers, hasStates), "needs a layer with states");
}

}  // namespace engine
