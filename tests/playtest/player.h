#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace playtest {

class HeadlessGame;

// The game did not do what was expected of it.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A control that a tap would work right now.
struct Target {
  std::string screen;
  engine::Ref<engine::Node> node;
  engine::Vec2 point{};
};

// Looks at the interface and taps it, through the real input path. A path is a screen's name and an object's name below
// it, "Result/btnClose", with more names between them where that is not enough; a screen's name alone is the screen.
// Whatever does not come to pass is thrown as a `Failure`.
class Player {
 public:
  static constexpr float kPatience = 60;

  explicit Player(HeadlessGame& game) : game(game) {}

  // Null unless it is visible and, if it is a control, a tap would reach it.
  [[nodiscard]] static engine::Node* FindReady(std::string_view path);
  [[nodiscard]] static bool Sees(std::string_view path) { return FindReady(path) != nullptr; }
  [[nodiscard]] static std::string TextOf(std::string_view path);
  [[nodiscard]] static std::vector<Target> Targets();
  // Their paths, each after a space.
  [[nodiscard]] static std::string ListTargets();
  // One line for each visible label and control.
  [[nodiscard]] static std::vector<std::string> Describe();

  engine::Node& Until(std::string_view path, float seconds = kPatience);
  void UntilGone(std::string_view path, float seconds = kPatience);
  // `what` names the condition in the failure.
  void WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds = kPatience);
  void Tap(std::string_view path);
  void TapAt(engine::Vec2 screenPoint);
  // Waits for the label, but not for the text.
  void Expect(std::string_view path, std::string_view text);

 private:
  HeadlessGame& game;
};

}  // namespace playtest
