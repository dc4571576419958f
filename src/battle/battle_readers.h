#pragma once

// Lets this run's template documents name the battle's components, as docs/content.md describes them.
void AddBattleReaders();
