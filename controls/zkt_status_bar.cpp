/*
 * Paints a status bar in one of three ways: as a single text line, as a row of panes from the
 * Panels collection, or, in old style, as a plain bevelled panel holding child controls. Each look
 * can add a sizing grip in the corner. PaneRect lays the panes out left to right inside the inner
 * rectangle kept by the last paint. Painting stores each pane's rectangle, and PanelAtPos and
 * PanelChanged use that same geometry for clicks and for repainting a single pane. Style props
 * that need polling register with AddTimerProps, and one shared timer refreshes them until the
 * list empties. Container panes link to their panes by BarPanelId, and PaintPanes places them.
 */
#include "controls/zkt_status_bar.h"

#include <algorithm>
#include <vector>

#include "controls/zkt_list_drawing.h"
#include "controls/zkt_messages.h"
#include "core/zkt_bevel.h"
#include "core/zkt_graph_glyphs.h"
#include "core/zkt_graph_text3d.h"
#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"
#include "platform/ui/window_system.h"

namespace zkt {

using vcl::String;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTCustomStatusBar, TZKTCustomBevelPanel)
VCL_IMPLEMENT_CLASS(TZKTStatusBar, TZKTCustomStatusBar)
VCL_IMPLEMENT_CLASS(TZKTStatusCustomPanel, TZKTCustomPanel)

namespace {
// How often the shared timer fires to refresh the registered style props.
constexpr uint16_t kPollInterval = 250;
// The classic grip's square, and what child alignment leaves free beside it.
constexpr int kGripSquare = 13;
constexpr int kGripReserve = 12;
// Single line with tabs expanded; an ampersand is drawn as a literal character, not as an
// accelerator.
constexpr unsigned kTextFormat = vcl::DT_SINGLELINE | vcl::DT_EXPANDTABS | vcl::DT_NOPREFIX;
}  // namespace

VCL_PUBLISH(TZKTStatusBar, p) {
  using B = TZKTStatusBar;
  p.Str(u"About", &B::About, &B::SetAbout);
  p.Enum(u"Alignment", &B::Alignment, &B::SetAlignment).Default(agTopLeft);
  p.Bool(u"AutoSizeLastPanel", &B::AutoSizeLastPanel, &B::SetAutoSizeLastPanel).Default(true);
  p.Object(u"Bevel", &B::Bevel);
  p.Color(u"Color", &B::Color, &B::SetColor).Default(vcl::clBtnFace).Stored(&B::IsColorStored);
  p.Int(u"ControlGap", &B::ControlGap, &B::SetControlGap).Default(0);
  p.Object(u"Font3D", &B::Font3D);
  p.Reference(u"Images", &B::ImageList, &B::SetImageList);
  p.Int(u"ListIndex", &B::ListIndex, &B::SetListIndex).Default(0);
  p.Bool(u"OldStyle", &B::OldStyle, &B::SetOldStyle).Default(false);
  p.Object(u"Panels", &B::Panels);
  p.Bool(u"SimplePanel", &B::SimplePanel, &B::SetSimplePanel).Default(false);
  p.Str(u"SimpleText", &B::SimpleText, &B::SetSimpleText);
  p.Bool(u"SizeGrip", &B::SizeGrip, &B::SetSizeGrip).Default(true);
  p.Bool(u"ThemeGlobalMode", &B::ThemeGlobalMode, &B::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &B::ThemeMode, &B::SetThemeMode).Default(ttmPlatform);
  p.Int(u"ValidationPanelNumber", &B::ValidationPanelNumber, &B::SetValidationPanelNumber)
      .Default(0);
  p.Event<TZKTGetImageIndex>(u"OnGetImageIndex", &B::OnGetImageIndex);
  p.Event<TZKTOwnerDrawPanel>(u"OnOwnerDrawPanel", &B::OnOwnerDrawPanel);
  p.Event<TZKTOnPanelClick>(u"OnPanelClick", &B::OnPanelClick);
}

VCL_PUBLISH(TZKTStatusCustomPanel, p) {
  using C = TZKTStatusCustomPanel;
  p.Int(u"BarPanelId", &C::BarPanelId, &C::SetBarPanelId).Default(0);
}

