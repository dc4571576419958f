#pragma once

class Scene;

// "Boot": the object that lives for the whole run, with the hand-over and the services on it.
void BuildBootScene(Scene& scene);
