#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/content/reader.h"

namespace engine {

// The files of the content folder. A path is relative to it and leaves out ".json".
class Content {
 public:
  // Where the same path is in several folders, the first holds.
  static void SetFolders(std::vector<std::filesystem::path> folders);

  [[nodiscard]] static bool Exists(std::string_view path);
  // Every document in `folder` and below it, sorted, except fragments: those whose names begin with "_".
  [[nodiscard]] static std::vector<std::string> List(std::string_view folder);
  // The place on disk of any file, such as an image; empty when there is none.
  [[nodiscard]] static std::filesystem::path Locate(std::string_view fileName);

  // Hands `read` the document, or the member that "path#member" names, with its inheritance and inclusions resolved.
  static void Read(std::string_view path, const std::function<void(const Reader&)>& read);

  // The record at `path`, read once in a run. Needs "engine/content/codec.h".
  template <class T>
  [[nodiscard]] static std::shared_ptr<const T> Load(std::string_view path) {
    return std::static_pointer_cast<const T>(LoadOnce(path, typeid(T), [](const Reader& in) {
      auto record = std::make_shared<T>();
      ReadValue(*record, in);
      return std::shared_ptr<const void>(record);
    }));
  }

  // Frees the parsed documents; they are parsed again when asked for.
  static void DropDocuments();
  // The documents that nothing has read in this run.
  [[nodiscard]] static std::vector<std::string> Unread();

 private:
  using Make = std::shared_ptr<const void> (*)(const Reader&);
  static std::shared_ptr<const void> LoadOnce(std::string_view path, std::type_index type, Make make);
};

// A field that holds an immutable record, which copies of its object share. Content gives the path of a document, and
// then all who name it share it too, or the record in place.
template <class T>
class Shared {
 public:
  Shared() = default;
  Shared(std::shared_ptr<const T> record) : record(std::move(record)) {}

  explicit operator bool() const { return record != nullptr; }
  const T& operator*() const { return *record; }
  const T* operator->() const { return record.get(); }
  [[nodiscard]] const T* Get() const { return record.get(); }

  void ReadFrom(const Reader& in) {
    if (in.IsNull()) {
      record = nullptr;
    } else if (in.IsText()) {
      if (!Content::Exists(in.Text())) in.Fail("there is no file \"" + in.Text() + "\"");
      record = Content::Load<T>(in.Text());
    } else {
      auto inPlace = std::make_shared<T>();
      ReadValue(*inPlace, in);
      record = std::move(inPlace);
    }
  }

 private:
  std::shared_ptr<const T> record;
};

}  // namespace engine
