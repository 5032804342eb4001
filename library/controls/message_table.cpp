#include "library/controls/message_table.h"

#include <algorithm>

namespace {

struct TFrame {
  const TControl* Control;
  UINT Msg;
  const TMessageTable* Table;
};

// Handlers run on the GUI thread only; nested dispatches stack up here.
std::vector<TFrame>& Frames() {
  static std::vector<TFrame> frames;
  return frames;
}

}  // namespace

const TMessageTable::THandler* TMessageTable::Find(UINT msg) const {
  const auto found = std::lower_bound(FEntries.begin(), FEntries.end(), msg,
                                      [](const auto& entry, UINT value) { return entry.first < value; });
  return found != FEntries.end() && found->first == msg ? &found->second : nullptr;
}

void TMessageTable::Sort() {
  // Stability keeps equal messages in the order they were added: 15a, 5, 15b sorts to 5, 15a, 15b,
  // and the loop leaves 5, 15b.
  std::stable_sort(FEntries.begin(), FEntries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Keep the last of equal entries.
  std::vector<std::pair<UINT, THandler>> unique;
  for (auto& entry : FEntries) {
    if (!unique.empty() && unique.back().first == entry.first) {
      unique.back() = std::move(entry);
    } else {
      unique.push_back(std::move(entry));
    }
  }
  FEntries = std::move(unique);
}

void TMessageTable::Chain() {
  // Until Build's value is in its static place `this` may still move, so this table's own entries
  // name no owner (null: the table that holds them); the parent already sits in its place.
  FChain.clear();
  const std::vector<TChained> inherited = FParent ? FParent->FChain : std::vector<TChained>();
  std::size_t own = 0;
  std::size_t up = 0;
  while (own < FEntries.size() || up < inherited.size()) {
    if (up == inherited.size() || (own < FEntries.size() && FEntries[own].first <= inherited[up].Msg)) {
      if (up < inherited.size() && inherited[up].Msg == FEntries[own].first) ++up;  // overridden here
      FChain.push_back(TChained{FEntries[own].first, nullptr, own});
      ++own;
    } else {
      TChained entry = inherited[up++];
      if (!entry.Owner) entry.Owner = FParent;
      FChain.push_back(entry);
    }
  }
}

const TMessageTable::THandler* TMessageTable::FindInChain(UINT msg, const TMessageTable*& owner) const {
  const auto found = std::lower_bound(FChain.begin(), FChain.end(), msg,
                                      [](const TChained& entry, UINT value) { return entry.Msg < value; });
  if (found == FChain.end() || found->Msg != msg) return nullptr;
  owner = found->Owner ? found->Owner : this;
  return &owner->FEntries[found->Entry].second;
}

namespace message_dispatch {

TDispatchScope::TDispatchScope(const TControl* control, UINT msg, const TMessageTable* table) {
  Frames().push_back(TFrame{control, msg, table});
}

TDispatchScope::~TDispatchScope() {
  Frames().pop_back();
}

const TMessageTable* RunningTable(const TControl* control, UINT msg) {
  const auto& frames = Frames();
  // Newest frame first, so a nested dispatch hides an outer one.
  for (auto it = frames.rbegin(); it != frames.rend(); ++it) {
    if (it->Control == control && it->Msg == msg) return it->Table;
  }
  return nullptr;
}

}  // namespace message_dispatch
