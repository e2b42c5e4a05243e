// For source files only: it keeps the cost of reading a settings record out of every file that merely uses it.
#pragma once

#include "engine/content/codec.h"
#include "engine/scene/content_check.h"
#include "game/framework/singleton/singleton.h"

// Goes in the source file of each `SingletonScriptObject` and `SingletonScriptObjectExt`, in namespace `game`. It also
// makes the record part of the content check.
#define REGISTER_SETTINGS(Type)                            \
  CONTENT_CHECK(Type##CanBeRead) { Type::EnsureLoaded(); } \
  template void ReadSettings(Type& record, std::string_view path)

namespace game {

template <class T>
void ReadSettings(T& record, std::string_view path) {
  Content::Read(path, [&](const Reader& in) { ReadValue(record, in); });
}

}  // namespace game
