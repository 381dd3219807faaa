/*
 * Implements an assistant, a page control that shows one page at a time under a painted header
 * band and above a row of step buttons. Each page keeps its own title, subtitle, picture and Skip
 * flag, and reports any change to its owning assistant through PageChanged. The assistant owns a
 * dialog button panel with Cancel and Help, and places its own Back and Next buttons to the left
 * of Cancel. Next and Back ask their event, use StepTarget to find the nearest eligible page, and
 * change the index. The band's height is cached from the font and is subtracted from the page
 * area.
 */
#include "controls/zkt_assist.h"

#include <algorithm>

#include "controls/zkt_button.h"
#include "controls/zkt_dlg_button_panel.h"
#include "controls/zkt_face_controller.h"
#include "core/zkt_fill.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/form.h"
#include "platform/ui/messages.h"

namespace zkt {

using vcl::String;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTAssistPage, TZKTTabSheet)
VCL_IMPLEMENT_CLASS(TZKTCustomAssist, TZKTCustomPageControl)
VCL_IMPLEMENT_CLASS(TZKTAssist, TZKTCustomAssist)

namespace {
// The band's margins and the gap between its two lines.
constexpr int kHeaderMargin = 10;
constexpr int kLineGap = 3;
// The etched line under the band.
constexpr int kHeaderEdge = 2;
}  // namespace

// Picture is published as an object property, and Skip, Subtitle and Title through their setters,
// so a form file restores them.
VCL_PUBLISH(TZKTAssistPage, p) {
  using P = TZKTAssistPage;
  p.Object(u"Picture", &P::Picture);
  p.Bool(u"Skip", &P::Skip, &P::SetSkip).Default(false);
  p.Str(u"Subtitle", &P::Subtitle, &P::SetSubtitle);
  p.Str(u"Title", &P::Title, &P::SetTitle);
}

VCL_PUBLISH(TZKTAssist, p) {
  using A = TZKTAssist;
  // Stored(&A::IsColorStored) lets the colour be left out of a form file whenever that method
  // reports false.
  p.Color(u"Color", &A::Color, &A::SetColor).Default(vcl::clBtnFace).Stored(&A::IsColorStored);
  p.Int(u"ButtonWidth", &A::ButtonWidth, &A::SetButtonWidth).Default(75);
  p.Reference(u"FaceController", &A::FaceController, &A::SetFaceController);
  p.Object(u"HeaderFill", &A::HeaderFill);
  p.Int(u"PageIndex", &A::PageIndex, &A::SetPageIndex).Default(0);
  p.Bool(u"ShowHelp", &A::ShowHelp, &A::SetShowHelp).Default(true);
  p.Bool(u"ThemeGlobalMode", &A::ThemeGlobalMode, &A::SetThemeGlobalMode).Default(false);
  p.Enum(u"ThemeMode", &A::ThemeMode, &A::SetThemeMode).Default(ttmPlatform);
  p.Event<TZKTAssistPageEvent>(u"OnBeforeBack", &A::OnBeforeBack);
  p.Event<TZKTAssistPageEvent>(u"OnBeforeNext", &A::OnBeforeNext);
  p.Event<vcl::TNotifyEvent>(u"OnCancel", &A::OnCancel);
  p.Event<vcl::TNotifyEvent>(u"OnFinish", &A::OnFinish);
  p.Event<vcl::TNotifyEvent>(u"OnHelp", &A::OnHelp);
  // The base control's OnChange is published under the name OnPageChanged.
  p.Event<vcl::TNotifyEvent>(u"OnPageChanged", &A::OnChange);
}

// ---- Pages ----

TZKTAssistPage::TZKTAssistPage(vcl::TComponent* owner)
    : TZKTTabSheet(owner), picture_(std::make_unique<vcl::TPicture>()) {
  // Any change to the page's own picture reaches the assistant through Changed, so the header
  // follows it.
  picture_->OnChange = [this](vcl::TObject*) { Changed(); };
}

TZKTAssistPage::~TZKTAssistPage() {
  // The callback is detached before picture_ is destroyed, so that teardown cannot call Changed on
  // a page that is going away.
  picture_->OnChange = nullptr;
}

