#pragma once

#include <functional>
#include <optional>
#include <utility>

#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/canvas/text.h"
#include "engine/scene/template.h"
#include "platform/outside/store_client.h"

// One product in the purchase test.
class ListItemView final : public Component {
 public:
  Ref<Text> itemName, explanation, price;
  Ref<Button> button;
  std::function<void()> callback;

  void SetOnClickListener(std::function<void()> listener) { callback = std::move(listener); }
  // Also makes `callback` the button's only listener.
  void UpdateUI(const Product& product);
};

// A product that is bought only once.
class ProductView final : public Component {
 public:
  Ref<Text> itemName, price, buyText;
  Ref<Button> button;

  void UpdateView(const Product& product, bool hasBought, std::function<void()> onclick);
};

// Lists all that the store sells, and buys it. Every purchase counts as handled, and none gives anything.
class PurchasingView final : public Component {
 public:
  // With a `ListItemView`.
  Template listItemPrefab;
  Ref<ScrollView> scroll;

  void UpdateUI();

  void Created() override;
  void Destroyed() override { purchase.reset(); }

 private:
  void Buy(const std::string& product_id, Ref<Button> button);

  std::optional<StoreClient> purchase;
};
