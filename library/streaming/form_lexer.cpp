#include "library/streaming/form_lexer.h"

#include <charconv>
#include <limits>

#include "library/classes/format.h"
#include "platform/text/utf8.h"

namespace {

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}
bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

int HexValue(char c) {
  if (IsDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Visible ASCII is quoted and the rest shown by number, so a tab reads as #9.
std::string DescribeCharacter(char c) {
  const auto code = static_cast<unsigned char>(c);
  if (code > 32 && code < 127) return Format("'%s'", {std::string_view(&c, 1)});
  return Format("#%d", {code});
}

}  // namespace

TFormLexer::TFormLexer(std::string_view text, TTextPosition start) : FText(text), FWhere(start) {
  if (FText.starts_with("\xEF\xBB\xBF")) FPos = 3;  // a byte order mark from an editor
  Next();
}

// Past the end this gives '\0', which is no letter, digit, blank or symbol, so lookahead needs no
// bounds test. A real zero byte looks the same; only AtEnd tells them apart.
char TFormLexer::Peek(std::size_t ahead) const {
  return FPos + ahead < FText.size() ? FText[FPos + ahead] : '\0';
}

// Must not be called at the end of the text, as it reads without a check.
void TFormLexer::Advance() {
  const char c = FText[FPos++];
  // Peek already sees the next character here. In "\r\n" the '\r' therefore changes nothing and
  // the '\n' counts the line, while a lone '\r' counts by itself.
  if (c == '\n' || (c == '\r' && Peek() != '\n')) {
    ++FWhere.Line;
    FWhere.Column = 1;
  } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && c != '\r') {
    ++FWhere.Column;  // continuation bytes belong to the code point before them
  }
}

void TFormLexer::SkipBlanks() {
  while (!AtEnd() && IsBlank(Peek())) Advance();
}

void TFormLexer::Next() {
  SkipBlanks();
  FToken = TToken{};
  FToken.Position = FWhere;
  // At the end the token stays as TToken{} made it, and further calls give the same result.
  if (AtEnd()) return;
  const char c = Peek();
  if (IsLetter(c)) {
    ReadIdentifier();
  } else if (IsDigit(c) || c == '$') {
    ReadNumber();
  } else if (c == '\'' || c == '#') {
    ReadString();
  } else if (c == '{') {
    // Signs and dots are tokens of their own: "-5" gives the symbol '-' and the integer 5, and
    // "Font.Name" gives three tokens.
    ReadBinary();
  } else if (std::string_view("=:[]()<>,.+-").find(c) != std::string_view::npos) {
    FToken.Kind = TTokenKind::Symbol;
    FToken.Symbol = c;
    Advance();
  } else {
    RaiseReadError(FWhere, "unexpected character " + DescribeCharacter(c));
  }
}

void TFormLexer::ReadIdentifier() {
  FToken.Kind = TTokenKind::Identifier;
  const std::size_t start = FPos;
  while (!AtEnd() && (IsLetter(Peek()) || IsDigit(Peek()))) Advance();
  FToken.Text = std::string(FText.substr(start, FPos - start));
}

void TFormLexer::ReadNumber() {
  constexpr std::uint64_t kLimit = std::numeric_limits<std::uint64_t>::max() / 16;
  const auto tooLarge = [this] { FToken.TooLarge = true; };
  FToken.Kind = TTokenKind::Integer;
  const std::size_t start = FPos;
  if (Peek() == '$') {
    Advance();
    if (HexValue(Peek()) < 0) RaiseReadError(FToken.Position, "expected a hex digit after '$'");
    while (!AtEnd() && HexValue(Peek()) >= 0) {
      if (FToken.Magnitude > kLimit) tooLarge();
      FToken.Magnitude = FToken.Magnitude * 16 + static_cast<std::uint64_t>(HexValue(Peek()));
      Advance();
    }
    RefuseLettersAfterNumber(start);
    return;
  }
  while (!AtEnd() && IsDigit(Peek())) Advance();
  bool isFloat = false;
  if (Peek() == '.' && IsDigit(Peek(1))) {
    isFloat = true;
    Advance();
    while (!AtEnd() && IsDigit(Peek())) Advance();
  }
  if ((Peek() == 'e' || Peek() == 'E') &&
      (IsDigit(Peek(1)) || ((Peek(1) == '+' || Peek(1) == '-') && IsDigit(Peek(2))))) {
    isFloat = true;
    Advance();
    if (Peek() == '+' || Peek() == '-') Advance();
    while (!AtEnd() && IsDigit(Peek())) Advance();
  }
  RefuseLettersAfterNumber(start);
  const std::string_view digits = FText.substr(start, FPos - start);
  if (isFloat) {
    FToken.Kind = TTokenKind::Float;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), FToken.Float);
    if (error != std::errc() || end != digits.data() + digits.size()) tooLarge();
    return;
  }
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), FToken.Magnitude);
  if (error != std::errc() || end != digits.data() + digits.size()) tooLarge();
}