void TZKTAssistPage::Changed() {
  // Only a page placed in an assistant reports; a page in a plain page control, or in none, does
  // nothing.
  if (auto* assist = dynamic_cast<TZKTCustomAssist*>(PageControl())) assist->PageChanged(this);
}

void TZKTAssistPage::SetTitle(const String& value) {
  // An equal value returns early, which avoids a needless FollowPage and repaint.
  if (title_ == value) return;
  title_ = value;
  Changed();
}

void TZKTAssistPage::SetSubtitle(const String& value) {
  if (subtitle_ == value) return;
  subtitle_ = value;
  Changed();
}

void TZKTAssistPage::SetPicture(const vcl::TPicture* value) {
  // The page keeps its own picture and copies value into it, so it never takes the caller's
  // pointer.
  picture_->Assign(value);
}

void TZKTAssistPage::SetSkip(bool value) {
  if (skip_ == value) return;
  skip_ = value;
  Changed();
}

// ---- The assistant ----

TZKTCustomAssist::TZKTCustomAssist(vcl::TComponent* owner)
    : TZKTCustomPageControl(owner), header_fill_(std::make_unique<TZKTFillObject>()) {
  // The band starts with no fill, so PaintHeader leaves it in the window colour.
  header_fill_->SetStyle(sfNone);
  header_fill_->SetOnChange([this](vcl::TObject*) { Invalidate(); });
  SetTabStop(false);
  // The row and its buttons belong to the assistant, so a form file stores none of them.
  panel_ = new TZKTDlgButtonPanel(this);
  panel_->SetButtons({dbCancel, dbHelp});
  // The assistant decides what Cancel does.
  panel_->Button(dbCancel)->SetModalResult(vcl::mrNone);
  // Only Cancel and Help clicks from the row come through here; Back and Next have their own
  // OnClick handlers.
  panel_->OnButtonClick = [this](vcl::TObject*, TZKTDlgButton button) { PanelClicked(button); };
  panel_->SetParent(this);
  // Back and Next are children of the panel rather than its buttons, so PlaceStepButtons positions
  // them by hand beside Cancel.
  back_ = new TZKTButton(this);
  back_->SetCaption(u"< &Back");
  back_->OnClick = [this](vcl::TObject*) { Back(); };
  back_->SetParent(panel_);
  next_ = new TZKTButton(this);
  next_->SetCaption(u"&Next >");
  // Next is the default button, so Enter either steps forward or finishes.
  next_->SetDefault(true);
  next_->OnClick = [this](vcl::TObject*) { Next(); };
  next_->SetParent(panel_);
  SetBounds(0, 0, 420, 300);
  // This runs last because it needs back_ and next_; with no pages, both Back and Next start
  // disabled.
  FollowPage();
}

TZKTCustomAssist::~TZKTCustomAssist() {
  // The control's liveness ends here, which the watches in Next, Back and Dispatch test; the
  // fill's callback is then cleared so its destruction cannot call Invalidate.
  Destroying();
  EndLiveness();
  header_fill_->SetOnChange(nullptr);
}

TZKTAssistPage* TZKTCustomAssist::AssistPages(int index) const {
  // A sheet that is not an assistant page yields nullptr; Pages does the range check.
  return dynamic_cast<TZKTAssistPage*>(Pages(index));
}

TZKTAssistPage* TZKTCustomAssist::ActiveAssistPage() const {
  return dynamic_cast<TZKTAssistPage*>(ActivePage());
}

// Walks from the current index in the chosen direction and returns the first page that is visible,
// enabled and, if it is an assistant page, not skipped. For example, on page 1 of 4 with page 2
// skipped, going forward returns 3; from page 3 it returns -1.
int TZKTCustomAssist::StepTarget(bool goForward) const {
  const int step = goForward ? 1 : -1;
  for (int i = PageIndex() + step; i >= 0 && i < PageCount(); i += step) {
    const TZKTTabSheet* page = Pages(i);
    const auto* assistPage = dynamic_cast<const TZKTAssistPage*>(page);
    if (page->TabVisible() && page->Enabled() && (assistPage == nullptr || !assistPage->Skip()))
      return i;
  }
  return -1;
}

