#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

class Node;
using Json = nlohmann::ordered_json;

// Data that cannot be used. The message is one line, "file: field: what is wrong".
class ContentError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  ContentError(std::string_view file, std::string_view field, std::string_view problem);
};

// One value of a JSON document and the place where it stands. Whatever it cannot give, it throws as a `ContentError`.
// It borrows the document: use it within the call.
class Reader {
 public:
  // Content is strict. A save is lenient: it may have members that nothing reads, and null for a text or a list.
  enum class Mode { Strict, Lenient };

  Reader(const Json& json, std::string_view file, Mode mode = Mode::Strict)
      : root(&json), json(&json), file(file), mode(mode) {}

  [[nodiscard]] bool IsNull() const;
  [[nodiscard]] bool IsBool() const;
  [[nodiscard]] bool IsNumber() const;
  [[nodiscard]] bool IsText() const;
  [[nodiscard]] bool IsList() const;
  [[nodiscard]] bool IsRecord() const;

  [[nodiscard]] bool Bool() const;
  [[nodiscard]] std::int64_t Integer(std::int64_t min, std::int64_t max) const;
  [[nodiscard]] double Number() const;
  [[nodiscard]] const std::string& Text() const;

  [[nodiscard]] std::size_t Size() const;
  [[nodiscard]] Reader At(std::size_t index) const;

  [[nodiscard]] bool Has(std::string_view key) const;
  [[nodiscard]] Reader Member(std::string_view key) const;
  void ForEachMember(const std::function<void(const std::string& key, const Reader& value)>& visit) const;

  // Needs "engine/content/codec.h".
  template <class T>
  [[nodiscard]] T As() const;

  [[noreturn]] void Fail(std::string_view problem) const;
  void Require(bool condition, std::string_view problem) const {
    if (!condition) Fail(problem);
  }

  [[nodiscard]] bool IsLenient() const { return mode == Mode::Lenient; }
  [[nodiscard]] std::string_view File() const { return file; }
  // The node whose component is being read, from which references are looked up; null in a plain record.
  [[nodiscard]] Node* Scope() const { return scope; }
  [[nodiscard]] Reader InScope(Node& node) const;

 private:
  [[nodiscard]] Reader Child(const Json& value) const;

  const Json* root;
  const Json* json;
  std::string_view file;
  Mode mode;
  Node* scope = nullptr;
};

// Fills one value of a JSON document.
class Writer {
 public:
  explicit Writer(Json& json) : json(&json) {}

  void Null();
  void Bool(bool value);
  void Integer(std::int64_t value);
  void Number(double value);
  // Writes the shortest text that reads back as the same float.
  void Number(float value);
  void Text(std::string_view value);
  void BeginList();
  // The result is good until the next element is added.
  [[nodiscard]] Writer Element();
  void BeginRecord();
  // The result is good until the next member is added.
  [[nodiscard]] Writer Member(std::string_view key);

 private:
  Json* json;
};

// Parses `text` and hands it to `read`; `name` stands for the file in errors.
void ReadJsonText(std::string_view text, std::string_view name, Reader::Mode mode,
                  const std::function<void(const Reader&)>& read);
// Compact JSON, with members in the order written.
[[nodiscard]] std::string WriteJsonText(const std::function<void(Writer)>& write);

}  // namespace engine
