#pragma once

class Scene;

// "Title": every menu page and overlay, on one screen stack.
void BuildTitleScene(Scene& scene);
