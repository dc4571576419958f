/*
 * Shows store products as rows and passes taps on to the store client. Once the client reports a
 * start without failure, the list is rebuilt from its products, and each row's button leads to Buy
 * with that product's id. Buy sets the handler for the answer before it asks for the purchase.
 */
#include "devtools/trials/purchasing_view.h"

#include <fmt/format.h>

void ListItemView::UpdateUI(const Product& product) {
  itemName->text = product.title;
  explanation->text = product.description;
  price->text = fmt::format("{}({})", product.priceText, product.price);
  // Without this, a second call would leave the earlier listener in place, and one tap would run
  // both.
  button->onClick.Clear();
  button->onClick.Subscribe(callback);
}

void ProductView::UpdateView(const Product& product, bool hasBought, std::function<void()> onclick) {
  itemName->text = product.title;
  price->text = product.priceText;
  price->object().SetActive(!hasBought);
  buyText->text = hasBought ? "購入済み" : "購入する";
  button->onClick.Clear();
  button->interactable = !hasBought;
  if (!hasBought) button->onClick.Subscribe(std::move(onclick));
}

void PurchasingView::Created() {
  const auto started = [this](std::optional<StoreStartFailure> failure) {
    if (!failure) UpdateUI();
  };
  purchase.emplace(started, [](auto&&...) { return true; });
  purchase->Initialize();
}

void PurchasingView::UpdateUI() {
  scroll->content->DestroyChildren();
  for (const Product& product : purchase->products()) {
    ListItemView& row = *Instantiate(listItemPrefab, scroll->content).Get<ListItemView>();
    // Must come before UpdateUI, which subscribes whatever callback the row holds at that moment.
    row.SetOnClickListener(Bind(*this, &PurchasingView::Buy, product.id, row.button));
    row.UpdateUI(product);
  }
}

void PurchasingView::Buy(const std::string& product_id, Ref<Button> button) {
  purchase->onPurchase = [button](std::optional<PurchaseFailure> failure, auto&&...) {
    // A rebuild of the list may have destroyed the row while the purchase ran, hence the check of
    // the button.
    if (!failure && button) button->set_enabled(false);
    return true;
  };
  purchase->Purchase(product_id);
}
