/*
 * Shows a message in the colours of its kind, with a badge, text cut off with an ellipsis and an
 * optional close cross. Once visible outside design time, StartWaiting creates a timer set to
 * FadeAfter milliseconds. The first tick switches the timer to kFadeInterval, and every tick
 * advances fade_step_ and repaints. Paint blends the face over the parent's colour with less alpha
 * at each step, and after fade_steps_ steps Close hides the label and fires OnClose. ShowMessage
 * resets the fade and starts the wait again.
 */
#include "controls/zkt_information_label.h"

#include "core/zkt_graph_text3d.h"
#include "core/zkt_timer.h"
#include "platform/base/published.h"
#include "platform/base/resources.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/png_image.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/ui/messages.h"
#include "platform/ui/win_control.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTInformationLabel, TZKTBaseGraphicControl)

VCL_PUBLISH(TZKTInformationLabel, p) {
  using L = TZKTInformationLabel;
  p.Bool(u"CloseButton", &L::CloseButton, &L::SetCloseButton).Default(true);
  // 0 is the default, so a label keeps its message until closed unless a fade delay is set.
  p.Int(u"FadeAfter", &L::FadeAfter, &L::SetFadeAfter).Default(0);
  p.Int(u"FadeSteps", &L::FadeSteps, &L::SetFadeSteps).Default(10);
  p.Enum(u"Kind", &L::Kind, &L::SetKind).Default(ikInformation);
  p.Str(u"Text", &L::Text, &L::SetCaption);
  p.template Event<vcl::TNotifyEvent>(u"OnClose", &L::OnClose);
}

namespace {

// Room between the frame, badge, text and close cross.
constexpr int kPadding = 4;
constexpr int kCloseSize = 9;

// The kinds' pictures; success has none of its own and draws a tick.
std::unique_ptr<vcl::TGraphic> LoadBadge(TZKTInformationKind kind) {
  // Indexed by kind, so the order must follow the enum. ikSuccess has no resource.
  static constexpr const char16_t* kNames[] = {u"HINTICONINFO", u"HINTICONWARNING",
                                               u"HINTICONERROR", nullptr};
  if (kNames[kind] == nullptr) return nullptr;
  const auto data = vcl::FindResource(kNames[kind]);
  // A missing resource gives no badge, and kinds other than success then draw nothing in the badge
  // box.
  if (!data) return nullptr;
  auto badge = std::make_unique<vcl::TPngImage>();
  badge->LoadFromBytes(*data);
  return badge;
}

void DrawTick(vcl::TCanvas& canvas, const vcl::TRect& box) {
  canvas.Pen()->SetColor(InformationFrameColor(ikSuccess));
  canvas.Pen()->SetWidth(2);
  const int h = box.Height();
  // Three points: with a 16-pixel box the tick runs from (Left+2, Top+8) to (Left+7, Bottom-3) and
  // up to (Right-2, Top+3).
  canvas.MoveTo(box.Left + 2, box.Top + h / 2);
  canvas.LineTo(box.Left + h / 2 - 1, box.Bottom - 3);
  canvas.LineTo(box.Right - 2, box.Top + 3);
  canvas.Pen()->SetWidth(1);
}

}  // namespace

vcl::TColor InformationBackColor(TZKTInformationKind kind) {
  // Indexed in enum order: information, warning, error, success.
  static constexpr vcl::TColor kColors[] = {vcl::RGB(222, 236, 252), vcl::RGB(255, 243, 205),
                                            vcl::RGB(250, 219, 216), vcl::RGB(218, 242, 222)};
  return kColors[kind];
}

vcl::TColor InformationFrameColor(TZKTInformationKind kind) {
  static constexpr vcl::TColor kColors[] = {vcl::RGB(40, 100, 180), vcl::RGB(190, 130, 0),
                                            vcl::RGB(190, 40, 30), vcl::RGB(30, 130, 60)};
  return kColors[kind];
}

TZKTInformationLabel::TZKTInformationLabel(vcl::TComponent* owner)
    : TZKTBaseGraphicControl(owner), badge_(LoadBadge(ikInformation)) {
  SetTransparent(false);
  // The starting size is 240 by 28 pixels, at the current position.
  SetBounds(Left(), Top(), 240, 28);
}

TZKTInformationLabel::~TZKTInformationLabel() = default;

void TZKTInformationLabel::Loaded() {
  TZKTBaseGraphicControl::Loaded();
  // StartWaiting refuses during loading, so the wait starts here once loading is done.
  StartWaiting();
}

void TZKTInformationLabel::Dispatch(vcl::TMessage& message) {
  TZKTBaseGraphicControl::Dispatch(message);
  if (message.Msg == vcl::CM_TEXTCHANGED) Invalidate();
}

void TZKTInformationLabel::SetKind(TZKTInformationKind value) {
  if (kind_ == value) return;
  kind_ = value;
  badge_ = LoadBadge(value);
  Invalidate();
}

void TZKTInformationLabel::SetCloseButton(bool value) {
  if (close_button_ == value) return;
  close_button_ = value;
  Invalidate();
}

void TZKTInformationLabel::SetFadeAfter(int value) {
  // Negative values become 0, which disables fading.
  value = std::max(value, 0);
  if (fade_after_ == value) return;
  fade_after_ = value;
  // During a fade the new delay is kept but the running fade is not restarted.
  if (fade_step_ == 0) StartWaiting();
}

