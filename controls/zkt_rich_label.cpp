/*
 * Implements the read-only rich label. Each relevant property change re-renders the document
 * through a hidden image rich edit into a picture and, when links exist, a second time into a link
 * map whose pixel colours encode link numbers. Paint copies the visible slice of the picture and
 * records where it put it. Mouse handling maps a control point back through that record into the
 * map to find the link, then opens or reports an address, or follows an internal link to another
 * store item or a bookmark. The document comes from Lines, which are refreshed from the chosen
 * store item whenever the store signals a change.
 */
#include "controls/zkt_rich_label.h"

#include <algorithm>
#include <vector>

#include "controls/zkt_rich_edit.h"
#include "controls/zkt_rich_hyper_text_storage.h"
#include "core/zkt_link.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/richtext/address_detection.h"
#include "platform/richtext/font_smoothing.h"
#include "platform/ui/desktop/clipboard.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/messages.h"
#include "platform/ui/screen.h"

namespace zkt {

using L = TZKTCustomRichLabel;

VCL_IMPLEMENT_CLASS(TZKTRichGraphicControl, TZKTBaseControl)
VCL_IMPLEMENT_CLASS(TZKTCustomRichLabel, TZKTRichGraphicControl)

bool IsRichLabelAddress(vcl::StringView text) {
  return vcl::rich::IsAddressText(text);
}

namespace {

constexpr vcl::TColor kNoLink = 0;

// Shows the hourglass until the end of the scope, also when rendering fails.
class THourGlass {
 public:
  // The current screen cursor is saved before the hourglass is set, so the destructor can restore
  // it; without a Screen object nothing changes.
  THourGlass() : saved_(vcl::Screen ? vcl::Screen->Cursor() : vcl::crDefault) {
    if (vcl::Screen) vcl::Screen->SetCursor(vcl::crHourGlass);
  }
  ~THourGlass() {
    if (vcl::Screen) vcl::Screen->SetCursor(saved_);
  }
  THourGlass(const THourGlass&) = delete;
  THourGlass& operator=(const THourGlass&) = delete;

 private:
  vcl::TCursor saved_;
};

// Keeps a hypertext store's editor reference across a rendering.
class THyperTextEditorKeeper {
 public:
  // Saves the store's hyper text editor at construction and writes it back at destruction, so
  // RenderDocument leaves that editor as it found it; for a store that is not a hypertext store
  // both steps are skipped.
  explicit THyperTextEditorKeeper(TZKTRichStorage* storage)
      : hyper_(dynamic_cast<TZKTRichHyperTextStorage*>(storage)),
        editor_(hyper_ ? hyper_->HyperText()->Editor() : nullptr) {}
  ~THyperTextEditorKeeper() {
    if (hyper_) hyper_->HyperText()->SetEditor(editor_);
  }
  THyperTextEditorKeeper(const THyperTextEditorKeeper&) = delete;
  THyperTextEditorKeeper& operator=(const THyperTextEditorKeeper&) = delete;

