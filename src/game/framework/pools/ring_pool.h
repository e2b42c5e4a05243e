#pragma once

#include "game/prelude.h"

namespace game {

// Moves a ring's cursor, which starts at -1, to its next place.
[[nodiscard]] constexpr int NextInRing(int cursor, int size) { return cursor + 1 < size ? cursor + 1 : 0; }

// A fixed number of copies of a prefab, handed out in turn whether or not the last user is done with them. Users
// borrow the copies; one that is destroyed all the same, as with a scene, is replaced before it is needed.
class RingPool : public Owner {
 public:
  FIELDS(namePool, asset, maxObject, hideHierarchy, parent)

  virtual ~RingPool() = default;

  // Loads the template, makes the copies, registers the pool and raises `GameEvent::OnPoolLoaded`. A pool that cannot
  // be built is logged and raises it too, so that nobody waits for it.
  void Setup();
  // Hides every copy and puts it back under `parent`. The cursor stays where it is.
  void ReturnPool();
  static void OnInactive(Node& obj) { obj.SetActive(false); }
  // Whether the pool can be built from this template.
  [[nodiscard]] virtual bool Accepts(Node& loaded) const = 0;
  // Whether it has ever handed out a copy.
  [[nodiscard]] bool IsUsing() const { return indexBulle >= 0; }

  std::string namePool;
  Prefab asset;
  int maxObject = 0;
  // A hint for editing tools; the game does not read it.
  bool hideHierarchy = false;
  // Where the copies rest; the manager's node unless given.
  Ref<Node> parent;

 protected:
  // Null while the pool has no copies.
  Node* TakeNext(bool isShow);
  void PutAway(Node& copy) const;
  // The copy handed out last, if it still exists.
  [[nodiscard]] Node* Previous() const { return IsUsing() ? copies[indexBulle].Get() : nullptr; }

 private:
  // False when the name is taken.
  virtual bool Register() = 0;

  void Build(Node* loaded);
  void Fail(std::string_view reason) const;
  Node& LiveCopy(int index);

  std::vector<Ref<Node>> copies;
  Ref<Node> original;
  int indexBulle = -1;
};

}  // namespace game
