// The drop list with its list settings, its drop-down list box and the list's host form, and the
// registration of the classes form descriptions may name.
#pragma once

#include "components/kavro_drop_lst/drop_lb_values.h"
#include "components/kavro_drop_lst/drop_list.h"
#include "components/kavro_drop_lst/drop_list_lb.h"
#include "components/kavro_drop_lst/drop_list_types.h"
#include "components/kavro_drop_lst/frm_drp.h"

// Makes TKavroDropList and the list's classes known to the form loader (once; later calls do nothing).
void RegisterKavroDropLstClasses();
