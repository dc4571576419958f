/*
 * Plays encoded Vorbis from memory as interleaved floats. The library pulls bytes through the
 * `MemoryFile` callbacks, `Refill` puts decoded 16-bit sound into an SDL converter, and `Read`
 * takes the converted samples out. Once `drained` is set, `Read` decodes no more and hands out
 * what the converter still holds, until a successful `Seek` clears it.
 */
#include "engine/audio/ogg_stream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <SDL_audio.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <utility>

namespace {

// The file that the Vorbis library reads.
struct MemoryFile {
  std::shared_ptr<const std::string> bytes;
  std::size_t position = 0;

  // Counts whole items, as `fread` does. At the end `copy` yields 0, which the library takes for
  // the end of the file.
  static std::size_t Read(void* out, std::size_t size, std::size_t count, void* self) {
    auto& file = *static_cast<MemoryFile*>(self);
    const std::size_t copied = file.bytes->copy(static_cast<char*>(out), size * count, file.position);
    file.position += copied;
    return copied / size;
  }

  static int Seek(void* self, ogg_int64_t offset, int whence) {
    auto& file = *static_cast<MemoryFile*>(self);
    if (whence == SEEK_CUR) offset += file.position;
    if (whence == SEEK_END) offset += file.bytes->size();
    // The end itself is a valid position, but nothing past it: `copy` in `Read` would throw there.
    if (offset < 0 || std::cmp_greater(offset, file.bytes->size())) return -1;
    file.position = offset;
    return 0;
  }

  static long Tell(void* self) { return static_cast<MemoryFile*>(self)->position; }
};

}  // namespace

// The library keeps a pointer to `file`, so a decoder must stay at one address while it is open.
struct OggStream::Decoder {
  MemoryFile file;
  OggVorbis_File vorbis{};
  bool open = false;
  bool drained = false;
  std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> converter{nullptr, SDL_FreeAudioStream};

  long DecodeInto(std::span<char> pcm) {
    return ov_read(&vorbis, pcm.data(), pcm.size(), std::endian::native == std::endian::big,
                   sizeof(std::int16_t), /*sgned=*/1, nullptr);
  }

  // A loop runs on through the same converter, which leaves no seam.
  void Refill(bool loop) {
    std::array<char, 4096> pcm;
    long size = DecodeInto(pcm);
    // Rewinds once only. A clip without any sound gives 0 again and ends, where a retry would spin
    // forever.
    if (size == 0 && loop && ov_pcm_seek(&vorbis, 0) == 0) size = DecodeInto(pcm);
    drained = size <= 0 || SDL_AudioStreamPut(converter.get(), pcm.data(), size) != 0;
    // The converter holds back a tail for resampling; without the flush the last samples would
    // never come out.
    if (drained) SDL_AudioStreamFlush(converter.get());
  }
};

OggStream::OggStream(std::shared_ptr<const std::string> encoded) : _decoder(std::make_unique<Decoder>()) {
  Decoder& decoder = *_decoder;
  decoder.file.bytes = std::move(encoded);
  // There is no close callback, since the shared pointer owns the bytes.
  const ov_callbacks callbacks{MemoryFile::Read, MemoryFile::Seek, nullptr, MemoryFile::Tell};
  decoder.open = ov_open_callbacks(&decoder.file, &decoder.vorbis, nullptr, 0, callbacks) == 0;
}

OggStream::~OggStream() {
  if (_decoder->open) ov_clear(&_decoder->vorbis);
}

bool OggStream::valid() const { return _decoder->open; }

double OggStream::length() const { return ov_time_total(&_decoder->vorbis, -1); }

void OggStream::Seek(double seconds) { _decoder->drained = ov_time_seek(&_decoder->vorbis, seconds) != 0; }

std::size_t OggStream::Read(std::span<float> samples, bool loop) {
  Decoder& decoder = *_decoder;
  // Made at the first read, because the clip's own rate and channels are known only from its
  // headers.
  if (!decoder.converter) {
    const vorbis_info& format = *ov_info(&decoder.vorbis, -1);
    decoder.converter.reset(
        SDL_NewAudioStream(AUDIO_S16SYS, format.channels, format.rate, AUDIO_F32SYS, CHANNELS, RATE));
    if (!decoder.converter) return 0;
  }
  const int wanted = samples.size_bytes();
  while (!decoder.drained && SDL_AudioStreamAvailable(decoder.converter.get()) < wanted) decoder.Refill(loop);
  // SDL counts bytes and gives -1 on failure, which becomes 0 samples; 3840 bytes are 960 floats.
  return std::max(SDL_AudioStreamGet(decoder.converter.get(), samples.data(), wanted), 0) / sizeof(float);
}
