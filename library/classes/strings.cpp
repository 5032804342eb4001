/*
 * Builds the shared list behaviour on a few virtual primitives: reads go through Get, GetCount and
 * GetObject, changes through Insert, Delete, Clear, Put and PutObject, so a descendant that
 * supplies storage gets searching, text conversion and streaming with it. Compound changes run in
 * InUpdate, whose brackets nest through FUpdateCount, so SetUpdateState hears one start and one
 * end however many items change. Both text formats are read by clearing the list and adding the
 * items one at a time.
 */
#include "library/classes/strings.h"

#include "library/classes/class_definition.h"
#include "library/classes/exceptions.h"
#include "library/classes/format.h"
#include "library/classes/string_utils.h"

KAVRO_IMPLEMENT_CLASS(TStrings)

namespace {

// Runs `body` inside BeginUpdate/EndUpdate, closing the bracket when it raises as well.
template <typename F>
void InUpdate(TStrings& strings, F body) {
  // Stands outside the try: if SetUpdateState(true) raises, FUpdateCount has not gone up yet and
  // there is no bracket to close.
  strings.BeginUpdate();
  try {
    body();
  } catch (...) {
    strings.EndUpdate();
    throw;
  }
  strings.EndUpdate();
}

}  // namespace

void TStrings::DefineClass(TClassDefinition<TStrings>& c) {
  // A list is stored as Lines.Strings = ( ... ), and only when it holds something.
  c.Property("Strings", &TStrings::ReadLines, &TStrings::WriteLines).Stored(&TStrings::HasLines);
}

// The old count is the new item's index, so a fourth item returns 3. An override that places items
// elsewhere must return the real position, because AddObject attaches the object there.
int TStrings::Add(const std::string& s) {
  const int index = GetCount();
  Insert(index, s);
  return index;
}

int TStrings::AddObject(const std::string& s, TObject* object) {
  const int index = Add(s);
  PutObject(index, object);
  return index;
}

void TStrings::AddStrings(TStrings* strings) {
  InUpdate(*this, [&] {
    for (int i = 0; i < strings->Count(); ++i) AddObject(strings->Get(i), strings->GetObject(i));
  });
}

void TStrings::Assign(TPersistent* source) {
  auto* strings = dynamic_cast<TStrings*>(source);
  // A null source also lands here, since the cast of null gives null.
  if (!strings) {
    TPersistent::Assign(source);
    return;
  }
  // Clear would empty the source before AddStrings could read it.
  if (strings == this) return;
  InUpdate(*this, [&] {
    Clear();
    AddStrings(strings);
  });
}

void TStrings::BeginUpdate() {
  if (FUpdateCount == 0) SetUpdateState(true);
  ++FUpdateCount;
}

