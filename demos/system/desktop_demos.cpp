/*
 * Runs three desktop demo pages: the tray icon, a global hot key and files dropped from a file
 * manager. Each form's Loaded looks up its labels and lists by name, creates its component in code
 * and attaches lambdas to the component's events. Those lambdas write to the page's report label,
 * which may be missing, so each write is guarded by a null check. Loaded then adds the showcase
 * headings and calls optionsChange once, so the component starts with the settings of the page's
 * check boxes, which IsChecked reads. RegisterDesktopDemoClasses makes the three component classes
 * known by class name.
 */
#include "demos/system/desktop_demos.h"

#include "controls/zkt_check_box.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/menus/shortcut.h"
#include "system/zkt_fm_drop.h"
#include "system/zkt_global_hot_key.h"
#include "system/zkt_popup_menu.h"
#include "system/zkt_tray_icon.h"

using vcl::String;
using vcl::TObject;

using panoshow::Find;

void panoshow::RegisterDesktopDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTTrayIcon::StaticClassInfo(),
                        &zkt::TZKTGlobalHotKey::StaticClassInfo(),
                        &zkt::TZKTFMDrop::StaticClassInfo()});
}

namespace {

// A missing component, or one that is not a check box, counts as unchecked.
bool IsChecked(const vcl::TComponent& page, const String& name) {
  const auto* box = dynamic_cast<const zkt::TZKTCheckBox*>(page.FindComponent(name));
  return box != nullptr && box->Checked();
}

// Builds phrases such as "1 time" and "3 times".
String Count(int n, const String& one, const String& many) {
  return vcl::IntToStr(n) + u" " + (n == 1 ? one : many);
}

// The icon of our own: a round lens on a dark tile, its glint turned a quarter further in
// each frame of the animation.
void DrawLens(vcl::TBitmap& picture, int frame) {
  // The bitmap starts fully transparent: every pixel is 0.
  picture.SetSize(32, 32);
  picture.Fill(0);
  picture.SetAlphaFormat(vcl::afDefined);
  // The drawing is done on an opaque bitmap, with fuchsia as the background key. Below, that
  // bitmap is copied into the picture.
  vcl::TBitmap opaque(32, 32);
  vcl::TCanvas& c = *opaque.Canvas();
  c.Brush()->SetColor(vcl::clFuchsia);
  c.FillRect(vcl::Rect(0, 0, 32, 32));
  c.Pen()->SetColor(0x402010);
  c.Brush()->SetColor(0x80502A);
  c.RoundRect(1, 1, 31, 31, 10, 10);
  c.Brush()->SetColor(0xF0C060);
  c.Ellipse(6, 6, 26, 26);
  const vcl::TPoint glints[] = {{10, 10}, {18, 10}, {18, 18}, {10, 18}};
  // frame % 4 moves the glint clockwise: top-left, top-right, bottom-right, bottom-left.
  const vcl::TPoint glint = glints[frame % 4];
  c.Brush()->SetColor(vcl::clWhite);
  c.Pen()->SetColor(vcl::clWhite);
  c.Ellipse(glint.X, glint.Y, glint.X + 5, glint.Y + 5);
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 32; ++x) {
      const vcl::TPixel pixel = opaque.ScanLine(y)[x];
      // Fuchsia pixels become 0, which is fully transparent. Every other pixel gets its alpha bits
      // set, so it is opaque.
      picture.ScanLine(y)[x] =
          pixel == vcl::RGBToPixel(vcl::clFuchsia) ? 0u : (pixel | vcl::kAlphaMask);
    }
}

}  // namespace

// ---- Tray icon ----

VCL_IMPLEMENT_CLASS(TfrmTZKTTrayIcon, vcl::TForm)
VCL_PUBLISH(TfrmTZKTTrayIcon, p) {
  p.Method(u"optionsChange", &TfrmTZKTTrayIcon::optionsChange);
  p.Method(u"btnBalloonClick", &TfrmTZKTTrayIcon::btnBalloonClick);
}

