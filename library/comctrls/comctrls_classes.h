// Makes the components of this area known to the form loader by their class names.
#pragma once

void RegisterComCtrlsClasses();
