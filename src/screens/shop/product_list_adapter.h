#pragma once

#include <functional>

#include "ui/lists/array_adapter.h"

// The rows of a shop. Each has a `View` that shows one `Item`, and asks to buy a `Product` through `onClick`.
template <class Item, class View, class Product = Item>
class ProductListAdapter final : public ArrayAdapter<Item> {
 public:
  std::function<void(const Product&)> onClick;

  void SetOnClickListener(std::function<void(const Product&)> listener) { onClick = std::move(listener); }

  SceneObject& GetView(int pos, Ref<SceneObject> view) override {
    SceneObject& row = ArrayAdapter<Item>::GetView(pos, view);
    row.Get<View>()->UpdateView((*this)[pos], onClick);
    return row;
  }
};
