/*
 * Shows an alert as a SystemSheet with a confirming choice and no cancelling one, so the back key
 * is captured but closes nothing, and the alert counts as open while its Ref holds the sheet.
 */
#include "platform/system/alert.h"

#include "platform/system/system_sheet.h"

Alert Alert::Show(std::string title, std::string message, std::string button,
                  std::function<void()> on_pressed) {
  return Alert(SystemSheet::Show({.name = "Alert",
                                  .icon = "alert",
                                  .title = std::move(title),
                                  .message = std::move(message),
                                  .width = 600,
                                  .confirm = {{"OK", std::move(button), std::move(on_pressed)}}}));
}
