// A type lists its fields once; that list serves reading content, copying and saving. See docs/content.md.
#pragma once

// Goes in a public section, and may name private fields.
#define FIELDS(...)                      \
  template <class List>                  \
  void ListFields(List& list) {          \
    list.Add(#__VA_ARGS__, __VA_ARGS__); \
  }

// The same for a type that adds to its base's fields. One that adds none needs no list.
#define FIELDS_EXTENDING(Base, ...)      \
  template <class List>                  \
  void ListFields(List& list) {          \
    Base::ListFields(list);              \
    list.Add(#__VA_ARGS__, __VA_ARGS__); \
  }
