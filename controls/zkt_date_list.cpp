/*
 * Keeps the records in a vector and writes each one at fixed offsets of a 64-byte block after a
 * single version byte, matching the record's own layout. PutDate and DeleteDate call Items only
 * for its bounds check, so a bad index raises EListError before anything changes. LoadFromStream
 * fills a separate vector and assigns it at the end, so the list changes only after every read has
 * returned.
 */
#include "controls/zkt_date_list.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "platform/base/encoding.h"
#include "platform/base/exceptions.h"

namespace zkt {

String TZKTDateListRecord::Text() const {
  // The length byte is capped again here, so a record whose byte says more than 40 still reads
  // only its 40 text bytes.
  const size_t length = std::min<size_t>(DateString[0], kMaxText);
  return vcl::TEncoding::ANSI().GetString({DateString + 1, length});
}

// The cut is by bytes of the ANSI form, so a code page with multibyte characters keeps fewer than
// 40 characters.
void TZKTDateListRecord::SetText(vcl::StringView text) {
  const std::vector<uint8_t> bytes = vcl::TEncoding::ANSI().GetBytes(text);
  const size_t length = std::min<size_t>(bytes.size(), kMaxText);
  // The whole buffer is cleared first, so bytes past the new length are zero in the stored block.
  std::memset(DateString, 0, sizeof DateString);
  DateString[0] = static_cast<uint8_t>(length);
  if (length > 0) std::memcpy(DateString + 1, bytes.data(), length);
}

// The coarse range test rejects NaN, infinities and far values before SplitDateTime sees them,
// with a one-day margin on each side; the exact test then runs on the day part alone.
bool ValidSerialDay(vcl::TDateTime value, int64_t& day) {
  // The serial's sign rule puts the times of a day before 30 December 1899 below its serial.
  if (!std::isfinite(value) || value <= vcl::kMinDateSerial - 1.0 ||
      value >= vcl::kMaxDateSerial + 1.0)
    return false;
  day = vcl::SplitDateTime(value).Day;
  return day >= vcl::kMinDateSerial && day <= vcl::kMaxDateSerial;
}

VCL_IMPLEMENT_CLASS(TZKTDateList, vcl::TObject)

const TZKTDateListRecord& TZKTDateList::Items(int index) const {
  if (index < 0 || index >= Count())
    throw vcl::EListError(u"List index out of bounds (" + vcl::IntToStr(index) + u")");
  return records_[static_cast<size_t>(index)];
}

bool TZKTDateList::GetDate(int index, TZKTDateListRecord& record) const {
  if (index < 0 || index >= Count()) return false;
  const TZKTDateListRecord& item = records_[static_cast<size_t>(index)];
  record.Date = item.Date;
  std::memcpy(record.DateString, item.DateString, sizeof record.DateString);
  record.Active = item.Active;
  record.Calculated = item.Calculated;
  return true;
}

void TZKTDateList::PutDate(int index, const TZKTDateListRecord& record) {
  Items(index);
  records_[static_cast<size_t>(index)] = record;
}

int TZKTDateList::AddDate(const TZKTDateListRecord& record) {
  records_.push_back(record);
  return Count() - 1;
}

void TZKTDateList::DeleteDate(int index) {
  Items(index);
  records_.erase(records_.begin() + index);
}

void TZKTDateList::SaveToStream(vcl::TStream& stream) const {
  const uint8_t version = 1;
  stream.WriteBuffer(&version, 1);
  for (const TZKTDateListRecord& record : records_) {
    // Zero-initialised, so bytes 59 to 63 of each block are always zero.
    std::array<uint8_t, 64> bytes{};
    std::memcpy(bytes.data(), &record.Datefg, 8);
    std::memcpy(bytes.data() + 8, &record.Date, 8);
    std::memcpy(bytes.data() + 16, record.DateString, sizeof record.DateString);
    // The flags go out as exactly 0 or 1 rather than as the bytes of the bool.
    bytes[57] = record.Active ? 1 : 0;
    bytes[58] = record.Calculated ? 1 : 0;
    stream.WriteBuffer(bytes.data(), bytes.size());
  }
}

void TZKTDateList::LoadFromStream(vcl::TStream& stream) {
  std::vector<TZKTDateListRecord> records;
  uint8_t version = 0;
  // An empty stream gives an empty list; the version byte is read but its value is not checked.
  if (stream.Read(&version, 1) == 1) {
    std::array<uint8_t, 64> bytes{};
    // Reads until the end of the stream; what is left of a partial record is dropped.
    while (stream.Read(bytes.data(), 64) == 64) {
      TZKTDateListRecord record;
      std::memcpy(&record.Datefg, bytes.data(), 8);
      std::memcpy(&record.Date, bytes.data() + 8, 8);
      std::memcpy(record.DateString, bytes.data() + 16, sizeof record.DateString);
      if (record.DateString[0] > TZKTDateListRecord::kMaxText)
        record.DateString[0] = TZKTDateListRecord::kMaxText;
      // Any nonzero byte reads as true.
      record.Active = bytes[57] != 0;
      record.Calculated = bytes[58] != 0;
      records.push_back(record);
    }
  }
  records_ = std::move(records);
}

void TZKTDateList::SaveToFile(const String& file_name) const {
  vcl::TFileStream stream(file_name, vcl::fmCreate);
  SaveToStream(stream);
}

void TZKTDateList::LoadFromFile(const String& file_name) {
  // The file stays open for reading, with writes by others denied, until the load returns.
  vcl::TFileStream stream(file_name, vcl::fmOpenRead | vcl::fmShareDenyWrite);
  LoadFromStream(stream);
}

}  // namespace zkt
