/*
 * Implements a tips dialog. A list of tip strings, kept free of blank lines, is shown one tip at a
 * time in a modal form that is built afresh on each ExecuteEnh call. While the form is up, a
 * TShowing record on the stack holds its controls, the indices of the tips shown so far and the
 * position within them. showing_ points at that record so History and ActualPos can read it. Next
 * steps forward or picks an unseen tip, and Previous steps back. A liveness watch guards every
 * event, so nothing runs on a destroyed dialog.
 */
#include "shell/zkt_tip_dlg.h"

#include <algorithm>
#include <random>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_label.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "core/zkt_bitmap_list.h"
#include "platform/base/published.h"
#include "platform/base/resources.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/text_engine.h"
#include "platform/ui/application.h"
#include "platform/ui/std_controls/message_box.h"
#include "platform/ui/themes/theme_services.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTTipDlg, TZKTBaseDialog)

VCL_PUBLISH(TZKTTipDlg, p) {
  using D = TZKTTipDlg;
  p.Str(u"CaptionHeader", &D::CaptionHeader, &D::SetCaptionHeader);
  p.Str(u"CaptionHelp", &D::CaptionHelp, &D::SetCaptionHelp);
  p.Object(u"Tips", &D::Tips);
  // TipsCount follows from Tips, so its setter ignores the value and the property is never stored.
  p.Int(u"TipsCount", &D::TipsCount, [](D&, int) {}).Stored([](const D&) { return false; });
  // The default of -1 means no first hint; ExecuteEnh honours only values from 0 to Count-1.
  p.Int(u"FirstHintNumber", &D::FirstHintNumber, &D::SetFirstHintNumber).Default(-1);
  p.Bool(u"ShowAtStart", &D::ShowAtStart, &D::SetShowAtStart).Default(false);
  p.Bool(u"HideShowAtStart", &D::HideShowAtStart, &D::SetHideShowAtStart).Default(false);
  p.Enum(u"Mode", &D::Mode, &D::SetMode).Default(moNormal);
  p.Int(u"HelpContext", &D::HelpContext, &D::SetHelpContext).Default(0);
  p.Bool(u"ShowRandom", &D::ShowRandom, &D::SetShowRandom).Default(true);
  p.Event(u"OnHelp", &D::OnHelp);
}

namespace {

constexpr vcl::TColor kTipColor = vcl::TColor(0x00DFFFFF);
constexpr int kButtonHeight = 24;
// Buttons are right-aligned to this x; kCheckTop also becomes the client height when the check box
// is hidden.
constexpr int kRight = 417;
constexpr int kCheckTop = 202;
constexpr int kCheckHeight = 18;

// A line of blanks and control characters only.
bool Blank(const String& line) {
  // Every char below 33 counts as blank, so an empty line is blank too, since all_of is true on an
  // empty range.
  return std::all_of(line.begin(), line.end(), [](char16_t c) { return c < 33; });
}

// Takes the list's change event away and gives it back however the block ends.
class TDetachedChange {
 public:
  explicit TDetachedChange(vcl::TStringList& list)
      : list_(list), event_(std::exchange(list.OnChange, nullptr)) {}
  ~TDetachedChange() { list_.OnChange = std::move(event_); }
  TDetachedChange(const TDetachedChange&) = delete;
  TDetachedChange& operator=(const TDetachedChange&) = delete;

 private:
  vcl::TStringList& list_;
  vcl::TNotifyEvent event_;
};

template <typename T>
T* Place(vcl::TWinControl& parent, vcl::TComponent& owner, const char16_t* name, int left, int top,
         int width, int height) {
  // The owner frees the control and the parent only hosts it, so a label can sit on the panel
  // while the form owns it.
  auto* control = new T(&owner);
  control->SetName(name);
  control->SetParent(&parent);
  control->SetBounds(left, top, width, height);
  return control;
}

TZKTButton* AddButton(vcl::TForm& form, const char16_t* name, int width, int top,
                      const String& caption, int tabOrder) {
  // With a width of 80, the button spans x 337 to 417.
  auto* button = Place<TZKTButton>(form, form, name, kRight - width, top, width, kButtonHeight);
  button->SetCaption(caption);
  button->SetTabOrder(tabOrder);
  return button;
}

// Points slot at value while the dialog shows and clears it however showing ends, unless the
// dialog went away meanwhile.
template <typename T>
class TSlotScope {
 public:
  TSlotScope(T*& slot, T& value, const vcl::TLiveness::TWatch& alive) : slot_(slot), alive_(alive) {
    slot_ = &value;
  }
  ~TSlotScope() {
    // Once the dialog is gone, slot refers to its freed member, so the slot is left alone.
    if (alive_) slot_ = nullptr;
  }
  TSlotScope(const TSlotScope&) = delete;
  TSlotScope& operator=(const TSlotScope&) = delete;

