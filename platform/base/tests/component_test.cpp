/*
 * Tests the ownership and notification rules of components. Owners free what they own, free
 * notifications clear references when a component goes, and names are identifiers that are unique
 * among siblings regardless of case. Each helper class overrides Notification to record or react
 * to opRemove, calling the base version first so the base bookkeeping still runs. Probe also logs
 * its own destruction into a shared vector, so tests can check the order in which components are
 * freed.
 */
#include "platform/base/component.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

// Records its own destruction and clears its reference when the referenced one goes.
class Probe : public TComponent {
 public:
  Probe(TComponent* owner, std::vector<std::string>* log, std::string label)
      : TComponent(owner), log_(log), label_(std::move(label)) {}
  ~Probe() override {
    // Freeing the owned components here, before the label is logged, puts every child's line ahead
    // of its owner's.
    DestroyComponents();
    log_->push_back("free " + label_);
  }

  void SetPartner(TComponent* partner) {
    // Dropping the old link first stops the previous partner from notifying this probe once it no
    // longer refers to it.
    if (partner_ != nullptr) partner_->RemoveFreeNotification(this);
    partner_ = partner;
    if (partner_ != nullptr) partner_->FreeNotification(this);
  }
  TComponent* Partner() const { return partner_; }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    // Clearing the pointer when the partner is removed keeps Partner from dangling.
    if (operation == opRemove && component == partner_) partner_ = nullptr;
  }

 private:
  std::vector<std::string>* log_;
  std::string label_;
  TComponent* partner_ = nullptr;
};

TEST(Component, OwnerFreesItsComponentsLastCreatedFirst) {
  std::vector<std::string> log;
  auto* owner = new Probe(nullptr, &log, "owner");
  new Probe(owner, &log, "a");
  auto* b = new Probe(owner, &log, "b");
  new Probe(b, &log, "b1");
  EXPECT_EQ(owner->ComponentCount(), 2);
  delete owner;
  // b frees b1 before logging itself, and the owner frees b before a, the reverse of the order
  // they were created in.
  EXPECT_EQ(log, (std::vector<std::string>{"free b1", "free b", "free a", "free owner"}));
}

// Frees its victim when told of a sibling going.
class Freer : public TComponent {
 public:
  using TComponent::TComponent;
  TComponent* Victim = nullptr;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    // std::exchange clears Victim before the delete, so a later notification does not free it
    // again.
    if (operation == opRemove && Victim != nullptr) delete std::exchange(Victim, nullptr);
  }
};

TEST(Component, ASiblingFreedDuringANotificationIsNotToldAfterwards) {
  std::vector<std::string> log;
  TComponent owner(nullptr);
  auto* freer = new Freer(&owner);
  freer->Victim = new Probe(&owner, &log, "victim");
  auto* after = new Probe(&owner, &log, "after");
  auto* watched = new TComponent(&owner);
  after->SetPartner(watched);
  // Deleting watched notifies the owner's components. The freer deletes the victim during that
  // pass, and the loop must then skip the freed victim and still reach after.
  delete watched;
  EXPECT_EQ(log, std::vector<std::string>{"free victim"});
  EXPECT_EQ(after->Partner(), nullptr);
  // Only freer and after remain, in that order.
  EXPECT_EQ(owner.ComponentCount(), 2);
  EXPECT_EQ(owner.Components(1), after);
}

TEST(Component, FreedComponentLeavesNoDanglingReference) {
  std::vector<std::string> log;
  TComponent form(nullptr);
  TComponent other_module(nullptr);
  auto* holder = new Probe(&form, &log, "holder");
  auto* sibling = new Probe(&form, &log, "sibling");
  auto* foreign = new Probe(&other_module, &log, "foreign");

  holder->SetPartner(sibling);
  // The link clears the reference both for a sibling under the same owner and for a component of
  // another owner.
  delete sibling;
  EXPECT_EQ(holder->Partner(), nullptr);

  holder->SetPartner(foreign);
  delete foreign;
  EXPECT_EQ(holder->Partner(), nullptr);
}

// Keeps the components that registered with it, as a list keeps the views that show it.
class Registry : public TComponent {
 public:
  using TComponent::TComponent;
  std::vector<TComponent*> watchers;

  void Register(TComponent* watcher) {
    watchers.push_back(watcher);
    FreeNotification(watcher);
  }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    // std::erase drops the watcher that is going.
    if (operation == opRemove) std::erase(watchers, component);
  }
};

TEST(Component, AWatchedComponentHearsItsWatcherGoUnderTheSameOwnerAndAnother) {
  TComponent form(nullptr);
  TComponent other_module(nullptr);
  Registry* registry = new Registry(&form);
  auto* sibling = new TComponent(&form);
  auto* foreign = new TComponent(&other_module);
  registry->Register(sibling);
  registry->Register(foreign);
  delete sibling;
  delete foreign;
  // Both removals reach the registry, so the link made by FreeNotification reports in both
  // directions and across owners.
  EXPECT_TRUE(registry->watchers.empty());
}

// Counts the removals it hears of, as a sibling.
class RemovalCounter : public TComponent {
 public:
  using TComponent::TComponent;
  int heard = 0;

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == opRemove) ++heard;
  }
};

