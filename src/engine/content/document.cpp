/*
 * Turns a document as written into plain JSON by filling in parameters, "@" inclusions, "..."
 * splices and "$extends" inheritance. `Expander` walks values recursively and comes back to
 * `Include` for every address it meets, while a `Place` carries the file, field and parameters
 * needed for lookups and errors. Inherited members are gathered first and the record's own are
 * merged over them.
 */
#include "engine/content/document.h"

#include <fmt/core.h>

#include <cctype>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "engine/core/text.h"

namespace engine {
namespace {

// Cycles are not tracked; they show up as inclusions nested deeper than this.
constexpr int kMaxInclusionDepth = 32;
constexpr std::string_view kSplice = "...";

using Parameters = std::map<std::string, Json, std::less<>>;

// The values of a "$with", and which of them a "$params" has taken.
struct Arguments {
  Parameters values;
  std::set<std::string> taken;
};

// Where a value is written, and the parameters in force there.
struct Place {
  // Both references are borrowed, so the path and the parameters must outlive the `Place`.
  const std::string& path;
  const Parameters& parameters;
  std::string_view field;
  int depth = 0;

  [[noreturn]] void Fail(std::string_view problem) const { throw ContentError(path + ".json", field, problem); }
  [[nodiscard]] Place At(std::string_view member) const { return {path, parameters, member, depth}; }
  [[nodiscard]] Place With(const Parameters& inner) const { return {path, inner, field, depth}; }
};

// Matches a text that is nothing but a parameter, such as "$speed". "$5" and "$a b" stay ordinary
// text.
bool IsParameter(std::string_view text) {
  return text.size() > 1 && text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1])) &&
         text.find_first_of(" /#") == std::string_view::npos;
}

const Json& ParameterValue(std::string_view name, const Place& place) {
  const auto found = place.parameters.find(name);
  if (found == place.parameters.end()) place.Fail(fmt::format("unknown parameter \"{}\"", name));
  return found->second;
}

// Texts go in as they are and other values as JSON, so "hp_${n}" with 3 gives "hp_3". The search
// resumes after the replacement, so a "${" inside an inserted value is not expanded.
std::string Interpolate(std::string text, const Place& place) {
  for (std::size_t start = 0; (start = text.find("${", start)) != std::string::npos;) {
    const std::size_t end = text.find('}', start);
    if (end == std::string::npos) place.Fail("\"${\" is never closed");
    const Json& value = ParameterValue(std::string_view(text).substr(start + 2, end - start - 2), place);
    const std::string replacement = value.is_string() ? value.get<std::string>() : value.dump();
    text.replace(start, end + 1 - start, replacement);
    start += replacement.size();
  }
  return text;
}

void Merge(Json& base, Json change);

// A null removes what is inherited. With nothing to remove it is stored, so that it can still take
// effect when this record is merged over its bases.
void MergeMember(Json& record, const std::string& key, Json value) {
  const auto inherited = record.find(key);
  if (inherited == record.end()) {
    record.emplace(key, std::move(value));
  } else if (value.is_null()) {
    record.erase(inherited);
  } else {
    Merge(*inherited, std::move(value));
  }
}

// Only two records merge member by member; anything else, lists included, is replaced whole. {"a":
// 1, "b": 2} changed by {"b": null, "c": 3} gives {"a": 1, "c": 3}.
void Merge(Json& base, Json change) {
  if (!base.is_object() || !change.is_object()) {
    base = std::move(change);
    return;
  }
  for (auto& [key, value] : change.get_ref<Json::object_t&>()) MergeMember(base, key, std::move(value));
}

// Turns "/A/B" and its value into "/A" and {"/B": value}.
void NestChildPath(std::string& key, Json& value) {
  if (!key.starts_with('/')) return;
  // Works from the last slash to the first: "/A/B/C" becomes "/A/B" holding {"/C": value}, then
  // "/A" holding {"/B": {"/C": value}}. The slash at 0 ends the loop.
  for (std::size_t slash = key.rfind('/'); slash > 0; slash = key.rfind('/')) {
    Json outer = Json::object();
    outer.emplace(key.substr(slash), std::move(value));
    value = std::move(outer);
    key.resize(slash);
  }
}

