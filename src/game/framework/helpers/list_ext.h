#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/random.h"

// Helpers on lists and other sequences. Those that may find nothing return a pointer into the
// sequence, or null.
namespace game::ListExt {
namespace detail {

inline int Count(const auto& list) { return static_cast<int>(std::size(list)); }

inline void RequireElements(const auto& list) {
  if (std::empty(list)) throw std::out_of_range("List is empty!");
}

inline bool Contains(const auto& list, const auto& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// Removes the first element equal to `value`.
template <typename T>
T TakeFirstEqual(std::vector<T>& list, T value) {
  list.erase(std::find(list.begin(), list.end(), value));
  return value;
}

template <typename Sequence, typename Getter, typename Key, typename Beats>
auto* Best(Sequence& sequence, Getter valueGetter, Key best, Beats beats) {
  decltype(&*std::begin(sequence)) result = nullptr;
  for (auto& element : sequence) {
    Key key = std::invoke(valueGetter, element);
    if (!beats(key, best)) continue;
    best = std::move(key);
    result = &element;
  }
  return result;
}

template <typename Sequence, typename Getter>
using KeyOf = std::remove_cvref_t<std::invoke_result_t<Getter, std::ranges::range_reference_t<Sequence>>>;

}  // namespace detail

// `action` takes an element, and optionally its position.
template <typename Sequence, typename Action>
void ForEach(Sequence&& sequence, Action action) {
  [[maybe_unused]] int position = 0;
  for (auto&& element : sequence) {
    if constexpr (std::invocable<Action&, decltype(element), int>) {
      action(element, position++);
    } else {
      action(element);
    }
  }
}

template <typename Sequence, typename Getter>
[[nodiscard]] auto Map(const Sequence& sequence, Getter getter) {
  std::vector<detail::KeyOf<const Sequence, Getter>> mapped;
  for (const auto& element : sequence) mapped.push_back(std::invoke(getter, element));
  return mapped;
}

template <typename List>
void Shuffle(List& list) {
  const int count = detail::Count(list);
  for (int i = 0; i < count - 1; ++i) std::ranges::swap(list[i], list[engine::Random::Range(i, count)]);
}

// A random element that is not among `excepts`, or any element when all of them are.
template <typename List>
[[nodiscard]] auto* Random(List& list, std::initializer_list<std::ranges::range_value_t<List>> excepts) {
  const int count = detail::Count(list);
  if (count <= 1) return count == 1 ? &list[0] : nullptr;

  const auto isAllowed = [&](const auto& element) { return !detail::Contains(excepts, element); };
  const bool anyAllowed = std::ranges::any_of(list, isAllowed);
  while (true) {
    auto& element = list[engine::Random::Range(0, count)];
    if (!anyAllowed || isAllowed(element)) return &element;
  }
}

template <typename List>
[[nodiscard]] auto* Random(List& list) {
  const int count = detail::Count(list);
  return count == 0 ? nullptr : &list[count == 1 ? 0 : engine::Random::Range(0, count)];
}

// Returns the last element and removes the first one equal to it. Like Shift, PopRandom and Next it
// throws std::out_of_range on an empty list.
template <typename T>
T Pop(std::vector<T>& list) {
  detail::RequireElements(list);
  return detail::TakeFirstEqual(list, list.back());
}

template <typename T>
T PopRandom(std::vector<T>& list) {
  detail::RequireElements(list);
  return detail::TakeFirstEqual(list, *Random(list));
}

template <typename T>
T Shift(std::vector<T>& list) {
  detail::RequireElements(list);
  T first = std::move(list.front());
  list.erase(list.begin());
  return first;
}

template <typename T>
void Unshift(std::vector<T>& list, std::type_identity_t<T> t) {
  list.insert(list.begin(), std::move(t));
}

// Returns how many elements were removed.
template <typename T>
int RemoveAll(std::vector<T>& list, const std::vector<T>& subList) {
  return static_cast<int>(std::erase_if(list, [&](const T& element) { return detail::Contains(subList, element); }));
}

// Does nothing when `index` lies outside the list.
template <typename T>
void Replace(std::vector<T>& list, std::type_identity_t<T> t, int index) {
  if (index >= 0 && index < detail::Count(list)) list[index] = std::move(t);
}

// The key of the element after the one whose key is `from`; of the first element when none is.
template <typename T, typename Key, typename Getter>
[[nodiscard]] auto Next(const std::vector<T>& list, const Key& from, Getter getter, bool loop) {
  detail::RequireElements(list);
  auto next = std::ranges::find_if(list, [&](const T& element) { return std::invoke(getter, element) == from; });
  if (next == list.end() || (loop && next + 1 == list.end())) {
    next = list.begin();
  } else if (next + 1 != list.end()) {
    ++next;
  }
  return std::invoke(getter, *next);
}

template <typename T>
[[nodiscard]] T Next(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop) {
  return Next(list, from, std::identity{}, loop);
}

// With `allowLoop` it goes on from the front, but never takes an element twice.
template <typename T>
[[nodiscard]] std::vector<T> SubList(const std::vector<T>& list, int fromIdx, int amount, bool allowLoop = false) {
  const int count = detail::Count(list);
  std::vector<T> part;
  if (fromIdx >= count || amount < 1) return part;
  if (fromIdx < 0) throw std::out_of_range("SubList starts before the list");
  const int taken = std::min(amount, allowLoop ? count : count - fromIdx);
  for (int i = 0; i < taken; ++i) part.push_back(list[(fromIdx + i) % count]);
  return part;
}

template <typename T>
[[nodiscard]] std::vector<T> SubList(const std::vector<T>& list, int fromIdx) {
  return SubList(list, fromIdx, detail::Count(list) - fromIdx);
}

// The first element with the greatest key above `initValue`.
template <typename Sequence, typename Getter>
[[nodiscard]] auto* Max(Sequence& sequence, Getter valueGetter, detail::KeyOf<Sequence, Getter> initValue) {
  return detail::Best(sequence, valueGetter, std::move(initValue), std::greater{});
}

// The first element with the smallest key below `initValue`.
template <typename Sequence, typename Getter>
[[nodiscard]] auto* Min(Sequence& sequence, Getter valueGetter, detail::KeyOf<Sequence, Getter> initValue) {
  return detail::Best(sequence, valueGetter, std::move(initValue), std::less{});
}

template <typename Sequence, typename Getter>
[[nodiscard]] auto* MaxBy(Sequence& sequence, Getter valueGetter, detail::KeyOf<Sequence, Getter> maxValue) {
  return Max(sequence, valueGetter, maxValue);
}

template <typename Sequence, typename Getter>
[[nodiscard]] auto* MinBy(Sequence& sequence, Getter valueGetter, detail::KeyOf<Sequence, Getter> minValue) {
  return Min(sequence, valueGetter, minValue);
}

}  // namespace game::ListExt

namespace game::ArrayExt {

template <typename Array, typename Predicate>
[[nodiscard]] auto* Find(Array& array, Predicate predict) {
  const auto found = std::ranges::find_if(array, predict);
  return found == std::end(array) ? nullptr : &*found;
}

template <typename Array, typename Predicate>
[[nodiscard]] auto FindAll(const Array& array, Predicate predict) {
  std::vector<std::ranges::range_value_t<Array>> found;
  std::ranges::copy_if(array, std::back_inserter(found), predict);
  return found;
}

template <typename Array>
[[nodiscard]] auto* Random(Array& array, const std::ranges::range_value_t<Array>& except) {
  return ListExt::Random(array, {except});
}

}  // namespace game::ArrayExt
