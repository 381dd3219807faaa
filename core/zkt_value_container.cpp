/*
 * Keeps values as canonical text, with a parallel list of arrival ages, and gives subclasses the
 * steps to insert, take and reorder them. Every value that enters passes ConvertValue for the
 * current type; form loading fills the list raw, and Loaded converts all of it at the end. Ages
 * are drawn from next_age_ and only grow, which lets InsertValue find the oldest value to drop
 * once MaxCount is reached.
 */
#include "core/zkt_value_container.h"

#include <algorithm>

#include "platform/base/published.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTValueContainer, TZKTCustomComponent)
VCL_PUBLISH(TZKTValueContainer, p) {
  using C = TZKTValueContainer;
  // The type comes before the values so that reading converts them as that type.
  p.Enum(u"ValueType", &C::ValueType, &C::SetValueType).Default(vtString);
  p.Int(u"MaxCount", &C::MaxCount, &C::SetMaxCount).Default(0);
  p.Enum(u"OverflowMode", &C::OverflowMode, &C::SetOverflowMode).Default(omRefuse);
  p.Object(u"Items", &C::StoredItems);
  p.Event(u"OnChange", &C::OnChange, &C::SetOnChange);
}

String ConvertValue(TZKTValueType type, vcl::StringView text) {
  switch (type) {
    case vtString:
      return String(text);
    case vtInteger: {
      int64_t value = 0;
      // Example: " 42 " becomes "42".
      if (!vcl::TryStrToInt(vcl::Trim(text), value)) {
        throw vcl::EConvertError(u"'" + String(text) + u"' is not a whole number");
      }
      return vcl::IntToStr(value);
    }
    case vtFloat: {
      double value = 0;
      if (!vcl::TryStrToFloat(vcl::Trim(text), value)) {
        throw vcl::EConvertError(u"'" + String(text) + u"' is not a number");
      }
      return vcl::FloatToStr(value);
    }
    case vtBoolean: {
      const String trimmed = vcl::Trim(text);
      // Example: " true " and "1" both give "True"; "yes" raises.
      if (vcl::SameText(trimmed, u"True") || trimmed == u"1") return u"True";
      if (vcl::SameText(trimmed, u"False") || trimmed == u"0") return u"False";
      throw vcl::EConvertError(u"'" + String(text) + u"' is not True or False");
    }
  }
  // Reached only for a type value outside the enumeration; the text passes unchanged.
  return String(text);
}

int CompareValues(TZKTValueType type, vcl::StringView a, vcl::StringView b) {
  switch (type) {
    case vtInteger: {
      // Text that does not parse counts as 0, so it sorts with zero instead of raising.
      const int64_t x = vcl::StrToIntDef(a, 0);
      const int64_t y = vcl::StrToIntDef(b, 0);
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    case vtFloat: {
      double x = 0;
      double y = 0;
      vcl::TryStrToFloat(a, x);
      vcl::TryStrToFloat(b, y);
      return x < y ? -1 : (x > y ? 1 : 0);
    }
    case vtBoolean:
      // True counts as 1 and anything else as 0, so the result is -1, 0 or 1, with False first.
      return static_cast<int>(vcl::SameText(a, u"True")) -
             static_cast<int>(vcl::SameText(b, u"True"));
    case vtString:
      break;
  }
  return vcl::CompareText(a, b);
}

TZKTValueContainer::TZKTValueContainer(TComponent* owner)
    : TZKTCustomComponent(owner),
      items_(std::make_unique<vcl::TStringList>()),
      stored_(std::make_unique<vcl::TStringList>()) {}

TZKTValueContainer::~TZKTValueContainer() = default;

void TZKTValueContainer::SetValueType(TZKTValueType value_type) {
  if (value_type == value_type_) return;
  if (ComponentState().Contains(
          vcl::csLoading)) {  // the values read later are converted as they arrive, in Loaded
    value_type_ = value_type;
    return;
  }
  vcl::TStringList converted;
  for (int i = 0; i < Count(); ++i) converted.Add(ConvertValue(value_type, items_->Get(i)));
  value_type_ = value_type;
  // Ages are kept, since the order and count of the values do not change.
  items_->Assign(&converted);
  Change();
}

void TZKTValueContainer::SetMaxCount(int max_count) {
  max_count_ = std::max(0, max_count);
}

void TZKTValueContainer::SetItems(const vcl::TStrings& items) {
  Replace(items);
  Change();
}

void TZKTValueContainer::Replace(const vcl::TStrings& items) {
  vcl::TStringList converted;
  for (int i = 0; i < items.Count(); ++i) converted.Add(Converted(items.Get(i)));
  items_->Assign(&converted);
  // The new values count as arriving now, in list order. With next_age_ at 5, three values get
  // ages 5, 6 and 7, so the first one is the first to be dropped.
  ages_.clear();
  for (int i = 0; i < Count(); ++i) ages_.push_back(next_age_++);
}

void TZKTValueContainer::Clear() {
  // An already empty container raises no OnChange.
  if (IsEmpty()) return;
  items_->Clear();
  ages_.clear();
  Change();
}

vcl::TStringList* TZKTValueContainer::StoredItems() const {
  if (ComponentState().Contains(vcl::csLoading)) return items_.get();
  stored_->Assign(items_.get());
  return stored_.get();
}

void TZKTValueContainer::Loaded() {
  TZKTCustomComponent::Loaded();
  vcl::TStringList read;
  read.Assign(items_.get());
  items_->Clear();
  ages_.clear();
  // No OnChange is raised for the loaded values.
  Replace(read);  // raises for a value that does not convert, leaving the container empty
}

int TZKTValueContainer::OldestIndex() const {
  // This is called only when Count has reached a positive MaxCount, so ages_ is not empty here.
  return static_cast<int>(std::min_element(ages_.begin(), ages_.end()) - ages_.begin());
}

int TZKTValueContainer::InsertValue(int index, const String& canonical) {
  index = std::clamp(index, 0, Count());
  if (max_count_ > 0) {
    if (Count() >= max_count_ && overflow_mode_ == omRefuse) return -1;
    // Example: MaxCount 3, ages [4, 2, 7], insert at 2. Index 1 (age 2) is dropped; it lay before
    // the target, so index becomes 1. If MaxCount was lowered to 3 with 5 values held, three are
    // dropped first.
    while (Count() >= max_count_) {
      const int oldest = OldestIndex();
      items_->Delete(oldest);
      ages_.erase(ages_.begin() + oldest);
      if (oldest < index) --index;
    }
  }
  items_->Insert(index, canonical);
  ages_.insert(ages_.begin() + index, next_age_++);
  return index;
}

String TZKTValueContainer::TakeValue(int index) {
  // index must lie in 0..Count-1; the value's age leaves with it.
  String value = items_->Get(index);
  items_->Delete(index);
  ages_.erase(ages_.begin() + index);
  return value;
}

void TZKTValueContainer::Reorder(const std::vector<int>& positions) {
  vcl::TStringList values;
  std::vector<uint64_t> ages;
  for (const int position : positions) {
    values.Add(items_->Get(position));
    // Ages move with their values, so reordering does not change which value is oldest.
    ages.push_back(ages_[static_cast<size_t>(position)]);
  }
  items_->Assign(&values);
  ages_ = std::move(ages);
}

void TZKTValueContainer::RaiseEmpty() const {
  // A container with no Name falls back to a generic message.
  throw EZKTContainerEmpty(Name().empty() ? String(u"The container is empty")
                                          : Name() + u" is empty");
}

}  // namespace zkt
