/*
 * Plays a shop that charges nothing and keeps each sale on record until a handler has accepted it.
 * Initialize runs Start, which loads the products, gives its answer and then delivers what earlier
 * sales left in the ledger. Purchase either refuses or shows the sheet, and buying there records
 * the sale before Deliver passes it on. The ledger is read from the record whenever it is needed,
 * so several clients can share it.
 */
#include "platform/outside/store_client.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/faults.h"
#include "engine/core/ref.h"
#include "engine/core/run.h"
#include "platform/device_clock.h"
#include "platform/packaged_resources.h"
#include "platform/service_record.h"
#include "platform/system/system_sheet.h"
#include "platform/system/system_ui.h"

namespace {

constexpr std::string_view RECORD = "store";
constexpr float SHEET_WIDTH = 600;
constexpr float OFFER_HEIGHT = 104;
// Leaves whoever started the client the time to come on screen before an old purchase arrives.
constexpr float REDELIVERY_DELAY = 0.5f;

const RunLocal<StoreClient::Conditions> run_conditions;

// The store's books: the product of each purchase that nobody has handled yet, by receipt.
struct Ledger {
  int sold = 0;
  std::map<std::string, std::string> pending;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Ledger, sold, pending)

Ledger ReadLedger() { return service_record::Read<Ledger>(RECORD); }

// Once this returns, the sale is in the record, so it can be delivered later even if the game ends
// before the handler has run. The first sale gets a receipt that begins with receipt-000001.
std::string RecordSale(const std::string& product_id) {
  Ledger ledger = ReadLedger();
  // The time keeps receipts apart even if the books are lost and the count starts again.
  const std::string receipt = fmt::format("receipt-{:06}-{}", ++ledger.sold, DeviceClock::unixSeconds());
  ledger.pending[receipt] = product_id;
  service_record::Write(RECORD, ledger);
  return receipt;
}

void Acknowledge(const std::string& receipt) {
  Ledger ledger = ReadLedger();
  ledger.pending.erase(receipt);
  service_record::Write(RECORD, ledger);
}

// A list that is missing or damaged sells nothing, so that a client still gets its answer.
std::vector<Product> Catalogue() {
  std::vector<Product> products;
  // An entry without an id, title or price throws and ends the reading there; the products read
  // before it stay in the list.
  Faults::Guard("the store's product list", [&] {
    const auto list =
        nlohmann::json::parse(PackagedResources::ReadFile("store_products.json").value_or("[]"));
    for (const auto& entry : list) {
      const int price = entry.at("price");
      products.push_back({.id = entry.at("id"),
                          .title = entry.at("title"),
                          .description = entry.value("description", ""),
                          .price = price,
                          .priceText = "¥" + system_ui::WithCommas(price)});
    }
  });
  return products;
}

// A product that has left the list since it was bought is still owed.
Product Describe(const std::string& id) {
  const std::vector<Product> catalogue = Catalogue();
  const auto found = std::ranges::find(catalogue, id, &Product::id);
  return found != catalogue.end() ? *found : Product{.id = id};
}

void BuildOffer(SceneObject& body, const Product& product) {
  using namespace system_ui;
  constexpr float WIDTH = SHEET_WIDTH - 2 * SystemSheet::MARGIN;
  SceneObject& offer = AddPlate(body, "Offer", {0, 0, WIDTH, OFFER_HEIGHT}, FIELD);
  // The title ends at 20 + WIDTH - 170 = WIDTH - 150, just where the price begins.
  AddLabel(offer, "Product", product.title, {20, 16, WIDTH - 170, 36}, {.bold = true});
  AddLabel(offer, "Description", product.description, {20, 56, WIDTH - 40, 32}, {.size = 20, .color = MUTED});
  AddLabel(offer, "Price", product.priceText, {WIDTH - 150, 16, 130, 36},
           {.size = 26, .color = ACCENT, .bold = true, .align = Align::Right});
}

}  // namespace

StoreClient::StoreClient(InitializeCallback on_initialized, PurchaseCallback on_purchase)
    : onPurchase(std::move(on_purchase)), _onInitialized(std::move(on_initialized)) {}

StoreClient::Conditions& StoreClient::conditions() { return *run_conditions; }

void StoreClient::Initialize(std::vector<std::string> product_ids) {
  RunDetached(*this, Start(std::move(product_ids)));
}

void StoreClient::Initialize() {
  std::vector<std::string> ids;
  for (const Product& product : Catalogue()) ids.push_back(product.id);
  Initialize(std::move(ids));
}