namespace {
// A modal dialog holding the assistant closes with result; elsewhere nothing closes.
void CloseModal(vcl::TControl* control, vcl::TModalResult result) {
  vcl::TCustomForm* form = vcl::GetParentForm(control);
  // Only a form shown modally receives a result; a form shown any other way, or no form at all,
  // stays open.
  if (form != nullptr && form->FormState().Contains(vcl::fsModal)) form->SetModalResult(result);
}
}  // namespace

bool TZKTCustomAssist::Next() {
  TZKTTabSheet* page = ActivePage();
  if (page == nullptr) return false;
  bool allow = true;
  // A false result from FireEvent ends Next without moving, just as allow set to false does.
  if (!FireEvent(OnBeforeNext, this, dynamic_cast<TZKTAssistPage*>(page), allow) || !allow)
    return false;
  // The handler may have changed the pages.
  if (ActivePage() != page) return false;
  // The target is worked out after the handler, which may have changed the Skip flag or the
  // visibility of later pages.
  const int target = StepTarget(true);
  if (target >= 0) {
    // Changing the index runs OnChange handlers; the watch reports whether the assistant lived
    // through them, and that becomes the result.
    const vcl::TLiveness::TWatch alive = Watch();
    StoreTabIndex(target);
    return static_cast<bool>(alive);
  }
  // With no page ahead this is Finish: OnFinish runs, and then a modal parent form closes with
  // mrOk.
  if (!FireEvent(OnFinish, this)) return false;
  CloseModal(this, vcl::mrOk);
  return true;
}

bool TZKTCustomAssist::Back() {
  TZKTTabSheet* page = ActivePage();
  // When there is no page to go back to, the method returns before OnBeforeBack is asked.
  if (page == nullptr || StepTarget(false) < 0) return false;
  bool allow = true;
  if (!FireEvent(OnBeforeBack, this, dynamic_cast<TZKTAssistPage*>(page), allow) || !allow)
    return false;
  // The target is recomputed after the handler, and the step goes ahead only if the same page is
  // still active.
  const int target = StepTarget(false);
  if (ActivePage() != page || target < 0) return false;
  const vcl::TLiveness::TWatch alive = Watch();
  StoreTabIndex(target);
  return static_cast<bool>(alive);
}

void TZKTCustomAssist::Cancel() {
  if (!FireEvent(OnCancel, this)) return;
  CloseModal(this, vcl::mrCancel);
}

void TZKTCustomAssist::Help() {
  FireEvent(OnHelp, this);
}

// Back and Next are not buttons of the panel, so only Cancel and Help arrive here.
void TZKTCustomAssist::PanelClicked(int button) {
  if (button == dbCancel) Cancel();
  if (button == dbHelp) Help();
}

void TZKTCustomAssist::SetShowHelp(bool value) {
  if (show_help_ == value) return;
  show_help_ = value;
  panel_->SetButtons(value ? TZKTDlgButtons{dbCancel, dbHelp} : TZKTDlgButtons{dbCancel});
  // After SetButtons, Cancel's modal result is set to mrNone again, as in the constructor, and
  // Back and Next are placed anew beside it.
  panel_->Button(dbCancel)->SetModalResult(vcl::mrNone);
  PlaceStepButtons();
}

int TZKTCustomAssist::ButtonWidth() const {
  return panel_->ButtonWidth();
}

void TZKTCustomAssist::SetButtonWidth(int value) {
  panel_->SetButtonWidth(value);
  // Back and Next take the panel's button width, so they are placed again.
  PlaceStepButtons();
}

void TZKTCustomAssist::SetHeaderFill(const TZKTFillObject* value) {
  header_fill_->Assign(value);
}

// ---- Following the page ----

void TZKTCustomAssist::TabsChanged() {
  TZKTCustomPageControl::TabsChanged();
  // The page's fields come before the row of buttons.
  panel_->SetTabOrder(-1);
  FollowPage();
}

