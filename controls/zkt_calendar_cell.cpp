/*
 * Gives a calendar cell style its published properties, forwards each owned part's change notice
 * to the cell's own, and copies a whole style at once. CalendarCellText turns a mask and a day
 * number into the text a day cell shows.
 */
#include "controls/zkt_calendar_cell.h"

#include "platform/base/published.h"
#include "platform/graphics/font.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTCalendarCell, TZKTObject)

VCL_PUBLISH(TZKTCalendarCell, p) {
  using P = TZKTCalendarCell;
  p.Enum(u"Alignment", &P::Alignment, &P::SetAlignment).Default(agCenter);
  p.Object(u"Bevel", &P::Bevel);
  p.Object(u"FillObject", &P::FillObject);
  p.Object(u"Font", &P::Font);
  p.Object(u"Font3D", &P::Font3D);
  p.Str(u"Mask", &P::Mask, &P::SetMask);
}

TZKTCalendarCell::TZKTCalendarCell(vcl::TPersistent* owner)
    : TZKTObject(owner),
      font_(std::make_unique<vcl::TFont>()),
      font3d_(std::make_unique<TZKT3DCaption>(this)),
      bevel_(std::make_unique<TZKTBevel>(this)),
      fill_(std::make_unique<TZKTFillObject>(this)) {
  // Each of the four parts reports its changes through GetChange, so editing the font, 3D effect,
  // bevel or fill counts as a change of the cell.
  font_->OnChange = [this](vcl::TObject* sender) { GetChange(sender); };
  font3d_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  bevel_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
  fill_->SetOnChange([this](vcl::TObject* sender) { GetChange(sender); });
}

// The handlers capture this, so they are cleared before the parts they sit on are destroyed with
// the cell.
TZKTCalendarCell::~TZKTCalendarCell() {
  font_->OnChange = nullptr;
  font3d_->SetOnChange(nullptr);
  bevel_->SetOnChange(nullptr);
  fill_->SetOnChange(nullptr);
}

void TZKTCalendarCell::Assign(const vcl::TPersistent* source) {
  // Only another cell style is copied field by field, between BeginUpdate and EndUpdate(true); any
  // other source goes to the base Assign.
  if (const auto* other = dynamic_cast<const TZKTCalendarCell*>(source)) {
    BeginUpdate();
    font_->Assign(other->font_.get());
    font3d_->Assign(other->font3d_.get());
    bevel_->Assign(other->bevel_.get());
    fill_->Assign(other->fill_.get());
    mask_ = other->mask_;
    alignment_ = other->alignment_;
    EndUpdate(true);
    return;
  }
  TZKTObject::Assign(source);
}

String CalendarCellText(const String& mask, int day) {
  const String text = mask.empty() ? String(u"d") : mask;
  const String number = vcl::IntToStr(day);
  // With day 7: mask "d." gives "7."; mask "m/d" has only a "d" after a slash, so the loop finds
  // nothing and the last character is replaced, giving "m/7"; an empty mask becomes "d" and gives
  // "7".
  for (size_t i = 0; i < text.size(); ++i)
    if (text[i] == u'd' && (i == 0 || text[i - 1] != u'/'))
      return text.substr(0, i) + number + text.substr(i + 1);
  return text.substr(0, text.size() - 1) + number;
}

}  // namespace zkt
