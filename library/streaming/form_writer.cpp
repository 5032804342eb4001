/*
 * Walks a component tree depth first and appends its text to one growing buffer. A component's
 * header comes first, then its properties, its children and the closing "end", so the nesting of
 * the text follows the recursion. A property value is made into a string before its line is
 * written, and an empty string means the line is left out. The root is kept throughout, because
 * references and method names are spelt relative to it. A writer serves one run: its text is moved
 * out and its set of written components stays filled.
 */
#include "library/streaming/form_writer.h"

#include <algorithm>
#include <set>
#include <vector>

#include "library/classes/component.h"
#include "library/classes/enum_info.h"
#include "library/classes/exceptions.h"
#include "library/classes/format.h"
#include "library/classes/integer_idents.h"
#include "library/classes/meta_class.h"
#include "library/streaming/form_parser.h"
#include "library/streaming/form_text.h"

// A friend of TComponent: it marks components with csWriting while they are written.
class TFormWriter {
 public:
  explicit TFormWriter(TComponent* root) : FRoot(root) {}

  std::string Write() {
    WriteComponent(FRoot, 0);
    return std::move(FOut);
  }

 private:
  void Line(int indent, std::string_view text) {
    // Checked before anything is appended, counting indent and newline: with 10 bytes left, a
    // 7-byte text at indent 2 just fits and an 8-byte one raises.
    if (FOut.size() + static_cast<std::size_t>(indent) + text.size() + 1 > kMaxFormTextSize) {
      throw EWriteError(Format("The form description of %s would be longer than %d bytes, the most that can be read",
                               {FRoot->Name().empty() ? FRoot->ClassName() : FRoot->Name(), kMaxFormTextSize}));
    }
    FOut.append(static_cast<std::size_t>(indent), ' ');
    FOut += text;
    FOut += '\n';
  }

  // csWriting for as long as the component is being written, also when the writing fails.
  struct TWritingScope {
    explicit TWritingScope(TComponent* component) : Component(component) { Component->IncludeState(csWriting); }
    ~TWritingScope() { Component->ExcludeState(csWriting); }
    TWritingScope(const TWritingScope&) = delete;
    TWritingScope& operator=(const TWritingScope&) = delete;
    TComponent* Component;
  };

  void WriteComponent(TComponent* component, int indent) {
    // A GetChildren that lists an ancestor again would never end.
    if (!FWritten.insert(component).second) return;
    // Must follow the duplicate check: a second scope on a component still being written would
    // clear csWriting too early.
    const TWritingScope writing(component);
    std::string header = "object ";
    if (!component->Name().empty()) header += component->Name() + ": ";
    header += component->ClassName();
    Line(indent, header);
    // The path starts with the component itself, so a property that leads back to it is not
    // followed.
    std::vector<TObject*> path{component};
    WriteProperties(component, "", indent + 2, path);
    component->GetChildren([&](TComponent* child) { WriteComponent(child, indent + 2); }, FRoot);
    Line(indent, "end");
  }

  // Nested objects lengthen the prefix but keep the indent: inside Font the prefix is "Font.",
  // which gives the line "Font.Name = ...".
  void WriteProperties(TObject* instance, const std::string& prefix, int indent, std::vector<TObject*>& path) {
    for (const TPropInfo& info : instance->ClassType()->Properties()) {
      if (!info.IsStored(instance)) continue;
      if (info.Kind == TPropKind::Object) {
        TPersistent* sub = info.GetObject(instance);
        // The path holds only the objects now open, so a cycle stops here, while an object shared
        // by two sibling properties is written under both.
        if (!sub || std::find(path.begin(), path.end(), sub) != path.end()) continue;
        path.push_back(sub);
        WriteProperties(sub, prefix + info.Name + ".", indent, path);
        path.pop_back();
        continue;
      }
      // Tested after the object branch, so a nested object that cannot be assigned still has its
      // own properties written.
      if (!info.IsWritable() || info.IsDefaultValue(instance)) continue;
      const std::string value = ValueText(instance, info, indent);
      if (!value.empty()) Line(indent, prefix + info.Name + " = " + value);
    }
  }

  std::string ValueText(TObject* instance, const TPropInfo& info, int indent) const {
    switch (info.Kind) {
      case TPropKind::Integer: {
        const std::int64_t value = info.GetOrdinal(instance);
        std::string ident;
        if (!info.IdentMap.empty() && IntToIdent(info.IdentMap, value, ident)) return ident;
        return std::to_string(value);
      }
      case TPropKind::Boolean:
        return info.GetOrdinal(instance) ? "True" : "False";
      case TPropKind::Enumeration: {
        const std::int64_t value = info.GetOrdinal(instance);
        const std::string_view name = info.EnumType->Name(static_cast<int>(value));
        // A value without a name is written as its number, so it is not lost.
        return name.empty() ? std::to_string(value) : std::string(name);
      }
      case TPropKind::Set:
        return SetText(*info.EnumType, static_cast<std::uint64_t>(info.GetOrdinal(instance)));
      case TPropKind::Char:
        return CharText(static_cast<char32_t>(info.GetOrdinal(instance)), info.MaxValue > 255);
      case TPropKind::Float:
        return FloatText(info.GetFloat(instance));
      case TPropKind::String:
        return QuotedText(info.GetString(instance));
      case TPropKind::StringList:
        return ListText(info.GetStrings(instance), indent);
      case TPropKind::Binary:
        return BinaryText(info.GetBytes(instance), indent);
      case TPropKind::Component:
        return ReferenceText(info.GetComponent(instance));
      case TPropKind::Method:
        return MethodText(info.GetMethod(instance));
      case TPropKind::Object:
        break;
    }
    return {};
  }

  // Only the root's own published methods can be named.
  std::string MethodText(const TMethod& method) const {
    if (method.Data != FRoot) return {};
    // The name held in the method itself wins; the class is searched only without one, and a
    // failed search leaves the event out.
    if (!method.Name.empty()) return std::string(method.Name);
    const TMethodInfo* info = FRoot->ClassType()->FindMethod(method);
    return info ? info->Name : std::string();
  }

  // A component Button1 owned by the root gives "Button1"; owned by Frame1 it gives
  // "Frame1.Button1". A missing name in either part gives an empty text, which drops the property.
  std::string ReferenceText(const TComponent* component) const {
    if (component == FRoot) return FRoot->Name();
    if (component->Name().empty()) return {};
    if (component->Owner() == FRoot || component->Owner() == nullptr) return component->Name();
    if (component->Owner()->Name().empty()) return {};
    return component->Owner()->Name() + "." + component->Name();
  }

  TComponent* FRoot;
  std::string FOut;
  std::set<const TComponent*> FWritten;
};

std::string WriteComponentToText(TComponent* root) {
  return TFormWriter(root).Write();
}