 private:
  T*& slot_;
  const vcl::TLiveness::TWatch& alive_;
};

}  // namespace

TZKTBitmapList* NewTipBulbList(vcl::TComponent* owner) {
  auto* list = new TZKTBitmapList(owner);
  vcl::TBitmap bulb;
  bulb.LoadFromBytes(vcl::LoadResource(u"ZKTBMPTIP"));
  // Red pixels of the resource count as transparent.
  bulb.SetTransparentColor(vcl::clRed);
  list->GetArrayItem(list->Add(nullptr))->SetBitmap(&bulb);
  return list;
}

// The dialog's form and what it shows while it is open.
struct TZKTTipDlg::TShowing {
  TZKTLabel* Tip = nullptr;
  TZKTButton* Next = nullptr;
  TZKTButton* Previous = nullptr;
  TZKTButton* Ok = nullptr;
  // Tip indices in the order they were first shown; Position indexes into this vector.
  std::vector<int> History;
  int Position = 0;
  // Activation can repeat, and Shown lets only the first one pick a tip.
  bool Shown = false;
  // FirstPending makes only the first pick consider the first-hint number.
  bool FirstPending = false;
};

TZKTTipDlg::TZKTTipDlg(TComponent* owner)
    : TZKTBaseDialog(owner), tips_(std::make_unique<vcl::TStringList>()) {
  // Any change to Tips strips blank lines at once, so Count never includes them.
  tips_->OnChange = [this](vcl::TObject*) { CleanTips(); };
  SetRandomSource(nullptr);
}

TZKTTipDlg::~TZKTTipDlg() {
  // Unhooks the handler, which captures this, so the list cannot call back into a dialog being
  // destroyed.
  tips_->OnChange = nullptr;
}

vcl::TStrings* TZKTTipDlg::Tips() const {
  return tips_.get();
}

void TZKTTipDlg::SetTips(const vcl::TStrings* value) {
  tips_->Assign(value);
}

int TZKTTipDlg::TipsCount() const {
  return tips_->Count();
}

void TZKTTipDlg::SetRandomSource(TZKTTipRandom source) {
  if (source) {
    random_ = std::move(source);
    return;
  }
  // The default source is a minstd engine seeded once; it lives in the lambda, so each draw
  // continues the same sequence and returns 0 to count-1.
  random_ = [engine = std::minstd_rand(std::random_device{}())](int count) mutable {
    return std::uniform_int_distribution<int>(0, count - 1)(engine);
  };
}

std::vector<int> TZKTTipDlg::History() const {
  return showing_ != nullptr ? showing_->History : std::vector<int>();
}

int TZKTTipDlg::ActualPos() const {
  return showing_ != nullptr ? showing_->Position : 0;
}

void TZKTTipDlg::CleanTips() {
  // Without detaching the event, each Delete would fire OnChange and re-enter CleanTips from
  // inside the loop.
  const TDetachedChange detached(*tips_);
  // Deleting from the end keeps valid the indices of lines not yet checked.
  for (int i = tips_->Count() - 1; i >= 0; --i)
    if (Blank(tips_->Strings(i))) tips_->Delete(i);
}

int TZKTTipDlg::Draw(int count) {
  // The modulo and sign correction keep a custom source in range. With count 3, a result of 7
  // gives 1 and a result of -1 gives 2. Callers pass a nonzero count.
  const int drawn = random_(count) % count;
  return drawn < 0 ? drawn + count : drawn;
}

void TZKTTipDlg::ShowTip(const TShowing& showing, int index) const {
  // If the tips shrank while the dialog shows, an index out of range leaves the caption unchanged.
  if (index >= 0 && index < tips_->Count()) showing.Tip->SetCaption(tips_->Strings(index));
}

void TZKTTipDlg::EnableSteps(const TShowing& showing) const {
  showing.Previous->SetEnabled(showing.Position > 0);
  // While the tips are unchanged, Position+1 < Count means either history holds more tips or
  // unseen tips remain.
  showing.Next->SetEnabled(showing.Position + 1 < tips_->Count());
}