 private:
  TZKTRichHyperTextStorage* hyper_;
  TZKTRichEdit* editor_;
};

// Used to clear the link map to the no-link code and the blending bitmap to the background.
void Fill(vcl::TBitmap& bitmap, vcl::TColor color) {
  vcl::TCanvas& canvas = *bitmap.Canvas();
  canvas.Brush()->SetColor(color);
  canvas.FillRect(vcl::Rect(0, 0, bitmap.Width(), bitmap.Height()));
}

}  // namespace

// Lines is stored only while no store is set, because otherwise the text is taken from the store
// item.
VCL_PUBLISH(TZKTCustomRichLabel, p) {
  p.Bool(u"AutoURLDetect", &L::AutoURLDetect, &L::SetAutoURLDetect).Default(true);
  p.Bool(u"AutoURLPopup", &L::AutoURLPopup, &L::SetAutoURLPopup).Default(true);
  p.Bool(u"AlphaBlend", &L::AlphaBlend, &L::SetAlphaBlend).Default(false);
  p.Int(u"AlphaBlendValue", &L::AlphaBlendValue, &L::SetAlphaBlendValue).Default(255);
  p.Object(u"Bevel", &L::Bevel);
  p.Object(u"Lines", &L::Lines).Stored([](const L& label) {
    return label.RichStorage() == nullptr;
  });
  p.Reference(u"RichStorage", &L::RichStorage, &L::SetRichStorage);
  p.Int(u"RichStorageItem", &L::RichStorageItem, &L::SetRichStorageItem).Default(-1);
  p.Bool(u"Transparent", &L::Transparent, &L::SetTransparent).Default(false);
  p.Bool(u"WordWrap", &L::WordWrap, &L::SetWordWrap).Default(true);
  p.Event<TZKTRichURLClickEvent>(u"OnURLClick", &L::OnURLClick);
  p.Event<TZKTRichURLClickEvent>(u"OnLinkClick", &L::OnLinkClick);
}

TZKTCustomRichLabel::TZKTCustomRichLabel(vcl::TComponent* owner)
    : TZKTRichGraphicControl(owner),
      lines_(std::make_unique<vcl::TStringList>()),
      bevel_(std::make_unique<TZKTRTFBevel>()),
      hyper_text_(std::make_unique<TZKTRichHyperText>()),
      link_storage_(std::make_unique<TZKTRichHyperLinks>()),
      source_bitmap_(std::make_unique<vcl::TBitmap>()),
      source_link_map_(std::make_unique<vcl::TBitmap>()) {
  // The change handlers tie lines, bevel and store changes to re-rendering; cursor_ holds the
  // cursor to restore when the mouse leaves a link.
  SetBounds(Left(), Top(), 100, 100);
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque});
  lines_->OnChange = [this](vcl::TObject*) { LinesChanged(); };
  bevel_->OnChange = [this](vcl::TObject*) { Rerender(); };
  storage_link_.OnChange = [this](vcl::TObject*) { TakeStorageDocument(); };
  cursor_ = Cursor();
}

TZKTCustomRichLabel::~TZKTCustomRichLabel() {
  // The lines handler is cleared first so destroying lines_ cannot call back into the label, and
  // the store is detached so it holds no change link or free notification to it.
  lines_->OnChange = nullptr;
  if (rich_storage_) {
    rich_storage_->UnRegisterChanges(&storage_link_);
    rich_storage_->RemoveFreeNotification(this);
  }
}

// ---- properties

void TZKTCustomRichLabel::SetRichStorage(TZKTRichStorage* value) {
  // The old store is unhooked before the new one is hooked, so notifications come only from the
  // current store; the lines are replaced only if the new store's item is valid.
  if (rich_storage_ == value) return;
  if (rich_storage_) {
    rich_storage_->UnRegisterChanges(&storage_link_);
    rich_storage_->RemoveFreeNotification(this);
  }
  rich_storage_ = value;
  if (rich_storage_) {
    rich_storage_->RegisterChanges(&storage_link_);
    rich_storage_->FreeNotification(this);
  }
  TakeStorageDocument();
}

void TZKTCustomRichLabel::SetRichStorageItem(int value) {
  // The index is stored unchecked; TakeStorageDocument copies the item only when the store reports
  // it valid, otherwise the label keeps its current lines.
  rich_storage_item_ = value;
  TakeStorageDocument();
}

bool TZKTCustomRichLabel::HasValidItem() const {
  return rich_storage_ && rich_storage_->IsValidItem(rich_storage_item_);
}

void TZKTCustomRichLabel::TakeStorageDocument() {
  // Assigning lines_ fires its OnChange, so taking the document also resets the offsets and
  // re-renders.
  if (HasValidItem()) lines_->Assign(rich_storage_->Item(rich_storage_item_)->Lines());
}

void TZKTCustomRichLabel::LinesChanged() {
  delta_x_ = delta_y_ = 0;
  Rerender();
}

void TZKTCustomRichLabel::SetAutoURLDetect(bool value) {
  if (auto_url_detect_ == value) return;
  auto_url_detect_ = value;
  Rerender();
}

void TZKTCustomRichLabel::SetAllowObjects(bool value) {
  if (allow_objects_ == value) return;
  allow_objects_ = value;
  Rerender();
}

void TZKTCustomRichLabel::SetWordWrap(bool value) {
  if (word_wrap_ == value) return;
  word_wrap_ = value;
  Rerender();
}

void TZKTCustomRichLabel::SetTransparent(bool value) {
  if (transparent_ == value) return;
  transparent_ = value;
  const vcl::TControlStyle opaque{vcl::csOpaque};
  SetControlStyle(value ? ControlStyle() - opaque : ControlStyle() + opaque);
  // Transparent text is rendered without font smoothing, whose grey edges would show the
  // background colour around the glyphs; turning it off again brings smoothing back.
  Rerender();
}

