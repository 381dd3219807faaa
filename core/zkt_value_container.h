#pragma once
// The base of the value containers: values of one type kept as text in the form file, in the
// order the container gives them, with a size limit and what happens when it is reached.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/zkt_custom_component.h"
#include "platform/base/enum_info.h"
#include "platform/base/exceptions.h"
#include "platform/base/strings.h"

namespace zkt {

enum TZKTValueType { vtString, vtInteger, vtFloat, vtBoolean };
VCL_ENUM_IDENTS(TZKTValueType, vtString, vtInteger, vtFloat, vtBoolean)

enum TZKTOverflowMode { omRefuse, omDropOldest };
VCL_ENUM_IDENTS(TZKTOverflowMode, omRefuse, omDropOldest)

using vcl::Exception;
VCL_DECLARE_EXCEPTION(EZKTContainerEmpty, Exception);

// The canonical text of text as a value of type; raises EConvertError when it is none.
// Integers and floats take surrounding blanks; booleans take True, False, 1 and 0.
String ConvertValue(TZKTValueType type, vcl::StringView text);

// Orders two canonical values of type: numbers by size, False before True, text without case.
int CompareValues(TZKTValueType type, vcl::StringView a, vcl::StringView b);

class TZKTValueContainer : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTValueContainer)

  explicit TZKTValueContainer(TComponent* owner);
  ~TZKTValueContainer() override;

  TZKTValueType ValueType() const { return value_type_; }
  // Converts the kept values too, all or none: a value that does not convert raises
  // EConvertError and leaves type and values as they were.
  void SetValueType(TZKTValueType value_type);
  // 0: no limit. A lower limit keeps the values there are; it only governs what comes.
  int MaxCount() const { return max_count_; }
  void SetMaxCount(int max_count);
  TZKTOverflowMode OverflowMode() const { return overflow_mode_; }
  void SetOverflowMode(TZKTOverflowMode mode) { overflow_mode_ = mode; }

  int Count() const { return items_->Count(); }
  bool IsEmpty() const { return Count() == 0; }
  const vcl::TStrings& Items() const { return *items_; }
  // Replaces the values, each converted first: one that does not convert raises
  // EConvertError and the values stay as they were.
  void SetItems(const vcl::TStrings& items);
  void Clear();
  // The list the form file reads and writes. A read fills the values themselves and Loaded
  // converts them; at any other time it is a copy, so a change made to it never reaches the
  // values unconverted.
  vcl::TStringList* StoredItems() const;

 protected:
  void Loaded() override;

  // Makes room for one value and inserts it at index (counted before any drop, clamped);
  // answers the index it took, or -1 when the container is full and refuses.
  int InsertValue(int index, const String& canonical);
  String TakeValue(int index);
  // Puts the values in the order of positions (a permutation of 0..Count-1).
  void Reorder(const std::vector<int>& positions);
  String Converted(vcl::StringView value) const { return ConvertValue(value_type_, value); }
  void RaiseEmpty() const;

 private:
  void Replace(const vcl::TStrings& items);
  int OldestIndex() const;

  std::unique_ptr<vcl::TStringList> items_;
  std::unique_ptr<vcl::TStringList> stored_;
  std::vector<uint64_t> ages_;  // parallel to items_: the order values came in
  uint64_t next_age_ = 0;
  TZKTValueType value_type_ = vtString;
  int max_count_ = 0;
  TZKTOverflowMode overflow_mode_ = omRefuse;
};

}  // namespace zkt
