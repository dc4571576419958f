#include "ui/ui_manager.h"

#include <stdexcept>
#include <utility>

#include "app/base/storage_failure.h"
#include "data/save_transaction.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/touch_blocker.h"
#include "engine/core/application.h"
#include "engine/core/faults.h"
#include "engine/input/input.h"
#include "platform/system/alert.h"

namespace {

Routine Prepare(Ref<SceneObject> screen, std::any data) {
  const Ref<IUIPageLoadAsync> loader = screen->Get<IUIPageLoadAsync>();
  if (!loader) co_return;
  loader->OnPreShow(data);
  while (!loader->isDone()) co_await NextFrame();
}

}  // namespace

void UIManager::Initialize() {
  pageStack.clear();
  pageData.clear();
  overlayStack.clear();
  overlayShown.set_value(false);
  enableBackKey = true;
}

void UIManager::ShowPage(std::string name, std::any data) {
  RunDetached(*this, Covered(LoadPage(std::move(name), std::move(data), true)));
}

void UIManager::ShowPageAgain() {
  if (pageStack.empty()) return;
  RunDetached(*this, Covered(LoadPage(pageStack.back(), pageData.back(), false)));
}

Routine UIManager::ShowPageAgainAfterStorageFailure() {
  if (!pageStack.empty()) co_await Covered(ShowStoredPageAgain());
  goingOn = false;
}

// What the failed trade left in doubt is settled first, so that the page shows what is stored.
Routine UIManager::ShowStoredPageAgain() {
  SaveTransaction::ReadStoresAgainIfStale();
  co_await LoadPage(pageStack.back(), pageData.back(), false);
}

Routine UIManager::LoadPage(std::string name, std::any data, bool remember) {
  root->SetActive(true);
  const Ref<SceneObject> page = root->Find(name);
  if (page) {
    co_await Prepare(page, data);
    page->SetActive(true);
    page->Get<IUIPageController>()->Show(data);
    page->SetAsFirstSibling();
  }
  for (const Ref<SceneObject>& other : root->ChildList()) {
    if (other == page) continue;
    if (other->activeInHierarchy()) other->Get<IUIPageController>()->Hide();
    other->SetActive(false);
  }
  if (!remember) co_return;
  pageStack.push_back(std::move(name));
  pageData.push_back(std::move(data));
}

bool UIManager::Back() {
  if (pageStack.size() < 2) return false;
  const std::string previous = pageStack[pageStack.size() - 2];
  for (const Ref<SceneObject>& page : root->ChildList()) {
    if (page->name == previous) {
      page->SetActive(true);
      page->Get<IUIPageController>()->OnBack();
    } else {
      page->Get<IUIPageController>()->Hide();
      page->SetActive(false);
    }
  }
  pageStack.pop_back();
  pageData.pop_back();
  return true;
}

void UIManager::ForgetEarlierPages() {
  if (pageStack.empty()) return;
  pageStack.erase(pageStack.begin(), pageStack.end() - 1);
  pageData.erase(pageData.begin(), pageData.end() - 1);
}

void UIManager::ShowOverlay(const std::string& name, std::any data) {
  const Ref<SceneObject> target = overlayRoot->Find(name);
  if (!target) throw std::runtime_error("no overlay is named " + name);
  if (target->Get<IUIPageLoadAsync>()) {
    StartRoutine(Covered(LoadOverlay(target, std::move(data))));
    return;
  }
  target->SetActive(true);
  MakeCurrent(*target);
  target->Get<IOverlayUIContorller>()->Show(data);
}

Routine UIManager::LoadOverlay(Ref<SceneObject> target, std::any data) {
  co_await Prepare(target, data);
  target->SetActive(true);
  MakeCurrent(*target);
  target->Get<IOverlayUIContorller>()->Show(data);
}

// Comes before `Show`, so that an overlay whose `Show` fails can still be closed with the back key.
void UIManager::MakeCurrent(SceneObject& target) {
  target.SetAsLastSibling();
  std::erase(overlayStack, Ref(target));
  overlayStack.emplace_back(target);
  overlayShown.set_value(true);
}

void UIManager::HideOverlay() {
  if (const Ref<SceneObject> top = overlay()) HideOverlay(*top);
}

void UIManager::HideOverlay(SceneObject& which) {
  const bool was_on_top = overlay() == which;
  if (std::erase(overlayStack, Ref(which)) == 0) return;
  overlayShown.set_value(!overlayStack.empty());
  const Ref<SceneObject> uncovered = was_on_top ? overlay() : nullptr;
  // Out of the stack, it must leave the screen too, even when its own clearing up fails: nothing could
  // close it then.
  try {
    which.Get<IOverlayUIContorller>()->Hide();
  } catch (...) {
    which.SetActive(false);
    throw;
  }
  which.SetActive(false);
  if (!uncovered) return;
  if (const Ref<IOverlayUIResume> resumable = uncovered->Get<IOverlayUIResume>()) resumable->Resume();
}