TZKTCustomStatusBar::TZKTCustomStatusBar(vcl::TComponent* owner)
    : TZKTCustomBevelPanel(owner),
      font3d_(std::make_unique<TZKT3DCaption>(this)),
      panels_(std::make_unique<TZKTStatusPanels>(this)) {
  // Any change to the 3D caption repaints the whole bar.
  font3d_->SetOnChange([this](vcl::TObject*) { Invalidate(); });
  // Container panes hold the children; none are dropped on the bar itself.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csOpaque} -
                  vcl::TControlStyle{vcl::csAcceptsControls, vcl::csParentBackground});
  SetColor(vcl::clBtnFace);
  // By default the bar docks at the bottom and is 19 pixels high.
  SetAlign(vcl::alBottom);
  SetHeight(19);
}

TZKTCustomStatusBar::~TZKTCustomStatusBar() {
  // Marks the bar as going before its parts are freed, so code that checks csDestroying, such as
  // the container pane destructor, leaves the panes as they are.
  Destroying();
  // Detached first, so freeing the caption cannot call Invalidate on a bar that is half destroyed.
  font3d_->SetOnChange(nullptr);
  // The panes' style objects leave the timer list while the bar is still whole.
  panels_.reset();
  timer_.reset();
}

// ---- Properties ----

void TZKTCustomStatusBar::SetPanels(const TZKTStatusPanels* value) {
  panels_->Assign(value);
}

void TZKTCustomStatusBar::SetSimplePanel(bool value) {
  if (simple_panel_ == value) return;
  simple_panel_ = value;
  Invalidate();
}

void TZKTCustomStatusBar::SetSimpleText(const String& value) {
  if (simple_text_ == value) return;
  simple_text_ = value;
  // A change of text shows on screen only in simple mode.
  if (simple_panel_) Invalidate();
}

void TZKTCustomStatusBar::SetAlignment(TZKTAlignment value) {
  if (alignment_ == value) return;
  alignment_ = value;
  Invalidate();
}

void TZKTCustomStatusBar::SetAutoSizeLastPanel(bool value) {
  if (auto_size_last_ == value) return;
  auto_size_last_ = value;
  Invalidate();
}

void TZKTCustomStatusBar::SetOldStyle(bool value) {
  if (old_style_ == value) return;
  old_style_ = value;
  Realign();
  Invalidate();
}

void TZKTCustomStatusBar::SetSizeGrip(bool value) {
  if (grip_ == value) return;
  grip_ = value;
  // The grip reserves room in AdjustClientRect, so the children are realigned.
  Realign();
  Invalidate();
}

void TZKTCustomStatusBar::SetControlGap(int value) {
  if (control_gap_ == value) return;
  control_gap_ = value;
  if (!ComponentState().Contains(vcl::csLoading)) {
    // Children learn the new gap through ZKTM_CONTROLGAPCHANGED and can read it back with
    // ZKTM_GETCONTROLGAP. The list is copied first because a handler may free or move children, or
    // free the bar itself.
    const vcl::TLiveness::TWatch alive = Watch();
    std::vector<vcl::TControl*> children;
    for (int i = 0; i < ControlCount(); ++i) children.push_back(Controls(i));
    for (vcl::TControl* child : children) {
      bool stillChild = false;  // compared, never followed: a handler may have freed it
      for (int i = 0; i < ControlCount() && !stillChild; ++i) stillChild = Controls(i) == child;
      if (stillChild) child->Perform(ZKTM_CONTROLGAPCHANGED);
      // If a handler freed the bar, the method stops without touching it again.
      if (!alive) return;
    }
  }
  Realign();
  Invalidate();
}

void TZKTCustomStatusBar::AdjustClientRect(TRect& rect) {
  TZKTCustomPanel::AdjustClientRect(rect);
  rect = Bevel()->ClientRect(rect);
  // The room at the right is kept whenever SizeGrip is on, even while the grip is hidden on a
  // maximized form.
  if (grip_) rect.Right -= kGripReserve;
}

// ---- Validation messages ----

void TZKTCustomStatusBar::SetErrorMessage(const String& text, int errorLevel) {
  (void)errorLevel;
  // In simple mode the message replaces SimpleText. Otherwise it goes to the pane numbered
  // ValidationPanelNumber, and an out-of-range number drops it.
  if (simple_panel_) return SetSimpleText(text);
  if (validation_panel_ >= 0 && validation_panel_ < panels_->Count())
    panels_->Items(validation_panel_)->SetText(text);
}

