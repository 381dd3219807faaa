#pragma once
// A list of values, in the order they were added or kept sorted; when sorted, Duplicates
// decides what an equal value does. A full list drops the value added longest ago or refuses.

#include <functional>

#include "core/zkt_value_container.h"

namespace vcl {
// The string lists' duplicate rule, named for form files.
VCL_ENUM_IDENTS(TDuplicates, dupIgnore, dupAccept, dupError)
}  // namespace vcl

namespace zkt {

// Sets result below, at or above 0 as a orders before, with or after b.
using TZKTCompareValuesEvent =
    std::function<void(vcl::TObject* sender, const String& a, const String& b, int& result)>;

class TZKTListComponent : public TZKTValueContainer {
  VCL_DECLARE_CLASS(TZKTListComponent)

  explicit TZKTListComponent(TComponent* owner) : TZKTValueContainer(owner) {}

  // Answers the index the value took: in a sorted list, an equal value's index under
  // dupIgnore; -1 when the list is full and refuses. Raises EConvertError for a value that
  // does not convert to ValueType and, sorted under dupError, EListError for an equal value.
  int Add(vcl::StringView value);
  // Sorted: true with the index of the first equal value, else false with the index the value
  // would take. Unsorted: the first equal value's index, else false and -1.
  bool Find(vcl::StringView value, int& index) const;
  String Value(int index) const;
  void Delete(int index);
  // Orders the values once (equal ones keep their order), by OnCompare when set.
  void Sort();

  bool Sorted() const { return sorted_; }
  void SetSorted(bool sorted);
  vcl::TDuplicates Duplicates() const { return duplicates_; }
  void SetDuplicates(vcl::TDuplicates duplicates) { duplicates_ = duplicates; }
  const TZKTCompareValuesEvent& OnCompare() const { return on_compare_; }
  void SetOnCompare(TZKTCompareValuesEvent handler);

 protected:
  void Loaded() override;

 private:
  int Compare(const String& a, const String& b) const;
  // The first index whose value orders after canonical (or at or after it, when strict).
  int Bound(const String& canonical, bool after_equal) const;

  bool sorted_ = false;
  vcl::TDuplicates duplicates_ = vcl::dupIgnore;
  TZKTCompareValuesEvent on_compare_;
};

}  // namespace zkt
