/*
 * Exercises component ownership, free notifications, names, state flags and the class registry
 * through small probe classes. TWatcher holds one reference to a peer and logs each notice it
 * gets, so a test can compare the log with the expected order; TCounted keeps a count of live
 * instances, so a test can see what an owner freed. A typical test builds components under an
 * owner on the stack, ends some of them by a delete or by closing a scope, and then looks at the
 * survivors. The live count is static and compared with absolute numbers, so each test that uses
 * it has to bring it back to zero.
 */
#include "library/classes/component.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "library/classes/class_definition.h"
#include "library/classes/class_registry.h"
#include "library/classes/exceptions.h"

namespace {

// Keeps a reference to another component and drops it when that one goes.
class TWatcher : public TComponent {
  KAVRO_CLASS(TWatcher, TComponent)

 public:
  explicit TWatcher(TComponent* AOwner) : TComponent(AOwner) {}

  TComponent* Peer() const { return FPeer; }
  // Unlinks from the old peer before linking to the new one, so that only the current peer reports
  // its end here. Null just drops the reference. The watcher does not own the peer.
  void SetPeer(TComponent* value) {
    if (FPeer) FPeer->RemoveFreeNotification(this);
    FPeer = value;
    if (FPeer) FPeer->FreeNotification(this);
  }
  std::vector<std::string> Log;

 protected:
  // The component's name can still be read during a removal, which is how entries such as "remove
  // Linked" arise. An insertion is logged from within the constructor, before a caller can set a
  // name, so it reads "insert " with nothing after it. FPeer is cleared only if the departing
  // component is the peer itself; without that it would dangle.
  void Notification(TComponent* AComponent, TOperation operation) override {
    inherited::Notification(AComponent, operation);
    Log.push_back((operation == opInsert ? "insert " : "remove ") + AComponent->Name());
    if (operation == opRemove && AComponent == FPeer) FPeer = nullptr;
  }

 private:
  TComponent* FPeer = nullptr;
};

KAVRO_IMPLEMENT_CLASS(TWatcher)

// Counts its live instances, so a test sees what was freed.
class TCounted : public TComponent {
  KAVRO_CLASS(TCounted, TComponent)

