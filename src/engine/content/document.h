// For the content folder's own source files.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/content/reader.h"

namespace engine {

// Throws `ContentError`, also for a key that is given twice.
[[nodiscard]] Json ParseJson(std::string_view text, std::string_view name);

// Gives a document as it is written; null when there is no such file.
using DocumentSource = std::function<const Json*(const std::string& path)>;

// The value at `address`, "path" or "path#member", with the forms of docs/content.md resolved.
[[nodiscard]] Json ExpandDocument(std::string_view address, const DocumentSource& source);

}  // namespace engine
