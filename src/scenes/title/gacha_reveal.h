#pragma once

class GashaAnimation;
class SceneObject;

// "Reveal", switched off, which covers the whole screen. A crystal comes down on an altar and climbs through
// the colours of the rarities until it bursts at the unit's own; each star adds to the show, and the fifth
// brings the dawn.
GashaAnimation& BuildGachaReveal(SceneObject& page);
