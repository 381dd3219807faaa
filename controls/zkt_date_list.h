#pragma once
// A list of dates with short descriptions, in records of 64 bytes that are also their stored
// form: a stream holds one version byte (1) and then the records.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/object.h"
#include "platform/base/stream.h"
#include "platform/os/date_time.h"

namespace zkt {

using vcl::String;

// One date of the list. DateString is a short string of the ANSI code page: a length byte and
// up to 40 characters.
struct TZKTDateListRecord {
  static constexpr int kMaxText = 40;

  vcl::TDateTime Datefg = 0;  // kept for the stored form, unused here
  vcl::TDateTime Date = 0;
  uint8_t DateString[kMaxText + 1] = {};
  bool Active = false;
  bool Calculated = false;
  uint8_t Padding[5] = {};

  String Text() const;
  // Converted to the ANSI code page and cut to 40 characters.
  void SetText(vcl::StringView text);
};
static_assert(sizeof(TZKTDateListRecord) == 64);
static_assert(offsetof(TZKTDateListRecord, Date) == 8);
static_assert(offsetof(TZKTDateListRecord, DateString) == 16);
static_assert(offsetof(TZKTDateListRecord, Active) == 57);
static_assert(offsetof(TZKTDateListRecord, Calculated) == 58);

// The day of a serial: false (no day) for a value that is not a finite serial of the
// years 1 to 9999, so a damaged record matches no day.
bool ValidSerialDay(vcl::TDateTime value, int64_t& day);

class TZKTDateList : public vcl::TObject {
  VCL_DECLARE_CLASS(TZKTDateList)

  TZKTDateList() = default;

  int Count() const { return static_cast<int>(records_.size()); }
  const TZKTDateListRecord& Items(int index) const;
  // Copies Date, DateString, Active and Calculated into record; false, and record untouched,
  // for an index outside the list.
  bool GetDate(int index, TZKTDateListRecord& record) const;
  // PutDate and DeleteDate raise EListError for an index outside the list.
  void PutDate(int index, const TZKTDateListRecord& record);
  int AddDate(const TZKTDateListRecord& record);
  void DeleteDate(int index);
  void Clear() { records_.clear(); }
  // Kept for callers; the list keeps its order as given.
  void EditDate(int /*index*/) {}
  void SortDates() {}

  void SaveToStream(vcl::TStream& stream) const;
  // Replaces the list with the stream's records. A partial last record is dropped and a
  // length byte above 40 is cut to 40.
  void LoadFromStream(vcl::TStream& stream);
  void SaveToFile(const String& file_name) const;
  void LoadFromFile(const String& file_name);

 private:
  std::vector<TZKTDateListRecord> records_;
};

}  // namespace zkt
