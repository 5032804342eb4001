/*
 * Builds a flat JSON object as text. Each setter encodes its value at once and hands Put an entry
 * with two forms, the JSON one for ToString and the one a script compares for Text, so output only
 * joins ready pieces. Keys are found by a linear search, and the vector keeps them in the order of
 * first setting.
 */
#include "tools/player/json_object.h"

#include <algorithm>
#include <cstdio>

std::string JsonQuote(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Without the cast, bytes from 0x80 up would be negative where char is signed and be
        // escaped as control characters.
        if (static_cast<unsigned char>(c) < 0x20) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
          out += buf;
        } else {
          out += c;  // UTF-8 passes through as it is
        }
    }
  }
  return out + "\"";
}

// The setters leave the entry's own key empty, so it has to be filled in here before either branch
// moves the entry away.
void JsonObject::Put(const std::string& key, Entry entry) {
  entry.key = key;
  const auto it = std::find_if(FEntries.begin(), FEntries.end(), [&](const Entry& e) { return e.key == key; });
  if (it != FEntries.end()) {
    *it = std::move(entry);
  } else {
    FEntries.push_back(std::move(entry));
  }
}

void JsonObject::Set(const std::string& key, const std::string& value) {
  // Both forms are kept because quoting changes the text: a value of a"b prints as "a\"b" but
  // compares as a"b.
  Put(key, Entry{{}, JsonQuote(value), true, value});
}

void JsonObject::Set(const std::string& key, int value) {
  const std::string json = std::to_string(value);
  Put(key, Entry{{}, json, false, json});
}

void JsonObject::Set(const std::string& key, bool value) {
  const std::string json = value ? "true" : "false";
  Put(key, Entry{{}, json, false, json});
}

void JsonObject::Set(const std::string& key, const std::vector<int>& values) {
  std::string json = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) json += ", ";
    json += std::to_string(values[i]);
  }
  json += "]";
  Put(key, Entry{{}, json, false, json});
}

void JsonObject::Set(const std::string& key, const std::vector<std::string>& values) {
  std::string json = "[";
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i > 0) json += ", ";
    json += JsonQuote(values[i]);
  }
  json += "]";
  Put(key, Entry{{}, json, false, json});
}

bool JsonObject::Has(const std::string& key) const {
  return std::any_of(FEntries.begin(), FEntries.end(), [&](const Entry& e) { return e.key == key; });
}

std::string JsonObject::Text(const std::string& key) const {
  for (const Entry& e : FEntries) {
    if (e.key == key) return e.text;
  }
  // A missing key reads the same as an empty string; callers that must tell them apart ask Has
  // first.
  return {};
}

std::string JsonObject::ToString() const {
  std::string out = "{";
  for (std::size_t i = 0; i < FEntries.size(); ++i) {
    if (i > 0) out += ", ";
    out += JsonQuote(FEntries[i].key) + ": " + FEntries[i].json;
  }
  return out + "}";
}
