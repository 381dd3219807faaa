#pragma once
// Components: named objects that own other components and hear when referenced ones go away.

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/base/liveness.h"
#include "platform/base/object.h"
#include "platform/base/set.h"

namespace vcl {

enum TComponentStateMember {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,
  csInline,
  csDesignInstance,
};
using TComponentState = Set<TComponentStateMember>;

enum TComponentStyleMember { csInheritable, csCheckPropAvail, csSubComponent, csTransient };
using TComponentStyle = Set<TComponentStyleMember>;

enum TOperation { opInsert, opRemove };

// An owner frees the components it owns, last created first. A component that keeps a
// plain reference to another calls FreeNotification on it and clears the reference in
// Notification(…, opRemove). Classes whose Notification must still run as their own
// class while owned components go away call DestroyComponents() in their destructor.
class TComponent : public TPersistent {
  VCL_DECLARE_CLASS(TComponent)

  explicit TComponent(TComponent* owner);
  ~TComponent() override;

  TComponent* Owner() const { return owner_; }
  TPersistent* GetOwner() const override { return owner_; }

  const String& Name() const { return name_; }
  // Raises EComponentError for an invalid identifier or a name a sibling already has.
  virtual void SetName(const String& name);

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  // Case-insensitive search among the owned components.
  TComponent* FindComponent(StringView name) const;
  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  void DestroyComponents();

  void FreeNotification(TComponent* component);
  void RemoveFreeNotification(TComponent* component);

  TComponentState ComponentState() const { return state_; }
  TComponentStyle ComponentStyle() const { return style_; }
  void SetDesigning(bool designing);

  intptr_t Tag() const { return tag_; }
  void SetTag(intptr_t tag) { tag_ = tag; }

  // Marks the start and the end of reading this component from a stream.
  void BeginLoading();
  virtual void Loaded();
  // Leaves the loading state without Loaded, when reading failed.
  void AbortLoading();

  // The tree a form file stores. A component with a parent (a control placed in another) is
  // written under its parent, one without under the root. GetChildren names the components
  // stored inside this one: by default, a root's owned components that have no parent.
  // Reading calls SetParentComponent on every component with the component it is stored
  // inside (the root for top-level ones); controls take it as their parent.
  virtual bool HasParent() const { return false; }
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent* parent);
  virtual void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const;

  // The form methods that event properties were bound to by name, so they are written back.
  // An empty method name forgets the binding.
  void SetEventMethodName(StringView event, StringView method);
  String EventMethodName(StringView event) const;

  // Taken before a call out to a handler or a message; false afterwards once this component
  // was freed meanwhile (or its destructor has begun: see EndLiveness).
  TLiveness::TWatch Watch() const { return liveness_.Watch(); }

 protected:
  // Hears of components inserted into or removed from this one's ownership and of
  // free-notified components going away; passes on to the owned components only the removal
  // of a component in a watch (either side of a FreeNotification), so an owner of many
  // components takes each one in and lets it go without a walk over the others.
  virtual void Notification(TComponent* component, TOperation operation);
  // Sets csDestroying here and in every owned component.
  void Destroying();
  void SetComponentState(TComponentState state) { state_ = state; }
  void SetComponentStyle(TComponentStyle style) { style_ = style; }
  virtual void ValidateRename(TComponent* component, StringView current, StringView next) const;

  // Calls an event handler, when one is set, and answers whether this component outlived it:
  // a handler may free its sender, so every step after a call out reads
  // `if (!FireEvent(on_click_, this)) return;`. The handler runs from a copy, so freeing the
  // slot with its component leaves the running handler intact.
  template <class Handler, class... Args>
  bool FireEvent(const Handler& handler, Args&&... args) {
    if (!handler) return true;
    const TLiveness::TWatch alive = liveness_.Watch();
    const Handler running = handler;
    running(std::forward<Args>(args)...);
    return static_cast<bool>(alive);
  }
  // Runs a step that may call out, such as an inherited method firing an event, and answers
  // whether this component outlived it: `if (!Survives([&] { TBase::DoEnter(); })) return;`.
  template <class Step>
  bool Survives(Step&& step) {
    const TLiveness::TWatch alive = liveness_.Watch();
    std::forward<Step>(step)();
    return static_cast<bool>(alive);
  }
  // Makes every watch read false from now on; a destructor whose own clean-up calls out
  // calls it first, so the steps after those calls see the component as gone.
  void EndLiveness() { liveness_.End(); }

 private:
  void Insert(TComponent* component);
  void Remove(TComponent* component);
  void AddFreeNotifier(TComponent* component);
  void DropFreeNotifier(TComponent* component);
  void IndexName(TComponent* component);
  void UnindexName(TComponent* component);

  TComponent* owner_ = nullptr;
  String name_;
  std::vector<TComponent*> components_;
  // The named owned components by their names, which compare as SameText does; each key views
  // the name of its component, which leaves the index before its name changes.
  std::unordered_map<StringView, TComponent*, TextHash, SameTextEqual> names_;
  // Counts components leaving this owner, so a notification walk knows when to look again.
  uint64_t removals_ = 0;
  std::vector<TComponent*> free_notifies_;
  TComponentState state_;
  TComponentStyle style_{csInheritable};
  std::vector<std::pair<String, String>> event_methods_;
  intptr_t tag_ = 0;
  TLiveness liveness_;
};

bool IsValidIdent(StringView ident);

}  // namespace vcl
