#include "services/web_view_component.h"

#include "engine/scene/scene_object.h"
#include "platform/outside/web_view.h"
#include "platform/platform.h"

void WebViewComponent::Created() {
  if (OnStartLoad) Show();
}

void WebViewComponent::Destroyed() {
  if (_webview) _webview->Destroy();
}

void WebViewComponent::Show() {
  if (!_webview) _webview = object().Add<WebView>();
  _webview->fullScreen = true;
  _webview->showsSpinner = true;
  _webview->showsWhenLoaded = true;
  _webview->hasCloseButton = true;
  _webview->didHide.Subscribe(*this, &WebViewComponent::OnHide);
  _webview->failedToLoad.Subscribe(*this, &WebViewComponent::OnError);
  _webview->Load(Platform::settings().web_view_url);
  _webview->Show();
}

void WebViewComponent::Hide() {
  if (_webview) _webview->Hide();
}

void WebViewComponent::OnError(WebView& view, const std::string&) { view.Hide(); }

void WebViewComponent::OnHide(WebView& view) {
  view.didHide.Unsubscribe(*this);
  view.failedToLoad.Unsubscribe(*this);
}
