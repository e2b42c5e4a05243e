/*
 * Lends copies of nodes from pools keyed by the id of their source. A request first refreshes the
 * pool, then makes more copies if none is free, and last moves one from the free list to the list
 * of those in use. Copies come back through ReturnObject, or are collected by a later request once
 * their users have hidden them. The copies of one source share a container node.
 */
#include "game/framework/pools/pool_system.h"

#include "engine/scene/registry.h"
#include "game/framework/helpers/list_ext.h"

namespace game {
namespace {

void EraseDestroyed(std::vector<Ref<Node>>& copies) {
  std::erase_if(copies, [](const Node* copy) { return !copy || copy->IsDestroyPending(); });
}

}  // namespace

REGISTER_COMPONENT(PoolSystem);

Node& PoolSystem::Pool::RequiredObject() {
  Node& copy = *requiredObjects.emplace_back(ListExt::Shift(freeObjects));
  copy.SetActive(true);
  return copy;
}

void PoolSystem::Pool::ReturnObject(Node& obj) {
  std::erase(requiredObjects, &obj);
  // A copy that is already free is not added again, or two requests could be given the same node.
  if (std::find(freeObjects.begin(), freeObjects.end(), &obj) == freeObjects.end()) AddFreeObject(obj);
}

std::vector<Ref<Node>> PoolSystem::Pool::ToList() const {
  std::vector<Ref<Node>> copies = freeObjects;
  copies.insert(copies.end(), requiredObjects.begin(), requiredObjects.end());
  return copies;
}

void PoolSystem::Pool::UpdateFreeObject() {
  EraseDestroyed(freeObjects);
  // Hidden copies are collected only when the free list has run out. With five copies lent and two
  // of them hidden, those two become free and no new ones are made.
  if (!freeObjects.empty()) return;

  // Destroyed copies must go first, because the test below dereferences every entry.
  EraseDestroyed(requiredObjects);
  const auto isHidden = [](const Node* copy) { return !copy->IsActiveSelf(); };
  std::ranges::copy_if(requiredObjects, std::back_inserter(freeObjects), isHidden);
  std::erase_if(requiredObjects, isHidden);
}

Node* PoolSystem::RequireObject(const Node& source, bool /*active*/) {
  Pool& pool = Ins()->GetPool(source.Id());
  pool.UpdateFreeObject();
  // Nothing is free even after the refresh. The first request for a source makes five copies and
  // leaves four of them free.
  if (pool.Count() == 0) Ins()->CreatePool(source, sizePreload);
  return &pool.RequiredObject();
}

void PoolSystem::ReturnObject(const Node& source, Node& returnedObject) {
  Node& container = Ins()->ContainerOf(source);
  // Tested before GetPool is called, since that would add an empty pool for an unknown source.
  if (!Ins()->pools.contains(source.Id())) return Log::Info("Object with Id: {} does not have pool", source.Id());
  returnedObject.SetParent(&container);
  Ins()->GetPool(source.Id()).ReturnObject(returnedObject);
}

void PoolSystem::ReleasePool(const Node& source) {
  PoolSystem* system = Ins();
  if (!system) return;
  for (Node* copy : system->GetPool(source.Id()).ToList()) {
    if (copy) copy->Destroy();
  }
  // Also drops the empty entry that GetPool makes when the source had no pool. The container
  // stays.
  system->pools.erase(source.Id());
}

Node& PoolSystem::GetContainer(int uniqueId, std::string name) {
  Ref<Node>& container = containers[uniqueId];
  if (!container) container = &Node::Create(std::move(name), &GetNode());
  return *container;
}

Node& PoolSystem::GetPoolContainer() {
  if (!poolsContainer) poolsContainer = &Node::Create("Pools");
  return *poolsContainer;
}

void PoolSystem::CreatePool(const Node& source, int size) {
  Node& container = ContainerOf(source);
  for (int i = 0; i < size; ++i) {
    Node& copy = source.Instantiate(&container);
    copy.SetActive(false);
    GetPool(source.Id()).AddFreeObject(copy);
  }
}

}  // namespace game
