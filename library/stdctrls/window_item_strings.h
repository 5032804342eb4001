// The items of a list box or a combo box as their window holds them: one TStrings over the window's
// item messages, which the two controls name differently but use alike.
#pragma once

#include <string>

#include "library/classes/strings.h"
#include "platform/api/win_types.h"

struct TItemMessages {
  UINT Add, Insert, Delete, Reset, FindExact, GetTextLen, GetText, GetCount, GetData, SetData;
  LRESULT Err;
};

extern const TItemMessages ListBoxItemMessages;
extern const TItemMessages ComboBoxItemMessages;

class TWindowItemStrings : public TStrings {
 public:
  explicit TWindowItemStrings(const TItemMessages& messages) : FMessages(messages) {}

  int Add(const std::string& s) override;
  void Clear() override;
  void Delete(int index) override;
  int IndexOf(const std::string& s) const override;
  void Insert(int index, const std::string& s) override;

 protected:
  // Sends to the control's window (creating it if need be).
  virtual LRESULT Send(UINT msg, WPARAM wParam, LPARAM lParam) const = 0;

  std::string Get(int index) const override;
  int GetCount() const override;
  TObject* GetObject(int index) const override;
  void PutObject(int index, TObject* object) override;

 private:
  const TItemMessages& FMessages;
};
