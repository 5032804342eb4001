// The string list that stores its items: optionally sorted, with a duplicates rule, case-sensitive
// or not (both through the platform's collation, so Sort and Find agree), and change events that
// fire only outside update brackets.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "library/classes/method_ptr.h"
#include "library/classes/string_item_blocks.h"
#include "library/classes/strings.h"

enum TDuplicates { dupIgnore, dupAccept, dupError };

class TStringList;
// <0, 0, >0 for the items at index1 and index2.
using TStringListSortCompare = std::function<int(TStringList* list, int index1, int index2)>;

class TStringList : public TStrings {
  KAVRO_CLASS(TStringList, TStrings)

 public:
  TStringList() = default;
  ~TStringList() override;

  // Sorted: at the place Find gives, by the Duplicates rule; otherwise at the end.
  int Add(const std::string& s) override;
  int AddObject(const std::string& s, TObject* object) override;
  void Clear() override;
  void Delete(int index) override;
  void Exchange(int index1, int index2) override;
  // Binary search of a sorted list with the list's own comparison; `index` receives the match or
  // the place the string would go. Of equal items the first is found.
  virtual bool Find(const std::string& s, int& index) const;
  // The string at `index` where it lies, without a copy; valid until the list changes.
  const std::string& StringAt(int index) const;
  int IndexOf(const std::string& s) const override;
  // Raises EStringListError on a sorted list.
  void Insert(int index, const std::string& s) override;
  // Through the virtual Delete and InsertObject, so a descendant's own Insert may take the item
  // into a sorted list; where the insert raises, the item is put back and the error goes on.
  void Move(int curIndex, int newIndex) override;
  // Sorts an unsorted list of two or more items, reporting one change. Stable: equal items keep
  // their order.
  virtual void Sort();
  // The index of the first string for which fn(string) is true, or -1: a scan in list order that
  // reads the strings where they are, without copying them.
  template <typename F>
  int FindIndexIf(F fn) const {
    return FList.FindIf([&fn](const TStringItem& item) { return fn(std::string_view(item.FString)); });
  }
  virtual void CustomSort(const TStringListSortCompare& compare);

  TDuplicates Duplicates() const { return FDuplicates; }
  void SetDuplicates(TDuplicates value) { FDuplicates = value; }
  bool Sorted() const { return FSorted; }
  void SetSorted(bool value);
  bool CaseSensitive() const { return FCaseSensitive; }
  void SetCaseSensitive(bool value);
  // Whether Delete, Clear and the destructor free the items' objects.
  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool value) { FOwnsObjects = value; }

  TNotifyEvent OnChange() const { return FOnChange; }
  void SetOnChange(TNotifyEvent value) { FOnChange = value; }
  TNotifyEvent OnChanging() const { return FOnChanging; }
  void SetOnChanging(TNotifyEvent value) { FOnChanging = value; }

 protected:
  virtual void Changed();
  virtual void Changing();
  std::string Get(int index) const override;
  int GetCount() const override;
  TObject* GetObject(int index) const override;
  void Put(int index, const std::string& s) override;
  void PutObject(int index, TObject* object) override;
  void SetUpdateState(bool updating) override;
  // AnsiCompareText, or AnsiCompareStr when CaseSensitive. Final: Sort reads the texts' keys in
  // this order; a list wanting another order uses CustomSort.
  int CompareStrings(const std::string& s1, const std::string& s2) const final;
  // Inserts without the sorted-list check, reporting one change.
  void InsertItem(int index, const std::string& s, TObject* object);

 private:
  void CheckIndex(int index) const;
  void SortItems(const TStringListSortCompare& compare);
  void SortByText();

  TStringItemBlocks FList;
  TDuplicates FDuplicates = dupIgnore;
  bool FSorted = false;
  bool FCaseSensitive = false;
  bool FOwnsObjects = false;
  TNotifyEvent FOnChange;
  TNotifyEvent FOnChanging;
};
