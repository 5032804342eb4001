/*
 * Tests method pointers that pair an object with one of its methods: calling, comparing, the
 * unassigned state, and the way through an untyped TMethod and back. TListener offers methods of
 * several signatures, and its Last field shows that a call arrived with the right sender.
 */
#include "library/classes/method_ptr.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class TListener : public TObject {
 public:
  void Clicked(TObject* sender) { Last = sender; }
  void Other(TObject*) {}
  int Twice(int value) { return 2 * value; }
  void Rename(std::string& text) { text += "!"; }
  TObject* Last = nullptr;
};

class TDerivedListener : public TListener {};

TEST(MethodPtrTest, CallsTheMethodOnItsObject) {
  TListener listener;
  TObject sender;
  TNotifyEvent event(&listener, &TListener::Clicked);
  ASSERT_TRUE(event.Assigned());
  EXPECT_EQ(event.Data(), &listener);
  event(&sender);
  EXPECT_EQ(listener.Last, &sender);

  TMethodPtr<int(int)> twice = TMethodPtr<int(int)>::Bind(&listener, &TListener::Twice);
  EXPECT_EQ(twice(21), 42);
  TMethodPtr<void(std::string&)> rename(&listener, &TListener::Rename);
  std::string text = "hi";
  rename(text);
  EXPECT_EQ(text, "hi!") << "reference parameters reach the method";
}

TEST(MethodPtrTest, EqualWhenSameObjectAndSameMethod) {
  TListener a;
  TListener b;
  TDerivedListener derived;
  EXPECT_EQ(TNotifyEvent(&a, &TListener::Clicked), TNotifyEvent(&a, &TListener::Clicked));
  EXPECT_FALSE(TNotifyEvent(&a, &TListener::Clicked) == TNotifyEvent(&b, &TListener::Clicked));
  EXPECT_FALSE(TNotifyEvent(&a, &TListener::Clicked) == TNotifyEvent(&a, &TListener::Other));
  // Clicked is inherited, so &TDerivedListener::Clicked has the type and value of
  // &TListener::Clicked and the two events must be equal.
  EXPECT_EQ(TNotifyEvent(&derived, &TListener::Clicked), TNotifyEvent(&derived, &TDerivedListener::Clicked));
  EXPECT_EQ(TNotifyEvent(), TNotifyEvent(nullptr));
}

TEST(MethodPtrTest, UnassignedRaisesWhenCalled) {
  TNotifyEvent event;
  EXPECT_FALSE(event.Assigned());
  EXPECT_FALSE(event);
  EXPECT_THROW(event(nullptr), std::bad_function_call);
}

TEST(MethodPtrTest, FromMethodKeepsOnlyAMatchingSignature) {
  TListener listener;
  const TMethod untyped = TNotifyEvent(&listener, &TListener::Clicked).Method();
  EXPECT_EQ(TNotifyEvent::FromMethod(untyped), TNotifyEvent(&listener, &TListener::Clicked));
  // The TMethod still carries the signature void(TObject*), so asking for int(int) gives an
  // unassigned pointer and not one that would call with wrong arguments.
  EXPECT_FALSE(TMethodPtr<int(int)>::FromMethod(untyped).Assigned());
}

}  // namespace
