// Writing a component and the components inside it as a form description.
//
// The published properties come in registration order, leaving out those that hold their default
// or whose storage rule says no; nested objects are written as dotted names (Font.Name), string
// lists as X.Strings = ( ... ), binary data as hex in braces (64 digits a line), events by the
// name of the root's published method, references by component name. The children follow, as
// GetChildren(proc, root) lists them, two spaces further in. Reading the text back into a fresh
// root gives the same values.
//
// A text that would pass kMaxFormTextSize, the most the reader takes, is not made: the writer
// raises EWriteError, so nothing is saved that cannot be loaded again.
#pragma once

#include <string>

class TComponent;

std::string WriteComponentToText(TComponent* root);
