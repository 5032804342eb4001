// What the player knows of the pack's drop list: its open list and the list's rows as targets
// (`click KavroDropList1.list`, `move KavroDropList1.item3`) and its own state in dumps; the drop
// button is the drop edit's part. Linked into a program as an object, it registers itself at start.
#include "components/kavro_drop_lst/kavro_drop_lst.h"
#include "tools/player/player_components.h"

namespace {

template <typename Enum>
std::string NameOf(Enum value) {
  return std::string(EnumInfoOf(value).Name(static_cast<int>(value)));
}

// Empty while the list is closed: a click there reaches nothing.
TRect ListBounds(TComponent* c) {
  auto* list = static_cast<TKavroDropList*>(c);
  TDropListLB* box = list->ListBox();
  if (!list->IsDropped() || !box->HandleAllocated()) return TRect{};
  return PlayerScreenBounds(box).value_or(TRect{});
}

// The row of an item in view of the open list; empty for one out of view.
TRect RowBounds(TComponent* c, int index) {
  auto* list = static_cast<TKavroDropList*>(c);
  TDropListLB* box = list->ListBox();
  if (!list->IsDropped() || !box->HandleAllocated() || index >= box->ItemCount()) return TRect{};
  const int row = index - box->TopIndex();
  const int height = box->ItemHeight();
  if (row < 0 || (row + 1) * height > box->ClientHeight()) return TRect{};
  const TPoint origin = box->ClientToScreen(TPoint(0, row * height));
  return Bounds(origin.X, origin.Y, box->ClientWidth(), height);
}

void RegisterDropListPlayerParts() {
  RegisterPlayerPart("TKavroDropList", "list", ListBounds);
  RegisterPlayerIndexedPart("TKavroDropList", "item", RowBounds);
  RegisterPlayerDumper("TKavroDropList", [](TComponent* c, JsonObject& json) {
    auto* list = static_cast<TKavroDropList*>(c);
    TDropListLB* box = list->ListBox();
    json.Set("style", NameOf(list->Style()));
    if (list->HandleAllocated()) {
      json.Set("selStart", list->SelStart());
      json.Set("selLength", list->SelLength());
    }
    json.Set("limitToList", list->LimitToList());
    json.Set("itemCount", box->ItemCount());
    json.Set("itemIndex", box->ItemIndex());
    json.Set("topIndex", box->HandleAllocated() ? box->TopIndex() : 0);
    json.Set("doOnClick", NameOf(list->List()->DoOnClick()));
    // The host form's bounds on the screen; zeros while the list is closed.
    TWinControl* host = list->IsDropped() ? box->Parent() : nullptr;
    const TRect r = host ? host->BoundsRect() : TRect{};
    json.Set("hostBounds", std::vector<int>{r.Left, r.Top, r.Width(), r.Height()});
  });
}

[[maybe_unused]] const bool registered = (RegisterDropListPlayerParts(), true);

}  // namespace
