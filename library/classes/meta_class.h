// Metaclass objects: one per class, made once, holding the class's name, parent, factory and its
// published properties, methods and fields (the parent's first, in registration order). The form
// loader, the form writer and tests of defaults all work from these tables.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "library/classes/method_ptr.h"
#include "library/classes/object.h"

class TComponent;
class TPersistent;
class TEnumInfo;

using TBytes = std::vector<std::uint8_t>;

enum class TPropKind {
  Integer,      // any integer type; may name its values through an identifier map (TColor)
  Float,        // double or float
  Boolean,      // True / False
  Enumeration,  // value names from EnumInfoOf
  Set,          // TSet of an enumeration, written [a, b]
  Char,         // one character, written 'x' or #nn
  String,       // UTF-8 text
  StringList,   // a list of strings, written ( 'a' 'b' )
  Binary,       // bytes, written as hex in braces
  Object,       // a nested persistent object whose own properties are stored as Name.Prop
  Component,    // a reference to another component, by name
  Method,       // an event: the name of a published method of the root
};

enum class TStoredRule {
  Default,  // written unless it holds its default
  Always,   // written whatever it holds
  Never,    // never written
  When,     // written when the class's predicate says so (and it differs from a default, if any)
};

// One published property. Only the accessors of its kind are set; all take the instance as TObject*.
struct TPropInfo {
  std::string Name;
  TPropKind Kind = TPropKind::Integer;
  const TEnumInfo* EnumType = nullptr;  // Enumeration and Set
  std::string IdentMap;                 // Integer: the identifier map that names its values
  // Object: the sub-object's class; Component: the class referred to. Looked up when used, so a
  // class may publish a property of its own type.
  TClass (*ObjectClassOf)() = nullptr;
  const void* Signature = nullptr;  // Method: the event type
  std::int64_t MinValue = 0;        // Integer and Char: the range of the C++ type
  std::int64_t MaxValue = 0;

  TStoredRule Stored = TStoredRule::Default;
  bool HasDefault = false;
  std::int64_t DefaultOrdinal = 0;
  double DefaultFloat = 0;
  std::string DefaultString;  // strings have the empty string as their implicit default
  std::function<bool(TObject*)> StoredWhen;

  // Integer, Boolean, Enumeration, Set (the bits), Char (the code).
  std::function<std::int64_t(TObject*)> GetOrdinal;
  std::function<void(TObject*, std::int64_t)> SetOrdinal;
  std::function<double(TObject*)> GetFloat;
  std::function<void(TObject*, double)> SetFloat;
  std::function<std::string(TObject*)> GetString;
  std::function<void(TObject*, const std::string&)> SetString;
  std::function<std::vector<std::string>(TObject*)> GetStrings;
  std::function<void(TObject*, const std::vector<std::string>&)> SetStrings;
  std::function<TBytes(TObject*)> GetBytes;
  std::function<void(TObject*, const TBytes&)> SetBytes;
  std::function<TPersistent*(TObject*)> GetObject;
  std::function<void(TObject*, TPersistent*)> SetObject;  // optional
  std::function<TComponent*(TObject*)> GetComponent;
  std::function<void(TObject*, TComponent*)> SetComponent;
  std::function<TMethod(TObject*)> GetMethod;
  std::function<void(TObject*, const TMethod&)> SetMethod;

  TClass ObjectClass() const { return ObjectClassOf ? ObjectClassOf() : nullptr; }
  bool IsWritable() const;
  // Whether the storage rule lets the value be written at all.
  bool IsStored(TObject* instance) const;
  // Whether the value equals what a reader would assume without it, so the writer leaves it out.
  bool IsDefaultValue(TObject* instance) const;
};

// A published method: a handler the form loader can bind to events by its name.
struct TMethodInfo {
  std::string Name;
  TMethod Method;  // without an object
};

// A published field: a pointer member of the root that the loader sets to the component of its name.
struct TFieldInfo {
  std::string Name;
  TClass (*FieldClassOf)() = nullptr;
  std::function<void(TObject*, TComponent*)> Set;
  std::function<TComponent*(TObject*)> Get;
  TClass FieldClass() const { return FieldClassOf(); }
  bool Accepts(const TComponent* component) const;
};

class TMetaClass {
 public:
  using TFactory = TComponent* (*)(TComponent* owner);

  // The root class, TObject.
  explicit TMetaClass(std::string name);
  // The metaclass of C, from C::inherited and C::DefineClass (library/classes/class_definition.h).
  template <typename C>
  TMetaClass(std::type_identity<C>, std::string name);
  TMetaClass(const TMetaClass&) = delete;
  TMetaClass& operator=(const TMetaClass&) = delete;

  const std::string& ClassName() const { return FName; }
  TClass ClassParent() const { return FParent; }
  bool InheritsFrom(TClass ancestor) const;

  // Component classes with a public constructor taking the owner can be created by name.
  bool CanCreate() const { return FFactory != nullptr; }
  // Raises EComponentError for a class that cannot be created.
  TComponent* Create(TComponent* owner) const;

  const std::vector<TPropInfo>& Properties() const { return FProperties; }
  const TPropInfo* FindProperty(std::string_view name) const;  // ignoring case

  const std::vector<TMethodInfo>& Methods() const { return FMethods; }
  const TMethodInfo* FindMethod(std::string_view name) const;
  // The published method with the same code as `method`, whatever its object.
  const TMethodInfo* FindMethod(const TMethod& method) const;
  // `method` bound to `instance` under its published name (`instance` must be of this class).
  TMethod BindMethod(const TMethodInfo& info, TObject* instance) const;

  const std::vector<TFieldInfo>& Fields() const { return FFields; }
  const TFieldInfo* FindField(std::string_view name) const;
  // A class used by a published field, by its name: the loader knows a form's field classes.
  TClass FindFieldClass(std::string_view className) const;

 private:
  template <typename C>
  friend class TClassDefinition;

  void InheritMembers();
  std::size_t AddProperty(std::string name, TPropKind kind);
  void AddMethod(TMethodInfo info);
  void AddField(TFieldInfo info);

  std::string FName;
  TClass FParent = nullptr;
  TFactory FFactory = nullptr;
  std::vector<TPropInfo> FProperties;
  std::vector<TMethodInfo> FMethods;
  std::vector<TFieldInfo> FFields;
};
