// Reads arbitrary bytes as a form holding special-date groups with any "FDates" values: a bad
// form is an EReadError; what loads finds its days and builds its hints without crashing, and
// writes out and reads back with as many dates.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>

#include "controls/zkt_special_dates.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/base/published.h"

namespace zkt {

class TFDatesHolder : public vcl::TComponent {
  VCL_DECLARE_CLASS(TFDatesHolder)
  explicit TFDatesHolder(TComponent* owner) : TComponent(owner) {}
  TZKTSpecialDateGroups* SpecialDates() const { return groups_.get(); }

 private:
  std::unique_ptr<TZKTSpecialDateGroups> groups_ = std::make_unique<TZKTSpecialDateGroups>(this);
};
VCL_IMPLEMENT_CLASS(TFDatesHolder, vcl::TComponent)
VCL_PUBLISH(TFDatesHolder, p) {
  p.Object(u"SpecialDates", &TFDatesHolder::SpecialDates);
}

}  // namespace zkt

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zkt::TFDatesHolder holder(nullptr);
  try {
    vcl::ReadComponentForm(std::span<const uint8_t>(data, size), &holder);
  } catch (const vcl::EReadError&) {
    return 0;
  }
  const zkt::TZKTSpecialDateGroups& groups = *holder.SpecialDates();
  int total = 0;
  for (int g = 0; g < groups.Count(); ++g) {
    const zkt::TZKTDateList& dates = *groups.Group(g)->Dates();
    total += dates.Count();
    for (int i = 0; i < dates.Count(); ++i) {
      const double date = dates.Items(i).Date;
      if (dates.Items(i).Text().size() > 40) std::abort();
      (void)groups.DateInList(date, {});
      (void)groups.HintText(date, [](double) { return vcl::String(u"t"); });
    }
  }
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(&holder));
  zkt::TFDatesHolder back(nullptr);
  vcl::ReadComponentForm(
      std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()), &back);
  int again = 0;
  for (int g = 0; g < back.SpecialDates()->Count(); ++g)
    again += back.SpecialDates()->Group(g)->Dates()->Count();
  if (again != total) std::abort();
  return 0;
}
