#include "library/classes/string_list.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"
#include "library/classes/string_utils.h"
#include "platform/text/text_comparer.h"
#include "platform/text/unicode.h"

KAVRO_IMPLEMENT_CLASS(TStringList)

namespace {

constexpr const char* kSortedListError = "Operation not allowed on sorted string list";
constexpr const char* kDuplicateString = "String list does not allow duplicates";

// Merge sort of positions: stable, and bounded whatever the comparison answers.
void MergeSort(std::vector<int>& order, std::vector<int>& scratch, std::size_t begin, std::size_t end,
               const std::function<bool(int, int)>& less) {
  if (end - begin < 2) return;
  const std::size_t middle = begin + (end - begin) / 2;
  MergeSort(order, scratch, begin, middle, less);
  MergeSort(order, scratch, middle, end, less);
  std::size_t left = begin;
  std::size_t right = middle;
  std::size_t out = begin;
  while (left < middle && right < end) {
    // The right item goes first only when strictly less, so equal items keep their order.
    scratch[out++] = less(order[right], order[left]) ? order[right++] : order[left++];
  }
  while (left < middle) scratch[out++] = order[left++];
  while (right < end) scratch[out++] = order[right++];
  for (std::size_t i = begin; i < end; ++i) order[i] = scratch[i];
}

// Keeps a list from owning its objects for a scope.
class TOwnershipPause {
 public:
  explicit TOwnershipPause(bool& ownsObjects) : FOwnsObjects(ownsObjects), FSaved(std::exchange(ownsObjects, false)) {}
  ~TOwnershipPause() { FOwnsObjects = FSaved; }
  TOwnershipPause(const TOwnershipPause&) = delete;
  TOwnershipPause& operator=(const TOwnershipPause&) = delete;

 private:
  bool& FOwnsObjects;
  bool FSaved;
};

// One item as the sort sees it: for a text that sorts by character, its first sixteen characters
// as two numbers, which settle nearly every comparison without reading the text.
struct TSortEntry {
  std::uint64_t head = 0;
  std::uint64_t tail = 0;
  const std::string* text = nullptr;
  int index = 0;
  bool byCharacter = false;
};

}  // namespace

TStringList::~TStringList() {
  FOnChange = nullptr;
  FOnChanging = nullptr;
  if (FOwnsObjects) FList.ForEach([](TStringItem& item) { delete item.FObject; });
}

int TStringList::Add(const std::string& s) {
  return AddObject(s, nullptr);
}

int TStringList::AddObject(const std::string& s, TObject* object) {
  int index = FList.Size();
  if (FSorted && Find(s, index)) {
    if (FDuplicates == dupIgnore) return index;
    if (FDuplicates == dupError) throw EStringListError(kDuplicateString);
  }
  InsertItem(index, s, object);
  return index;
}

void TStringList::Clear() {
  if (FList.Empty()) return;
  Changing();
  TStringItemBlocks old;
  std::swap(old, FList);
  if (FOwnsObjects) old.ForEach([](TStringItem& item) { delete item.FObject; });
  Changed();
}

void TStringList::Delete(int index) {
  CheckIndex(index);
  Changing();
  TObject* const object = FList.Erase(index).FObject;
  if (FOwnsObjects) delete object;
  Changed();
}

void TStringList::Exchange(int index1, int index2) {
  CheckIndex(index1);
  CheckIndex(index2);
  Changing();
  std::swap(FList.At(index1), FList.At(index2));
  Changed();
}

bool TStringList::Find(const std::string& s, int& index) const {
  // CompareStrings' order, with what depends on `s` alone worked out once for the whole search.
  const text::TextComparer order(s, FCaseSensitive);
  index = FList.LowerBound([&order](const TStringItem& item) { return order.Compare(item.FString) < 0; });
  return index < FList.Size() && order.Compare(FList.At(index).FString) == 0;
}

const std::string& TStringList::StringAt(int index) const {
  CheckIndex(index);
  return FList.At(index).FString;
}

int TStringList::IndexOf(const std::string& s) const {
  // An unsorted list is not in search order, so the base class's search is used.
  if (!FSorted) return TStrings::IndexOf(s);
  int index = -1;
  return Find(s, index) ? index : -1;
}

void TStringList::Insert(int index, const std::string& s) {
  if (FSorted) throw EStringListError(kSortedListError);
  if (index < 0 || index > FList.Size()) IndexError(index);
  InsertItem(index, s, nullptr);
}

