// The list's storage over many blocks of items: inserts, deletes, data and selection flags follow
// a plain model of the list however they are mixed, and an item takes little beside its text.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/controls/listbox/list_box_state.h"
#include "tests/platform/controls/listbox/list_box_fixture.h"

namespace listbox_test {
namespace {

struct ModelItem {
  std::string text;
  LRESULT data = 0;
  bool selected = false;
};

class ListBoxStorageTest : public ListBoxTest {
 protected:
  void ExpectMatches(const std::vector<ModelItem>& model) const {
    ASSERT_EQ(Send(LB_GETCOUNT), static_cast<LRESULT>(model.size()));
    for (std::size_t i = 0; i < model.size(); ++i) {
      const auto index = static_cast<WPARAM>(i);
      ASSERT_EQ(Text(static_cast<int>(i)), model[i].text) << "text at " << i;
      ASSERT_EQ(Send(LB_GETITEMDATA, index), model[i].data) << "data at " << i;
      ASSERT_EQ(Send(LB_GETSEL, index), model[i].selected ? 1 : 0) << "selection at " << i;
    }
  }
};

TEST_F(ListBoxStorageTest, MixedInsertsAndDeletesFollowAModel) {
  CreateList(LBS_MULTIPLESEL, RECT{0, 0, 200, 200});
  std::mt19937 random(17);
  std::vector<ModelItem> model;
  // Grows past many blocks, then shrinks most of the way, so that blocks split, merge and go, and
  // the texts of deleted items are given back.
  for (int round = 0; round < 12000; ++round) {
    const bool growing = round < 7000;
    const std::size_t count = model.size();
    const unsigned pick = random() % 10;
    if (count == 0 || (growing ? pick < 6 : pick < 2)) {
      const std::size_t index = random() % (count + 1);
      std::string text = "item " + std::to_string(round) + std::string(random() % 40, 'x');
      const bool atEnd = random() % 4 == 0;
      const LRESULT at = atEnd ? Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()))
                               : Send(LB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
      const std::size_t expected = atEnd ? count : index;
      ASSERT_EQ(at, static_cast<LRESULT>(expected));
      model.insert(model.begin() + static_cast<std::ptrdiff_t>(expected), ModelItem{text, 0, false});
    } else if (pick < 8) {
      const std::size_t index = random() % count;
      ASSERT_EQ(Send(LB_DELETESTRING, index), static_cast<LRESULT>(count - 1));
      model.erase(model.begin() + static_cast<std::ptrdiff_t>(index));
    } else if (pick < 9) {
      const std::size_t index = random() % count;
      Send(LB_SETITEMDATA, index, round);
      model[index].data = round;
    } else {
      const std::size_t index = random() % count;
      const bool select = random() % 2 == 0;
      Send(LB_SETSEL, select ? TRUE : FALSE, static_cast<LPARAM>(index));
      model[index].selected = select;
    }
  }
  ExpectMatches(model);
  Send(LB_SETITEMDATA, static_cast<WPARAM>(-1), 0x77);
  for (ModelItem& item : model) item.data = 0x77;
  ExpectMatches(model);
  Send(LB_RESETCONTENT);
  EXPECT_EQ(listbox::StateOf(list_)->items.StorageBytes(), 0u) << "an emptied list gives its memory back";
  Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("again"));
  ExpectMatches({ModelItem{"again", 0, false}});
}

// Filled in order or at random places, an item keeps its data, where its text lies and its flag,
// with its share of partly filled blocks, in at most 40 bytes.
TEST_F(ListBoxStorageTest, AnItemTakesAtMostFortyBytesBesideItsText) {
  for (DWORD style : {DWORD{0}, DWORD{LBS_SORT}}) {
    CreateList(style, RECT{0, 0, 200, 200});
    std::mt19937 random(23);
    constexpr int kItems = 20000;
    std::vector<std::string> added;
    for (int i = 0; i < kItems; ++i) {
      added.push_back("name " + std::to_string(random() % 1000000));
      Send(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(added.back().c_str()));
    }
    const listbox::ListItems& items = listbox::StateOf(list_)->items;
    EXPECT_LE(items.StorageBytes() - items.TextBytes(), 40u * kItems) << (style != 0 ? "sorted" : "unsorted");
    if (style == 0) {
      for (int i = 0; i < kItems; i += 97)
        ASSERT_EQ(Text(i), added[static_cast<std::size_t>(i)]) << "appended item " << i;
    }
    DestroyWindow(list_);
  }
}

}  // namespace
}  // namespace listbox_test
