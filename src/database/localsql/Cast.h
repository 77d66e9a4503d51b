#pragma once

#include <stdexcept>
#include <typeinfo>

namespace qdl::db::sql {

// Checked downcasts for tree nodes: a node class names its kind in a static member Kind, and
// its base keeps the kind it was built with. A wrong cast is a programmer error and throws.
template <typename T, typename Base>
const T& Cast(const Base& node) {
  if (node.kind != T::Kind)
    throw std::logic_error(std::string("bad node cast to ") + typeid(T).name());
  return static_cast<const T&>(node);
}

template <typename T, typename Base>
const T* TryCast(const Base& node) {
  return node.kind == T::Kind ? static_cast<const T*>(&node) : nullptr;
}

}  // namespace qdl::db::sql