void TZKTInformationLabel::ShowMessage(TZKTInformationKind kind, const vcl::String& text) {
  SetKind(kind);
  SetText(text);
  // The fade is reset before the label becomes visible, so its first paint shows the full face.
  fade_step_ = 0;
  SetVisible(true);
  StartWaiting();
  Invalidate();
}

void TZKTInformationLabel::StartWaiting() {
  // Any of these conditions drops the timer, which stops a wait or a fade in progress.
  if (fade_after_ <= 0 || !Visible() || ComponentState().Contains(vcl::csLoading) ||
      ComponentState().Contains(vcl::csDesigning)) {
    timer_.reset();
    return;
  }
  timer_ = std::make_unique<TZKTTimer>(
      static_cast<uint16_t>(std::min(fade_after_, 65535)), [this](vcl::TObject*) { TimerTick(); },
      true, false);
}

void TZKTInformationLabel::TimerTick() {
  // The first tick ends the wait, and later ticks come every 50 ms. With 10 steps the fade takes
  // about half a second.
  if (fade_step_ == 0) timer_->SetInterval(kFadeInterval);
  ++fade_step_;
  Invalidate();
  // Close runs last because its handler may free the label.
  if (fade_step_ >= fade_steps_) Close();
}

void TZKTInformationLabel::Close() {
  timer_.reset();
  SetVisible(false);
  // Resetting the step means the next show paints at full strength.
  fade_step_ = 0;
  // This comes last because the handler may free the label.
  if (OnClose) OnClose(this);
}

vcl::TRect TZKTInformationLabel::CloseButtonRect() const {
  // The empty rectangle contains no point, so clicks never close a label that has no button.
  if (!close_button_) return {};
  const vcl::TRect client = ClientRect();
  const int top = client.Top + (client.Height() - kCloseSize) / 2;
  // For a 240 by 28 client: top = 9, giving (227, 9, 236, 18).
  return vcl::Rect(client.Right - kPadding - kCloseSize, top, client.Right - kPadding,
                   top + kCloseSize);
}

void TZKTInformationLabel::MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) {
  // When Survives gives false, nothing more runs on this label.
  if (!Survives([&] { TZKTBaseGraphicControl::MouseUp(button, shift, x, y); })) return;
  if (button == vcl::mbLeft && CloseButtonRect().Contains({x, y})) Close();
}

vcl::TColor TZKTInformationLabel::FadeTarget() const {
  // ColorToRGB turns a system colour into a plain RGB value for the fill under the blend.
  return Parent() != nullptr ? vcl::ColorToRGB(Parent()->Color()) : vcl::clWhite;
}

void TZKTInformationLabel::PaintFace(vcl::TCanvas& canvas, const vcl::TRect& rect) {
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(InformationBackColor(kind_));
  canvas.Pen()->SetColor(InformationFrameColor(kind_));
  canvas.Rectangle(rect);
  int left = rect.Left + kPadding;
  // The badge box is always 16 pixels, centred in the height.
  const int badge = 16;
  const vcl::TRect box = vcl::Bounds(left, rect.Top + (rect.Height() - badge) / 2, badge, badge);
  if (badge_ != nullptr)
    canvas.Draw(box.Left, box.Top, *badge_);
  else if (kind_ == ikSuccess)
    DrawTick(canvas, box);
  left = box.Right + kPadding;
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Font()->Assign(Font());
  const vcl::TRect close = CloseButtonRect();
  // Without a cross the text may run up to the right padding.
  const int right = close_button_ ? close.Left - kPadding : rect.Right - kPadding;
  vcl::TRect text = vcl::Rect(left, rect.Top, right, rect.Bottom);
  canvas.DrawText(Caption(), text,
                  vcl::DT_SINGLELINE | vcl::DT_VCENTER | vcl::DT_END_ELLIPSIS | vcl::DT_NOPREFIX);
  if (!close_button_) return;
  canvas.Pen()->SetColor(InformationFrameColor(kind_));
  canvas.MoveTo(close.Left, close.Top);
  canvas.LineTo(close.Right, close.Bottom);
  canvas.MoveTo(close.Right - 1, close.Top);
  canvas.LineTo(close.Left - 1, close.Bottom);
}

void TZKTInformationLabel::Paint() {
  vcl::TCanvas& canvas = *Canvas();
  const vcl::TRect client = ClientRect();
  // A label that is not fading paints straight onto its own canvas.
  if (fade_step_ == 0) return PaintFace(canvas, client);
  // A fading label is its face laid over the parent's colour, thinner each step.
  vcl::TBitmap face;
  face.SetSize(client.Width(), client.Height());
  PaintFace(*face.Canvas(), vcl::Rect(0, 0, client.Width(), client.Height()));
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(FadeTarget());
  canvas.FillRect(client);
  // The step can reach fade_steps_ before Close hides the label. The clamp keeps the alpha from
  // going negative.
  const int left = std::max(fade_steps_ - fade_step_, 0);
  // Alpha falls step by step: with 10 steps, step 3 gives 255 * 7 / 10 = 178, and step 10 gives 0.
  canvas.AlphaBlend(client, face, vcl::Rect(0, 0, client.Width(), client.Height()),
                    {static_cast<uint8_t>(255 * left / fade_steps_), false});
}

}  // namespace zkt
