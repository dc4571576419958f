#pragma once

class ComponentReaders;

// Sprites, colliders, bodies, animators and particles, as docs/content.md describes them.
void AddEngineReaders(ComponentReaders& readers);
