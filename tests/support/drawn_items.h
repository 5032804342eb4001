// Records the item indexes an owner-draw event is asked to draw, in order.
#pragma once

#include <vector>

#include "library/stdctrls/custom_list_box.h"

namespace kavro_test {

class TDrawnItems : public TComponent {
 public:
  using TComponent::TComponent;
  void Draw(TWinControl*, int Index, TRect, TOwnerDrawState) { Indexes.push_back(Index); }
  std::vector<int> Indexes;
};

}  // namespace kavro_test
