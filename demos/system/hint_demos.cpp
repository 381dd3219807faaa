/*
 * Runs three demo pages for hint components: a bevelled hint, a shaped hint and a message hint,
 * each with a live component named "hint" from its form file. Each page fills a showcase with
 * THintSample controls. On every paint a sample builds a TStillHintWindow of its hint component's
 * own window class, lays it out around the desktop centre and copies its painted shape onto the
 * sample. The bevelled and shaped pages make disabled sample hints in their constructors, before
 * the form file is read; the message page makes its one sample hint in ShowLooks. The published
 * handlers change the live hint's properties from the page's check boxes and radio groups.
 */
#include "demos/system/hint_demos.h"

#include <iterator>
#include <memory>

#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "dialogs/zkt_hint_windows.h"
#include "dialogs/zkt_hints.h"
#include "dialogs/zkt_message_hint.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/graphic_control.h"
#include "platform/ui/screen.h"

using vcl::String;
using vcl::TColor;
using vcl::TObject;

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

namespace {

// False both when the page has no check box of that name and when the box is unchecked.
bool IsChecked(const vcl::TComponent& root, const char16_t* name) {
  const auto* box = Find<zkt::TZKTCheckBox>(root, name);
  return box && box->Checked();
}

// Background and outline of a hint.
struct THintColours {
  TColor Face;
  TColor Border;
};
// Shared by the shaped and message pages' positionChange handlers, which pick from it by radio
// index.
constexpr zkt::TZKTHintPosition kPositions[] = {zkt::hpAboveLeft, zkt::hpAboveRight,
                                                zkt::hpBelowLeft, zkt::hpBelowRight};

// Each entry pairs a face with its border, so colourChange sets both from the same index;
// ShowLooks reuses entry 2 for one sample on each page.
constexpr THintColours kColours[] = {
    {vcl::clInfoBk, vcl::clBlack}, {vcl::clWhite, 0x00808080}, {0x00D8F5D0, 0x00408040}};

// A hint window laid out around a hinted point but never shown: it paints what its component
// would show there onto a picture.
template <typename Window, typename Hint>
class TStillHintWindow final : public Window {
 public:
  // The window gets no owner; PaintStill holds it in a unique_ptr and frees it once it has
  // painted.
  explicit TStillHintWindow(Hint& hint) : Window(nullptr, &hint, true) {}

  // Lays the window out for text around origin (screen coordinates), as showing it would.
  void Lay(vcl::TPoint origin, const String& text) {
    this->SetOrigin(origin);
    // The origin is set before CalcHintRect, and the size comes from the component's RealMaxWidth,
    // so the text wraps as it would in the live hint.
    const vcl::TRect size = this->CalcHintRect(this->HintComponent()->RealMaxWidth(), text);
    // requested_ is the size rectangle moved to the origin: for example 0,0,120,40 at origin
    // 640,512 becomes 640,512,760,552.
    this->requested_ = vcl::OffsetRect(size, origin.X, origin.Y);
    this->ApplyColor();
    this->LayOut(text);
  }
  // Paints the window at (x, y) of canvas: only what lies inside its outline covers the
  // background colour around it.
  void PaintOn(vcl::TCanvas& canvas, int x, int y, TColor background) {
    const vcl::TRect whole = vcl::Rect(0, 0, this->Width(), this->Height());
    vcl::TBitmap picture(whole.Width(), whole.Height());
    vcl::TCanvas& face = *picture.Canvas();
    face.Brush()->SetColor(background);
    // The picture is filled with the background first, so any part of a copied rectangle that
    // PaintWindow leaves unpainted shows the sample's background.
    face.FillRect(whole);
    this->PaintWindow(face);
    // An unshaped window is copied whole. A shaped one is copied only rectangle by rectangle from
    // its region, so everything around the shape keeps what the canvas already held.
    if (!this->shaped_) {
      canvas.CopyRect(vcl::OffsetRect(whole, x, y), face, whole);
      return;
    }
    for (const vcl::TRect& r : this->shape_region_.Rects())
      canvas.CopyRect(vcl::OffsetRect(r, x, y), face, r);
  }
};

// A still sample of a hint component's window in a showcase, centred in the sample. The window
// is laid out and painted by the component's own window class each time the sample paints, so
// the sample follows the look switch like the live hint does. The hint must be made before the
// sample (an owner frees the last made first).
class THintSample final : public vcl::TGraphicControl {
 public:
  explicit THintSample(vcl::TComponent* owner) : vcl::TGraphicControl(owner) {}

