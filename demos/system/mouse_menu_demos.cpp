/*
 * Runs three demo pages. The pop-up menu page builds one live menu, attached to the target
 * controls, and three showcase menus from a single item list and one image list; its option boxes
 * restyle the live menu. The positioner page makes a small save dialog on the first Open click,
 * with a positioner owned by the dialog, and reuses that dialog afterwards. The fencer page makes
 * its fencer in Loaded, disabled until its check box turns it on, and unticks the box when the
 * fencer lets go.
 */
#include "demos/system/mouse_menu_demos.h"

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_fill.h"
#include "core/zkt_gradient.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/menus/shortcut.h"
#include "platform/ui/window_system.h"
#include "system/zkt_mouse_fencer.h"
#include "system/zkt_mouse_positioner.h"
#include "system/zkt_popup_menu.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;

void panoshow::RegisterMouseMenuDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTPopupMenu::StaticClassInfo(),
                        &zkt::TZKTMousePositioner::StaticClassInfo(),
                        &zkt::TZKTMouseFencer::StaticClassInfo()});
}

namespace {

bool IsChecked(const vcl::TComponent& page, const String& name) {
  // False both when no check box has that name and when the box is unchecked.
  const auto* box = dynamic_cast<const zkt::TZKTCheckBox*>(page.FindComponent(name));
  return box != nullptr && box->Checked();
}

// Small pictures of our own: rounded tiles in four colours with a white bar.
void AddPictures(vcl::TCustomImageList& images) {
  images.SetSize(16, 16);
  for (const vcl::TColor color : {vcl::TColor{0x3080E0}, vcl::TColor{0x2E8B57},
                                  vcl::TColor{0x9A5A2A}, vcl::TColor{0x2020C0}}) {
    vcl::TBitmap picture(16, 16);
    vcl::TCanvas& c = *picture.Canvas();
    // Fuchsia fills the tile and is passed to AddMasked as the mask colour, so the corners outside
    // the rounded rectangle come out transparent.
    c.Brush()->SetColor(vcl::clFuchsia);
    c.FillRect(vcl::Rect(0, 0, 16, 16));
    c.Brush()->SetColor(color);
    c.Pen()->SetColor(vcl::clBlack);
    c.RoundRect(2, 2, 14, 14, 4, 4);
    c.Brush()->SetColor(vcl::clWhite);
    c.FillRect(vcl::Rect(5, 5, 11, 8));
    // Adds four pictures, indexes 0 to 3, the indexes MakeMenu's items use.
    images.AddMasked(&picture, vcl::clFuchsia);
  }
}

void OwnFills(zkt::TZKTPopupMenu& menu, bool own) {
  // The colours are always set and only the styles switch, so turning own fills off and back on
  // brings back the same colours.
  menu.ItemFill()->SetStyle(own ? zkt::sfBrush : zkt::sfNone);
  menu.ItemFill()->Brush()->SetColor(0xE6F5FF);
  menu.SelectedFill()->SetStyle(own ? zkt::sfGradient : zkt::sfNone);
  menu.SelectedFill()->Gradient()->SetColor(0x2E8B57);
  menu.SelectedFill()->Gradient()->SetEndColor(0x90EE90);
  menu.BannerFill()->SetStyle(own ? zkt::sfGradient : zkt::sfNone);
  menu.BannerFill()->Gradient()->SetColor(0x006400);
  menu.BannerFill()->Gradient()->SetEndColor(0x2E8B57);
}

}  // namespace

// ---- Pop-up menu ----

VCL_IMPLEMENT_CLASS(TfrmTZKTPopupMenu, vcl::TForm)
VCL_PUBLISH(TfrmTZKTPopupMenu, p) {
  p.Method(u"optionsChange", &TfrmTZKTPopupMenu::optionsChange);
}

void TfrmTZKTPopupMenu::Loaded() {
  vcl::TForm::Loaded();
  report = Find<zkt::TZKTSimpleLabel>(*this, u"report");
  // The pictures go in before any menu is made or given images_.
  AddPictures(images_);
  demo = MakeMenu(u"demo");
  for (const char16_t* name : {u"target", u"targetLabel"})
    Find<vcl::TControl>(*this, name)->SetPopupMenu(demo);
  ShowLooks();
  // Applies the check boxes' initial states once; optionsChange ignores its sender.
  optionsChange(nullptr);
}

