// The example's windows: created once, they live until the main window closes.
#pragma once

namespace example {

// Creates and shows the main window, its children and the popup. With `log`, prints input events.
void CreateExampleWindows(bool log);

}  // namespace example
