#pragma once

#include <memory>
#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

struct Voice;

// A route that ducks the sources sent through it.
struct AudioGroup {
  float gain = 0.25f;

  bool operator==(const AudioGroup&) const = default;
};

// Plays one clip at a time, in real time whatever the game's speed. Its position and playing flag follow the
// engine's clock, not the device's, so a game runs the same with sound and without. It waits while the app is
// paused and stops when it is switched off.
class AudioSource final : public Component {
 public:
  // Takes effect at the next `Play`; the other three at the end of the frame.
  AudioClip clip;
  float volume = 1;
  bool loop = false;
  std::optional<AudioGroup> group;

  // From the beginning, cutting off what was playing. With no clip it only stops.
  void Play();
  void Stop();
  bool isPlaying() const { return _playing; }

  // Seconds into the clip. Setting it does nothing while the source is not playing.
  double time() const { return _time; }
  void set_time(double seconds);

  void LateFrame() override;
  void Paused(bool paused) override;
  void Disabled() override { Stop(); }

 private:
  void StartVoice();
  void StopVoice();
  void UpdateVoice();

  AudioClip _current;
  bool _playing = false;
  double _time = 0;
  // Outlasts `_playing`, so that a device that lags a little still finishes the clip.
  std::shared_ptr<Voice> _voice;
};
