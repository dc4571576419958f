/*
 * Allocates the state that tokens share, its first holder already counted, and frees it with the
 * last.
 */
#include "engine/core/lifetime.h"

#include <memory>

LifeToken LifeToken::Create() {
  LifeToken token;
  token._state = std::make_unique<State>().release();
  return token;
}

void LifeToken::Release(State* state) {
  if (--state->holders == 0) std::default_delete<State>()(state);
}