  zkt::TZKTCustomShapeHint* Hint = nullptr;
  String Text;
  String Title;
  zkt::TZKTHintIconType Icon = zkt::hitCustom;

 protected:
  void Paint() override {
    // With no hint component or no text the sample paints nothing.
    if (Hint == nullptr || Text.empty()) return;
    // All three kinds are stored as TZKTCustomShapeHint*. The two derived kinds are tested first
    // so that each gets its own window class; anything else falls back to the plain shaped window.
    if (auto* bevelled = dynamic_cast<zkt::TZKTHint*>(Hint))
      PaintStill<zkt::TZKTHintWindow>(*bevelled);
    else if (auto* message = dynamic_cast<zkt::TZKTMessageHint*>(Hint))
      PaintStill<zkt::TZKTMessageHintWindow>(*message);
    else
      PaintStill<zkt::TZKTShapeHintWindow>(*Hint);
  }

 private:
  template <typename Window, typename H>
  void PaintStill(H& hint) {
    // A new window is made on every paint, so property changes to the hint appear the next time
    // the sample paints.
    auto window = std::make_unique<TStillHintWindow<Window, H>>(hint);
    window->SetTitle(Title);
    window->SetIconType(Icon);
    // Laid out in the middle of the desktop, where no edge turns it round.
    const vcl::TRect desktop =
        vcl::Screen != nullptr ? vcl::Screen->DesktopRect() : vcl::Rect(0, 0, 1280, 1024);
    window->Lay({(desktop.Left + desktop.Right) / 2, (desktop.Top + desktop.Bottom) / 2}, Text);
    const TColor background = Parent() != nullptr ? Parent()->Color() : vcl::clWhite;
    // Centres the window in the sample. For example, a window 100 wide in a sample 140 wide is
    // drawn at x 20; a window wider than the sample starts at a negative x.
    window->PaintOn(*Canvas(), (Width() - window->Width()) / 2, (Height() - window->Height()) / 2,
                    background);
  }
};

// Hint components of the page that only paint samples and never keep the tooltips. A hint
// component made in code takes the application's tooltips at once, from whichever component
// had them: the page makes its samples before its form file is read, so that the live hint,
// read after them, takes the tooltips back when it is loaded.
template <typename Hint, size_t N>
void MakeSampleHints(vcl::TForm& page, Hint* (&hints)[N]) {
  // All the hints are made before any is disabled.
  for (Hint*& hint : hints) hint = new Hint(&page);
  for (Hint* hint : hints) hint->SetEnabled(false);
}

// A hint component of the page that only paints samples; see MakeSampleHints.
template <typename Hint>
Hint* SampleHint(vcl::TForm& page, int maxWidth) {
  auto* hint = new Hint(&page);
  hint->SetEnabled(false);
  hint->SetMaxWidth(maxWidth);
  return hint;
}

struct TSampleText {
  const char16_t* Heading;
  const char16_t* Text;
  const char16_t* Title = u"";
  zkt::TZKTHintIconType Icon = zkt::hitCustom;
};

// Columns of samples, each under its heading, across the showcase.
void SampleColumns(panoshow::TShowcase& showcase,
                   std::initializer_list<zkt::TZKTCustomShapeHint*> hints,
                   std::initializer_list<TSampleText> texts) {
  // hints is walked in step with texts without its own bound, so it must hold at least as many
  // entries as texts.
  const int columns = static_cast<int>(texts.size());
  // Columns share the panel's client width less 16 pixels of margin: a client width of 716 with
  // five texts gives 140 per column, putting column 2 at x 288.
  const int width = (showcase.Panel().ClientWidth() - 16) / columns;
  int column = 0;
  auto hint = hints.begin();
  for (const TSampleText& text : texts) {
    const int x = 8 + column * width;
    // The heading is inset 2 pixels on each side of its column.
    showcase.Heading(x + 2, 8, width - 4, text.Heading)->SetAlignment(zkt::agTopCenter);
    auto* sample = showcase.Add<THintSample>(x, 26, width, 128);
    // Samples are named sample1, sample2 and so on, in column order.
    sample->SetName(u"sample" + vcl::IntToStr(column + 1));
    sample->Hint = *hint;
    sample->Text = text.Text;
    sample->Title = text.Title;
    sample->Icon = text.Icon;
    ++column;
    ++hint;
  }
}

}  // namespace

// ---- Bevelled application hint ----

