// Beeps as a short square-wave tone. Where no audio device opens (servers, CI) a beep is silent.
#pragma once

#include <SDL.h>

namespace backend {

class SdlBeeper {
 public:
  SdlBeeper() = default;
  SdlBeeper(const SdlBeeper&) = delete;
  SdlBeeper& operator=(const SdlBeeper&) = delete;
  ~SdlBeeper();

  // `type` is the message-box icon kind of the beep; errors sound lower than the rest.
  void Beep(unsigned type);

 private:
  bool Open();

  SDL_AudioDeviceID device_ = 0;
  int sampleRate_ = 0;
  bool tried_ = false;
  bool subsystemStarted_ = false;
};

}  // namespace backend
