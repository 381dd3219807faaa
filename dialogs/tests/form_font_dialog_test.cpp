// The font kind of the form-embedded dialogs: its flags and styles as tables, the logical font
// it takes, and the pack's font dialog run with a host form through injected input.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_color_combo_box.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_custom_edit.h"
#include "controls/zkt_font_combo_box.h"
#include "controls/zkt_font_size_combo_box.h"
#include "controls/zkt_font_sources.h"
#include "core/zkt_application.h"
#include "dialogs/common/zkt_font_dialog.h"
#include "dialogs/zkt_form_font_dialog.h"
#include "dialogs/zkt_message_box_dlg.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/font.h"
#include "platform/ui/application.h"
#include "platform/ui/font_families.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"
#include "testing/modal_steps.h"

namespace zkt::testing {
namespace {

using vcl::String;

// A face name longer than the 32 characters of the documented field.
constexpr const char16_t* kLongFace = u"Harbourside Grotesque Display Condensed";

// Every row has CF_ENABLEHOOK, CF_INITTOLOGFONTSTRUCT and CF_APPLY besides the device flag.
// CF_LIMITSIZE is passed only when the range is ordered, so 8..12 gives it and 12..8 does not.
// fdApplyButton adds nothing beyond the CF_APPLY already present, and fdNoOEMFonts with
// fdNoVectorFonts gives CF_NOVECTORFONTS alone.
TEST(FormFontDialogFlags, OptionsDeviceAndLimits) {
  const struct {
    TZKTFormFontDialogDevice device;
    TZKTFormFontDialogOptions options;
    int min, max;
    uint32_t flags;
  } cases[] = {
      // CF_APPLY is passed even without the Apply option.
      {fdScreen, {}, 0, 0, CF_SCREENFONTS | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT | CF_APPLY},
      {fdPrinter,
       {fdEffects, fdApplyButton},
       0,
       0,
       CF_PRINTERFONTS | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT | CF_APPLY | CF_EFFECTS},
      {fdBoth,
       {fdLimitSize},
       8,
       12,
       CF_BOTH | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT | CF_APPLY | CF_LIMITSIZE},
      // A maximum below the minimum passes no size limit.
      {fdScreen,
       {fdLimitSize},
       12,
       8,
       CF_SCREENFONTS | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT | CF_APPLY},
      {fdScreen,
       {fdAnsiOnly, fdTrueTypeOnly, fdFixedPitchOnly, fdForceFontExist, fdNoFaceSel,
        fdNoSimulations, fdNoSizeSel, fdNoStyleSel, fdShowHelp, fdWysiwyg, fdScalableOnly},
       0,
       0,
       CF_SCREENFONTS | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT | CF_APPLY | CF_ANSIONLY |
           CF_TTONLY | CF_FIXEDPITCHONLY | CF_FORCEFONTEXIST | CF_NOFACESEL | CF_NOSIMULATIONS |
           CF_NOSIZESEL | CF_NOSTYLESEL | CF_SHOWHELP | CF_WYSIWYG | CF_SCALABLEONLY},
      {fdScreen,
       {fdNoOEMFonts, fdNoVectorFonts},
       0,
       0,
       CF_SCREENFONTS | CF_ENABLEHOOK | CF_INITTOLOGFONTSTRUCT | CF_APPLY | CF_NOVECTORFONTS},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FontDialogFlags(c.device, c.options, c.min, c.max), c.flags)
        << c.device << " " << c.options.Bits() << " " << c.min << ".." << c.max;
}

// An unknown family gets the same four styles whether or not simulations are allowed. For the
// first installed family, styles must rise strictly by weight, upright before italic at one
// weight, which also rules out any weight and slant pair appearing twice.
TEST(FormFontDialogFlags, StylesAndSizesOfLogicalFonts) {
  // A family the font configuration does not know offers the four usual styles.
  const std::vector<TZKTFontDialogStyle> four = {{u"Regular", 400, false, false},
                                                 {u"Italic", 400, true, false},
                                                 {u"Bold", 700, false, false},
                                                 {u"Bold Italic", 700, true, false}};
  EXPECT_EQ(FontDialogStyles(u"No Such Family Anywhere", true), four);
  EXPECT_EQ(FontDialogStyles(u"No Such Family Anywhere", false), four);
  // An installed family offers its own styles in order, each weight and slant once, and the
  // usual four where it lacks them unless simulations are refused.
  const std::vector<String> families = vcl::InstalledFontFamilies();
  // Skipped when no font family is installed.
  if (!families.empty()) {
    for (const bool simulations : {true, false}) {
      const std::vector<TZKTFontDialogStyle> styles =
          FontDialogStyles(families.front(), simulations);
      ASSERT_FALSE(styles.empty()) << vcl::StringToUtf8(families.front());
      for (size_t i = 1; i < styles.size(); ++i) {
        const auto& a = styles[i - 1];
        const auto& b = styles[i];
        EXPECT_TRUE(a.Weight < b.Weight || (a.Weight == b.Weight && !a.Italic && b.Italic))
            << vcl::StringToUtf8(a.Name) << " before " << vcl::StringToUtf8(b.Name);
      }
      // A style counts as near a wanted weight within 149 units, so 600 matches 700 but 550 does
      // not.
      const auto has = [&](int weight, bool italic) {
        return std::any_of(styles.begin(), styles.end(), [&](const TZKTFontDialogStyle& s) {
          return std::abs(s.Weight - weight) < 150 && s.Italic == italic;
        });
      };
      // With simulations all four usual weight and slant pairs are present; without them no style
      // is marked simulated.
      if (simulations)
        EXPECT_TRUE(has(400, false) && has(400, true) && has(700, false) && has(700, true));
      else
        EXPECT_TRUE(std::none_of(styles.begin(), styles.end(),
                                 [](const TZKTFontDialogStyle& s) { return s.Simulated; }));
    }
  }
  // The expected points fit the absolute height times 72 over 96, rounded to a half point with
  // ties going up. For example, 13 gives 9.75 and so 10, 15 gives 11.25 and so 11.5, and a
  // positive 13 maps like -13.
  const std::pair<int32_t, double> heights[] = {{-13, 10}, {-16, 12}, {-15, 11.5},
                                                {13, 10},  {0, 0},    {-96, 72}};
  for (const auto& [height, points] : heights) EXPECT_EQ(PointsOfHeight(height), points) << height;
}

// A fresh component writes none of the four listed properties to its form text. Once set, each
// property, including a face name longer than 32 characters, is read back unchanged into a second
// component.
TEST(FormFontDialogFiles, PropertiesRoundTripThroughAFormFile) {
  TZKTFormFontDialog made(nullptr);
  const std::string fresh = vcl::StringToUtf8(vcl::ComponentToText(&made));
  for (const char* untouched : {"SampleCaption", "Device", "Options", "MinFontSize"})
    EXPECT_EQ(fresh.find(untouched), std::string::npos) << untouched << " in\n" << fresh;
  made.SetName(u"Dlg");
  vcl::TFont font;
  font.SetName(kLongFace);
  font.SetHeight(-20);
  font.SetStyle({vcl::fsItalic});
  made.SetFont(&font);
  made.SetSampleCaption(u"Harbour lights");
  made.SetDevice(fdBoth);
  made.SetOptions({fdLimitSize, fdShowHelp});
  made.SetMinFontSize(8);
  made.SetMaxFontSize(24);
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(&made));