void TfrmTZKTTrayIcon::Loaded() {
  vcl::TForm::Loaded();
  host = Find<zkt::TZKTSimpleLabel>(*this, u"host");
  report = Find<zkt::TZKTSimpleLabel>(*this, u"report");
  vcl::TBitmap picture;
  frames_.SetSize(32, 32);
  // The four animation frames are drawn one by one into the same bitmap.
  for (int frame = 0; frame < 4; ++frame) {
    DrawLens(picture, frame);
    frames_.Add(&picture, nullptr);
  }
  // After the loop the picture holds frame 3, so frame 0 is drawn again to serve as the still
  // icon.
  DrawLens(picture, 0);

  tray = new zkt::TZKTTrayIcon(this);
  tray->SetIcon(&picture);
  tray->SetIcons(&frames_);
  tray->SetHint(u"Panoshow: the tray icon page");
  auto* menu = new zkt::TZKTPopupMenu(this);
  menu->SetBannerCaption(u"Panoshow");
  menu->SetShowBanner(true);
  // Each entry pairs a caption with an action. "-" makes a separator, and an entry with no action
  // gets no OnClick.
  const struct {
    const char16_t* Caption;
    std::function<void()> Run;
  } items[] = {
      {u"&Send a balloon message", [this] { btnBalloonClick(nullptr); }},
      {u"&Ask for attention",
       [this] {
         // Switches between the attention state and the normal active state.
         tray->SetStatus(tray->Status() == zkt::tsNeedsAttention ? zkt::tsActive
                                                                 : zkt::tsNeedsAttention);
       }},
      {u"-", nullptr},
      {u"&Hide the icon", [this] { tray->SetVisible(false); }},
  };
  for (const auto& entry : items) {
    auto* item = new vcl::TMenuItem(menu);
    item->SetCaption(entry.Caption);
    // Run is captured by value, because the items table is local to Loaded and goes away when
    // Loaded returns.
    if (entry.Run) item->OnClick = [run = entry.Run](TObject*) { run(); };
    menu->Items()->Add(item);
  }
  tray->SetPopupMenu(menu);

  tray->OnClick = [this](TObject*) {
    ++clicks_;
    Report(u"Clicked: " + Count(clicks_, u"time", u"times") + u".");
  };
  tray->OnDblClick = [this](TObject*) { Report(u"Double-clicked."); };
  tray->OnMiddleClick = [this](TObject*) { Report(u"Clicked with the middle button."); };
  // A positive delta is reported as right or up, and any other value as left or down.
  tray->OnScroll = [this](TObject*, int delta, bool horizontal) {
    Report(String(u"Scrolled ") +
           (horizontal ? (delta > 0 ? u"right" : u"left") : (delta > 0 ? u"up" : u"down")) + u".");
  };
  tray->OnBalloonClick = [this](TObject*) { Report(u"The balloon message was clicked."); };
  tray->OnHostChange = [this](TObject*, bool available) {
    if (host)
      host->SetCaption(available ? u"A tray shows the icon."
                                 : u"No tray on this desktop: the icon waits for one.");
  };

  panoshow::TShowcase showcase(*this);
  showcase.Heading(20, 16, 680,
                   u"The icon shows in the desktop's tray; with none, the page says so and the "
                   u"icon waits for one to come.");
  showcase.Heading(20, 44, 680,
                   u"A click, a double click, the middle button and the wheel are reported "
                   u"here; the right button opens the icon's own menu.");
  showcase.Heading(20, 72, 680,
                   u"Minimised, the program hides in the tray only while a tray shows the icon; "
                   u"a click brings it back.");
  showcase.Heading(20, 100, 680,
                   u"A balloon message goes beside the icon, or to the corner of the screen.");
  // Applies the check boxes to the icon that was just created.
  optionsChange(nullptr);
}

void TfrmTZKTTrayIcon::Report(const String& text) const {
  if (report) report->SetCaption(text);
}

void TfrmTZKTTrayIcon::optionsChange(TObject*) {
  // Returns while the icon is still null, that is, before Loaded has created it.
  if (tray == nullptr) return;
  tray->SetAnimate(IsChecked(*this, u"chkAnimate"));
  tray->SetStatus(IsChecked(*this, u"chkAttention") ? zkt::tsNeedsAttention : zkt::tsActive);
  tray->SetMinimizeToTray(IsChecked(*this, u"chkMinimize"));
  const bool visible = IsChecked(*this, u"chkVisible");
  tray->SetVisible(visible);
  // Hiding the icon overwrites the host message. A later OnHostChange can write it again.
  if (!visible && host) host->SetCaption(u"The icon is not shown.");
}

void TfrmTZKTTrayIcon::btnBalloonClick(TObject*) {
  if (tray == nullptr) return;
  tray->ShowBalloonHint(u"Panoshow", u"A message from the tray icon.", zkt::bkInfo, 4000);
  Report(u"A balloon message was sent.");
}

// ---- Global hot key ----

VCL_IMPLEMENT_CLASS(TfrmTZKTGlobalHotKey, vcl::TForm)
VCL_PUBLISH(TfrmTZKTGlobalHotKey, p) {
  p.Method(u"optionsChange", &TfrmTZKTGlobalHotKey::optionsChange);
  p.Method(u"btnTakeClick", &TfrmTZKTGlobalHotKey::btnTakeClick);
  p.Method(u"btnReleaseClick", &TfrmTZKTGlobalHotKey::btnReleaseClick);
}

