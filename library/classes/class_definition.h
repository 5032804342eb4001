// Defining a class's metaclass and its published members. In the class's source file:
//
//   KAVRO_IMPLEMENT_CLASS(TDropPanel)
//
//   void TDropPanel::DefineClass(TClassDefinition<TDropPanel>& c) {
//     c.Property("ButtonShow", &TDropPanel::ButtonShow, &TDropPanel::SetButtonShow).Default(btnShowYes);
//     c.Property("Color", &TDropPanel::Color, &TDropPanel::SetColor).Idents("TColor").Default(clWindow);
//     c.Property("Font", &TDropPanel::Font).Stored(&TDropPanel::IsFontStored);
//     c.Property("OnClick", &TDropPanel::OnClick, &TDropPanel::SetOnClick);
//     c.Method("ButtonClick", &TDropPanel::ButtonClick);
//     c.Field("Label1", &TDropPanel::Label1);
//   }
//
// The kind of a property follows from its getter's type: bool, characters (char, char32_t),
// other integers, floating point, enumerations with KAVRO_ENUM_NAMES, TSet of those, std::string,
// std::vector<std::string> (a string list), TBytes (binary data), pointers to components
// (references), pointers to other persistent objects (nested objects, filled in place, so a getter
// is enough), and TMethodPtr events. Getters and setters are member functions or data members.
// Without Default, strings and lists default to empty, references and events to none, and the
// other kinds are always written.
#pragma once

#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "library/classes/component.h"
#include "library/classes/enum_info.h"
#include "library/classes/exceptions.h"
#include "library/classes/format.h"
#include "library/classes/meta_class.h"
#include "library/classes/method_ptr.h"
#include "library/classes/persistent.h"
#include "library/classes/set.h"

// The metaclass is a function-local static, built once on the first call. Its constructor asks for
// the base's StaticClass, so a base is ready before its descendants, whatever order the source
// files initialise in. #Self turns the class's name into the text it is registered under.
#define KAVRO_IMPLEMENT_CLASS(Self)                                  \
  TClass Self::StaticClass() {                                       \
    static const TMetaClass meta(std::type_identity<Self>{}, #Self); \
    return &meta;                                                    \
  }

namespace class_definition_detail {

// Depends on the template argument, so a static_assert on it fails only when its branch is
// instantiated; a plain false could be rejected without any use.
template <typename>
inline constexpr bool kUnsupported = false;

// Tells a TSet from other types and gives its element type, which Describe needs for the names of
// the set's members.
template <typename T>
struct SetTraits : std::false_type {};
template <typename E>
struct SetTraits<TSet<E>> : std::true_type {
  using Element = E;
};

template <typename T>
struct IsMethodPtr : std::false_type {};
template <typename Sig>
struct IsMethodPtr<TMethodPtr<Sig>> : std::true_type {};

// Characters count as integral in the standard traits, so KindOf has to ask this before it asks
// for integers. wchar_t is not listed and is therefore treated as an integer.
template <typename V>
inline constexpr bool kIsCharacter =
    std::is_same_v<V, char> || std::is_same_v<V, char8_t> || std::is_same_v<V, char16_t> || std::is_same_v<V, char32_t>;

// Strips the pointer and then const from what it points to, so const TFont* and TFont* both give
// TFont.
template <typename V>
using Pointee = std::remove_cv_t<std::remove_pointer_t<V>>;

// The value type a setter takes: its parameter, or the data member's type.
template <typename S>
struct SetterArg;
// The parameter loses its reference and const: a setter taking const T& gives T. A setter with
// several parameters finds no usable definition and does not compile when this type is asked for.
template <typename B, typename R, typename P>
struct SetterArg<R (B::*)(P)> {
  using Type = std::remove_cvref_t<P>;
};
template <typename B, typename R, typename P>
struct SetterArg<R (B::*)(P) noexcept> {
  using Type = std::remove_cvref_t<P>;
};
// This pattern would fit member functions as well, but the two above are more specialised and win
// for them.
template <typename B, typename T>
struct SetterArg<T B::*> {
  using Type = T;
};

// The order of the tests matters. bool and characters also pass as integral, and a component also
// passes as a persistent object, so the narrower test comes first each time.
template <typename V>
constexpr TPropKind KindOf() {
  if constexpr (std::is_same_v<V, bool>) {
    return TPropKind::Boolean;
  } else if constexpr (kIsCharacter<V>) {
    return TPropKind::Char;
  } else if constexpr (std::is_integral_v<V>) {
    return TPropKind::Integer;
  } else if constexpr (std::is_floating_point_v<V>) {
    return TPropKind::Float;
  } else if constexpr (std::is_enum_v<V>) {
    return TPropKind::Enumeration;
  } else if constexpr (SetTraits<V>::value) {
    return TPropKind::Set;
  } else if constexpr (std::is_same_v<V, std::string>) {
    return TPropKind::String;
  } else if constexpr (std::is_same_v<V, std::vector<std::string>>) {
    return TPropKind::StringList;
  } else if constexpr (std::is_same_v<V, TBytes>) {
    return TPropKind::Binary;
  } else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<TComponent, Pointee<V>>) {
    return TPropKind::Component;
  } else if constexpr (std::is_pointer_v<V> && std::is_base_of_v<TPersistent, Pointee<V>>) {
    return TPropKind::Object;
  } else if constexpr (IsMethodPtr<V>::value) {
    return TPropKind::Method;
  } else {
    static_assert(kUnsupported<V>, "this type cannot be a published property");
  }
}

// These kinds share one std::int64_t form for reading, writing and defaults; the others each have
// functions of their own type.
constexpr bool IsOrdinal(TPropKind kind) {
  return kind == TPropKind::Integer || kind == TPropKind::Boolean || kind == TPropKind::Enumeration ||
         kind == TPropKind::Set || kind == TPropKind::Char;
}

template <typename V>
std::int64_t ToOrdinal(const V& value) {
  if constexpr (std::is_same_v<V, bool>) {
    return value ? 1 : 0;
  } else if constexpr (std::is_same_v<V, char>) {
    // char may be signed. Going through unsigned char makes the byte 0xE9 233 instead of -23, in
    // line with the 0 to 255 that DescribeRange states.
    return static_cast<unsigned char>(value);
  } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    return static_cast<std::int64_t>(value);
  } else {
    // What is left among the ordinal kinds is a set, carried as its bit mask.
    return static_cast<std::int64_t>(value.Bits());
  }
}