  TZKTFormFontDialog read(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &read);
  EXPECT_EQ(read.Font()->Name(), kLongFace);
  EXPECT_EQ(read.Font()->Height(), -20);
  EXPECT_EQ(read.Font()->Style(), vcl::TFontStyles{vcl::fsItalic});
  EXPECT_EQ(read.SampleCaption(), u"Harbour lights");
  EXPECT_EQ(read.Device(), fdBoth);
  EXPECT_EQ(read.Options(), (TZKTFormFontDialogOptions{fdLimitSize, fdShowHelp}));
  EXPECT_EQ(read.MinFontSize(), 8);
  EXPECT_EQ(read.MaxFontSize(), 24);
}

// A window that answers WM_CHOOSEFONT_GETLOGFONT with a given logical font, as a running font
// dialog does.
class TLogFontWindow : public vcl::TForm {
 public:
  TLogFontWindow() : vcl::TForm(nullptr) {}
  LOGFONTW Answer;

  // Answers the get-logical-font message by copying Answer into the structure LParam points at and
  // returning without the base dispatcher; every other message goes to TForm as usual.
  void Dispatch(vcl::TMessage& message) override {
    if (message.Msg == WM_CHOOSEFONT_GETLOGFONT) {
      *reinterpret_cast<LOGFONTW*>(message.LParam) = Answer;
      return;
    }
    vcl::TForm::Dispatch(message);
  }
};

// Makes the protected ApplyClicked callable so the test can drive it with any window handle.
class TApplyProbe : public TZKTFormFontDialog {
 public:
  using TZKTFormFontDialog::ApplyClicked;
  using TZKTFormFontDialog::TZKTFormFontDialog;
};

// Replaces the installed face list with four faces, the last with the long name, and builds a
// sizeable 560 by 330 host holding an extra button and the dialog, whose font starts as Lumen Sans
// at height -16.
class FormFontDialogTest : public vcl::testing::UiTest {
 protected:
  FormFontDialogTest() {
    SetFontFaceSource([] {
      return std::vector<vcl::TInstalledFontFace>{
          {u"Lumen Sans", false, true, true, {}},
          {u"Quill Serif", false, true, true, {}},
          {u"Ledger Mono", true, true, true, {}},
          {kLongFace, false, true, true, {}},
      };
    });
    main_ = ShowForm(vcl::Bounds(0, 0, 200, 100));
    host_ = new vcl::TForm(nullptr);
    host_->SetBorderStyle(vcl::bsSizeable);
    host_->SetCaption(u"Lettering");
    host_->SetClientWidth(560);
    host_->SetClientHeight(330);
    extra_ = new TZKTButton(host_);
    extra_->SetBounds(420, 20, 100, 25);
    extra_->SetParent(host_);
    dialog_ = new TZKTFormFontDialog(host_);
    dialog_->SetParent(host_);
    vcl::TFont font;
    font.SetName(u"Lumen Sans");
    font.SetHeight(-16);  // 12 points
    dialog_->SetFont(&font);
  }
  // The face source is reset only after the host, and with it the dialog, has been deleted.
  ~FormFontDialogTest() override {
    delete host_;
    SetFontFaceSource(nullptr);
  }

