/*
 * Keeps a value container's items either in the order they were added or sorted. Values are
 * converted to canonical form before comparing. Compare uses OnCompare when it is set, else the
 * value type's own comparison. In a sorted list Add and Find search Items by bisection. Setting
 * Sorted, replacing OnCompare or finishing loading sorts again; during loading the sort waits for
 * Loaded.
 */
#include "core/zkt_list_component.h"

#include <algorithm>
#include <numeric>
#include <vector>

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTListComponent, TZKTValueContainer)
VCL_PUBLISH(TZKTListComponent, p) {
  using L = TZKTListComponent;
  p.Bool(u"Sorted", &L::Sorted, &L::SetSorted).Default(false);
  p.Enum(u"Duplicates", &L::Duplicates, &L::SetDuplicates).Default(vcl::dupIgnore);
  p.Event(u"OnCompare", &L::OnCompare, &L::SetOnCompare);
}

int TZKTListComponent::Compare(const String& a, const String& b) const {
  if (!on_compare_) return CompareValues(ValueType(), a, b);
  int result = 0;
  on_compare_(const_cast<TZKTListComponent*>(this), a, b, result);
  return result;
}

// Bisection that relies on the list being sorted by Compare. after_equal false gives the first
// index not ordering before canonical; true gives the first ordering after it. Example: values
// 1,3,3,5 with canonical 3 give 1 and 3.
int TZKTListComponent::Bound(const String& canonical, bool after_equal) const {
  int low = 0;
  int high = Count();
  while (low < high) {
    const int middle = low + (high - low) / 2;
    const int order = Compare(Items().Get(middle), canonical);
    if (order < 0 || (after_equal && order == 0)) {
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  return low;
}

int TZKTListComponent::Add(vcl::StringView value) {
  const String canonical = Converted(value);
  int index = Count();
  if (sorted_) {
    int equal = 0;
    if (Find(canonical, equal)) {
      if (duplicates_ == vcl::dupIgnore) return equal;
      if (duplicates_ == vcl::dupError) {
        throw vcl::EListError(u"The list already holds " + canonical);
      }
    }
    // The upper bound puts a value accepted under dupAccept after its equals.
    index = Bound(canonical, true);
  }
  index = InsertValue(index, canonical);
  // Change is skipped when InsertValue answers -1, i.e. a full list that refuses.
  if (index >= 0) Change();
  return index;
}

bool TZKTListComponent::Find(vcl::StringView value, int& index) const {
  const String canonical = Converted(value);
  if (sorted_) {
    index = Bound(canonical, false);
    return index < Count() && Compare(Items().Get(index), canonical) == 0;
  }
  // An unsorted list is searched from the front, so the first equal value wins.
  for (index = 0; index < Count(); ++index) {
    if (Compare(Items().Get(index), canonical) == 0) return true;
  }
  index = -1;
  return false;
}

String TZKTListComponent::Value(int index) const {
  return Items().Get(index);
}

void TZKTListComponent::Delete(int index) {
  if (index < 0 || index >= Count()) {
    throw vcl::EListError(u"List index out of bounds (" + vcl::IntToStr(index) + u")");
  }
  TakeValue(index);
  Change();
}

void TZKTListComponent::Sort() {
  // Sorts a permutation of positions, not the values. The stable sort keeps equal values in their
  // order, and a permutation still in order means nothing changes and no notification is sent.
  std::vector<int> positions(static_cast<size_t>(Count()));
  std::iota(positions.begin(), positions.end(), 0);
  std::stable_sort(positions.begin(), positions.end(),
                   [this](int a, int b) { return Compare(Items().Get(a), Items().Get(b)) < 0; });
  if (std::is_sorted(positions.begin(), positions.end())) return;
  Reorder(positions);
  Change();
}

void TZKTListComponent::SetSorted(bool sorted) {
  if (sorted == sorted_) return;
  sorted_ = sorted;
  // While loading, Loaded sorts once at the end instead.
  if (sorted_ && !ComponentState().Contains(vcl::csLoading)) Sort();
}

void TZKTListComponent::SetOnCompare(TZKTCompareValuesEvent handler) {
  on_compare_ = std::move(handler);
  if (sorted_ && !ComponentState().Contains(vcl::csLoading)) Sort();
}

void TZKTListComponent::Loaded() {
  TZKTValueContainer::Loaded();
  if (sorted_) Sort();
}

}  // namespace zkt