String TZKTCustomStatusBar::GetLastErrorMessage() const {
  // Reads from the same place SetErrorMessage writes to, and returns empty when the pane number is
  // out of range.
  if (simple_panel_) return simple_text_;
  if (validation_panel_ >= 0 && validation_panel_ < panels_->Count())
    return panels_->Items(validation_panel_)->Text();
  return {};
}

// ---- Timer ----

void TZKTCustomStatusBar::AddTimerProps(TZKTStatusStyleProps* props) {
  // A second registration of the same props is ignored, so each props object is refreshed once per
  // tick.
  if (std::find(timer_props_.begin(), timer_props_.end(), props) != timer_props_.end()) return;
  timer_props_.push_back(props);
  // The timer is created on first use and enabled again on every registration.
  if (!timer_)
    timer_ = std::make_unique<TZKTTimer>(
        kPollInterval, [this](vcl::TObject*) { Tick(); }, true, false);
  timer_->SetEnabled(true);
}

void TZKTCustomStatusBar::RemoveTimerProps(TZKTStatusStyleProps* props) {
  std::erase(timer_props_, props);
  // The timer is only stopped here when the last props leaves; the destructor frees it.
  if (timer_props_.empty() && timer_) timer_->SetEnabled(false);
}

bool TZKTCustomStatusBar::TimerRunning() const {
  return timer_ && timer_->Enabled();
}

void TZKTCustomStatusBar::Tick() {
  // A refresh may repaint, and a repaint may call out; the list is walked by copy.
  const std::vector<TZKTStatusStyleProps*> props = timer_props_;
  for (TZKTStatusStyleProps* p : props) {
    // A props object removed by an earlier refresh in the same tick is skipped, because the copy
    // still holds its pointer.
    if (std::find(timer_props_.begin(), timer_props_.end(), p) != timer_props_.end()) p->Refresh();
  }
}

// ---- Changes ----

void TZKTCustomStatusBar::PanelChanged(TZKTStatusPanel* panel, bool structural) {
  // Old style has no panes to redraw, and without a window handle there is nothing to invalidate.
  if (old_style_ || !HandleAllocated()) return;
  // With no pane, a change to the layout, or a pane that was never painted, the whole bar
  // repaints, because a stored rectangle might be stale.
  if (panel == nullptr || structural || panel->RenderRect().IsEmpty()) return Invalidate();
  // Only the pane's last painted rectangle.
  vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
  if (vcl::TWindow* window = system.Find(Handle())) {
    const TRect r = panel->RenderRect();
    system.Painter().Invalidate(*window, &r, false);
  }
}

int TZKTCustomStatusBar::NextBarPanelId() const {
  // The largest id among the panes and the container children, plus one, so a new link does not
  // collide with an existing one. With no ids at all the result is 1.
  int largest = 0;
  for (int i = 0; i < panels_->Count(); ++i)
    largest = std::max(largest, panels_->Items(i)->BarPanelId());
  for (int i = 0; i < ControlCount(); ++i) {
    if (auto* c = dynamic_cast<TZKTStatusCustomPanel*>(Controls(i)))
      largest = std::max(largest, c->BarPanelId());
  }
  return largest + 1;
}

void TZKTCustomStatusBar::Loaded() {
  TZKTCustomBevelPanel::Loaded();
  // A bar loaded with no panes but with any child that is not a container pane switches to old
  // style and keeps its children as a plain panel would.
  if (panels_->Count() != 0) return;
  for (int i = 0; i < ControlCount(); ++i) {
    if (dynamic_cast<TZKTStatusCustomPanel*>(Controls(i)) == nullptr) {
      old_style_ = true;
      break;
    }
  }
}

// ---- Mouse ----

TRect TZKTCustomStatusBar::PaneRect(int index, bool themed) const {
  // The inner rectangle comes from the bevel when nothing has been painted yet.
  const TRect inner = inner_rect_.IsEmpty() ? Bevel()->ClientRect(ClientRect()) : inner_rect_;
  int x = inner.Left;
  TRect r;
  // Each pane starts where the one before it ended, so the index-th rectangle depends on every
  // earlier width. For example, with widths 50 and 80 and an inner area from x 2 to 300, pane 1
  // runs from 52 to 132. If it is the last pane and AutoSizeLastPanel is on, it is widened to 300.
  for (int i = 0; i <= index; ++i) {
    r = vcl::Rect(x, inner.Top + (themed ? 2 : 0), x + panels_->Items(i)->Size(), inner.Bottom);
    if (i == panels_->Count() - 1 && auto_size_last_ && r.Right < inner.Right)
      r.Right = inner.Right;
    x = r.Right;
  }
  return r;
}

