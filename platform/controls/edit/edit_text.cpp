/*
 * Keeps a text as code points in a gap buffer, together with the size of its UTF-8 form and a
 * cached UTF-8 string. Methods that set or replace code points bring the size up to date and mark
 * the string stale; Utf8() rebuilds it when next asked. Searches and encoding take the pieces
 * before and after the gap in turn, so they need no joined copy. The hard line methods rest on the
 * two searches.
 */
#include "platform/controls/edit/edit_text.h"

#include <algorithm>
#include <new>

#include "platform/text/utf8.h"

namespace edit {

namespace {

// Room left after a text that is set whole, so that the first keys typed into it find a gap.
std::size_t SlackFor(std::size_t length) {
  // A sixteenth of the length and 64 more: 1600 code points get 164 free places, an empty text 64.
  return length / 16 + 64;
}

}  // namespace

std::u32string EditText::Slice(std::size_t start, std::size_t end) const {
  start = Clamp(start);
  end = Clamp(end);
  if (end <= start) return {};
  std::u32string out(end - start, U'\0');
  chars_.CopyTo(start, end, out.data());
  return out;
}

std::u32string_view EditText::View(std::size_t start, std::size_t end, std::u32string& scratch) const {
  start = Clamp(start);
  end = Clamp(end);
  if (end <= start) return {};
  if (const char32_t* direct = chars_.Contiguous(start, end)) return {direct, end - start};
  scratch.resize(end - start);
  chars_.CopyTo(start, end, scratch.data());
  return scratch;
}

void EditText::Assign(std::u32string_view chars) {
  chars_.Assign(chars.data(), chars.size(), SlackFor(chars.size()));
  utf8Size_ = EncodedSize(chars);
  utf8Valid_ = false;
}

void EditText::AssignUtf8(std::string_view utf8) {
  // No text has more code points than bytes.
  std::size_t encoded = utf8.size();
  chars_.AssignWith(utf8.size() + SlackFor(utf8.size()), [&](char32_t* out) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t size = utf8.size();
    std::size_t n = 0;
    std::size_t pos = 0;
    while (pos < size) {
      // Mostly ASCII: widened sixteen at a time where none has its high bit.
      if (size - pos >= 16) {
        unsigned char any = 0;
        for (std::size_t k = 0; k < 16; ++k) any |= bytes[pos + k];
        if (any < 0x80) {
          for (std::size_t k = 0; k < 16; ++k) out[n + k] = bytes[pos + k];
          n += 16;
          pos += 16;
          continue;
        }
      }
      const std::size_t from = pos;
      const char32_t cp = text::NextCodePoint(utf8, pos);
      out[n++] = cp;
      // A malformed byte is read as one and written back as U+FFFD's three.
      encoded = encoded - (pos - from) + text::EncodedLength(cp);
    }
    return n;
  });
  utf8Size_ = encoded;
  // The input cannot serve as the cached string: where a byte was malformed, the text encodes to
  // something else.
  utf8Valid_ = false;
}

void EditText::Fill(std::size_t count, char32_t cp) {
  GapBuffer<char32_t> filled;
  filled.Assign(nullptr, 0, SlackFor(count));
  filled.Replace(0, 0, nullptr, count);
  // Gives the places opened by the null source their values, which relies on the new run lying on
  // one side of the gap. chars_ holds the old text until the swap.
  std::fill_n(filled.Contiguous(0, count), count, cp);
  chars_.Swap(filled);
  utf8Size_ = count * text::EncodedLength(cp);
  utf8Valid_ = false;
}

void EditText::Swap(EditText& other) noexcept {
  chars_.Swap(other.chars_);
  utf8_.swap(other.utf8_);
  std::swap(utf8Valid_, other.utf8Valid_);
  std::swap(utf8Size_, other.utf8Size_);
}

void EditText::Replace(std::size_t start, std::size_t end, std::u32string_view with) {
  start = Clamp(start);
  end = std::max(start, Clamp(end));
  // Measured before the buffer changes, as the removed code points are gone afterwards. Putting
  // "abc" over a two-byte code point in a text of 10 bytes gives 10 - 2 + 3 = 11. `with` is read
  // again after the change, so it must not view this text's own memory.
  const std::size_t removedSize = EncodedSize(start, end);
  chars_.Replace(start, end - start, with.data(), with.size());
  utf8Size_ = utf8Size_ - removedSize + EncodedSize(with);
  utf8Valid_ = false;
}

void EditText::ReplaceWithFill(std::size_t start, std::size_t end, std::size_t count, char32_t cp) {
  start = Clamp(start);
  end = std::max(start, Clamp(end));
  const std::size_t removedSize = EncodedSize(start, end);
  chars_.Replace(start, end - start, nullptr, count);
  std::fill_n(chars_.Contiguous(start, start + count), count, cp);
  utf8Size_ = utf8Size_ - removedSize + count * text::EncodedLength(cp);
  utf8Valid_ = false;
}

