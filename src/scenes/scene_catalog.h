#pragma once

// Makes every scene of the game known to `Scenes` by its name.
void RegisterScenes();
