#include "screens/unit_growth/item_list_page_controller.h"

#include <fmt/format.h>

#include "data/data_services2.h"
#include "data/mapping/sqlite_connection.h"
#include "data/user_data.h"

void ItemListItemView::UpdateView(const MstItem& item) {
  image->StartLoadAssetBundle(AssetBundleNameHelper::ToItemImage(item.id));
  text->text = fmt::format("×{}", UserData::CreateInstance().GetItemNum(item.id));
}

void ItemListPageController::Show(const std::any& data) {
  BaseTitlePageController::Show(data);
  BuildRows();
}

void ItemListPageController::OnBack() {
  BaseTitlePageController::OnBack();
  BuildRows();
}

void ItemListPageController::BuildRows() {
  content->DestroyChildren();
  for (const MstItem& item : MasterDB().Table<MstItem>().ToList()) {
    Instantiate(prefab, content).Get<ItemListItemView>()->UpdateView(item);
  }
}