void TZKTCustomRichLabel::SetAlphaBlend(bool value) {
  // Alpha blending only changes how Paint composes the picture, so a repaint is enough.
  alpha_blend_ = value;
  Invalidate();
}

void TZKTCustomRichLabel::SetAlphaBlendValue(uint8_t value) {
  alpha_blend_value_ = value;
  Invalidate();
}

void TZKTCustomRichLabel::DefineProperties(vcl::TFiler& filer) {
  TZKTRichGraphicControl::DefineProperties(filer);
  // Names of older versions, read only.
  filer.DefineProperty(
      u"Text", [this](vcl::TReader& reader) { lines_->SetText(reader.ReadString()); }, nullptr,
      false);
  // A null writer means these names are read when present but never written back.
  filer.DefineProperty(
      u"AutoLinkEnabled", [this](vcl::TReader& reader) { SetAutoURLDetect(reader.ReadBoolean()); },
      nullptr, false);
  filer.DefineProperty(
      u"RichStorageIndex",
      [this](vcl::TReader& reader) { SetRichStorageItem(static_cast<int>(reader.ReadInteger())); },
      nullptr, false);
}

void TZKTCustomRichLabel::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTRichGraphicControl::Notification(component, operation);
  // Only removals matter: a removed store leaves no store and empty lines, and a removed popup
  // menu is forgotten so ShowLinkMenu builds a new one.
  if (operation != vcl::opRemove) return;
  if (component == rich_storage_) {
    rich_storage_ = nullptr;
    lines_->Clear();
  }
  if (component == popup_menu_) popup_menu_ = nullptr;
}

// CanRender is false while loading, so once loading ends the cursor is captured again, the store's
// document is taken, and the document is rendered.
void TZKTCustomRichLabel::Loaded() {
  TZKTRichGraphicControl::Loaded();
  cursor_ = Cursor();
  TakeStorageDocument();
  Rerender();
}

void TZKTCustomRichLabel::SetBounds(int left, int top, int width, int height) {
  // The size is compared before the inherited call changes it; moving alone does not re-render,
  // since the picture depends only on the size.
  const bool resized = width != Width() || height != Height();
  if (!Survives([&] { TZKTRichGraphicControl::SetBounds(left, top, width, height); })) return;
  if (resized && bevel_) Rerender();
}

void TZKTCustomRichLabel::Dispatch(vcl::TMessage& message) {
  if (!Survives([&] { TZKTRichGraphicControl::Dispatch(message); })) return;
  if ((message.Msg == vcl::CM_COLORCHANGED && !transparent_) || message.Msg == vcl::WM_THEMECHANGED)
    Rerender();
}

// ---- geometry

vcl::TRect TZKTCustomRichLabel::BevelClientRect() const {
  vcl::TRect r = ClientRect();
  // Clients under 3 pixels either way get no inset. The right side is inset only while no bar is
  // shown (vsb_mode_ <= 0); otherwise ContentRect takes the bar's width instead. Example: a 100 x
  // 50 client with a 2-pixel bevel on all sides and no bar gives (2, 2, 98, 48).
  if (r.Width() < 3 || r.Height() < 3) return r;
  const int n = bevel_->Width();
  const TZKTRTFFrameSides sides = bevel_->BorderSides();
  if (sides.Contains(rtf::fsLeft)) r.Left += n;
  if (sides.Contains(rtf::fsTop)) r.Top += n;
  if (sides.Contains(rtf::fsRight) && vsb_mode_ <= 0) r.Right -= n;
  if (sides.Contains(rtf::fsBottom)) r.Bottom -= n;
  return r;
}

vcl::TRect TZKTCustomRichLabel::ContentRect() const {
  vcl::TRect r = BevelClientRect();
  // With a bar shown, its width comes off the right, then there is a 2-pixel margin on each side;
  // RenderDocument uses the same 4-pixel total when it computes the rendering size.
  if (vsb_mode_ > 0) r.Right -= vsb_mode_;
  r = vcl::InflateRect(r, -2, -2);
  return r;
}

vcl::TColor TZKTCustomRichLabel::BackgroundColor() const {
  return vcl::ColorToRGB(Color());
}

bool TZKTCustomRichLabel::CanRender() const {
  // The hidden edit needs a parent, and rendering is off during loading; Loaded renders once
  // afterwards.
  return Parent() && !ComponentState().Contains(vcl::csLoading);
}

