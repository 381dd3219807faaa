/*
 * The label holds a TZKTHTMLRender that parses and paints the caption, and passes each render
 * callback on to its own published event with the label as sender. ReLayout copies the font, line
 * gap and link settings into the render's data, prepares the caption at the client width less the
 * bevel on both sides, brings embedded controls into line with the label and applies AutoSize.
 * Layout setters, resizing, bevel changes, Loaded and text, font and theme messages lead to it.
 * Paint draws background, bevel and text inside TextRect, and the mouse code finds links through
 * the same rectangle for the hand cursor, OnLinkClick and the link popup menu. The updating_ and
 * already_in_set_bounds_ flags stop ReLayout, AdjustSize and SetBounds from running each other
 * again.
 */
#include "controls/zkt_html_label.h"

#include "core/zkt_bevel.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/system_colors.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/screen.h"

namespace zkt {

using L = TZKTCustomHTMLLabel;

VCL_IMPLEMENT_CLASS(TZKTCustomHTMLLabel, TZKTGraphicControl)
VCL_IMPLEMENT_CLASS(TZKTHTMLLabel, TZKTCustomHTMLLabel)

namespace {

// Sets a flag for a scope and puts its value back however the scope ends (a resize handler
// may raise).
class TFlagScope {
 public:
  // Saves the flag's current value and sets it; the destructor puts back the saved value. Nested
  // scopes therefore leave the flag true until the outermost one ends: false becomes true, an
  // inner scope saves and restores true, and the outer one restores false.
  explicit TFlagScope(bool& flag) : flag_(flag), saved_(flag) { flag = true; }
  ~TFlagScope() { flag_ = saved_; }
  TFlagScope(const TFlagScope&) = delete;
  TFlagScope& operator=(const TFlagScope&) = delete;

