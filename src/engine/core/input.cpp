/*
 * Gathers what the host reports and turns it into input that holds still for a whole frame. Touch
 * and key reports wait in the run's state until `BeginFrame` moves them into the part that the
 * queries read; the screen alone changes at once.
 */
#include "engine/core/input.h"

#include <bitset>
#include <functional>
#include <utility>

#include "engine/core/per_run.h"

namespace engine {
namespace {

using KeySet = std::bitset<static_cast<std::size_t>(Key::Count)>;

struct KeyState {
  KeySet held;
  KeySet pressed;
  std::string text;
};

struct InputState {
  Screen screen;
  std::vector<Touch> touches;
  std::vector<Touch> reports;
  KeyState keys;
  KeyState nextKeys;
};

InputState& State() { return PerRun<InputState>(); }

// False when the finger has already landed or lifted in this frame, so that the report must wait.
bool Apply(const Touch& report, std::vector<Touch>& touches) {
  const auto touch = std::ranges::find(touches, report.fingerId, &Touch::fingerId);
  if (touch == touches.end()) {
    // A move or lift of an unknown finger is dropped, yet counts as handled, so it does not block
    // the queue.
    if (report.phase == TouchPhase::Began) touches.push_back(report);
    return true;
  }
  if (touch->phase == TouchPhase::Began || touch->HasLifted()) return false;
  // Several moves in one frame add up: from x = 10, reports at 14 and 20 leave a delta of 10.
  touch->delta += report.position - touch->position;
  touch->position = report.position;
  touch->phase = report.HasLifted() ? report.phase : TouchPhase::Moved;
  return true;
}

}  // namespace

const std::vector<Touch>& Input::Touches() { return State().touches; }
bool Input::IsHeld(Key key) { return State().keys.held[ToInt(key)]; }
bool Input::WasPressed(Key key) { return State().keys.pressed[ToInt(key)]; }
const std::string& Input::TypedText() { return State().keys.text; }
const Screen& Input::GetScreen() { return State().screen; }

void Input::ReportTouch(int fingerId, TouchPhase phase, Vec2 position) {
  State().reports.push_back({fingerId, phase, position});
}

void Input::ReportKey(Key key, bool isDown) {
  KeyState& keys = State().nextKeys;
  keys.held[ToInt(key)] = isDown;
  // A release leaves this bit alone, so a key that goes down and up between two frames still reads
  // as pressed.
  if (isDown) keys.pressed.set(ToInt(key));
}

void Input::ReportText(std::string_view text) { State().nextKeys.text += text; }
void Input::SetScreen(const Screen& screen) { State().screen = screen; }

void Input::BeginFrame() {
  InputState& state = State();
  // Held keys carry over into the next frame's state, while presses and text start empty.
  state.keys = std::exchange(state.nextKeys, {.held = state.nextKeys.held});

  // A lifted touch has had its frame by now. It must go before the reports are applied, or the
  // same finger could not land again.
  std::erase_if(state.touches, std::mem_fn(&Touch::HasLifted));
  for (Touch& touch : state.touches) touch = {touch.fingerId, TouchPhase::Stationary, touch.position};
  // Stops at the first report that must wait, and those behind it wait too, which keeps the order
  // across fingers.
  auto report = state.reports.begin();
  while (report != state.reports.end() && Apply(*report, state.touches)) ++report;
  state.reports.erase(state.reports.begin(), report);
}

}  // namespace engine
