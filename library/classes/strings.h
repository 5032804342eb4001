// Lists of strings, each with an object pointer beside it. TStrings holds the shared behaviour over
// a few virtual primitives (Get, GetCount, Insert, Delete, ...); TStringList stores the items and
// other descendants (a list box's items, say) keep them elsewhere.
//
// Text() puts "\r\n" after every line; SetText splits on "\r\n", "\n" and "\r", and a final line
// break does not start another line, so SetText(Text()) gives the same list back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "library/classes/persistent.h"

class TStrings : public TPersistent {
  KAVRO_CLASS(TStrings, TPersistent)

 public:
  virtual int Add(const std::string& s);
  virtual int AddObject(const std::string& s, TObject* object);
  void Append(const std::string& s) { Add(s); }
  virtual void AddStrings(TStrings* strings);
  // From another list: BeginUpdate, Clear, AddStrings, EndUpdate.
  void Assign(TPersistent* source) override;
  void BeginUpdate();
  void EndUpdate();
  virtual void Clear() = 0;
  virtual void Delete(int index) = 0;
  virtual void Exchange(int index1, int index2);
  // Same count and the same strings, compared exactly.
  bool Equals(TStrings* strings) const;
  virtual int IndexOf(const std::string& s) const;
  // The first "name=value" line whose name matches, ignoring case.
  int IndexOfName(const std::string& name) const;
  int IndexOfObject(const TObject* object) const;
  virtual void Insert(int index, const std::string& s) = 0;
  void InsertObject(int index, const std::string& s, TObject* object);
  // Through the virtual Delete and Insert, inside an update bracket.
  virtual void Move(int curIndex, int newIndex);

  int Count() const { return GetCount(); }
  std::string Strings(int index) const { return Get(index); }
  void SetStrings(int index, const std::string& s) { Put(index, s); }
  TObject* Objects(int index) const { return GetObject(index); }
  void SetObjects(int index, TObject* object) { PutObject(index, object); }
  // The part of line `index` before its first '='; empty without one.
  std::string Names(int index) const;
  std::string Values(const std::string& name) const;

  std::string Text() const;
  virtual void SetText(std::string_view text);
  // Items separated by commas; an item with blanks, commas or quotes is quoted with '"'.
  std::string CommaText() const;
  void SetCommaText(std::string_view text);

  int UpdateCount() const { return FUpdateCount; }

 protected:
  virtual std::string Get(int index) const = 0;
  virtual int GetCount() const = 0;
  virtual TObject* GetObject(int index) const;
  virtual void Put(int index, const std::string& s);
  virtual void PutObject(int index, TObject* object);
  // The first BeginUpdate passes true, the matching last EndUpdate false.
  virtual void SetUpdateState(bool updating);
  virtual int CompareStrings(const std::string& s1, const std::string& s2) const;
  // Raises EStringListError "List index out of bounds (%d)".
  [[noreturn]] void IndexError(int index) const;

 private:
  static void DefineClass(TClassDefinition<TStrings>& c);
  std::vector<std::string> ReadLines() const;
  void WriteLines(const std::vector<std::string>& lines);
  bool HasLines() const { return Count() > 0; }

  int FUpdateCount = 0;
};