// The count drops before the notice, so SetUpdateState sees UpdateCount() at 0 both times. Assign
// with its inner AddStrings counts 1, 2, 1, 0 and gives one true and one false. An unmatched call
// is ignored, so the count cannot go negative.
void TStrings::EndUpdate() {
  if (FUpdateCount == 0) return;
  --FUpdateCount;
  if (FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::Exchange(int index1, int index2) {
  if (index1 < 0 || index1 >= Count()) IndexError(index1);
  if (index2 < 0 || index2 >= Count()) IndexError(index2);
  InUpdate(*this, [&] {
    // The first item is saved because the Put below overwrites it.
    const std::string string1 = Get(index1);
    TObject* const object1 = GetObject(index1);
    Put(index1, Get(index2));
    PutObject(index1, GetObject(index2));
    Put(index2, string1);
    PutObject(index2, object1);
  });
}

bool TStrings::Equals(TStrings* strings) const {
  if (Count() != strings->Count()) return false;
  for (int i = 0; i < Count(); ++i) {
    if (Get(i) != strings->Get(i)) return false;
  }
  return true;
}

// Equality is whatever the virtual CompareStrings says, so an override changes this search and
// IndexOfName together.
int TStrings::IndexOf(const std::string& s) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (CompareStrings(Get(i), s) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfName(const std::string& name) const {
  for (int i = 0; i < GetCount(); ++i) {
    const std::string line = Get(i);
    const std::size_t equals = line.find('=');
    // A line without '=' does not match even when it equals the name; "a=b=c" has the name "a".
    if (equals != std::string::npos && CompareStrings(line.substr(0, equals), name) == 0) return i;
  }
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < GetCount(); ++i) {
    if (GetObject(i) == object) return i;
  }
  return -1;
}

void TStrings::InsertObject(int index, const std::string& s, TObject* object) {
  Insert(index, s);
  PutObject(index, object);
}

void TStrings::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  // Checked first: a failing Insert after the Delete would lose the item.
  if (curIndex < 0 || curIndex >= Count()) IndexError(curIndex);
  // Count() still includes the item being moved, so the highest index means the end. With A, B, C,
  // Move(0, 2) deletes A, leaving two items, and inserts it at 2: B, C, A.
  if (newIndex < 0 || newIndex >= Count()) IndexError(newIndex);
  InUpdate(*this, [&] {
    const std::string s = Get(curIndex);
    TObject* const object = GetObject(curIndex);
    Delete(curIndex);
    InsertObject(newIndex, s, object);
  });
}

std::string TStrings::Names(int index) const {
  const std::string line = Get(index);
  const std::size_t equals = line.find('=');
  return equals == std::string::npos ? std::string() : line.substr(0, equals);
}

std::string TStrings::Values(const std::string& name) const {
  const int index = IndexOfName(name);
  if (index < 0) return {};
  const std::string line = Get(index);
  // IndexOfName matched this line, so it has an '='. "a=b=c" gives "b=c"; a missing name and an
  // empty value both give an empty string.
  return line.substr(line.find('=') + 1);
}

std::string TStrings::Text() const {
  std::string text;
  for (int i = 0; i < GetCount(); ++i) {
    text += Get(i);
    text += "\r\n";
  }
  return text;
}

void TStrings::SetText(std::string_view text) {
  InUpdate(*this, [&] {
    Clear();
    std::size_t start = 0;
    // An empty line between breaks is kept: "a\n\nb" adds "a", "" and "b". Empty text leaves the
    // list empty.
    while (start < text.size()) {
      std::size_t end = start;
      while (end < text.size() && text[end] != '\r' && text[end] != '\n') ++end;
      Add(std::string(text.substr(start, end - start)));
      // One break: "\r\n", "\r" or "\n".
      if (end < text.size() && text[end++] == '\r' && end < text.size() && text[end] == '\n') ++end;
      start = end;
    }
  });
}

namespace {

bool IsBlank(char c) {
  // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed and would
  // count as blanks.
  return static_cast<unsigned char>(c) <= ' ';
}

bool NeedsQuotes(std::string_view s) {
  for (char c : s) {
    if (IsBlank(c) || c == '"' || c == ',') return true;
  }
  return false;
}

}  // namespace

std::string TStrings::CommaText() const {
  const int count = GetCount();
  // A single empty item is quoted, since unquoted it would read back as an empty list. Among
  // several items an empty one needs no quotes: "a", "", "b" gives a,,b.
  if (count == 1 && Get(0).empty()) return "\"\"";
  std::string text;
  for (int i = 0; i < count; ++i) {
    if (i > 0) text += ',';
    const std::string s = Get(i);
    if (!NeedsQuotes(s)) {
      text += s;
      continue;
    }
    text += '"';
    for (char c : s) {
      if (c == '"') text += '"';
      text += c;
    }
    text += '"';
  }
  return text;
}

// Blanks separate items as well as commas, so "a b,c" gives three items. Each pass takes at least
// one character, an item's or a comma, so the loop ends.
void TStrings::SetCommaText(std::string_view text) {
  InUpdate(*this, [&] {
    Clear();
    std::size_t p = 0;
    const auto skipBlanks = [&] {
      while (p < text.size() && IsBlank(text[p])) ++p;
    };
    skipBlanks();
    while (p < text.size()) {
      std::string item;
      if (text[p] == '"') {
        // A doubled quote is one quote; a missing closing quote ends the item at the end of the text.
        ++p;
        while (p < text.size()) {
          if (text[p] == '"') {
            if (p + 1 < text.size() && text[p + 1] == '"') {
              item += '"';
              p += 2;
              continue;
            }
            ++p;
            break;
          }
          item += text[p++];
        }
      } else {
        const std::size_t start = p;
        while (p < text.size() && !IsBlank(text[p]) && text[p] != ',') ++p;
        item = std::string(text.substr(start, p - start));
      }
      Add(item);
      skipBlanks();
      if (p < text.size() && text[p] == ',') {
        ++p;
        // A comma as the last character leaves an empty item after it: "a," gives "a" and "".
        if (p == text.size()) Add("");
        skipBlanks();
      }
    }
  });
}

TObject* TStrings::GetObject(int) const {
  return nullptr;
}

void TStrings::Put(int index, const std::string& s) {
  // Fetched before the Delete, which takes the object away with its item.
  TObject* const object = GetObject(index);
  Delete(index);
  InsertObject(index, s, object);
}

// Ignoring the object lets AddObject and Exchange work on a list that keeps strings alone.
void TStrings::PutObject(int, TObject*) {}

void TStrings::SetUpdateState(bool) {}

int TStrings::CompareStrings(const std::string& s1, const std::string& s2) const {
  return AnsiCompareText(s1, s2);
}

void TStrings::IndexError(int index) const {
  throw EStringListError(Format("List index out of bounds (%d)", {index}));
}

std::vector<std::string> TStrings::ReadLines() const {
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(Count()));
  for (int i = 0; i < Count(); ++i) lines.push_back(Get(i));
  return lines;
}

// The lines go through the virtual Add, so a descendant's own placing of items applies; objects
// are not part of the stored form.
void TStrings::WriteLines(const std::vector<std::string>& lines) {
  InUpdate(*this, [&] {
    Clear();
    for (const std::string& line : lines) Add(line);
  });
}