TEST(Component, OnlyComponentsInAWatchReachTheirSiblingsWhenTheyGo) {
  std::vector<std::string> log;
  RemovalCounter owner(nullptr);
  auto* sibling = new RemovalCounter(&owner);
  auto* inner = new RemovalCounter(sibling);
  delete new TComponent(&owner);  // nobody refers to it: only its owner hears
  EXPECT_EQ(owner.heard, 1);
  EXPECT_EQ(sibling->heard, 0);
  EXPECT_EQ(inner->heard, 0);

  auto* holder = new Probe(&owner, &log, "holder");
  auto* watched = new Probe(&owner, &log, "watched");
  holder->SetPartner(watched);
  delete watched;  // the owner passes the news on to every owned component, at any depth
  EXPECT_EQ(holder->Partner(), nullptr);
  EXPECT_EQ(sibling->heard, 1);
  EXPECT_EQ(inner->heard, 1);
}

TEST(Component, HolderFreedFirstIsForgottenByTheReferencedComponent) {
  std::vector<std::string> log;
  TComponent module(nullptr);
  auto* target = new Probe(&module, &log, "target");
  {
    // The holder is destroyed at the end of this block while target still lives, so its
    // destruction has to undo the link it made.
    Probe holder(nullptr, &log, "holder");
    holder.SetPartner(target);
  }
  delete target;  // must not notify the holder that is already gone (ASan checks)
  SUCCEED();
}

TEST(Component, NamesAreValidIdentifiersUniqueAmongSiblings) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName(u"Button1");
  // Uniqueness ignores case, and a name may not start with a digit.
  EXPECT_THROW(b->SetName(u"button1"), EComponentError);
  EXPECT_THROW(b->SetName(u"1Button"), EComponentError);
  b->SetName(u"Button2");
  // FindComponent ignores case as well.
  EXPECT_EQ(owner.FindComponent(u"BUTTON2"), b);
  EXPECT_EQ(owner.FindComponent(u"missing"), nullptr);
  a->SetName(u"BUTTON1");  // a new spelling of its own name is allowed
  EXPECT_EQ(b->ComponentIndex(), 1);
}

TEST(Component, FindComponentFollowsRenamesMovesAndRemovals) {
  TComponent owner(nullptr);
  TComponent other(nullptr);
  auto* a = new TComponent(&owner);
  a->SetName(u"Edit1");
  // After a rename, only the new name is found.
  a->SetName(u"Name");
  EXPECT_EQ(owner.FindComponent(u"Edit1"), nullptr);
  a->SetName(u"NAME");
  EXPECT_EQ(owner.FindComponent(u"name"), a);

  auto* b = new TComponent(&other);
  b->SetName(u"name");
  try {
    // Taking in b would put two components named name under one owner, so InsertComponent raises
    // and leaves b with its old owner.
    owner.InsertComponent(b);
    ADD_FAILURE() << "a second component named name was taken in";
  } catch (const EComponentError& e) {
    EXPECT_EQ(e.Message(), u"A component named name already exists");
  }
  EXPECT_EQ(b->Owner(), &other);
  EXPECT_EQ(other.FindComponent(u"Name"), b);

  // An empty name takes the component out of name lookup, which frees the name for b.
  a->SetName(u"");
  EXPECT_EQ(owner.FindComponent(u"NAME"), nullptr);
  // InsertComponent moves b from other to owner, so only owner finds it afterwards.
  owner.InsertComponent(b);
  EXPECT_EQ(other.FindComponent(u"name"), nullptr);
  EXPECT_EQ(owner.FindComponent(u"Name"), b);
  delete b;
  // Freeing b removes its name from the owner's lookup.
  EXPECT_EQ(owner.FindComponent(u"Name"), nullptr);
  a->SetName(u"name");  // the freed component's name is free again
  EXPECT_EQ(owner.FindComponent(u"NAME"), a);
}

TEST(Component, OwnerHearsInsertAndRemove) {
  struct Listener : TComponent {
    using TComponent::TComponent;
    std::vector<TOperation> seen;
    void Notification(TComponent* c, TOperation op) override {
      TComponent::Notification(c, op);
      seen.push_back(op);
    }
  };
  Listener owner(nullptr);
  auto* sibling = new Listener(&owner);
  // The owner also heard the sibling being created, so its record is cleared before the sequence
  // that is checked.
  owner.seen.clear();
  auto* child = new TComponent(&owner);
  delete child;
  EXPECT_EQ(owner.seen, (std::vector<TOperation>{opInsert, opRemove}));
  EXPECT_TRUE(sibling->seen.empty()) << "an unwatched component's coming and going";
  // Only the sibling is left.
  EXPECT_EQ(owner.ComponentCount(), 1);
}

TEST(Persistent, AssignFromAForeignClassRaises) {
  TPersistent a;
  TComponent b(nullptr);
  EXPECT_THROW(a.Assign(&b), EConvertError);
  // A null source raises as well.
  EXPECT_THROW(a.Assign(nullptr), EConvertError);
  // Is accepts the object's own class and its ancestors, and ClassName gives the declared class
  // name.
  EXPECT_TRUE(b.Is<TPersistent>());
  EXPECT_FALSE(a.Is<TComponent>());
  EXPECT_EQ(b.ClassName(), u"TComponent");
}

}  // namespace
}  // namespace vcl
