/*
 * Draws particles straight from the clock, keeping no list of them. Play notes the start on both
 * clocks and picks a seed. Draw finds the rounds of a loop that may still show something,
 * DrawRound the numbers of the particles born and perhaps alive in one, and DrawParticle works out
 * a single particle from its number and age. The same seed has to give the same rolls in every
 * frame, or particles would jump about.
 */
#include "engine/animation/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/run.h"
#include "engine/scene/transform.h"

namespace {

// Bounds on a frame's work whatever the settings.
constexpr double MOST_ROUNDS = 16;
constexpr double MOST_STREAMED = 500;

const RunLocal<std::uint64_t> plays;

// Scatters the bits, so that neighbouring numbers give unrelated ones.
std::uint64_t Scramble(std::uint64_t bits) {
  bits = (bits + 1) * 0x9e3779b97f4a7c15;
  bits = (bits ^ bits >> 31) * 0xbf58476d1ce4e5b9;
  return bits ^ bits >> 29;
}

class Dice final {
 public:
  explicit Dice(std::uint64_t seed) : _state(seed) {}

  float operator()(FloatRange range) {
    _state = Scramble(_state);
    // The top 24 bits fit a float exactly, so the share is at least 0 and stays below 1.
    return Lerp(range.min, range.max, static_cast<float>(_state >> 40) / (1 << 24));
  }

 private:
  std::uint64_t _state;
};

template <class T>
T OverLife(const std::vector<T>& stops, float life, T plain) {
  if (stops.empty()) return plain;
  // Needs a life from 0 to below 1. With three stops, 0.75 gives place 1.5, halfway between the
  // second and third. With a single stop the neighbour would lie past the end, hence the min.
  const float place = life * (stops.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(stops[before], stops[std::min(before + 1, stops.size() - 1)], place - before);
}

}  // namespace

void ParticleSystem::Play() {
  // Both, because the settings may be written after the system is switched on.
  _gameStart = Clock::now(TimeBase::Game);
  _realStart = Clock::now(TimeBase::Real);
  _seed = Scramble(++*plays);
}

bool ParticleSystem::isPlaying() const {
  if (!isActiveAndEnabled()) return false;
  const float last_birth = settings.rate > 0 ? settings.duration : 0;
  // The time is negative during the delay, which therefore counts as playing. With a rate, a
  // duration of 1 and a longest life of 2 it ends at 3.
  return settings.loop || time() + Clock::ROUNDING < last_birth + settings.lifetime.max;
}

void ParticleSystem::Draw(DrawList& list, const Affine& world_to_screen) {
  const double now = time();
  if (now < 0 || !isPlaying()) return;
  const Affine to_screen = (onScreen ? Affine{} : world_to_screen) * transform().localToWorld();
  // A single round has no period, and a duration of zero must not reach the divisions below.
  if (!settings.loop || settings.duration <= 0) return DrawRound(list, to_screen, 0, now);
  const double last = std::floor(now / settings.duration);
  // Older rounds have outlived their last particle. With a duration of 1 and a longest life of
  // 2.5, at 10.2 the rounds 7 to 10 are drawn.
  const double first = std::floor((now - settings.lifetime.max) / settings.duration);
  for (double round = std::max({first, last - MOST_ROUNDS, 0.0}); round <= last; ++round) {
    DrawRound(list, to_screen, static_cast<std::uint64_t>(round), now - round * settings.duration);
  }
}

double ParticleSystem::time() const {
  const double start = settings.timeBase == TimeBase::Game ? _gameStart : _realStart;
  return Clock::now(settings.timeBase) - start - settings.delay;
}

void ParticleSystem::DrawRound(DrawList& list, const Affine& to_screen, std::uint64_t round,
                               double round_time) const {
  const std::uint64_t seed = Scramble(_seed + round);
  // The burst counts down from the seed and the stream counts up from it, so within a round no two
  // particles share a number.
  for (int i = 0; i < settings.burst; ++i) DrawParticle(list, to_screen, seed - 1 - i, round_time);
  if (settings.rate <= 0) return;
  // Particle i is born at i / rate. At 0.35 seconds and a rate of 10 four are born, numbers 0 to
  // 3, and the cap stops births at the end of the duration.
  const double born = std::min(std::floor(round_time * settings.rate) + 1,
                               std::ceil(double{settings.duration * settings.rate}));
  // Rounded down, this may let through a particle that is already dead; DrawParticle drops it by
  // its own lifetime.
  const double dead = std::floor((round_time - settings.lifetime.max) * settings.rate);
  for (double i = std::max({dead, born - MOST_STREAMED, 0.0}); i < born; ++i) {
    DrawParticle(list, to_screen, seed + static_cast<std::uint64_t>(i), round_time - i / settings.rate);
  }
}

void ParticleSystem::DrawParticle(DrawList& list, const Affine& to_screen, std::uint64_t seed,
                                  float age) const {
  Dice roll(seed);
  const float lifetime = roll(settings.lifetime);
  // Also keeps a lifetime of zero from being divided by.
  if (age < 0 || age >= lifetime) return;
  const float life = age / lifetime;

  const float heading = Radians(roll(settings.direction));
  const Vec2 outward(std::cos(heading), std::sin(heading));
  // Braces fix the order of the two rolls, left to right. The order of all rolls here decides
  // which number each property gets, so a new one in between changes the look of those after it.
  const Vec2 in_area{roll({-0.5f, 0.5f}), roll({-0.5f, 0.5f})};
  const Vec2 start = in_area * settings.area + outward * roll(settings.radius);
  const Vec2 launch = outward * roll(settings.speed);
  const float speed_left = std::exp(-settings.drag * age);
  // The launch speed summed over the age in closed form; without drag that is the age itself,
  // where the formula would divide by zero. Drag slows the launch only, not the pull of gravity.
  const float travel = settings.drag > 0 ? (1 - speed_left) / settings.drag : age;
  const Vec2 position = start + launch * travel + settings.gravity * (age * age / 2);

  float angle = roll(settings.rotation);
  angle += roll(settings.spin) * age;
  if (settings.alignToMotion) {
    const Vec2 velocity = launch * speed_left + settings.gravity * age;
    angle += Degrees(velocity != Vec2(0.0f) ? std::atan2(velocity.y, velocity.x) : heading);
  }

  const float width = roll(settings.size) * OverLife(settings.sizes, life, 1.0f);
  // Measured in picture widths, so 64 by 32 becomes 1 by 0.5 and scaling by the width keeps the
  // proportions.
  const Vec2 shape = settings.picture ? settings.picture->size() / settings.picture->size().x : Vec2(1.0f);
  list.AddQuad(settings.picture, to_screen * Affine::From(position, angle, shape * width),
               {Vec2(-0.5f), Vec2(0.5f)}, OverLife(settings.colors, life, colors::WHITE), WHOLE_PICTURE,
               settings.blend);
}