VCL_IMPLEMENT_CLASS(TfrmTZKTHint, vcl::TForm)
VCL_PUBLISH(TfrmTZKTHint, p) {
  p.Method(u"balloonChange", &TfrmTZKTHint::balloonChange);
  p.Method(u"decorChange", &TfrmTZKTHint::decorChange);
  p.Method(u"colourChange", &TfrmTZKTHint::colourChange);
  p.Method(u"bevelChange", &TfrmTZKTHint::bevelChange);
  p.Method(u"textChange", &TfrmTZKTHint::textChange);
}

TfrmTZKTHint::TfrmTZKTHint(vcl::TComponent* owner) : vcl::TForm(owner) {
  // Made here, before the form file is read, so the live hint read afterwards takes the tooltips
  // back.
  MakeSampleHints(*this, samples_);
}

void TfrmTZKTHint::Loaded() {
  vcl::TForm::Loaded();
  // The handlers below use hint without a null check, so the form file must hold a component named
  // "hint" of this class.
  hint = Find<zkt::TZKTHint>(*this, u"hint");
  ShowLooks();
}

void TfrmTZKTHint::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  // Binds the five sample pointers in array order; the names match the column order passed to
  // SampleColumns below.
  auto [lowered, raised, framed, decorated, balloon] = samples_;
  // Every sample gets 136 as its maximum width; the balloon is then narrowed to 96.
  for (zkt::TZKTHint* sample : samples_) sample->SetMaxWidth(136);
  raised->SetColor(vcl::clWhite);
  raised->SetBorderColor(0x00808080);
  raised->Bevel()->SetStyleOuter(zkt::bvRaised);
  raised->Font3D()->SetStyle(zkt::tdRaised);
  framed->SetColor(Pick(kColours, 2).Face);
  framed->Bevel()->SetStyleOuter(zkt::bvFrameRaised);
  framed->Font3D()->SetStyle(zkt::tdShadow);
  const zkt::TZKTHintOptions decorations{zkt::hoShowTitle, zkt::hoShowIcon};
  // Title and icon are added to the sample's existing options rather than replacing them.
  decorated->SetOptions(decorated->Options() + decorations);
  balloon->SetIsBalloon(true);
  balloon->SetMaxWidth(96);
  balloon->SetOptions(balloon->Options() + decorations);
  SampleColumns(
      showcase, {lowered, raised, framed, decorated, balloon},
      {{u"Lowered bevel", u"Save the document (Ctrl+S)"},
       {u"Raised, raised text", u"Print the page"},
       {u"Framed, shadowed text", u"Find and replace"},
       {u"Title and icon", u"Double-click a word to select it.", u"Did you know?", zkt::hitInfo},
       {u"Balloon", u"Drop files here to attach them.", u"Tip", zkt::hitInfo}});
}

void TfrmTZKTHint::balloonChange(TObject* sender) {
  hint->SetIsBalloon(CheckedBox(sender));
}

void TfrmTZKTHint::decorChange(TObject* sender) {
  const zkt::TZKTHintOptions decorations{zkt::hoShowTitle, zkt::hoShowIcon};
  // Adds both title and icon or removes both, and leaves every other option as it is.
  hint->SetOptions(CheckedBox(sender) ? hint->Options() + decorations
                                      : hint->Options() - decorations);
}

void TfrmTZKTHint::colourChange(TObject*, int index) {
  hint->SetColor(Pick(kColours, index).Face);
  hint->SetBorderColor(Pick(kColours, index).Border);
}

void TfrmTZKTHint::bevelChange(TObject*, int index) {
  static constexpr zkt::TZKTBevelStyle kStyles[] = {zkt::bvLowered, zkt::bvRaised,
                                                    zkt::bvFrameRaised};
  hint->Bevel()->SetStyleOuter(Pick(kStyles, index));
}

void TfrmTZKTHint::textChange(TObject*, int index) {
  static constexpr zkt::TZKTThreeDStyle kStyles[] = {zkt::tdNone, zkt::tdRaised, zkt::tdShadow};
  hint->Font3D()->SetStyle(Pick(kStyles, index));
}

// ---- Shaped hint ----

