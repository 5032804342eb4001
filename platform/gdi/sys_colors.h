// The classic colour scheme: system colours and their shared brushes.
#pragma once

#include "platform/api/win_types.h"

COLORREF GetSysColor(int index);
HBRUSH GetSysColorBrush(int index);  // shared; DeleteObject ignores it
BOOL SetSysColors(int count, const int* indices, const COLORREF* colors);