zkt::TZKTPopupMenu* TfrmTZKTPopupMenu::MakeMenu(const String& name) {
  auto* menu = new zkt::TZKTPopupMenu(this);
  menu->SetName(name);
  menu->SetBannerCaption(u"Sketchbook");
  const struct {
    const char16_t* Caption;
    int Image;
    const char16_t* Keys;
  } items[] = {{u"&New page", 0, u"Ctrl+N"}, {u"&Save", 1, u"Ctrl+S"},
               {u"&Print…", 2, u""},         {u"-", -1, u""},
               {u"Show &grid", -1, u""},     {u"&Close", 3, u"Ctrl+W"}};
  for (const auto& entry : items) {
    // Items and menus are owned by the form, as the menu is.
    auto* item = new vcl::TMenuItem(menu);
    item->SetCaption(entry.Caption);
    item->SetImageIndex(entry.Image);
    item->SetShortCut(vcl::TextToShortCut(entry.Keys));
    // The caption is copied into the handler, and StripHotkey drops the ampersand marker, so
    // "&Save" reports "Chosen: Save".
    item->OnClick = [this, caption = String(entry.Caption)](TObject*) {
      if (report) report->SetCaption(u"Chosen: " + vcl::StripHotkey(caption));
    };
    menu->Items()->Add(item);
  }
  // Item 4 is "Show &grid", which starts checked.
  menu->Items()->Items(4)->SetChecked(true);
  return menu;
}

void TfrmTZKTPopupMenu::ShowLooks() {
  panoshow::TShowcase showcase(*this);
  const struct {
    const char16_t* Caption;
    bool Banner, Pictures, Flat, Fills;
  } looks[] = {{u"Classic", false, false, false, false},
               {u"Banner and pictures", true, true, true, false},
               {u"Fills of its own", true, true, true, true}};
  int x = 20;
  for (const auto& look : looks) {
    zkt::TZKTPopupMenu* menu = MakeMenu(u"");
    menu->SetShowBanner(look.Banner);
    menu->SetImages(look.Pictures ? &images_ : nullptr);
    menu->SetThemeMode(look.Flat ? zkt::ttmPlatform : zkt::ttmNone);
    OwnFills(*menu, look.Fills);
    showcase.Heading(x, 16, 200, look.Caption);
    auto* button = showcase.Add<zkt::TZKTButton>(x, 40, 200, 28);
    button->SetCaption(u"Open the menu");
    // Opens the menu at the button's bottom-left corner, converted to screen coordinates.
    button->OnClick = [menu, button](TObject*) {
      const vcl::TPoint at = button->ClientToScreen({0, button->Height()});
      menu->Popup(at.X, at.Y);
    };
    // Columns start at x 20, 252 and 484.
    x += 232;
  }
  showcase.Heading(20, 100, 680,
                   u"Each menu opens under its button; the keys, the underlined letters and the "
                   u"shortcuts work as in every menu.");
}

void TfrmTZKTPopupMenu::optionsChange(TObject*) {
  if (demo == nullptr) return;
  demo->SetShowBanner(IsChecked(*this, u"chkBanner"));
  demo->SetImages(IsChecked(*this, u"chkPictures") ? &images_ : nullptr);
  demo->SetThemeMode(IsChecked(*this, u"chkFlat") ? zkt::ttmPlatform : zkt::ttmNone);
  OwnFills(*demo, IsChecked(*this, u"chkFills"));
}

// ---- Mouse positioner ----

VCL_IMPLEMENT_CLASS(TfrmTZKTMousePositioner, vcl::TForm)
VCL_PUBLISH(TfrmTZKTMousePositioner, p) {
  p.Method(u"btnOpenClick", &TfrmTZKTMousePositioner::btnOpenClick);
  p.Method(u"optionsChange", &TfrmTZKTMousePositioner::optionsChange);
}

TfrmTZKTMousePositioner::~TfrmTZKTMousePositioner() = default;

void TfrmTZKTMousePositioner::Loaded() {
  vcl::TForm::Loaded();
  report = Find<zkt::TZKTSimpleLabel>(*this, u"report");
  panoshow::TShowcase showcase(*this);
  showcase.Heading(
      20, 16, 680,
      u"mpFirstShow: the pointer goes to the button once each time the form is shown.");
  showcase.Heading(20, 44, 680,
                   u"mpEachActivation: it goes there whenever the form becomes active again.");
  showcase.Heading(
      20, 72, 680,
      u"Control names the target; without one the form's default button takes the pointer.");
  showcase.Heading(
      20, 100, 680,
      u"Animate glides in small steps; RestoreOnClose puts the pointer back when the form closes.");
}

