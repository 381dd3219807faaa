// Shows the pack's buttons for people to look at: speed buttons in every style and state,
// classic and themed; split buttons; the eight predefined glyphs; a row like the control
// center's top row; and push buttons in their looks and roles.
//   buttons_gallery [output.png]

#include <cstdio>
#include <string>

#include "controls/zkt_button.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_application.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/png_image.h"
#include "platform/ui/form.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/themes/theme_services.h"

using namespace zkt;

namespace {

constexpr int kLabels = 120;
constexpr int kCellWidth = 72;
constexpr int kCellHeight = 32;
constexpr TZKTButtonState kStates[] = {bsUp, bsMouseOver, bsDown, bsOptionSet, bsDisabledUp};
constexpr const char* kStateNames[] = {"up", "hovered", "down", "option set", "disabled"};

// Each speed button gets the form as its owner and as its parent, so deleting the form in Render
// removes every button with it.
TZKTSpeedButton* AddSpeed(vcl::TForm* form, const vcl::TRect& bounds, const vcl::String& caption) {
  auto* b = new TZKTSpeedButton(form);
  b->SetParent(form);
  b->SetBoundsRect(bounds);
  b->SetCaption(caption);
  // The gallery sets the states itself; no hover watch undoes them.
  b->SetAllowMouseOver(false);
  return b;
}

// Disabled and option-set are not set through SetState. A disabled button is only disabled. An
// option-set button gets a group index of its own, Tag plus 100, and is then pressed, so the
// caller must set the tag first.
void ShowState(TZKTSpeedButton* b, TZKTButtonState state) {
  if (state == bsDisabledUp) {
    b->SetEnabled(false);
    return;
  }
  if (state == bsOptionSet) {
    b->SetGroupIndex(b->Tag() + 100);
    b->SetPressed(true);
    return;
  }
  b->SetState(state);
}

// Every style in every state, in a grid below top.
void AddStyleGrid(vcl::TForm* form, int top) {
  // The style value is used directly as the row index, so row y is top + style * 36. Render
  // reserves 14 such rows below top for this grid.
  for (int style = ubsWin31; style <= ubsWin40Ext; ++style)
    for (int s = 0; s < 5; ++s) {
      TZKTSpeedButton* b =
          AddSpeed(form,
                   vcl::Bounds(kLabels + s * (kCellWidth + 6), top + style * (kCellHeight + 4),
                               kCellWidth, kCellHeight),
                   u"Open");
      // The tag is style * 10 + column, which is unique per grid cell. For example, style 2 in
      // column 3 gets tag 23, and ShowState turns that into group 123.
      b->SetTag(style * 10 + s);
      b->SetButtonStyle(static_cast<TZKTUserButtonStyle>(style));
      b->SetGlyphKind(gkFolder);
      b->ButtonLayout()->SetAlignment(agCenter);
      ShowState(b, kStates[s]);
    }
}

// Split buttons at rest and with their menu open, and a combo button.
void AddSplitButtons(vcl::TForm* form, vcl::TPopupMenu* menu, int top) {
  int left = kLabels;
  // There are three styles, each at rest and open, at a 90 px pitch, so six buttons run from x =
  // 120. The combo button lands at 120 + 6 * 90 = 660.
  for (TZKTUserButtonStyle style : {ubsWin40, ubsFlat, ubsOffice}) {
    for (bool open : {false, true}) {
      TZKTSpeedButton* b = AddSpeed(form, vcl::Bounds(left, top, 84, 26), u"Split");
      b->SetButtonStyle(style);
      b->SetDropDownMenu(menu);
      b->SetDropDownCombo(true);
      b->ButtonLayout()->SetAlignment(agCenter);
      if (open) b->SetState(bsDropDownOpen);
      left += 90;
    }
  }
  TZKTSpeedButton* combo = AddSpeed(form, vcl::Bounds(left, top, 21, 26), u"");
  combo->SetButtonStyle(ubsCombo);
}

void AddGlyphKinds(vcl::TForm* form, int top) {
  for (int kind = gkEllipsis; kind <= gkFont; ++kind) {
    // The x position is offset by kind minus one, so a kind whose value is 1 sits at kLabels. The
    // 27 px pitch leaves 4 px between the 23 px buttons.
    TZKTSpeedButton* b = AddSpeed(form, vcl::Bounds(kLabels + (kind - 1) * 27, top, 23, 22), u"");
    b->SetGlyphKind(static_cast<TZKTGlyphKind>(kind));
    b->ButtonLayout()->SetAlignment(agCenter);
  }
}

// Nine 75 x 46 buttons with the caption below the glyph: the second pressed, the fourth
// hovered with a navy caption.
void AddTopRow(vcl::TForm* form, int top) {
  const char16_t* captions[] = {u"Welcome", u"News",   u"Install", u"Order", u"Support",
                                u"Search",  u"Colors", u"Fonts",   u"Tools"};
  const TZKTGlyphKind kinds[] = {gkFile,   gkFile,  gkFolder, gkCalculator, gkCalender,
                                 gkSearch, gkColor, gkFont,   gkEllipsis};
  // The count of 9 must match both arrays. The row ends at 120 + 9 * 75 = 795, inside the 811 px
  // form width set in Render.
  for (int i = 0; i < 9; ++i) {
    TZKTSpeedButton* b = AddSpeed(form, vcl::Bounds(kLabels + i * 75, top, 75, 46), captions[i]);
    b->SetButtonStyle(ubsFlat);
    b->SetGroupIndex(1);
    b->SetGlyphKind(kinds[i]);
    b->ButtonLayout()->SetAlignText2Glyph(taBottom);
    b->ButtonLayout()->SetAlignment(agCenter);
    b->SetEnterColorChange(true);
    b->SetEnterColor(vcl::clNavy);
    if (i == 1) b->SetPressed(true);
    if (i == 3) {
      // Only this button turns mouse-over back on, after AddSpeed switched it off, before being
      // put in the hovered state.
      b->SetAllowMouseOver(true);
      b->SetState(bsMouseOver);
    }
  }
}

void AddPushButtons(vcl::TForm* form, int top) {
  struct Look {
    const char16_t* Caption;
    TZKTUserButtonStyle Style;
  };
  const Look looks[] = {{u"Win31", ubsWin31},   {u"Default", ubsWin40}, {u"Ide", ubsIde},
                        {u"Flat", ubsFlat},     {u"Office", ubsOffice}, {u"", ubsCombo},
                        {u"Disabled", ubsWin40}};
  int left = kLabels;
  for (const Look& look : looks) {
    auto* b = new TZKTButton(form);
    b->SetParent(form);
    b->SetBoundsRect(vcl::Bounds(left, top, look.Style == ubsCombo ? 21 : 75, 25));
    b->SetCaption(look.Caption);
    b->SetButtonStyle(look.Style);
    // Default and Disabled are both ubsWin40 with a caption starting with D, so the second letter
    // tells them apart.
    if (look.Style == ubsWin40 && look.Caption[0] == u'D' && look.Caption[1] == u'e')
      b->SetDefault(true);
    if (look.Caption[0] == u'D' && look.Caption[1] == u'i') b->SetEnabled(false);
    if (look.Style == ubsOffice) b->SetGlyphKind(gkSearch);
    // The advance repeats the width used in SetBoundsRect, 21 for the combo and 75 otherwise, plus
    // an 8 px gap.
    left += (look.Style == ubsCombo ? 21 : 75) + 8;
  }
}

void Label(vcl::TCanvas& canvas, int x, int y, const std::string& text) {
  // A clear brush keeps the text from painting a background box over the captured buttons.
  canvas.Brush()->SetStyle(vcl::bsClear);
  canvas.TextOut(x, y, vcl::Utf8ToString(text));
}

// Builds the buttons on a fresh form, in the current look, and returns its picture.
std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session, vcl::TPopupMenu* menu,
                                     int height) {
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::clBtnFace);
  // The form is 120 + 675 + 16 = 811 px wide, which fits the widest row, the top row.
  form->SetBoundsRect(vcl::Bounds(0, 0, kLabels + 9 * 75 + 16, height));
  form->Show();
  AddStyleGrid(form, 24);
  // The value is 24 + 14 * 36 + 12 = 540. Sections then start at 540, 580, 616 and 676, and main
  // places its labels at these same offsets.
  const int below = 24 + 14 * (kCellHeight + 4) + 12;
  AddSplitButtons(form, menu, below);
  AddGlyphKinds(form, below + 40);
  AddTopRow(form, below + 76);
  AddPushButtons(form, below + 136);
  // Messages are pumped so the buttons paint before the window is captured.
  vcl::Application->ProcessMessages();
  auto picture = session.Backend().CaptureWindow(form->Handle());
  delete form;
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "buttons_gallery.png";
  vcl::THeadlessSession session({1600, 1200});
  TZKTApplicationScope application;
  // The menu lives in main and outlives both renders, and the split buttons of both looks share
  // it.
  vcl::TPopupMenu menu(nullptr);
  // Height is 540 + 176 = 716, which leaves room for the 25 px push buttons at 676.
  const int height = 24 + 14 * (kCellHeight + 4) + 12 + 176;
  const auto classic = Render(session, &menu, height);
  // Themes are on only for the second render and are switched off again afterwards.
  vcl::ThemeServices().SetEnabled(true);
  const auto themed = Render(session, &menu, height);
  vcl::ThemeServices().SetEnabled(false);

  // The sheet places the two pictures side by side with an 8 px gap. Its width uses only the
  // classic picture's width, which assumes the themed one matches.
  vcl::TBitmap sheet(classic->Width() * 2 + 8, height);
  vcl::TCanvas& canvas = *sheet.Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, sheet.Width(), sheet.Height()));
  canvas.Draw(0, 0, *classic);
  canvas.Draw(classic->Width() + 8, 0, *themed);
  for (int half = 0; half < 2; ++half) {
    const int x = half * (classic->Width() + 8);
    // Labels are drawn after both pictures, so they land on top of the captures.
    Label(canvas, x + 4, 4, half == 0 ? "classic" : "themed");
    for (int s = 0; s < 5; ++s)
      Label(canvas, x + kLabels + s * (kCellWidth + 6), 4, kStateNames[s]);
    for (int style = ubsWin31; style <= ubsWin40Ext; ++style)
      Label(
          canvas, x + 4, 24 + style * (kCellHeight + 4) + 8,
          vcl::StringToUtf8(*vcl::EnumInfo<TZKTUserButtonStyle>().NameOf(static_cast<int>(style))));
    const int below = 24 + 14 * (kCellHeight + 4) + 12;
    Label(canvas, x + 4, below + 6, "split, combo");
    Label(canvas, x + 4, below + 44, "glyph kinds");
    Label(canvas, x + 4, below + 90, "top row");
    Label(canvas, x + 4, below + 140, "push buttons");
  }
  vcl::TPngImage png;
  png.Assign(&sheet);
  png.SaveToFile(vcl::Utf8ToString(output));
  // Printing the written path lets a caller find the image.
  std::printf("%s\n", output.c_str());
  return 0;
}