// Takes one step off a member path. A step may name a child node without its slash.
const Json* Step(const Json& from, std::string_view& member) {
  if (member.starts_with('/')) member.remove_prefix(1);
  const std::string key(TakeUntil(member, '/'));
  if (from.is_array()) {
    const auto index = ParseInt<std::size_t>(key);
    return index && *index < from.size() ? &from[*index] : nullptr;
  }
  // The slash was cut off with the step, so a child node's key is tried with it put back.
  const auto found = from.contains(key) ? from.find(key) : from.find("/" + key);
  return found == from.end() ? nullptr : &*found;
}

class Expander {
 public:
  explicit Expander(const DocumentSource& source) : source(source) {}

  // Resolves "file#member", where an empty file means the current one. It follows the member path
  // through the written form as far as it can, expands what it reaches, and looks up the remaining
  // steps in the result.
  Json Include(std::string_view address, const Place& from, Arguments* arguments = nullptr) const {
    if (from.depth > kMaxInclusionDepth) from.Fail(fmt::format("\"{}\" includes itself", address));
    std::string_view member = address;
    const std::string_view file = TakeUntil(member, '#');
    const std::string path = file.empty() ? from.path : std::string(file);
    const Json* written = source(path);
    if (!written) from.Fail(fmt::format("there is no file \"{}\"", path));

    // The first call also has equal paths, so the depth tells it apart. A part of the same file
    // keeps the parameters in force, while another file starts with none and sees only its
    // arguments and defaults.
    const bool isOwnPart = path == from.path && from.depth > 0;
    Parameters parameters = isOwnPart ? from.parameters : Parameters();
    // `place` refers to `parameters`, so whatever the loop declares is visible through it at once.
    const Place place{path, parameters, member, from.depth + 1};
    // In another file the walk stops at a record with "$extends", because the member may come from
    // a base or be merged with one. "$defs" is exempt, as expansion leaves it out of the result.
    while (!member.empty() && (isOwnPart || !written->contains("$extends") || member.starts_with("$defs"))) {
      std::string_view rest = member;
      const Json* inner = Step(*written, rest);
      if (!inner) break;
      // A part reached this way still needs the defaults of the records around it.
      if (!isOwnPart && !member.starts_with("$defs")) Declare(*written, place, nullptr, parameters);
      written = inner;
      member = rest;
    }

    // What is left of the path names a member that is inherited or included.
    if (isOwnPart && !member.empty() && written == source(path)) from.Fail(NothingAt(address));
    // Arguments go only to the record reached, not to those passed on the way.
    Json whole = Expand(*written, place, arguments);
    if (member.empty()) return whole;
    const Json* part = &whole;
    while (part && !member.empty()) part = Step(*part, member);
    if (!part) from.Fail(NothingAt(address));
    return *part;
  }

 private:
  static std::string NothingAt(std::string_view address) { return fmt::format("there is nothing at \"{}\"", address); }

  Json Expand(const Json& value, const Place& place, Arguments* arguments = nullptr) const {
    if (value.is_string()) return ExpandText(value.get_ref<const std::string&>(), place);
    if (value.is_array()) return ExpandList(value, place);
    if (!value.is_object()) return value;
    if (!value.contains("$params")) return ExpandRecord(value, place);
    // Declaring into a copy keeps the new parameters inside this record.
    Parameters inner = place.parameters;
    Declare(value, place, arguments, inner);
    return ExpandRecord(value, place.With(inner));
  }

  // A default may use the parameters declared before it.
  void Declare(const Json& record, const Place& place, Arguments* arguments, Parameters& parameters) const {
    const auto declared = record.find("$params");
    if (declared == record.end()) return;
    if (!declared->is_object()) place.At("$params").Fail("expected a record");
    for (const auto& [name, fallback] : declared->get_ref<const Json::object_t&>()) {
      const bool isGiven = arguments && arguments->values.contains(name);
      if (isGiven) arguments->taken.insert(name);
      // A given value was already expanded where "$with" stands; a default is expanded here.
      Json value = isGiven ? arguments->values[name] : Expand(fallback, place.With(parameters).At(name));
      parameters[name] = std::move(value);
    }
  }