void TStringList::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  CheckIndex(curIndex);
  CheckIndex(newIndex);
  // The object goes with its string, so the Delete must not free it.
  const TOwnershipPause pause(FOwnsObjects);
  const TStringItem item = FList.At(curIndex);
  const int count = FList.Size();
  BeginUpdate();
  try {
    TStrings::Move(curIndex, newIndex);
  } catch (...) {
    // The insert after the Delete was refused (a sorted list): the item goes back to its place
    // before the bracket closes, and the error goes on.
    if (FList.Size() < count) FList.Insert(curIndex, item);
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStringList::Sort() {
  if (FSorted || FList.Size() < 2) return;
  Changing();
  SortByText();
  Changed();
}

void TStringList::CustomSort(const TStringListSortCompare& compare) {
  if (FSorted || FList.Size() < 2) return;
  Changing();
  SortItems(compare);
  Changed();
}

void TStringList::SetSorted(bool value) {
  if (FSorted == value) return;
  // Must come before FSorted is set, because CustomSort does nothing on a list marked sorted.
  if (value) Sort();
  FSorted = value;
}

void TStringList::SetCaseSensitive(bool value) {
  if (FCaseSensitive == value) return;
  FCaseSensitive = value;
  // The order depends on the comparison: sort again so Find keeps agreeing.
  if (FSorted) {
    // Lowered for the same reason as in SetSorted: with the flag up, Sort would return at once and
    // leave the old order.
    FSorted = false;
    Sort();
    FSorted = true;
  }
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && FOnChange.Assigned()) FOnChange(this);
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && FOnChanging.Assigned()) FOnChanging(this);
}

std::string TStringList::Get(int index) const {
  CheckIndex(index);
  return FList.At(index).FString;
}

int TStringList::GetCount() const {
  return FList.Size();
}

TObject* TStringList::GetObject(int index) const {
  CheckIndex(index);
  return FList.At(index).FObject;
}

void TStringList::Put(int index, const std::string& s) {
  if (FSorted) throw EStringListError(kSortedListError);
  CheckIndex(index);
  Changing();
  FList.At(index).FString = s;
  Changed();
}

void TStringList::PutObject(int index, TObject* object) {
  CheckIndex(index);
  Changing();
  FList.At(index).FObject = object;
  Changed();
}

// A bracket reports one Changing at its start and one Changed at its end, each subject to the
// UpdateCount() test in those functions.
void TStringList::SetUpdateState(bool updating) {
  if (updating) {
    Changing();
  } else {
    Changed();
  }
}

int TStringList::CompareStrings(const std::string& s1, const std::string& s2) const {
  return FCaseSensitive ? AnsiCompareStr(s1, s2) : AnsiCompareText(s1, s2);
}

void TStringList::InsertItem(int index, const std::string& s, TObject* object) {
  Changing();
  FList.Insert(index, s, object);
  Changed();
}

void TStringList::CheckIndex(int index) const {
  if (index < 0 || index >= FList.Size()) IndexError(index);
}

void TStringList::SortItems(const TStringListSortCompare& compare) {
  // The comparison sees the items at their places before the sort; the new order is applied after.
  std::vector<int> order(static_cast<std::size_t>(FList.Size()));
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
  std::vector<int> scratch(order.size());
  MergeSort(order, scratch, 0, order.size(), [&](int a, int b) { return compare(this, a, b) < 0; });
  FList.Permute(order);
}

void TStringList::SortByText() {
  // Each text is read once for its keys; equal keys, and texts that do not sort by character, go to
  // the list's comparison, which the keys agree with. Equal items keep their order.
  std::vector<TSortEntry> entries;
  entries.reserve(static_cast<std::size_t>(FList.Size()));
  FList.ForEach([&](const TStringItem& item) {
    TSortEntry entry;
    entry.text = &item.FString;
    entry.index = static_cast<int>(entries.size());
    entry.byCharacter = text::SortsByCharacter(item.FString);
    if (entry.byCharacter) {
      entry.head = text::CharacterSortKey(item.FString, 0);
      entry.tail = text::CharacterSortKey(item.FString, 8);
    }
    entries.push_back(entry);
  });
  std::sort(entries.begin(), entries.end(), [this](const TSortEntry& a, const TSortEntry& b) {
    if (a.byCharacter && b.byCharacter) {
      if (a.head != b.head) return a.head < b.head;
      if (a.tail != b.tail) return a.tail < b.tail;
      // Both texts end within the keys: equal keys, equal texts ignoring case.
      if (a.text->size() <= 16 && b.text->size() <= 16 && !FCaseSensitive) return a.index < b.index;
    }
    const int c = CompareStrings(*a.text, *b.text);
    return c != 0 ? c < 0 : a.index < b.index;
  });
  std::vector<int> order;
  order.reserve(entries.size());
  for (const TSortEntry& entry : entries) order.push_back(entry.index);
  FList.Permute(order);
}
