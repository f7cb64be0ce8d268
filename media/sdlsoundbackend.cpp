/*
 * Plays the slots' sounds through SDL_mixer, each converted to the format the device reported when
 * it was opened. Open has to succeed before Load, which converts to that format and leaves a chunk
 * pointing into the slot's own byte vector; Play then starts the chunk on the channel of the same
 * number. Because the chunk only borrows those bytes, a slot is released before its bytes are
 * replaced and before the mixer closes.
 */
#include "sdlsoundbackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstring>

namespace reviva {
namespace {

// Small enough that a card sound starts with the click.
constexpr int kMixBufferFrames = 1024;

// SDL has no 24-bit samples: they are widened to 32 bits first.
std::vector<uint8_t> WidenTo32(std::span<const uint8_t> samples) {
  std::vector<uint8_t> out;
  out.reserve(samples.size() / 3 * 4);
  for (size_t i = 0; i + 3 <= samples.size(); i += 3) {
    // The zero becomes the low byte of a little-endian sample, so the value keeps its sign and
    // relative loudness: 01 02 03 becomes 00 01 02 03. Trailing bytes short of a whole sample are
    // dropped.
    out.push_back(0);
    out.insert(out.end(), samples.begin() + static_cast<ptrdiff_t>(i), samples.begin() + static_cast<ptrdiff_t>(i + 3));
  }
  return out;
}

SDL_AudioFormat SourceFormat(uint16_t bitsPerSample) {
  switch (bitsPerSample) {
    case 8:
      return AUDIO_U8;
    case 16:
      return AUDIO_S16LSB;
    // Takes 24-bit sounds too, since Load has widened them by the time this format is used.
    default:
      return AUDIO_S32LSB;
  }
}

}  // namespace

SdlSoundBackend::~SdlSoundBackend() {
  if (open_) {
    for (int slot = 0; slot < kSoundSlotCount; ++slot) Release(slot);
    Close();
  }
}

SoundBackend::OpenResult SdlSoundBackend::Open() {
  // Repeated calls must not initialise SDL again, because Close undoes a single initialisation.
  if (open_) return OpenResult::kOpened;
  // SDL would turn SIGINT and SIGTERM into quit events that nobody reads, and the game would
  // no longer end when it is told to.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return OpenResult::kNoDevice;
  if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, kMixBufferFrames) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return OpenResult::kNoDevice;
  }
  if (Mix_AllocateChannels(kSoundSlotCount) != kSoundSlotCount || Mix_QuerySpec(&rate_, &format_, &channels_) == 0) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return OpenResult::kNoPrimaryBuffer;
  }
  open_ = true;
  return OpenResult::kOpened;
}

void SdlSoundBackend::Close() {
  if (!open_) return;
  for (int slot = 0; slot < kSoundSlotCount; ++slot) Release(slot);
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  open_ = false;
}

bool SdlSoundBackend::Load(int slot, const WaveSound& sound) {
  Release(slot);
  if (!open_) return false;
  const WaveFormat& f = sound.format;
  std::vector<uint8_t> source;
  if (f.bitsPerSample == 24) {
    source = WidenTo32(sound.samples);
  } else {
    source.assign(sound.samples.begin(), sound.samples.end());
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, SourceFormat(f.bitsPerSample), static_cast<Uint8>(f.channels),
                        static_cast<int>(f.samplesPerSec), format_, static_cast<Uint8>(channels_), rate_) < 0) {
    return false;
  }
  Channel& channel = slots_[slot];
  if (cvt.needed) {
    // SDL converts in place and the data may grow on the way, so the buffer needs len_mult times
    // the source size; afterwards it is cut to the real length. 1000 bytes of mono end as 2000
    // when only a second channel is added.
    channel.samples.resize(source.size() * static_cast<size_t>(cvt.len_mult));
    std::memcpy(channel.samples.data(), source.data(), source.size());
    cvt.buf = channel.samples.data();
    cvt.len = static_cast<int>(source.size());
    if (SDL_ConvertAudio(&cvt) != 0) {
      channel.samples.clear();
      return false;
    }
    channel.samples.resize(static_cast<size_t>(cvt.len_cvt));
  } else {
    channel.samples = std::move(source);
  }
  // The chunk refers to these bytes without copying them, so the vector must not change while the
  // chunk exists.
  channel.chunk = Mix_QuickLoad_RAW(channel.samples.data(), static_cast<Uint32>(channel.samples.size()));
  if (!channel.chunk) {
    channel.samples.clear();
    return false;
  }
  return true;
}

void SdlSoundBackend::Release(int slot) {
  Channel& channel = slots_[slot];
  if (channel.chunk) {
    // Halting takes the mixer's lock, so once it returns the chunk is no longer read.
    Mix_HaltChannel(slot);
    // Frees only the chunk's header; the sample bytes belong to the vector and go below.
    Mix_FreeChunk(channel.chunk);
    channel.chunk = nullptr;
  }
  channel.samples.clear();
  channel.samples.shrink_to_fit();
}

void SdlSoundBackend::SetPanning(int slot, uint8_t left, uint8_t right) {
  if (open_) Mix_SetPanning(slot, left, right);
}

int SdlSoundBackend::Play(int slot) {
  const Channel& channel = slots_[slot];
  if (!open_ || !channel.chunk) return -1;
  // Zero loops means one pass. The mixer returns the channel it used, or -1 on failure.
  return Mix_PlayChannel(slot, channel.chunk, 0) == slot ? 0 : -1;
}

void SdlSoundBackend::Stop(int slot) {
  if (open_) Mix_HaltChannel(slot);
}

bool SdlSoundBackend::IsPlaying(int slot) { return open_ && Mix_Playing(slot) != 0; }

}  // namespace reviva
