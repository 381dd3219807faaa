#pragma once
// An assistant: pages shown one at a time under a band with the page's title, subtitle and
// picture, above a dialog button row with Back, Next (Finish on the last page), Cancel and
// Help. Pages marked Skip are passed over both ways; Enter is Next or Finish, Escape Cancel.

#include <functional>
#include <memory>

#include "controls/zkt_page_control.h"
#include "platform/graphics/graphic.h"

namespace zkt {

class TZKTButton;
class TZKTCustomAssist;
class TZKTDlgButtonPanel;
class TZKTFillObject;

// A page of an assistant; its caption names it, its title and subtitle head it.
class TZKTAssistPage : public TZKTTabSheet {
  VCL_DECLARE_CLASS(TZKTAssistPage)

  explicit TZKTAssistPage(vcl::TComponent* owner);
  ~TZKTAssistPage() override;

  // The band's first line; the caption when empty.
  const vcl::String& Title() const { return title_; }
  void SetTitle(const vcl::String& value);
  const vcl::String& Subtitle() const { return subtitle_; }
  void SetSubtitle(const vcl::String& value);
  // Shown at the band's right, scaled down to fit it.
  vcl::TPicture* Picture() const { return picture_.get(); }
  void SetPicture(const vcl::TPicture* value);
  // Back and Next pass the page over; code may still show it.
  bool Skip() const { return skip_; }
  void SetSkip(bool value);

 private:
  void Changed();

  vcl::String title_;
  vcl::String subtitle_;
  std::unique_ptr<vcl::TPicture> picture_;
  bool skip_ = false;
};

// Before the user leaves page by Next (or Finish) or Back; allow false keeps the page.
using TZKTAssistPageEvent =
    std::function<void(vcl::TObject* sender, TZKTAssistPage* page, bool& allow)>;

class TZKTCustomAssist : public TZKTCustomPageControl {
  VCL_DECLARE_CLASS(TZKTCustomAssist)

  explicit TZKTCustomAssist(vcl::TComponent* owner);
  ~TZKTCustomAssist() override;

  // The page at index as an assistant page (nullptr for a plain sheet); EListError out of range.
  TZKTAssistPage* AssistPages(int index) const;
  TZKTAssistPage* ActiveAssistPage() const;
  int PageIndex() const { return ActivePageIndex(); }
  // From code any page may be shown, a skipped one too; other indexes raise EListError. A
  // stored index reads as the nearest page once loaded.
  void SetPageIndex(int value) { SetActivePageIndex(value); }
  // The page Next (or Back) goes to: the nearest visible, enabled page not skipped; -1 when
  // there is none (Next then finishes).
  int StepTarget(bool goForward) const;
  bool OnLastPage() const { return StepTarget(true) < 0; }

  // As the user presses the buttons. Next asks OnBeforeNext and goes on, or on the last page
  // finishes (OnFinish); Back asks OnBeforeBack. False when refused, when there is nowhere to
  // go or when a handler freed the assistant.
  bool Next();
  bool Back();
  // OnCancel, then a modal dialog closes with mrCancel.
  void Cancel();
  void Help();

  bool ShowHelp() const { return show_help_; }
  void SetShowHelp(bool value);
  // The width of every button in the row.
  int ButtonWidth() const;
  void SetButtonWidth(int value);
  // The band's background; none is the window colour.
  TZKTFillObject* HeaderFill() const { return header_fill_.get(); }
  void SetHeaderFill(const TZKTFillObject* value);
  int HeaderHeight() const;
  TZKTDlgButtonPanel* ButtonPanel() const { return panel_; }
  TZKTButton* BackButton() const { return back_; }
  TZKTButton* NextButton() const { return next_; }

  TZKTAssistPageEvent OnBeforeNext;
  TZKTAssistPageEvent OnBeforeBack;
  vcl::TNotifyEvent OnFinish;
  vcl::TNotifyEvent OnCancel;
  vcl::TNotifyEvent OnHelp;
  // Every change of the page, code's included, is reported in OnChange (published as
  // OnPageChanged).

  void Dispatch(vcl::TMessage& message) override;

 protected:
  friend class TZKTAssistPage;
  bool ShowsTabs() const override { return false; }
  void TabsChanged() override;
  void TabIndexChanged() override;
  void Loaded() override;
  void AdjustClientRect(vcl::TRect& rect) override;
  void AlignControls(vcl::TControl* control, vcl::TRect& rect) override;
  void Paint() override;
  // A page's title, subtitle, picture or Skip changed.
  void PageChanged(TZKTAssistPage* page);

 private:
  // The buttons follow the page: Back where there is a page before, Finish on the last.
  void FollowPage();
  // Back and Next stand left of Cancel in the panel's row.
  void PlaceStepButtons();
  void PaintHeader(vcl::TCanvas& canvas);
  void PanelClicked(int button);

  std::unique_ptr<TZKTFillObject> header_fill_;
  TZKTDlgButtonPanel* panel_ = nullptr;
  TZKTButton* back_ = nullptr;
  TZKTButton* next_ = nullptr;
  bool show_help_ = true;
  mutable int header_height_ = 0;
};

class TZKTAssist : public TZKTCustomAssist {
  VCL_DECLARE_CLASS(TZKTAssist)
  explicit TZKTAssist(vcl::TComponent* owner) : TZKTCustomAssist(owner) {}
};

}  // namespace zkt
