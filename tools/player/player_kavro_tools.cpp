// What the player knows of the pack's drop edit: its drop button as a target
// (`click KavroDropEdit1.button`) and its own state in dumps. Linked into a program as an object,
// it registers itself at start.
#include "components/kavro_tools/kavro_tools.h"
#include "tools/player/player_components.h"

namespace {

template <typename Enum>
std::string NameOf(Enum value) {
  return std::string(EnumInfoOf(value).Name(static_cast<int>(value)));
}

void RegisterDropEditPlayerParts() {
  RegisterPlayerPart("TKavroCustomDropEdit", "button", [](TComponent* c) {
    auto* edit = static_cast<TKavroCustomDropEdit*>(c);
    TDropSpeedButton* button = edit->DropButton();
    return button ? PlayerScreenBounds(button).value_or(TRect{}) : TRect{};
  });
  RegisterPlayerDumper("TKavroCustomDropEdit", [](TComponent* c, JsonObject& json) {
    auto* edit = static_cast<TKavroCustomDropEdit*>(c);
    json.Set("dropped", edit->IsDropped());
    json.Set("buttonDown", edit->DropButton() && edit->DropButton()->Down());
    json.Set("alignment", NameOf(edit->Alignment()));
    json.Set("alignVertical", NameOf(edit->AlignVertical()));
    json.Set("buttonShow", NameOf(edit->ButtonShow()));
    json.Set("buttonAlign", NameOf(edit->ButtonAlign()));
    json.Set("buttonWidth", edit->ButtonWidth());
    json.Set("buttonStayDown", edit->ButtonStayDown());
    json.Set("textOffset", edit->TextOffset());
    json.Set("spinButtons", edit->SpinButtons());
    json.Set("caretAtEnd", edit->CaretAtEnd());
    json.Set("dropModal", edit->DropModal());
    json.Set("dropPosLeft", edit->DropPosLeft());
    json.Set("dropPosTop", edit->DropPosTop());
  });
}

[[maybe_unused]] const bool registered = (RegisterDropEditPlayerParts(), true);

}  // namespace
