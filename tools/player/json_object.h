// A flat JSON object with its keys in the order they were first set: what `dump` prints, one per line.
#pragma once

#include <string>
#include <utility>
#include <vector>

class JsonObject {
 public:
  // Setting a key again replaces its value in place.
  void Set(const std::string& key, const std::string& value);
  void Set(const std::string& key, const char* value) { Set(key, std::string(value)); }
  void Set(const std::string& key, int value);
  void Set(const std::string& key, bool value);
  void Set(const std::string& key, const std::vector<int>& values);
  void Set(const std::string& key, const std::vector<std::string>& values);

  bool Has(const std::string& key) const;
  // The value as a script compares it: strings bare, everything else as its JSON text.
  std::string Text(const std::string& key) const;
  std::string ToString() const;

 private:
  struct Entry {
    std::string key;
    std::string json;  // the value already encoded
    bool isString = false;
    std::string text;
  };
  void Put(const std::string& key, Entry entry);

  std::vector<Entry> FEntries;
};

// `text` as a JSON string literal, quotes included.
std::string JsonQuote(const std::string& text);
