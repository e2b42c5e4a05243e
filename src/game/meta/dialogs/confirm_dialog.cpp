/*
 * Fills the shared message box and runs the chosen answer. `Show` replaces both actions and both
 * texts, has the dialog manager show the box and then arranges the buttons for one or two answers.
 */
#include "game/meta/dialogs/confirm_dialog.h"

#include "engine/content/unset_reference.h"
#include "engine/scene/registry.h"
#include "engine/ui/box.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "game/screens/framework/dialog_manager.h"

namespace game {
namespace {

// Brings the yes button from its place beside the no button to the middle.
constexpr float kLoneButtonX = 140;

}  // namespace

REGISTER_COMPONENT(ConfirmDialog, ACTION(OnYesClick), ACTION(OnNoClick));

void ConfirmDialog::AfterRead(const Reader& in) const {
  Dialog::AfterRead(in);
  UnsetReference::Refuse(*this, in);
}

ConfirmDialog* ConfirmDialog::Show(std::string title, std::string content, Answer yes, Answer no) {
  auto* dialog = DialogManager::Ins()->FindDialog<ConfirmDialog>("Confirm");
  if (!dialog) return nullptr;

  // Read before `no` is moved from below, as it decides the layout at the end.
  const bool offersNo = static_cast<bool>(no);
  dialog->yesAction = std::move(yes);
  dialog->noAction = offersNo ? std::move(no) : Answer{dialog, [](Dialog* self) { self->Hide(); }};
  dialog->SetTitle(std::move(title));
  dialog->SetContent(std::move(content));
  DialogManager::Ins()->Show(dialog->name);
  dialog->ArrangeButtons(offersNo);
  return dialog;
}

void ConfirmDialog::SetTitle(std::string title) { titleText->SetText(std::move(title)); }

void ConfirmDialog::SetContent(std::string content) { contentText->SetText(std::move(content)); }

void ConfirmDialog::OnYesClick() {
  // Closes first, so that `yes` can show this same box again without having it hidden afterwards.
  Hide();
  yesAction(this);
}

void ConfirmDialog::OnNoClick() { noAction(this); }

void ConfirmDialog::ArrangeButtons(bool offersNo) {
  noButton->GetNode().SetActive(offersNo);
  yesButton->GetNode().GetInChildren<Label>()->SetText(offersNo ? "YES" : "OK");
  Box& box = *yesButton->GetNode().Get<Box>();
  // Set in both cases, since an earlier message may have left the button in the other place.
  box.SetAnchoredPosition({offersNo ? 0 : kLoneButtonX, box.AnchoredPosition().y});
}

}  // namespace game
