// Message handlers by message number, one table per class. A class that handles messages puts
// KAVRO_MESSAGES(Self) in its body and lists its handlers in MessageMap:
//
//   void TDropEdit::MessageMap(TMessageMap<TDropEdit>& m) {
//     m.Handle(WM_PAINT, &TDropEdit::WMPaint);
//     m.Handle(CM_ENTER, &TDropEdit::CMEnter);
//   }
//
// Dispatch looks for the message in the table of the object's class, then in those of its
// ancestors; a handler continues that search with Inherited(Message), which ends in
// DefaultHandler when no ancestor handles the message. The class needs its own KAVRO_CLASS too
// (checked when it compiles), and Inherited outside a handler of the message raises.
#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "library/classes/object.h"
#include "library/controls/message.h"

class TControl;

class TMessageTable;

template <typename C>
class TMessageMap {
 public:
  explicit TMessageMap(std::vector<std::pair<UINT, std::function<void(TControl&, TMessage&)>>>& entries)
      : FEntries(entries) {}

  template <typename B>
  void Handle(UINT msg, void (B::*handler)(TMessage&)) {
    static_assert(std::is_base_of_v<B, C>, "the handler belongs to the class or a base of it");
    FEntries.emplace_back(
        msg, [handler](TControl& control, TMessage& message) { (static_cast<C&>(control).*handler)(message); });
  }

 private:
  std::vector<std::pair<UINT, std::function<void(TControl&, TMessage&)>>>& FEntries;
};

class TMessageTable {
 public:
  using THandler = std::function<void(TControl&, TMessage&)>;

  // The table of C, built once; its parent is the nearest ancestor's table.
  template <typename C>
  static const TMessageTable& Of() {
    static const TMessageTable table = Build<C>();
    return table;
  }

  const TMessageTable* Parent() const { return FParent; }
  const THandler* Find(UINT msg) const;
  // The handler for msg in this table or the nearest ancestor's that has one, with the table it
  // belongs to; null when no table in the chain handles msg. One search, whatever the depth.
  const THandler* FindInChain(UINT msg, const TMessageTable*& owner) const;

 private:
  template <typename C>
  static TMessageTable Build() {
    TMessageTable table;
    table.FParent = NearestTable<typename C::inherited>();
    TMessageMap<C> map(table.FEntries);
    C::MessageMap(map);
    table.Sort();
    table.Chain();
    return table;
  }

  template <typename C>
  static const TMessageTable* NearestTable() {
    if constexpr (requires { static_cast<void (*)(TMessageMap<C>&)>(&C::MessageMap); }) {
      return &Of<C>();
    } else if constexpr (requires { typename C::inherited; }) {
      return NearestTable<typename C::inherited>();
    } else {
      return nullptr;
    }
  }

  // A later entry for the same message replaces an earlier one.
  void Sort();
  // Merges the parent's chain into this table's: the parent is complete before its descendants.
  void Chain();

  struct TChained {
    UINT Msg;
    const TMessageTable* Owner;
    std::size_t Entry;  // in Owner's FEntries
  };

  std::vector<std::pair<UINT, THandler>> FEntries;
  std::vector<TChained> FChain;  // by message: the nearest handler of each message in the chain
  const TMessageTable* FParent = nullptr;
};

// Whether C has a KAVRO_CLASS of its own: ClassType is then a member of C itself. Without one,
// C::inherited names its base's base, and C's table would skip its base's handlers.
template <typename C>
inline constexpr bool kHasOwnKavroClass = std::is_same_v<decltype(&C::ClassType), TClass (C::*)() const>;

// The check sits in a member function's body, where the class is complete.
#define KAVRO_MESSAGES(Self)                                                                              \
 protected:                                                                                               \
  const TMessageTable& MessageTable() const override {                                                    \
    static_assert(kHasOwnKavroClass<Self>, #Self " has KAVRO_MESSAGES without a KAVRO_CLASS of its own"); \
    return TMessageTable::Of<Self>();                                                                     \
  }                                                                                                       \
                                                                                                          \
 private:                                                                                                 \
  friend class ::TMessageTable;                                                                           \
  static void MessageMap(TMessageMap<Self>& m);

namespace message_dispatch {

// Which table a control's running handler for `msg` came from, so Inherited can go on from there.
class TDispatchScope {
 public:
  TDispatchScope(const TControl* control, UINT msg, const TMessageTable* table);
  ~TDispatchScope();
  TDispatchScope(const TDispatchScope&) = delete;
  TDispatchScope& operator=(const TDispatchScope&) = delete;
};

// The table of the innermost running handler of `control` for `msg`; null outside one.
const TMessageTable* RunningTable(const TControl* control, UINT msg);

}  // namespace message_dispatch