  // A lone "$name" keeps the parameter's JSON type, be it number, list or record. Other text is
  // interpolated before the "@" test, so "@units/${kind}" can choose its file by parameter.
  // "@@home" stands for the plain text "@home".
  Json ExpandText(const std::string& written, const Place& place) const {
    if (IsParameter(written)) return ParameterValue(std::string_view(written).substr(1), place);
    std::string text = Interpolate(written, place);
    if (text.starts_with("@@")) return text.substr(1);
    if (text.starts_with('@')) return Include(std::string_view(text).substr(1), place);
    return text;
  }

  // With "$xs" holding [2, 3], [1, "...$xs"] becomes [1, 2, 3]. Other text that begins with "..."
  // is an ordinary entry.
  Json ExpandList(const Json& list, const Place& place) const {
    Json expanded = Json::array();
    for (const Json& entry : list) {
      const std::string_view text = entry.is_string() ? entry.get_ref<const std::string&>() : std::string_view();
      if (!text.starts_with("...@") && !text.starts_with("...$")) {
        expanded.push_back(Expand(entry, place));
        continue;
      }
      Json entries = ExpandText(std::string(text.substr(kSplice.size())), place);
      if (!entries.is_array()) place.Fail(fmt::format("\"{}\" is not a list", text));
      for (Json& spliced : entries) expanded.push_back(std::move(spliced));
    }
    return expanded;
  }

  Json ExpandRecord(const Json& record, const Place& place) const {
    Json own = Json::object();
    for (const auto& [writtenKey, written] : record.get_ref<const Json::object_t&>()) {
      if (writtenKey == "$extends" || writtenKey == "$with" || writtenKey == "$params" || writtenKey == "$defs") {
        continue;
      }
      std::string key = Interpolate(writtenKey, place.At(writtenKey));
      Json value = Expand(written, place.At(writtenKey));
      // A parameter or inclusion that yields null leaves the member out, so an inherited value
      // survives. Only a null written in place removes it.
      if (value.is_null() && !written.is_null()) continue;
      NestChildPath(key, value);
      // Merging is needed because "/A" and "/A/B" both end up under "/A".
      MergeMember(own, key, std::move(value));
    }
    if (!record.contains("$extends")) {
      if (record.contains("$with")) place.At("$with").Fail("there is no \"$extends\" beside it");
      return own;
    }
    Json inherited = Inherit(record, place.At("$extends"));
    Merge(inherited, std::move(own));
    return inherited;
  }

  // Merges the bases in order, so later ones override earlier ones. A text is an address to
  // include, and it alone receives the arguments; a base that has already expanded to a record is
  // used as it is.
  Json Inherit(const Json& record, const Place& place) const {
    Arguments arguments = ReadArguments(record, place.At("$with"));
    const Json bases = Expand(record.at("$extends"), place);
    Json inherited = Json::object();
    for (const Json& base : bases.is_array() ? bases : Json::array({bases})) {
      Json members = base.is_string() ? Include(base.get_ref<const std::string&>(), place, &arguments) : base;
      if (!members.is_object()) place.Fail("only a record can be extended");
      Merge(inherited, std::move(members));
    }
    // Checked after all bases, since an argument needs to be declared by only one of them.
    for (const auto& [name, value] : arguments.values) {
      if (!arguments.taken.contains(name)) {
        place.At("$with").Fail(fmt::format("{} has no parameter \"{}\"", bases.dump(), name));
      }
    }
    return inherited;
  }

  Arguments ReadArguments(const Json& record, const Place& place) const {
    Arguments arguments;
    if (!record.contains("$with")) return arguments;
    // Expanded in the extending record's place, so it can pass its own parameters on to a base.
    Json values = Expand(record.at("$with"), place);
    if (!values.is_object()) place.Fail("expected a record");
    for (auto& [name, value] : values.get_ref<Json::object_t&>()) arguments.values[name] = std::move(value);
    return arguments;
  }

  const DocumentSource& source;
};

}  // namespace

// Starts with no parameters at depth 0, with the document itself as the current file.
Json ExpandDocument(std::string_view address, const DocumentSource& source) {
  const std::string path(address.substr(0, address.find('#')));
  return Expander(source).Include(address, {path, {}, {}});
}

}  // namespace engine
