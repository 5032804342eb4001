/*
 * Presents the items kept by a list box or combo box window as a string list, with no copy on this
 * side. Each operation picks its message number from the table given at construction and passes it
 * to Send, which a derived class supplies. Failures come back as negative results and are turned
 * into exceptions or, for a search, into -1.
 */
#include "library/stdctrls/window_item_strings.h"

#include <vector>

#include "library/classes/exceptions.h"
#include "platform/controls/combobox/combo_box.h"
#include "platform/controls/listbox/list_box.h"

// The entries are positional and must follow the field order of TItemMessages in both tables.
const TItemMessages ListBoxItemMessages{LB_ADDSTRING,       LB_INSERTSTRING, LB_DELETESTRING, LB_RESETCONTENT,
                                        LB_FINDSTRINGEXACT, LB_GETTEXTLEN,   LB_GETTEXT,      LB_GETCOUNT,
                                        LB_GETITEMDATA,     LB_SETITEMDATA,  LB_ERR};
const TItemMessages ComboBoxItemMessages{CB_ADDSTRING,       CB_INSERTSTRING, CB_DELETESTRING, CB_RESETCONTENT,
                                         CB_FINDSTRINGEXACT, CB_GETLBTEXTLEN, CB_GETLBTEXT,    CB_GETCOUNT,
                                         CB_GETITEMDATA,     CB_SETITEMDATA,  CB_ERR};

int TWindowItemStrings::Add(const std::string& s) {
  // The window chooses the place, so in a sorted list the returned index need not be the last one.
  const LRESULT index = Send(FMessages.Add, 0, reinterpret_cast<LPARAM>(s.c_str()));
  if (index < 0) throw EListError("Unable to insert a line");
  return static_cast<int>(index);
}

void TWindowItemStrings::Clear() {
  Send(FMessages.Reset, 0, 0);
}

void TWindowItemStrings::Delete(int index) {
  if (index < 0 || index >= GetCount()) IndexError(index);
  Send(FMessages.Delete, static_cast<WPARAM>(index), 0);
}

int TWindowItemStrings::IndexOf(const std::string& s) const {
  // Starting at -1 makes the search cover the list from its first item.
  const LRESULT index = Send(FMessages.FindExact, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(s.c_str()));
  return index < 0 ? -1 : static_cast<int>(index);
}

void TWindowItemStrings::Insert(int index, const std::string& s) {
  if (index < 0 || index > GetCount()) IndexError(index);
  if (Send(FMessages.Insert, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(s.c_str())) < 0) {
    throw EListError("Unable to insert a line");
  }
}

std::string TWindowItemStrings::Get(int index) const {
  // No range check is needed first, because the window answers a bad index with Err. A length of 3
  // leads to a 4-byte buffer, with room for the terminating zero.
  const LRESULT length = Send(FMessages.GetTextLen, static_cast<WPARAM>(index), 0);
  if (length == FMessages.Err) IndexError(index);
  std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
  Send(FMessages.GetText, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer.data()));
  return std::string(buffer.data());
}

int TWindowItemStrings::GetCount() const {
  return static_cast<int>(Send(FMessages.GetCount, 0, 0));
}

TObject* TWindowItemStrings::GetObject(int index) const {
  // Item data can hold any value, so an error result could not be told from a stored one; the
  // index is checked beforehand instead.
  if (index < 0 || index >= GetCount()) IndexError(index);
  return reinterpret_cast<TObject*>(Send(FMessages.GetData, static_cast<WPARAM>(index), 0));
}

void TWindowItemStrings::PutObject(int index, TObject* object) {
  if (index < 0 || index >= GetCount()) IndexError(index);
  Send(FMessages.SetData, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(object));
}
