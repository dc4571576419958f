#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/routines/routine.h"

enum class StoreStartFailure { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailure {
  PurchasingUnavailable,
  EarlierPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  CancelledByUser,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

// Something consumable that the store sells.
struct Product {
  std::string id;
  std::string title;
  std::string description;
  int price = 0;  // In yen.
  std::string priceText;
};

// A client of the stand-in for the in-app store, which sells the products of the packaged
// "store_products.json" on the sheet "System/Store" and charges nothing. A purchase is on disk before the
// game hears of it, and is delivered to every later client until one has handled it. No callback runs inside
// a call, or after the client is gone.
class StoreClient final : public Tracked {
 public:
  using InitializeCallback = std::function<void(std::optional<StoreStartFailure> failure)>;
  // For a purchase that succeeded, true means that it is handled; false, or an error, leaves it pending.
  using PurchaseCallback = std::function<bool(std::optional<PurchaseFailure> failure, const Product& product,
                                              const std::string& receipt)>;

  // How the store behaves in this run.
  struct Conditions {
    std::optional<StoreStartFailure> startFailure;
    // What comes of pressing the buy button.
    std::optional<PurchaseFailure> purchaseFailure;
  };

  PurchaseCallback onPurchase;

  StoreClient(InitializeCallback on_initialized, PurchaseCallback on_purchase);

  static Conditions& conditions();

  // Always answers. It succeeds when the store sells at least one of these products.
  void Initialize(std::vector<std::string> product_ids);
  // The same for everything that the store sells.
  void Initialize();

  // Empty until the client has started.
  const std::vector<Product>& products() const { return _products; }
  const Product* FindProduct(std::string_view id) const;

  void Purchase(const std::string& product_id);

 private:
  Routine Start(std::vector<std::string> product_ids);
  Routine Deliver(std::string receipt);
  Routine Refuse(PurchaseFailure failure, Product product);
  std::optional<PurchaseFailure> ObstacleTo(const std::string& product_id) const;
  void ShowSheet(const Product& product);

  InitializeCallback _onInitialized;
  std::vector<Product> _products;
};
