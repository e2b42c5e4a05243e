#pragma once

#include <string>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/math.h"

namespace engine {

// clang-format off
ENUM(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
     Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
     Space, Enter, Escape, Backspace, Left, Right, Up, Down, F12, Count);
// clang-format on

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are pixels of the game's picture, from its bottom left corner.
struct Touch {
  [[nodiscard]] bool HasLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }

  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};
};

struct Screen {
  Vec2 size{540, 960};
  float dotsPerInch = 96;
};

// What the player does, as it stands in this frame. The mouse is a finger.
class Input {
 public:
  [[nodiscard]] static const std::vector<Touch>& Touches();
  [[nodiscard]] static bool IsHeld(Key key);
  [[nodiscard]] static bool WasPressed(Key key);
  [[nodiscard]] static const std::string& TypedText();
  [[nodiscard]] static const Screen& GetScreen();

  // For the host. Reports wait for the next frame; a finger that lands and lifts between two frames gets a frame for
  // each, so that no tap is lost.
  static void ReportTouch(int fingerId, TouchPhase phase, Vec2 position);
  static void ReportKey(Key key, bool isDown);
  static void ReportText(std::string_view text);
  static void SetScreen(const Screen& screen);

 private:
  friend class World;
  static void BeginFrame();
};

}  // namespace engine
