#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"

class Text;

// The stand-in for the device's web view: it fetches a page and shows its text on "System/WebView". The
// options take effect when it is next shown.
class WebView final : public Component {
 public:
  bool fullScreen = false;
  bool showsSpinner = false;
  bool showsWhenLoaded = false;
  bool hasCloseButton = false;

  Event<WebView&> didHide;
  Event<WebView&, const std::string&> failedToLoad;

  // Abandons a page that is still loading.
  void Load(std::string address);
  void Show();
  void Hide();
  bool isShown() const { return static_cast<bool>(_view); }

  void Destroyed() override { TakeDown(); }

 private:
  Routine Fetch(std::string address);
  void Build(SceneObject& view);
  void Refresh();
  void Close();
  void TakeDown();

  std::string _address;
  std::string _pageText;
  bool _loading = false;
  RoutineHandle _fetch;
  Ref<SceneObject> _view, _spinner;
  Ref<Text> _addressLabel, _pageLabel;
};
