#include "controls/zkt_track_bar_combo_box.h"

#include <algorithm>
#include <functional>

#include "controls/zkt_picture_combo_support.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_bevel.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"

namespace zkt {

using P = TZKTTrackBarComboBox;

VCL_IMPLEMENT_CLASS(TZKTTrackBarComboBox, TZKTCustomComboBox)

// The bounds come before the position they hold.
VCL_PUBLISH(TZKTTrackBarComboBox, p) {
  p.Str(u"About", &P::About, &P::SetAbout);
  p.Object(u"Bevel", &P::Bevel);
  p.Str(u"DisplayFormat", &P::DisplayFormat, &P::SetDisplayFormat).Default(u"%d");
  p.Int(u"DropDownWidth", &P::DropDownWidth, &P::SetDropDownWidth).Default(0);
  p.Int(u"Min", &P::Min, &P::SetMin).Default(0);
  p.Int(u"Max", &P::Max, &P::SetMax).Default(100);
  p.Int(u"Position", &P::Position, &P::SetPosition).Default(0);
  p.Bool(u"TabStop", &P::TabStop, &P::SetTabStop).Default(true);
  p.Enum(u"ThemeMode", &P::ThemeMode, &P::SetThemeMode).Default(ttmPlatform);
  p.Event<vcl::TNotifyEvent>(u"OnChange", &P::OnChange);
  p.Event<TZKTCloseUpEvent>(u"OnCloseUp", &P::OnCloseUp);
  p.Event<vcl::TNotifyEvent>(u"OnDropDown", &P::OnDropDown);
  p.Event<vcl::TNotifyEvent>(u"OnSelect", &P::OnSelect);
}

namespace {

constexpr int kTrackBarHeight = 40;

// The track bar in the drop-down. It never takes the focus (the combo keeps it and hands it
// the keys), and a press released in it is a choice.
class TDropTrackBar : public TZKTTrackBar {
 public:
  // The combo holds the pointer and forwards a press, the drag and the release here: a track
  // bar that took the pointer for itself would lose it to the combo and end the drag.
  explicit TDropTrackBar(vcl::TComponent* owner) : TZKTTrackBar(owner) {
    SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csCaptureMouse});
  }
  bool CanFocus() const override { return false; }
  void PressKey(uint16_t key, vcl::TShiftState shift) { KeyDown(key, shift); }

  std::function<void()> OnReleased;

 protected:
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override {
    if (!Survives([&] { TZKTTrackBar::MouseUp(button, shift, x, y); })) return;
    if (button != vcl::mbLeft || !OnReleased) return;
    const std::function<void()> handler = OnReleased;
    handler();
  }
};

}  // namespace

