/*
 * Builds components from form text and assigns their published properties by name, converting each
 * parsed value to what the property takes. The text is parsed whole; TFormLoader then walks the
 * tree, creating, naming and placing a component and setting its properties before it goes on to
 * the nested ones. Values naming a component or method wait as fixups until the walk is over,
 * since they may point forward. TCreatedComponents records what was made, for the Loaded calls and
 * for undoing a failed load. Setting one property reuses the assignment code.
 */
#include "library/streaming/form_loader.h"

#include <algorithm>
#include <string>
#include <unordered_set>
#include <vector>

#include "library/classes/class_registry.h"
#include "library/classes/component.h"
#include "library/classes/enum_info.h"
#include "library/classes/exceptions.h"
#include "library/classes/format.h"
#include "library/classes/integer_idents.h"
#include "library/classes/meta_class.h"
#include "library/classes/string_utils.h"
#include "library/streaming/form_parser.h"
#include "platform/text/utf8.h"

namespace {

// One finder for the whole program, built on the first call, so start-up code in another file can
// set it without depending on initialisation order. It is returned by reference because
// SetFindGlobalComponent assigns through it.
TFindGlobalComponent& GlobalFinder() {
  static TFindGlobalComponent finder;
  return finder;
}

std::string DescribeValue(const TFormValue& value) {
  switch (value.Kind) {
    case TFormValueKind::Integer:
      return Format("the integer %d", {value.Integer});
    case TFormValueKind::Float:
      return "a floating-point number";
    case TFormValueKind::String:
      return "a string";
    case TFormValueKind::Identifier:
      return value.Text;
    case TFormValueKind::Set:
      return "a set";
    case TFormValueKind::List:
      return "a list";
    case TFormValueKind::Binary:
      return "binary data";
    case TFormValueKind::Collection:
      return "a collection";
  }
  return "a value";
}

std::string EnumNames(const TEnumInfo& info) {
  std::string names;
  for (int i = 0; i < info.Count(); ++i) {
    if (i > 0) names += ", ";
    names += info.Name(i);
  }
  return names;
}

// Never returns, which is why cases in AssignValue can end with it and not fall into the next
// case.
[[noreturn]] void Expected(const TFormValue& value, std::string_view expected, std::string_view property) {
  RaiseReadError(value.Position, Format("expected %s for %s, found %s", {expected, property, DescribeValue(value)}));
}

}  // namespace

// The components a load created, and which of them are still alive: a Loaded or a failing setter
// may free some. Linked to each by FreeNotification, so asking costs nothing per component.
class TCreatedComponents : public TComponent {
 public:
  TCreatedComponents() : TComponent(nullptr) {}
  ~TCreatedComponents() override {
    // Unlinked without a notice (the components never knew of this list), the newest first,
    // which is where each link lies.
    for (auto it = FOrder.rbegin(); it != FOrder.rend(); ++it) {
      // A component already freed is still in FOrder as a dangling pointer, so only those left in
      // FLive may be touched.
      if (FLive.contains(*it)) (*it)->RemoveFreeNotification(this);
    }
  }

  void Add(TComponent* component) {
    FOrder.push_back(component);
    FLive.insert(component);
    component->FreeNotification(this);
  }
  // Calls `action` on each one still alive, in creation order or the reverse; what `action` frees
  // is skipped.
  template <typename F>
  void ForEachAlive(bool reverse, F action) const {
    const std::size_t count = FOrder.size();
    for (std::size_t i = 0; i < count; ++i) {
      TComponent* component = FOrder[reverse ? count - 1 - i : i];
      // Asked again before each call, because an earlier action may have freed this component, as
      // when deleting a parent takes its children along.
      if (FLive.contains(component)) action(component);
    }
  }

 protected:
  // FOrder keeps the freed pointer so that positions stay put while a ForEachAlive is in progress;
  // from here on it serves only as a key for the lookup in FLive.
  void Notification(TComponent* AComponent, TOperation operation) override {
    TComponent::Notification(AComponent, operation);
    if (operation == opRemove) FLive.erase(AComponent);
  }

 private:
  std::vector<TComponent*> FOrder;
  std::unordered_set<TComponent*> FLive;
};

// A friend of TComponent: it sets and clears the loading states.
class TFormLoader {
 public:
  explicit TFormLoader(TComponent* root) : FRoot(root) {}

