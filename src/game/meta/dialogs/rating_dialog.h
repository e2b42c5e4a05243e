#pragma once

#include "game/screens/framework/dialog.h"

namespace engine {
class Button;
}

namespace game {

// "Rating" asks for stars, once, and sends a pleased player on to the store page.
class RatingDialog final : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, starsBtn)

  // A star made of a lit and an unlit picture.
  struct StarStatus {
    FIELDS(parentObj, active, inActive)

    void Active() const { Light(true); }
    void InActive() const { Light(false); }

    Ref<Node> parentObj;
    Ref<Node> active;
    Ref<Node> inActive;

   private:
    void Light(bool isLit) const;
  };

  void ChooseStar(int indexStar);
  void RatingBtnHandle();
  // Closing counts as having rated.
  void CloseBtnHandle();

 private:
  void OnCreate() override;
  void OnWillShow(const ScreenParams& params) override;

  // Each button's first child is its lit star.
  std::vector<Ref<Button>> starsBtn;
  int starRating = 0;
};

}  // namespace game
