#pragma once

class Scene;

// "Loading": the overlay that covers every scene change.
void BuildLoadingScene(Scene& scene);