  void Load(const TFormObject& tree) {
    FRoot->IncludeState(csLoading);
    FRoot->IncludeState(csReading);
    try {
      // The fixups are resolved while csReading is still set, and csReading is cleared on the
      // components and the root before the first Loaded, so a Loaded that looks at a sibling finds
      // its references in place. A throw from any of these steps, even from a Loaded, leads to
      // FreeCreated.
      ReadRoot(tree);
      ResolveFixups();
      FCreated.ForEachAlive(false, [](TComponent* component) { component->ExcludeState(csReading); });
      FRoot->ExcludeState(csReading);
      FCreated.ForEachAlive(false, [this](TComponent* component) {
        if (component->Owner() == FRoot) component->Loaded();
      });
      FRoot->Loaded();
    } catch (...) {
      FreeCreated();
      throw;
    }
  }

  // Resolves at once, since the components it may refer to already exist. FFixups is not emptied
  // afterwards, so a loader serves one call; both entry points build a new one.
  void LoadProperty(TObject* instance, const TFormProperty& property) {
    ReadProperty(instance, property);
    ResolveFixups();
  }

 private:
  // A reference to assign later. Value points into the parsed tree and is not copied, so the tree
  // must outlive the load; Property is the full dotted path, kept for error messages.
  struct TFixup {
    TObject* Instance;
    const TPropInfo* Info;
    const TFormValue* Value;
    std::string Property;
  };

  // The root exists already, so its class is only compared. Its own properties are set before any
  // child from the text is created, so a reference from the root to such a child works only
  // through a fixup.
  void ReadRoot(const TFormObject& node) {
    if (!SameText(node.ClassName, FRoot->ClassName())) {
      RaiseReadError(node.ClassPosition,
                     Format("expected the class %s, found %s", {FRoot->ClassName(), node.ClassName}));
    }
    SetComponentName(FRoot, node);
    ReadProperties(FRoot, node.Properties);
    for (const TFormObject& child : node.Children) ReadChild(child, FRoot);
  }

  // Each component is created with the root as owner, whatever its depth, while the parent is the
  // enclosing object: a Button1 inside Panel1 is owned by the form but placed in the panel. The
  // class checks come before Create, so a refused class leaves nothing to free. The parser's
  // nesting limit bounds the recursion.
  void ReadChild(const TFormObject& node, TComponent* parent) {
    TClass componentClass = GetClass(node.ClassName);
    if (!componentClass) componentClass = FRoot->ClassType()->FindFieldClass(node.ClassName);
    if (!componentClass) {
      RaiseReadError(node.ClassPosition, Format("expected a registered component class, found %s", {node.ClassName}));
    }
    if (!componentClass->InheritsFrom(TComponent::StaticClass()) || !componentClass->CanCreate()) {
      RaiseReadError(node.ClassPosition,
                     Format("expected a component class that can be created, found %s", {node.ClassName}));
    }
    // Naming the component stores it in the root's field of that name, so a class that does not
    // derive from the field's class has to be stopped here. A name without a field is accepted.
    if (const TFieldInfo* field = FRoot->ClassType()->FindField(node.Name)) {
      if (!componentClass->InheritsFrom(field->FieldClass())) {
        RaiseReadError(node.ClassPosition, Format("expected a %s for the field %s, found %s",
                                                  {field->FieldClass()->ClassName(), field->Name, node.ClassName}));
      }
    }
    TComponent* component = componentClass->Create(FRoot);
    FCreated.Add(component);
    // Set before the name, the parent and the properties, so the setters called below already see
    // the component as loading.
    component->IncludeState(csLoading);
    component->IncludeState(csReading);
    SetComponentName(component, node);
    Guarded(node.Position, "could not place %s", node.Name, [&] { component->SetParentComponent(parent); });
    ReadProperties(component, node.Properties);
    for (const TFormObject& child : node.Children) ReadChild(child, component);
  }

  void SetComponentName(TComponent* component, const TFormObject& node) {
    // An object written without a name, as in "object TButton", leaves the component's name alone.
    if (node.Name.empty()) return;
    Guarded(node.NamePosition, "could not name the component %s", node.Name, [&] { component->SetName(node.Name); });
  }

