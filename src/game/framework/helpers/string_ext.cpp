/*
 * Each function changes a copy of its text byte by byte, testing ASCII ranges and not the locale.
 * Bytes from 0x80 up belong to words but are never altered, so UTF-8 characters stay whole.
 */
#include "game/framework/helpers/string_ext.h"

#include <algorithm>
#include <span>

namespace game::StringExt {
namespace {

constexpr int kCaseDistance = 'a' - 'A';

bool IsLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }
// The bytes of characters beyond ASCII count as letters without case.
bool IsLetter(char c) { return IsLower(c) || IsUpper(c) || static_cast<unsigned char>(c) >= 0x80; }
bool ContinuesWord(char c) { return IsLetter(c) || c == '\'' || (c >= '0' && c <= '9'); }

void Lower(std::span<char> text) {
  for (char& c : text) {
    if (IsUpper(c)) c += kCaseDistance;
  }
}

void Capitalise(std::span<char> word) {
  // Also catches the empty word left when no letter follows, before `front` is read. "USA" stays,
  // while "hELLO" becomes "Hello".
  if (std::ranges::none_of(word, IsLower)) return;
  Lower(word);
  if (IsLower(word.front())) word.front() -= kCaseDistance;
}

}  // namespace

std::string ToTitleCase(std::string_view str) {
  std::string text(str);
  for (auto wordEnd = text.begin(); wordEnd != text.end();) {
    // A word starts at a letter but may go on with digits and apostrophes: "don't" becomes "Don't"
    // and "3rd" becomes "3Rd".
    const auto wordStart = std::find_if(wordEnd, text.end(), IsLetter);
    wordEnd = std::find_if_not(wordStart, text.end(), ContinuesWord);
    Capitalise({wordStart, wordEnd});
  }
  return text;
}

std::string ToLower(std::string_view str) {
  std::string text(str);
  Lower(text);
  return text;
}

std::string RemoveSpace(std::string_view str) {
  std::string text(str);
  std::erase(text, ' ');
  return text;
}

}  // namespace game::StringExt
