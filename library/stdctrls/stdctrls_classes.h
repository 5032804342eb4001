// Registers the standard controls, so that form descriptions may name them.
#pragma once

void RegisterStdCtrlsClasses();