  void ReadProperties(TObject* instance, const std::vector<TFormProperty>& properties) {
    for (const TFormProperty& property : properties) ReadProperty(instance, property);
  }

  // Walks Font.Name to the font, then assigns its Name.
  void ReadProperty(TObject* instance, const TFormProperty& property) {
    TObject* target = instance;
    std::string_view path = property.Name;
    for (;;) {
      // For "Font.Name" the first turn finds the dot at 4, looks up "Font" and moves target to
      // that object; path becomes "Name", has no dot left, and is assigned on the font.
      const std::size_t dot = path.find('.');
      const std::string_view segment = path.substr(0, dot);
      const TPropInfo* info = target->ClassType()->FindProperty(segment);
      if (!info) {
        RaiseReadError(property.Position,
                       Format("expected a published property of %s, found %s", {target->ClassName(), segment}));
      }
      if (dot == std::string_view::npos) {
        AssignValue(target, *info, property.Value, property.Name);
        return;
      }
      if (info->Kind != TPropKind::Object) {
        RaiseReadError(property.Position, Format("expected an object property of %s before '.', found %s",
                                                 {target->ClassName(), segment}));
      }
      TPersistent* sub = info->GetObject(target);
      if (!sub) {
        RaiseReadError(property.Position, Format("expected the object property %s of %s to hold an object",
                                                 {segment, target->ClassName()}));
      }
      target = sub;
      path = path.substr(dot + 1);
    }
  }

  // Matches the kind of the parsed value against the kind of the property, then assigns through
  // Set so that a setter's failure gets a position. An integer is accepted for a floating-point
  // property, so 3 becomes 3.0; a Boolean takes just the names True and False, not 1 or 0.
  void AssignValue(TObject* target, const TPropInfo& info, const TFormValue& value, const std::string& property) {
    if (!info.IsWritable())
      RaiseReadError(value.Position, Format("expected a writable property, %s is read-only", {property}));
    switch (info.Kind) {
      case TPropKind::Integer:
        return AssignInteger(target, info, value, property);
      case TPropKind::Float:
        if (value.Kind == TFormValueKind::Float)
          return Set(value, property, [&] { info.SetFloat(target, value.Float); });
        if (value.Kind == TFormValueKind::Integer) {
          return Set(value, property, [&] { info.SetFloat(target, static_cast<double>(value.Integer)); });
        }
        Expected(value, "a number", property);
      case TPropKind::Boolean:
        if (value.Kind == TFormValueKind::Identifier &&
            (SameText(value.Text, "True") || SameText(value.Text, "False"))) {
          return Set(value, property, [&] { info.SetOrdinal(target, SameText(value.Text, "True") ? 1 : 0); });
        }
        Expected(value, "True or False", property);
      case TPropKind::Enumeration:
        return AssignEnumeration(target, info, value, property);
      case TPropKind::Set:
        return AssignSet(target, info, value, property);
      case TPropKind::Char:
        return AssignChar(target, info, value, property);
      case TPropKind::String:
        if (value.Kind != TFormValueKind::String) Expected(value, "a string", property);
        return Set(value, property, [&] { info.SetString(target, value.Text); });
      case TPropKind::StringList:
        return AssignStringList(target, info, value, property);
      case TPropKind::Binary:
        if (value.Kind != TFormValueKind::Binary) Expected(value, "binary data in braces", property);
        return Set(value, property, [&] { info.SetBytes(target, value.Bytes); });
      case TPropKind::Object:
        Expected(value, Format("the properties of %s, written %s.Name = value", {property, property}), property);
      case TPropKind::Component:
      case TPropKind::Method:
        if (value.Kind != TFormValueKind::Identifier) {
          Expected(value, info.Kind == TPropKind::Method ? "the name of a method" : "the name of a component",
                   property);
        }
        // nil needs no lookup and is assigned immediately; it is tested first, so it is never
        // taken for a component's name.
        if (SameText(value.Text, "nil")) {
          return Set(value, property, [&] {
            if (info.Kind == TPropKind::Method) {
              info.SetMethod(target, TMethod{});
            } else {
              info.SetComponent(target, nullptr);
            }
          });
        }
        FFixups.push_back(TFixup{target, &info, &value, property});
        return;
    }
  }

