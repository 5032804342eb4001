// The value types the standard controls share: text alignment and layout, scroll bars of
// multi-line controls, check box states and combo box styles.
#pragma once

#include "library/classes/enum_info.h"
#include "library/controls/control_types.h"  // TAlignment

enum TTextLayout { tlTop, tlCenter, tlBottom };
KAVRO_ENUM_NAMES(TTextLayout, "tlTop", "tlCenter", "tlBottom")

enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };
KAVRO_ENUM_NAMES(TScrollStyle, "ssNone", "ssHorizontal", "ssVertical", "ssBoth")

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };
KAVRO_ENUM_NAMES(TCheckBoxState, "cbUnchecked", "cbChecked", "cbGrayed")

enum TComboBoxStyle { csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable };
KAVRO_ENUM_NAMES(TComboBoxStyle, "csDropDown", "csSimple", "csDropDownList", "csOwnerDrawFixed", "csOwnerDrawVariable")