// Found where the panes are painted: the bevel counted, the widened last pane included.
int TZKTCustomStatusBar::PanelAtPos(int x) const {
  // Old style and simple mode have no clickable panes. Only x is tested, so the themed top offset
  // does not matter here.
  if (old_style_ || simple_panel_) return -1;
  for (int i = 0; i < panels_->Count(); ++i) {
    const TRect r = PaneRect(i, false);
    if (x >= r.Left && x < r.Right) return i;
  }
  return -1;
}

void TZKTCustomStatusBar::MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x,
                                    int y) {
  // If the base handler freed the bar, nothing more is touched.
  if (!Survives([&] { TZKTCustomBevelPanel::MouseDown(button, shift, x, y); })) return;
  if (button != vcl::mbLeft || old_style_) return;
  const int nr = PanelAtPos(x);
  if (nr >= 0) FireEvent(OnPanelClick, this, nr);
}

bool TZKTCustomStatusBar::GripShown() const {
  if (!grip_) return false;
  const vcl::TCustomForm* form = vcl::GetParentForm(this);
  // A maximized form cannot be sized, so the grip is hidden; with no parent form the grip is
  // shown.
  return form == nullptr || form->WindowState() != vcl::wsMaximized;
}

void TZKTCustomStatusBar::Dispatch(vcl::TMessage& message) {
  if (message.Msg == ZKTM_GETCONTROLGAP) {
    message.Result = control_gap_;
    return;
  }
  if (message.Msg == vcl::WM_NCLBUTTONDOWN && message.WParam == vcl::HTBOTTOMRIGHT) {
    // The grip sizes the form, not the bar: the form's frame takes the press as its own corner.
    if (vcl::TCustomForm* form = vcl::GetParentForm(this); form && form->HandleAllocated()) {
      vcl::TWindowSystem::Current().SendMessage(form->Handle(), vcl::WM_NCLBUTTONDOWN,
                                                vcl::HTBOTTOMRIGHT, message.LParam);
      message.Result = 0;
      return;
    }
  }
  if (message.Msg != vcl::WM_NCHITTEST) return TZKTCustomBevelPanel::Dispatch(message);
  TZKTCustomBevelPanel::Dispatch(message);
  // Hit testing is changed only when the base handler reports client area, and never at design
  // time.
  if (message.Result != vcl::HTCLIENT || ComponentState().Contains(vcl::csDesigning)) return;
  // Over the grip of a sizable form the frame's sizing starts.
  const vcl::TCustomForm* form = vcl::GetParentForm(this);
  if (!GripShown() || form == nullptr || form->BorderStyle() != vcl::bsSizeable) return;
  const TRect client = ClientRect();
  // A press in this square is reported as HTBOTTOMRIGHT, so it comes back as WM_NCLBUTTONDOWN and
  // is passed on to the form above. For example, in a 400 by 19 client the square covers x
  // 387..400 and y 6..19.
  const TRect grip = vcl::Rect(client.Right - kGripSquare, client.Bottom - kGripSquare,
                               client.Right, client.Bottom);
  if (grip.Contains(ScreenToClient(vcl::LParamToPoint(message.LParam))))
    message.Result = vcl::HTBOTTOMRIGHT;
}

// ---- Painting ----

void TZKTCustomStatusBar::Paint() {
  if (ComponentState().Contains(vcl::csLoading)) return;
  vcl::TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  // Old style always paints the classic look, even when themes are on.
  const bool themed = !old_style_ && IsThemed();
  TRect inner = client;
  if (themed) {
    vcl::ThemeServices().DrawElement(canvas, {vcl::TThemedPart::StatusBar}, client);
  } else {
    PaintBackground(canvas);
    inner = Bevel()->PaintBevel(canvas, client, GetFaceTransparent());
  }
  if (old_style_) {
    if (grip_) PaintGrip(canvas);
    return;
  }
  // Kept so that PaneRect and PanelAtPos use the rectangle that was just painted.
  inner_rect_ = inner;
  const vcl::TLiveness::TWatch alive = Watch();
  try {
    if (simple_panel_)
      PaintSimple(canvas, themed);
    else
      PaintPanes(canvas, themed);
  } catch (const vcl::Exception&) {
    // A pane that fails to paint leaves the rest of the bar standing.
  }
  // A handler may have freed the bar.
  if (alive && GripShown()) PaintGrip(canvas);
}

