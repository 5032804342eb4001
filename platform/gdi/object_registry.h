// Which objects and contexts are alive, so that handles can be checked before they are used.
#pragma once

namespace gdi {

class GdiObject;
class DeviceContext;

void RegisterObject(GdiObject* o);
void UnregisterObject(GdiObject* o);
GdiObject* FindObject(const void* handle);

void RegisterDC(DeviceContext* dc);
void UnregisterDC(DeviceContext* dc);
DeviceContext* FindDC(const void* handle);

}  // namespace gdi