void TfrmTZKTGlobalHotKey::Loaded() {
  vcl::TForm::Loaded();
  keys = Find<zkt::TZKTListBox>(*this, u"keys");
  chosen = Find<zkt::TZKTSimpleLabel>(*this, u"chosen");
  report = Find<zkt::TZKTSimpleLabel>(*this, u"report");
  if (keys != nullptr) {
    // The key choices offered for the hot key. The first one is selected, so ChosenText always has
    // a key to start with.
    for (const char16_t* key : {u"K", u"P", u"S", u"F5", u"F8", u"F9", u"F12", u"Space", u"Pause"})
      keys->Items()->Add(key);
    keys->SetItemIndex(0);
    keys->OnSelect = [this](TObject*) { optionsChange(nullptr); };
  }
  hotKey = new zkt::TZKTGlobalHotKey(this);
  // caught_ is reset each time a key is taken, so the count covers only the current combination.
  hotKey->OnHotKey = [this](TObject*) {
    ++caught_;
    if (report)
      report->SetCaption(u"Caught " + vcl::ShortCutToText(hotKey->HotKey()) + u": " +
                         Count(caught_, u"time", u"times") + u".");
  };
  hotKey->OnError = [this](TObject*, const String& message) {
    if (report) report->SetCaption(vcl::ShortCutToText(hotKey->HotKey()) + u": " + message + u".");
  };

  panoshow::TShowcase showcase(*this);
  showcase.Heading(20, 16, 680,
                   u"A hot key reaches the program whatever window has the keyboard, its own "
                   u"or another program's.");
  showcase.Heading(20, 44, 680, u"Caps, Num and Scroll Lock make no difference to it.");
  showcase.Heading(20, 72, 680,
                   u"A combination another program holds is not taken: the page says so and "
                   u"the hot key stays inactive.");
  optionsChange(nullptr);
}

// Builds text such as "Ctrl+Shift+F5" from the modifier boxes and the chosen key. With no key
// chosen, only the modifiers are returned, for example "Ctrl+".
String TfrmTZKTGlobalHotKey::ChosenText() const {
  String text;
  if (IsChecked(*this, u"chkCtrl")) text += u"Ctrl+";
  if (IsChecked(*this, u"chkShift")) text += u"Shift+";
  if (IsChecked(*this, u"chkAlt")) text += u"Alt+";
  const int index = keys != nullptr ? keys->ItemIndex() : -1;
  return index >= 0 ? text + keys->Items()->Strings(index) : text;
}

void TfrmTZKTGlobalHotKey::optionsChange(TObject*) {
  if (chosen) chosen->SetCaption(u"Chosen: " + ChosenText());
}

void TfrmTZKTGlobalHotKey::btnTakeClick(TObject*) {
  if (hotKey == nullptr) return;
  // The component is deactivated before its key is changed, and only then activated with the new
  // one.
  hotKey->SetActive(false);
  caught_ = 0;
  hotKey->SetHotKey(vcl::TextToShortCut(ChosenText()));
  hotKey->SetActive(true);
  // The key is reported as taken only if Active() reads back true after activation.
  if (hotKey->Active() && report)
    report->SetCaption(vcl::ShortCutToText(hotKey->HotKey()) +
                       u" is taken: press it, in any window.");
}

void TfrmTZKTGlobalHotKey::btnReleaseClick(TObject*) {
  if (hotKey == nullptr) return;
  hotKey->SetActive(false);
  if (report) report->SetCaption(u"No hot key is taken.");
}

// ---- File drops ----

VCL_IMPLEMENT_CLASS(TfrmTZKTFMDrop, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFMDrop, p) {
  p.Method(u"optionsChange", &TfrmTZKTFMDrop::optionsChange);
}

void TfrmTZKTFMDrop::Loaded() {
  vcl::TForm::Loaded();
  files = Find<zkt::TZKTListBox>(*this, u"files");
  report = Find<zkt::TZKTSimpleLabel>(*this, u"report");
  // The form owns the component. Its drop target is the "dropArea" panel.
  drop = new zkt::TZKTFMDrop(this);
  drop->SetTarget(Find<zkt::TZKTSimplePanel>(*this, u"dropArea"));
  // Every dropped name is added to the end of the list, and the report gives how many were dropped
  // and the drop point, such as "2 files dropped at 40, 65."
  drop->OnDropFiles = [this](TObject*, const std::vector<String>& dropped, vcl::TPoint point) {
    if (files != nullptr)
      for (const String& file : dropped) files->Items()->Add(file);
    if (report)
      report->SetCaption(Count(static_cast<int>(dropped.size()), u"file", u"files") +
                         u" dropped at " + vcl::IntToStr(point.X) + u", " + vcl::IntToStr(point.Y) +
                         u".");
  };
  // Activation comes after the handler is set, so no drop arrives before the handler is in place.
  drop->SetActive(true);

  panoshow::TShowcase showcase(*this);
  showcase.Heading(20, 16, 680,
                   u"Files dragged from a file manager and dropped on the box are listed on the "
                   u"right.");
  showcase.Heading(20, 44, 680,
                   u"Only local files count: links to web pages are left out, and escaped "
                   u"names (%20 for a blank) are read as the names they stand for.");
  showcase.Heading(20, 72, 680,
                   u"Folders are taken only when asked for; the filter lets through the names "
                   u"that fit its patterns.");
  optionsChange(nullptr);
}

void TfrmTZKTFMDrop::optionsChange(TObject*) {
  if (drop == nullptr) return;
  drop->SetAcceptFolders(IsChecked(*this, u"chkFolders"));
  // The picture filter is a list of patterns separated by "; ". Unchecking the box sets an empty
  // filter.
  drop->SetFilter(IsChecked(*this, u"chkPictures") ? u"*.png; *.jpg; *.bmp" : u"");
}