void TZKTCustomAssist::TabIndexChanged() {
  // When Survives reports false, the method returns without touching the assistant.
  if (!Survives([this] { TZKTCustomPageControl::TabIndexChanged(); })) return;
  // During loading or destruction, button state and OnChange are skipped; Loaded calls FollowPage
  // once loading ends.
  if (ComponentState().Contains(vcl::csLoading) || ComponentState().Contains(vcl::csDestroying))
    return;
  FollowPage();
  FireEvent(OnChange, this);
}

void TZKTCustomAssist::PageChanged(TZKTAssistPage* page) {
  FollowPage();
  if (page == ActivePage()) Invalidate();
}

void TZKTCustomAssist::FollowPage() {
  // Until the constructor has made both buttons, there is nothing to update.
  if (back_ == nullptr || next_ == nullptr) return;
  // Back needs an active page and an eligible page before it; Next needs only an active page,
  // because on the last page it becomes Finish.
  back_->SetEnabled(PageIndex() >= 0 && StepTarget(false) >= 0);
  next_->SetEnabled(PageIndex() >= 0);
  next_->SetCaption(OnLastPage() ? u"&Finish" : u"&Next >");
  Invalidate();
}

void TZKTCustomAssist::Loaded() {
  TZKTCustomPageControl::Loaded();
  // An assistant with pages always shows one: a stored index below the first reads as the first.
  if (PageIndex() < 0 && PageCount() > 0) StoreTabIndex(0);
  FollowPage();
}

// ---- Layout and painting ----

int TZKTCustomAssist::HeaderHeight() const {
  // The value is cached in a mutable field, which Dispatch clears on a font change. With a
  // 13-pixel line and a 13-pixel bold title, it is 2*10 + 13 + 3 + 13 + 2 = 51.
  if (header_height_ > 0) return header_height_;
  // A 1x1 scratch bitmap provides a canvas for measuring text in the control's font.
  vcl::TBitmap scratch(1, 1);
  vcl::TCanvas& canvas = *scratch.Canvas();
  canvas.Font()->Assign(Font());
  const int line = canvas.TextHeight(u"Ag");
  canvas.Font()->SetStyle({vcl::fsBold});
  const int title = canvas.TextHeight(u"Ag");
  header_height_ = 2 * kHeaderMargin + title + kLineGap + line + kHeaderEdge;
  return header_height_;
}

void TZKTCustomAssist::AdjustClientRect(TRect& rect) {
  TZKTCustomPageControl::AdjustClientRect(rect);
  // The pages sit below the band; min keeps Top from passing Bottom when the control is shorter
  // than the band.
  rect.Top = std::min(rect.Bottom, rect.Top + HeaderHeight());
}

void TZKTCustomAssist::AlignControls(vcl::TControl* control, TRect& rect) {
  TZKTCustomPageControl::AlignControls(control, rect);
  // Once the base has aligned the panel, Back and Next are placed against Cancel's new position.
  PlaceStepButtons();
}

void TZKTCustomAssist::PlaceStepButtons() {
  if (back_ == nullptr || next_ == nullptr) return;
  const TZKTButton* cancel = panel_->Button(dbCancel);
  const int width = panel_->ButtonWidth();
  const int spacing = panel_->ButtonSpacing();
  // Next sits one spacing to the left of Cancel, and Back touches Next with no gap. For example,
  // with Cancel at 300, a width of 75 and a spacing of 6, Next is at 219 and Back at 144.
  const int nextLeft = cancel->Left() - spacing - width;
  next_->SetBounds(nextLeft, cancel->Top(), width, cancel->Height());
  back_->SetBounds(nextLeft - width, cancel->Top(), width, cancel->Height());
  // Back, Next, Cancel, then Help, which stands apart. Back is disabled on the first page, so
  // a dialog opening there on a page without fields gives Next the focus, and Enter goes on.
  back_->SetTabOrder(0);
  next_->SetTabOrder(1);
  panel_->Button(dbCancel)->SetTabOrder(2);
}

void TZKTCustomAssist::Paint() {
  TZKTCustomPageControl::Paint();
  PaintHeader(*Canvas());
}

