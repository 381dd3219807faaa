/*
 * Keeps the ownership tree of components. Each owner holds its owned components in creation order,
 * along with a case-insensitive index of their names, and frees them last first when it goes. Free
 * notification links a pair of components so that whichever is destroyed first tells the other
 * through Notification(…, opRemove). Between siblings, the owner passes that news on instead. The
 * destructor ends liveness, flags the subtree as destroying, tells its free-notify partners, frees
 * owned components and finally leaves its own owner, in that order.
 */
#include "platform/base/component.h"

#include <algorithm>
#include <iterator>

#include "platform/base/exceptions.h"

namespace vcl {

VCL_IMPLEMENT_CLASS(TComponent, TPersistent)

TComponent* detail::OwnerAsComponent(TObject* owner) {
  // A null owner means the component is unowned; any non-component owner raises EInvalidCast.
  if (owner == nullptr) return nullptr;
  auto* component = dynamic_cast<TComponent*>(owner);
  if (component == nullptr) throw EInvalidCast(u"The owner of a component must be a component");
  return component;
}

// ASCII only: a letter or underscore first, then letters, digits or underscores, so "Button1"
// passes while "1Button", "" and "é" fail.
bool IsValidIdent(StringView ident) {
  if (ident.empty()) return false;
  auto alpha = [](char16_t c) {
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
  };
  if (!alpha(ident[0])) return false;
  return std::all_of(ident.begin() + 1, ident.end(),
                     [&](char16_t c) { return alpha(c) || (c >= u'0' && c <= u'9'); });
}

TComponent::TComponent(TComponent* owner) {
  // Here the new component is still only a TComponent, so the owner's Notification(…, opInsert)
  // sees it before any derived constructor has run.
  if (owner != nullptr) owner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Ended first, so any watch taken by a handler during the steps below already reads false.
  liveness_.End();
  Destroying();
  while (!free_notifies_.empty()) {
    TComponent* other = free_notifies_.back();
    // Popped before the calls, so the loop always shrinks the list even when the partner's
    // Notification calls back into RemoveFreeNotification.
    free_notifies_.pop_back();
    other->DropFreeNotifier(this);
    other->Notification(this, opRemove);
  }
  DestroyComponents();
  if (owner_ != nullptr) owner_->RemoveComponent(this);
}

TComponent* TComponent::Components(int index) const {
  // For example, index 3 with three owned components raises EListError naming 3.
  if (index < 0 || index >= ComponentCount()) {
    throw EListError(u"List index out of bounds (" + IntToStr(index) + u")");
  }
  return components_[static_cast<size_t>(index)];
}

// A linear search through the owner's list; it answers -1 when the component has no owner.
int TComponent::ComponentIndex() const {
  if (owner_ == nullptr) return -1;
  const auto& siblings = owner_->components_;
  const auto it = std::find(siblings.begin(), siblings.end(), this);
  return it == siblings.end() ? -1 : static_cast<int>(it - siblings.begin());
}

TComponent* TComponent::FindComponent(StringView name) const {
  // Empty names never enter the index, so an empty name answers nullptr without a lookup.
  if (name.empty()) return nullptr;
  const auto found = names_.find(name);
  return found == names_.end() ? nullptr : found->second;
}

void TComponent::ValidateRename(TComponent* component, StringView current, StringView next) const {
  // Keeping a name while changing only its case is allowed, but "BUTTON1" clashes with a sibling
  // named "Button1" because FindComponent ignores case.
  if (component != nullptr && !SameText(current, next) && FindComponent(next) != nullptr) {
    throw EComponentError(u"A component named " + String(next) + u" already exists");
  }
}

void TComponent::SetName(const String& name) {
  if (name == name_) return;
  if (!name.empty() && !IsValidIdent(name)) {
    throw EComponentError(u"'" + name + u"' is not a valid component name");
  }
  if (owner_ == nullptr) {
    name_ = name;
    return;
  }
  // Validation runs before unindexing, so a refused rename leaves the index as it was. Unindexing
  // must come before name_ changes because each index key views name_.
  owner_->ValidateRename(this, name_, name);
  owner_->UnindexName(this);
  name_ = name;
  owner_->IndexName(this);
}

void TComponent::InsertComponent(TComponent* component) {
  if (component == nullptr) return;
  // Checked against this owner with an empty current name, so a clash raises before the component
  // leaves its old owner.
  if (!component->name_.empty()) ValidateRename(component, u"", component->name_);
  if (component->owner_ != nullptr) component->owner_->RemoveComponent(component);
  Insert(component);
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  if (component == nullptr || component->owner_ != this) return;
  // The owner is told before removal, so its handler still finds the component in the list and
  // index.
  Notification(component, opRemove);
  Remove(component);
}

void TComponent::Insert(TComponent* component) {
  // Appending keeps creation order, which is what lets DestroyComponents free the last created
  // first.
  components_.push_back(component);
  component->owner_ = this;
  IndexName(component);
}

void TComponent::Remove(TComponent* component) {
  // Components mostly go last first, so the search starts at the end.
  const auto found = std::find(components_.rbegin(), components_.rend(), component);
  // std::next(found).base() is the forward iterator to the element the reverse iterator found.
  if (found != components_.rend()) components_.erase(std::next(found).base());
  UnindexName(component);
  component->owner_ = nullptr;
  // Lets a running Notification walk see that its snapshot may hold components that have since
  // left.
  ++removals_;
}

void TComponent::IndexName(TComponent* component) {
  // emplace never replaces an existing key; ValidateRename keeps duplicates out.
  if (!component->name_.empty()) names_.emplace(component->name_, component);
}

void TComponent::UnindexName(TComponent* component) {
  if (component->name_.empty()) return;
  const auto found = names_.find(component->name_);
  // Erases the entry only when it maps to this component, so another component with the same name
  // keeps its entry.
  if (found != names_.end() && found->second == component) names_.erase(found);
}

void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* last = components_.back();
    // Removed before the notification and the delete, so the owner hears of a component that is
    // already out of its list and index. The back is read again each time because a handler may
    // free others.
    Remove(last);
    Notification(last, opRemove);
    delete last;
  }
}