  void WhenIdle(std::vector<std::function<void()>> steps) { steps_.WhenIdle(std::move(steps)); }
  // Casts to the requested type, so a control of another type gives null.
  template <typename T = vcl::TControl>
  T* Item(int id) const {
    return dynamic_cast<T*>(FindDlgControl(dialog_->DialogHandle(), id));
  }
  void ClickOn(const vcl::TControl& control, vcl::TPoint at) {
    const vcl::TPoint p = control.ClientToScreen(at);
    Input().Click(p.X, p.Y);
  }
  void ClickOn(const vcl::TControl& control) {
    ClickOn(control, {control.Width() / 2, control.Height() / 2});
  }
  // Clicks the line of a simple combo's list that shows text.
  void ClickLine(TZKTCustomComboBox& combo, const String& text) {
    vcl::TCustomListBox& list = *combo.ListPart();
    const int index = combo.Items()->IndexOf(text);
    ASSERT_GE(index, 0) << vcl::StringToUtf8(text);
    list.SetTopIndex(index);
    const vcl::TRect r = list.ItemRect(index);
    ClickOn(list, {r.Left + 8, (r.Top + r.Bottom) / 2});
  }
  // Sets the size text directly, so no key events reach the combo.
  void TypeSize(const String& size) {
    auto* sizes = Item<TZKTFontSizeComboBox>(cmb3);
    sizes->SetText(size);
  }

