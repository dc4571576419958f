#pragma once

#include <concepts>
#include <functional>
#include <type_traits>

#include "data/user_data.h"

// What the player gets and what the wallet pays for it, or pays out for it, as one change of the save
// (`SaveTransaction`): a level bought with gold, an event opened with red diamonds, a won quest and its
// rewards. It lands whole or not at all; when it cannot land, the models read their rows again and the error
// goes on to the player. Nothing is had for free, and nothing is paid for in vain.
//
// A grant that returns false found nothing to grant after all: then nothing is stored and nothing paid. `pay`
// changes the wallet as the trade leaves it, which the game's wallet becomes only once the trade has landed.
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