void TfrmTZKTMousePositioner::btnOpenClick(TObject*) {
  // After the first click the same dialog is shown again rather than built anew.
  if (dialog_) {
    dialog_->Show();
    dialog_->SetFocus();
    return;
  }
  // The dialog has no owner; dialog_ holds it for as long as the page keeps it.
  dialog_ = std::make_unique<vcl::TForm>(nullptr);
  vcl::TForm& dialog = *dialog_;
  dialog.SetCaption(u"Save the changes?");
  dialog.SetBounds(Left() + 200, Top() + 260, 320, 130);
  auto* yes = new zkt::TZKTButton(&dialog);
  yes->SetParent(&dialog);
  yes->SetBounds(40, 50, 110, 28);
  yes->SetCaption(u"&Save");
  yes->SetDefault(true);
  // Both buttons only hide the dialog, so it and its positioner stay for the next Open.
  yes->OnClick = [this](TObject*) { dialog_->Hide(); };
  auto* no = new zkt::TZKTButton(&dialog);
  no->SetParent(&dialog);
  no->SetBounds(170, 50, 110, 28);
  no->SetCaption(u"&Don't save");
  no->OnClick = [this](TObject*) { dialog_->Hide(); };
  // The positioner is owned by the dialog and gets the check boxes' settings before the dialog is
  // first shown.
  positioner_ = new zkt::TZKTMousePositioner(&dialog);
  ApplyOptions();
  dialog.Show();
  dialog.SetFocus();
  // The report is updated only when the positioner returns a target point.
  if (const auto target = positioner_->TargetPoint())
    report->SetCaption(u"The pointer goes to the Save button at " + vcl::IntToStr(target->X) +
                       u", " + vcl::IntToStr(target->Y) + u".");
}

void TfrmTZKTMousePositioner::optionsChange(TObject*) {
  ApplyOptions();
}

void TfrmTZKTMousePositioner::ApplyOptions() {
  // Before the dialog exists there is nothing to set; btnOpenClick applies the options once the
  // positioner has been made.
  if (positioner_ == nullptr) return;
  positioner_->SetMode(IsChecked(*this, u"chkEach") ? zkt::mpEachActivation : zkt::mpFirstShow);
  positioner_->SetAnimate(IsChecked(*this, u"chkAnimate"));
  positioner_->SetRestoreOnClose(IsChecked(*this, u"chkRestore"));
}

// ---- Mouse fencer ----

VCL_IMPLEMENT_CLASS(TfrmTZKTMouseFencer, vcl::TForm)
VCL_PUBLISH(TfrmTZKTMouseFencer, p) {
  p.Method(u"fenceChange", &TfrmTZKTMouseFencer::fenceChange);
}

void TfrmTZKTMouseFencer::Loaded() {
  vcl::TForm::Loaded();
  report = Find<zkt::TZKTSimpleLabel>(*this, u"report");
  fencer = new zkt::TZKTMouseFencer(this);
  fencer->SetName(u"fencer");
  fencer->SetControl(Find<vcl::TControl>(*this, u"pen"));
  fencer->SetEnabled(false);  // the box decides
  // The release handler runs fencerRelease, which reports the release and clears the box.
  fencer->OnRelease = [this](TObject* sender) { fencerRelease(sender); };
  panoshow::TShowcase showcase(*this);
  showcase.Heading(
      20, 16, 680,
      u"While the form is active the pointer cannot leave the fence: a control, or FenceRect.");
  showcase.Heading(
      20, 44, 680,
      u"Escape, another active window or hiding the form lets it go; OnRelease tells.");
  showcase.Heading(20, 72, 680, u"The next activation puts the fence up again.");
}

void TfrmTZKTMouseFencer::fenceChange(TObject*) {
  if (fencer == nullptr) return;
  const bool on = IsChecked(*this, u"chkFence");
  fencer->SetEnabled(on);
  // A failed Fence with the box on gets its own message; turning the box off leaves the report as
  // it was.
  if (on && fencer->Fence())
    report->SetCaption(u"The pointer is fenced in the box; press Escape to let it go.");
  else if (on)
    report->SetCaption(u"This display cannot hold the pointer.");
}

void TfrmTZKTMouseFencer::fencerRelease(TObject*) {
  report->SetCaption(u"Released: the pointer is free.");
  // The box is cleared only while it is checked, so a release with the box already off changes
  // nothing.
  if (auto* box = Find<zkt::TZKTCheckBox>(*this, u"chkFence"); box && box->Checked())
    box->SetChecked(false);
}
