// Registers the popup menu and its items, so that form descriptions may name them.
#pragma once

void RegisterMenusClasses();
