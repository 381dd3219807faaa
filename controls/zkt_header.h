#pragma once
// The header bar: a caption bar with a glyph at its right end that can be linked to a header
// panel. While the panel is unpinned the caption becomes a hot spot with a drop-down arrow
// that floats the panel open.

#include <memory>

#include "controls/zkt_custom_panel_fill.h"

namespace vcl {
class TBitmap;
class TCustomImageList;
}  // namespace vcl

namespace zkt {

class TZKTCustomHeaderPanel;
class TZKTCustomImageList;
class TZKTBitmapList;

class TZKTHeader : public TZKTCustomPanelFill {
  VCL_DECLARE_CLASS(TZKTHeader)
  explicit TZKTHeader(vcl::TComponent* owner);
  ~TZKTHeader() override;

  TZKTCustomHeaderPanel* HeaderPanel() const { return header_panel_; }
  // Unhooks the old panel, hooks the new one and takes its mode at once.
  void SetHeaderPanel(TZKTCustomHeaderPanel* value);
  const vcl::TBitmap* Glyph() const { return glyph_.get(); }
  // The caption's hot rectangle; empty while the caption is no hot spot.
  const vcl::TRect& TextRect() const { return text_rect_; }
  bool OverText() const { return over_text_; }

  void SetCaption(const String& caption);
  void SetCaption(const String& caption, const vcl::TBitmap* glyph);
  void SetCaption(const String& caption, const vcl::TCustomImageList* imageList, int imageIndex);
  void SetCaption(const String& caption, const TZKTCustomImageList* imageList, int imageIndex,
                  int listIndex);
  void SetCaption(const String& caption, const TZKTBitmapList* bitmapList, int imageIndex);

  void Click() override;

 protected:
  void PaintCaption(const vcl::TRect& rect, TZKTAlignment alignment) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseExit() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

 private:
  void PanelModeChanged();
  bool IsHotSpot() const;
  // Takes the list's picture into the glyph; an index outside the list leaves it empty.
  void TakeListGlyph(const vcl::TCustomImageList* list, int listIndex, int imageIndex);

  TZKTCustomHeaderPanel* header_panel_ = nullptr;
  vcl::TRect text_rect_;
  bool over_text_ = false;
  std::unique_ptr<vcl::TBitmap> glyph_;
};

}  // namespace zkt