TZKTTrackBarComboBox::TZKTTrackBarComboBox(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {
  SetStyle(csDropDownList);
  auto* track_bar = new TDropTrackBar(this);
  track_bar->SetFocusStyle(tbNoFocus);
  track_bar->SetTabStop(false);
  track_bar->SetColor(vcl::clWindow);
  track_bar->SetTickMarks(tmBottomRight);
  track_bar->OnChange = [this](vcl::TObject*) { Invalidate(); };
  track_bar->OnReleased = [this] { CloseDropDown(true); };
  track_bar_ = track_bar;
  SetMax(max_);
}

// ---- Position and range ----

void TZKTTrackBarComboBox::SetPosition(int value) {
  position_ = std::clamp(value, min_, max_);
  ShowPosition();
}

void TZKTTrackBarComboBox::SetMin(int value) {
  min_ = value;
  max_ = std::max(max_, value);
  track_bar_->SetTickGap(std::max(1, static_cast<int>((int64_t{max_} - min_) / 10)));
  SetPosition(position_);
}

void TZKTTrackBarComboBox::SetMax(int value) {
  max_ = value;
  min_ = std::min(min_, value);
  track_bar_->SetTickGap(std::max(1, static_cast<int>((int64_t{max_} - min_) / 10)));
  SetPosition(position_);
}

void TZKTTrackBarComboBox::SetDisplayFormat(const String& value) {
  display_format_ = value;
  ShowPosition();
}

// The format is only ever searched for its two placeholders, so no text a user gives can
// read arguments that are not there.
String TZKTTrackBarComboBox::FormatPosition(int position) const {
  const String number = vcl::IntToStr(position);
  if (display_format_.empty()) return number;
  String text;
  for (size_t i = 0; i < display_format_.size(); ++i) {
    const char16_t c = display_format_[i];
    const char16_t next = i + 1 < display_format_.size() ? display_format_[i + 1] : u'\0';
    if (c == u'%' && next == u'd') {
      text += number;
      ++i;
    } else if (c == u'%' && next == u'%') {
      text += u'%';
      ++i;
    } else {
      text += c;
    }
  }
  return text;
}

String TZKTTrackBarComboBox::DisplayText() const {
  return FormatPosition(DroppedDown() ? track_bar_->Position() : position_);
}

bool TZKTTrackBarComboBox::ShowPosition() {
  return SetValueText(FormatPosition(position_));
}

// ---- The track bar ----

vcl::TControl* TZKTTrackBarComboBox::DropContent() const {
  return track_bar_;
}

vcl::TSize TZKTTrackBarComboBox::DropContentSize() {
  return {DropDownWidth() > 0 ? DropDownWidth() : Width(), kTrackBarHeight + 2};
}

void TZKTTrackBarComboBox::PrepareDropContent() {
  // A drag the last closing cut short ends here.
  track_bar_->Perform(vcl::WM_CANCELMODE, 0, 0);
  track_bar_->SetRange(min_, max_);
  track_bar_->SetPosition(position_);
}

bool TZKTTrackBarComboBox::DropContentKey(uint16_t key, vcl::TShiftState shift) {
  if (key != vcl::VK_LEFT && key != vcl::VK_RIGHT && !IsComboStepKey(key)) return false;
  static_cast<TDropTrackBar*>(track_bar_)->PressKey(key, shift);
  return true;
}

// Nothing is typed into a track bar combo.
bool TZKTTrackBarComboBox::DropContentChar(char16_t) {
  return true;
}

void TZKTTrackBarComboBox::KeyPress(char16_t& key) {
  key = 0;
}

bool TZKTTrackBarComboBox::AcceptDropContent() {
  position_ = std::clamp(track_bar_->Position(), min_, max_);
  if (!ShowPosition()) return false;
  Invalidate();
  return FireEvent(OnSelect, this);
}

// ---- The closed combo ----

bool TZKTTrackBarComboBox::StepKey(uint16_t key) {
  const int64_t line = track_bar_->LineSize(), page = track_bar_->PageSize();
  int64_t target = position_;
  switch (key) {
    case vcl::VK_UP:
    case vcl::VK_RIGHT:
      target += line;
      break;
    case vcl::VK_DOWN:
    case vcl::VK_LEFT:
      target -= line;
      break;
    case vcl::VK_PRIOR:
      target += page;
      break;
    case vcl::VK_NEXT:
      target -= page;
      break;
    case vcl::VK_HOME:
      target = min_;
      break;
    case vcl::VK_END:
      target = max_;
      break;
    default:
      return false;
  }
  const int before = position_;
  const vcl::TLiveness::TWatch alive = Watch();
  SetPosition(static_cast<int>(std::clamp<int64_t>(target, min_, max_)));
  if (alive && position_ != before) FireEvent(OnSelect, this);
  return true;
}

void TZKTTrackBarComboBox::Dispatch(vcl::TMessage& message) {
  if (message.Msg == vcl::CM_CHILDKEY && !DroppedDown() &&
      !vcl::KeyboardStateToShiftState().Contains(vcl::ssAlt) &&
      StepKey(static_cast<uint16_t>(message.WParam))) {
    message.Result = 1;
    return;
  }
  TZKTCustomComboBox::Dispatch(message);
}

// The text is the position's, or the track bar's while it shows.
void TZKTTrackBarComboBox::DrawShownLine(vcl::TCanvas& canvas, const vcl::TRect& rect) {
  const bool focused = Focused() && !DroppedDown();
  canvas.Brush()->SetColor(focused ? vcl::clHighlight : Color());
  canvas.FillRect(rect);
  canvas.Font()->Assign(Font());
  if (focused) canvas.Font()->SetColor(vcl::clHighlightText);
  const String text = DisplayText();
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.TextOut(rect.Left + 2, rect.Top + (rect.Height() - canvas.TextHeight(text)) / 2, text);
  canvas.Brush()->SetStyle(vcl::bsSolid);
}

}  // namespace zkt