  TZKTApplicationScope application_;
  vcl::testing::TModalSteps steps_{session_.Backend()};
  vcl::TForm* main_ = nullptr;
  vcl::TForm* host_ = nullptr;
  TZKTButton* extra_ = nullptr;
  TZKTFormFontDialog* dialog_ = nullptr;
};

// ApplyClicked reads the logical font from the given window and copies it into Font. Weights above
// 400 make it bold, so 400 stays regular and 401 is bold. Italic and underline follow the nonzero
// bytes, and height, charset and the whole long face name are copied as given.
TEST_F(FormFontDialogTest, TheFontTakesTheLogicalFontsWeightNameAndScript) {
  TApplyProbe probe(nullptr);
  TLogFontWindow window;
  const struct {
    int32_t weight;
    bool bold;
  } weights[] = {{100, false}, {400, false}, {401, true}, {700, true}, {900, true}};
  for (const auto& w : weights) {
    window.Answer.lfWeight = w.weight;
    window.Answer.lfItalic = 1;
    window.Answer.lfUnderline = 1;
    window.Answer.lfHeight = -21;
    window.Answer.lfCharSet = 238;
    window.Answer.lfFaceName = kLongFace;
    int applied = 0;
    probe.OnApply = [&](vcl::TObject* sender) {
      EXPECT_EQ(sender, &probe);
      ++applied;
    };
    // Each call fires OnApply exactly once, with the component as sender.
    probe.ApplyClicked(window.Handle());
    EXPECT_EQ(applied, 1);
    EXPECT_EQ(probe.Font()->Style().Contains(vcl::fsBold), w.bold) << w.weight;
    EXPECT_TRUE(probe.Font()->Style().Contains(vcl::fsItalic));
    EXPECT_TRUE(probe.Font()->Style().Contains(vcl::fsUnderline));
    EXPECT_FALSE(probe.Font()->Style().Contains(vcl::fsStrikeOut));
    EXPECT_EQ(probe.Font()->Name(), kLongFace) << "a long face name is kept whole";
    EXPECT_EQ(probe.Font()->Height(), -21);
    EXPECT_EQ(probe.Font()->Charset(), 238);
  }
  // An exception from OnApply goes to the application's handler.
  std::string handled;
  // An exception thrown by OnApply is caught and handed to the application's exception handler, so
  // ApplyClicked itself does not throw.
  vcl::Application->OnException = [&](vcl::TObject*, const std::exception& e) {
    handled = e.what();
  };
  probe.OnApply = [](vcl::TObject*) { throw std::runtime_error("the printer is off"); };
  EXPECT_NO_THROW(probe.ApplyClicked(window.Handle()));
  EXPECT_EQ(handled, "the printer is off");
  // Cleared so the handler does not outlive the string it captures.
  vcl::Application->OnException = nullptr;
}

// Each step waits for the effects of the previous click. Picking a face, a style, underline and a
// colour each updates Font while the dialog runs. Apply takes the typed size of 20 points and
// keeps the dialog open, and OK returns true with every choice kept.
TEST_F(FormFontDialogTest, ChoicesFollowLiveAndComeBackOnOk) {
  dialog_->SetOptions({fdEffects});
  std::vector<String> changes;
  dialog_->OnFontChange = [&](vcl::TObject*) { changes.push_back(dialog_->Font()->Name()); };
  int applied = 0;
  dialog_->OnApply = [&](vcl::TObject*) { ++applied; };
  WhenIdle({[&] {
              ASSERT_TRUE(dialog_->DialogShowing());
              EXPECT_EQ(TZKTFormFontDialog::Current(), dialog_);
              EXPECT_EQ(host_->ParentWindow(), dialog_->Handle());
              // The dialog window also carries the host's caption, which the next line checks.
              EXPECT_EQ(dialog_->Handle(), dialog_->DialogHandle()) << "the dialog is the hook";
              EXPECT_EQ(vcl::FindControl(dialog_->DialogHandle())->Caption(), u"Lettering");
              EXPECT_EQ(dialog_->FormClientWidth(), 560);
              for (const int id : {cmb1, cmb2, cmb3, cmb4, cmb5, chx1, chx2, stc5, psh3, IDOK})
                EXPECT_NE(GetDlgItem(dialog_->DialogHandle(), id), 0u) << id;
              // Apply shows although fdApplyButton is not set, in line with CF_APPLY always being
              // passed; Help stays hidden without fdShowHelp.
              EXPECT_TRUE(Item(psh3)->Visible()) << "Apply is always offered";
              EXPECT_FALSE(Item(pshHelp)->Visible());
              EXPECT_EQ(Item<TZKTFontComboBox>(cmb1)->FontName(), u"Lumen Sans");
              EXPECT_EQ(Item<TZKTFontSizeComboBox>(cmb3)->Text(), u"12");
              EXPECT_EQ(Item(stc5)->Caption(), u"AaBbYyZz");
              dialog_->SetSampleCaption(u"Harbour lights");
              EXPECT_EQ(Item(stc5)->Caption(), u"Harbour lights");
              ClickLine(*Item<TZKTFontComboBox>(cmb1), u"Quill Serif");
            },
            [&] {
              EXPECT_EQ(changes, std::vector<String>{u"Quill Serif"});
              ClickLine(*Item<TZKTComboBox>(cmb2), u"Bold Italic");
            },
            [&] {
              EXPECT_EQ(dialog_->Font()->Style(), (vcl::TFontStyles{vcl::fsBold, vcl::fsItalic}));
              ClickOn(*Item(chx2), {8, Item(chx2)->Height() / 2});  // underline
            },
            [&] {
              EXPECT_TRUE(dialog_->Font()->Style().Contains(vcl::fsUnderline));
              auto* colors = Item<TZKTColorComboBox>(cmb4);
              colors->SetSelected(vcl::clNavy);
              colors->OnSelect(colors);
            },
            [&] {
              EXPECT_EQ(dialog_->Font()->Color(), vcl::clNavy) << "the colour follows live";
              TypeSize(u"20");
              ClickOn(*Item(psh3));
            },
            [&] {
              EXPECT_EQ(applied, 1);
              // 20 points gives 20 × 96 / 72 = 26.67, stored as height -27.
              EXPECT_EQ(dialog_->Font()->Height(), -27) << "Apply takes the typed size";
              EXPECT_TRUE(dialog_->DialogShowing()) << "Apply keeps the dialog";
              ClickOn(*Item(IDOK));
            }});
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(TZKTFormFontDialog::Current(), nullptr);
  const vcl::TFont& font = *dialog_->Font();
  EXPECT_EQ(font.Name(), u"Quill Serif");
  EXPECT_EQ(font.Height(), -27);
  EXPECT_EQ(font.Style(), (vcl::TFontStyles{vcl::fsBold, vcl::fsItalic, vcl::fsUnderline}));
  EXPECT_EQ(font.Color(), vcl::clNavy);
  EXPECT_EQ(changes.size(), 4u);
  EXPECT_FALSE(host_->Visible());
  EXPECT_EQ(host_->BorderStyle(), vcl::bsSizeable);
}

// With limits of 8 to 12 the size list holds only 8 to 12. OK with 20 raises a message box, found
// through the program's message style, and dismissing it leaves the dialog open. Size 9 is then
// taken as height -12, from 9 × 96 / 72.
TEST_F(FormFontDialogTest, SizesStayWithinTheLimits) {
  TZKTMessageBoxDlg style(nullptr);  // the program's message style tells the limits
  const auto sizes = [&] {
    std::vector<String> lines;
    auto* combo = Item<TZKTFontSizeComboBox>(cmb3);
    for (int i = 0; i < combo->Items()->Count(); ++i) lines.push_back(combo->Items()->Strings(i));
    return lines;
  };
  // Dismisses the message box by clicking the first button among its components.
  const auto pressOk = [&] {
    vcl::TForm* box = style.OpenForm();
    ASSERT_NE(box, nullptr) << "the limits are told";
    for (int i = 0; i < box->ComponentCount(); ++i)
      if (auto* button = dynamic_cast<TZKTButton*>(box->Components(i))) return ClickOn(*button);
  };
  dialog_->SetOptions({fdLimitSize});
  dialog_->SetMinFontSize(8);
  dialog_->SetMaxFontSize(12);
  WhenIdle({[&] {
              EXPECT_EQ(sizes(), (std::vector<String>{u"8", u"9", u"10", u"11", u"12"}));
              TypeSize(u"20");
              ClickOn(*Item(IDOK));
            },
            [&] {
              // Looks for a control on the box whose caption states the range.
              vcl::TForm* box = style.OpenForm();
              ASSERT_NE(box, nullptr);
              bool told = false;
              for (int i = 0; i < box->ComponentCount(); ++i)
                if (auto* c = dynamic_cast<vcl::TControl*>(box->Components(i)))
                  told = told || c->Caption() == u"Size must be between 8 and 12 points.";
              EXPECT_TRUE(told);
              pressOk();
            },
            [&] {
              EXPECT_TRUE(dialog_->DialogShowing()) << "a size past the limits keeps the dialog";
              TypeSize(u"9");
              ClickOn(*Item(IDOK));
            }});
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(dialog_->Font()->Height(), -12);

  // A maximum below the minimum sets no limit.
  dialog_->SetMinFontSize(12);
  dialog_->SetMaxFontSize(8);
  WhenIdle({[&] {
    EXPECT_EQ(sizes().back(), u"72");
    TypeSize(u"40");
    ClickOn(*Item(IDOK));
  }});
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(dialog_->Font()->Height(), -53);
}

// Help shows with fdShowHelp and its click reaches OnHelp, and a nested Execute returns false. A
// size typed and then cancelled leaves the font at -16 and the current slot empty.
TEST_F(FormFontDialogTest, CancelKeepsTheFontAndHelpReachesTheHandler) {
  dialog_->SetOptions({fdShowHelp, fdEffects});
  int helps = 0;
  dialog_->OnHelp = [&](vcl::TObject*) { ++helps; };
  WhenIdle({[&] {
              EXPECT_TRUE(Item(pshHelp)->Visible());
              ClickOn(*Item(pshHelp));
              EXPECT_FALSE(dialog_->Execute()) << "its own dialog runs";
              TypeSize(u"30");
            },
            [&] {
              EXPECT_EQ(helps, 1);
              ClickOn(*Item(IDCANCEL));
            }});
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_EQ(dialog_->Font()->Height(), -16);
  EXPECT_EQ(TZKTFormFontDialog::Current(), nullptr);
}

// Return in the size edit acts as OK, so 18 points comes back as -24; Escape in the face edit ends
// a second run as cancelled.
TEST_F(FormFontDialogTest, ReturnTakesTheTypedSizeAndEscapeCancels) {
  WhenIdle({[&] {
              auto* sizes = Item<TZKTFontSizeComboBox>(cmb3);
              sizes->EditPart()->SetFocus();
              sizes->SetText(u"18");
              Input().Key(vcl::VK_RETURN);
            },
            [&] { EXPECT_FALSE(dialog_->DialogShowing()) << "Return is the OK button"; }});
  ASSERT_TRUE(dialog_->Execute());
  EXPECT_EQ(dialog_->Font()->Height(), -24);

  WhenIdle({[&] {
    Item<TZKTFontComboBox>(cmb1)->EditPart()->SetFocus();
    Input().Key(vcl::VK_ESCAPE);
  }});
  EXPECT_FALSE(dialog_->Execute());
}

// TZKTFormFontDialog::Current names the running dialog. An exception thrown from a step leaves
// Execute and still clears the slot. When a second dialog opens while the first runs, the slot
// moves to it. Once it closes, the slot is left empty rather than handed back to the first, whose
// component was deleted meanwhile.
TEST_F(FormFontDialogTest, TheCurrentDialogSlotNeverOutlivesItsComponent) {
  // An exception gives the slot back.
  WhenIdle({[] { throw vcl::EInvalidOperation(u"the display went away"); }});
  EXPECT_THROW(dialog_->Execute(), vcl::EInvalidOperation);
  EXPECT_EQ(TZKTFormFontDialog::Current(), nullptr);

  // A dialog opened while another runs; the first one freed meanwhile is not given back.
  auto* otherHost = new vcl::TForm(nullptr);
  otherHost->SetClientWidth(400);
  otherHost->SetClientHeight(320);
  auto* other = new TZKTFormFontDialog(otherHost);
  other->SetParent(otherHost);
  bool otherResult = true;
  WhenIdle({[&] {
              EXPECT_EQ(TZKTFormFontDialog::Current(), dialog_);
              // The next two steps run inside this nested Execute, so the check after it runs only
              // once the other dialog has been cancelled.
              otherResult = other->Execute();
              EXPECT_EQ(TZKTFormFontDialog::Current(), nullptr) << "the freed one is not back";
            },
            [&] {
              EXPECT_EQ(TZKTFormFontDialog::Current(), other);
              // Setting host_ to null keeps the fixture's destructor from deleting it again.
              delete host_;  // and with it the first dialog's component
              host_ = nullptr;
              EXPECT_EQ(TZKTFormFontDialog::Current(), other);
            },
            [&] { ClickOn(*FindDlgControl(other->DialogHandle(), IDCANCEL)); }});
  // The outer Execute returns false because its component was deleted during the run.
  EXPECT_FALSE(dialog_->Execute());
  EXPECT_FALSE(otherResult);
  EXPECT_EQ(TZKTFormFontDialog::Current(), nullptr);
  delete otherHost;
}

}  // namespace
}  // namespace zkt::testing
