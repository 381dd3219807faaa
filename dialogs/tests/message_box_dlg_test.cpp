// The message dialog through injected keys and clicks in its modal loop: the form it builds
// for each call shape, the flags of the system call shape, the check box, the help button,
// the sound, the application's message-box slot, and freeing the dialog while it shows.

#include "dialogs/zkt_message_box_dlg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "controls/zkt_back_panel.h"
#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_glyph_label.h"
#include "core/zkt_application.h"
#include "core/zkt_glyph_layout.h"
#include "core/zkt_wave_list.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/application.h"
#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/messages.h"
#include "platform/ui/tests/ui_test_support.h"
#include "testing/modal_steps.h"

namespace zkt::testing {
namespace {

using vcl::Bounds;

// Fixture whose modal_steps_ hooks the headless backend's wait, so scripted steps run inside the
// dialog's modal loop. The static helpers find controls among the open form's components.
// application_ is declared before modal_steps_, so the scope that owns the message-box slot exists
// before any step can run.
class MessageBoxDlgTest : public vcl::testing::UiTest {
 protected:
  // Runs the steps one at a time whenever the dialog's modal loop waits for input.
  void WhenIdle(std::vector<std::function<void()>> steps) {
    modal_steps_.WhenIdle(std::move(steps));
  }

  void ClickOn(const vcl::TControl& control) {
    // Input().Click takes screen points, so the control's client centre is converted first.
    const vcl::TPoint p = control.ClientToScreen({control.Width() / 2, control.Height() / 2});
    Input().Click(p.X, p.Y);
  }

  template <typename T>
  static std::vector<T*> All(const vcl::TForm& form) {
    std::vector<T*> found;
    for (int i = 0; i < form.ComponentCount(); ++i)
      if (auto* c = dynamic_cast<T*>(form.Components(i))) found.push_back(c);
    return found;
  }
  static std::vector<TZKTButton*> ButtonsOf(const vcl::TForm& form) {
    // Sorting by Left gives the on-screen order, left to right, which is what the caption lists in
    // the tests compare against, whatever order the buttons were created in.
    std::vector<TZKTButton*> buttons = All<TZKTButton>(form);
    std::sort(buttons.begin(), buttons.end(),
              [](const TZKTButton* a, const TZKTButton* b) { return a->Left() < b->Left(); });
    return buttons;
  }
  static std::vector<String> CaptionsOf(const vcl::TForm& form) {
    std::vector<String> captions;
    for (const TZKTButton* b : ButtonsOf(form)) captions.push_back(b->Caption());
    return captions;
  }
  static TZKTButton* ButtonOf(const vcl::TForm& form, const String& caption) {
    // Returns the first button whose caption matches exactly, so captions must include their
    // accelerator ampersand. With no match it records a non-fatal failure and returns nullptr.
    for (TZKTButton* b : ButtonsOf(form))
      if (b->Caption() == caption) return b;
    ADD_FAILURE() << "no such button";
    return nullptr;
  }
  // Takes the form's first glyph label; indexing [0] needs the form to own at least one.
  static TZKTGlyphLabel* LabelOf(const vcl::TForm& form) { return All<TZKTGlyphLabel>(form)[0]; }

  // The colour at the middle of the message's glyph; clNone without one.
  static vcl::TColor BadgeColour(const vcl::TForm& form) {
    const TZKTGlyphLabel& label = *LabelOf(form);
    if (!label.HasGlyph()) return vcl::clNone;
    // The glyph is drawn at the origin of a fresh 32 by 32 bitmap, so pixel (6, 16) does not
    // depend on where the label sits on the form.
    vcl::TBitmap picture;
    picture.SetSize(32, 32);
    label.ImageList()->Draw(*picture.Canvas(), 0, 0, label.ImageIndex());
    return picture.Canvas()->Pixel(6, 16);
  }

