#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "app/base/singleton_component.h"
#include "engine/core/observable.h"
#include "ui/dialog_arguments.h"
#include "ui/screen_interfaces.h"

class FooterTabMenuController;
class HeaderController;

// A scene's screen stack. Pages and overlays are objects that the scene has built, switched on and off by
// name: one page at a time, with a history, and any number of overlays above it. It also owns the loading
// cover and the back key.
class UIManager final : public SingletonComponent<UIManager> {
 public:
  // Their children are the pages and the overlays.
  Ref<SceneObject> root, overlayRoot;
  // The loading cover, with a `CanvasGroup`. This, the footer and the header may be none.
  Ref<SceneObject> LoadCanvas;
  Ref<FooterTabMenuController> footer;
  Ref<HeaderController> header;
  // Whether the back key asks to quit when there is no page to go back to.
  bool showQuitDialog = true;
  bool enableBackKey = true;
  // Where the player goes once they have read that storing failed, by OK or by the back key. When it is
  // none, as in the menus, every overlay closes and the current page is shown again, from what is stored.
  std::function<void()> afterStorageFailure;
  // Whether any overlay is open, for what must stand still under one, as a battle does. For this manager to
  // change.
  Observable<bool> overlayShown;

  // Forgets the history and the overlays, without touching any object.
  void Initialize();

  // Returns at once: the switch happens over the following frames. The new page is shown before the old one
  // is hidden.
  void ShowPage(std::string name, std::any data = {});
  // False when there is no page to go back to.
  bool Back();
  // Shows the current page once more with what it was given, without a new entry in the history.
  void ShowPageAgain();
  // Makes the current page the only entry of the history.
  void ForgetEarlierPages();
  // The history; its last entry is the current page.
  const std::vector<std::string>& pages() const { return pageStack; }

  // One that is open already is shown anew, on top.
  void ShowOverlay(const std::string& name, std::any data = {});
  // Closes the overlay on top at once, without its animation or callbacks.
  void HideOverlay();
  // The same for one particular overlay, which by now may lie under another.
  void HideOverlay(SceneObject& which);
  // The one on top, or none.
  Ref<SceneObject> overlay() const;

  // The cover is a switch, not a count.
  void ShowLoading();
  void HideLoading(const std::function<void()>& closeAction = {});

  void ShowDialog(std::string text, std::function<void()> callback, std::string okButtonText);
  void ShowConfirmDialog(std::string text, std::string cancel, std::string ok, std::function<void()> onOk,
                         bool okButtonState = true);
  void ShowConfirmDialog(DialogArguments arg);
  // Takes the cover down and says that something has gone wrong.
  void ShowErrorDialog();

  // What the back key does: the overlay on top closes, or answers it itself; else the history goes back, and
  // from the first page the player is asked whether to quit.
  void ClickBackButton();

  void Created() override;

  void Frame() override;

 private:
  Routine LoadPage(std::string name, std::any data, bool remember);
  Routine LoadOverlay(Ref<SceneObject> target, std::any data);
  // Runs `work` behind the cover, which comes down also when it fails.
  Routine Covered(Routine work);
  void MakeCurrent(SceneObject& target);
  void TellOfStorageFailure(const std::exception_ptr& error);
  void GoOnAfterStorageFailure();
  Routine ShowPageAgainAfterStorageFailure();
  Routine ShowStoredPageAgain();
  void EndForUnreadableSave();

  // Bottom first. All of them are switched on.
  std::vector<Ref<SceneObject>> overlayStack;
  std::vector<std::string> pageStack;
  // What each page of the history was given, in the same order.
  std::vector<std::any> pageData;
  // The dialog while it tells of a storage failure.
  Ref<SceneObject> storageNotice;
  // While the page reads what is stored, after the notice.
  bool goingOn = false;
  // Once the player has been told that the save cannot be read, and the game is to end.
  bool ending = false;
};
