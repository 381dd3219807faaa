// The assistant through clicks and keys on the virtual clock: Next turning into Finish, skipped
// pages passed over both ways, handlers that refuse or free the assistant, Enter and Escape,
// bad and stored page indexes, and the picture in the band.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "controls/tests/controls_test_support.h"
#include "controls/zkt_assist.h"
#include "controls/zkt_button.h"
#include "controls/zkt_dlg_button_panel.h"
#include "platform/base/form_streaming.h"
#include "platform/base/format.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/system_colors.h"

namespace zkt {
namespace {

// Each test gets a shown 500 by 400 form to host the assistant; `changes_` gets the page index the
// assistant reports at each OnChange, so a test can assert the exact sequence of pages reached.
class AssistTest : public testing::ControlsTest {
 protected:
  vcl::TForm* form_ = nullptr;
  // Filled only by the OnChange handler that MakeAssist installs; a test that wants to count
  // changes from a later point clears it first.
  std::vector<int> changes_;

  void SetUp() override { form_ = ShowForm(vcl::Bounds(0, 0, 500, 400)); }

  // "Welcome", "Folder", "Parts" (skipped) and "Done".
  TZKTAssist* MakeAssist() {
    // The assistant and its pages are all owned by `form_`, so freeing the form frees them, and
    // deleting the assistant must take its pages with it, as AHandlerMayFreeTheAssistant checks.
    auto* assist = new TZKTAssist(form_);
    assist->SetParent(form_);
    assist->SetBounds(10, 10, 460, 320);
    for (const char16_t* caption : {u"Welcome", u"Folder", u"Parts", u"Done"}) {
      auto* page = new TZKTAssistPage(form_);
      // Pages join the assistant in creation order, so the captions land at indexes 0 to 3 and
      // later tests address them by those numbers.
      page->SetPageControl(assist);
      page->SetCaption(caption);
      // The titles are read back after streaming, for example "Done title" on page 3.
      page->SetTitle(vcl::String(caption) + u" title");
    }
    // With "Parts" skipped, Next from page 1 lands on 3 and Back from 3 lands on 1.
    assist->AssistPages(2)->SetSkip(true);
    // The lambda captures `assist` by value and reads PageIndex when the event fires, so each
    // entry is the page just reached.
    assist->OnChange = [this, assist](vcl::TObject*) { changes_.push_back(assist->PageIndex()); };
    // Lets the new controls lay out and paint before a test reads button positions or clicks them.
    Pump();
    return assist;
  }

  void ClickButton(TZKTButton* button) {
    // ClientOrigin is in screen coordinates, which is what Input().Click takes; the click goes to
    // the middle of the button.
    const vcl::TPoint origin = button->ClientOrigin();
    Input().Click(origin.X + button->Width() / 2, origin.Y + button->Height() / 2);
    // Pumping after the click lets the press and release be handled before the test reads any
    // state.
    Pump();
  }

