/*
 * Turns form text into a tree of objects, properties and values by recursive descent, without
 * checking class or property names against real types. Each parsing method starts with the lexer
 * on the first token of its construct and leaves it on the token after, so the methods chain with
 * a single token of lookahead. The depth passed down bounds the recursion. Fail reports the
 * current token, so a check has to come before the Next that would move past it.
 */
#include "library/streaming/form_parser.h"

#include <limits>

#include "library/classes/format.h"
#include "library/classes/string_utils.h"
#include "library/streaming/form_lexer.h"

namespace {

// The three keywords are treated alike, and the tree does not record which one was used.
bool IsObjectKeyword(const TToken& token) {
  return token.Kind == TTokenKind::Identifier &&
         (SameText(token.Text, "object") || SameText(token.Text, "inherited") || SameText(token.Text, "inline"));
}

bool IsWord(const TToken& token, std::string_view word) {
  return token.Kind == TTokenKind::Identifier && SameText(token.Text, word);
}

bool IsSymbol(const TToken& token, char symbol) {
  return token.Kind == TTokenKind::Symbol && token.Symbol == symbol;
}

class TFormParser {
 public:
  // The parse methods read Current() at once, so they count on the lexer holding the first token
  // once it is constructed.
  explicit TFormParser(std::string_view text, TTextPosition start = {}) : FLexer(text, start) {}

  TFormObject ParseRoot() {
    if (!IsObjectKeyword(Current())) Fail("expected 'object' at the start of the form description");
    TFormObject root = ParseObject(1);
    if (Current().Kind != TTokenKind::EndOfText) Fail("expected the end of the text after the final 'end'");
    return root;
  }

  TFormProperty ParseLoneProperty() {
    if (Current().Kind != TTokenKind::Identifier) Fail("expected a property name");
    TFormProperty property = ParseProperty(1);
    if (Current().Kind != TTokenKind::EndOfText)
      Fail(Format("expected nothing after the value of %s", {property.Name}));
    return property;
  }

 private:
  const TToken& Current() const { return FLexer.Current(); }
  void Next() { FLexer.Next(); }
  [[noreturn]] void Fail(std::string_view expected) const { RaiseReadError(Current().Position, expected); }

  // Objects and values share one count: the root is level 1, the value of its property 2, an entry
  // of a list in that value 3. Without the limit, deeply nested text could exhaust the stack.
  void CheckDepth(int depth) const {
    if (depth > kMaxFormNesting) Fail(Format("expected at most %d levels of nesting", {kMaxFormNesting}));
  }

  std::string ExpectIdentifier(std::string_view expected) {
    if (Current().Kind != TTokenKind::Identifier) Fail(expected);
    // Copied before Next, which overwrites the token that Current() refers to.
    std::string name = Current().Text;
    Next();
    return name;
  }

  TFormObject ParseObject(int depth) {
    CheckDepth(depth);
    TFormObject object;
    object.Position = Current().Position;
    Next();
    object.ClassPosition = Current().Position;
    // Whether this is the name or the class shows only at the next token: "Button1: TButton" has a
    // colon, so the first word becomes the name and takes over the position noted above; in a lone
    // "TButton" it is the class and Name stays empty.
    std::string first = ExpectIdentifier("expected the object's name or class after 'object'");
    if (IsSymbol(Current(), ':')) {
      Next();
      object.Name = std::move(first);
      object.NamePosition = object.ClassPosition;
      object.ClassPosition = Current().Position;
      object.ClassName = ExpectIdentifier(Format("expected a class name after '%s:'", {object.Name}));
    } else {
      object.ClassName = std::move(first);
    }
    if (IsSymbol(Current(), '[')) {
      // The position index of inherited and inline objects: read and not needed.
      Next();
      if (Current().Kind != TTokenKind::Integer) Fail("expected the object's index inside '[ ]'");
      Next();
      if (!IsSymbol(Current(), ']')) Fail("expected ']' after the object's index");
      Next();
    }
    const std::string label = object.Name.empty() ? object.ClassName : object.Name;
    for (;;) {
      const TToken& token = Current();
      // The word end and the object keywords are identifiers too, so they must be tested before
      // the property branch.
      if (IsWord(token, "end")) {
        Next();
        return object;
      }
      if (IsObjectKeyword(token)) {
        object.Children.push_back(ParseObject(depth + 1));
      } else if (token.Kind == TTokenKind::Identifier) {
        if (!object.Children.empty()) {
          Fail(Format("expected 'object' or 'end' in %s (its properties come before its nested objects)", {label}));
        }
        object.Properties.push_back(ParseProperty(depth));
      } else if (token.Kind == TTokenKind::EndOfText) {
        Fail(Format("expected 'end' to close the object %s", {label}));
      } else {
        Fail(Format("expected a property name, 'object' or 'end' in %s", {label}));
      }
    }
  }

