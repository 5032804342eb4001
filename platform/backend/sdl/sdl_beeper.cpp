#include "platform/backend/sdl/sdl_beeper.h"

#include <vector>

namespace backend {
namespace {

constexpr unsigned kIconError = 0x10;
constexpr int kToneMs = 120;
constexpr Sint16 kAmplitude = 6000;

}  // namespace

SdlBeeper::~SdlBeeper() {
  if (device_) SDL_CloseAudioDevice(device_);
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// Audio starts on the first beep only, so programs that never beep never touch the sound system.
bool SdlBeeper::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  subsystemStarted_ = true;
  SDL_AudioSpec want{};
  want.freq = 22050;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  SDL_AudioSpec have{};
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
  if (!device_) return false;
  sampleRate_ = have.freq;
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlBeeper::Beep(unsigned type) {
  if (!Open()) return;
  const int frequency = type == kIconError ? 440 : 880;
  const int samples = sampleRate_ * kToneMs / 1000;
  const int halfPeriod = sampleRate_ / (2 * frequency);
  std::vector<Sint16> tone(static_cast<std::size_t>(samples));
  for (int i = 0; i < samples; ++i) tone[static_cast<std::size_t>(i)] = (i / halfPeriod) % 2 ? kAmplitude : -kAmplitude;
  // A new beep replaces one still sounding instead of queueing behind it.
  SDL_ClearQueuedAudio(device_);
  SDL_QueueAudio(device_, tone.data(), static_cast<Uint32>(tone.size() * sizeof(Sint16)));
}

}  // namespace backend