void TZKTCustomRichLabel::Rerender() {
  RenderDocument();
  Invalidate();
}

// ---- rendering

void TZKTCustomRichLabel::RenderDocument() {
  if (!CanRender()) return;
  const vcl::TColor back = BackgroundColor();
  // The picture is replaced and the map and list cleared before any early return, so a label that
  // is too small or empty is left with an empty picture and no links.
  source_bitmap_ = std::make_unique<vcl::TBitmap>();
  source_bitmap_->SetTransparentColor(back);
  source_bitmap_->Canvas()->Brush()->SetColor(back);
  source_link_map_->SetSize(0, 0);
  link_storage_->Clear();

  const vcl::TRect bevel = BevelClientRect();
  const int w = bevel.Width() - 4, h = bevel.Height() - 4;
  if (w <= 0 || h <= 0 || lines_->Count() == 0) return;

  // hour_glass and keeper are declared before the edit, so the edit is destroyed first, then the
  // store's editor is restored, then the cursor.
  THourGlass hour_glass;
  THyperTextEditorKeeper keeper(rich_storage_);
  auto edit = std::make_unique<TZKTImageRichEdit>(nullptr, back);
  edit->SetMode(edModeAppOnly);
  edit->SetPageMargins({});
  edit->SetPageRect({});
  edit->SetVisible(false);
  // The edit is hidden but parented, and HandleNeeded creates its window before the document is
  // loaded into it.
  edit->SetParent(Parent());
  edit->Font()->Assign(Font());
  edit->SetAutoURLDetect(auto_url_detect_);
  edit->SetAllowObjects(allow_objects_);
  edit->SetWordWrap(word_wrap_);
  edit->HandleNeeded();
  if (HasValidItem()) {
    edit->SetRichStorage(rich_storage_);
    edit->SetRichStorageItem(rich_storage_item_);
  } else {
    edit->Lines()->LoadFromText(lines_->Text());
  }

  int last_char = 0;
  // std::abs makes both bar arguments non-negative whatever the sign of the mode: -17 passes 17.
  const int bar = std::abs(vsb_mode_);
  edit->Render(*source_bitmap_, w, h, MaxRenderWidth(), MaxRenderHeight(), bar, bar, last_char,
               transparent_ ? stInactive : stSystem);

  // MarkLinks recolours the edit's own document, so the second rendering draws link codes. Without
  // links no map is built, and LinkAtPos then rejects every point.
  MarkLinks(*edit);
  if (link_storage_->Count() == 0) return;
  source_link_map_->SetSize(source_bitmap_->Width(), source_bitmap_->Height());
  Fill(*source_link_map_, kNoLink);
  // Codes must come out exactly, so the map is drawn without grey edges, pictures, or table
  // borders in any colour but the no-link one.
  const vcl::rich::TFontSmoothingScope hard_edges(false);
  edit->SetDrawPictures(false);
  edit->Font()->SetColor(vcl::clBlack);
  // last_char is reset so the map rendering starts from zero, as the picture's did.
  last_char = 0;
  edit->Render(*source_link_map_, last_char);
}

