#pragma once
// How a calendar cell is drawn: font, 3D effect, bevel, fill, the text mask and its alignment.

#include <memory>

#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_fill.h"
#include "core/zkt_fill_types.h"
#include "core/zkt_object.h"

namespace vcl {
class TFont;
}

namespace zkt {

class TZKTCalendarCell : public TZKTObject {
  VCL_DECLARE_CLASS(TZKTCalendarCell)

  explicit TZKTCalendarCell(vcl::TPersistent* owner = nullptr);
  ~TZKTCalendarCell() override;

  void Assign(const vcl::TPersistent* source) override;

  vcl::TFont* Font() const { return font_.get(); }
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  TZKTBevel* Bevel() const { return bevel_.get(); }
  TZKTFillObject* FillObject() const { return fill_.get(); }
  // Empty means "d".
  const String& Mask() const { return mask_; }
  void SetMask(const String& value) { Store(mask_, value); }
  TZKTAlignment Alignment() const { return alignment_; }
  void SetAlignment(TZKTAlignment value) { Store(alignment_, value); }

 private:
  std::unique_ptr<vcl::TFont> font_;
  std::unique_ptr<TZKT3DCaption> font3d_;
  std::unique_ptr<TZKTBevel> bevel_;
  std::unique_ptr<TZKTFillObject> fill_;
  String mask_;
  TZKTAlignment alignment_ = agCenter;
};

// The text of a day cell: the mask with its first "d" that does not follow a "/" replaced by
// the day number; a mask without such a "d" has its last character replaced. An empty mask is
// "d".
String CalendarCellText(const String& mask, int day);

}  // namespace zkt
