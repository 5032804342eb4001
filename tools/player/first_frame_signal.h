#pragma once
// For start-up measurements from outside: when KAVRO_FIRST_FRAME_FD names an open file descriptor,
// the first idle of a headless run (everything shown and painted) writes one byte to it.
void SignalFirstFrame();