// "12abc" is one mistake in this value, not a number followed by the next property's name.
void TFormLexer::RefuseLettersAfterNumber(std::size_t start) {
  if (AtEnd() || !IsLetter(Peek())) return;
  std::size_t end = FPos;
  while (end < FText.size() && (IsLetter(FText[end]) || IsDigit(FText[end]))) ++end;
  RaiseReadError(FToken.Position, "expected a number, not " + std::string(FText.substr(start, end - start)));
}

void TFormLexer::ReadString() {
  FToken.Kind = TTokenKind::String;
  // Adjacent pieces join into one token: 'a'#13#10'b' is a single string with a line break inside.
  while (Peek() == '\'' || Peek() == '#') {
    if (Peek() == '\'') {
      ReadQuoted();
    } else {
      ReadCharacterCode();
    }
  }
}

void TFormLexer::ReadQuoted() {
  // Remembered so that a missing quote is reported where the string opened.
  const TTextPosition start = FWhere;
  Advance();
  for (;;) {
    if (AtEnd() || Peek() == '\r' || Peek() == '\n') {
      RaiseReadError(start, "expected a closing quote before the end of the line");
    }
    if (Peek() == '\'') {
      Advance();
      // A second quote right after the first stands for one quote character and falls through to
      // be added, so 'it''s' yields it's.
      if (Peek() != '\'') return;
    }
    FToken.Text += Peek();
    Advance();
  }
}

void TFormLexer::ReadCharacterCode() {
  const TTextPosition start = FWhere;
  Advance();
  const bool hex = Peek() == '$';
  if (hex) Advance();
  std::uint32_t code = 0;
  bool any = false;
  while (!AtEnd() && (hex ? HexValue(Peek()) >= 0 : IsDigit(Peek()))) {
    code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(hex ? HexValue(Peek()) : Peek() - '0');
    // Tested after each digit, which also keeps the next multiplication within 32 bits however
    // many digits follow.
    if (code > 0x10FFFF) RaiseReadError(start, "expected a character code up to 1114111");
    any = true;
    Advance();
  }
  if (!any) RaiseReadError(FWhere, "expected a character code after '#'");
  // Surrogates are not characters on their own and have no valid UTF-8 form.
  if (code >= 0xD800 && code <= 0xDFFF) RaiseReadError(start, "expected a character code outside the surrogates");
  text::AppendUtf8(FToken.Text, static_cast<char32_t>(code));
}

void TFormLexer::ReadBinary() {
  FToken.Kind = TTokenKind::Binary;
  Advance();
  // Holds the first digit of a pair, or -1 when none is waiting. Blanks may fall anywhere, even
  // inside a pair: {0A 1 F} gives the bytes 0x0A and 0x1F.
  int high = -1;
  for (;;) {
    SkipBlanks();
    if (AtEnd()) RaiseReadError(FToken.Position, "expected '}' to close the binary data");
    const char c = Peek();
    if (c == '}') {
      if (high >= 0) RaiseReadError(FWhere, "expected an even number of hex digits in the binary data");
      Advance();
      return;
    }
    const int digit = HexValue(c);
    if (digit < 0) RaiseReadError(FWhere, "expected a hex digit or '}' in the binary data");
    if (high < 0) {
      high = digit;
    } else {
      FToken.Bytes.push_back(static_cast<std::uint8_t>(high * 16 + digit));
      high = -1;
    }
    Advance();
  }
}