void TZKTTipDlg::NextTip(TShowing& showing) {
  std::vector<int>& history = showing.History;
  // Inside the history, Next only replays; a new tip is picked only at its end.
  if (showing.Position < static_cast<int>(history.size()) - 1) {
    ++showing.Position;
    ShowTip(showing, history[static_cast<size_t>(showing.Position)]);
    EnableSteps(showing);
    return;
  }
  // Only tips not shown yet are chosen from; with none left (an accelerator on the disabled
  // button, or tips shortened in OnCustomize) there is nothing to step to.
  std::vector<int> free;
  for (int i = 0; i < tips_->Count(); ++i)
    if (std::find(history.begin(), history.end(), i) == history.end()) free.push_back(i);
  if (free.empty()) {
    EnableSteps(showing);
    return;
  }
  int chosen = -1;
  // The first-hint number is tried only on the first pick; if it is already in history, the normal
  // choice applies.
  const bool first = std::exchange(showing.FirstPending, false);
  if (first && std::find(free.begin(), free.end(), first_) != free.end())
    chosen = first_;
  else if (show_random_)
    chosen = free[static_cast<size_t>(Draw(static_cast<int>(free.size())))];
  else
    chosen = free.front();
  history.push_back(chosen);
  ShowTip(showing, chosen);
  // Position moves to the new end. For example, history {2,0} plus a pick of 1 gives {2,0,1} and
  // Position 2.
  showing.Position = static_cast<int>(history.size()) - 1;
  EnableSteps(showing);
}

void TZKTTipDlg::PreviousTip(TShowing& showing) {
  // At the first tip there is nothing before it, whatever pressed the button.
  if (showing.Position <= 0) return;
  --showing.Position;
  ShowTip(showing, showing.History[static_cast<size_t>(showing.Position)]);
  EnableSteps(showing);
}

void TZKTTipDlg::FirstShow(TShowing& showing) {
  if (showing.Shown) return;
  NextTip(showing);
  showing.Previous->SetEnabled(showing.Position > 0);
  if (showing.Ok->CanFocus()) showing.Ok->SetFocus();
  showing.Shown = true;
}

