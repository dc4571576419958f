#pragma once

class Scene;

// "Story": a backdrop, a portrait on each side and the message window. The whole canvas takes the tap.
void BuildStoryScene(Scene& scene);
