/*
 * Writes one byte to the descriptor that the environment names, then closes it.
 */
#include "tools/player/first_frame_signal.h"

#include <fcntl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <cstring>

void SignalFirstFrame() {
  const char* value = std::getenv("KAVRO_FIRST_FRAME_FD");
  if (!value) return;
  int fd = -1;
  const char* end = value + std::strlen(value);
  const auto [last, error] = std::from_chars(value, end, fd);
  // last must reach end, so 7x is refused, and F_GETFD fails for a descriptor that is not open.
  if (error != std::errc() || last != end || fd < 0 || fcntl(fd, F_GETFD) == -1) return;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(fd, &byte, 1);
  close(fd);
}
