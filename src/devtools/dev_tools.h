#pragma once

// Makes this run a development build: the log stays on and is collected, the scene "Dev" exists, and the
// title page and the stage map get a button that leads there. It is meant for `Game::Options::registerMore`.
void AddDevTools();
