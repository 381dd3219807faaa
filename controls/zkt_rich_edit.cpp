/*
 * Extends the rich edit with a link to a document store item and with rendering into a bitmap.
 * SetRichStorage registers storage_link_ with the store, so changes to the store reload the bound
 * item through LoadItem. It also asks to be told when the store is freed, so Notification can drop
 * the pointer. Render formats the text from lastChar, paints it with the chosen font smoothing,
 * and moves lastChar forward so repeated calls can go page by page.
 */
#include "controls/zkt_rich_edit.h"

#include <algorithm>

#include "platform/graphics/system_colors.h"
#include "platform/richtext/font_smoothing.h"
#include "platform/ui/messages.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTRichEdit, vcl::TRichEdit)
VCL_IMPLEMENT_CLASS(TZKTImageRichEdit, TZKTRichEdit)

TZKTRichEdit::TZKTRichEdit(TComponent* owner) : vcl::TRichEdit(owner) {
  // Any change the store reports reloads the bound item.
  storage_link_.OnChange = [this](vcl::TObject*) { LoadItem(); };
}

TZKTRichEdit::~TZKTRichEdit() {
  // Unregisters from the store before the edit goes away.
  SetRichStorage(nullptr);
}

void TZKTRichEdit::SetRichStorage(TZKTRichStorage* value) {
  if (storage_ == value) return;
  if (storage_) {
    storage_->UnRegisterChanges(&storage_link_);
    storage_->RemoveFreeNotification(this);
  }
  storage_ = value;
  if (storage_) {
    storage_->RegisterChanges(&storage_link_);
    storage_->FreeNotification(this);
  }
  // Binding a new store, or removing one, reloads the item at once.
  LoadItem();
}

void TZKTRichEdit::SetRichStorageItem(int value) {
  // There is no equality check, so setting the same item again reloads it.
  storage_item_ = value;
  LoadItem();
}

void TZKTRichEdit::LoadItem() {
  // A missing store or an invalid item leaves the current text as it is.
  if (storage_ && storage_->IsValidItem(storage_item_))
    Lines()->LoadFromText(storage_->Item(storage_item_)->Lines()->Text());
}

void TZKTRichEdit::Notification(TComponent* component, vcl::TOperation operation) {
  vcl::TRichEdit::Notification(component, operation);
  // The store is being freed, so only the pointer is cleared.
  if (operation == vcl::opRemove && component == storage_) storage_ = nullptr;
}

namespace {

// The font smoothing a render runs with.
bool SmoothingFor(TZKTSmoothingType smoothing) {
  if (smoothing == stActive) return true;
  if (smoothing == stInactive) return false;
  // stSystem follows the system's current setting.
  return vcl::rich::FontSmoothing();
}

void Empty(vcl::TBitmap& bmp) {
  bmp.SetSize(0, 0);
}

}  // namespace

void TZKTRichEdit::Render(vcl::TBitmap& bmp, int wd, int hg, int maxWidth, int maxHeight,
                          int vsbWidth, int /*hsbHeight*/, int& lastChar,
                          TZKTSmoothingType smoothing) {
  // A view narrower or shorter than 5 pixels, or a start outside the text, yields an empty bitmap.
  if (wd < 5 || hg < 5 || lastChar < 0 || lastChar > GetTextLen()) {
    lastChar = -1;
    Empty(bmp);
    return;
  }
  // Without word wrap, the text is laid out at unlimited width.
  int page_width = WordWrap() ? wd : vcl::rich::kUnlimitedWidth;
  auto layout = FormatRange(lastChar, page_width, maxHeight);
  int pw = std::min(page_width, maxWidth);
  int ph = std::min(layout.Height, maxHeight);
  // The text fits across but is taller than the view, so room is made for a scroll bar. Example:
  // wd 200, hg 100, vsbWidth 17 and a layout 300 high format again at width 183.
  if (pw <= wd && hg < ph && vsbWidth > 0) {
    page_width = std::max(1, wd - vsbWidth);
    layout = FormatRange(lastChar, page_width, maxHeight);
    pw = page_width;
    ph = std::min(layout.Height, maxHeight);
  }
  Empty(bmp);
  bmp.SetSize(pw, ph);
  const vcl::rich::TFontSmoothingScope scope(SmoothingFor(smoothing));
  const int final_width = WordWrap() ? pw : vcl::rich::kUnlimitedWidth;
  // Formats again when the final width differs from the width used, or when the layout is taller
  // than the clipped picture, so NextChar matches what actually fits.
  if (final_width != page_width || layout.Height > ph)
    layout = FormatRange(lastChar, final_width, ph);
  PaintRange(*bmp.Canvas(), layout, vcl::Rect(0, 0, pw, ph));
  lastChar = layout.NextChar;
}

void TZKTRichEdit::Render(vcl::TBitmap& bmp, int& lastChar) {
  // Unlike the other overload, this one leaves the bitmap untouched on bad input.
  if (lastChar < 0 || lastChar > GetTextLen() || bmp.Width() <= 0 || bmp.Height() <= 0) {
    lastChar = -1;
    return;
  }
  const auto layout =
      FormatRange(lastChar, WordWrap() ? bmp.Width() : vcl::rich::kUnlimitedWidth, bmp.Height());
  PaintRange(*bmp.Canvas(), layout, vcl::Rect(0, 0, bmp.Width(), bmp.Height()));
  lastChar = layout.NextChar;
}

TZKTImageRichEdit::TZKTImageRichEdit(TComponent* owner, vcl::TColor backColor)
    : TZKTRichEdit(owner), back_color_(backColor) {}

vcl::TColor TZKTImageRichEdit::BackgroundColor() const {
  // ColorToRGB resolves a system colour such as the default clWindow into an RGB value.
  return vcl::ColorToRGB(back_color_);
}

void TZKTImageRichEdit::Dispatch(vcl::TMessage& message) {
  TZKTRichEdit::Dispatch(message);
  // A new colour is the background too, so pages where no text paints show it.
  if (message.Msg == vcl::CM_COLORCHANGED) back_color_ = Color();
}

}  // namespace zkt
