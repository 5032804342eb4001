// Tokens of the form description syntax. Strings arrive decoded (quotes undoubled, #nn codes as
// UTF-8, adjacent parts joined); numbers arrive without their sign.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "library/streaming/form_syntax.h"

enum class TTokenKind { EndOfText, Identifier, Integer, Float, String, Binary, Symbol };

struct TToken {
  TTokenKind Kind = TTokenKind::EndOfText;
  TTextPosition Position;
  std::string Text;  // Identifier: the name; String: the decoded text
  std::uint64_t Magnitude = 0;
  double Float = 0;
  TBytes Bytes;
  char Symbol = 0;        // one of = : [ ] ( ) < > , . + -
  bool TooLarge = false;  // a number beyond what Magnitude or Float holds; the parser names its property
};

class TFormLexer {
 public:
  // `start` is where the text begins: a value read on its own starts on line 0, which error
  // messages leave out (form_syntax.h).
  explicit TFormLexer(std::string_view text, TTextPosition start = {});

  const TToken& Current() const { return FToken; }
  // Raises EReadError at a character that starts no token.
  void Next();

 private:
  bool AtEnd() const { return FPos >= FText.size(); }
  char Peek(std::size_t ahead = 0) const;
  void Advance();
  void SkipBlanks();
  void ReadIdentifier();
  void ReadNumber();
  void RefuseLettersAfterNumber(std::size_t start);
  void ReadString();
  void ReadQuoted();
  void ReadCharacterCode();
  void ReadBinary();

  std::string_view FText;
  std::size_t FPos = 0;
  TTextPosition FWhere;
  TToken FToken;
};