// The inverse of ToOrdinal. Integers are narrowed by a plain cast with no range check, so a value
// must already lie within the limits DescribeRange records.
template <typename V>
V FromOrdinal(std::int64_t value) {
  if constexpr (std::is_same_v<V, bool>) {
    return value != 0;
  } else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) {
    return static_cast<V>(value);
  } else {
    return V::FromBits(static_cast<std::uint64_t>(value));
  }
}

// Records the limits of character and integer types. For bool, enumerations, sets and non-ordinal
// types the info is left as it was.
template <typename V>
void DescribeRange(TPropInfo& info) {
  if constexpr (std::is_same_v<V, char> || std::is_same_v<V, char8_t>) {
    info.MinValue = 0;
    info.MaxValue = 255;
  } else if constexpr (std::is_same_v<V, char16_t>) {
    info.MinValue = 0;
    info.MaxValue = 0xFFFF;
  } else if constexpr (std::is_same_v<V, char32_t>) {
    info.MinValue = 0;
    info.MaxValue = 0x10FFFF;
  } else if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
    using Limits = std::numeric_limits<V>;
    using Int64Limits = std::numeric_limits<std::int64_t>;
    info.MinValue = static_cast<std::int64_t>(Limits::min());
    // The largest unsigned 64-bit value does not fit in std::int64_t, so the limit is capped at
    // 9223372036854775807. A std::uint8_t keeps its own 255. Comparing as unsigned avoids a
    // wrapped, negative maximum.
    info.MaxValue = static_cast<std::uint64_t>(Limits::max()) > static_cast<std::uint64_t>(Int64Limits::max())
                        ? Int64Limits::max()
                        : static_cast<std::int64_t>(Limits::max());
  }
}

// std::invoke accepts a member function or a data member alike, and decltype(auto) passes a
// returned reference on without a copy. The static_cast is unchecked: instance must really be a C.
template <typename C, typename G>
decltype(auto) Read(const G& getter, TObject* instance) {
  return std::invoke(getter, static_cast<C&>(*instance));
}

template <typename C, typename S, typename V>
void Write(const S& setter, TObject* instance, V&& value) {
  C& object = static_cast<C&>(*instance);
  // A data member needs a branch of its own, because std::invoke can read one but cannot assign to
  // it.
  if constexpr (std::is_member_object_pointer_v<S>) {
    object.*setter = std::forward<V>(value);
  } else {
    std::invoke(setter, object, std::forward<V>(value));
  }
}