std::u32string_view EditText::FrontView() const {
  std::size_t size = 0;
  const char32_t* data = chars_.Front(size);
  return {data, size};
}

std::u32string_view EditText::BackView() const {
  std::size_t size = 0;
  const char32_t* data = chars_.Back(size);
  return {data, size};
}

std::size_t EditText::Find(char32_t cp, std::size_t from) const {
  const std::u32string_view front = FrontView();
  const std::u32string_view back = BackView();
  const std::size_t frontSize = front.size();
  if (from < frontSize) {
    const std::size_t found = front.find(cp, from);
    if (found != std::u32string_view::npos) return found;
    from = frontSize;
  }
  // The back piece counts from its own start: with 4 code points in front, position 6 is its index
  // 2, and a hit at index 3 is reported as 7. A `from` beyond the text needs no clamp, since find
  // answers npos there.
  const std::size_t found = back.find(cp, from - frontSize);
  return found == std::u32string_view::npos ? npos : frontSize + found;
}

std::size_t EditText::FindBefore(char32_t cp, std::size_t before) const {
  before = Clamp(before);
  if (before == 0) return npos;
  const std::u32string_view front = FrontView();
  const std::u32string_view back = BackView();
  const std::size_t frontSize = front.size();
  if (before > frontSize) {
    const std::size_t found = back.substr(0, before - frontSize).rfind(cp);
    if (found != std::u32string_view::npos) return frontSize + found;
    before = frontSize;
  }
  const std::size_t found = front.substr(0, before).rfind(cp);
  return found == std::u32string_view::npos ? npos : found;
}

const std::string& EditText::Utf8() const {
  if (!utf8Valid_) {
    utf8_ = Utf8(0, Length());
    utf8Valid_ = true;
  }
  return utf8_;
}

std::string EditText::Utf8(std::size_t start, std::size_t end) const {
  start = Clamp(start);
  end = Clamp(end);
  if (end <= start) return {};
  std::size_t frontSize = 0;
  chars_.Front(frontSize);
  if (start >= frontSize || end <= frontSize) {
    std::u32string unused;
    return Encode(View(start, end, unused));
  }
  // Straight from both sides of the gap, without a copy of the code points between.
  std::u32string scratch;
  // No code point straddles the gap, so the two encodings joined equal the encoding of the whole.
  std::string out = Encode(View(start, frontSize, scratch));
  out += Encode(View(frontSize, end, scratch));
  return out;
}

std::string EditText::Encode(std::u32string_view chars) {
  return text::EncodeUtf8(chars);
}

std::size_t EditText::EncodedSize(std::u32string_view chars) {
  // Mostly all is ASCII, which the code points or-ed together show at a glance.
  char32_t any = 0;
  for (char32_t cp : chars) any |= cp;
  if (any < 0x80) return chars.size();
  std::size_t size = 0;
  for (char32_t cp : chars) size += text::EncodedLength(cp);
  return size;
}

std::size_t EditText::EncodedSize(std::size_t start, std::size_t end) const {
  std::size_t frontSize = 0;
  chars_.Front(frontSize);
  // Needs start <= end, which both callers ensure. With 10 code points before the gap, [4, 15) is
  // cut at 10, while [4, 7) is cut at 7 and leaves the second view empty.
  const std::size_t cut = std::clamp(frontSize, start, end);
  std::u32string unused;
  return EncodedSize(View(start, cut, unused)) + EncodedSize(View(cut, end, unused));
}

std::size_t EditText::HardLineStart(std::size_t pos) const {
  pos = Clamp(pos);
  // The '\n' of the line's own break sits at or after pos, so only earlier ones count.
  if (pos > 0 && At(pos - 1) == U'\r' && At(pos) == U'\n') --pos;
  const std::size_t found = FindBefore(U'\n', pos);
  return found == npos ? 0 : found + 1;
}

std::size_t EditText::HardLineEnd(std::size_t pos) const {
  pos = Clamp(pos);
  // In "ab\r\ncd" position 3 steps back to 2, the '\n' is found at 3 and the answer is 2. Without
  // the step, found would equal pos and the answer would be 3, in the middle of the break.
  if (pos > 0 && At(pos - 1) == U'\r' && At(pos) == U'\n') --pos;
  const std::size_t found = Find(U'\n', pos);
  if (found == npos) return Length();
  return (found > pos && At(found - 1) == U'\r') ? found - 1 : found;
}

std::size_t EditText::NextHardLineStart(std::size_t pos) const {
  // Needs no step back: from either half of "\r\n" the same '\n' is found. Length() is the answer
  // both for a last line and for a break that ends the text.
  const std::size_t found = Find(U'\n', Clamp(pos));
  return found == npos ? Length() : found + 1;
}

}  // namespace edit