  TFormProperty ParseProperty(int depth) {
    TFormProperty property;
    property.Position = Current().Position;
    property.Name = ExpectIdentifier("expected a property name");
    // Joins the parts into one name such as "Font.Style"; the loader splits it again.
    while (IsSymbol(Current(), '.')) {
      Next();
      property.Name += '.';
      property.Name += ExpectIdentifier(Format("expected a property name after '%s'", {property.Name}));
    }
    if (!IsSymbol(Current(), '=')) Fail(Format("expected '=' after the property name %s", {property.Name}));
    Next();
    property.Value = ParseValue(depth + 1, property.Name);
    return property;
  }

  // Names are kept as text: True, nil, an enumeration member and a component all become
  // Identifier, and the loader decides by the property's type.
  TFormValue ParseValue(int depth, const std::string& propertyName) {
    CheckDepth(depth);
    TFormValue value;
    value.Position = Current().Position;
    const TToken& token = Current();
    switch (token.Kind) {
      case TTokenKind::Integer:
      case TTokenKind::Float:
        ParseNumber(value, false, propertyName);
        break;
      case TTokenKind::String:
        ParseString(value);
        break;
      case TTokenKind::Identifier:
        value.Kind = TFormValueKind::Identifier;
        value.Text = ExpectIdentifier("expected a name");
        while (IsSymbol(Current(), '.')) {
          Next();
          value.Text += '.';
          value.Text += ExpectIdentifier(Format("expected a name after '%s'", {value.Text}));
        }
        break;
      case TTokenKind::Binary:
        value.Kind = TFormValueKind::Binary;
        value.Bytes = token.Bytes;
        Next();
        break;
      case TTokenKind::Symbol:
        ParseSymbolValue(value, depth, propertyName);
        break;
      case TTokenKind::EndOfText:
        Fail(Format("expected a value for the property %s", {propertyName}));
    }
    return value;
  }

  // Only '-' may precede a number; a leading '+' ends in the default case.
  void ParseSymbolValue(TFormValue& value, int depth, const std::string& propertyName) {
    switch (Current().Symbol) {
      case '-':
        Next();
        if (Current().Kind != TTokenKind::Integer && Current().Kind != TTokenKind::Float) {
          Fail("expected a number after '-'");
        }
        ParseNumber(value, true, propertyName);
        return;
      case '[':
        ParseSet(value);
        return;
      case '(':
        ParseList(value, depth, propertyName);
        return;
      case '<':
        ParseCollection(value, depth);
        return;
      default:
        Fail(Format("expected a value for the property %s", {propertyName}));
    }
  }

