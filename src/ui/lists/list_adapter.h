#pragma once

#include <any>

#include "engine/core/event.h"
#include "engine/scene/scene_object.h"

using OnDataChanged = Event<>;

// The rows of a recycled list view.
class IListAdapter {
 public:
  // A view that is bound to the adapter answers with a full rebuild.
  OnDataChanged onDataChanged;

  virtual ~IListAdapter() = default;

  virtual int Count() const = 0;
  // A row's length along the scroll axis.
  virtual float GetViewHeightOrWidth(int index) const = 0;
  // Shows a row in `view`, or in a new one when that is none, and returns the view.
  virtual SceneObject& GetView(int index, Ref<SceneObject> view) = 0;
  virtual std::any GetItem(int index) const = 0;
};
