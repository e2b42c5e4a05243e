#pragma once

#include "game/screens/framework/dialog.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace game {

// The one shared message box, "Confirm": YES and NO, or a lone OK when there is no `no` action.
class ConfirmDialog final : public Dialog {
 public:
  FIELDS_EXTENDING(Dialog, titleText, contentText, yesButton, noButton)

  void AfterRead(const Reader& in) const;

  using Answer = Callback<Dialog*>;
  using Dialog::Show;

  // Replaces a message that is still unanswered. The dialog closes before `yes` runs; `no` must close it itself.
  static ConfirmDialog* Show(std::string title, std::string content, Answer yes, Answer no = {});

  void SetTitle(std::string title);
  void SetContent(std::string content);
  void OnYesClick();
  void OnNoClick();

 private:
  void ArrangeButtons(bool offersNo);

  Ref<Label> titleText;
  Ref<Label> contentText;
  Ref<Button> yesButton;
  Ref<Button> noButton;
  Answer yesAction;
  Answer noAction;
};

}  // namespace game
