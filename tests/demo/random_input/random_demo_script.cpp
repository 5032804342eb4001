// Writes a player script of random input for the demo: clicks (left and right, single and double),
// drags, title-bar drags, pointer moves, keys with modifiers, typed text and waits, aimed at every
// component of the forms whose descriptions it is given, so the dropped forms and the drop edit
// cases get their share. The same seed writes the same script.
//
//   random_demo_script --seed N --events N FORM...
//
// The script ends with Escape presses, so that drops and menus it left open close again. It never
// presses Alt+F4 and never aims at a title bar's buttons: the run is to end when the script does.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "library/classes/exceptions.h"
#include "library/streaming/form_parser.h"

namespace {

// Offsets from a titled form's top-left corner at least this far down are below its title bar.
constexpr int kBelowTitle = 32;

struct Target {
  std::string name;  // form.component, or the form alone
  int width = 0;
  int height = 0;
  bool titled = false;  // a form with a title bar to drag by
};

// What the script aims at: every component; those of the forms without a border (the forms that
// drop) get a share of their own, and so do the drop edits' buttons.
struct Targets {
  std::vector<Target> all;
  std::vector<Target> dropped;
  std::vector<Target> titledForms;
  std::vector<Target> dropEditParts;
};

// splitmix64: small, and the same numbers everywhere.
class Random {
 public:
  explicit Random(std::uint64_t seed) : FState(seed) {}
  std::uint64_t Next() {
    std::uint64_t z = (FState += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  int Below(int n) { return n <= 0 ? 0 : static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  bool Chance(int percent) { return Below(100) < percent; }
  template <typename T>
  const T& Pick(const std::vector<T>& items) {
    return items[static_cast<std::size_t>(Below(static_cast<int>(items.size())))];
  }

 private:
  std::uint64_t FState;
};

int IntegerProperty(const TFormObject& object, std::string_view name, int otherwise) {
  for (const TFormProperty& p : object.Properties) {
    if (p.Name == name && p.Value.Kind == TFormValueKind::Integer) return static_cast<int>(p.Value.Integer);
  }
  return otherwise;
}

bool HasIdentifier(const TFormObject& object, std::string_view name, std::string_view value) {
  for (const TFormProperty& p : object.Properties) {
    if (p.Name == name && p.Value.Kind == TFormValueKind::Identifier && p.Value.Text == value) return true;
  }
  return false;
}

void AddComponents(const std::string& form, const TFormObject& object, bool drops, Targets& targets) {
  for (const TFormObject& child : object.Children) {
    if (!child.Name.empty()) {
      const Target t{form + "." + child.Name, IntegerProperty(child, "Width", 20), IntegerProperty(child, "Height", 20),
                     false};
      targets.all.push_back(t);
      if (drops) targets.dropped.push_back(t);
      if (child.ClassName == "TKavroDropEdit") {
        for (const char* part : {".button", ".spinUp", ".spinDown"}) targets.dropEditParts.push_back({t.name + part});
      }
    }
    AddComponents(form, child, drops, targets);
  }
}

const std::vector<std::string> kKeys = {"Down",   "Up",  "Left",  "Right", "Home", "End",   "PageUp", "PageDown",
                                        "Tab",    "Return", "Escape", "Space", "Back", "Delete", "Insert", "F2",
                                        "F4",     "A",   "C",     "V",     "X",    "Z",     "1",      "9"};
const std::vector<std::string> kTexts = {"a",    "Hello", "x y z", "12345", "\xC3\xA4\xC3\xB6\xC3\xBC", "\xE2\x82\xAC",
                                         "\xE4\xB8\xAD\xE6\x96\x87", "'quoted'", "Tab\there", "-", "W", "long text "
                                         "that runs past the edge of any edit in the demo"};

std::string Point(Random& random) {
  return std::to_string(random.Below(1024)) + " " + std::to_string(random.Below(768));
}

// A point inside the target, from its top-left corner; on a form, below its title bar.
std::string Offsets(Random& random, const Target& t) {
  const int top = t.titled ? kBelowTitle : 0;
  return std::to_string(random.Below(t.width)) + " " + std::to_string(top + random.Below(t.height));
}

void WriteEvent(Random& random, const Targets& targets, std::ostream& out) {
  const int share = random.Below(100);
  const Target& t = share < 30 && !targets.dropped.empty() ? random.Pick(targets.dropped) : random.Pick(targets.all);
  const int kind = random.Below(100);
  if (kind < 4 && !targets.dropEditParts.empty()) {
    out << "click " << random.Pick(targets.dropEditParts).name << "\n";
  } else if (kind < 30) {
    out << "click " << t.name << " " << Offsets(random, t) << (random.Chance(15) ? " right" : "") << "\n";
  } else if (kind < 35) {
    const std::string at = Offsets(random, t);
    out << "click " << t.name << " " << at << "\nclick " << t.name << " " << at << "\n";
  } else if (kind < 43) {
    out << "press " << t.name << "\n";
    for (int i = random.Below(3); i >= 0; --i) out << "move " << Point(random) << "\n";
    out << "release " << Point(random) << "\n";
  } else if (kind < 46 && !targets.titledForms.empty()) {
    // By the title bar, left of its buttons.
    const Target& form = random.Pick(targets.titledForms);
    out << "press " << form.name << " " << 40 + random.Below(60) << " " << 6 + random.Below(8) << "\n";
    out << "move " << Point(random) << "\nrelease " << Point(random) << "\n";
  } else if (kind < 54) {
    out << "move " << (random.Chance(50) ? t.name : Point(random)) << "\n";
  } else if (kind < 80) {
    const std::string& key = random.Pick(kKeys);
    const bool alt = random.Chance(10) && key != "F4";
    out << "key " << key << (random.Chance(20) ? " +shift" : "") << (random.Chance(10) ? " +ctrl" : "")
        << (alt ? " +alt" : "") << "\n";
  } else if (kind < 82) {
    out << "key Down +alt\n";
  } else if (kind < 92) {
    out << "type " << random.Pick(kTexts) << "\n";
  } else if (kind < 97) {
    out << "wait " << random.Below(400) << "\n";
  } else {
    out << "pump\n";
  }
}

int Usage() {
  std::fprintf(stderr, "usage: random_demo_script --seed N --events N FORM...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint64_t seed = 0;
  long events = -1;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if ((arg == "--seed" || arg == "--events") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (value.empty() || value.find_first_not_of("0123456789") != std::string::npos || value.size() > 18) {
        return Usage();
      }
      if (arg == "--seed") {
        seed = std::stoull(value);
      } else {
        events = std::stol(value);
      }
    } else {
      files.push_back(arg);
    }
  }
  if (events < 0 || files.empty()) return Usage();

  Targets targets;
  for (const std::string& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof()) {
      std::fprintf(stderr, "cannot read %s\n", file.c_str());
      return 1;
    }
    try {
      const TFormObject form = ParseFormText(text);
      const Target whole{form.Name, IntegerProperty(form, "ClientWidth", 100), IntegerProperty(form, "ClientHeight", 100),
                         !HasIdentifier(form, "BorderStyle", "bsNone")};
      targets.all.push_back(whole);
      if (whole.titled) targets.titledForms.push_back(whole);
      AddComponents(form.Name, form, !whole.titled, targets);
    } catch (const EReadError& e) {
      std::fprintf(stderr, "%s: %s\n", file.c_str(), e.Message().c_str());
      return 1;
    }
  }

  Random random(seed);
  std::cout << "# " << events << " random events, seed " << seed << "\n";
  for (long i = 0; i < events; ++i) WriteEvent(random, targets, std::cout);
  std::cout << "key Escape\nkey Escape\nkey Escape\nkey Escape\nwait 500\n";
  return 0;
}
