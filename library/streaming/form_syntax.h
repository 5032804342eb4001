// The tree of a form description as the parser reads it, before any component exists.
//
//   object Name: TClass        (also "inherited" and "inline"; the name may be left out)
//     Prop = value             Font.Name = 'Arial'
//     object Child: TChild ... end
//   end
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "library/classes/meta_class.h"

struct TTextPosition {
  int Line = 1;    // 0: a text of one line read on its own, such as a single property
  int Column = 1;  // in code points, from 1
};

// Raises EReadError "line L, column C: <message>", or "<message>" alone on line 0.
[[noreturn]] void RaiseReadError(TTextPosition position, std::string_view message);

enum class TFormValueKind {
  Integer,
  Float,
  String,      // quoted parts, #nn codes and '+' joined into one text
  Identifier,  // True, an enumeration value, a colour name, a (dotted) component or method name
  Set,         // [a, b]
  List,        // ( item item )
  Binary,      // { hex }
  Collection,  // < item ... end >
};

struct TFormProperty;

struct TFormCollectionItem {
  TTextPosition Position;
  std::vector<TFormProperty> Properties;
};

struct TFormValue {
  TFormValueKind Kind = TFormValueKind::Integer;
  TTextPosition Position;
  std::int64_t Integer = 0;
  double Float = 0;
  std::string Text;                // String and Identifier
  std::vector<std::string> Names;  // Set
  std::vector<TFormValue> Items;   // List
  TBytes Bytes;                    // Binary
  std::vector<TFormCollectionItem> CollectionItems;
};

struct TFormProperty {
  std::string Name;  // dotted for nested objects: Font.Name
  TTextPosition Position;
  TFormValue Value;
};

struct TFormObject {
  TTextPosition Position;  // of the keyword
  std::string Name;        // may be empty
  TTextPosition NamePosition;
  std::string ClassName;
  TTextPosition ClassPosition;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
};
