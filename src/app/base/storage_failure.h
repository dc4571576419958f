#pragma once

#include <exception>

// Whether an error means that the device would not keep what the game wrote: a full disk, a data folder that
// has become read-only, a failing drive. What was stored before is still there; the player can make room and
// start again.
bool IsStorageFailure(const std::exception_ptr& error);

// What the player reads of one, wherever it happens.
inline constexpr const char* STORAGE_FAILURE_TITLE = "データを保存できませんでした";
inline constexpr const char* STORAGE_FAILURE_ADVICE =
    "端末の空き容量と、保存先に書き込めるかを確認してください。";