  // Accepts a number, or a name when the property has an IdentMap, as with clRed for a colour. The
  // range test comes after both, so a named value is held to the limits as well: with 0 and 255,
  // 255 passes and 256 is refused.
  void AssignInteger(TObject* target, const TPropInfo& info, const TFormValue& value, const std::string& property) {
    std::int64_t number = 0;
    if (value.Kind == TFormValueKind::Integer) {
      number = value.Integer;
    } else if (value.Kind == TFormValueKind::Identifier && !info.IdentMap.empty()) {
      if (!IdentToInt(info.IdentMap, value.Text, number)) {
        Expected(value, Format("an integer or a %s name", {info.IdentMap}), property);
      }
    } else {
      Expected(value, info.IdentMap.empty() ? "an integer" : Format("an integer or a %s name", {info.IdentMap}),
               property);
    }
    if (number < info.MinValue || number > info.MaxValue) {
      Expected(value, Format("an integer from %d to %d", {info.MinValue, info.MaxValue}), property);
    }
    Set(value, property, [&] { info.SetOrdinal(target, number); });
  }

  void AssignEnumeration(TObject* target, const TPropInfo& info, const TFormValue& value, const std::string& property) {
    // -1 stands for a value that is no identifier, so it ends in the same message as an unknown
    // name.
    const int ordinal = value.Kind == TFormValueKind::Identifier ? info.EnumType->ValueOf(value.Text) : -1;
    if (ordinal < 0) Expected(value, Format("one of %s", {EnumNames(*info.EnumType)}), property);
    Set(value, property, [&] { info.SetOrdinal(target, ordinal); });
  }

  // Packs the names into one ordinal with a bit per member: ordinals 0 and 2 give 1 + 4 = 5, an
  // empty set gives 0, and a repeated name changes nothing.
  void AssignSet(TObject* target, const TPropInfo& info, const TFormValue& value, const std::string& property) {
    if (value.Kind != TFormValueKind::Set) Expected(value, "a set in brackets", property);
    std::uint64_t bits = 0;
    for (const std::string& name : value.Names) {
      const int ordinal = info.EnumType->ValueOf(name);
      // The mask has 64 bits, and a shift by 64 or more would be undefined.
      if (ordinal < 0 || ordinal >= 64) {
        RaiseReadError(value.Position,
                       Format("expected a set of %s for %s, found %s", {EnumNames(*info.EnumType), property, name}));
      }
      bits |= std::uint64_t{1} << ordinal;
    }
    Set(value, property, [&] { info.SetOrdinal(target, static_cast<std::int64_t>(bits)); });
  }

  // Counts code points, not bytes, so U+00E9, two bytes in UTF-8, is one character. MaxValue then
  // keeps out larger codes: with a limit of 255, code 8364 is refused.
  void AssignChar(TObject* target, const TPropInfo& info, const TFormValue& value, const std::string& property) {
    if (value.Kind != TFormValueKind::String || text::CodePointCount(value.Text) != 1) {
      Expected(value, "a single character", property);
    }
    std::size_t pos = 0;
    const char32_t code = text::NextCodePoint(value.Text, pos);
    if (static_cast<std::int64_t>(code) > info.MaxValue) {
      Expected(value, Format("a character up to #%d", {info.MaxValue}), property);
    }
    Set(value, property, [&] { info.SetOrdinal(target, static_cast<std::int64_t>(code)); });
  }

  void AssignStringList(TObject* target, const TPropInfo& info, const TFormValue& value, const std::string& property) {
    if (value.Kind != TFormValueKind::List) Expected(value, "a list of strings in parentheses", property);
    // Collected and checked in full first, so a wrong item is reported before the target's list is
    // touched.
    std::vector<std::string> lines;
    lines.reserve(value.Items.size());
    for (const TFormValue& item : value.Items) {
      if (item.Kind != TFormValueKind::String) Expected(item, "a string in the list", property);
      lines.push_back(item.Text);
    }
    Set(value, property, [&] { info.SetStrings(target, lines); });
  }