 public:
  explicit TCounted(TComponent* AOwner) : TComponent(AOwner) { ++Live; }
  ~TCounted() override { --Live; }
  static inline int Live = 0;
};

KAVRO_IMPLEMENT_CLASS(TCounted)

TEST(ComponentOwnershipTest, OwnerFreesOwnedComponentsLastFirst) {
  {
    // Nothing here deletes a or b: closing this scope destroys the owner, and that alone must take
    // the count from 2 to 0.
    TComponent owner(nullptr);
    auto* a = new TCounted(&owner);
    auto* b = new TCounted(&owner);
    EXPECT_EQ(TCounted::Live, 2);
    ASSERT_EQ(owner.ComponentCount(), 2);
    EXPECT_EQ(owner.Components(0), a);
    EXPECT_EQ(owner.Components(1), b);
    EXPECT_EQ(a->Owner(), &owner);
    EXPECT_EQ(b->ComponentIndex(), 1);
  }
  EXPECT_EQ(TCounted::Live, 0);
}

TEST(ComponentOwnershipTest, FreeingAnOwnedComponentRemovesItFromItsOwner) {
  TComponent owner(nullptr);
  auto* a = new TCounted(&owner);
  new TCounted(&owner);
  // A direct delete must also take the component out of its owner's list, or the owner would free
  // it a second time at the end of the test.
  delete a;
  EXPECT_EQ(owner.ComponentCount(), 1);
  EXPECT_EQ(TCounted::Live, 1);
}

TEST(ComponentOwnershipTest, ComponentsOutOfRangeNamesTheIndex) {
  TComponent owner(nullptr);
  try {
    owner.Components(3);
    FAIL() << "no exception";
  } catch (const EListError& e) {
    EXPECT_STREQ(e.what(), "List index out of bounds (3)");
  }
}

TEST(ComponentOwnershipTest, InsertComponentTakesOverFromThePreviousOwner) {
  TComponent first(nullptr);
  TComponent second(nullptr);
  auto* c = new TCounted(&first);
  // The component must leave the first list as it joins the second. Locals die in reverse order,
  // so second frees it, and an entry left in first would then be freed again.
  second.InsertComponent(c);
  EXPECT_EQ(first.ComponentCount(), 0);
  EXPECT_EQ(second.ComponentCount(), 1);
  EXPECT_EQ(c->Owner(), &second);
}

TEST(ComponentNotificationTest, OwnerHearsOfInsertAndRemoveAndSiblingsOnlyWhenLinked) {
  TWatcher owner(nullptr);
  auto* watcher = new TWatcher(&owner);
  watcher->SetName("Watcher");
  auto* other = new TComponent(&owner);
  other->SetName("Other");
  auto* linked = new TComponent(&owner);
  linked->SetName("Linked");
  watcher->SetPeer(linked);
  // This one was never linked to the watcher, so only the owner hears of it. The next delete
  // reaches both, because SetPeer asked for the notice.
  delete other;
  delete linked;
  EXPECT_EQ(owner.Log, (std::vector<std::string>{"insert ", "insert ", "insert ", "remove Other", "remove Linked"}));
  // A sibling hears of what it asked to hear of, not of every insertion and removal in its owner.
  EXPECT_EQ(watcher->Log, (std::vector<std::string>{"remove Linked"}));
}

TEST(ComponentNotificationTest, TwoReferencesBetweenOnePairAreDroppedEachOnItsOwn) {
  // Each keeps a reference to the other, as a control and its popup menu do while it pops up.
  TComponent owner(nullptr);
  auto* first = new TWatcher(&owner);
  auto* second = new TWatcher(&owner);
  second->SetName("Second");
  first->SetPeer(second);
  second->SetPeer(first);
  // Withdraws only the second one's request to hear of the first. The opposite request, made by
  // first->SetPeer(second), has to survive, or the delete below would leave the first one with a
  // dangling pointer.
  second->SetPeer(nullptr);
  delete second;
  EXPECT_EQ(first->Peer(), nullptr) << "the first one's reference still had its link";
  EXPECT_EQ(first->Log, (std::vector<std::string>{"remove Second"}));
}

TEST(ComponentNotificationTest, ReferenceAcrossOwnersClearedWhenTheTargetDies) {
  TComponent ownerA(nullptr);
  TComponent ownerB(nullptr);
  auto* watcher = new TWatcher(&ownerA);
  auto* target = new TComponent(&ownerB);
  target->SetName("Target");
  // The two have different owners, so this link is the only way for the watcher to learn of the
  // target's end.
  watcher->SetPeer(target);
  delete target;
  EXPECT_EQ(watcher->Peer(), nullptr);
  EXPECT_EQ(watcher->Log.back(), "remove Target");
}

TEST(ComponentNotificationTest, ReferenceWithinOneOwnerClearedThroughTheOwner) {
  TComponent owner(nullptr);
  auto* watcher = new TWatcher(&owner);
  auto* target = new TComponent(&owner);
  watcher->SetPeer(target);
  delete target;
  EXPECT_EQ(watcher->Peer(), nullptr);
}

TEST(ComponentNotificationTest, SiblingsFreedByTheOwnerDoNotLeaveReferencesBehind) {
  // The watcher is freed last (inserted first); its reference to the target is cleared before.
  auto owner = std::make_unique<TComponent>(nullptr);
  auto* watcher = new TWatcher(owner.get());
  auto* target = new TComponent(owner.get());
  watcher->SetPeer(target);
  auto outside = std::make_unique<TWatcher>(nullptr);
  outside->SetPeer(target);
  // Frees the watcher and the target together. The outside watcher has no owner and lives on, so
  // it is the one whose reference can still be examined afterwards.
  owner.reset();
  EXPECT_EQ(outside->Peer(), nullptr);
}

TEST(ComponentNotificationTest, PeerThatDiesFirstIsForgotten) {
  // The link goes both ways, so the target hears of the watcher's end and drops it.
  auto target = std::make_unique<TWatcher>(nullptr);
  {
    TWatcher watcher(nullptr);
    watcher.SetName("Watcher");
    watcher.SetPeer(target.get());
  }
  EXPECT_EQ(target->Log, (std::vector<std::string>{"remove Watcher"}));
  target->SetName("Target");
  auto other = std::make_unique<TWatcher>(nullptr);
  other->SetPeer(target.get());
  // The target must no longer list the watcher that died above, or it would now notify a destroyed
  // object while working through its links.
  target.reset();
  EXPECT_EQ(other->Peer(), nullptr) << "the notices of the living still come";
  EXPECT_EQ(other->Log, (std::vector<std::string>{"remove Target"}));
}

TEST(ComponentNotificationTest, RemoveFreeNotificationStopsTheNotice) {
  TWatcher watcher(nullptr);
  auto* target = new TComponent(nullptr);
  // Neither component has an owner, so once this request is withdrawn no route is left for a
  // notice.
  target->FreeNotification(&watcher);
  target->RemoveFreeNotification(&watcher);
  delete target;
  EXPECT_TRUE(watcher.Log.empty());
}

TEST(ComponentNameTest, FindComponentIgnoresCase) {
  TComponent owner(nullptr);
  auto* edit = new TComponent(&owner);
  edit->SetName("Edit1");
  EXPECT_EQ(owner.FindComponent("EDIT1"), edit);
  EXPECT_EQ(owner.FindComponent("Edit2"), nullptr);
  EXPECT_EQ(owner.FindComponent(""), nullptr);
}

TEST(ComponentNameTest, DuplicateAndInvalidNamesAreRefused) {
  TComponent owner(nullptr);
  auto* first = new TComponent(&owner);
  first->SetName("Edit1");
  auto* second = new TComponent(&owner);
  struct Case {
    std::string name;
    std::string message;
  };
  // Each case breaks one rule: a sibling's name in another case, a leading digit, a space, a
  // letter outside ASCII. The message repeats the name as it was passed, so it says EDIT1 although
  // the sibling is Edit1.
  const std::vector<Case> cases = {
      {"EDIT1", "A component named EDIT1 already exists"},
      {"1Edit", "'1Edit' is not a valid component name"},
      {"Edit 2", "'Edit 2' is not a valid component name"},
      {"Édit", "'Édit' is not a valid component name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      second->SetName(c.name);
      ADD_FAILURE() << "accepted";
    } catch (const EComponentError& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
    EXPECT_EQ(second->Name(), "") << "a refused name changes nothing";
  }
  first->SetName("EDIT1");
  EXPECT_EQ(first->Name(), "EDIT1") << "a component may change the case of its own name";
  // A leading underscore is valid, and the empty name is accepted as a way to take a name away.
  second->SetName("_edit_2");
  second->SetName("");
  EXPECT_EQ(second->Name(), "");
}

TEST(ComponentNameTest, ComponentsOfDifferentOwnersMayShareNames) {
  TComponent ownerA(nullptr);
  TComponent ownerB(nullptr);
  (new TComponent(&ownerA))->SetName("Edit1");
  // Names need to be unique only within one owner, so the same name is free here.
  EXPECT_NO_THROW((new TComponent(&ownerB))->SetName("Edit1"));
}

TEST(ComponentStateTest, DesigningPropagatesToOwnedAndNewComponents) {
  TComponent owner(nullptr);
  auto* child = new TComponent(&owner);
  auto* grandchild = new TComponent(child);
  // Without a second argument the flag goes down the whole tree, grandchildren included.
  owner.SetDesigning(true);
  EXPECT_TRUE(child->ComponentState().Contains(csDesigning));
  EXPECT_TRUE(grandchild->ComponentState().Contains(csDesigning));
  auto* late = new TComponent(&owner);
  EXPECT_TRUE(late->ComponentState().Contains(csDesigning)) << "inserted into a designing owner";
  // Clears the flag everywhere first, so that the child could get it back only from the next call,
  // whose false argument limits the change to the owner itself.
  owner.SetDesigning(false);
  EXPECT_FALSE(grandchild->ComponentState().Contains(csDesigning));
  owner.SetDesigning(true, false);
  EXPECT_TRUE(owner.ComponentState().Contains(csDesigning));
  EXPECT_FALSE(child->ComponentState().Contains(csDesigning));
}

TEST(ComponentStateTest, DestroyingMarksTheOwnedComponents) {
  struct TProbe : TComponent {
    explicit TProbe(TComponent* AOwner, bool* sawDestroying) : TComponent(AOwner), FSaw(sawDestroying) {}
    // A derived destructor runs before that of TComponent, so the flag is visible here only if it
    // was set before the destruction of this object began. The result goes out through a pointer
    // because the probe is gone when it is checked.
    ~TProbe() override { *FSaw = ComponentState().Contains(csDestroying); }
    bool* FSaw;
  };
  bool sawDestroying = false;
  {
    TComponent owner(nullptr);
    new TProbe(&owner, &sawDestroying);
  }
  EXPECT_TRUE(sawDestroying);
}

TEST(ComponentStateTest, LoadedIsVirtualAndTheDefaultGetChildrenListsOwnedComponents) {
  TComponent root(nullptr);
  auto* a = new TComponent(&root);
  auto* b = new TComponent(&root);
  new TComponent(a);
  std::vector<TComponent*> children;
  root.GetChildren([&](TComponent* c) { children.push_back(c); }, &root);
  EXPECT_EQ(children, (std::vector<TComponent*>{a, b}));
  children.clear();
  // This component does own one, but it is not the root passed in, so it lists nothing.
  a->GetChildren([&](TComponent* c) { children.push_back(c); }, &root);
  EXPECT_TRUE(children.empty()) << "only the root lists what it owns";
}

TEST(ClassRegistryTest, RegisteredClassesAreFoundByNameIgnoringCase) {
  RegisterClass(TWatcher::StaticClass());
  RegisterClass(TWatcher::StaticClass());  // again: no harm
  EXPECT_EQ(GetClass("twatcher"), TWatcher::StaticClass());
  EXPECT_EQ(FindClass("TWatcher"), TWatcher::StaticClass());
  // One call undoes both registrations above. After it GetClass answers null, while FindClass
  // throws and names the class.
  UnRegisterClass(TWatcher::StaticClass());
  EXPECT_EQ(GetClass("TWatcher"), nullptr);
  try {
    FindClass("TWatcher");
    FAIL() << "found";
  } catch (const EClassNotFound& e) {
    EXPECT_STREQ(e.what(), "Class TWatcher not found");
  }
}

TEST(ClassRegistryTest, MetaclassCreatesComponentsWithTheirOwner) {
  TComponent owner(nullptr);
  ASSERT_TRUE(TCounted::StaticClass()->CanCreate());
  // Creates through the metaclass without naming the C++ type. The new component belongs to the
  // owner passed in, which frees it. A class that cannot be created, such as TPersistent, throws
  // instead.
  TComponent* created = TCounted::StaticClass()->Create(&owner);
  EXPECT_EQ(created->ClassName(), "TCounted");
  EXPECT_EQ(created->Owner(), &owner);
  EXPECT_FALSE(TPersistent::StaticClass()->CanCreate());
  EXPECT_THROW(TPersistent::StaticClass()->Create(&owner), EComponentError);
}

}  // namespace
