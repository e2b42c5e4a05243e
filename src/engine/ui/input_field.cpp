/*
 * Edits one line of UTF-8 text while the field is in typing mode. A click starts typing; each
 * update then takes the typed keys before it looks for Enter or a new touch elsewhere, so keys
 * from the closing frame still count. Typed text goes through SetText, which filters, shortens and
 * shows it.
 */
#include "engine/ui/input_field.h"

#include "engine/content/unset_reference.h"
#include "engine/core/input.h"
#include "engine/scene/registry.h"
#include "engine/ui/label.h"
#include "engine/ui/ui.h"

namespace engine {
namespace {

constexpr std::string_view kCaret = "|";

bool IsContinuationByte(char byte) { return (byte & 0xC0) == 0x80; }

// Removes a whole character: for the bytes C3 A9 the loop drops A9, then the last line drops the
// lead byte C3.
void EraseLastCharacter(std::string& text) {
  while (!text.empty() && IsContinuationByte(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

bool IsPressedOutside(const Node& node) {
  return std::ranges::any_of(Input::Touches(), [&](const Touch& touch) {
    return touch.phase == TouchPhase::Began && Ui::NodeAt(touch.position) != &node;
  });
}

}  // namespace

REGISTER_COMPONENT(InputField);

void InputField::AfterRead(const Reader& in) const { UnsetReference::Refuse(*this, in, {"placeholder"}); }

void InputField::SetText(std::string newText) {
  text = std::move(newText);
  // Filtering comes before the length check, so dropped characters use up none of maxLength, which
  // counts characters, not bytes.
  if (digitsOnly) std::erase_if(text, [](char c) { return c < '0' || c > '9'; });
  while (std::ssize(text) - std::ranges::count_if(text, IsContinuationByte) > maxLength) EraseLastCharacter(text);
  ShowText();
}

void InputField::Click() {
  PlaySound();
  SetTyping(true);
}

void InputField::Update() {
  if (!isTyping) return;
  TakeKeys();
  if (Input::WasPressed(Key::Enter) || IsPressedOutside(GetNode())) SetTyping(false);
}

void InputField::SetTyping(bool typing) {
  isTyping = typing;
  ShowText();
}

void InputField::TakeKeys() {
  if (Input::WasPressed(Key::Backspace)) EraseLastCharacter(text);
  SetText(text + Input::TypedText());
}

void InputField::ShowText() {
  // The caret goes to the label only and never becomes part of the text.
  label->SetText(isTyping ? text + std::string(kCaret) : text);
  if (placeholder) placeholder->SetActive(text.empty() && !isTyping);
}

}  // namespace engine
