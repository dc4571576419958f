#pragma once

#include <string>

#include "engine/scene/component.h"

class WebView;

// Opens the page that the settings name in a full-screen web view. It is for test scenes.
class WebViewComponent final : public Component {
 public:
  // Left unread: the page comes from the settings, as `web_view_url`.
  std::string url;
  bool OnStartLoad = true;

  void Created() override;
  void Destroyed() override;

  bool IsSupported() const { return true; }
  void Show();
  void Hide();
  void OnClick() { Show(); }

 private:
  void OnError(WebView& view, const std::string& error);
  void OnHide(WebView& view);

  Ref<WebView> webview;
};