  TZKTApplicationScope application_;
  // Bound to the session's backend so it can take over the backend's wait and feed the steps in.
  vcl::testing::TModalSteps modal_steps_{session_.Backend()};
};

// Colours expected at the sampled badge pixel: yellow for the warning kind, red for the error kind
// and blue for the question and information kinds met in the flag table below.
constexpr vcl::TColor kWarningYellow = vcl::RGB(230, 180, 20);
constexpr vcl::TColor kErrorRed = vcl::RGB(200, 40, 40);
constexpr vcl::TColor kBadgeBlue = vcl::RGB(32, 96, 200);

TEST_F(MessageBoxDlgTest, ThreeButtonsSitCentredAndEscapeCancelsThem) {
  TZKTMessageBoxDlg dialog(nullptr);
  WhenIdle({[&] {
    const vcl::TForm& form = *dialog.OpenForm();
    EXPECT_GE(form.Width(), 3 * 80 + 26);
    EXPECT_EQ(CaptionsOf(form), (std::vector<String>{u"&Yes", u"&No", u"Cancel"}));
    // x is the left edge of the 240-pixel row of 80-pixel slots, minus 5. For a 300-wide form, x =
    // (300 - 240) / 2 - 5 = 25, so the 75-wide buttons land at 30, 110 and 190.
    const int x = (form.Width() - 3 * 80) / 2 - 5;
    const std::vector<TZKTButton*> buttons = ButtonsOf(form);
    for (int i = 0; i < 3; ++i)
      EXPECT_EQ(buttons[i]->BoundsRect(), Bounds(x + 5 + 80 * i, 10, 75, 25)) << i;
    EXPECT_TRUE(buttons[0]->Default());
    // The expected left centres the form within 1280 pixels of width.
    EXPECT_EQ(form.Left(), (1280 - form.Width()) / 2) << "centred on the screen";
    Input().Key(vcl::VK_ESCAPE);
  }});
  EXPECT_EQ(dialog.MessageDlg(u"Save the changes?", mtConfirmation, {mbYes, mbNo, mbCancel}, 0),
            vcl::mrCancel);
  // The open form exists only while MessageDlg runs, and none remains once it returns.
  EXPECT_EQ(dialog.OpenForm(), nullptr);
}

TEST_F(MessageBoxDlgTest, EscapeCancelsEvenWithoutACancelButton) {
  TZKTMessageBoxDlg dialog(nullptr);
  // The only button is OK, yet Escape still answers mrCancel.
  WhenIdle({[&] { Input().Key(vcl::VK_ESCAPE); }});
  EXPECT_EQ(dialog.MessageDlg(u"Saved.", mtInformation, {mbOK}, 0), vcl::mrCancel);
}

TEST_F(MessageBoxDlgTest, TheSystemFlagsChooseButtonsKindAndDefault) {
  struct Case {
    uint32_t flags;
    std::vector<String> captions;
    vcl::TColor badge;
    int answer;  // Enter presses the default button
  };
  // The low digit picks the button set, the next digit the icon and the 0x100 digit which button
  // is default. For example, 0x212 makes the third button, Ignore, the default, so Enter answers
  // 5. In 0x30F, F is no known set and falls back to OK, and the fourth default button does not
  // exist.
  const Case cases[] = {
      {0x000, {u"OK"}, vcl::clNone, 1},
      {0x101, {u"OK", u"Cancel"}, vcl::clNone, 2},
      {0x212, {u"Abort", u"&Retry", u"&Ignore"}, kErrorRed, 5},
      {0x223, {u"&Yes", u"&No", u"Cancel"}, kBadgeBlue, 2},
      {0x034, {u"&Yes", u"&No"}, kWarningYellow, 6},
      // Buttons come in the kinds' order: Cancel before Retry.
      {0x145, {u"Cancel", u"&Retry"}, kBadgeBlue, 4},
      {0x30F, {u"OK"}, vcl::clNone, 0},  // no fourth button: Enter presses none, Escape answers
  };
  for (const Case& c : cases) {
    TZKTMessageBoxDlg dialog(nullptr);
    std::vector<String> captions;
    // Starts at clDefault, which no case expects, so a step that never ran shows up as a mismatch.
    vcl::TColor badge = vcl::clDefault;
    WhenIdle({[&] {
      captions = CaptionsOf(*dialog.OpenForm());
      badge = BadgeColour(*dialog.OpenForm());
      Input().Key(c.answer == 0 ? vcl::VK_ESCAPE : vcl::VK_RETURN);
    }});
    const int answer = dialog.MessageBox(u"Go on?", u"Question", c.flags);
    EXPECT_EQ(captions, c.captions) << std::hex << c.flags;
    EXPECT_EQ(badge, c.badge) << std::hex << c.flags;
    // In the system call shape Escape answers 2 even where no Cancel button is shown.
    EXPECT_EQ(answer, c.answer == 0 ? 2 : c.answer) << std::hex << c.flags;
  }
}

TEST_F(MessageBoxDlgTest, AnswersOutsideOneToSevenReadAsZeroInTheSystemShape) {
  TZKTMessageBoxDlg dialog(nullptr);
  dialog.SetButtons({mbYesToAll});
  // A button titled as another kind still answers its own kind.
  dialog.ButtonTitles()->SetText(u"\n\nLater");
  WhenIdle({[&] { Input().Key(vcl::VK_RETURN); }});
  // Execute hands back the pressed button's result as it is: 14 for the yes-to-all button.
  EXPECT_EQ(dialog.Execute(u"", u"Replace all?", {mbYesToAll}, -1, 0, 0, 0, 0), 14);
  // In 0x46 the low digit 6 lies past the six sets numbered 0 to 5, so the shape shows OK alone.
  EXPECT_EQ(MessageBoxShape(0x46, mtCustom).Buttons, (TMsgDlgButtons{mbOK}))
      << "a button value beyond the six shows OK";
  EXPECT_EQ(MessageBoxShape(0x06, mtError).Kind, mtError) << "no icon keeps DlgType";
}

TEST_F(MessageBoxDlgTest, ButtonTitlesAndHintsFollowTheKindsOrdinals) {
  TZKTMessageBoxDlg dialog(nullptr);
  dialog.ButtonTitles()->SetText(u"\n\nFine");
  dialog.Hints()->SetText(u"say yes\n\n\n\n\n\n\n\n\n\n\n\nthe message's hint");
  dialog.SetShowHints(true);
  WhenIdle({[&] {
    const vcl::TForm& form = *dialog.OpenForm();
    EXPECT_EQ(CaptionsOf(form), (std::vector<String>{u"&Yes", u"&No", u"Fine"}));
    EXPECT_EQ(ButtonOf(form, u"&Yes")->Hint(), u"say yes");
    EXPECT_EQ(ButtonOf(form, u"Fine")->Hint(), u"");
    EXPECT_EQ(LabelOf(form)->Hint(), u"the message's hint");
    ClickOn(*ButtonOf(form, u"Fine"));
  }});
  // The retitled button still answers as OK.
  EXPECT_EQ(dialog.MessageDlg(u"Which?", mtCustom, {mbYes, mbNo, mbOK}, 0), vcl::mrOk);
}

TEST_F(MessageBoxDlgTest, TheCheckBoxNeedsButtonsAndSetsShowAgain) {
  TZKTMessageBoxDlg dialog(nullptr);
  dialog.SetShowAgainBox(true);
  dialog.SetButtons({});
  WhenIdle({[&] {
    // Asking for the check box while no buttons are set yields neither buttons nor box.
    EXPECT_TRUE(All<TZKTCheckBox>(*dialog.OpenForm()).empty()) << "no buttons, no box";
    EXPECT_TRUE(ButtonsOf(*dialog.OpenForm()).empty());
    Input().Key(vcl::VK_ESCAPE);
  }});
  EXPECT_EQ(dialog.Execute(u"", u"Nothing to press", {}, -1, 0, 0, 0, 0), vcl::mrCancel);

  dialog.SetButtons({mbOK});
  dialog.SetShowAgainOffsetX(4);
  dialog.SetShowAgainOffsetY(2);
  TZKTCheckBox* box = nullptr;
  // A click is handled on the loop's next round: each step checks the one before.
  WhenIdle({[&] {
              box = All<TZKTCheckBox>(*dialog.OpenForm())[0];
              EXPECT_EQ(box->Caption(), u"Don't show again");
              // The box sits at the left margin of 10 and a top of 50, each moved by its offset.
              EXPECT_EQ(box->Left(), 10 + 4);
              EXPECT_EQ(box->Top(), 50 + 2);
              EXPECT_FALSE(box->Checked());
              ClickOn(*box);
            },
            [&] {
              // The first click ticked the box, and a ticked "Don't show again" reads as ShowAgain
              // false. The next click clears it.
              EXPECT_FALSE(dialog.ShowAgain());
              ClickOn(*box);
            },
            [&] {
              EXPECT_TRUE(dialog.ShowAgain());
              ClickOn(*box);
            },
            [&] { ClickOn(*ButtonOf(*dialog.OpenForm(), u"OK")); }});
  EXPECT_EQ(dialog.ShowMessage(u"Tip of the day"), vcl::mrOk);
  // The third click left the box ticked when OK closed the dialog, so ShowAgain stays false after
  // it.
  EXPECT_FALSE(dialog.ShowAgain());
}

TEST_F(MessageBoxDlgTest, AFixedSizeHoldsWhateverTheTextAndANegativeOneIsIgnored) {
  struct Case {
    int box_width, box_height;
    const char16_t* text;
    bool fixed;
  };
  const Case cases[] = {
      {300, 0, u"Short", true},
      {300, 100, u"A much longer message that would need a far wider dialog than that", true},
      {-50, -50, u"Short", false},
  };
  for (const Case& c : cases) {
    TZKTMessageBoxDlg dialog(nullptr);
    dialog.SetBoxWidth(c.box_width);
    dialog.SetBoxHeight(c.box_height);
    int width = 0, height = 0;
    WhenIdle({[&] {
      width = dialog.OpenForm()->Width();
      height = dialog.OpenForm()->Height();
      Input().Key(vcl::VK_ESCAPE);
    }});
    dialog.ShowMessage(c.text);
    // A box width of 300 gives a form 304 wide, and a box height of 100 gives a form 120 high,
    // however long the text. A zero height is left to the computed size and is not checked.
    // Negative values fall back to the computed size, at least one 80-pixel slot plus 26 of margin
    // wide.
    if (c.fixed) {
      EXPECT_EQ(width, 304) << c.box_width;
      if (c.box_height > 0) {
        EXPECT_EQ(height, 120);
      }
    } else {
      EXPECT_GE(width, 80 + 26) << "the computed size";
      EXPECT_GT(height, 47) << "the computed size";
    }
  }
}

TEST_F(MessageBoxDlgTest, TheCaptionFallsBackToCaptionTitleThenTheApplicationTitle) {
  vcl::Application->SetTitle(u"Panoshow");
  TZKTMessageBoxDlg dialog(nullptr);
  std::vector<String> captions;
  const auto take = [&] {
    captions.push_back(dialog.OpenForm()->Caption());
    Input().Key(vcl::VK_ESCAPE);
  };
  WhenIdle({take});
  dialog.MessageBox(u"Hello", u"Greeting");
  WhenIdle({take});
  dialog.MessageBox(u"Hello");
  dialog.SetCaptionTitle(u"Notes");
  WhenIdle({take});
  dialog.MessageBox(u"Hello");
  // The caption passed to the call wins. Without one, the application title is used until a
  // caption title is set, and from then on the caption title is used.
  EXPECT_EQ(captions, (std::vector<String>{u"Greeting", u"Panoshow", u"Notes"}));
}

TEST_F(MessageBoxDlgTest, OnlyTheHelpKindCallsOnHelpClickWhateverTheCaptions) {
  TZKTMessageBoxDlg dialog(nullptr);
  dialog.ButtonTitles()->SetText(u"\n\n&Help\n\n\n\n\n\n\n\nMore");
  int helps = 0;
  dialog.OnHelpClick = [&](vcl::TObject*) { ++helps; };
  WhenIdle({[&] { ClickOn(*ButtonOf(*dialog.OpenForm(), u"More")); },
            [&] {
              EXPECT_EQ(helps, 1);
              ASSERT_NE(dialog.OpenForm(), nullptr) << "help leaves the dialog open";
              ClickOn(*ButtonOf(*dialog.OpenForm(), u"&Help"));
            }});
  EXPECT_EQ(dialog.MessageDlg(u"Stuck?", mtInformation, {mbOK, mbHelp}, 0), vcl::mrOk);
  EXPECT_EQ(helps, 1) << "the OK button titled like help only closes";
}

TEST_F(MessageBoxDlgTest, TheMessageIsFormattedOnlyWithArguments) {
  TZKTMessageBoxDlg dialog(nullptr);
  String shown;
  const auto take = [&] {
    shown = LabelOf(*dialog.OpenForm())->Caption();
    Input().Key(vcl::VK_ESCAPE);
  };
  WhenIdle({take});
  dialog.ShowMessageFmt(u"%d files in %s", {3, u"Pictures"});
  EXPECT_EQ(shown, u"3 files in Pictures");
  WhenIdle({take});
  dialog.ShowMessage(u"100% done");
  EXPECT_EQ(shown, u"100% done");
  // A format argument of the wrong type makes ShowMessageFmt throw EConvertError, and afterward no
  // form is left open.
  EXPECT_THROW(dialog.ShowMessageFmt(u"%d files", {u"three"}), vcl::EConvertError);
  EXPECT_EQ(dialog.OpenForm(), nullptr);
}

TEST_F(MessageBoxDlgTest, TheMessageAndIconAreLaidOutFromTheAlignment) {
  TZKTMessageBoxDlg dialog(nullptr);
  dialog.MessageAlignment()->SetSpacing(6);
  WhenIdle({[&] {
    const vcl::TForm& form = *dialog.OpenForm();
    const TZKTGlyphLabel& label = *LabelOf(form);
    EXPECT_TRUE(label.HasGlyph());
    // Offsets of 10 and 3 are what the dialog gives the label's layout for this alignment. The
    // spacing is set on the label's layout, not on MessageAlignment.
    EXPECT_EQ(label.Layout()->OffsetX(), 10);
    EXPECT_EQ(label.Layout()->OffsetY(), 3);
    EXPECT_EQ(label.Layout()->Spacing(), 10) << "the glyph moves the text 4 further";
    EXPECT_EQ(label.Align(), vcl::alClient);
    EXPECT_EQ(BadgeColour(form), kWarningYellow);
    Input().Key(vcl::VK_ESCAPE);
  }});
  dialog.MessageDlg(u"Low on space", mtWarning, {mbOK}, 0);
  EXPECT_EQ(dialog.MessageAlignment()->Spacing(), 6) << "the settings stay as they were";
}

TEST_F(MessageBoxDlgTest, TheLatestDialogHoldsTheSlotAndOnlyItClearsIt) {
  auto* first = new TZKTMessageBoxDlg(nullptr);
  // Each new dialog takes the application's slot on construction. A dialog being freed clears the
  // slot only when it still holds it.
  EXPECT_EQ(ZKTApplication->MsgBox(), first);
  auto* second = new TZKTMessageBoxDlg(nullptr);
  EXPECT_EQ(ZKTApplication->MsgBox(), second);
  delete first;
  EXPECT_EQ(ZKTApplication->MsgBox(), second) << "the first no longer held the slot";
  delete second;
  EXPECT_EQ(ZKTApplication->MsgBox(), nullptr);
}

TEST_F(MessageBoxDlgTest, FreeingTheDialogOrItsHostWhileItShowsCancelsIt) {
  auto* dialog = new TZKTMessageBoxDlg(nullptr);
  // The help handler frees the dialog from inside its own MessageDlg call. The call must still
  // come back, answering mrCancel.
  dialog->OnHelpClick = [&](vcl::TObject*) { delete dialog; };
  WhenIdle({[&] { ClickOn(*ButtonOf(*dialog->OpenForm(), u"&Help")); }});
  EXPECT_EQ(dialog->MessageDlg(u"Bye", mtError, {mbOK, mbHelp}, 0), vcl::mrCancel);

  auto* host = new vcl::TForm(nullptr);
  auto* owned = new TZKTMessageBoxDlg(host);
  // Freeing the owning form frees the dialog with it. The loop ends with mrCancel and the slot is
  // left empty.
  WhenIdle({[&] { delete host; }});
  EXPECT_EQ(owned->ShowMessage(u"The host goes"), vcl::mrCancel);
  EXPECT_EQ(ZKTApplication->MsgBox(), nullptr);
}

TEST_F(MessageBoxDlgTest, ExecuteWhileItsOwnDialogShowsAnswersFalse) {
  TZKTMessageBoxDlg dialog(nullptr);
  int nested = -1;
  // ShowMessage on the dialog that is already showing returns 0 at once. The second step's Escape
  // therefore reaches the outer dialog, which answers mrCancel.
  dialog.OnHelpClick = [&](vcl::TObject*) { nested = dialog.ShowMessage(u"Again"); };
  WhenIdle({[&] { ClickOn(*ButtonOf(*dialog.OpenForm(), u"&Help")); },
            [&] { Input().Key(vcl::VK_ESCAPE); }});
  EXPECT_EQ(dialog.MessageDlg(u"Once", mtCustom, {mbOK, mbHelp}, 0), vcl::mrCancel);
  EXPECT_EQ(nested, 0);
}

TEST_F(MessageBoxDlgTest, TheChosenWavePlaysThroughThePlayerAndNothingPlaysWithoutIt) {
  TZKTWaveList waves(nullptr);
  auto* item = new TZKTWaveListItem(&waves);
  item->SetParentComponent(&waves);
  // Twelve bytes: the RIFF and WAVE tags with a zero size between them. This is shorter than the
  // 64-byte read below, so the player's copy holds all of them.
  const std::vector<uint8_t> bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  item->Wave()->Write(bytes.data(), static_cast<int64_t>(bytes.size()));
  std::vector<std::vector<uint8_t>> played;
  vcl::TSoundOutput player;
  player.Find = [](const std::string& name) { return "/opt/" + name; };
  // The fake player reads back the file named by its last argument, so the test compares what
  // reached the player with the item's wave. It then calls finished at once and reports success.
  player.Run = [&](const std::vector<std::string>& argv, std::function<void()> finished) {
    std::FILE* f = std::fopen(argv.back().c_str(), "rb");
    std::vector<uint8_t> heard(64);
    heard.resize(std::fread(heard.data(), 1, heard.size(), f));
    std::fclose(f);
    played.push_back(heard);
    finished();
    return true;
  };
  struct Case {
    bool play;
    bool list;
    int index;
    size_t sounds;
  };
  // Only the first case plays. Turning PlayWave off, an index past the list's single item, a
  // negative index and a missing list each play nothing.
  const Case cases[] = {{true, true, 0, 1},
                        {false, true, 0, 0},
                        {true, true, 1, 0},
                        {true, true, -1, 0},
                        {true, false, 0, 0}};
  for (const Case& c : cases) {
    played.clear();
    TZKTMessageBoxDlg dialog(nullptr);
    dialog.SetSoundOutput(player);
    dialog.SetPlayWave(c.play);
    dialog.SetWaveList(c.list ? &waves : nullptr);
    dialog.SetWaveIndex(c.index);
    WhenIdle({[&] { Input().Key(vcl::VK_ESCAPE); }});
    dialog.ShowMessage(u"Ding");
    ASSERT_EQ(played.size(), c.sounds) << c.index;
    if (c.sounds == 1) {
      EXPECT_EQ(played[0], bytes);
    }
  }
  TZKTMessageBoxDlg dialog(nullptr);
  {
    TZKTWaveList gone(nullptr);
    dialog.SetWaveList(&gone);
  }
  EXPECT_EQ(dialog.WaveList(), nullptr) << "a freed wave list is forgotten";
}

TEST_F(MessageBoxDlgTest, ACustomPositionMovesTheScreenByTheBoxOffsets) {
  TZKTMessageBoxDlg dialog(nullptr);
  dialog.SetPosition(bpCustom);
  dialog.SetBoxLeft(40);
  dialog.SetBoxTop(30);
  WhenIdle({[&] {
    // With bpCustom the form's top-left is placed at BoxLeft and BoxTop, 40 and 30 here.
    EXPECT_EQ(dialog.OpenForm()->Left(), 40);
    EXPECT_EQ(dialog.OpenForm()->Top(), 30);
    Input().Key(vcl::VK_ESCAPE);
  }});
  dialog.ShowMessage(u"Here");
}

TEST_F(MessageBoxDlgTest, TheOlderButtonStyleIsReadIntoButtonsStyle) {
  const struct {
    const char* ident;
    TZKTUserButtonStyle style;
  } cases[] = {{"nbsAutoDetect", ubsWin40}, {"nbsWin31", ubsWin31}, {"nbsWin40", ubsWin40}};
  for (const auto& c : cases) {
    // ButtonsStyle is set to ubsFlat first, so each expected style shows that the older
    // ButtonStyle line, read after it, replaces that value.
    const std::string text =
        std::string("object Box: TZKTMessageBoxDlg\n  ButtonsStyle = ubsFlat\n") +
        "  ButtonStyle = " + c.ident + "\nend\n";
    TZKTMessageBoxDlg dialog(nullptr);
    vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &dialog);
    EXPECT_EQ(dialog.ButtonsStyle(), c.style) << c.ident;
    const std::string written = vcl::StringToUtf8(vcl::ComponentToText(&dialog));
    // The search includes the trailing space so it does not match ButtonsStyle. The older property
    // is read but not written back.
    EXPECT_EQ(written.find("ButtonStyle "), std::string::npos) << written;
  }
  TZKTMessageBoxDlg dialog(nullptr);
  dialog.SetCustomGlyphImageIndex(-1);
  dialog.SetCustomGlyphListIndex(-2);
  EXPECT_EQ(dialog.CustomGlyphImageIndex(), 0) << "negative indices are refused";
  EXPECT_EQ(dialog.CustomGlyphListIndex(), 0);
}

}  // namespace
}  // namespace zkt::testing