const Product* StoreClient::FindProduct(std::string_view id) const {
  const auto found = std::ranges::find(_products, id, &Product::id);
  // The pointer leads into _products, so it is good only until Start fills that list again.
  return found != _products.end() ? &*found : nullptr;
}

void StoreClient::Purchase(const std::string& product_id) {
  if (const std::optional<PurchaseFailure> obstacle = ObstacleTo(product_id)) {
    // Describe is used here because FindProduct has nothing to give for a product that this client
    // does not sell.
    RunDetached(*this, Refuse(*obstacle, Describe(product_id)));
  } else {
    // FindProduct cannot return null here, as ObstacleTo has just found the product.
    ShowSheet(*FindProduct(product_id));
  }
}

// The callbacks are called through copies, because one may replace itself or destroy the client.
Routine StoreClient::Start(std::vector<std::string> product_ids) {
  std::optional<StoreStartFailure> failure = conditions().startFailure;
  if (!failure) {
    _products = Catalogue();
    // Keeps the products that are both listed and asked for. An id that is not in the list is
    // passed over, and only an empty result counts as a failure.
    std::erase_if(_products, [&](const Product& p) { return std::ranges::count(product_ids, p.id) == 0; });
    if (_products.empty()) failure = StoreStartFailure::NoProductsAvailable;
  }
  const InitializeCallback answer = _onInitialized;
  answer(failure);
  if (failure) co_return;

  // Read before the wait, so that a sale made during it is not in this copy and is delivered by
  // its own sheet alone. Deliver looks at the ledger again, so a receipt handled during the wait
  // is not delivered twice.
  const Ledger ledger = ReadLedger();
  co_await RealSeconds(REDELIVERY_DELAY);
  for (const auto& [receipt, product_id] : ledger.pending) RunDetached(*this, Deliver(receipt));
}

Routine StoreClient::Deliver(std::string receipt) {
  const Ledger ledger = ReadLedger();
  const auto pending = ledger.pending.find(receipt);
  if (pending == ledger.pending.end()) co_return;  // Another client has handled it meanwhile.
  const PurchaseCallback handle = onPurchase;
  // If the handler returns false, the entry stays pending: it comes again at a later start, and
  // until it is accepted ObstacleTo blocks another purchase of the same product.
  if (handle(std::nullopt, Describe(pending->second), receipt)) Acknowledge(receipt);
}

Routine StoreClient::Refuse(PurchaseFailure failure, Product product) {
  const PurchaseCallback handle = onPurchase;
  // Nothing was sold, so there is no receipt, and the handler's return value has no meaning here.
  handle(failure, product, {});
  co_return;
}

std::optional<PurchaseFailure> StoreClient::ObstacleTo(const std::string& product_id) const {
  // Tested first, because with no products loaded the next test would fail too and give the less
  // fitting answer ProductUnavailable.
  if (_products.empty()) return PurchaseFailure::PurchasingUnavailable;
  if (FindProduct(product_id) == nullptr) return PurchaseFailure::ProductUnavailable;
  // The ledger is declared in the loop head so that it lives as long as the loop. Looping over
  // ReadLedger().pending directly would, before C++23, walk through an object that is already
  // destroyed.
  for (const Ledger ledger = ReadLedger(); const auto& [receipt, owed] : ledger.pending) {
    if (owed == product_id) return PurchaseFailure::EarlierPurchasePending;
  }
  return std::nullopt;
}

void StoreClient::ShowSheet(const Product& product) {
  // The client may be destroyed while the sheet is open, so this holds a Ref to it and its own
  // copy of the product. The sale is recorded even if the client is gone, and the entry then waits
  // in the ledger for the next client to start.
  const auto finish = [client = Ref(*this), product](std::optional<PurchaseFailure> failure) {
    const std::string receipt = failure ? std::string() : RecordSale(product.id);
    if (client) RunDetached(*client, failure ? client->Refuse(*failure, product) : client->Deliver(receipt));
  };
  SystemSheet::Show(
      {.name = "Store",
       .icon = "store",
       .title = "購入の確認",
       .message = "これは模擬ストアです。料金は一切請求されません。",
       .width = SHEET_WIDTH,
       .body = [&](SceneObject& body) { BuildOffer(body, product); },
       .bodyHeight = OFFER_HEIGHT,
       .cancel = {{"Cancel", "キャンセル", [finish] { finish(PurchaseFailure::CancelledByUser); }}},
       .confirm = {{"Buy", "購入する", [finish] { finish(conditions().purchaseFailure); }}}});
}
