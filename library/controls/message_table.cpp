/*
 * Keeps each table's handlers sorted by message number so Find can binary-search them, and keeps a
 * stack of running dispatches. A scope pushes its control, message and table on construction and
 * pops them on destruction, so scopes must nest; RunningTable reads that stack. Find relies on
 * Sort having run.
 */
#include "library/controls/message_table.h"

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
