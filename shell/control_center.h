#pragma once
// The main window: a row of page buttons, a header with the chosen item's caption and icon, the
// section bar in a pinnable panel and the display that hosts one page or demo form at a time.

#include <cstdint>
#include <map>
#include <span>

#include <vector>

#include "platform/ui/form.h"
#include "shell/item_search.h"

namespace vcl {
class TCustomForm;
}

namespace panoshow {
class TDemoSourceView;
}

namespace zkt {
class TZKTBackPanel;
class TZKTButtonBar;
class TZKTEdit;
class TZKTListBox;
class TZKTFormDisplay;
class TZKTHeader;
class TZKTHeaderPanel;
class TZKTLImage;
class TZKTSimpleLabel;
class TZKTSpeedButton;
class TZKTTipDlg;
}  // namespace zkt

// Posted by the description page: WParam names the package to show in the overview.
constexpr unsigned UM_SELECTPACKAGE = 0xB190;
// Posted by the no-demo page: opens the live demo it offers.
constexpr unsigned UM_OPENOFFEREDDEMO = 0xB191;

class TfrmControlCenter : public vcl::TForm {
  VCL_DECLARE_CLASS(TfrmControlCenter)

  explicit TfrmControlCenter(vcl::TComponent* owner);

  zkt::TZKTBackPanel* toppanel = nullptr;
  zkt::TZKTSpeedButton* btnView = nullptr;
  // Switches the demos, and every demo shown after, between the classic and the themed look.
  zkt::TZKTSpeedButton* btnLook = nullptr;
  // Enabled while a demo with sources shows: shows its sources in its place, and the demo again.
  zkt::TZKTSpeedButton* btnSource = nullptr;
  zkt::TZKTHeader* ZKTHeader = nullptr;
  zkt::TZKTLImage* minipic = nullptr;
  zkt::TZKTSimpleLabel* info = nullptr;
  zkt::TZKTHeaderPanel* hpanel = nullptr;
  // Above the bar: what the user types filters the bar's items into matches, shown in the
  // bar's place until the text is cleared.
  zkt::TZKTEdit* search = nullptr;
  zkt::TZKTListBox* matches = nullptr;
  zkt::TZKTButtonBar* buttonbar = nullptr;
  zkt::TZKTFormDisplay* FormDisplay = nullptr;
  // The application's hint window component, made by class name when the pack has one.
  vcl::TComponent* ZKTHint = nullptr;
  // Opened by the "Tip" button in the title bar.
  zkt::TZKTTipDlg* ZKTTipDlg = nullptr;

  void FormCreate(vcl::TObject* sender);
  void buttonbarItemClick(vcl::TObject* sender, int section, int index);
  void btnClick(vcl::TObject* sender);
  void btnLookClick(vcl::TObject* sender);
  void btnSourceClick(vcl::TObject* sender);
  void ZKTCaptionButtons1Click(vcl::TObject* sender, int index);
  void EnableViewMode();
  // Shows the form stored in a form file (as panoshow::ReadFormFile answers it) as a demo is
  // shown, under caption.
  void ShowFormFile(std::span<const uint8_t> formFile, const vcl::String& caption);
  void hpanelOpenFixed(vcl::TObject* sender);
  void searchChange(vcl::TObject* sender);
  void searchKeyDown(vcl::TObject* sender, uint16_t& key, vcl::TShiftState shift);
  void matchesClick(vcl::TObject* sender);

  // The shown demo's sources in the demo's place (the demo stays as it is), or the demo again.
  void ShowSource(bool show);
  // The source view while it shows; nullptr before it first showed.
  panoshow::TDemoSourceView* SourceView() const { return source_view_; }

  // The top-row button with that tag; nullptr for none.
  zkt::TZKTSpeedButton* TopButton(int tag) const;
  // Whether the application's hint window component is switched on; false without one.
  bool HintEnabled() const;
  // Removes the top panel's picture on displays of 8 bits per pixel or fewer and with visual
  // themes; without themes the top row is drawn in the coloured explorer style.
  void ApplyDisplayLooks(int bitsPerPixel, bool themed);

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Loaded() override;

 private:
  void FillButtonBar();
  void SetHintEnabled(bool value);
  vcl::TCustomForm* ShowForm(const vcl::String& formClass);
  void ShowDescription(int document, const vcl::String& caption);
  void ShowNoDemo(const vcl::String& caption, const vcl::String& package, int note);
  // The live demo the shown no-demo page offers, in its place.
  void OpenOfferedDemo();
  void SelectPackage(int code);
  void OpenMatch(int match);

  // Lets the Source button show the sources of formClass under note; none for a class without
  // embedded sources (the program's own pages and examples).
  void OfferSources(const vcl::String& formClass, const vcl::String& note);
  // Whether formClass has embedded sources; each class is looked up once, as the lookup reads
  // through every embedded unit.
  bool HasSources(const vcl::String& formClass);
  std::map<vcl::String, bool> has_sources_;
  // The shown demo's form class (empty when no live demo shows) and the placeholder's note.
  vcl::String source_class_;
  vcl::String source_note_;
  panoshow::TDemoSourceView* source_view_ = nullptr;
  std::vector<panoshow::TItemRef> found_;
  // The item whose no-demo page offers a live demo; empty when the page shown offers none.
  vcl::String offered_item_;
};

// Creates the form class registered under name (completed: form file read, OnCreate run),
// owned by owner; nullptr when no such class is registered.
vcl::TCustomForm* CreateFormByName(const vcl::String& name, vcl::TComponent* owner);
