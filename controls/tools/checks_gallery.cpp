// Shows the pack's check boxes, radio buttons and groups for people to look at: every state of
// both controls, classic and themed, with user strips; the twelve caption placements of the
// group box; radio and check groups in one to four columns, one of them disabled.
//   checks_gallery [output.png]

#include <cstdio>
#include <string>

#include "controls/zkt_check_box.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_group_box.h"
#include "controls/zkt_radio_button.h"
#include "controls/zkt_radio_group.h"
#include "core/zkt_application.h"
#include "core/zkt_caption.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/enum_info.h"
#include "platform/base/strings.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/form.h"
#include "platform/ui/themes/theme_services.h"

using namespace zkt;

namespace {

// Size of each rendered form and so of each half of the sheet; main puts the two halves side by
// side with an 8-pixel gap, making the sheet 2 * 620 + 8 = 1248 by 760.
constexpr int kWidth = 620;
constexpr int kHeight = 760;

// A user strip of six 13 x 13 cells: unchecked, checked and grayed, each then disabled.
std::unique_ptr<vcl::TCustomImageList> UserStrip() {
  // The list is sized to one 78 x 13 image, so the whole strip goes in as a single picture.
  auto list = std::make_unique<vcl::TCustomImageList>();
  list->SetSize(6 * 13, 13);
  vcl::TBitmap picture(6 * 13, 13);
  vcl::TCanvas& c = *picture.Canvas();
  c.Brush()->SetColor(vcl::clFuchsia);
  // Fuchsia fills the strip first, so it shows wherever the rounded cells leave corners uncovered.
  c.FillRect(vcl::Rect(0, 0, 6 * 13, 13));
  const vcl::TColor faces[] = {vcl::RGB(250, 220, 120), vcl::RGB(200, 200, 200),
                               vcl::RGB(120, 200, 250), vcl::RGB(200, 200, 200),
                               vcl::RGB(250, 150, 150), vcl::RGB(200, 200, 200)};
  // Even cells get a brown pen and odd (disabled) cells gray; i / 2 picks the mark: 0 none, 1 a
  // tall bar for checked, 2 a short bar for grayed. For i = 3 the cell spans x 39..52 and the gray
  // bar fills x 42..49, y 3..10.
  for (int i = 0; i < 6; ++i) {
    const vcl::TRect cell = vcl::Bounds(13 * i, 0, 13, 13);
    c.Pen()->SetColor(i % 2 ? vcl::clGray : vcl::RGB(90, 60, 20));
    c.Brush()->SetColor(faces[i]);
    c.RoundRect(cell.Left, cell.Top, cell.Right, cell.Bottom, 5, 5);
    c.Brush()->SetColor(i % 2 ? vcl::clGray : vcl::clNavy);
    if (i / 2 == 1) c.FillRect(vcl::Rect(cell.Left + 3, 3, cell.Right - 3, 10));
    if (i / 2 == 2) c.FillRect(vcl::Rect(cell.Left + 3, 5, cell.Right - 3, 8));
  }
  list->Add(&picture, nullptr);
  return list;
}

// T is constructed with parent as its owner as well as its parent, so deleting the form or that
// parent frees it.
template <typename T>
T* Add(vcl::TWinControl* parent, const vcl::TRect& bounds, const vcl::String& caption) {
  auto* control = new T(parent);
  control->SetParent(parent);
  control->SetBoundsRect(bounds);
  control->SetCaption(caption);
  return control;
}

TZKTCheckBox* Box(vcl::TForm* form, int x, int y, const char16_t* caption, TCheckBoxState state,
                  bool enabled = true) {
  auto* box = Add<TZKTCheckBox>(form, vcl::Bounds(x, y, 96, 17), caption);
  // AllowGrayed is switched on before SetState for every box, including the ones that never get
  // cbGrayed.
  box->SetAllowGrayed(true);
  box->SetState(state);
  box->SetEnabled(enabled);
  return box;
}

TZKTRadioButton* Radio(vcl::TForm* form, vcl::TWinControl* parent, int x, int y,
                       const char16_t* caption, bool checked, bool enabled = true) {
  // The owner is always the form while the parent may be a holder panel, so deleting the form in
  // Render still frees radios that sit on holders.
  auto* radio = new TZKTRadioButton(form);
  radio->SetParent(parent);
  radio->SetBoundsRect(vcl::Bounds(x, y, 96, 17));
  radio->SetCaption(caption);
  radio->SetChecked(checked);
  radio->SetEnabled(enabled);
  return radio;
}

// Puts the pointer on control (pressing when asked), and copies how the control looks then
// into picture; the pointer is released and moved away afterwards.
void KeepLook(vcl::THeadlessSession& session, vcl::TForm& form, TZKTButtonControl& control,
              vcl::TBitmap& picture, bool press) {
  // Aims six pixels in from the control's left edge, halfway down, in screen coordinates.
  const vcl::TPoint p = control.ClientToScreen({6, control.Height() / 2});
  session.Input().MouseMove(p.X, p.Y);
  if (press) session.Input().MouseDown();
  // Lets the control handle the move or press and repaint before the window is captured.
  vcl::Application->ProcessMessages();
  const auto shot = session.Backend().CaptureWindow(form.Handle());
  // Converts through screen coordinates so radios inside holders get their position on the form,
  // not within the holder.
  const vcl::TPoint at = form.ScreenToClient(control.ClientToScreen({0, 0}));
  const vcl::TRect r = vcl::Bounds(at.X, at.Y, control.Width(), control.Height());
  // Only the control's rectangle is pasted over the earlier capture, so the rest of the picture,
  // including the focused box, keeps its first look.
  picture.Canvas()->CopyRect(r, *shot->Canvas(), r);
  if (press) session.Input().MouseUp();
  // Parks the pointer two pixels in from the form's top-right corner so no control stays hovered
  // for the next call.
  session.Input().MouseMove(form.Left() + form.Width() - 2, form.Top() + 2);
  vcl::Application->ProcessMessages();
}

// Builds the controls on a fresh form in the current look and takes its picture.
std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session, vcl::TCustomImageList* strip) {
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  // Without a border the form's client area starts at 0,0 and matches the kWidth by kHeight
  // capture.
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::clBtnFace);
  form->SetBoundsRect(vcl::Bounds(0, 0, kWidth, kHeight));
  form->Show();

  // Check boxes: every state, flat, focused, pressed.
  Box(form, 8, 24, u"Unchecked", cbUnchecked);
  Box(form, 108, 24, u"Checked", cbChecked);
  Box(form, 208, 24, u"Grayed", cbGrayed);
  Box(form, 308, 24, u"Off, disabled", cbUnchecked, false);
  Box(form, 408, 24, u"On, disabled", cbChecked, false);
  Box(form, 508, 24, u"Gray, disabled", cbGrayed, false);
  TZKTCheckBox* hotBox = Box(form, 8, 44, u"Flat, hot", cbChecked);
  hotBox->SetFlat(true);
  Box(form, 108, 44, u"Flat glyph", cbChecked)->SetGlyphFlat(true);
  TZKTCheckBox* focused = Box(form, 208, 44, u"&Focused", cbChecked);
  Box(form, 308, 44, u"Focus color", cbUnchecked)->SetUseFocusColor(true);
  TZKTCheckBox* pressed = Box(form, 408, 44, u"Pressed", cbUnchecked);
  auto* raised = Box(form, 508, 44, u"Raised text", cbChecked);
  raised->Font3D()->SetStyle(tdRaised);

  // Radio buttons on panels of their own, so each keeps its check.
  const struct {
    const char16_t* caption;
    bool checked, enabled;
  } radios[] = {{u"Unchecked", false, true},      {u"Checked", true, true},
                {u"Off, disabled", false, false}, {u"On, disabled", true, false},
                {u"Flat, hot", true, true},       {u"Pressed", false, true}};
  TZKTRadioButton* hotRadio = nullptr;
  TZKTRadioButton* pressedRadio = nullptr;
  // Holders step 100 pixels across at y 66; index 4 becomes the flat hot radio and index 5 the
  // pressed one, matching the radios table.
  for (int i = 0; i < 6; ++i) {
    auto* holder = Add<TZKTGroupBox>(form, vcl::Bounds(8 + 100 * i, 66, 98, 20), u"");
    holder->Bevel()->SetMode(bmCustom);
    TZKTRadioButton* r =
        Radio(form, holder, 0, 2, radios[i].caption, radios[i].checked, radios[i].enabled);
    if (i == 4) r->SetFlat(true), hotRadio = r;
    if (i == 5) pressedRadio = r;
  }

  // User strips (ignored by the themed look).
  for (int i = 0; i < 3; ++i) {
    static const char16_t* names[] = {u"Strip off", u"Strip on", u"Strip gray"};
    // The loop index is cast straight to the state, so names[i] lines up only while the enum's
    // first three values are unchecked, checked and grayed, in that order.
    TZKTCheckBox* b = Box(form, 8 + 100 * i, 92, names[i], static_cast<TCheckBoxState>(i));
    b->SetImageList(strip);
  }
  TZKTCheckBox* stripOff = Box(form, 308, 92, u"Strip, disabled", cbChecked, false);
  stripOff->SetImageList(strip);
  // This radio sits directly on the form; the other radios are on holders, so it shares its parent
  // with no other radio.
  auto* stripRadio = Add<TZKTRadioButton>(form, vcl::Bounds(408, 92, 96, 17), u"Strip radio");
  stripRadio->SetImageList(strip);
  stripRadio->SetChecked(true);

  // The twelve caption placements.
  for (int a = gcaTopLeft; a <= gcaRightBottom; ++a) {
    const auto align = static_cast<TZKTGroupCaptionAlign>(a);
    auto* box = Add<TZKTGroupBox>(form, vcl::Bounds(8 + 152 * (a % 4), 120 + 84 * (a / 4), 144, 76),
                                  vcl::String(*vcl::EnumInfo<TZKTGroupCaptionAlign>().NameOf(a)));
    box->SetAlignment(align);
    if (a == gcaTopCenter) box->CaptionFont3D()->SetStyle(tdSunken);
  }

  // Radio and check groups in one to four columns; the last check group disabled.
  for (int columns = 1; columns <= 4; ++columns) {
    auto* radiosGroup =
        Add<TZKTRadioGroup>(form, vcl::Bounds(8 + 152 * (columns - 1), 380, 144, 120),
                            u"Radio, " + vcl::IntToStr(columns) + u" col.");
    auto* checks = Add<TZKTCheckGroup>(form, vcl::Bounds(8 + 152 * (columns - 1), 508, 144, 120),
                                       u"Check, " + vcl::IntToStr(columns) + u" col.");
    for (int i = 0; i < 6; ++i) {
      radiosGroup->Items()->Add(u"R" + vcl::IntToStr(i + 1));
      checks->Items()->Add(u"C" + vcl::IntToStr(i + 1));
    }
    // Items are added before the column count is set.
    radiosGroup->SetColumns(columns);
    checks->SetColumns(columns);
    // One column selects R1, four columns select R4.
    radiosGroup->SetItemIndex(columns - 1);
    // Shifting gives values 37, 18, 9 and 4 for one to four columns.
    checks->SetValue(0b100101 >> (columns - 1));
    if (columns == 4) checks->SetEnabled(false);
    if (columns == 2) radiosGroup->SetFlatGlyphs(true);
  }
  auto* bottom = Add<TZKTCheckGroup>(form, vcl::Bounds(8, 636, 296, 110), u"&Options (bottom)");
  bottom->SetAlignment(gcaBottomCenter);
  for (const char16_t* item : {u"Save on exit", u"Show tips", u"Beep", u"Log"})
    bottom->Items()->Add(item);
  bottom->SetColumns(2);
  // 5 is binary 101.
  bottom->SetValue(5);
  auto* right = Add<TZKTRadioGroup>(form, vcl::Bounds(312, 636, 296, 110), u"Size");
  right->SetAlignment(gcaRightCenter);
  for (const char16_t* item : {u"Small", u"Medium", u"Large"}) right->Items()->Add(item);
  right->SetItemIndex(1);

  // Lets the form lay out and paint before focusing and capturing.
  vcl::Application->ProcessMessages();
  // Gives the "&Focused" box focus before the first capture, so its focused look is in the
  // picture.
  focused->SetFocus();
  auto picture = session.Backend().CaptureWindow(form->Handle());
  // The looks that need the pointer: hovering a flat control, holding a press.
  for (TZKTButtonControl* control :
       {static_cast<TZKTButtonControl*>(hotBox), static_cast<TZKTButtonControl*>(hotRadio)})
    KeepLook(session, *form, *control, *picture, false);
  // Pressed looks are kept after the hover looks; each KeepLook call releases its press before the
  // next one begins.
  for (TZKTButtonControl* control :
       {static_cast<TZKTButtonControl*>(pressed), static_cast<TZKTButtonControl*>(pressedRadio)})
    KeepLook(session, *form, *control, *picture, true);
  // Frees the form and every control it owns; the captured picture is separate and outlives it.
  delete form;
  return picture;
}

