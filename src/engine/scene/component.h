#pragma once

#include "engine/content/fields.h"
#include "engine/core/callback.h"
#include "engine/core/ref.h"
#include "engine/scene/routine.h"

namespace engine {

class Node;
struct ComponentType;

// One behaviour or aspect of a node, which owns it. Its methods work on an inactive node too.
//
// A type that content names, or that code adds to a node, is registered in its source file with `REGISTER_COMPONENT`
// (see "engine/scene/registry.h"). Content may give any component `"enabled": false`.
class Component : public Owner {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Not for constructors: a component gets its node and its fields after it is constructed.
  [[nodiscard]] Node& GetNode() const { return *node; }
  [[nodiscard]] const ComponentType& Type() const { return *type; }

  [[nodiscard]] bool IsEnabled() const { return isEnabled; }
  void SetEnabled(bool enabled);
  // Enabled, on a node that is active in the scene.
  [[nodiscard]] bool IsRunning() const { return isRunning; }
  // Takes effect at the end of the frame.
  void Destroy();

  // The routine ends when the node is deactivated or this component destroyed; on an inactive node it never starts.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

  // The life cycle; only the engine calls these, and overrides may be private.
  // Comes to life: the first time its node is active, enabled or not.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before its first frame.
  virtual void OnStart() {}
  virtual void PhysicsUpdate() {}
  virtual void Update() {}
  // After animation, before cameras.
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  // These three reach every component that has come to life; pause and quit only on active nodes.
  virtual void OnPause(bool /*isPaused*/) {}
  virtual void OnQuit() {}
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class RoutineRun;
  friend class SceneGraph;
  friend class TreeBuilder;

  // Makes the calls that bring it in line with its node's state and its own switch.
  void Synchronize();
  void Retire();

  Node* node = nullptr;
  const ComponentType* type = nullptr;
  unsigned routineEpoch = 0;
  bool isEnabled = true;
  bool isRunning = false;
  bool hasCreated = false;
  bool hasStarted = false;
  bool hasRetired = false;
};

}  // namespace engine