// Null passes through, so a reference can be cleared. An object of another class raises
// EConvertError naming both classes, and since this runs before the setter is called, the target
// keeps its value.
template <typename F>
F* CastOrRaise(TObject* value) {
  if (value == nullptr) return nullptr;
  F* result = dynamic_cast<F*>(value);
  if (result == nullptr) {
    throw EConvertError(Format("Cannot assign a %s to a %s", {value->ClassName(), F::StaticClass()->ClassName()}));
  }
  return result;
}

}  // namespace class_definition_detail

// Options of one property, chained after TClassDefinition::Property.
template <typename C, typename V>
class TPropBuilder {
 public:
  TPropBuilder(std::vector<TPropInfo>& list, std::size_t index) : FList(list), FIndex(index) {}

  // The value a reader assumes when the property is not written.
  TPropBuilder& Default(const V& value) {
    using namespace class_definition_detail;
    // V comes from the getter, so the argument of Default is converted to the property's type
    // before it is stored.
    constexpr TPropKind kind = KindOf<V>();
    if constexpr (IsOrdinal(kind)) {
      Info().DefaultOrdinal = ToOrdinal(value);
    } else if constexpr (kind == TPropKind::Float) {
      Info().DefaultFloat = static_cast<double>(value);
    } else if constexpr (kind == TPropKind::String) {
      Info().DefaultString = value;
    } else {
      static_assert(kUnsupported<V>, "only ordinal, float and string properties have defaults");
    }
    // A separate flag is needed because 0, false and an empty string are themselves possible
    // defaults.
    Info().HasDefault = true;
    return *this;
  }
  // Written only when the predicate (a member function returning bool) says so.
  template <typename P>
  TPropBuilder& Stored(P predicate) {
    Info().Stored = TStoredRule::When;
    // The predicate is captured by value, as the function is kept in the metaclass long after
    // DefineClass has returned.
    Info().StoredWhen = [predicate](TObject* instance) -> bool {
      return std::invoke(predicate, static_cast<C&>(*instance));
    };
    return *this;
  }
  // Stored, NotStored and AlwaysStored set the same rule, so the last one in a chain wins.
  TPropBuilder& NotStored() {
    Info().Stored = TStoredRule::Never;
    return *this;
  }
  TPropBuilder& AlwaysStored() {
    Info().Stored = TStoredRule::Always;
    return *this;
  }
  // An integer property whose values may be written by the names of this identifier map.
  TPropBuilder& Idents(std::string mapName) {
    // Enumerations already have names of their own, so a map on one is refused at compile time.
    static_assert(class_definition_detail::KindOf<V>() == TPropKind::Integer, "identifier maps name integers");
    Info().IdentMap = std::move(mapName);
    return *this;
  }

 private:
  // Looked up by index on each call. Adding another property may reallocate the vector, which
  // would leave a kept reference dangling.
  TPropInfo& Info() { return FList[FIndex]; }

  std::vector<TPropInfo>& FList;
  std::size_t FIndex;
};

// A front for a metaclass under construction. It holds only a reference and exists while the
// TMetaClass constructor runs DefineClass, so it must not be kept. Each call adds an entry built
// from the types of the members it is given.
template <typename C>
class TClassDefinition {
 public:
  explicit TClassDefinition(TMetaClass& meta) : FMeta(meta) {}

  template <typename G, typename S>
  auto Property(std::string name, G getter, S setter) {
    using V = std::remove_cvref_t<std::invoke_result_t<G, C&>>;
    // V is the getter's result without const and reference, so a getter returning const
    // std::string& makes a string property. The setter has no say in the kind.
    const std::size_t index = FMeta.AddProperty(std::move(name), class_definition_detail::KindOf<V>());
    TPropInfo& info = FMeta.FProperties[index];
    // Describe has to run before BindSetter, which may replace the object class that Describe
    // records for a component property.
    Describe<V>(info);
    BindGetter<V>(info, getter);
    BindSetter<V>(info, setter);
    return TPropBuilder<C, V>(FMeta.FProperties, index);
  }

