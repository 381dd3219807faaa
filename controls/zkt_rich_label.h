#pragma once
// The read-only rich text label: renders its document (its own Lines or an item of a document
// store) once into a picture and, when the document has links, once into a link map in which
// each link's text carries its own colour; then paints by copying from the picture and finds
// links by reading the map through the place where the last paint showed it.

#include <memory>

#include "controls/zkt_base_graphic_control.h"
#include "controls/zkt_rich_bevel.h"
#include "controls/zkt_rich_hyper_links.h"
#include "controls/zkt_rich_hyper_text.h"
#include "controls/zkt_rich_storage.h"
#include "platform/graphics/bitmap.h"
#include "platform/ui/popup_menu.h"

namespace zkt {

class TZKTRichEdit;

class TZKTRichGraphicControl : public TZKTBaseControl {
  VCL_DECLARE_CLASS(TZKTRichGraphicControl)
  explicit TZKTRichGraphicControl(vcl::TComponent* owner) : TZKTBaseControl(owner) {}
};

// The address test of automatically detected links.
bool IsRichLabelAddress(vcl::StringView text);

class TZKTCustomRichLabel : public TZKTRichGraphicControl {
  VCL_DECLARE_CLASS(TZKTCustomRichLabel)

  explicit TZKTCustomRichLabel(vcl::TComponent* owner);
  ~TZKTCustomRichLabel() override;

  vcl::TStringList* Lines() const { return lines_.get(); }
  void SetLines(const vcl::TStrings* value) { AssignRichLines(*lines_, value); }
  TZKTRichStorage* RichStorage() const { return rich_storage_; }
  void SetRichStorage(TZKTRichStorage* value);
  int RichStorageItem() const { return rich_storage_item_; }
  void SetRichStorageItem(int value);
  bool AutoURLDetect() const { return auto_url_detect_; }
  void SetAutoURLDetect(bool value);
  bool AutoURLPopup() const { return auto_url_popup_; }
  void SetAutoURLPopup(bool value) { auto_url_popup_ = value; }
  bool AllowObjects() const { return allow_objects_; }
  void SetAllowObjects(bool value);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool value);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool value);
  bool AlphaBlend() const { return alpha_blend_; }
  void SetAlphaBlend(bool value);
  uint8_t AlphaBlendValue() const { return alpha_blend_value_; }
  void SetAlphaBlendValue(uint8_t value);
  TZKTRTFBevel* Bevel() const { return bevel_.get(); }
  void SetBevel(const TZKTRTFBevel* value) { bevel_->Assign(value); }

  TZKTRichURLClickEvent OnURLClick;
  TZKTRichURLClickEvent OnLinkClick;

  virtual int MaxRenderWidth() const { return 3000; }
  virtual int MaxRenderHeight() const { return 3000; }
  // Rebuilds the picture, the link list and the link map (left empty without links).
  virtual void RenderDocument();
  // The plain label takes y as its vertical offset and ignores x.
  virtual void ScrollTo(int x, int y);

  // What the rendering made, and the link under a control point (its index, or -1).
  const vcl::TBitmap& DocumentPicture() const { return *source_bitmap_; }
  const vcl::TBitmap& DocumentLinkMap() const { return *source_link_map_; }
  const TZKTRichHyperLinks& Links() const { return *link_storage_; }
  int LinkAtPos(int x, int y) const;
  vcl::TPoint DocumentOffset() const { return {delta_x_, delta_y_}; }
  vcl::TPopupMenu* LinkMenu() const { return popup_menu_; }

  void SetBounds(int left, int top, int width, int height) override;
  void Dispatch(vcl::TMessage& message) override;
  void DefineProperties(vcl::TFiler& filer) override;

 protected:
  void Paint() override;
  void Loaded() override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;

  // The client rectangle inside the bevel, and the content rectangle painting uses.
  vcl::TRect BevelClientRect() const;
  vcl::TRect ContentRect() const;
  vcl::TColor BackgroundColor() const;
  bool CanRender() const;
  void Rerender();

  int vsb_mode_ = 0;  // FVSBMode: positive while a vertical bar is shown
  int delta_x_ = 0;
  int delta_y_ = 0;

 private:
  void LinesChanged();
  void TakeStorageDocument();
  bool HasValidItem() const;
  void MarkLinks(TZKTRichEdit& edit);
  void PaintBevel(vcl::TCanvas& canvas, vcl::TRect rect) const;
  void URLClick(const String& address, vcl::TMouseButton button);
  void LinkClick(const String& address, vcl::TMouseButton button);
  void JumpToBookMark(const String& name);
  void ShowLinkMenu(int x, int y);
  void LinkMenuClick(vcl::TObject* sender);

  std::unique_ptr<vcl::TStringList> lines_;
  bool transparent_ = false;
  bool auto_url_detect_ = true;
  bool auto_url_popup_ = true;
  TZKTRichStorage* rich_storage_ = nullptr;
  int rich_storage_item_ = -1;
  TZKTRTFChangeLink storage_link_;
  bool allow_objects_ = false;
  std::unique_ptr<TZKTRTFBevel> bevel_;
  bool word_wrap_ = true;
  std::unique_ptr<TZKTRichHyperText> hyper_text_;
  std::unique_ptr<TZKTRichHyperLinks> link_storage_;
  bool alpha_blend_ = false;
  uint8_t alpha_blend_value_ = 255;
  vcl::TPopupMenu* popup_menu_ = nullptr;  // owned as a component
  vcl::TCursor cursor_ = vcl::crDefault;
  std::unique_ptr<vcl::TBitmap> source_bitmap_;    // the document picture
  std::unique_ptr<vcl::TBitmap> source_link_map_;  // the link map of the whole document
  // Where the last paint showed the document (control coordinates), and from which point of it.
  vcl::TRect shown_area_;
  vcl::TPoint shown_from_;
};

}  // namespace zkt