  // Assigns the waiting references in the order they were read. A method is looked up in the
  // root's class and bound to the root, even when the event belongs to a child; a component must
  // derive from the class the property declares.
  void ResolveFixups() {
    for (const TFixup& fixup : FFixups) {
      const TFormValue& value = *fixup.Value;
      if (fixup.Info->Kind == TPropKind::Method) {
        const TClass rootClass = FRoot->ClassType();
        const TMethodInfo* method = rootClass->FindMethod(value.Text);
        if (!method) Expected(value, Format("a published method of %s", {FRoot->ClassName()}), fixup.Property);
        // A handler of another signature would be called with the wrong arguments.
        if (method->Method.Signature != fixup.Info->Signature) {
          RaiseReadError(value.Position, Format("expected a method of the event type of %s, found %s of another type",
                                                {fixup.Property, method->Name}));
        }
        Set(value, fixup.Property,
            [&] { fixup.Info->SetMethod(fixup.Instance, rootClass->BindMethod(*method, FRoot)); });
      } else {
        TComponent* component = FindReference(value.Text);
        if (!component) Expected(value, "the name of a component", fixup.Property);
        const TClass wanted = fixup.Info->ObjectClass();
        if (!component->InheritsFrom(wanted)) {
          RaiseReadError(value.Position,
                         Format("expected a %s for %s, found %s (a %s)",
                                {wanted->ClassName(), fixup.Property, value.Text, component->ClassName()}));
        }
        Set(value, fixup.Property, [&] { fixup.Info->SetComponent(fixup.Instance, component); });
      }
    }
  }

  // "Button1" within the root, the root by its own name, or "Form2.Button1" in another root.
  TComponent* FindReference(std::string_view name) const {
    // Only the first dot splits: "Form2.Button1" gives Form2 and Button1, and any further dot
    // stays in the part passed to FindComponent.
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) {
      if (SameText(name, FRoot->Name())) return FRoot;
      return FRoot->FindComponent(name);
    }
    const std::string_view head = name.substr(0, dot);
    const std::string_view rest = name.substr(dot + 1);
    TComponent* owner = nullptr;
    if (SameText(head, FRoot->Name())) {
      owner = FRoot;
    } else if (GlobalFinder()) {
      owner = GlobalFinder()(head);
    }
    // Null for an unknown root as well as an unknown component; ResolveFixups turns it into the
    // read error.
    return owner ? owner->FindComponent(rest) : nullptr;
  }

  // A setter's own exception becomes a read error at the value.
  template <typename F>
  void Set(const TFormValue& value, const std::string& property, F assign) {
    Guarded(value.Position, "could not set %s", property, assign);
  }

  template <typename F>
  void Guarded(TTextPosition position, const char* what, std::string_view subject, F action) {
    // An EReadError already carries its message and position and passes unchanged, hence its place
    // ahead of Exception. An Exception is reworded, as in "could not set Width: " followed by its
    // own message. Other types are not converted.
    try {
      action();
    } catch (const EReadError&) {
      throw;
    } catch (const Exception& e) {
      RaiseReadError(position, Format(what, {subject}) + ": " + e.Message());
    }
  }

  // Undoes a failed load as far as components go; property values already set on the root stay.
  // Deleting one component may free others, which ForEachAlive then skips. The root belongs to the
  // caller and is only taken out of its loading states.
  void FreeCreated() {
    // The last created first: children before the objects that hold them.
    FCreated.ForEachAlive(true, [this](TComponent* component) {
      if (component->Owner() == FRoot) delete component;
    });
    FRoot->ExcludeState(csReading);
    FRoot->ExcludeState(csLoading);
  }

  TComponent* FRoot;
  TCreatedComponents FCreated;
  std::vector<TFixup> FFixups;
};

void ReadComponentFromText(TComponent* root, std::string_view text) {
  // Parsing ends before loading starts, so a syntax error surfaces with the root still untouched.
  // The tree is declared ahead of the loader and outlives it, which the fixups rely on.
  const TFormObject tree = ParseFormText(text);
  TFormLoader loader(root);
  loader.Load(tree);
}

void SetFindGlobalComponent(TFindGlobalComponent find) {
  // Replaces the finder for later lookups; an empty function turns references to other roots off.
  GlobalFinder() = std::move(find);
}

void ReadPropertyFromText(TComponent* root, TObject* instance, std::string_view text) {
  // Held in a local because a fixup points at its value until LoadProperty returns.
  const TFormProperty property = ParseFormProperty(text);
  TFormLoader(root).LoadProperty(instance, property);
}
