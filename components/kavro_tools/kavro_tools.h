// The drop edit, its drop and spin buttons, the owner-drawn list box and the text height helper, and the registration
// of the classes form descriptions may name.
#pragma once

#include "components/kavro_tools/drop_edit.h"
#include "components/kavro_tools/drop_speed_button.h"
#include "components/kavro_tools/kavro_list_box.h"
#include "components/kavro_tools/spin_button.h"
#include "components/kavro_tools/text_height.h"

// Makes TKavroDropEdit known to the form loader (once; later calls do nothing).
void RegisterKavroToolsClasses();