  void ParseNumber(TFormValue& value, bool negative, const std::string& propertyName) {
    const TToken& token = Current();
    if (token.Kind == TTokenKind::Float && token.TooLarge) {
      Fail(Format("expected a number of at most 1.7976931348623157e308 in magnitude for the property %s",
                  {propertyName}));
    }
    if (token.Kind == TTokenKind::Float) {
      value.Kind = TFormValueKind::Float;
      value.Float = negative ? -token.Float : token.Float;
    } else {
      constexpr auto kMax = static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max());
      // The negative range reaches one further, so 9223372036854775808 is accepted after '-' and
      // refused without it.
      if (token.TooLarge || token.Magnitude > kMax + (negative ? 1 : 0)) {
        Fail(Format("expected an integer from -9223372036854775808 to 9223372036854775807 for the property %s",
                    {propertyName}));
      }
      value.Kind = TFormValueKind::Integer;
      // Subtracting in unsigned arithmetic wraps by definition: 5 becomes 2^64 - 5, which converts
      // to -5. Negating a signed value would not work for the lowest integer, whose magnitude does
      // not fit.
      value.Integer =
          negative ? static_cast<std::int64_t>(0 - token.Magnitude) : static_cast<std::int64_t>(token.Magnitude);
    }
    Next();
  }

  void ParseString(TFormValue& value) {
    value.Kind = TFormValueKind::String;
    value.Text = Current().Text;
    Next();
    // Each '+' must be followed by another string, which is appended: 'ab' + 'cd' yields abcd.
    while (IsSymbol(Current(), '+')) {
      Next();
      if (Current().Kind != TTokenKind::String) Fail("expected a string after '+'");
      value.Text += Current().Text;
      Next();
    }
  }

  // Keeps names as written, repeats included. A comma must be followed by another name, so
  // "[fsBold,]" fails at the bracket.
  void ParseSet(TFormValue& value) {
    value.Kind = TFormValueKind::Set;
    Next();
    if (IsSymbol(Current(), ']')) {
      Next();
      return;
    }
    for (;;) {
      value.Names.push_back(ExpectIdentifier("expected a name in the set"));
      if (IsSymbol(Current(), ']')) {
        Next();
        return;
      }
      if (!IsSymbol(Current(), ',')) Fail("expected ',' or ']' in the set");
      Next();
    }
  }

  // Items follow one another without commas. An unclosed list is reported at its opening
  // parenthesis, as the end of the text would not show which list is meant.
  void ParseList(TFormValue& value, int depth, const std::string& propertyName) {
    value.Kind = TFormValueKind::List;
    const TTextPosition start = Current().Position;
    Next();
    while (!IsSymbol(Current(), ')')) {
      if (Current().Kind == TTokenKind::EndOfText) {
        RaiseReadError(start, Format("expected ')' to close the list of %s", {propertyName}));
      }
      value.Items.push_back(ParseValue(depth + 1, propertyName));
    }
    Next();
  }

  // The item takes a level of its own: in a collection on level 2, the values of an item's
  // properties are on level 4. Text that stops early fails one of the token checks, so neither
  // loop runs on at the end of the text.
  void ParseCollection(TFormValue& value, int depth) {
    value.Kind = TFormValueKind::Collection;
    Next();
    while (!IsSymbol(Current(), '>')) {
      if (!IsWord(Current(), "item")) Fail("expected 'item' or '>' in the collection");
      TFormCollectionItem item;
      item.Position = Current().Position;
      Next();
      while (!IsWord(Current(), "end")) {
        if (Current().Kind != TTokenKind::Identifier) Fail("expected a property name or 'end' in the collection item");
        item.Properties.push_back(ParseProperty(depth + 1));
      }
      Next();
      value.CollectionItems.push_back(std::move(item));
    }
    Next();
  }

  TFormLexer FLexer;
};

}  // namespace

TFormObject ParseFormText(std::string_view text) {
  // Checked before any token is read; the limit is 67108864 bytes, and a text of just that size
  // still passes.
  if (text.size() > kMaxFormTextSize) {
    RaiseReadError(TTextPosition{}, Format("expected a form description of at most %d bytes", {kMaxFormTextSize}));
  }
  TFormParser parser(text);
  return parser.ParseRoot();
}

TFormProperty ParseFormProperty(std::string_view text) {
  // Refused before lexing, so a value cannot run over several lines, not even inside a list.
  if (text.find_first_of("\r\n") != std::string_view::npos) {
    RaiseReadError(TTextPosition{0, 0}, "expected the property and its value on one line");
  }
  TFormParser parser(text, TTextPosition{0, 1});
  return parser.ParseLoneProperty();
}