Ref<SceneObject> UIManager::overlay() const { return overlayStack.empty() ? nullptr : overlayStack.back(); }

Routine UIManager::Covered(Routine work) {
  ShowLoading();
  try {
    co_await work;
    HideLoading();
  } catch (...) {
    const std::exception_ptr error = std::current_exception();
    Faults::Report("opening a screen", error);
    // The player has been told of that one already, and of the way on.
    if (!IsStorageFailure(error)) ShowErrorDialog();
  }
}

void UIManager::ShowLoading() {
  if (!LoadCanvas) return;
  LoadCanvas->SetActive(true);
  LoadCanvas->Get<CanvasGroup>()->alpha = 1;
}

void UIManager::HideLoading(const std::function<void()>& closeAction) {
  if (!LoadCanvas) return;
  LoadCanvas->SetActive(false);
  if (closeAction) closeAction();
}

void UIManager::ShowDialog(std::string text, std::function<void()> callback, std::string okButtonText) {
  storageNotice = nullptr;
  ShowOverlay("Dialog", DialogArguments{.text = std::move(text),
                                        .okText = std::move(okButtonText),
                                        .okCallback = std::move(callback)});
}

void UIManager::ShowConfirmDialog(std::string text, std::string cancel, std::string ok,
                                  std::function<void()> onOk, bool okButtonState) {
  ShowConfirmDialog({.text = std::move(text),
                     .cancelText = std::move(cancel),
                     .okText = std::move(ok),
                     .okCallback = std::move(onOk),
                     .okButtonState = okButtonState});
}

void UIManager::ShowConfirmDialog(DialogArguments arg) { ShowOverlay("ConfirmDialog", std::move(arg)); }

void UIManager::ShowErrorDialog() {
  HideLoading();
  ShowDialog("エラーが発生しました。アプリケーションを再起動してください。", {}, "OK");
}

void UIManager::Created() { Faults::onReport().Subscribe(*this, &UIManager::TellOfStorageFailure); }

// Whatever the player was doing has ended with nothing stored; without a word they would take it for done.
void UIManager::TellOfStorageFailure(const std::exception_ptr& error) {
  if (instance().get() != this || !IsStorageFailure(error) || ending) return;
  // Going on only reads what is stored; when even that fails, no notice would ever lead anywhere.
  if (goingOn) return EndForUnreadableSave();
  HideLoading();
  ShowDialog(fmt::format("{}。\n{}", STORAGE_FAILURE_TITLE, STORAGE_FAILURE_ADVICE),
             Bind(*this, &UIManager::GoOnAfterStorageFailure), "OK");
  storageNotice = overlay();
}

// A trade that failed may have left its overlays open over a page that shows what it was about to store.
void UIManager::GoOnAfterStorageFailure() {
  const Ref<SceneObject> notice = std::exchange(storageNotice, nullptr);
  if (afterStorageFailure) return afterStorageFailure();
  // The notice itself is on its way out through its own animation. Each of the others closes, whatever
  // becomes of the one before; what fails in their clearing up the page will meet again.
  for (const Ref<SceneObject>& open : std::vector(overlayStack)) {
    if (open == notice) continue;
    try {
      HideOverlay(*open);
    } catch (...) {
      Faults::ReportQuietly(open->name, std::current_exception());
    }
  }
  goingOn = true;
  RunDetached(*this, ShowPageAgainAfterStorageFailure());
}

// As a start that cannot read the save ends, with one alert.
void UIManager::EndForUnreadableSave() {
  ending = true;
  HideLoading();
  Alert::Show(UNREADABLE_TITLE, fmt::format("{}\n{}", LACK_OF_STORAGE, ENDING_NOTE), "OK", Application::Quit);
}

void UIManager::ClickBackButton() {
  if (const Ref<SceneObject> top = overlay()) {
    if (top == storageNotice) {
      HideOverlay();
      GoOnAfterStorageFailure();
    } else if (const Ref<IOverlayUIBack> answer = top->Get<IOverlayUIBack>()) {
      answer->OnBackKey();
    } else {
      HideOverlay();
    }
  } else if (!Back() && showQuitDialog) {
    ShowConfirmDialog("アプリケーションを終了しますか？", "いいえ", "はい", Application::Quit);
  }
}

void UIManager::Frame() {
  // A scene that is on its way out takes no touches, and no key either; nor does a screen behind the cover,
  // which would otherwise go back from under a page that is still preparing itself.
  const bool covered = LoadCanvas && LoadCanvas->activeSelf();
  if (enableBackKey && !covered && Input::backPressed() && !TouchBlocker::Blocks(object().scene()))
    ClickBackButton();
}