 private:
  bool& flag_;
  bool saved_;
};

}  // namespace

// The defaults given here for alignment, auto size, layout, line gap, link colour, link style and
// word wrap match the initial values the label class gives those settings.
VCL_PUBLISH(TZKTHTMLLabel, p) {
  p.Enum(u"Alignment", &L::Alignment, &L::SetAlignment).Default(taLeftJustify);
  p.Bool(u"AutoSize", &L::AutoSize, &L::SetAutoSize).Default(false);
  p.Object(u"Bevel", &L::Bevel);
  p.Enum(u"Layout", &L::Layout, &L::SetLayout).Default(tlTop);
  p.Int(u"LineGap", &L::LineGap, &L::SetLineGap).Default(0);
  p.Color(u"LinkColor", &L::LinkColor, &L::SetLinkColor).Default(0xFF0000);
  p.Reference(u"LinkPopupMenu", &L::LinkPopupMenu, &L::SetLinkPopupMenu);
  p.SetOf(u"LinkStyle", &L::LinkStyle, &L::SetLinkStyle)
      .Default(vcl::TFontStyles{vcl::fsUnderline});
  p.Bool(u"Transparent", &L::Transparent, &L::SetTransparent).Default(true);
  p.Bool(u"WordWrap", &L::WordWrap, &L::SetWordWrap).Default(true);
  p.Event<TZKTHTMLImageNeededEvent>(u"OnImageNeeded", &L::OnImageNeeded);
  p.Event<TZKTHTMLVariableNeededEvent>(u"OnVariableNeeded", &L::OnVariableNeeded);
  p.Event<TZKTHTMLLinkClickEvent>(u"OnLinkClick", &L::OnLinkClick);
  p.Event<TZKTHTMLTagFoundEvent>(u"OnTagFound", &L::OnTagFound);
  p.Event<TZKTHTMLControlCreatedEvent>(u"OnControlCreated", &L::OnControlCreated);
  p.Event<TZKTHTMLControlPositionNeededEvent>(u"OnAdjustControlPosition",
                                              &L::OnAdjustControlPosition);
  p.Event<vcl::TNotifyEvent>(u"OnMouseExit", &L::OnMouseExit);
}

// The render is made in the initializer list, so it exists before the body's SetBounds call, which
// may lead to ReLayout.
TZKTCustomHTMLLabel::TZKTCustomHTMLLabel(vcl::TComponent* owner)
    : TZKTGraphicControl(owner), render_(std::make_unique<TZKTHTMLRender>()) {
  SetBounds(Left(), Top(), 100, 100);
  render_->SetControl(this);
  // The render reports itself as sender; each of these forwarders hands the label on instead.
  render_->OnImageNeededEx = [this](TObject*, const String& src, vcl::TPicture* image) {
    FireEvent(OnImageNeeded, this, src, image);
  };
  render_->OnVariableNeeded = [this](TObject*, const String& name, String& value) {
    FireEvent(OnVariableNeeded, this, name, value);
  };
  render_->OnControlCreated = [this](TObject*, vcl::TControl* control) {
    FireEvent(OnControlCreated, this, control);
  };
  render_->OnTagFound = [this](TObject*, String& tag, TZKTHTMLItem*& item,
                               vcl::TStringList*& params, bool closing, bool supported) {
    FireEvent(OnTagFound, this, tag, item, params, closing, supported);
  };
  render_->OnAdjustControlPosition = [this](TObject*, vcl::TControl* control, void* data, int& x,
                                            int& y) {
    FireEvent(OnAdjustControlPosition, this, control, data, x, y);
  };
  // Check boxes and selections changed by the mouse or keys show at once.
  render_->OnChange = [this](TObject*) { Invalidate(); };
}

// Puts back a cursor saved on mouse entry and stops the menu's free notification, so a later
// freeing of the menu never reaches this label.
TZKTCustomHTMLLabel::~TZKTCustomHTMLLabel() {
  RestoreScreenCursor();
  if (link_popup_menu_ != nullptr) link_popup_menu_->RemoveFreeNotification(this);
  render_->SetControl(nullptr);
}

// ---- properties

void TZKTCustomHTMLLabel::SetAlignment(TAlignment value) {
  // Alignment only moves the text inside TextRect, so a repaint is enough; the layout, gap and
  // wrap setters below parse again instead.
  if (value == alignment_) return;
  alignment_ = value;
  Invalidate();
}

void TZKTCustomHTMLLabel::SetLayout(TTextLayout value) {
  if (value == text_layout_) return;
  text_layout_ = value;
  ReLayout();
}

void TZKTCustomHTMLLabel::SetLineGap(int value) {
  if (value == line_gap_) return;
  line_gap_ = value;
  ReLayout();
}

void TZKTCustomHTMLLabel::SetWordWrap(bool value) {
  if (value == word_wrap_) return;
  word_wrap_ = value;
  ReLayout();
}

// The old menu stops notifying before the pointer changes, and the new one notifies on its
// freeing, so Notification can clear link_popup_menu_.
void TZKTCustomHTMLLabel::SetLinkPopupMenu(vcl::TPopupMenu* value) {
  if (value == link_popup_menu_) return;
  if (link_popup_menu_ != nullptr) link_popup_menu_->RemoveFreeNotification(this);
  link_popup_menu_ = value;
  if (link_popup_menu_ != nullptr) link_popup_menu_->FreeNotification(this);
}

void TZKTCustomHTMLLabel::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTGraphicControl::Notification(component, operation);
  if (operation == vcl::opRemove && component == link_popup_menu_) link_popup_menu_ = nullptr;
}

// ---- layout

int TZKTCustomHTMLLabel::BevelSpace() const {
  // Space on each side, e.g. border 2, inner 1, outer 1, inner border 0 gives 4, so the text wraps
  // at ClientWidth minus 8.
  const TZKTBevel& bevel = *Bevel();
  return bevel.BorderWidth() + bevel.WidthInner() + bevel.WidthOuter() + bevel.BorderInnerWidth();
}

void TZKTCustomHTMLLabel::ReLayout() {
  // Returns while a layout already runs, without data, and while loading, reading or destroying;
  // Loaded calls it again once loading ends.
  if (updating_ || render_ == nullptr || render_->Data() == nullptr) return;
  const vcl::TComponentState state = ComponentState();
  if (state.Contains(vcl::csLoading) || state.Contains(vcl::csReading) ||
      state.Contains(vcl::csDestroying)) {
    return;
  }
  // updating_ goes back to its old value even if a handler raises during the layout.
  const TFlagScope updating(updating_);
  TZKTHTMLData& data = *render_->Data();
  const vcl::TFont& font = *Font();
  // The data's defaults come from the label's font, so text without font tags takes the label's
  // font.
  data.SetDefaultStyle(font.Style());
  data.SetDefaultFont(font.Name());
  data.SetCharset(font.Charset());
  data.SetDefaultHeight(font.Height());
  data.SetDefaultColor(font.Color());
  data.SetLineGap(line_gap_);
  data.SetLinkColor(link_color_);
  data.SetLinkStyle(link_style_);
  const int e = BevelSpace();
  // For example a client width of 100 with a bevel space of 4 wraps the text at 92.
  render_->PrepareText(Caption(), ClientWidth() - 2 * e, word_wrap_);
  FollowLabelState();
  // Comes after PrepareText because ApplyAutoSize reads the TextSize that preparation leaves.
  if (AutoSize()) ApplyAutoSize();
  Invalidate();
}