void TZKTCustomRichLabel::MarkLinks(TZKTRichEdit& edit) {
  struct Address {
    int start, length;
    vcl::TColor code;
  };
  // The runs of word or of separator characters that carry the link attribute throughout and
  // read as an address, read from the document without moving the selection.
  std::vector<Address> addresses;
  // A run is a maximal stretch of characters that are all separators or all not. It becomes a link
  // only if every character in it has the link attribute and it passes the address test. Example:
  // in "ab cd" with the space a separator, the runs are "ab", " ", "cd"; if only "cd" is linked
  // and reads as an address, it is stored at start 3, length 2, and a number of 1 from AddLink
  // gives code 8.
  const vcl::rich::TRichDocument& document = edit.Document();
  const vcl::StringView text = document.Text();
  const int length = static_cast<int>(text.size());
  for (int pos = 0; pos < length;) {
    const bool separator = vcl::rich::IsLinkSeparator(text[pos]);
    bool link = document.CharFormat(pos).Link;
    int end = pos + 1;
    for (; end < length && vcl::rich::IsLinkSeparator(text[end]) == separator; ++end)
      link = link && document.CharFormat(end).Link;
    const vcl::StringView run = text.substr(pos, end - pos);
    if (link && IsRichLabelAddress(run)) {
      const int number = link_storage_->AddLink(false, String(run));
      addresses.push_back({pos, end - pos, static_cast<vcl::TColor>(number * 8)});
    }
    pos = end;
  }

  // Updates are held until EndUpdate. The edit's colour becomes black, and after the select-all
  // every character gets kNoLink as its text and back colour, so only the address runs set below
  // carry codes.
  edit.Lines()->BeginUpdate();
  edit.SetColor(vcl::clBlack);
  // No text keeps the link attribute, whose colour would not be a code of the map.
  edit.SelectAll();
  edit.SetSelProtected(false);
  edit.SetSelLink(false);
  edit.SetSelColor(kNoLink);
  edit.SetSelBackColor(kNoLink);
  for (const Address& address : addresses) {
    edit.SetSel(address.start, address.length);
    edit.SetSelColor(address.code);
    edit.SetSelBackColor(address.code);
  }
  edit.SetSel(0, 0);
  // The label's hyper text is attached only while MarkLinksForLabel colours the marked links and
  // appends them to link_storage_ after the detected addresses. It is then detached, so it keeps
  // no pointer to the edit, which is destroyed when RenderDocument returns.
  hyper_text_->SetEditor(&edit);
  hyper_text_->MarkLinksForLabel(*link_storage_);
  hyper_text_->SetEditor(nullptr);
  edit.Lines()->EndUpdate();
}

// ---- painting

void TZKTCustomRichLabel::PaintBevel(vcl::TCanvas& canvas, vcl::TRect rect) const {
  // The outer style is drawn on rect and the inner one a pixel inside it. bvLovered puts the
  // shadow top-left and the highlight bottom-right; other styles do the reverse. Bottom and right
  // lines sit one pixel in, because those edges are exclusive, and the right line is left out
  // while a bar is shown.
  const TZKTRTFFrameSides sides = bevel_->BorderSides();
  auto draw = [&](TZKTRTFBevelStyle style, const vcl::TRect& r) {
    if (style == rtf::bvNone) return;
    const vcl::TColor shadow = vcl::ColorToRGB(vcl::clBtnShadow);
    const vcl::TColor light = vcl::ColorToRGB(vcl::clBtnHighlight);
    const vcl::TColor top_left = style == rtf::bvLovered ? shadow : light;
    const vcl::TColor bottom_right = style == rtf::bvLovered ? light : shadow;
    auto line = [&](vcl::TColor color, int x1, int y1, int x2, int y2) {
      canvas.Pen()->SetColor(color);
      canvas.MoveTo(x1, y1);
      canvas.LineTo(x2, y2);
    };
    if (sides.Contains(rtf::fsTop)) line(top_left, r.Left, r.Top, r.Right, r.Top);
    if (sides.Contains(rtf::fsLeft)) line(top_left, r.Left, r.Top, r.Left, r.Bottom);
    if (sides.Contains(rtf::fsBottom))
      line(bottom_right, r.Left, r.Bottom - 1, r.Right, r.Bottom - 1);
    if (sides.Contains(rtf::fsRight) && vsb_mode_ <= 0)
      line(bottom_right, r.Right - 1, r.Top, r.Right - 1, r.Bottom);
  };
  canvas.Pen()->SetStyle(vcl::psSolid);
  canvas.Pen()->SetWidth(1);
  if (vsb_mode_ > 0) rect.Right -= vsb_mode_;
  draw(bevel_->StyleOuter(), rect);
  rect = vcl::InflateRect(rect, -1, -1);
  draw(bevel_->StyleInner(), rect);
}

