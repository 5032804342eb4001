// Everything the layers above use of the windowing platform.
#pragma once

#include "platform/core/platform_init.h"
#include "platform/core/win_api.h"
#include "platform/core/win_constants.h"
#include "platform/core/win_messages.h"
#include "platform/core/win_types.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"