  void Key(uint16_t key) {
    Input().Key(key);
    Pump();
  }
};

// Two clicks reach page 3 because the second passes over skipped page 2; on the last page Next
// reads "&Finish", and a third click fires OnFinish without moving.
TEST_F(AssistTest, NextPassesSkippedPagesAndTurnsIntoFinishOnTheLastPage) {
  TZKTAssist* assist = MakeAssist();
  int finished = 0;
  assist->OnFinish = [&](vcl::TObject*) { ++finished; };
  ASSERT_EQ(assist->PageIndex(), 0);
  // On page 0 there is nothing to go back to, so Back starts disabled.
  EXPECT_FALSE(assist->BackButton()->Enabled());
  EXPECT_EQ(assist->NextButton()->Caption(), u"&Next >");
  ClickButton(assist->NextButton());
  ClickButton(assist->NextButton());
  EXPECT_EQ(assist->PageIndex(), 3);
  EXPECT_TRUE(assist->ActivePage()->Visible());
  EXPECT_FALSE(assist->Pages(2)->Visible());
  EXPECT_EQ(assist->NextButton()->Caption(), u"&Finish");
  EXPECT_EQ(finished, 0);
  ClickButton(assist->NextButton());
  EXPECT_EQ(finished, 1);
  // Finish ends the run but leaves the page where it was.
  EXPECT_EQ(assist->PageIndex(), 3);
  // Back passes the skipped page too, and stops at the first.
  ClickButton(assist->BackButton());
  ClickButton(assist->BackButton());
  EXPECT_EQ(assist->PageIndex(), 0);
  EXPECT_FALSE(assist->BackButton()->Enabled());
  // Two moves forward and two back, and nothing for the Finish click, which changes no page.
  EXPECT_EQ(changes_, (std::vector<int>{1, 3, 1, 0}));

  // Skipping the last page makes the one before it last; code may still show a skipped page.
  assist->AssistPages(3)->SetSkip(true);
  // With pages 2 and 3 both skipped, page 1 is the last one Next can reach, so the button already
  // reads Finish there.
  assist->SetPageIndex(1);
  EXPECT_EQ(assist->NextButton()->Caption(), u"&Finish");
  // Setting the index directly ignores Skip: page 2 is shown, and Back is enabled because pages
  // lie before it.
  assist->SetPageIndex(2);
  EXPECT_TRUE(assist->Pages(2)->Visible());
  EXPECT_TRUE(assist->BackButton()->Enabled());
}

// The before handlers get the page being left and a flag; leaving the flag false vetoes the move,
// and a veto of Finish also stops OnFinish.
TEST_F(AssistTest, RefusingBeforeNextOrBackChangesNothing) {
  TZKTAssist* assist = MakeAssist();
  std::vector<vcl::String> asked;
  bool allow = false;
  int finished = 0;
  assist->OnBeforeNext = [&](vcl::TObject*, TZKTAssistPage* page, bool& ok) {
    asked.push_back(u"next " + page->Caption());
    ok = allow;
  };
  assist->OnBeforeBack = [&](vcl::TObject*, TZKTAssistPage* page, bool& ok) {
    asked.push_back(u"back " + page->Caption());
    ok = allow;
  };
  assist->OnFinish = [&](vcl::TObject*) { ++finished; };
  // Refused on page 0: the index stays and the request is logged as "next Welcome".
  ClickButton(assist->NextButton());
  EXPECT_EQ(assist->PageIndex(), 0);
  // No page before the first: Back asks nobody.
  EXPECT_FALSE(assist->Back());
  // Setting the index from code asks neither handler, which is why `asked` holds no entry for this
  // jump.
  assist->SetPageIndex(3);
  // Drops the change produced by the jump to page 3 so the vetoed clicks can be checked to add
  // none.
  changes_.clear();
  // On the last page the Next button is Finish, and OnBeforeNext is still asked, with page "Done",
  // before Finish.
  ClickButton(assist->NextButton());  // Finish refused
  ClickButton(assist->BackButton());
  EXPECT_EQ(assist->PageIndex(), 3);
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(changes_.empty());
  EXPECT_EQ(asked, (std::vector<vcl::String>{u"next Welcome", u"next Done", u"back Done"}));
  // With the veto lifted, the same click finishes.
  allow = true;
  ClickButton(assist->NextButton());
  EXPECT_EQ(finished, 1);
}

TEST_F(AssistTest, EnterIsNextOrFinishAndEscapeIsCancel) {
  TZKTAssist* assist = MakeAssist();
  int finished = 0, cancelled = 0;
  assist->OnFinish = [&](vcl::TObject*) { ++finished; };
  assist->OnCancel = [&](vcl::TObject*) { ++cancelled; };
  // The focus rests on a control of the page that takes neither key itself.
  auto* field = new vcl::testing::TTestButton(form_, assist->Pages(0), vcl::Bounds(4, 4, 30, 20));
  field->SetFocus();
  Pump();
  // Three Enters: page 0 to 1, then 1 to 3 over the skipped page, then Finish on the last page.
  Key(vcl::VK_RETURN);
  EXPECT_EQ(assist->PageIndex(), 1);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(assist->PageIndex(), 3);
  Key(vcl::VK_RETURN);
  EXPECT_EQ(finished, 1);
  Key(vcl::VK_ESCAPE);
  EXPECT_EQ(cancelled, 1);
  EXPECT_EQ(field->Clicks, 0);
  int helped = 0;
  assist->OnHelp = [&](vcl::TObject*) { ++helped; };
  // Help goes to OnHelp only; the cancel count stays at 1.
  ClickButton(assist->ButtonPanel()->Button(dbHelp));
  EXPECT_EQ(helped, 1);
  EXPECT_EQ(cancelled, 1);
  // Cancel leaves a form that is no modal dialog open.
  EXPECT_EQ(form_->ModalResult(), vcl::mrNone);
  EXPECT_TRUE(form_->Visible());
}

TEST_F(AssistTest, AModalDialogEndsWithFinishOrCancel) {
  vcl::TForm* dialog = nullptr;
  vcl::Application->CreateForm(dialog);
  dialog->SetBoundsRect(vcl::Bounds(40, 40, 420, 300));
  auto* assist = new TZKTAssist(dialog);
  assist->SetParent(dialog);
  // The assistant fills the dialog, so its buttons and keys are the dialog's.
  assist->SetAlign(vcl::alClient);
  for (const char16_t* caption : {u"One", u"Two"}) {
    auto* page = new TZKTAssistPage(dialog);
    page->SetPageControl(assist);
    page->SetCaption(caption);
  }
  int cancelled = 0, finished = 0;
  assist->OnCancel = [&](vcl::TObject*) { ++cancelled; };
  assist->OnFinish = [&](vcl::TObject*) { ++finished; };
  // The keys go in once the dialog waits for them.
  std::vector<uint16_t> keys;
  // The modal loop calls OnWait each time it waits; one queued key is sent per wait, and `waits_`
  // past 10000 throws so a dialog that never closes fails the test instead of hanging.
  session_.Backend().OnWait = [&](int) {
    if (++waits_ > 10000) throw vcl::EInvalidOperation(u"The dialog did not close");
    if (keys.empty()) return;
    Input().Key(keys.front());
    keys.erase(keys.begin());
  };
  keys = {vcl::VK_ESCAPE};
  // Escape cancels, and on a modal dialog Cancel closes it with mrCancel.
  EXPECT_EQ(dialog->ShowModal(), vcl::mrCancel);
  EXPECT_EQ(cancelled, 1);
  // The dialog opens again on page 0; with two pages, the first Enter moves to page 1, which is
  // last, and the second is Finish, closing with mrOk.
  keys = {vcl::VK_RETURN, vcl::VK_RETURN};  // Next, then Finish
  EXPECT_EQ(dialog->ShowModal(), vcl::mrOk);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(assist->PageIndex(), 1);
}

TEST_F(AssistTest, AHandlerMayFreeTheAssistant) {
  // Each case frees the assistant from inside one of its own handlers; the test passes only if the
  // assistant touches nothing of itself after the handler returns.
  const auto freeSender = [](vcl::TObject* sender) { delete sender; };
  {
    TZKTAssist* assist = MakeAssist();
    assist->OnChange = freeSender;
    ClickButton(assist->NextButton());
  }
  {
    TZKTAssist* assist = MakeAssist();
    // Page 3 is last, so Enter is Finish there.
    assist->SetPageIndex(3);
    assist->OnFinish = freeSender;
    Key(vcl::VK_RETURN);
  }
  {
    TZKTAssist* assist = MakeAssist();
    assist->OnBeforeNext = [](vcl::TObject* sender, TZKTAssistPage*, bool&) { delete sender; };
    // Next reports false when the assistant is freed inside OnBeforeNext.
    EXPECT_FALSE(assist->Next());
  }
  {
    TZKTAssist* assist = MakeAssist();
    assist->OnCancel = freeSender;
    ClickButton(assist->ButtonPanel()->Button(dbCancel));
  }
  // The pages are owned by the form and go with the assistant they sit in.
  EXPECT_EQ(form_->ComponentCount(), 0);
}

TEST_F(AssistTest, BadIndexesRaiseAndAStoredOneReadsAsTheNearestPage) {
  TZKTAssist* assist = MakeAssist();
  // With four pages, 4 is one past the end and -2 is below 0; both raise EListError naming the bad
  // index.
  for (int bad : {4, -2}) {
    try {
      assist->SetPageIndex(bad);
      ADD_FAILURE() << bad;
    } catch (const vcl::EListError& e) {
      EXPECT_EQ(e.Message(), vcl::Format(u"List index out of bounds (%d)", {bad}));
    }
  }
  EXPECT_THROW(assist->AssistPages(4), vcl::EListError);
  // A refused index leaves the page where it was.
  EXPECT_EQ(assist->PageIndex(), 0);

  // Names let the streamed text refer to the assistant and pages and let FindComponent find the
  // assistant after reading.
  assist->SetName(u"Assist");
  const char16_t* names[] = {u"P1", u"P2", u"P3", u"P4"};
  for (int i = 0; i < 4; ++i) assist->Pages(i)->SetName(names[i]);
  assist->AssistPages(1)->SetSubtitle(u"Where the samples go");
  assist->SetPageIndex(1);
  form_->SetName(u"Stored");
  // The text form of `form_` holds the assistant's properties, among them "PageIndex = 1" from the
  // SetPageIndex above.
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
  const struct {
    const char* Stored;
    int Read;
  } cases[] = {{"PageIndex = 1", 1}, {"PageIndex = 9", 3}, {"PageIndex = -5", 0}};
  for (const auto& c : cases) {
    std::string changed = text;
    const size_t at = changed.find("PageIndex = 1");
    ASSERT_NE(at, std::string::npos);
    // 13 is the length of "PageIndex = 1", so only that property's text is swapped for the case's.
    changed.replace(at, 13, c.Stored);
    auto loaded = std::make_unique<vcl::TForm>(nullptr);
    // The edited text is passed as bytes and read into a fresh form that owns what it creates.
    vcl::ReadComponentForm(
        std::span(reinterpret_cast<const uint8_t*>(changed.data()), changed.size()), loaded.get());
    auto* back = dynamic_cast<TZKTAssist*>(loaded->FindComponent(u"Assist"));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->PageIndex(), c.Read) << c.Stored;
    ASSERT_EQ(back->PageCount(), 4);
    EXPECT_TRUE(back->AssistPages(2)->Skip());
    EXPECT_EQ(back->AssistPages(1)->Subtitle(), u"Where the samples go");
    EXPECT_EQ(back->AssistPages(3)->Title(), u"Done title");
    // The row of buttons is the assistant's own, never stored.
    EXPECT_EQ(back->NextButton()->Caption(), c.Read == 3 ? u"&Finish" : u"&Next >");
    EXPECT_TRUE(back->ActivePage()->Visible());
  }
}

TEST_F(AssistTest, TheBandShowsThePagesPictureAtItsRight) {
  TZKTAssist* assist = MakeAssist();
  // With the theme mode set to ttmNone, the pixel beside the picture is expected to be clWindow.
  assist->SetThemeMode(ttmNone);
  vcl::TBitmap square(12, 12);
  square.Canvas()->Brush()->SetColor(vcl::clRed);
  square.Canvas()->FillRect(vcl::Rect(0, 0, 12, 12));
  assist->AssistPages(0)->Picture()->SetGraphic(&square);
  const auto shot = Capture(*assist);
  const int band = assist->HeaderHeight();
  // 10 pixels in from the right, centred in the band above its 2-pixel line.
  const int cy = (band - 2) / 2;
  // A 12-pixel square ending 10 pixels in from the right covers Width-22 to Width-11, so Width-16
  // falls on it and Width-8 lies in the margin.
  EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(cy)[assist->Width() - 16]), vcl::clRed);
  EXPECT_EQ(vcl::PixelToRGB(shot->ScanLine(cy)[assist->Width() - 8]),
            vcl::ColorToRGB(vcl::clWindow));
  // The page starts under the band.
  EXPECT_EQ(assist->ActivePage()->Top(), band);
}

}  // namespace
}  // namespace zkt
