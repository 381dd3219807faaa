#pragma once
// The pack's rich edit, as far as the rich text label needs it: the screen layout mode, page
// margins, binding to a document store item and rendering into a picture; and the image rich
// edit, which reports a background colour of its own.

#include "controls/zkt_rich_storage.h"
#include "platform/graphics/bitmap.h"
#include "platform/richtext/rich_edit.h"

namespace zkt {

enum TZKTRichEditMode { edModeAppOnly, edModePrinter };
VCL_ENUM_IDENTS(TZKTRichEditMode, edModeAppOnly, edModePrinter)

// Font smoothing while rendering: the system's setting, on, or off.
enum TZKTSmoothingType { stSystem, stActive, stInactive };
VCL_ENUM_IDENTS(TZKTSmoothingType, stSystem, stActive, stInactive)

class TZKTRichEdit : public vcl::TRichEdit {
  VCL_DECLARE_CLASS(TZKTRichEdit)

  explicit TZKTRichEdit(TComponent* owner);
  ~TZKTRichEdit() override;

  TZKTRichEditMode Mode() const { return mode_; }
  void SetMode(TZKTRichEditMode value) { mode_ = value; }
  // Twips; kept for printing, the screen layout does not use them.
  const vcl::TRect& PageMargins() const { return page_margins_; }
  void SetPageMargins(const vcl::TRect& value) { page_margins_ = value; }
  const vcl::TRect& PageRect() const { return page_rect_; }
  void SetPageRect(const vcl::TRect& value) { page_rect_ = value; }
  bool AllowObjects() const { return allow_objects_; }
  void SetAllowObjects(bool value) { allow_objects_ = value; }
  // Whether the hypertext markup protects the link texts it makes.
  bool ProtectLinks() const { return protect_links_; }
  void SetProtectLinks(bool value) { protect_links_ = value; }

  // Binding to a store item loads its document; the edit follows the item's later changes.
  TZKTRichStorage* RichStorage() const { return storage_; }
  void SetRichStorage(TZKTRichStorage* value);
  int RichStorageItem() const { return storage_item_; }
  void SetRichStorageItem(int value);

  // Renders the document from lastChar into bmp, sized to the formatted document: wd and hg
  // are the view, maxWidth and maxHeight limit the picture, a document taller than the view
  // is formatted again vsbWidth narrower. lastChar becomes the first character not rendered,
  // or -1 once the text is rendered to its end (and for a view under 5 pixels).
  void Render(vcl::TBitmap& bmp, int wd, int hg, int maxWidth, int maxHeight, int vsbWidth,
              int hsbHeight, int& lastChar, TZKTSmoothingType smoothing);
  // Renders from lastChar into a page of bmp's size.
  void Render(vcl::TBitmap& bmp, int& lastChar);

 protected:
  void Notification(TComponent* component, vcl::TOperation operation) override;

 private:
  void LoadItem();

  TZKTRichEditMode mode_ = edModeAppOnly;
  vcl::TRect page_margins_;
  vcl::TRect page_rect_;
  bool allow_objects_ = false;
  bool protect_links_ = true;
  TZKTRichStorage* storage_ = nullptr;
  int storage_item_ = -1;
  TZKTRTFChangeLink storage_link_;
};

// Reports backColor as its background, also after its Color changes.
class TZKTImageRichEdit : public TZKTRichEdit {
  VCL_DECLARE_CLASS(TZKTImageRichEdit)

  explicit TZKTImageRichEdit(TComponent* owner, vcl::TColor backColor = vcl::clWindow);

  vcl::TColor BackgroundColor() const override;
  void Dispatch(vcl::TMessage& message) override;

 private:
  vcl::TColor back_color_;
};

}  // namespace zkt