VCL_IMPLEMENT_CLASS(TfrmTZKTShapeHint, vcl::TForm)
VCL_PUBLISH(TfrmTZKTShapeHint, p) {
  p.Method(u"styleChange", &TfrmTZKTShapeHint::styleChange);
  p.Method(u"positionChange", &TfrmTZKTShapeHint::positionChange);
  p.Method(u"colourChange", &TfrmTZKTShapeHint::colourChange);
  p.Method(u"optionsChange", &TfrmTZKTShapeHint::optionsChange);
  p.Method(u"gradientChange", &TfrmTZKTShapeHint::gradientChange);
  p.Method(u"shadowChange", &TfrmTZKTShapeHint::shadowChange);
}

TfrmTZKTShapeHint::TfrmTZKTShapeHint(vcl::TComponent* owner) : vcl::TForm(owner) {
  MakeSampleHints(*this, samples_);
}

void TfrmTZKTShapeHint::Loaded() {
  vcl::TForm::Loaded();
  hint = Find<zkt::TZKTShapeHint>(*this, u"hint");
  ShowLooks();
}

void TfrmTZKTShapeHint::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  // Sized by kSamples, so sample i gets style i.
  static constexpr zkt::TZKTHintStyle kStyles[kSamples] = {
      zkt::hsRect,     zkt::hsRoundRect,     zkt::hsEllipse,
      zkt::hsNoseRect, zkt::hsNoseRoundRect, zkt::hsNoseEllipse};
  zkt::TZKTShapeHint* const* hints = samples_;
  for (int i = 0; i < kSamples; ++i) {
    hints[i]->SetMaxWidth(84);
    hints[i]->SetStyle(kStyles[i]);
  }
  // Only sample 1 uses a gradient, running from white to its end colour.
  hints[1]->SetUseGradient(true);
  hints[1]->Gradient()->SetColor(vcl::clWhite);
  hints[1]->Gradient()->SetEndColor(0x00F0C890);
  hints[2]->SetColor(Pick(kColours, 2).Face);
  hints[2]->SetBorderColor(Pick(kColours, 2).Border);
  // SetOptions replaces the option set, so this sample has only the right-angled nose.
  hints[3]->SetOptions({zkt::hoRightAngledNose});
  hints[3]->Shadow()->SetStyle(zkt::hssTracing);
  hints[4]->SetOptions({zkt::hoShowTitle, zkt::hoShowIcon});
  hints[5]->SetColor(vcl::clWhite);
  hints[5]->SetBorderColor(0x00808080);
  SampleColumns(showcase, {hints[0], hints[1], hints[2], hints[3], hints[4], hints[5]},
                {{u"Rectangle", u"Bold (Ctrl+B)"},
                 {u"Rounded, gradient", u"Zoom to fit"},
                 {u"Ellipse", u"Next page"},
                 {u"Straight nose", u"Paste as plain text"},
                 {u"Title and icon", u"Check as you type", u"Spelling", zkt::hitInfo},
                 {u"Nose ellipse", u"Undo typing"}});
}

void TfrmTZKTShapeHint::styleChange(TObject*, int index) {
  static constexpr zkt::TZKTHintStyle kStyles[] = {zkt::hsRect,          zkt::hsRoundRect,
                                                   zkt::hsEllipse,       zkt::hsNoseRect,
                                                   zkt::hsNoseRoundRect, zkt::hsNoseEllipse};
  hint->SetStyle(Pick(kStyles, index));
}

void TfrmTZKTShapeHint::positionChange(TObject*, int index) {
  hint->SetPosition(Pick(kPositions, index));
}

void TfrmTZKTShapeHint::colourChange(TObject*, int index) {
  hint->SetColor(Pick(kColours, index).Face);
  hint->SetBorderColor(Pick(kColours, index).Border);
}

void TfrmTZKTShapeHint::optionsChange(TObject*) {
  // Built from nothing, so the three boxes decide the whole set and any other option the live hint
  // had is dropped.
  zkt::TZKTHintOptions options;
  if (IsChecked(*this, u"showtitle")) options << zkt::hoShowTitle;
  if (IsChecked(*this, u"showicon")) options << zkt::hoShowIcon;
  if (IsChecked(*this, u"rightangled")) options << zkt::hoRightAngledNose;
  hint->SetOptions(options);
}

void TfrmTZKTShapeHint::gradientChange(TObject* sender) {
  hint->SetUseGradient(CheckedBox(sender));
}

void TfrmTZKTShapeHint::shadowChange(TObject* sender) {
  hint->Shadow()->SetStyle(CheckedBox(sender) ? zkt::hssSolid : zkt::hssNone);
}

// ---- Message hint ----

