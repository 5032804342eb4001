// What the player knows of the pack's controls in the demo: the drop button as a target
// (`click KavroDropEdit1.button`) and the drop edit's own state in dumps.
#pragma once

void RegisterDemoPlayerParts();