void TZKTCustomAssist::PaintHeader(vcl::TCanvas& canvas) {
  // The band leaves out the 2-pixel edge at its foot, which is drawn below it.
  const TRect band = vcl::Rect(0, 0, Width(), HeaderHeight() - kHeaderEdge);
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(vcl::clWindow);
  canvas.FillRect(band);
  // The fill paints over the window-colour ground; with sfNone the plain ground stays.
  if (header_fill_->Style() != sfNone) header_fill_->FillCanvas(canvas, band, vcl::clWindow);
  TRect edge = vcl::Rect(0, 0, Width(), HeaderHeight());
  // Themed, the band gets a shadow line at its foot with the control colour under it; classic, it
  // gets an etched bottom edge across the whole header height.
  if (IsThemed()) {
    canvas.Pen()->SetColor(vcl::clBtnShadow);
    canvas.MoveTo(0, band.Bottom);
    canvas.LineTo(Width(), band.Bottom);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(vcl::Rect(0, band.Bottom + 1, Width(), edge.Bottom));
  } else {
    canvas.DrawEdge(edge, vcl::EDGE_ETCHED, vcl::BF_BOTTOM);
  }
  const TZKTTabSheet* page = ActivePage();
  if (page == nullptr) return;
  const TZKTAssistPage* assistPage = ActiveAssistPage();
  // The picture at the right, scaled down to the band keeping its proportions.
  int textRight = band.Right - kHeaderMargin;
  if (assistPage != nullptr) {
    const vcl::TGraphic* graphic = assistPage->Picture()->Graphic();
    if (graphic != nullptr && !graphic->Empty()) {
      // The picture may use the band height less 8 pixels, and at least 1. Only the height is
      // limited: in a 49-pixel band (room 41), a 64x48 picture becomes 54x41, while a wide, short
      // picture keeps its width.
      const int room = std::max(1, band.Height() - 8);
      int w = graphic->Width(), h = graphic->Height();
      if (h > room) {
        w = std::max(1, w * room / h);
        h = room;
      }
      const int left = band.Right - kHeaderMargin - w;
      // The picture is centred vertically against the right margin, and the text then stops one
      // margin to its left.
      graphic->Draw(canvas, vcl::Bounds(left, (band.Top + band.Bottom - h) / 2, w, h));
      textRight = left - kHeaderMargin;
    }
  }
  // An empty title, or a plain sheet, falls back to the page's caption.
  const String title =
      assistPage != nullptr && !assistPage->Title().empty() ? assistPage->Title() : page->Caption();
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Font()->Assign(Font());
  canvas.Font()->SetColor(vcl::clWindowText);
  canvas.Font()->SetStyle({vcl::fsBold});
  const int titleHeight = canvas.TextHeight(u"Ag");
  TRect titleRect = vcl::Rect(kHeaderMargin, kHeaderMargin, textRight, kHeaderMargin + titleHeight);
  // The title is drawn on one line, with & shown literally and an ellipsis where it would run into
  // the picture.
  canvas.DrawText(title, titleRect,
                  vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_LEFT | vcl::DT_END_ELLIPSIS);
  if (assistPage == nullptr || assistPage->Subtitle().empty()) return;
  canvas.Font()->SetStyle({});
  // The subtitle is indented by a second margin, and its rectangle ends one line gap below the
  // band's bottom margin.
  TRect subRect = vcl::Rect(2 * kHeaderMargin, titleRect.Bottom + kLineGap, textRight,
                            band.Bottom - kHeaderMargin + kLineGap);
  canvas.DrawText(assistPage->Subtitle(), subRect,
                  vcl::DT_SINGLELINE | vcl::DT_NOPREFIX | vcl::DT_LEFT | vcl::DT_END_ELLIPSIS);
}

void TZKTCustomAssist::Dispatch(vcl::TMessage& message) {
  // A font change clears the cached height before the base handles the message; afterwards, if the
  // assistant still lives, Realign lays the pages out under the new height.
  if (message.Msg == vcl::CM_FONTCHANGED) header_height_ = 0;
  const vcl::TLiveness::TWatch alive = Watch();
  TZKTCustomPageControl::Dispatch(message);
  if (alive && message.Msg == vcl::CM_FONTCHANGED) Realign();
}

}  // namespace zkt