VCL_IMPLEMENT_CLASS(TfrmTZKTMessageHint, vcl::TForm)
VCL_PUBLISH(TfrmTZKTMessageHint, p) {
  p.Method(u"btnCheckClick", &TfrmTZKTMessageHint::btnCheckClick);
  p.Method(u"btnHideClick", &TfrmTZKTMessageHint::btnHideClick);
  p.Method(u"severalChange", &TfrmTZKTMessageHint::severalChange);
  p.Method(u"holdChange", &TfrmTZKTMessageHint::holdChange);
  p.Method(u"styleChange", &TfrmTZKTMessageHint::styleChange);
  p.Method(u"positionChange", &TfrmTZKTMessageHint::positionChange);
}

// Makes no sample hints here; ShowLooks makes the message page's single sample hint after loading.
TfrmTZKTMessageHint::TfrmTZKTMessageHint(vcl::TComponent* owner) : vcl::TForm(owner) {}

void TfrmTZKTMessageHint::Loaded() {
  vcl::TForm::Loaded();
  hint = Find<zkt::TZKTMessageHint>(*this, u"hint");
  ShowLooks();
}

void TfrmTZKTMessageHint::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  // One component paints the four; each message brings its own title and icon.
  auto* messages = SampleHint<zkt::TZKTMessageHint>(*this, 112);
  messages->SetOptions({zkt::hoShowTitle, zkt::hoShowIcon});
  SampleColumns(
      showcase, {messages, messages, messages, messages},
      {{u"Information", u"Your report is saved in Documents.", u"Saved", zkt::hitInfo},
       {u"Warning", u"Passwords know capital letters.", u"Caps Lock is on", zkt::hitWarning},
       {u"Error", u"An e-mail address needs an @ sign.", u"Wrong address", zkt::hitError},
       {u"Question", u"Close without saving them?", u"Unsaved changes", zkt::hitQuestion}});
}

void TfrmTZKTMessageHint::ShowFieldMessage(int n) {
  static constexpr const char16_t* kTitles[] = {u"Name", u"E-mail", u"Password"};
  static constexpr zkt::TZKTHintIconType kIcons[] = {zkt::hitInfo, zkt::hitWarning, zkt::hitError,
                                                     zkt::hitQuestion};
  const auto* icon = Find<zkt::TZKTRadioGroup>(*this, u"icon");
  // The target control is named by field number, "field1" to "field3", and kTitles is read at n -
  // 1, so n must lie in 1..kFields.
  hint->ShowControlMessage(u"", Find<vcl::TControl>(*this, u"field" + vcl::IntToStr(n)),
                           kTitles[n - 1], vcl::clNone, Pick(kIcons, icon->ItemIndex()), n);
}

void TfrmTZKTMessageHint::btnCheckClick(TObject*) {
  if (hint->AllowMultipleHints()) {
    // All balloons are hidden first, then one is shown at each field.
    hint->HideMessage();
    for (int n = 1; n <= kFields; ++n) ShowFieldMessage(n);
    return;
  }
  ShowFieldMessage(next_field_);
  // Cycles 1, 2, 3, 1: for example 3 % 3 + 1 gives 1.
  next_field_ = next_field_ % kFields + 1;
}

void TfrmTZKTMessageHint::btnHideClick(TObject*) {
  hint->HideMessage();
}

void TfrmTZKTMessageHint::severalChange(TObject* sender) {
  // Hides every balloon before the switch, so none shown in the old mode stays up.
  hint->HideMessage();
  hint->SetAllowMultipleHints(CheckedBox(sender));
  // Several balloons never hold the mouse; one may again once several are off.
  auto* hold = Find<zkt::TZKTCheckBox>(*this, u"hold");
  // The hold box takes the capture setting as the hint reports it after the change, and is enabled
  // only while a single hint is allowed.
  hold->SetChecked(hint->SetCapture());
  hold->SetEnabled(!hint->AllowMultipleHints());
}

void TfrmTZKTMessageHint::holdChange(TObject* sender) {
  hint->SetSetCapture(CheckedBox(sender));
}

void TfrmTZKTMessageHint::styleChange(TObject*, int index) {
  // A separate list in its own order, indexed by this page's style radio group.
  static constexpr zkt::TZKTHintStyle kStyles[] = {zkt::hsNoseRoundRect, zkt::hsNoseRect,
                                                   zkt::hsNoseEllipse, zkt::hsRoundRect};
  hint->SetStyle(Pick(kStyles, index));
}

void TfrmTZKTMessageHint::positionChange(TObject*, int index) {
  hint->SetPosition(Pick(kPositions, index));
}
