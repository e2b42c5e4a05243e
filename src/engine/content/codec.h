// How each kind of field is read, written and copied. Include this where data is read, not in headers that only list
// fields.
//
// A record with `FIELDS` is read member by member. It may also have
//   void AfterRead(const Reader&)   to check itself or derive more from what was read,
//   void ReadFrom(const Reader&)    to be read in a form of its own (it may still call `ReadFields`),
//   void WriteTo(Writer) const      to be written in a form of its own.
// A copy takes the listed fields only, unless the record has no list or has `AfterRead` or `ReadFrom`: then it is
// assigned whole first. For a type that cannot have members, specialise `Codec`.
#pragma once

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/content/fields.h"
#include "engine/content/reader.h"
#include "engine/core/date_time.h"
#include "engine/core/enum.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

// Maps the nodes and components of a tree to those of its copy.
using Remap = std::unordered_map<const Owner*, Owner*>;

// Has `static void Read(T&, const Reader&)`, and optionally `Write(const T&, Writer)` and
// `Copy(T& to, const T& from, const Remap&)`.
template <class T>
struct Codec;

template <class T>
void ReadValue(T& value, const Reader& in) {
  Codec<T>::Read(value, in);
}

template <class T>
void WriteValue(const T& value, Writer out) {
  Codec<T>::Write(value, out);
}

template <class T>
void CopyValue(T& to, const T& from, const Remap& remap) {
  if constexpr (requires { Codec<T>::Copy(to, from, remap); }) {
    Codec<T>::Copy(to, from, remap);
  } else {
    to = from;
  }
}

template <class T>
T Reader::As() const {
  T value{};
  ReadValue(value, *this);
  return value;
}

// Takes the first name off a comma-separated list.
[[nodiscard]] std::string_view NextFieldName(std::string_view& names);

// The fields of one object, with their types erased.
class FieldList {
 public:
  template <class... T>
  void Add(std::string_view names, T&... values) {
    (fields.push_back({NextFieldName(names), &values, &ReadErased<T>, &CopyErased<T>}), ...);
  }

  // Fields that `in` does not name keep their values. The member `except`, if given, belongs to the caller.
  void Read(const Reader& in, std::string_view except = {}) const;
  // `source` lists the fields of another object of the same type.
  void CopyFrom(const FieldList& source, const Remap& remap) const;

 private:
  struct Field {
    std::string_view name;
    void* value;
    void (*read)(void*, const Reader&);
    void (*copy)(void*, const void*, const Remap&);
  };

  template <class T>
  static void ReadErased(void* value, const Reader& in) {
    ReadValue(*static_cast<T*>(value), in);
  }
  template <class T>
  static void CopyErased(void* to, const void* from, const Remap& remap) {
    CopyValue(*static_cast<T*>(to), *static_cast<const T*>(from), remap);
  }

  std::vector<Field> fields;
};

template <class T>
concept HasFields = requires(T& value, FieldList& list) {
  value.ListFields(list);
};
template <class T>
concept ReadsItself = requires(T& value, const Reader& in) {
  value.ReadFrom(in);
};
template <class T>
concept HasAfterRead = requires(T& value, const Reader& in) {
  value.AfterRead(in);
};

template <class T>
[[nodiscard]] FieldList FieldsOf(const T& value) {
  FieldList list;
  if constexpr (HasFields<T>) const_cast<T&>(value).ListFields(list);
  return list;
}

template <class T>
void ReadFields(T& value, const Reader& in, std::string_view except = {}) {
  FieldsOf(value).Read(in, except);
}

struct FieldWriter {
  template <class... T>
  void Add(std::string_view names, const T&... values) {
    (WriteValue(values, out.Member(NextFieldName(names))), ...);
  }
  Writer out;
};

template <class T>
requires HasFields<T> || ReadsItself<T>
struct Codec<T> {
  static void Read(T& value, const Reader& in) {
    if constexpr (ReadsItself<T>) {
      value.ReadFrom(in);
    } else {
      ReadFields(value, in);
    }
    if constexpr (HasAfterRead<T>) value.AfterRead(in);
  }

  static void Write(const T& value, Writer out) {
    if constexpr (requires { value.WriteTo(out); }) {
      value.WriteTo(out);
    } else {
      out.BeginRecord();
      FieldWriter writer{out};
      const_cast<T&>(value).ListFields(writer);
    }
  }

  static void Copy(T& to, const T& from, const Remap& remap) {
    if constexpr ((ReadsItself<T> || HasAfterRead<T>)&&std::is_copy_assignable_v<T>) to = from;
    if constexpr (HasFields<T>) FieldsOf(to).CopyFrom(FieldsOf(from), remap);
  }
};

template <>
struct Codec<bool> {
  static void Read(bool& value, const Reader& in) { value = in.Bool(); }
  static void Write(bool value, Writer out) { out.Bool(value); }
};

template <class T>
requires std::is_integral_v<T>
struct Codec<T> {
  static void Read(T& value, const Reader& in) {
    constexpr std::uint64_t kMax = std::min<std::uint64_t>(std::numeric_limits<T>::max(), INT64_MAX);
    value = static_cast<T>(in.Integer(std::numeric_limits<T>::min(), kMax));
  }
  static void Write(T value, Writer out) { out.Integer(static_cast<std::int64_t>(value)); }
};