// Example: content 200 x 100, picture 300 x 400, delta_y_ 350 give dy 350, w = min(200, 300) = 200
// and h = min(100, 50) = 50, so a 200 x 50 slice is drawn at the content's top-left.
void TZKTCustomRichLabel::Paint() {
  if (!Parent()) return;
  vcl::TCanvas& canvas = *Canvas();
  PaintBevel(canvas, ClientRect());

  vcl::TRect area = BevelClientRect();
  if (vsb_mode_ > 0) area.Right -= vsb_mode_;
  const vcl::TRect content = ContentRect();
  const vcl::TBitmap& picture = *source_bitmap_;
  // Negative offsets count as zero; the clamps keep w and h between 0 and the picture size, so
  // scrolling past the end gives an empty destination.
  const int dx = std::max(0, delta_x_), dy = std::max(0, delta_y_);
  const int w = std::clamp(std::min(content.Width(), picture.Width() - dx), 0, picture.Width());
  const int h = std::clamp(std::min(content.Height(), picture.Height() - dy), 0, picture.Height());
  const vcl::TRect dest = vcl::Bounds(content.Left, content.Top, w, h);
  const vcl::TColor back = BackgroundColor();

  if (!transparent_) {
    // An opaque label fills the area around dest with the background, clipping dest out so the
    // area the picture will cover is not filled first; the canvas state is then restored.
    const int saved = canvas.SaveState();
    if (!dest.IsEmpty()) canvas.ExcludeClipRect(dest);
    canvas.Brush()->SetColor(back);
    canvas.FillRect(area);
    canvas.RestoreState(saved);
  }
  // These are recorded even when empty, so LinkAtPos works against exactly what this paint showed
  // and finds nothing when nothing was drawn.
  shown_area_ = dest;
  shown_from_ = {dx, dy};
  if (dest.IsEmpty()) return;

  const vcl::TRect source = vcl::Bounds(dx, dy, w, h);
  // Blending builds a client-sized bitmap of background with the slice at dest and blends all of
  // it over the client rect at alpha_blend_value_; an opaque label first fills the content with
  // the background to blend against.
  if (alpha_blend_ && alpha_blend_value_ < 255) {
    vcl::TBitmap composed;
    composed.SetSize(Width(), Height());
    Fill(composed, back);
    composed.Canvas()->BitBlt(dest.Left, dest.Top, w, h, picture, dx, dy, vcl::SRCCOPY);
    if (!transparent_) {
      canvas.Brush()->SetColor(back);
      canvas.FillRect(content);
    }
    canvas.AlphaBlend(ClientRect(), composed, ClientRect(), {alpha_blend_value_, false});
  } else if (transparent_) {
    canvas.TransparentBlt(dest, picture, source, back);
  } else {
    canvas.BitBlt(dest.Left, dest.Top, w, h, picture, dx, dy, vcl::SRCCOPY);
  }
}

void TZKTCustomRichLabel::ScrollTo(int /*x*/, int y) {
  // Only the vertical offset is kept, and negatives become 0; Paint limits the other end.
  delta_y_ = std::max(0, y);
  Invalidate();
}

// ---- links and the mouse

int TZKTCustomRichLabel::LinkAtPos(int x, int y) const {
  // The point is translated through the last paint's placement. Example: shown_area_ at (4, 4),
  // shown_from_ (0, 120) and point (10, 30) give map point (6, 146).
  if (x < 0 || y < 0 || x >= Width() || y >= Height() || !shown_area_.Contains({x, y})) return -1;
  const int map_x = x - shown_area_.Left + shown_from_.X;
  const int map_y = y - shown_area_.Top + shown_from_.Y;
  if (map_x >= source_link_map_->Width() || map_y >= source_link_map_->Height()) return -1;
  const vcl::TColor value = vcl::PixelToRGB(source_link_map_->ScanLine(map_y)[map_x]);
  // Codes are not wrapped at 256, so every link of a long document keeps its own.
  const int number = static_cast<int>(value / 8);
  // Example: code 16 gives number 2 and index 1; code 0 and numbers beyond the list give -1.
  if (value == kNoLink || number == 0 || number > link_storage_->Count()) return -1;
  return number - 1;
}

void TZKTCustomRichLabel::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTRichGraphicControl::MouseMove(shift, x, y); })) return;
  if (LinkAtPos(x, y) >= 0) {
    // The cursor is saved only when it is not already the hand, so leaving a link restores the
    // cursor from before the first link was entered.
    if (Cursor() != vcl::crHandPoint) cursor_ = Cursor();
    SetCursor(vcl::crHandPoint);
  } else {
    SetCursor(cursor_);
  }
}

void TZKTCustomRichLabel::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                    int y) {
  if (!Survives([&] { TZKTRichGraphicControl::MouseDown(button, shift, x, y); })) return;
  const int index = LinkAtPos(x, y);
  if (index < 0) return;
  const TZKTRichHyperLink& link = *link_storage_->Link(index);
  const String address = link.LinkAddress();
  // A false link type is an address: the item's OnURLClick runs first, and a false result from
  // FireEvent stops here. Then comes the label's OnURLClick or, by default, opening on a left
  // click and the menu on a right click when AutoURLPopup is on.
  if (!link.LinkType()) {
    // The item's handler, then the label's; either may free this label.
    if (HasValidItem() &&
        !FireEvent(rich_storage_->Item(rich_storage_item_)->OnURLClick, this, address, button))
      return;
    if (OnURLClick)
      FireEvent(OnURLClick, this, address, button);
    else if (button == vcl::mbLeft)
      ZKTOpenLink(address, false);
    else if (button == vcl::mbRight && auto_url_popup_)
      ShowLinkMenu(x, y);
  } else {
    LinkClick(address, button);
  }
}

