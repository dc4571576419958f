#pragma once

class Scene;

// "Dev": a menu of all the developer tools. It is entered from the title, whose loading opens the databases.
void BuildDevScene(Scene& scene);
