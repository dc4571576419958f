#pragma once

#include <any>

// On every page. `data` is whatever the opener handed over, which the page casts to its own record.
class IUIPageController {
 public:
  virtual ~IUIPageController() = default;
  virtual void Show(const std::any& data) = 0;
  // Going back calls this on every other page, also on one that has never been shown.
  virtual void Hide() = 0;
  // The page is current again because the player went back to it.
  virtual void OnBack() = 0;
};

// On every overlay.
class IOverlayUIContorller {
 public:
  virtual ~IOverlayUIContorller() = default;
  virtual void Show(const std::any& data) = 0;
  virtual void Hide() = 0;
};

// On an overlay that wants to know when the one above it has closed.
class IOverlayUIResume {
 public:
  virtual ~IOverlayUIResume() = default;
  virtual void Resume() = 0;
};

// On an overlay that answers the back key as one of its own buttons does. The back key simply closes any
// other overlay, which would leave the work of such a button undone.
class IOverlayUIBack {
 public:
  virtual ~IOverlayUIBack() = default;
  virtual void OnBackKey() = 0;
};

// On a page or overlay that prepares itself, still switched off, behind the loading cover. When either call
// throws, the screen is not shown and the player gets the error dialog. `Preparation` does the usual work.
class IUIPageLoadAsync {
 public:
  virtual ~IUIPageLoadAsync() = default;
  virtual bool isDone() const = 0;
  virtual void OnPreShow(const std::any& data) = 0;
};