  // A property without a setter: nested objects (filled in place) and read-only values.
  template <typename G>
  auto Property(std::string name, G getter) {
    using V = std::remove_cvref_t<std::invoke_result_t<G, C&>>;
    const std::size_t index = FMeta.AddProperty(std::move(name), class_definition_detail::KindOf<V>());
    TPropInfo& info = FMeta.FProperties[index];
    Describe<V>(info);
    // With no setter to bind, a component property keeps the class its getter returns as
    // ObjectClassOf.
    BindGetter<V>(info, getter);
    return TPropBuilder<C, V>(FMeta.FProperties, index);
  }

  // A handler that form descriptions may name for events of its signature.
  template <typename B, typename R, typename... A>
  void Method(std::string name, R (B::*method)(A...)) {
    static_assert(std::is_base_of_v<B, C>, "the method belongs to the class or a base of it");
    TMethodInfo info;
    info.Name = std::move(name);
    info.Method.Code = method_ptr_detail::MakeCode(method);
    // The code pointer no longer shows its parameter types, so an id for R(A...) is kept beside it
    // to match the handler against an event's signature.
    info.Method.Signature = MethodSignatureId<R(A...)>();
    FMeta.AddMethod(std::move(info));
  }

  // A component pointer member that the loader sets to the owned component of the same name.
  template <typename B, typename F>
  void Field(std::string name, F* B::*field) {
    static_assert(std::is_base_of_v<B, C>, "the field belongs to the class or a base of it");
    static_assert(std::is_base_of_v<TComponent, F>, "published fields hold components");
    TFieldInfo info;
    info.Name = std::move(name);
    // Stores the function and does not call it. Calling it here would build the other class's
    // metaclass inside this one's construction, and two classes that refer to each other would
    // enter the same static twice.
    info.FieldClassOf = &F::StaticClass;
    info.Set = [field](TObject* instance, TComponent* value) {
      // A component that has the right name but is not an F leaves the field null, as does passing
      // null.
      static_cast<C&>(*instance).*field = dynamic_cast<F*>(value);
    };
    info.Get = [field](TObject* instance) -> TComponent* { return static_cast<C&>(*instance).*field; };
    FMeta.AddField(std::move(info));
  }

 private:
  template <typename V>
  static void Describe(TPropInfo& info) {
    using namespace class_definition_detail;
    constexpr TPropKind kind = KindOf<V>();
    if constexpr (kind == TPropKind::Enumeration) {
      // The value-initialised argument only selects the enumeration's type. The address is kept,
      // so the info it returns has to outlive the metaclass.
      info.EnumType = &EnumInfoOf(V{});
    } else if constexpr (kind == TPropKind::Set) {
      info.EnumType = &EnumInfoOf(typename SetTraits<V>::Element{});
    } else if constexpr (kind == TPropKind::Component || kind == TPropKind::Object) {
      info.ObjectClassOf = &Pointee<V>::StaticClass;
    } else if constexpr (kind == TPropKind::Method) {
      info.Signature = MethodSignatureId<typename V::Signature>();
    }
    DescribeRange<V>(info);
  }

  // Fills the one getter function that belongs to the kind, so a caller has to look at the
  // property's kind before choosing which to call. Each lambda holds its own copy of the member
  // pointer.
  template <typename V, typename G>
  static void BindGetter(TPropInfo& info, G getter) {
    using namespace class_definition_detail;
    constexpr TPropKind kind = KindOf<V>();
    if constexpr (IsOrdinal(kind)) {
      info.GetOrdinal = [getter](TObject* o) { return ToOrdinal<V>(Read<C>(getter, o)); };
    } else if constexpr (kind == TPropKind::Float) {
      info.GetFloat = [getter](TObject* o) { return static_cast<double>(Read<C>(getter, o)); };
    } else if constexpr (kind == TPropKind::String) {
      // Converts to a std::string by value, so the result does not depend on the object even if
      // the getter returns a reference. Lists and bytes are treated alike.
      info.GetString = [getter](TObject* o) { return std::string(Read<C>(getter, o)); };
    } else if constexpr (kind == TPropKind::StringList) {
      info.GetStrings = [getter](TObject* o) { return std::vector<std::string>(Read<C>(getter, o)); };
    } else if constexpr (kind == TPropKind::Binary) {
      info.GetBytes = [getter](TObject* o) { return TBytes(Read<C>(getter, o)); };
    } else if constexpr (kind == TPropKind::Object) {
      info.GetObject = [getter](TObject* o) -> TPersistent* { return Read<C>(getter, o); };
    } else if constexpr (kind == TPropKind::Component) {
      info.GetComponent = [getter](TObject* o) -> TComponent* { return Read<C>(getter, o); };
    } else {
      // Only events are left here, since KindOf refuses unsupported types at compile time.
      info.GetMethod = [getter](TObject* o) { return Read<C>(getter, o).Method(); };
    }
  }

