// The value types of the drop list: where its list opens, what taking an item does, its two
// styles, and its events.
#pragma once

#include <string>

#include "library/classes/enum_info.h"
#include "library/classes/method_ptr.h"

class TObject;

enum TDropAt { daAbove, daBelow };
KAVRO_ENUM_NAMES(TDropAt, "daAbove", "daBelow")

// What follows when an item of the open list is taken into the text. The list's choices use
// doTakeValue .. doGoAway, Return with the list closed doDefault .. doNewLine.
enum TDoOn { doTakeValue, doDefault, doGoAway, doNewLine };
KAVRO_ENUM_NAMES(TDoOn, "doTakeValue", "doDefault", "doGoAway", "doNewLine")
using TDropDoOn = TDoOn;
using TDropDoOnReturnKey = TDoOn;

inline bool IsDropDoOn(TDoOn value) {
  return value >= doTakeValue && value <= doGoAway;
}
inline bool IsDropDoOnReturnKey(TDoOn value) {
  return value >= doDefault && value <= doNewLine;
}

enum TDropListStyle { dlsDropDown, dlsDropDownList };
KAVRO_ENUM_NAMES(TDropListStyle, "dlsDropDown", "dlsDropDownList")

using TAutoExpandEvent = TMethodPtr<void(TObject* Sender, bool Hit, bool& Revert, std::string& NewText)>;
using TSetFieldValueEvent = TMethodPtr<void(TObject* Sender, int Index, std::string& Value, bool& Allowed)>;
