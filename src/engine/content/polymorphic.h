#pragma once

#include <map>
#include <memory>
#include <string_view>

#include "engine/content/codec.h"
#include "engine/core/type_name.h"

// Lets content name `Type` in a `Polymorphic<Base>` field. Goes in the type's source file, at namespace scope.
#define REGISTER_TYPE(Base, Type) \
  [[maybe_unused]] static const bool kIsRegistered##Type = ::engine::Polymorphic<Base>::Register<Type>()

namespace engine {

// A field that owns a record of any registered type derived from `Base`: `{"type": "ComboState", ...its fields}`, or
// just the type's name. Copying it copies the record.
template <class Base>
class Polymorphic {
 public:
  Polymorphic() = default;
  Polymorphic(const Polymorphic& other) : type(other.type), record(type ? type->clone(*other.record) : nullptr) {}
  Polymorphic(Polymorphic&&) noexcept = default;
  Polymorphic& operator=(Polymorphic other) noexcept {
    type = other.type;
    record = std::move(other.record);
    return *this;
  }

  Base& operator*() const { return *record; }
  Base* operator->() const { return record.get(); }
  [[nodiscard]] Base* Get() const { return record.get(); }

  void ReadFrom(const Reader& in) {
    const std::string& name = in.IsText() ? in.Text() : in.Member("type").Text();
    const auto found = Types().find(name);
    if (found == Types().end()) in.Fail("unknown type \"" + name + "\"");
    type = &found->second;
    record = type->read(in);
  }

  template <class T>
  static bool Register() {
    Types()[TypeName<T>()] = {.read = [](const Reader& in) -> std::unique_ptr<Base> {
                                auto made = std::make_unique<T>();
                                if (!in.IsText()) ReadFields(*made, in, "type");
                                if constexpr (HasAfterRead<T>) made->AfterRead(in);
                                return made;
                              },
                              .clone = [](const Base& from) -> std::unique_ptr<Base> {
                                return std::make_unique<T>(static_cast<const T&>(from));
                              }};
    return true;
  }

 private:
  struct Type {
    std::unique_ptr<Base> (*read)(const Reader&);
    std::unique_ptr<Base> (*clone)(const Base&);
  };

  static std::map<std::string_view, Type>& Types() {
    static std::map<std::string_view, Type> types;
    return types;
  }

  const Type* type = nullptr;
  std::unique_ptr<Base> record;
};

}  // namespace engine