  // The counterpart of BindGetter: one setter function per kind, each converting from the common
  // form back to the property's type before it calls the setter.
  template <typename V, typename S>
  static void BindSetter(TPropInfo& info, S setter) {
    using namespace class_definition_detail;
    constexpr TPropKind kind = KindOf<V>();
    if constexpr (IsOrdinal(kind)) {
      info.SetOrdinal = [setter](TObject* o, std::int64_t v) { Write<C>(setter, o, FromOrdinal<V>(v)); };
    } else if constexpr (kind == TPropKind::Float) {
      info.SetFloat = [setter](TObject* o, double v) {
        // Stops a finite double from overflowing a float: 1e39 exceeds the largest float, about
        // 3.4e38, and raises. Infinity and NaN are passed on as they are.
        if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<V>::max())) {
          throw EConvertError("the number is out of range for a single-precision property");
        }
        Write<C>(setter, o, static_cast<V>(v));
      };
    } else if constexpr (kind == TPropKind::String) {
      info.SetString = [setter](TObject* o, const std::string& v) { Write<C>(setter, o, v); };
    } else if constexpr (kind == TPropKind::StringList) {
      info.SetStrings = [setter](TObject* o, const std::vector<std::string>& v) { Write<C>(setter, o, v); };
    } else if constexpr (kind == TPropKind::Binary) {
      info.SetBytes = [setter](TObject* o, const TBytes& v) { Write<C>(setter, o, v); };
    } else if constexpr (kind == TPropKind::Object) {
      info.SetObject = [setter](TObject* o, TPersistent* v) { Write<C>(setter, o, CastOrRaise<Pointee<V>>(v)); };
    } else if constexpr (kind == TPropKind::Component) {
      // The setter may ask for a more derived class than the getter gives (a TWinControl, say).
      using Target = Pointee<typename SetterArg<S>::Type>;
      static_assert(std::is_base_of_v<TComponent, Target>, "the setter takes a component");
      // Replaces the class taken from the getter, so that ObjectClassOf names what the setter
      // really accepts and CastOrRaise checks against the same class.
      info.ObjectClassOf = &Target::StaticClass;
      info.SetComponent = [setter](TObject* o, TComponent* v) { Write<C>(setter, o, CastOrRaise<Target>(v)); };
    } else {
      // Rebuilds the typed event from its untyped form. Signatures are not compared here; the
      // property's Signature is there for that.
      info.SetMethod = [setter](TObject* o, const TMethod& m) { Write<C>(setter, o, V::FromMethod(m)); };
    }
  }

  TMetaClass& FMeta;
};

// Builds the metaclass in a fixed order: the parent first, through its StaticClass, then the
// factory, the inherited members and last the class's own. The type_identity argument carries no
// data; it only tells the constructor which C to work for.
template <typename C>
TMetaClass::TMetaClass(std::type_identity<C>, std::string name)
    : FName(std::move(name)), FParent(C::inherited::StaticClass()) {
  static_assert(std::is_base_of_v<typename C::inherited, C>, "KAVRO_CLASS names the class's base");
  if constexpr (std::is_base_of_v<TComponent, C> && !std::is_abstract_v<C> && std::is_constructible_v<C, TComponent*>) {
    // Left unset for classes that are abstract, are not components or cannot be constructed from
    // an owner alone. A created component belongs to the owner it is given.
    FFactory = [](TComponent* owner) -> TComponent* { return new C(owner); };
  }
  // Comes before DefineClass, so the class's own definitions are added on top of a complete set of
  // inherited ones.
  InheritMembers();
  // A class that does not declare its own DefineClass publishes nothing new.
  if constexpr (requires { static_cast<void (*)(TClassDefinition<C>&)>(&C::DefineClass); }) {
    // Without a DefineClass of its own, C::DefineClass names the base's function, which takes the
    // base's definition type. The cast in the condition then fails and this block drops out, so
    // the base's members are not defined a second time.
    TClassDefinition<C> definition(*this);
    C::DefineClass(definition);
  }
}
