#pragma once

#include <string>

#include "engine/ui/control.h"

namespace engine {

class Label;

// One line of text, typed from a tap on it until Enter or a tap elsewhere.
class InputField final : public Control {
 public:
  FIELDS_EXTENDING(Control, text, label, placeholder, digitsOnly, maxLength)

  void AfterRead(const Reader& in) const;
  [[nodiscard]] const std::string& Text() const { return text; }
  void SetText(std::string newText);
  void Click() override;

 private:
  void OnEnable() override { SetTyping(false); }
  void Update() override;
  void SetTyping(bool typing);
  void TakeKeys();
  void ShowText();

  std::string text;
  Ref<Label> label;
  // Optional; shown while there is nothing else to show.
  Ref<Node> placeholder;
  bool digitsOnly = false;
  int maxLength = 32;
  bool isTyping = false;
};

}  // namespace engine
