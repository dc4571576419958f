#pragma once

#include <any>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/template.h"
#include "ui/lists/list_adapter.h"
#include "ui/lists/record_list.h"

// A list of records in rows of one length. A screen derives from it and fills each row in its own `GetView`.
// Every call that could change the list announces a change, whether or not it made one.
template <class T>
class ArrayAdapter : public IListAdapter, public RecordList<T> {
 public:
  Template rowTemplate;
  int height = 0;

  ArrayAdapter() = default;
  explicit ArrayAdapter(int row_length) : height(row_length) {}
  ArrayAdapter(Template row, int row_length) : rowTemplate(std::move(row)), height(row_length) {}

  const std::vector<T>& objects() const { return this->records(); }

  int Count() const final { return RecordList<T>::Count(); }
  float GetViewHeightOrWidth(int /*pos*/) const override { return static_cast<float>(height); }
  std::any GetItem(int index) const final { return (*this)[index]; }

  // Makes the view if need be and names it, but fills nothing in.
  SceneObject& GetView(int pos, Ref<SceneObject> view) override {
    if (!view) view = Instantiate(rowTemplate);
    view->name = "View_" + std::to_string(pos);
    return *view;
  }

 private:
  void OnListChanged() final { onDataChanged(); }
};