void TZKTCustomStatusBar::PaintSimple(vcl::TCanvas& canvas, bool themed) {
  TRect r = inner_rect_;
  if (themed) {
    r.Top += 2;
    vcl::ThemeServices().DrawElement(canvas, {vcl::TThemedPart::StatusPane}, r);
  }
  canvas.Font()->Assign(Font());
  canvas.Brush()->SetStyle(vcl::bsClear);
  if (themed)
    canvas.Font()->SetColor(vcl::ThemeServices().TextColor({vcl::TThemedPart::StatusPane}));
  const TRect text = Align3DTextRect(alignment_, simple_text_, font3d_.get(), kTextFormat, false,
                                     false, *canvas.Font(), r);
  Draw3DText(canvas, simple_text_, font3d_.get(), &r,
             Enabled() ? k3DTextEnabled : k3DTextEmbossDisabled, kTextFormat, text);
}

void TZKTCustomStatusBar::PaintPanes(vcl::TCanvas& canvas, bool themed) {
  const int count = panels_->Count();
  for (int i = 0; i < count; ++i) {
    TZKTStatusPanel& pane = *panels_->Items(i);
    const TRect r = PaneRect(i, themed);
    // Kept for PanelChanged, which repaints only this rectangle.
    pane.render_rect_ = r;
    TRect content = r;
    if (themed) {
      const vcl::TThemedPart part =
          i == count - 1 ? vcl::TThemedPart::StatusPaneLast : vcl::TThemedPart::StatusPane;
      vcl::ThemeServices().DrawElement(canvas, {part}, r);
      content = vcl::Rect(r.Left + 1, r.Top + 1, r.Right - 1, r.Bottom - 1);
    } else {
      content = pane.Bevel()->PaintBevel(canvas, r, false);
    }
    // A container pane draws nothing itself. Its control is moved over the pane's content and
    // shown, and in the last pane it leaves room for the grip whenever SizeGrip is on.
    if (pane.Style() == spPanel) {
      if (TZKTStatusCustomPanel* control = pane.Control()) {
        TRect box = content;
        if (i == count - 1 && grip_) box.Right -= kGripSquare;
        control->SetBoundsRect(box);
        control->SetVisible(true);
      }
      continue;
    }
    // The glyph and text start Left pixels in from the pane's edge.
    content.Left += pane.Left();
    canvas.SaveState();
    // Clipping keeps each pane's drawing out of its neighbours. If the bar was freed during
    // painting, the method returns at once without restoring the canvas state.
    canvas.IntersectClipRect(r);
    const bool alive = PaintPane(canvas, i, content);
    if (!alive) return;
    canvas.RestoreState();
    // A handler may have deleted panes.
    if (i >= panels_->Count()) return;
  }
}

bool TZKTCustomStatusBar::PaintPane(vcl::TCanvas& canvas, int index, const TRect& content) {
  TZKTStatusPanel& pane = *panels_->Items(index);
  canvas.Font()->Assign(pane.Font());
  canvas.Brush()->SetStyle(vcl::bsClear);
  // The theme's status text colour, as for every text the themed look draws.
  if (IsThemed())
    canvas.Font()->SetColor(vcl::ThemeServices().TextColor({vcl::TThemedPart::StatusPane}));
  // An owner-drawn pane is painted entirely by the handler, and the result tells whether the bar
  // still exists.
  if (pane.Style() == spOwnerDraw)
    return FireEvent(OnOwnerDrawPanel, this, index, content, &canvas);
  const TZKTStatusStyleProps* props = pane.StyleProps();
  const String text = props ? props->Text() : pane.Text();
  // Style props, when present, supply the text and the image. A props image of -1 falls back to
  // the pane's own ImageIndex, and the handler may change the value after that.
  int imageIndex = props ? props->ImageIndex() : -1;
  if (imageIndex == -1) imageIndex = pane.ImageIndex();
  if (!FireEvent(OnGetImageIndex, this, index, imageIndex)) return false;
  // The handler may have removed or replaced this pane; the bar still exists, but there is nothing
  // left to draw for the pane.
  if (index >= panels_->Count() || panels_->Items(index) != &pane) return true;
  vcl::TBitmap image;
  vcl::TBitmap* glyph = nullptr;
  // The glyph is drawn only for a valid index whose bitmap loads; otherwise the text is drawn
  // alone.
  if (IsValidListImage(ImageList(), ListIndex(), imageIndex) &&
      LoadListBitmap(ImageList(), ListIndex(), imageIndex, vcl::clNone, &image))
    glyph = &image;
  TZKTDrawTextStyles flags;
  if (Enabled()) flags << dtEnabled;
  DrawGlyphAndTextBitmap(canvas, text, pane.Font3D(), kTextFormat, flags,
                         glyph ? TransparencyOf(*glyph) : TZKTGlyphTransparency{}, false, false,
                         *pane.Layout(), glyph, content);
  return true;
}