template <class T>
requires std::is_floating_point_v<T>
struct Codec<T> {
  static void Read(T& value, const Reader& in) {
    const double number = in.Number();
    in.Require(std::abs(number) <= std::numeric_limits<T>::max(), "the number is too large");
    value = static_cast<T>(number);
  }
  static void Write(T value, Writer out) { out.Number(value); }
};

template <>
struct Codec<std::string> {
  static void Read(std::string& value, const Reader& in) { value = in.IsLenient() && in.IsNull() ? "" : in.Text(); }
  static void Write(const std::string& value, Writer out) { out.Text(value); }
};

// By member name; a save may also hold a member's number.
[[nodiscard]] int ReadEnum(const EnumTable& table, const Reader& in);

template <NamedEnum E>
struct Codec<E> {
  static void Read(E& value, const Reader& in) { value = static_cast<E>(ReadEnum(EnumTable::Of<E>(), in)); }
  static void Write(E value, Writer out) { out.Text(EnumName(value)); }
};

// [x, y, ...], or one number for all of them.
template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
  static void Read(glm::vec<N, float>& value, const Reader& in) {
    in.Require(in.IsNumber() || (in.IsList() && in.Size() == N), "expected a number for each axis, or one for all");
    for (glm::length_t i = 0; i < N; ++i) ReadValue(value[i], in.IsNumber() ? in : in.At(i));
  }
};

// Euler angles.
template <>
struct Codec<Quat> {
  static void Read(Quat& value, const Reader& in) { value = FromEuler(in.As<Vec3>()); }
};

// "#rgb", "#rrggbb", "#rrggbbaa", or three or four numbers.
template <>
struct Codec<Color> {
  static void Read(Color& value, const Reader& in);
};

template <>
struct Codec<DateTime> {
  static void Read(DateTime& value, const Reader& in);
  static void Write(const DateTime& value, Writer out) { out.Text(value.ToIso()); }
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(std::vector<T>& values, const Reader& in) {
    values.clear();
    if (in.IsLenient() && in.IsNull()) return;
    values.reserve(in.Size());
    for (std::size_t i = 0; i < in.Size(); ++i) values.push_back(in.At(i).As<T>());
  }
  static void Write(const std::vector<T>& values, Writer out) {
    out.BeginList();
    for (const T& value : values) WriteValue(value, out.Element());
  }
  static void Copy(std::vector<T>& to, const std::vector<T>& from, const Remap& remap) {
    if constexpr (std::is_arithmetic_v<T>) {
      to = from;
    } else {
      to.clear();
      to.resize(from.size());
      for (std::size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i], remap);
    }
  }
};

template <class T, std::size_t N>
struct Codec<std::array<T, N>> {
  static void Read(std::array<T, N>& values, const Reader& in) {
    if (in.Size() != N) in.Fail("expected " + std::to_string(N) + " entries");
    for (std::size_t i = 0; i < N; ++i) ReadValue(values[i], in.At(i));
  }
  static void Write(const std::array<T, N>& values, Writer out) {
    out.BeginList();
    for (const T& value : values) WriteValue(value, out.Element());
  }
  static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const Remap& remap) {
    for (std::size_t i = 0; i < N; ++i) CopyValue(to[i], from[i], remap);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(std::optional<T>& value, const Reader& in) {
    value.reset();
    if (!in.IsNull()) ReadValue(value.emplace(T{}), in);
  }
  static void Write(const std::optional<T>& value, Writer out) { value ? WriteValue(*value, out) : out.Null(); }
  static void Copy(std::optional<T>& to, const std::optional<T>& from, const Remap& remap) {
    to.reset();
    if (from) CopyValue(to.emplace(T{}), *from, remap);
  }
};

// Hands `read` a member's key as a value of its own: a number when `isNumber`, else a text.
void ReadKey(const std::string& key, bool isNumber, const Reader& member,
             const std::function<void(const Reader&)>& read);

// A record whose keys are texts, integers or members of an enumeration.
template <class Key, class T, class Compare>
struct Codec<std::map<Key, T, Compare>> {
  using Map = std::map<Key, T, Compare>;

  static void Read(Map& values, const Reader& in) {
    values.clear();
    if (in.IsLenient() && in.IsNull()) return;
    in.ForEachMember([&](const std::string& key, const Reader& member) {
      ReadKey(key, std::is_integral_v<Key>, member, [&](const Reader& k) { ReadValue(values[k.As<Key>()], member); });
    });
  }
  static void Write(const Map& values, Writer out) {
    out.BeginRecord();
    for (const auto& [key, value] : values) WriteValue(value, out.Member(KeyText(key)));
  }
  static void Copy(Map& to, const Map& from, const Remap& remap) {
    to.clear();
    for (const auto& [key, value] : from) CopyValue(to[key], value, remap);
  }

 private:
  static std::string KeyText(const Key& key) {
    if constexpr (NamedEnum<Key>) {
      return EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
      return std::to_string(key);
    } else {
      return key;
    }
  }
};

// Leniently reads a saved record; throws `ContentError` when the text does not hold one.
template <class T>
void FromJsonText(T& value, std::string_view text, std::string_view name) {
  ReadJsonText(text, name, Reader::Mode::Lenient, [&](const Reader& in) { ReadValue(value, in); });
}

template <class T>
[[nodiscard]] std::string ToJsonText(const T& value) {
  return WriteJsonText([&](Writer out) { WriteValue(value, out); });
}

}  // namespace engine
