// Managers, scene controllers and settings records are reached by their type, through these bases, and never passed
// around. Like the scene itself they are for the main loop only.
#pragma once

#include <memory>

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"
#include "game/prelude.h"

namespace game {

// A plain object, made on first use.
template <class T>
class Singleton {
 public:
  [[nodiscard]] static T* instance() { return &PerRun<T>(); }
};

// The part of `SingletonMono` that is the same for every type.
class PersistentManager : public Component {
 public:
  // Runs once, in the `Ins` call that finds or creates the manager.
  virtual void Init() {}

 protected:
  struct Slot {
    std::string_view typeName;
    bool (*matches)(const Component&);
    PersistentManager& (*addTo)(Node&);
    Ref<PersistentManager> instance;
    bool applicationIsQuitting = false;
  };

  [[nodiscard]] static PersistentManager* Resolve(Slot& slot);

  void OnCreate() override { GetNode().KeepAcrossScenes(); }
};

// A manager that lasts for the run: found in the scene or created on first use, and kept across scene loads when it is
// a root. One that overrides `OnDestroy` must call this one.
template <class T>
class SingletonMono : public PersistentManager {
 public:
  // Null once a manager of this type has been destroyed, as it is at the end of the run.
  static T* Ins() { return static_cast<T*>(Resolve(PerRun<OwnSlot>())); }

 protected:
  void OnDestroy() override { PerRun<OwnSlot>().applicationIsQuitting = true; }

 private:
  struct OwnSlot : Slot {
    OwnSlot()
        : Slot{TypeName<T>(), [](const Component& other) { return dynamic_cast<const T*>(&other) != nullptr; },
               [](Node& node) -> PersistentManager& { return node.Add<T>(); }} {}
  };
};

// A controller that lasts for its scene: found there, or created with its defaults. Never null.
template <class T>
class SingletonMonoClass : public Component {
 public:
  static T* Instance() {
    Ref<T>& singleton = PerRun<Slot>().singleton;
    if (!singleton) singleton = Scene::Find<T>();
    if (!singleton) singleton = &Node::Create(std::string(TypeName<T>())).Add<T>();
    return singleton;
  }

 private:
  struct Slot {
    Ref<T> singleton;
  };
};

// Defined for a type by `REGISTER_SETTINGS` (see "game/framework/singleton/register_settings.h").
template <class T>
void ReadSettings(T& record, std::string_view path);

// A designer record that is read once in a run, from the document named after its type. A missing or faulty document
// is a `ContentError`, so the record is never null.
template <class T>
class SettingsRecord {
 public:
  virtual ~SettingsRecord() = default;

  // Runs after each reading.
  virtual void Init() {}

  static T* EnsureLoaded() {
    if (!PerRun<Slot>().record) Reload();
    return PerRun<Slot>().record.get();
  }

  // Reads the record anew. Pointers into the old one dangle from here on.
  static void Reload() {
    auto fresh = std::make_unique<T>();
    ReadSettings(*fresh, std::string(T::kFolder).append(TypeName<T>()));
    std::unique_ptr<T>& record = PerRun<Slot>().record;
    record = std::move(fresh);
    static_cast<SettingsRecord&>(*record).Init();
  }

 private:
  struct Slot {
    std::unique_ptr<T> record;
  };
};

template <class T>
class SingletonScriptObject : public SettingsRecord<T> {
 public:
  static constexpr std::string_view kFolder{};
  static T* Ins() { return SettingsRecord<T>::EnsureLoaded(); }
};

template <class T>
class SingletonScriptObjectExt : public SettingsRecord<T> {
 public:
  static constexpr std::string_view kFolder = "Config/";
  static T* Instance() { return SettingsRecord<T>::EnsureLoaded(); }
};

}  // namespace game