void TZKTCustomRichLabel::ShowLinkMenu(int x, int y) {
  // The menu is built once, owned by the label, with tags 1 and 2 that LinkMenuClick tells apart.
  if (!popup_menu_) {
    popup_menu_ = new vcl::TPopupMenu(this);
    const char16_t* captions[] = {u"&Open ...", u"&Copy Shortcut"};
    for (int tag = 1; tag <= 2; ++tag) {
      auto* item = new vcl::TMenuItem(popup_menu_);
      item->SetCaption(captions[tag - 1]);
      item->SetTag(tag);
      item->OnClick = [this](vcl::TObject* sender) { LinkMenuClick(sender); };
      popup_menu_->Items()->Add(item);
    }
  }
  const vcl::TPoint at = ClientToScreen({x, y});
  popup_menu_->Popup(at.X, at.Y);
}

void TZKTCustomRichLabel::LinkMenuClick(vcl::TObject* sender) {
  // The menu click carries no link, so the link is found again from the point where the menu
  // popped up; any tag but 1 copies the address.
  const vcl::TPoint at = ScreenToClient(popup_menu_->PopupPoint());
  const int index = LinkAtPos(at.X, at.Y);
  if (index < 0) return;
  const String address = link_storage_->Link(index)->LinkAddress();
  if (static_cast<vcl::TMenuItem*>(sender)->Tag() == 1)
    ZKTOpenLink(address, false);
  else
    vcl::Clipboard()->SetAsText(address);
}

void TZKTCustomRichLabel::LinkClick(const String& address, vcl::TMouseButton button) {
  // A left click on a hypertext store shows the item whose name is the address and scrolls to the
  // top, or else treats the address as a bookmark in the current document. A left click while
  // rendering is off does nothing at all. Otherwise both OnLinkClick handlers fire, as in
  // MouseDown.
  if (button == vcl::mbLeft) {
    if (!CanRender()) return;
    auto* hyper = dynamic_cast<TZKTRichHyperTextStorage*>(rich_storage_);
    if (hyper && rich_storage_item_ >= 0) {
      const int index = hyper->GetNamedIndex(address);
      if (index >= 0) {
        SetRichStorageItem(index);
        ScrollTo(0, 0);
      } else {
        JumpToBookMark(address);
      }
    }
  }
  if (HasValidItem() &&
      !FireEvent(rich_storage_->Item(rich_storage_item_)->OnLinkClick, this, address, button))
    return;
  FireEvent(OnLinkClick, this, address, button);
}

void TZKTCustomRichLabel::JumpToBookMark(const String& name) {
  // The document is laid out again in a hidden edit of the content size to find the bookmark's
  // pixel position; a missing bookmark leaves the view unchanged.
  const vcl::TRect content = ContentRect();
  auto edit = std::make_unique<TZKTRichEdit>(nullptr);
  edit->SetVisible(false);
  edit->SetParent(Parent());
  edit->SetBounds(0, 0, content.Width(), content.Height());
  edit->Font()->Assign(Font());
  edit->SetWordWrap(word_wrap_);
  if (HasValidItem()) {
    edit->SetRichStorage(rich_storage_);
    edit->SetRichStorageItem(rich_storage_item_);
  } else {
    edit->Lines()->LoadFromText(lines_->Text());
  }
  TZKTRichHyperText hyper;
  hyper.SetEditor(edit.get());
  const vcl::TPoint mark = hyper.GetBookMarkPos(name);
  if (mark.Y < 0) return;
  int y = mark.Y;
  const int view = content.Height();
  // The offset is capped so the last view is full: picture height 1000, view 300 and a bookmark at
  // 900 give 700.
  if (source_bitmap_->Height() > view) y = std::min(y, source_bitmap_->Height() - view);
  ScrollTo(word_wrap_ ? 0 : mark.X, y);
  Invalidate();
}

}  // namespace zkt
