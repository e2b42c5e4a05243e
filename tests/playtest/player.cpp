/*
 * Finds interface nodes by path, tells what a tap can reach, and taps through the input system.
 * Each query walks the active nodes of the scene afresh by `ForEachInterfaceNode`, which pairs a
 * node with the screen it belongs to, so nothing found is kept between frames. The waiting methods
 * share `WaitFor`, which steps the game until a condition holds or the time is up; `Tap` and
 * `Expect` wait in this way before they act or compare.
 */
#include "playtest/player.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"
#include "game/screens/framework/base_view.h"
#include "playtest/headless_game.h"

namespace playtest {
namespace {

using namespace engine;
using Visit = std::function<void(const std::string& screen, Node& node)>;

constexpr int kFinger = 0;

// What lies on a canvas but in no screen, such as an ad, goes by the canvas's name.
void Walk(Node& node, const std::string* screen, const Visit& visit) {
  if (!node.IsActiveSelf()) return;
  if (const auto* view = node.Get<game::BaseView>()) {
    // A view takes over as the screen even inside another view, whereas a canvas does so only
    // where no screen is known yet.
    screen = &view->name;
  } else if (!screen && node.Get<Canvas>()) {
    screen = &node.name;
  }
  if (screen) visit(*screen, node);
  for (Node* child : node.Children()) Walk(*child, screen, visit);
}

void ForEachInterfaceNode(const Visit& visit) {
  for (Node* root : Scene::Top().Children()) Walk(*root, nullptr, visit);
}

// Whether the node has the last of `names` and the others are among its ancestors, in order.
bool Matches(const Node& node, std::string_view names) {
  // The last name must be the node's own, and the rest may match at any ancestor, so names in
  // between can be left out. For "a/c" and a node c below b below a: c fits, b is passed over, a
  // fits.
  const std::size_t slash = names.rfind('/');
  if (node.name != names.substr(slash + 1)) return false;
  if (slash == names.npos) return true;
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (Matches(*above, names.substr(0, slash))) return true;
  }
  return false;
}

Node* FindFirst(std::string_view path, bool (*accepts)(const Node&)) {
  // The first match wins, parents before children. "Result/btnClose" compares the screen with
  // "Result" and gives "btnClose" to `Matches`; without a slash, the first accepted node of that
  // screen is the answer.
  const std::size_t slash = path.find('/');
  Node* found = nullptr;
  ForEachInterfaceNode([&](const std::string& screen, Node& node) {
    if (found || screen != path.substr(0, slash)) return;
    if ((slash == path.npos || Matches(node, path.substr(slash + 1))) && accepts(node)) found = &node;
  });
  return found;
}

bool IsReady(const Node& node) {
  return node.Get<Control>() ? Ui::FindTapPoint(node).has_value() : Ui::IsVisible(node);
}

std::string OnOneLine(std::string text) {
  // The search resumes at the replaced spot, which now holds a backslash and an n, so it cannot
  // find the same break again.
  for (std::size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at)) text.replace(at, 1, "\\n");
  return text;
}

}  // namespace

Node* Player::FindReady(std::string_view path) { return FindFirst(path, IsReady); }

std::string Player::TextOf(std::string_view path) {
  // Being visible is enough here, so the caption of a button can be read even while no tap reaches
  // the button.
  const Node* node = FindFirst(path, Ui::IsVisible);
  const Label* label = node ? node->GetInChildren<Label>() : nullptr;
  if (!label) throw Failure(fmt::format("no label {} is visible", path));
  return label->Text();
}

std::vector<Target> Player::Targets() {
  std::vector<Target> targets;
  ForEachInterfaceNode([&](const std::string& screen, Node& node) {
    if (!node.Get<Control>()) return;
    if (const std::optional<Vec2> point = Ui::FindTapPoint(node)) targets.push_back({screen, &node, *point});
  });
  return targets;
}

std::string Player::ListTargets() {
  std::string list;
  for (const Target& target : Targets()) list += fmt::format(" {}/{}", target.screen, target.node->name);
  return list.empty() ? " nothing" : list;
}

std::vector<std::string> Player::Describe() {
  std::vector<std::string> lines;
  ForEachInterfaceNode([&](const std::string& screen, Node& node) {
    const bool isControl = node.Get<Control>() != nullptr;
    // A control is described with a label from its children, and that label may get a line of its
    // own as well.
    const Label* label = isControl ? node.GetInChildren<Label>() : node.Get<Label>();
    if ((!label && !isControl) || !Ui::IsVisible(node)) return;

    std::string line = fmt::format("{}/{}", screen, node.name);
    if (label) line += fmt::format("  \"{}\"", OnOneLine(label->Text()));
    if (isControl) line += IsReady(node) ? "  [tap]" : "  [out of reach]";
    lines.push_back(std::move(line));
  });
  return lines;
}

Node& Player::Until(std::string_view path, float seconds) {
  WaitFor([path] { return Sees(path); }, path, seconds);
  // No frame passes between the last look of `WaitFor` and this one, so the node is still there.
  return *FindReady(path);
}

void Player::UntilGone(std::string_view path, float seconds) {
  WaitFor([path] { return !FindFirst(path, Ui::IsVisible); }, fmt::format("the end of {}", path), seconds);
}

void Player::WaitFor(const std::function<bool()>& condition, std::string_view what, float seconds) {
  const double deadline = game.Seconds() + seconds;
  while (!condition()) {
    // The condition is tested first, so it gets a look even with 0 s to wait, and another after
    // the last step. Stepped time counts in a paused game too, so a wait there also ends.
    if (game.Seconds() >= deadline) {
      throw Failure(fmt::format("waited {} s for {}; a tap reaches{}", seconds, what, ListTargets()));
    }
    game.Step();
  }
}

void Player::Tap(std::string_view path) {
  const Node& node = Until(path);
  if (!node.Get<Control>()) throw Failure(fmt::format("{} is not a control", path));
  // For a control, being ready means having a tap point, so there is one to take here.
  TapAt(*Ui::FindTapPoint(node));
}

void Player::TapAt(Vec2 screenPoint) {
  // Each phase gets its own frame, so that the game sees the finger down before it is lifted.
  for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
    Input::ReportTouch(kFinger, phase, screenPoint);
    game.Step();
  }
}

void Player::Expect(std::string_view path, std::string_view text) {
  WaitFor([path] { return FindFirst(path, Ui::IsVisible) != nullptr; }, path);
  // With both texts on one line, a script can write a line break in the label as \n.
  const std::string shown = OnOneLine(TextOf(path));
  if (shown != OnOneLine(std::string(text)))
    throw Failure(fmt::format("{} reads \"{}\", not \"{}\"", path, shown, text));
}

}  // namespace playtest
