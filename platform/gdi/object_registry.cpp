/*
 * Keeps two tables of live addresses, one for drawing objects and one for device contexts, against
 * which handles are checked. Registering adds an address, unregistering removes it, and a lookup
 * answers null for null or unknown handles. The tables have no lock, so calls from several threads
 * need outside ordering.
 */
#include "platform/gdi/object_registry.h"

#include <unordered_map>

namespace gdi {

namespace {

// Keyed by address only: a handle is never dereferenced or cast before it is found here.
std::unordered_map<const void*, GdiObject*>& Objects() {
  // Built on first call, so objects created during static initialisation can already register.
  static std::unordered_map<const void*, GdiObject*> objects;
  return objects;
}

std::unordered_map<const void*, DeviceContext*>& Contexts() {
  static std::unordered_map<const void*, DeviceContext*> contexts;
  return contexts;
}

}  // namespace

void RegisterObject(GdiObject* o) {
  Objects()[o] = o;
}
void UnregisterObject(GdiObject* o) {
  Objects().erase(o);
}

GdiObject* FindObject(const void* handle) {
  if (!handle) return nullptr;
  auto& objects = Objects();
  auto it = objects.find(handle);
  return it == objects.end() ? nullptr : it->second;
}

void RegisterDC(DeviceContext* dc) {
  Contexts()[dc] = dc;
}
void UnregisterDC(DeviceContext* dc) {
  Contexts().erase(dc);
}

DeviceContext* FindDC(const void* handle) {
  if (!handle) return nullptr;
  auto& contexts = Contexts();
  auto it = contexts.find(handle);
  return it == contexts.end() ? nullptr : it->second;
}

}  // namespace gdi
