/*
 * Turns the rich label into a scroll box by giving it two scroll bars, which it creates hidden and
 * makes siblings on its own parent. RenderDocument first lets the label render. It then compares
 * the rendered picture with the client size to decide which bars show, sets their ranges from the
 * picture, and lays them over the box's right and bottom edges. Paint copies the bar positions
 * into delta_x_ and delta_y_ before the label paints, and each bar's OnChange invalidates the box,
 * so moving a bar repaints with the new offset. The box and its bars clear each other's pointers
 * when either is destroyed, whichever goes first.
 */
#include "controls/zkt_rich_scroll_box.h"

#include <algorithm>

#include "platform/base/published.h"
#include "platform/ui/messages.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTRichScrollBar, vcl::TScrollBar)
VCL_IMPLEMENT_CLASS(TZKTCustomRichScrollBox, TZKTCustomRichLabel)
VCL_IMPLEMENT_CLASS(TZKTRichScrollBox, TZKTCustomRichScrollBox)

// The box publishes what the label publishes but AllowObjects, which the label keeps to
// itself; its bars are made by the box, never read.
VCL_PUBLISH(TZKTRichScrollBox, p) {}

// The bar keeps its box so that its destructor can tell the box it is going.
TZKTRichScrollBar::TZKTRichScrollBar(vcl::TComponent* owner, TZKTCustomRichScrollBox* box)
    : vcl::TScrollBar(owner), box_(box) {}

TZKTRichScrollBar::~TZKTRichScrollBar() {
  // box_ is null once the box has called ForgetBox, so a box that is already destroyed is never
  // called back.
  if (box_) box_->BarDestroyed(this);
}

TZKTCustomRichScrollBox::TZKTCustomRichScrollBox(vcl::TComponent* owner)
    : TZKTCustomRichLabel(owner) {
  SetParentColor(false);
  auto make = [this](vcl::TScrollBarKind kind) {
    // The box is both the bar's owner and the box it reports to.
    auto* bar = new TZKTRichScrollBar(this, this);
    bar->SetKind(kind);
    bar->SetAnchors({vcl::akLeft, vcl::akTop});
    bar->SetTabStop(false);
    // Both bars start hidden; UpdateBarVisibility is the only place that shows them.
    bar->SetVisible(false);
    // Any position change repaints the box, and Paint then reads the new position.
    bar->OnChange = [this](vcl::TObject*) { Invalidate(); };
    return bar;
  };
  h_scroll_bar_ = make(vcl::sbHorizontal);
  v_scroll_bar_ = make(vcl::sbVertical);
  // The sign of vsb_mode_ records whether the vertical bar shows, and its magnitude is the bar
  // width plus one. With a 16-pixel bar it starts at -17; UpdateBarVisibility only flips the sign.
  vsb_mode_ = -(v_scroll_bar_->Width() + 1);
}

TZKTCustomRichScrollBox::~TZKTCustomRichScrollBox() {
  for (TZKTRichScrollBar* bar : {h_scroll_bar_, v_scroll_bar_}) {
    // Clears each bar's back pointer so that a bar destroyed later does not call BarDestroyed on
    // this box.
    if (bar) bar->ForgetBox();
  }
}

void TZKTCustomRichScrollBox::BarDestroyed(TZKTRichScrollBar* bar) {
  if (bar == h_scroll_bar_) h_scroll_bar_ = nullptr;
  if (bar == v_scroll_bar_) v_scroll_bar_ = nullptr;
}

void TZKTCustomRichScrollBox::RenderDocument() {
  TZKTCustomRichLabel::RenderDocument();
  // When the label cannot render, the bars keep their current visibility, ranges and places.
  if (!CanRender()) return;
  // Visibility is settled first, because only visible bars get ranges here and PlaceBars sizes
  // each bar by the other's visibility.
  UpdateBarVisibility();
  const vcl::TBitmap& picture = DocumentPicture();
  if (h_scroll_bar_ && h_scroll_bar_->Visible()) {
    const int width = h_scroll_bar_->Width();
    // The horizontal range is the picture width less the bar's own width, never below 0. A
    // 500-wide picture with a 200-wide bar gives a maximum of 300.
    h_scroll_bar_->SetParams(0, 0, std::max(0, picture.Width() - width));
    h_scroll_bar_->SetSmallChange(10);
    h_scroll_bar_->SetLargeChange(std::max(1, width - 4));
  }
  if (v_scroll_bar_ && v_scroll_bar_->Visible()) {
    // A picture with no height, or a document with no lines, hides the vertical bar; the guard
    // also keeps the small change from dividing by zero.
    if (picture.Height() > 0 && Lines()->Count() > 0) {
      const int content = ContentRect().Height();
      // The maximum is the picture height less the content height, plus 4. A 600-tall picture in a
      // 200-tall content rect gives 404.
      v_scroll_bar_->SetParams(0, 0, std::max(0, picture.Height() - content + 4));
      // One small step is the average line height: 600 pixels over 30 lines scrolls 20 per step.
      v_scroll_bar_->SetSmallChange(std::max(1, picture.Height() / Lines()->Count()));
      v_scroll_bar_->SetLargeChange(std::max(1, content - 4));
    } else {
      v_scroll_bar_->SetVisible(false);
    }
  }
  PlaceBars();
}

