/*
 * Puts the text in a box through Application, which must exist.
 */
#include "library/forms/dialogs.h"

#include "library/forms/application.h"

void ShowMessage(const std::string& Msg) {
  Application->MessageBox(Msg, Application->Title(), MB_OK);
}
