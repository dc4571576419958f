#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

// Each particle draws its own value from between the two.
struct FloatRange {
  float min = 0, max = min;
};

// Lengths are in the object's own units, angles in degrees counter-clockwise from the right.
struct ParticleSettings {
  Sprite picture;
  Blend blend = Blend::Normal;
  TimeBase timeBase = TimeBase::Game;

  // `burst` particles at once and `rate` a second for `duration`; a loop repeats both.
  int burst = 0;
  float rate = 0;
  float duration = 1;
  bool loop = false;
  float delay = 0;

  FloatRange lifetime{1};
  FloatRange speed;
  FloatRange direction{0, 360};
  FloatRange size{1};  // The width; the height follows from the picture.
  FloatRange rotation;
  FloatRange spin;

  // A particle starts anywhere in the box `area`, and from there `radius` out along its direction.
  Vec2 area{0.0f};
  FloatRange radius;
  Vec2 gravity{0.0f};
  float drag = 0;  // The starting speed falls to 1/e in 1/`drag` seconds.
  bool alignToMotion = false;

  // Spread evenly over a particle's life.
  std::vector<float> sizes;
  std::vector<Color> colors;
};

// Sparks, smoke and glitter that move with their object. It starts anew whenever it is switched on.
//
// Nothing is simulated: a particle is a function of its number and its age. So a frame that is not drawn
// costs nothing, and the game's random generator is never touched.
class ParticleSystem final : public Drawable {
 public:
  ParticleSettings settings;
  // Set on an object of a screen canvas, whose positions are screen points already.
  bool onScreen = false;

  ParticleSystem() = default;
  explicit ParticleSystem(ParticleSettings initial) : settings(std::move(initial)) {}

  void Play();
  // Until its last particle can have died.
  bool isPlaying() const;

  void Enabled() override { Play(); }
  void Draw(DrawList& list, const Affine& world_to_screen) override;

 private:
  double time() const;
  void DrawRound(DrawList& list, const Affine& to_screen, std::uint64_t round, double round_time) const;
  void DrawParticle(DrawList& list, const Affine& to_screen, std::uint64_t seed, float age) const;

  double _gameStart = 0, _realStart = 0;
  std::uint64_t _seed = 0;
};
