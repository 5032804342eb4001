// What the player knows of the pack's drop edit: its drop and spin buttons as targets
// (`click KavroDropEdit1.button`, `.spinUp`, `.spinDown`) and its own state in dumps. Linked into a
// program as an object, it registers itself at start.
#include "components/kavro_tools/kavro_tools.h"
#include "tools/player/player_components.h"

namespace {

template <typename Enum>
std::string NameOf(Enum value) {
  return std::string(EnumInfoOf(value).Name(static_cast<int>(value)));
}

// An empty rectangle for a button the edit does not have: a click there reaches nothing.
TRect BoundsOf(TControl* button) {
  return button ? PlayerScreenBounds(button).value_or(TRect{}) : TRect{};
}

bool Shown(TControl* button) {
  return button != nullptr && button->Visible();
}

void RegisterDropEditPlayerParts() {
  RegisterPlayerPart("TKavroCustomDropEdit", "button",
                     [](TComponent* c) { return BoundsOf(static_cast<TKavroCustomDropEdit*>(c)->DropButton()); });
  RegisterPlayerPart("TKavroCustomDropEdit", "spinUp",
                     [](TComponent* c) { return BoundsOf(static_cast<TKavroCustomDropEdit*>(c)->SpinUpButton()); });
  RegisterPlayerPart("TKavroCustomDropEdit", "spinDown",
                     [](TComponent* c) { return BoundsOf(static_cast<TKavroCustomDropEdit*>(c)->SpinDnButton()); });
  RegisterPlayerDumper("TKavroCustomDropEdit", [](TComponent* c, JsonObject& json) {
    auto* edit = static_cast<TKavroCustomDropEdit*>(c);
    json.Set("dropped", edit->IsDropped());
    json.Set("buttonDown", edit->DropButton() && edit->DropButton()->Down());
    json.Set("buttonVisible", Shown(edit->DropButton()));
    json.Set("alignment", NameOf(edit->Alignment()));
    json.Set("alignVertical", NameOf(edit->AlignVertical()));
    json.Set("buttonShow", NameOf(edit->ButtonShow()));
    json.Set("buttonAlign", NameOf(edit->ButtonAlign()));
    json.Set("buttonWidth", edit->ButtonWidth());
    json.Set("buttonStayDown", edit->ButtonStayDown());
    json.Set("textOffset", edit->TextOffset());
    json.Set("spinButtons", edit->SpinButtons());
    json.Set("spinOnArrowKeys", edit->SpinOnArrowKeys());
    json.Set("dropOnGetFocus", edit->DropDownOn().Contains(DropOnGetFocus));
    json.Set("dropOnAltArrow", edit->DropDownOn().Contains(DropOnAltArrow));
    json.Set("caretAtEnd", edit->CaretAtEnd());
    json.Set("dropModal", edit->DropModal());
    json.Set("dropPosLeft", edit->DropPosLeft());
    json.Set("dropPosTop", edit->DropPosTop());
  });
}

[[maybe_unused]] const bool registered = (RegisterDropEditPlayerParts(), true);

}  // namespace