// The classic grip: three ridges of light, shadow and face colour across a square in the
// corner, each ridge a diagonal running down to the left.
void TZKTCustomStatusBar::PaintGrip(vcl::TCanvas& canvas) {
  const TRect client = ClientRect();
  const int R = client.Right;
  const int B = client.Bottom;
  if (IsThemed()) {
    // The themed grip is 16 pixels wide and 13 high.
    vcl::ThemeServices().DrawElement(canvas, {vcl::TThemedPart::StatusGrip},
                                     vcl::Rect(R - 16, B - kGripSquare, R, B));
    return;
  }
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(vcl::Rect(R - kGripSquare, B - kGripSquare, R, B));
  const auto diagonal = [&](int x, int y, int length, vcl::TColor color, int width) {
    for (int t = 0; t < length; ++t)
      for (int w = 0; w < width; ++w) canvas.SetPixel(x - t + w, y + t, color);
  };
  for (int k = 0; k < 3; ++k) {
    // Each of the three ridges is 4 pixels lower and 4 pixels shorter than the one before. For
    // example, at k 0 the shadow runs 10 pixels down and left from (R-2, B-12); at k 2 it runs
    // only 2 pixels from (R-2, B-4).
    diagonal(R - 2, B - 12 + 4 * k, 10 - 4 * k, vcl::clBtnShadow, 2);
    diagonal(R - 2, B - 13 + 4 * k, 12 - 4 * k, vcl::clWhite, 1);
    diagonal(R - 1, B - 11 + 4 * k, 10 - 4 * k, Color(), 1);
  }
  // With a bevel, the outer column and row of the square are painted in button face.
  if (Bevel()->BevelExtend() > 0) {
    for (int y = B - 13; y < B; ++y) canvas.SetPixel(R - 1, y, vcl::clBtnFace);
    for (int x = R - 13; x < R; ++x) canvas.SetPixel(x, B - 1, vcl::clBtnFace);
  }
}

// ---- Container panes ----

TZKTStatusCustomPanel::TZKTStatusCustomPanel(vcl::TComponent* owner) : TZKTCustomPanel(owner) {
  // Unlike the bar, a container pane accepts child controls dropped on it.
  SetControlStyle(ControlStyle() + vcl::TControlStyle{vcl::csAcceptsControls});
}

TZKTStatusCustomPanel::~TZKTStatusCustomPanel() {
  // Whichever goes first unlinks the other; a pane whose container goes shows text again.
  if (TZKTStatusPanel* pane = pane_) {
    pane_ = nullptr;
    pane->control_ = nullptr;
    TZKTCustomStatusBar* bar = pane->Bar();
    // While the bar itself is being destroyed, the pane is left as it is. Otherwise its id becomes
    // -1, so no container loaded later matches it.
    if (bar != nullptr && !bar->ComponentState().Contains(vcl::csDestroying)) {
      pane->bar_panel_id_ = -1;
      pane->SetStyle(spText);
    }
  }
}

void TZKTStatusCustomPanel::Loaded() {
  TZKTCustomPanel::Loaded();
  auto* bar = dynamic_cast<TZKTCustomStatusBar*>(Parent());
  if (bar == nullptr) return;
  // The container links to the first spPanel pane with the same BarPanelId. A container whose
  // parent is not a status bar, or that finds no match, stays unlinked.
  for (int i = 0; i < bar->Panels()->Count(); ++i) {
    TZKTStatusPanel* pane = bar->Panels()->Items(i);
    if (pane->BarPanelId() != id_ || pane->Style() != spPanel) continue;
    // The placeholder made for the pane gives way to the container read from the form.
    if (pane->control_ != nullptr && pane->control_ != this) pane->FreeControl();
    pane->control_ = this;
    pane_ = pane;
    return;
  }
}

void TZKTStatusCustomPanel::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  // Only the background is painted; the children draw themselves.
  PaintBackground(canvas);
}

}  // namespace zkt