void Label(vcl::TCanvas& canvas, int x, int y, const char* text) {
  // A clear brush draws the label over the rendered picture without painting a background box.
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.Font()->SetColor(vcl::clBlack);
  canvas.TextOut(x, y, vcl::Utf8ToString(text));
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "checks_gallery.png";
  // The headless screen is larger than either form, so the whole form can be captured.
  vcl::THeadlessSession session({1400, 900});
  TZKTApplicationScope application;
  // One strip serves both renders and is owned by main, so it outlives both forms.
  const auto strip = UserStrip();
  const auto classic = Render(session, strip.get());
  // Theming is on only for the second render and is switched off again straight after it.
  vcl::ThemeServices().SetEnabled(true);
  const auto themed = Render(session, strip.get());
  vcl::ThemeServices().SetEnabled(false);

  vcl::TBitmap sheet(kWidth * 2 + 8, kHeight);
  vcl::TCanvas& canvas = *sheet.Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, sheet.Width(), sheet.Height()));
  canvas.Draw(0, 0, *classic);
  canvas.Draw(kWidth + 8, 0, *themed);
  // The labels go at y 4, above the first row of controls, which starts at y 24.
  Label(canvas, 8, 4, "classic");
  Label(canvas, kWidth + 16, 4, "themed");
  vcl::TPngImage png;
  png.Assign(&sheet);
  png.SaveToFile(vcl::Utf8ToString(output));
  // Prints the path that was written.
  std::printf("%s\n", output.c_str());
  return 0;
}
