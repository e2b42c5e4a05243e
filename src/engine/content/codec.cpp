/*
 * Reads colours, dates, enumeration members and map keys, and walks type-erased field lists to
 * fill or copy an object. Forms are checked before values are used, and a bad one is reported
 * through the `Reader` it came from.
 */
#include "engine/content/codec.h"

#include <fmt/core.h>

#include "engine/core/text.h"

namespace engine {
namespace {

Color ParseHexColor(const Reader& in) {
  const std::string& text = in.Text();
  const bool hasForm = text.starts_with('#') && (text.size() == 4 || text.size() == 7 || text.size() == 9);
  const std::size_t digits = text.size() == 4 ? 1 : 2;
  // A missing fourth channel is opaque: in "#ff8800" it would start at 7, the end of the text.
  // With one digit a channel is divided by 15, so "f" and "ff" both give 1.
  const auto channel = [&](std::size_t index) {
    const std::size_t start = 1 + index * digits;
    if (hasForm && start >= text.size()) return 1.0f;
    const auto value = hasForm ? ParseInt<unsigned>(std::string_view(text).substr(start, digits), 16) : std::nullopt;
    in.Require(value.has_value(), "expected a colour such as \"#ff8800\"");
    return static_cast<float>(*value) / (digits == 1 ? 15.0f : 255.0f);
  };
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

std::string_view NextFieldName(std::string_view& names) { return Trimmed(TakeUntil(names, ',')); }

// A strict reader refuses unknown members, while a lenient one skips them. Testing
// `except.empty()` keeps a member with an empty name from passing as the exception when none was
// given.
void FieldList::Read(const Reader& in, std::string_view except) const {
  in.ForEachMember([&](const std::string& key, const Reader& member) {
    const auto field = std::ranges::find(fields, key, &Field::name);
    if (field != fields.end()) {
      field->read(field->value, member);
    } else if (!in.IsLenient() && (except.empty() || key != except)) {
      member.Fail("unknown field");
    }
  });
}

void FieldList::CopyFrom(const FieldList& source, const Remap& remap) const {
  // Fields pair up by index, so both lists must come from the same type.
  for (std::size_t i = 0; i < fields.size(); ++i) fields[i].copy(fields[i].value, source.fields[i].value, remap);
}

// Only a lenient reader accepts a number; a strict one must find the member's name.
int ReadEnum(const EnumTable& table, const Reader& in) {
  const bool isByNumber = in.IsLenient() && in.IsNumber();
  const EnumTable::Member* member = isByNumber ? table.Find(in.As<int>()) : table.Find(in.Text());
  if (!member) in.Fail(fmt::format("unknown member \"{}\"", isByNumber ? std::to_string(in.As<int>()) : in.Text()));
  return member->value;
}

void Codec<Color>::Read(Color& value, const Reader& in) {
  if (in.IsText()) {
    value = ParseHexColor(in);
    return;
  }
  const auto channels = in.As<std::vector<float>>();
  in.Require(channels.size() == 3 || channels.size() == 4, "expected three or four numbers");
  value = {channels[0], channels[1], channels[2], channels.size() == 4 ? channels[3] : 1};
}

void Codec<DateTime>::Read(DateTime& value, const Reader& in) {
  const std::optional<DateTime> date = DateTime::ParseIso(in.Text());
  in.Require(date.has_value(), "expected a date");
  value = *date;
}

// Writes the key as JSON and parses it again, so that the key type's own codec can read it. The
// key "7" arrives as the number 7 when `isNumber`, else as the text "7".
void ReadKey(const std::string& key, bool isNumber, const Reader& member,
             const std::function<void(const Reader&)>& read) {
  const std::optional<std::int64_t> number = ParseInt<std::int64_t>(key);
  member.Require(!isNumber || number, "expected a whole number as the key");
  const std::string text = WriteJsonText([&](Writer out) { isNumber ? out.Integer(*number) : out.Text(key); });
  ReadJsonText(text, member.File(), Reader::Mode::Strict, read);
}

}  // namespace engine
