// Reads arbitrary bytes as a stored date list: every whole record loads, none with a
// description longer than 40 characters, and what is saved loads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "controls/zkt_date_list.h"
#include "platform/base/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  vcl::TMemoryStream in;
  if (size) in.WriteBuffer(data, static_cast<int64_t>(size));
  in.SetPosition(0);
  zkt::TZKTDateList list;
  list.LoadFromStream(in);
  if (list.Count() != static_cast<int>(size == 0 ? 0 : (size - 1) / 64)) std::abort();
  for (int i = 0; i < list.Count(); ++i) {
    const zkt::TZKTDateListRecord& r = list.Items(i);
    if (r.DateString[0] > 40 || r.Text().size() > 40) std::abort();
    int64_t day = 0;
    (void)zkt::ValidSerialDay(r.Date, day);
  }
  vcl::TMemoryStream out;
  list.SaveToStream(out);
  out.SetPosition(0);
  zkt::TZKTDateList back;
  back.LoadFromStream(out);
  if (back.Count() != list.Count()) std::abort();
  for (int i = 0; i < list.Count(); ++i) {
    const zkt::TZKTDateListRecord &a = list.Items(i), &b = back.Items(i);
    if (std::memcmp(&a.Date, &b.Date, 8) != 0 || a.Text() != b.Text() || a.Active != b.Active ||
        a.Calculated != b.Calculated)
      std::abort();
  }
  return 0;
}
