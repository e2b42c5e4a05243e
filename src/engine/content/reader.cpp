/*
 * Reads and writes JSON values, and reports bad input as a one-line error with the file and the
 * field. ReadJsonText parses the text and hands out a reader at the root; Member, At and
 * ForEachMember give copies that point deeper into the same document, so mode and scope go along
 * with them. That document is local to ReadJsonText, so no reader may outlast the call. Writers
 * fill places in one document, which WriteJsonText dumps at the end.
 */
#include "engine/content/reader.h"

#include <fmt/core.h>

#include <charconv>
#include <nlohmann/json.hpp>

#include "engine/content/document.h"

namespace engine {
namespace {

// Far deeper than any real file, and far shallower than the stack.
constexpr int kMaxDepth = 200;

// Readers carry no path, since only an error needs one: it is found by looking for the value.
bool FindPath(const Json& from, const Json* target, std::string& path) {
  // Compares addresses, not values, so an equal number elsewhere in the document is not mistaken
  // for the target.
  if (&from == target) return true;
  if (!from.is_structured()) return false;
  for (const auto& entry : from.items()) {
    if (!FindPath(entry.value(), target, path)) continue;
    // The path grows from the inside out, as each level puts its key in front. For the 5 in {"a":
    // {"b": [5]}} it goes "[0]", "b[0]", "a.b[0]".
    const bool needsDot = !path.empty() && path.front() != '[' && path.front() != '/';
    path = (from.is_array() ? "[" + entry.key() + "]" : entry.key()) + (needsDot ? "." : "") + path;
    return true;
  }
  return false;
}

std::string OnOneLine(std::string text) {
  // Where char is signed, the bytes of non-ASCII UTF-8 are negative and would pass for control
  // characters without the first test.
  std::ranges::replace_if(
      text, [](char c) { return c >= 0 && c < ' '; }, ' ');
  return text;
}

}  // namespace

ContentError::ContentError(std::string_view file, std::string_view field, std::string_view problem)
    : std::runtime_error(OnOneLine(fmt::format("{}: {}{}{}", file, field, field.empty() ? "" : ": ", problem))) {}

bool Reader::IsNull() const { return json->is_null(); }
bool Reader::IsBool() const { return json->is_boolean(); }
bool Reader::IsNumber() const { return json->is_number(); }
bool Reader::IsText() const { return json->is_string(); }
bool Reader::IsList() const { return json->is_array(); }
bool Reader::IsRecord() const { return json->is_object(); }

bool Reader::Bool() const {
  Require(IsBool(), "expected true or false");
  return json->get<bool>();
}

std::int64_t Reader::Integer(std::int64_t min, std::int64_t max) const {
  Require(json->is_number_integer(), "expected a whole number");
  const auto value = json->get<std::int64_t>();
  // An unsigned value above the int64 maximum comes out negative: 18446744073709551615 reads as
  // -1, which a range from -1 would accept.
  const bool hasWrapped = json->is_number_unsigned() && value < 0;
  Require(!hasWrapped && value >= min && value <= max, "the number is out of range");
  return value;
}

double Reader::Number() const {
  Require(IsNumber(), "expected a number");
  return json->get<double>();
}

const std::string& Reader::Text() const {
  Require(IsText(), "expected a text");
  return json->get_ref<const std::string&>();
}

std::size_t Reader::Size() const {
  Require(IsList(), "expected a list");
  return json->size();
}

Reader Reader::At(std::size_t index) const {
  Require(index < Size(), "the list is too short");
  const Reader entry = Child((*json)[index]);
  entry.Require(IsLenient() || !entry.IsNull(), "an entry of a list cannot be null");
  return entry;
}

// False for a value that is no record, where Member throws; true for a member that is null.
bool Reader::Has(std::string_view key) const { return json->contains(key); }

Reader Reader::Member(std::string_view key) const {
  Require(IsRecord(), "expected a record");
  const auto member = json->find(key);
  if (member == json->end()) Fail(fmt::format("\"{}\" is missing", key));
  return Child(*member);
}

void Reader::ForEachMember(const std::function<void(const std::string&, const Reader&)>& visit) const {
  Require(IsRecord(), "expected a record");
  for (const auto& [key, value] : json->get_ref<const Json::object_t&>()) visit(key, Child(value));
}

void Reader::Fail(std::string_view problem) const {
  std::string path;
  FindPath(*root, json, path);
  throw ContentError(file, path, problem);
}

Reader Reader::InScope(Node& node) const {
  Reader scoped = *this;
  scoped.scope = &node;
  return scoped;
}

Reader Reader::Child(const Json& value) const {
  Reader child = *this;
  child.json = &value;
  return child;
}

void Writer::Null() { *json = nullptr; }
void Writer::Bool(bool value) { *json = value; }
void Writer::Integer(std::int64_t value) { *json = value; }
void Writer::Number(double value) { *json = value; }
void Writer::Text(std::string_view value) { *json = value; }
// Without this, a list that gets no elements would be written as null.
void Writer::BeginList() { *json = Json::array(); }
Writer Writer::Element() { return Writer(json->emplace_back()); }
void Writer::BeginRecord() { *json = Json::object(); }
Writer Writer::Member(std::string_view key) { return Writer((*json)[std::string(key)]); }

void Writer::Number(float value) {
  // A plain cast would turn 0.1f into 0.10000000149011612. The float's own shortest text, "0.1",
  // gives the double that is written as 0.1.
  const std::string shortest = fmt::format("{}", value);
  double widened = 0;
  std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
  Number(widened);
}

Json ParseJson(std::string_view text, std::string_view name) {
  // One list of keys for each object still open, so a key may occur in both an outer and an inner
  // object, but not twice in one.
  std::vector<std::vector<std::string>> keys;
  const auto check = [&](int depth, Json::parse_event_t event, const Json& value) {
    if (depth > kMaxDepth) throw ContentError(name, "", "nested too deeply");
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end) keys.pop_back();
    if (event == Json::parse_event_t::key) {
      const auto& key = value.get_ref<const std::string&>();
      if (std::ranges::count(keys.back(), key) > 0) throw ContentError(name, key, "given twice");
      keys.back().push_back(key);
    }
    return true;
  };
  try {
    return Json::parse(text, check, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const Json::exception& error) {
    // The library's messages open with a tag such as "[json.exception.parse_error.101] ", which is
    // cut off here. A ContentError from `check` is no Json::exception and passes this handler
    // unchanged.
    const std::string_view message = error.what();
    throw ContentError(name, "", message.substr(message.find("] ") + 2));
  }
}

void ReadJsonText(std::string_view text, std::string_view name, Reader::Mode mode,
                  const std::function<void(const Reader&)>& read) {
  const Json json = ParseJson(text, name);
  read(Reader(json, name, mode));
}

std::string WriteJsonText(const std::function<void(Writer)>& write) {
  Json json;
  write(Writer(json));
  // Bytes that are not valid UTF-8 become the replacement character, where the default handler
  // would throw.
  return json.dump(-1, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

}  // namespace engine
