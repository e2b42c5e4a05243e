/*
 * Damages a text either as raw bytes or as parsed JSON. Every choice is drawn from the caller's
 * random stream, so adding or reordering a draw changes what a given seed does. Each change is
 * also told in the story, which keeps growing over calls.
 */
#include "soak/mutator.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "engine/core/date_time.h"

namespace soak {
namespace {

using engine::Json;
using Place = Json::json_pointer;

constexpr std::string_view kIntegers = R"([0, -1, 1, 2, 3, 4, 7, 8, 9, 20, 57, 100, -100, 1000, 65536, 999999, 1000000,
  1000000000, 2147483646, 2147483647, -2147483648, 4294967296, 9223372036854775807, -9223372036854775808])";
// The 0 and -1 parse as integers, so a fraction may also become a whole number.
constexpr std::string_view kFractions = "[0, -0.5, 0.5, -1, 1e-30, 1e6, -1e6, 3e9, 1e19, 3e38, 1e308, -1e308]";
constexpr std::string_view kDates = R"(["0001-01-01T00:00:00", "0001-01-01T00:00:00+14:00", "1969-12-31T23:59:59Z",
  "2030-01-01T12:00:00Z", "2030-01-08T12:00:00-08:00", "2030-02-30T00:00:00Z", "2100-01-01T00:00:00Z",
  "9999-12-31T23:59:59.9999999Z", "9999-12-31T23:59:59-14:00"])";
constexpr std::string_view kTexts = R"(["", " ", "0", "-1", "99999999999999999999", "nonsense", "\u0000", "é火", "{}",
  ".", "..", "../..", "/", "#", "@", "@#", "...@#", "$", "${", "COUNT", "MAX_WEAPON", "Super_Boss", "Katana"])";
constexpr std::string_view kAnything =
    R"([null, true, 0, -1, 0.5, "", "text", [], [null], [0, 0, 0], [[]], {}, {"a": 1}])";

// Lists the value itself before its members, so the result is never empty: {"a": [5]} gives the
// root, /a and /a/0.
void ListPlaces(const Json& value, const Place& place, std::vector<Place>& places) {
  places.push_back(place);
  if (!value.is_structured()) return;
  for (const auto& [key, member] : value.items()) ListPlaces(member, place / key, places);
}

// Escaping to ASCII first means that the cut cannot split a character of several bytes.
std::string Brief(const Json& value) {
  constexpr std::size_t kLongest = 60;
  return value.dump(-1, ' ', /*ensure_ascii=*/true).substr(0, kLongest);
}

}  // namespace

std::string Mutator::DamageBytes(std::string bytes) {
  constexpr std::size_t kLongestRun = 64;
  const std::size_t at = Below(bytes.size());
  const std::size_t length = 1 + Below(kLongestRun);
  const auto note = [&](std::string_view what) { story += fmt::format(" {} at byte {};", what, at); };
  switch (Below(6)) {
    case 0:
      note("a bit flipped");
      // Flipping one bit always alters the byte, whereas the copy below may happen to bring the
      // same value.
      bytes[at] = static_cast<char>(bytes[at] ^ (1 << Below(8)));
      return bytes;
    case 1:
      note("a byte from elsewhere");
      bytes[at] = bytes[Below(bytes.size())];
      return bytes;
    case 2:
      note("cut off");
      return bytes.substr(0, at);
    case 3:
      note("a run lost");
      return bytes.erase(at, length);
    case 4:
      note("a run repeated");
      return bytes.insert(at, bytes.substr(at, length));
    default:
      note("a run zeroed");
      // Only what is left of the file is replaced, but the full run of zeros goes in: with 10
      // bytes, a run of 5 at byte 8 makes 13.
      return bytes.replace(at, length, length, '\0');
  }
}

std::string Mutator::DamageJson(const std::string& text, int mostChanges) {
  Json document = Json::parse(text, nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  for (int changes = random.Range(1, mostChanges + 1); changes > 0; --changes) ChangeOneValue(document);
  return document.dump();
}

// Mostly a value keeps its kind, since that is what gets past the reader and into the game.
void Mutator::ChangeOneValue(Json& document) {
  // Listed anew for each change, since the one before may have removed or added places.
  std::vector<Place> places;
  ListPlaces(document, Place(), places);
  const Place& place = places[Below(places.size())];
  story += fmt::format(" {} ", place.to_string());

  const std::size_t roll = Below(10);
  // Two rolls in ten rearrange, one puts in anything, one copies another place and six keep the
  // kind. The root has no parent to be rearranged in, so there those two rolls keep the kind as
  // well.
  if (roll < 2 && !place.empty()) return Rearrange(document[place.parent_pointer()], place.back());
  Json& value = document[place];
  if (roll == 2) {
    value = OneOf(kAnything);
  } else if (roll == 3) {
    // The place drawn may lie inside this value or around it, so it is copied whole before the
    // assignment.
    value = Json(document[places[Below(places.size())]]);
  } else {
    value = OfSameKind(value);
  }
  story += fmt::format("= {};", Brief(value));
}

void Mutator::Rearrange(Json& parent, const std::string& key) {
  const Json value = parent.is_array() ? parent[std::stoul(key)] : parent[key];
  const bool isRemoved = Below(3) > 0;
  story += isRemoved ? "removed;" : "repeated;";
  if (parent.is_array()) {
    isRemoved ? parent.erase(std::stoul(key)) : parent.push_back(value);
  } else if (isRemoved) {
    parent.erase(key);
  } else {
    // "level" is repeated as "level2", which replaces any member already of that name.
    parent[key + "2"] = value;
  }
}

Json Mutator::OfSameKind(const Json& value) {
  if (value.is_boolean()) return !value.get<bool>();
  if (value.is_number()) return OneOf(value.is_number_float() ? kFractions : kIntegers);
  if (value.is_string()) return OneOf(engine::DateTime::ParseIso(value.get<std::string>()) ? kDates : kTexts);
  // An object is always emptied, an array half the time; null stays null.
  if (!value.is_array() || Below(2) == 0) return Json(value.type());

  constexpr std::size_t kMostAdded = 10;
  Json longer = value;
  for (std::size_t added = 1 + Below(kMostAdded); added > 0; --added) {
    // An empty array has no elements to repeat, so it gets integers.
    longer.push_back(value.empty() ? OneOf(kIntegers) : value[Below(value.size())]);
  }
  return longer;
}

Json Mutator::OneOf(std::string_view jsonList) {
  const Json choices = Json::parse(jsonList);
  return choices[Below(choices.size())];
}

}  // namespace soak