void TZKTCustomRichScrollBox::UpdateBarVisibility() {
  // Both bars are needed, because each one's size enters the other's visibility test.
  if (!h_scroll_bar_ || !v_scroll_bar_) return;
  const vcl::TBitmap& picture = DocumentPicture();
  bool v = false, hz = false;
  // A hidden box, or an empty picture, leaves both flags false and so hides both bars.
  if (Visible() && !picture.Empty()) {
    const int cw = ClientWidth(), ch = ClientHeight();
    const int pw = picture.Width(), ph = picture.Height();
    // A bar is needed when the picture exceeds the client size less a 4-pixel margin. A client
    // smaller than 5 pixels never gets a bar on that axis.
    v = ph > 0 && ch >= 5 && ph > ch - 4;
    hz = pw > 0 && cw >= 5 && pw > cw - 4;
    // A visible bar takes room from the other axis. With cw 200, a 16-wide vertical bar and pw
    // 190, 190 > 180 turns the horizontal bar on as well.
    if (v && !hz) hz = pw > cw - v_scroll_bar_->Width() - 4;
    if (hz && !v) v = ph > ch - h_scroll_bar_->Height() - 4;
  }
  v_scroll_bar_->SetVisible(v);
  // Word wrap hides the horizontal bar even when the picture is too wide, but it still counted in
  // the vertical test above.
  h_scroll_bar_->SetVisible(hz && !WordWrap());
  vsb_mode_ = v ? std::abs(vsb_mode_) : -std::abs(vsb_mode_);
}

void TZKTCustomRichScrollBox::PlaceBars() {
  // Skipped while loading; Loaded calls it once the properties are in.
  if (ComponentState().Contains(vcl::csLoading) || !h_scroll_bar_ || !v_scroll_bar_) return;
  const int h_height = h_scroll_bar_->Height();
  const int v_width = v_scroll_bar_->Width();
  // The bars are siblings on the parent, so they are placed in parent coordinates from the box's
  // Left and Top. Each bar is shortened when the other one shows.
  h_scroll_bar_->SetBounds(Left(), Top() + Height() - h_height,
                           Width() - (v_scroll_bar_->Visible() ? h_height : 0), h_height);
  v_scroll_bar_->SetBounds(Left() + Width() - v_width, Top(), v_width,
                           Height() - (h_scroll_bar_->Visible() ? v_width : 0));
}

void TZKTCustomRichScrollBox::ScrollTo(int x, int y) {
  if (h_scroll_bar_) h_scroll_bar_->SetPosition(x);
  if (v_scroll_bar_) v_scroll_bar_->SetPosition(y);
  Invalidate();
}

void TZKTCustomRichScrollBox::Paint() {
  const bool h = h_scroll_bar_ && h_scroll_bar_->Visible();
  const bool v = v_scroll_bar_ && v_scroll_bar_->Visible();
  // A hidden bar contributes no offset, even if it keeps an old position.
  delta_x_ = h ? h_scroll_bar_->Position() : 0;
  delta_y_ = v ? v_scroll_bar_->Position() : 0;
  TZKTCustomRichLabel::Paint();
}

void TZKTCustomRichScrollBox::SetBounds(int left, int top, int width, int height) {
  // The bars follow the new bounds only when Survives reports true for the label's SetBounds.
  if (!Survives([&] { TZKTCustomRichLabel::SetBounds(left, top, width, height); })) return;
  PlaceBars();
}

void TZKTCustomRichScrollBox::SetParent(vcl::TWinControl* parent) {
  TZKTCustomRichLabel::SetParent(parent);
  for (TZKTRichScrollBar* bar : {h_scroll_bar_, v_scroll_bar_}) {
    // The bars move to the same parent as the box, except while the box is being destroyed.
    if (bar && !ComponentState().Contains(vcl::csDestroying)) bar->SetParent(parent);
  }
  Rerender();
  PlaceBars();
}

void TZKTCustomRichScrollBox::Loaded() {
  TZKTCustomRichLabel::Loaded();
  // PlaceBars was skipped during loading, so it runs here.
  PlaceBars();
}

void TZKTCustomRichScrollBox::Dispatch(vcl::TMessage& message) {
  if (!Survives([&] { TZKTCustomRichLabel::Dispatch(message); })) return;
  // Showing or hiding the box re-decides the bars' visibility; enabling or disabling it is
  // mirrored onto both bars.
  if (message.Msg == vcl::CM_VISIBLECHANGED) {
    UpdateBarVisibility();
    PlaceBars();
  } else if (message.Msg == vcl::CM_ENABLEDCHANGED) {
    for (TZKTRichScrollBar* bar : {h_scroll_bar_, v_scroll_bar_}) {
      if (bar) bar->SetEnabled(Enabled());
    }
  }
}

}  // namespace zkt