bool TZKTTipDlg::ExecuteEnh(const vcl::TControl* main, TZKTTipsDialogMode mode) {
  // Apart from normal mode, only start mode with ShowAtStart set opens the dialog.
  if (mode != moNormal && !(mode == moStart && show_start_)) return false;
  // An empty list warns and returns false before any form is built.
  if (tips_->Count() == 0) {
    vcl::MessageBox(u"No Items available - Dialog will not be displayed...",
                    vcl::Application != nullptr ? vcl::Application->Title() : String(),
                    vcl::MB_OK | vcl::MB_ICONWARNING);
    return false;
  }
  mode_ = mode;

  // The form goes first when the block ends, so nothing on it outlives what its events use.
  const vcl::TLiveness::TWatch alive = Watch();
  TShowing showing;
  const auto form = std::make_unique<vcl::TForm>(nullptr);
  form->SetBorderStyle(vcl::bsDialog);
  form->SetPosition(vcl::poDefaultPosOnly);
  form->Font()->SetName(u"MS Sans Serif");
  form->Font()->SetHeight(-11);
  form->Font()->SetColor(vcl::clWindowText);

  // The buttons are as wide as their captions in the font the show routine gives the form.
  const int w = std::max({80, vcl::TextWidth(*Font(), u"&Next Tip") + 6,
                          vcl::TextWidth(*Font(), u"&Previous Tip") + 6});
  showing.Ok = AddButton(*form, u"ok", w, 9, u"Ok", 0);
  showing.Ok->SetModalResult(vcl::mrOk);
  showing.Ok->SetDefault(true);
  // Ok is both the default and the cancel button, so Enter and Escape both close the form with
  // mrOk.
  showing.Ok->SetCancel(true);
  showing.Next = AddButton(*form, u"next", w, 42, u"&Next Tip", 1);
  showing.Previous = AddButton(*form, u"previous", w, 69, u"&Previous Tip", 2);
  TZKTButton* custom = AddButton(*form, u"custom", w, 104, String(), 3);
  custom->SetVisible(false);
  TZKTButton* help = AddButton(*form, u"help", w, 171,
                               caption_help_.empty() ? String(u"&Help") : caption_help_, 4);
  // Help shows only when the help context is positive.
  help->SetVisible(help_context_ > 0);

  auto* check = Place<TZKTCheckBox>(*form, *form, u"showatstart", 5, kCheckTop, 300, kCheckHeight);
  check->SetFlat(vcl::ThemeServices().Enabled());
  check->SetTransparent(true);
  check->SetTabOrder(5);
  check->SetCaption(u"Show tips at every start");
  check->SetChecked(show_start_);

  // The panel spans x 5 to 410-w, leaving a 7-pixel gap before the button column; with w = 80 it
  // is 325 wide.
  auto* panel = Place<TZKTSimplePanel>(*form, *form, u"panel", 5, 8, 405 - w, 187);
  panel->Bevel()->SetStyleOuter(bvLowered);
  panel->Bevel()->SetWidthOuter(2);
  panel->SetColor(kTipColor);
  panel->SetTabOrder(6);
  auto* title = Place<TZKTLabel>(*panel, *form, u"title", 38, 22, panel->Width() - 38 - 30, 22);
  title->SetAutoSize(false);
  title->SetParentFont(false);
  title->Font()->Assign(form->Font());
  title->Font()->SetStyle({vcl::fsBold});
  title->Font()->SetHeight(-14);
  title->SetTransparent(true);
  title->SetShowAccelChar(false);
  title->SetCaption(caption_header_.empty() ? String(u"Tip...") : caption_header_);
  showing.Tip = Place<TZKTLabel>(*panel, *form, u"tip", 38, 49, panel->Width() - 38 - 30, 134);
  showing.Tip->SetAutoSize(false);
  showing.Tip->SetColor(kTipColor);
  showing.Tip->SetParentFont(false);
  showing.Tip->Font()->Assign(form->Font());
  showing.Tip->Font()->SetHeight(-12);
  showing.Tip->SetTransparent(true);
  showing.Tip->SetMultiLine(true);
  showing.Tip->SetShowAccelChar(false);
  showing.Tip->SetCaption(String());
  auto* bulb = Place<TZKTLImage>(*panel, *form, u"bulb", 5, 7, 30, 40);
  bulb->SetTransparent(true);
  bulb->SetImageList(NewTipBulbList(form.get()));
  bulb->SetStyle(sbAutosize);

  if (ShowHints() && Hints()->Count() > 0) {
    form->SetShowHint(true);
    vcl::TControl* const targets[] = {showing.Ok,       custom, showing.Next,
                                      showing.Previous, help,   check};
    // Hints go to the controls in this fixed order; extra hints are ignored, and if there are too
    // few, the later controls get none.
    const int count = std::min<int>(Hints()->Count(), std::size(targets));
    for (int i = 0; i < count; ++i) targets[i]->SetHint(Hints()->Strings(i));
  }

  // Each handler checks the watch first, since the dialog may be destroyed while the modal form
  // runs.
  form->OnActivate = [this, &showing, &alive](vcl::TObject*) {
    if (alive) FirstShow(showing);
  };
  showing.Next->OnClick = [this, &showing, &alive](vcl::TObject*) {
    if (alive) NextTip(showing);
  };
  showing.Previous->OnClick = [this, &showing, &alive](vcl::TObject*) {
    if (alive) PreviousTip(showing);
  };
  help->OnClick = [this, &alive](vcl::TObject*) {
    if (alive && OnHelp) OnHelp(this, help_context_);
  };
  // An out-of-range first hint is ignored, not clamped.
  showing.FirstPending = first_ >= 0 && first_ < tips_->Count();

  // The client width ends 7 pixels past the button column.
  form->SetClientWidth(showing.Ok->Left() + showing.Ok->Width() + 7);
  if (hide_) {
    check->SetVisible(false);
    // Without the check box, the client area ends where the check box would have started.
    form->SetClientHeight(kCheckTop);
  } else {
    form->SetClientHeight(kCheckTop + kCheckHeight + 6);
  }

  TZKTDialogParts parts;
  parts.Form = form.get();
  parts.Anchor = main;
  parts.DefaultCaption = u"Tips&Tricks " +
                         (vcl::Application != nullptr ? vcl::Application->Title() : String()) +
                         u"...";
  parts.BackFill = CreateDisabledPart(*form, u"TZKTBack");
  parts.FrameStyler = CreateDisabledPart(*form, u"TZKTFormStyler");
  parts.CustomButton = custom;
  // showing_ points at this call's record only while ShowDialog runs.
  const TSlotScope<TShowing> shown(showing_, showing, alive);
  const vcl::TModalResult result = ShowDialog(parts);
  // If the dialog was destroyed during the modal loop, no member is touched.
  if (!alive) return false;
  // The check box's final state becomes ShowAtStart only when the box was visible.
  if (!hide_) show_start_ = check->Checked();
  return result == vcl::mrOk;
}

}  // namespace zkt