void TZKTCustomHTMLLabel::FollowLabelState() {
  const TZKTHTMLData* data = render_ != nullptr ? render_->Data() : nullptr;
  if (data == nullptr) return;
  // Items without a control, or whose control is already gone, are skipped. Controls are only
  // hidden here, never shown.
  for (TZKTHTMLItem* item : data->ControlsArray()) {
    const auto* control_item = dynamic_cast<const TZKTHTMLControlItem*>(item);
    vcl::TControl* control = control_item != nullptr ? control_item->Control() : nullptr;
    if (control == nullptr) continue;
    if (!Visible() && control->Visible()) control->SetVisible(false);
    if (control->Enabled() != Enabled()) control->SetEnabled(Enabled());
  }
}

void TZKTCustomHTMLLabel::ApplyAutoSize() {
  const int e = BevelSpace();
  const vcl::TSize text = render_->Data()->TextSize();
  // With the flag set, the SetBounds override does not answer the new size with another ReLayout.
  // Text 80×30 and bevel space 4 give 88×38.
  const TFlagScope sizing(already_in_set_bounds_);
  SetBounds(Left(), Top(), text.cx + 2 * e, text.cy + 2 * e);
}

void TZKTCustomHTMLLabel::AdjustSize() {
  if (!AutoSize() || ComponentState().Contains(vcl::csLoading) || render_->Data() == nullptr) {
    return;
  }
  // A width of 0 outside a layout means the text has not been laid out, so a full ReLayout runs
  // and applies the size itself.
  if (!updating_ && render_->Data()->TextSize().cx == 0) {
    ReLayout();
    return;
  }
  ApplyAutoSize();
}

void TZKTCustomHTMLLabel::SetBounds(int left, int top, int width, int height) {
  // Compared before the base call changes Width and Height; only a real size change outside
  // ApplyAutoSize lays the text out again.
  const bool resized = width != Width() || height != Height();
  if (!Survives([&] { TZKTGraphicControl::SetBounds(left, top, width, height); })) return;
  if (resized && !already_in_set_bounds_) ReLayout();
}

void TZKTCustomHTMLLabel::GetChange(vcl::TObject* sender) {
  // The bevel's bands decide the width the text wraps at.
  if (sender == Bevel() && !IsUpdating()) {
    ReLayout();
    return;
  }
  TZKTGraphicControl::GetChange(sender);
}

void TZKTCustomHTMLLabel::Loaded() {
  TZKTGraphicControl::Loaded();
  ReLayout();
}

vcl::TRect TZKTCustomHTMLLabel::TextRect() const {
  const int e = BevelSpace();
  // Without data the text counts as 0×0.
  const vcl::TSize text = render_->Data() != nullptr ? render_->Data()->TextSize() : vcl::TSize{};
  vcl::TRect r = vcl::InflateRect(ClientRect(), -e, -e);
  // E.g. client 100×100, bevel space 4, text 50×20: r starts as (4,4)-(96,96). tlCenter gives top
  // 4+(92−20)/2=40 and bottom 60; tlBottom gives top 96−20−1=75.
  switch (text_layout_) {
    case tlCenter:
      r.Top += (r.Height() - text.cy) / 2;
      r.Bottom = r.Top + text.cy;
      break;
    case tlBottom:
      r.Top = r.Bottom - text.cy - 1;
      break;
    default:
      break;
  }
  const int width = ClientWidth();
  // With the same numbers, right alignment gives left 100−4−50=46 and right 96. Centring gives
  // left (100−50)/2=25 and right 75, leaving the bevel out of the sum.
  switch (alignment_) {
    case taRightJustify:
      r.Left = width - e - text.cx;
      r.Right = width - e;
      break;
    case taCenter:
      r.Left = (width - text.cx) / 2;
      r.Right = r.Left + text.cx;
      break;
    default:
      break;
  }
  return r;
}

// ---- painting

