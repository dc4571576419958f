#include "engine/audio/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

#include "engine/audio/mixer.h"
#include "engine/audio/ogg_stream.h"

namespace {

constexpr int BUFFER_FRAMES = 1024;

// SDL_mixer plays one tune at a time and cannot cross-fade, so our own mix takes the place of its music.
void FillBuffer(void* mixer, Uint8* buffer, int size) {
  static_cast<Mixer*>(mixer)->Render({reinterpret_cast<float*>(buffer), size / sizeof(float)});
}

// The sound library tells of a machine without a sound card in many lines on standard error. The game plays
// on in silence then, which is all there is to say.
void IgnoreSoundLibraryErrors(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

AudioDevice::AudioDevice() {
  snd_lib_error_set_handler(IgnoreSoundLibraryErrors);
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  _open = Mix_OpenAudioDevice(OggStream::RATE, AUDIO_F32SYS, OggStream::CHANNELS, BUFFER_FRAMES, nullptr,
                              /*allowed_changes=*/0) == 0;
  if (!_open) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mixer::current().set_connected(true);
  Mix_HookMusic(FillBuffer, &Mixer::current());
}

AudioDevice::~AudioDevice() {
  if (!_open) return;
  Mix_HookMusic(nullptr, nullptr);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  Mixer::current().set_connected(false);
}
