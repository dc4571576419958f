#pragma once

#include <exception>
#include <functional>
#include <string_view>

// Whether an error means that the device would not keep what the game wrote: a full disk, a data folder that
// has become read-only, a failing drive, a file that another program holds. What was stored before is still
// there; the player can make room, or close the other program, and try again. An error that was raised for
// another is judged by its cause.
bool IsStorageFailure(const std::exception_ptr& error);

// Stores what costs the player nothing when it stays as it was, such as a mark that a card has been seen.
// When the device keeps nothing, that is a fault line only: a notice would come at every look, and keep
// the player from where they were going. Other errors go on.
void StoreIfPossible(std::string_view what, const std::function<void()>& store);

// What the player reads of one: in a dialog over the game, and where it stops a loading or the start. The
// lines of the latter run on as well, where there is room for one only.
inline constexpr const char* STORAGE_FAILURE_TITLE = "データを保存できませんでした";
inline constexpr const char* STORAGE_FAILURE_ADVICE =
    "端末の空き容量と、保存先に書き込めるかを確認してください。";
// When the game cannot read what it needs to go on, and when it ends for that.
inline constexpr const char* UNREADABLE_TITLE = "データを読み込めませんでした";
inline constexpr const char* ENDING_NOTE = "アプリケーションを終了します。";
inline constexpr std::string_view LACK_OF_STORAGE =
    "端末の空き容量が足りないか、\n保存先に書き込めません。\n空き容量を確保してから、もう一度お試しください"
    "。";
