// Everything the layers above use of the windowing platform.
#pragma once

#include "platform/api/key_codes.h"
#include "platform/api/win_constants.h"
#include "platform/api/win_messages.h"
#include "platform/api/win_types.h"
#include "platform/core/system/platform_init.h"
#include "platform/core/win_api.h"
#include "platform/dialogs/message_box.h"
#include "platform/gdi/gdi_api.h"
#include "platform/gdi/sys_colors.h"
