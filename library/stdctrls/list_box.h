// The list box with TCustomListBox's properties published.
#pragma once

#include "library/stdctrls/custom_list_box.h"

class TListBox : public TCustomListBox {
  KAVRO_CLASS(TListBox, TCustomListBox)

 public:
  using TCustomListBox::TCustomListBox;

 private:
  static void DefineClass(TClassDefinition<TListBox>& c);
};
