#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "data/user_data.h"

// What the player gets and what the wallet pays for it, or pays out for it, kept together: a level bought
// with gold, an event opened with red diamonds, the reward of an achievement taken. The two lie apart, the
// grant in the user database and the preferences and the payment in the wallet's file. So the grant is
// written first and committed only once the file holds the payment; when the payment cannot be saved, the
// grant is rolled back, the models read their rows again and the error goes on to the player. Nothing is had
// for free, and nothing is paid for in vain.
//
// A grant that returns false found nothing to grant after all: then nothing is stored and nothing paid.
bool TradeWithWallet(const std::function<bool()>& grant, const std::function<void(UserData&)>& pay);

template <std::invocable Grant>
requires std::is_void_v<std::invoke_result_t<Grant>>
void TradeWithWallet(Grant&& grant, const std::function<void(UserData&)>& pay) {
  TradeWithWallet(std::function<bool()>([&grant] {
                    grant();
                    return true;
                  }),
                  pay);
}