void TZKTCustomHTMLLabel::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  if (!Transparent()) {
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(ClientRect());
  }
  // With neither caption nor bevel extent, only the base paint runs.
  if (Caption().empty() && Bevel()->BevelExtend() == 0) {
    TZKTGraphicControl::Paint();
    return;
  }
  Bevel()->PaintBevel(canvas, ClientRect(), Transparent());
  canvas.Brush()->SetColor(Color());
  const vcl::TRect r = TextRect();
  if (Enabled()) {
    render_->DrawText(canvas, {0, 0}, r, vcl::clNone);
  } else {
    // Texts are lightened away from black; numbers keep their own colour.
    render_->DrawTextEx(canvas, {0, 0}, r, true, vcl::clGrayText, vcl::clNone, vcl::clNone,
                        vcl::clNone, vcl::clBlack);
  }
}

// ---- links and the mouse

bool TZKTCustomHTMLLabel::LinkAt(vcl::TPoint point, String& href) const {
  // Tests the point against the rectangle the text was painted in, so the hit matches the painted
  // layout.
  return render_->IsCursorOverLink(point, {0, 0}, href, TextRect());
}

void TZKTCustomHTMLLabel::MouseEnter() {
  // The cursor is saved only after the base handler, and only when a screen exists.
  if (!Survives([this] { TZKTGraphicControl::MouseEnter(); }) || vcl::Screen == nullptr) return;
  cursor_ = vcl::Screen->Cursor();
  cursor_saved_ = true;
}

void TZKTCustomHTMLLabel::MouseExit() {
  RestoreScreenCursor();
  TZKTGraphicControl::MouseExit();
}

void TZKTCustomHTMLLabel::RestoreScreenCursor() {
  // The flag is cleared first, so a second call, e.g. from MouseExit and then the destructor,
  // restores nothing more.
  if (!cursor_saved_) return;
  cursor_saved_ = false;
  if (vcl::Screen != nullptr) vcl::Screen->SetCursor(cursor_);
}

void TZKTCustomHTMLLabel::MouseMove(vcl::TShiftState shift, int x, int y) {
  if (!Survives([&] { TZKTGraphicControl::MouseMove(shift, x, y); }) || vcl::Screen == nullptr)
    return;
  String href;
  // Over a link the screen shows the hand; elsewhere it shows the label's own cursor.
  vcl::Screen->SetCursor(LinkAt({x, y}, href) ? vcl::crHandPoint : Cursor());
}

void TZKTCustomHTMLLabel::Click() {
  String href;
  // Click carries no position, so it uses the point of the last left-button release that Dispatch
  // recorded. A link click replaces the ordinary Click.
  if (LinkAt(last_release_, href)) {
    FireEvent(OnLinkClick, this, href);
    return;
  }
  TZKTGraphicControl::Click();
}

bool TZKTCustomHTMLLabel::ShowLinkMenu(vcl::TPoint point) {
  String href;
  // Returns true over a link whenever a menu is set, even without AutoPopup, so Dispatch consumes
  // the right-button press.
  if (link_popup_menu_ == nullptr || !LinkAt(point, href)) return false;
  if (link_popup_menu_->AutoPopup()) {
    // Mouse capture is released before the menu opens, and the point is turned into screen
    // coordinates for Popup.
    SetMouseCapture(false);
    link_popup_menu_->SetPopupComponent(this);
    const vcl::TPoint at = ClientToScreen(point);
    link_popup_menu_->Popup(at.X, at.Y);
  }
  return true;
}

void TZKTCustomHTMLLabel::Dispatch(vcl::TMessage& message) {
  switch (message.Msg) {
    case vcl::WM_LBUTTONUP:
      // Only records the point; the message still reaches the base class.
      last_release_ = vcl::LParamToPoint(message.LParam);
      break;
    case vcl::WM_RBUTTONDOWN:
      if (ShowLinkMenu(vcl::LParamToPoint(message.LParam))) return;
      break;
    case vcl::CM_TEXTCHANGED:
    case vcl::CM_FONTCHANGED:
    case vcl::WM_THEMECHANGED:
      // The base class handles the change first, so ReLayout sees the new caption or font.
      TZKTGraphicControl::Dispatch(message);
      ReLayout();
      return;
    case vcl::CM_VISIBLECHANGED:
      // A WParam of 0 restores the saved cursor before the base class handles the message.
      if (message.WParam == 0) RestoreScreenCursor();
      TZKTGraphicControl::Dispatch(message);
      FollowLabelState();
      return;
    case vcl::CM_ENABLEDCHANGED:
      TZKTGraphicControl::Dispatch(message);
      FollowLabelState();
      return;
    default:
      break;
  }
  TZKTGraphicControl::Dispatch(message);
}

}  // namespace zkt
