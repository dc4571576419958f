#pragma once

#include "app/base/singleton_component.h"

// A scene singleton that marks where a scene's total time is kept. It has no state of its own.
class TotalTimeStore final : public SingletonComponent<TotalTimeStore> {};
