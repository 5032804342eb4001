/*
 * Answers questions about a class from its tables of published members, and builds those tables.
 * InheritMembers copies the parent's entries first, then the Add functions append to them or
 * replace an entry of the same name in place. Lookups by name compare with SameText and return
 * pointers into the tables, so such a pointer holds only while its table is not changed. Readers
 * and writers of properties go through the TPropInfo predicates, which pick the accessor that fits
 * the property's Kind.
 */
#include "library/classes/meta_class.h"

#include "library/classes/component.h"
#include "library/classes/exceptions.h"
#include "library/classes/format.h"
#include "library/classes/string_utils.h"

bool TPropInfo::IsWritable() const {
  switch (Kind) {
    case TPropKind::Integer:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Char:
      return static_cast<bool>(SetOrdinal);
    case TPropKind::Float:
      return static_cast<bool>(SetFloat);
    case TPropKind::String:
      return static_cast<bool>(SetString);
    case TPropKind::StringList:
      return static_cast<bool>(SetStrings);
    case TPropKind::Binary:
      return static_cast<bool>(SetBytes);
    case TPropKind::Object:
      // True even when SetObject is empty, since that accessor is optional.
      return true;  // written through its own properties
    case TPropKind::Component:
      return static_cast<bool>(SetComponent);
    case TPropKind::Method:
      return static_cast<bool>(SetMethod);
  }
  return false;
}

bool TPropInfo::IsStored(TObject* instance) const {
  switch (Stored) {
    case TStoredRule::Never:
      return false;
    case TStoredRule::When:
      // StoredWhen has to be set under this rule; calling an empty std::function throws
      // std::bad_function_call.
      return StoredWhen(instance);
    case TStoredRule::Default:
    // Default also answers true here, because the comparison with the default is left to
    // IsDefaultValue.
    case TStoredRule::Always:
      return true;
  }
  return true;
}

bool TPropInfo::IsDefaultValue(TObject* instance) const {
  // Decided before any accessor runs, so an Always property never counts as default, even when its
  // value equals one.
  if (Stored == TStoredRule::Always) return false;
  switch (Kind) {
    case TPropKind::Integer:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Char:
      // Without HasDefault no value counts as the default, not even 0.
      return HasDefault && GetOrdinal(instance) == DefaultOrdinal;
    case TPropKind::Float:
      // An exact comparison with no tolerance; a NaN never equals its default.
      return HasDefault && GetFloat(instance) == DefaultFloat;
    case TPropKind::String:
      return GetString(instance) == DefaultString;
    case TPropKind::StringList:
      return GetStrings(instance).empty();
    case TPropKind::Binary:
      return GetBytes(instance).empty();
    case TPropKind::Object:
      return GetObject(instance) == nullptr;
    case TPropKind::Component:
      return GetComponent(instance) == nullptr;
    case TPropKind::Method:
      return !GetMethod(instance).Assigned();
  }
  return false;
}

bool TFieldInfo::Accepts(const TComponent* component) const {
  // Null is accepted by a field of any class, so a field can be cleared.
  return component == nullptr || component->InheritsFrom(FieldClass());
}

TMetaClass::TMetaClass(std::string name) : FName(std::move(name)) {}

bool TMetaClass::InheritsFrom(TClass ancestor) const {
  // Starts at this class, so a class inherits from itself. Metaclasses are compared by address,
  // which relies on there being one object per class; a null ancestor gives false.
  for (TClass c = this; c != nullptr; c = c->FParent) {
    if (c == ancestor) return true;
  }
  return false;
}

TComponent* TMetaClass::Create(TComponent* owner) const {
  if (!FFactory) throw EComponentError(Format("Cannot create an instance of %s", {FName}));
  return FFactory(owner);
}

const TPropInfo* TMetaClass::FindProperty(std::string_view name) const {
  for (const TPropInfo& info : FProperties) {
    if (SameText(info.Name, name)) return &info;
  }
  return nullptr;
}

const TMethodInfo* TMetaClass::FindMethod(std::string_view name) const {
  for (const TMethodInfo& info : FMethods) {
    if (SameText(info.Name, name)) return &info;
  }
  return nullptr;
}

const TMethodInfo* TMetaClass::FindMethod(const TMethod& method) const {
  for (const TMethodInfo& info : FMethods) {
    // Compares the thunk and the member-pointer bytes only; Data, Signature and Name play no part.
    if (info.Method.Code == method.Code) return &info;
  }
  return nullptr;
}

TMethod TMetaClass::BindMethod(const TMethodInfo& info, TObject* instance) const {
  TMethod method = info.Method;
  method.Data = instance;
  // Name is a string_view into info.Name, so the TMethodInfo must outlive each method pointer
  // bound from it.
  method.Name = info.Name;
  return method;
}

const TFieldInfo* TMetaClass::FindField(std::string_view name) const {
  for (const TFieldInfo& info : FFields) {
    if (SameText(info.Name, name)) return &info;
  }
  return nullptr;
}

TClass TMetaClass::FindFieldClass(std::string_view className) const {
  for (const TFieldInfo& info : FFields) {
    // Ancestors of a field's class are searched too, so a class can be found by name although no
    // field is declared with exactly that type.
    for (TClass c = info.FieldClass(); c != nullptr; c = c->ClassParent()) {
      if (SameText(c->ClassName(), className)) return c;
    }
  }
  return nullptr;
}

void TMetaClass::InheritMembers() {
  if (!FParent) return;
  // These assignments replace whole tables, so this must run before the class adds its own
  // members, and after the parent's tables are complete. The entries are copies: replacing one
  // here leaves the parent's untouched.
  FProperties = FParent->FProperties;
  FMethods = FParent->FMethods;
  FFields = FParent->FFields;
}

std::size_t TMetaClass::AddProperty(std::string name, TPropKind kind) {
  // A class that publishes a property again (with another default, say) keeps its place.
  for (std::size_t i = 0; i < FProperties.size(); ++i) {
    if (SameText(FProperties[i].Name, name)) {
      // Reset in full, so no accessor, default or storage rule of the inherited entry survives
      // under the new kind.
      FProperties[i] = TPropInfo{};
      FProperties[i].Name = std::move(name);
      FProperties[i].Kind = kind;
      return i;
    }
  }
  FProperties.push_back(TPropInfo{});
  FProperties.back().Name = std::move(name);
  FProperties.back().Kind = kind;
  // An index stays right when a later push_back moves the entries to new storage, where a pointer
  // would not.
  return FProperties.size() - 1;
}

void TMetaClass::AddMethod(TMethodInfo info) {
  for (TMethodInfo& existing : FMethods) {
    if (SameText(existing.Name, info.Name)) {
      // Replaced in place, so an overriding method keeps the position its ancestor gave it.
      existing = std::move(info);
      return;
    }
  }
  FMethods.push_back(std::move(info));
}

void TMetaClass::AddField(TFieldInfo info) {
  for (TFieldInfo& existing : FFields) {
    if (SameText(existing.Name, info.Name)) {
      existing = std::move(info);
      return;
    }
  }
  FFields.push_back(std::move(info));
}
