// The value types of forms: border icons, form style, position, close actions, modal results and
// the form events.
#pragma once

#include "library/classes/enum_info.h"
#include "library/classes/method_ptr.h"
#include "library/classes/set.h"

enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
// The names follow the order of the enumerators, so adding or moving one means the same change
// here.
KAVRO_ENUM_NAMES(TBorderIcon, "biSystemMenu", "biMinimize", "biMaximize", "biHelp")
using TBorderIcons = TSet<TBorderIcon>;

enum TFormStyle { fsNormal, fsStayOnTop };
KAVRO_ENUM_NAMES(TFormStyle, "fsNormal", "fsStayOnTop")

enum TPosition {
  // ApplyPosition moves the form only for the last three values and leaves its bounds alone for
  // the others.
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poMainFormCenter,
  poOwnerFormCenter,
};
KAVRO_ENUM_NAMES(TPosition, "poDesigned", "poDefault", "poDefaultPosOnly", "poDefaultSizeOnly", "poScreenCenter",
                 "poMainFormCenter", "poOwnerFormCenter")

enum TCloseAction { caNone, caHide, caFree, caMinimize };
KAVRO_ENUM_NAMES(TCloseAction, "caNone", "caHide", "caFree", "caMinimize")

using TModalResult = int;
// Zero keeps the loop of ShowModal running; any other value asks it to end.
inline constexpr TModalResult mrNone = 0;
// From here to mrNo the values equal the Win32 button codes IDOK to IDNO; mrAll does not, as 8 is
// IDCLOSE there.
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;

// Kept as a set, since a form can be modal and activated at once.
enum TFormStateItem { fsCreating, fsVisible, fsShowing, fsModal, fsActivated };
using TFormState = TSet<TFormStateItem>;

using TCloseEvent = TMethodPtr<void(TObject* Sender, TCloseAction& Action)>;
using TCloseQueryEvent = TMethodPtr<void(TObject* Sender, bool& CanClose)>;

// Marks the form constructor that reads no form description.
struct TCreateNew {
  // Being explicit, it keeps a bare {} from passing as this argument.
  explicit TCreateNew() = default;
};
inline constexpr TCreateNew CreateNew{};
