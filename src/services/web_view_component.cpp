/*
 * Creates the web view at the first opening and keeps it for later ones, listening to it from
 * `Show` until the view reports that it has hidden.
 */
#include "services/web_view_component.h"

#include "engine/scene/scene_object.h"
#include "platform/outside/web_view.h"
#include "platform/platform.h"

void WebViewComponent::Created() {
  if (OnStartLoad) Show();
}

void WebViewComponent::Destroyed() {
  if (webview) webview->Destroy();
}

void WebViewComponent::Show() {
  if (!webview) webview = object().Add<WebView>();
  webview->fullScreen = true;
  webview->showsSpinner = true;
  webview->showsWhenLoaded = true;
  webview->hasCloseButton = true;
  // Subscribed at each opening, because `OnHide` drops both, and ahead of `Load`, so that a page
  // that fails at once is still noticed.
  webview->didHide.Subscribe(*this, &WebViewComponent::OnHide);
  webview->failedToLoad.Subscribe(*this, &WebViewComponent::OnError);
  webview->Load(Platform::settings().web_view_url);
  webview->Show();
}

void WebViewComponent::Hide() {
  if (webview) webview->Hide();
}

void WebViewComponent::OnError(WebView& view, const std::string&) { view.Hide(); }

void WebViewComponent::OnHide(WebView& view) {
  view.didHide.Unsubscribe(*this);
  view.failedToLoad.Unsubscribe(*this);
}
