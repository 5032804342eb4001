/*
 * Registers with the input player, under the drop edit's class name, how to find its button on the
 * screen and which state to dump.
 */
#include "demo/demo_player.h"

#include "components/kavro_tools/kavro_tools.h"
#include "tools/player/player_components.h"

void RegisterDemoPlayerParts() {
  RegisterPlayerPart("TKavroCustomDropEdit", "button", [](TComponent* c) {
    auto* edit = static_cast<TKavroCustomDropEdit*>(c);
    TDropSpeedButton* button = edit->DropButton();
    // Without a button or screen bounds, the result is a default TRect.
    return button ? PlayerScreenBounds(button).value_or(TRect{}) : TRect{};
  });
  RegisterPlayerDumper("TKavroCustomDropEdit", [](TComponent* c, JsonObject& json) {
    auto* edit = static_cast<TKavroCustomDropEdit*>(c);
    json.Set("dropped", edit->IsDropped());
    json.Set("buttonDown", edit->DropButton() && edit->DropButton()->Down());
  });
}
