#pragma once

#include <span>

#include "game/prelude.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace game {

class TutorialDialog;

// The lesson of one guided level. `SetUp` runs at each of the player's turns; `miniStep` is how far the lesson has got.
class UITutorialStep : public Component {
 public:
  virtual void SetUp(TutorialDialog& owner) = 0;
  virtual void Run() {}
  virtual void Rewind() {}
  virtual void Rewind(int /*toMiniStep*/) {}
  // Back to how it was before its first showing.
  virtual void Forget() { miniStep = keptMiniStep = 0; }
  // A level is set up or replayed: keeps how far the lesson has got, and drops what the last attempt left pending.
  virtual void PrepareForLevel() { keptMiniStep = miniStep; }
  // The turn just shown never began, and the level will be set up again: its showing does not count.
  void TakeBackTurn() { miniStep = keptMiniStep; }

 protected:
  // One of two buttons that are taught in turn, put together for a call.
  struct Choice {
    Button& button;
    Node& hand;
    Node& highlight;
    std::span<const Ref<Image>> images;
  };

  // Lights up the one and greys out the other.
  static void Recommend(const Choice& chosen, const Choice& other);
  static void BounceHand(Node& hand);

  int miniStep = 0;

 private:
  int keptMiniStep = 0;
};

// A lesson with a tap prompt of its own, which stands in for the in-game view's attack button.
class UITutorialAttackStep : public UITutorialStep {
 public:
  FIELDS(tapToPlayObj, tapToPlayBtn)

  void Attack();

 protected:
  void ShowTapPrompt(bool isShown) const;

 private:
  Ref<Node> tapToPlayObj;
  Ref<Button> tapToPlayBtn;
};

}  // namespace game
