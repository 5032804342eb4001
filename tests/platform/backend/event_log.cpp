/*
 * Turns backend events into short lines of text that tests can compare. Drain polls a headless
 * backend until it has no more events and passes each one to Describe, which starts with the name
 * of the kind and adds the fields that matter for it.
 */
#include "event_log.h"

namespace backend_test {

namespace {

const char* KindName(backend::Event::Kind k) {
  using K = backend::Event::Kind;
  switch (k) {
    case K::MouseMove:
      return "MouseMove";
    case K::MouseDown:
      return "MouseDown";
    case K::MouseUp:
      return "MouseUp";
    case K::MouseWheel:
      return "MouseWheel";
    case K::KeyDown:
      return "KeyDown";
    case K::KeyUp:
      return "KeyUp";
    case K::Text:
      return "Text";
    case K::CloseRequest:
      return "CloseRequest";
    case K::SurfaceMoved:
      return "SurfaceMoved";
    case K::SurfaceResized:
      return "SurfaceResized";
    case K::FocusGained:
      return "FocusGained";
    case K::FocusLost:
      return "FocusLost";
    case K::AppDeactivated:
      return "AppDeactivated";
    case K::ExposeNeeded:
      return "ExposeNeeded";
    case K::Quit:
      return "Quit";
  }
  // Reached for a value outside the cases above, such as a kind added without a name here.
  return "?";
}

}  // namespace

std::string Describe(const backend::Event& e) {
  using K = backend::Event::Kind;
  std::string s = KindName(e.kind);
  switch (e.kind) {
    case K::KeyDown:
    case K::KeyUp:
      s += " vk=" + std::to_string(e.vk) + " mods=" + std::to_string(e.modifiers);
      // A key-down also carries its text and repeat flag, for example: KeyDown vk=65 mods=0
      // text='a' repeat.
      if (e.kind == K::KeyDown) s += " text='" + e.text + "'" + (e.repeat ? " repeat" : "");
      break;
    case K::Text:
      s += " '" + e.text + "'";
      break;
    case K::MouseMove:
    case K::MouseDown:
    case K::MouseUp:
    case K::MouseWheel:
      s += " " + std::to_string(e.x) + "," + std::to_string(e.y) + " on " + std::to_string(e.surface);
      if (e.kind == K::MouseDown || e.kind == K::MouseUp) s += " button=" + std::to_string(static_cast<int>(e.button));
      if (e.kind == K::MouseWheel) s += " wheel=" + std::to_string(e.wheel);
      // Left out when zero, unlike for keys, where mods=0 is printed.
      if (e.modifiers) s += " mods=" + std::to_string(e.modifiers);
      break;
    default:
      // Surface 0 is taken as no surface and not printed.
      if (e.surface) s += " " + std::to_string(e.surface);
      break;
  }
  return s;
}

// Empties the queue, so a second call returns just what arrived in between.
std::vector<std::string> Drain(backend::HeadlessBackend& b) {
  std::vector<std::string> out;
  backend::Event e;
  while (b.PollEvent(e)) out.push_back(Describe(e));
  return out;
}

}  // namespace backend_test