void TComponent::Destroying() {
  // The flag doubles as a guard, so the recursion marks the whole subtree once, before anything is
  // freed.
  if (state_.Contains(csDestroying)) return;
  state_ << csDestroying;
  for (TComponent* c : components_) c->Destroying();
}

void TComponent::Notification(TComponent* component, TOperation operation) {
  // The base ignores insertions; for a removal it first cuts any free-notify link with the leaving
  // component on both sides.
  if (operation == opInsert) return;
  if (component != nullptr) {
    RemoveFreeNotification(component);
    // Only a component that was watched or watched another can be referred to by one that
    // this component owns; the others go without a walk over every owned component.
    if (!component->state_.Contains(csFreeNotification)) return;
  }
  // A handler may free components: walk a copy, and once any has left, skip those gone.
  const std::vector<TComponent*> owned = components_;
  // Until the count changes, no lookup is needed. For example, with 100 owned components and none
  // leaving during the walk, each is notified without a search.
  const uint64_t removals = removals_;
  for (TComponent* c : owned) {
    // The leaving component is not told of its own removal.
    if (c == component) continue;
    if (removals_ != removals &&
        std::find(components_.begin(), components_.end(), c) == components_.end())
      continue;
    c->Notification(component, operation);
  }
}

void TComponent::FreeNotification(TComponent* component) {
  if (component == nullptr || component == this) return;
  // Unowned components, or components under different owners, link both ways so either destructor
  // reaches the other. Siblings skip the link because the owner's walk covers them.
  if (owner_ == nullptr || component->owner_ != owner_) {
    AddFreeNotifier(component);
    component->AddFreeNotifier(this);
  }
  // Between components of one owner the owner passes the news on, to both sides.
  state_ << csFreeNotification;
  // The flag is never cleared here, so later removals of either component keep reaching the
  // owner's walk.
  component->state_ << csFreeNotification;
}

void TComponent::RemoveFreeNotification(TComponent* component) {
  if (component == nullptr) return;
  DropFreeNotifier(component);
  component->DropFreeNotifier(this);
}

void TComponent::AddFreeNotifier(TComponent* component) {
  // At most one entry per partner, so a repeated FreeNotification adds nothing.
  if (std::find(free_notifies_.begin(), free_notifies_.end(), component) == free_notifies_.end()) {
    free_notifies_.push_back(component);
  }
}

void TComponent::DropFreeNotifier(TComponent* component) {
  // Removes every occurrence of component.
  std::erase(free_notifies_, component);
}

void TComponent::SetDesigning(bool designing) {
  if (designing) {
    state_ << csDesigning;
  } else {
    state_ >> csDesigning;
  }
  // Applied to the whole owned subtree, in both directions.
  for (TComponent* c : components_) c->SetDesigning(designing);
}

void TComponent::BeginLoading() {
  state_ << csLoading << csReading;
}

void TComponent::Loaded() {
  // Clears the same flags as AbortLoading; only Loaded is virtual, so overrides run on success
  // alone.
  state_ >> csLoading >> csReading;
}

void TComponent::AbortLoading() {
  state_ >> csLoading >> csReading;
}

// The base takes no parent; controls override this.
void TComponent::SetParentComponent(TComponent*) {}

void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const {
  // Answers only for itself as root. Owned components that have a parent are reported by that
  // parent instead.
  if (root != this) return;
  for (TComponent* c : components_) {
    if (!c->HasParent()) proc(c);
  }
}

void TComponent::SetEventMethodName(StringView event, StringView method) {
  const auto same = [&](const auto& binding) { return SameText(binding.first, event); };
  // Any earlier binding of the event, in any case, is dropped first, so each event keeps at most
  // one binding.
  std::erase_if(event_methods_, same);
  if (!method.empty()) event_methods_.emplace_back(String(event), String(method));
}

String TComponent::EventMethodName(StringView event) const {
  for (const auto& [name, method] : event_methods_) {
    // The first case-insensitive match; an unbound event gets an empty String.
    if (SameText(name, event)) return method;
  }
  return {};
}

}  // namespace vcl
