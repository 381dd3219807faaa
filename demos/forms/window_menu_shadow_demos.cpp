/*
 * Builds two pages. The shadow page draws three fixed previews, then opens a TfrmTitleBarSample
 * with a form shadow whose size, softness, opacity and on/off state the handlers change. The menu
 * page opens a sample window whose system menu gains four entries; choosing one acts on that
 * window and writes the result into the said label. On both pages, Loaded does nothing at design
 * time, and OpenSample builds the sample window once and shows it on every call.
 */
#include "demos/forms/window_menu_shadow_demos.h"

#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/forms/title_bar_demos.h"
#include "forms/zkt_form_shadow.h"
#include "forms/zkt_sys_menu.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/frame/system_menu.h"
#include "platform/ui/graphic_control.h"
#include "platform/ui/screen.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

void panoshow::RegisterWindowMenuShadowDemoClasses() {
  vcl::RegisterClasses(
      {&zkt::TZKTFormShadow::StaticClassInfo(), &zkt::TZKTSysMenu::StaticClassInfo()});
}

namespace {

// The choice lists index kSizes, kSoftness and kOpacities directly, through Pick.
constexpr int kSizes[] = {8, 4, 16};
constexpr int kSoftness[] = {6, 0, 12};
constexpr int kOpacities[] = {40, 20, 70};
// Before the first entry, before the line above Close, after Close.
constexpr int kPlaces[] = {0, 5, -1};

// A window drawn small with the shadow its component gives it, for the showcase.
class TShadowSample : public vcl::TGraphicControl {
 public:
  TShadowSample(vcl::TComponent* owner, int size, int softness, int opacity)
      : vcl::TGraphicControl(owner), size_(size), softness_(softness), opacity_(opacity) {}

 protected:
  // The band rect is the window rect moved by half the size and grown by the size on each side.
  // With size 8, the offset is 4 and the band runs from Left - 4 to Right + 12. The window is
  // drawn over the band afterwards, so only the part of the band outside it shows.
  void Paint() override {
    vcl::TCanvas& canvas = *Canvas();
    const vcl::TRect all{0, 0, Width(), Height()};
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(vcl::clWhite);
    canvas.FillRect(all);
    // In a 220 by 144 preview the window spans x from 12 to 196 and y from 12 to 110, which leaves
    // the bottom strip for the label.
    const vcl::TRect window{12, 12, Width() - 24, Height() - 34};
    const int offset = size_ / 2;
    zkt::PaintShadowBand(
        canvas,
        vcl::TRegion(vcl::TRect{window.Left + offset - size_, window.Top + offset - size_,
                                window.Right + offset + size_, window.Bottom + offset + size_}),
        vcl::clBlack, opacity_, softness_, vcl::clWhite);
    canvas.Brush()->SetColor(vcl::TColor(0x00F8F0E8));
    canvas.Pen()->SetColor(vcl::TColor(0x00806040));
    canvas.Rectangle(window.Left, window.Top, window.Right, window.Bottom);
    canvas.Brush()->SetColor(vcl::TColor(0x00A06030));
    // Draws a 15-pixel title strip inside the window's border.
    canvas.FillRect(vcl::TRect{window.Left + 1, window.Top + 1, window.Right - 1, window.Top + 16});
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Font()->SetColor(vcl::clBlack);
    canvas.TextOut(window.Left, Height() - 18,
                   u"Size " + vcl::IntToStr(size_) + u", softness " + vcl::IntToStr(softness_) +
                       u", " + vcl::IntToStr(opacity_) + u"%");
  }

 private:
  int size_, softness_, opacity_;
};

}  // namespace

// ---- The form shadow

VCL_IMPLEMENT_CLASS(TfrmTZKTFormShadow, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFormShadow, p) {
  using F = TfrmTZKTFormShadow;
  p.Method(u"openClick", &F::openClick);
  p.Method(u"sizeChange", &F::sizeChange);
  p.Method(u"softnessChange", &F::softnessChange);
  p.Method(u"opacityChange", &F::opacityChange);
  p.Method(u"enabledChange", &F::enabledChange);
}

void TfrmTZKTFormShadow::Loaded() {
  vcl::TForm::Loaded();
  if (ComponentState().Contains(vcl::csDesigning)) return;
  // The previews are added only when a control named showcase exists, each one as (size, softness,
  // opacity). They are 232 pixels apart.
  if (auto* showcase = Find<vcl::TWinControl>(*this, u"showcase")) {
    const int looks[][3] = {{4, 0, 50}, {8, 6, 40}, {16, 14, 60}};
    for (int i = 0; i < 3; ++i) {
      auto* look = new TShadowSample(this, looks[i][0], looks[i][1], looks[i][2]);
      look->SetParent(showcase);
      look->SetBounds(14 + i * 232, 8, 220, 144);
    }
  }
  OpenSample();
}

// The first call attaches a shadow with its default settings; later calls only show the window.
void TfrmTZKTFormShadow::OpenSample() {
  if (sample == nullptr) {
    sample = new TfrmTitleBarSample(this);
    sample->SetCaption(u"Sample window with a shadow");
    demo = new zkt::TZKTFormShadow(sample);
    demo->HookWindow();
  }
  sample->Show();
}

void TfrmTZKTFormShadow::openClick(vcl::TObject*) {
  OpenSample();
}

void TfrmTZKTFormShadow::sizeChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetShadowSize(Pick(kSizes, index));
}

void TfrmTZKTFormShadow::softnessChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetSoftness(Pick(kSoftness, index));
}

void TfrmTZKTFormShadow::opacityChange(vcl::TObject*, int index) {
  if (demo != nullptr) demo->SetOpacity(Pick(kOpacities, index));
}

void TfrmTZKTFormShadow::enabledChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetEnabled(CheckedBox(sender));
}

// ---- The window menu's own entries

VCL_IMPLEMENT_CLASS(TfrmTZKTSysMenu, vcl::TForm)
VCL_PUBLISH(TfrmTZKTSysMenu, p) {
  using F = TfrmTZKTSysMenu;
  p.Method(u"openClick", &F::openClick);
  p.Method(u"menuClick", &F::menuClick);
  p.Method(u"placeChange", &F::placeChange);
  p.Method(u"enabledChange", &F::enabledChange);
}

void TfrmTZKTSysMenu::Loaded() {
  vcl::TForm::Loaded();
  if (ComponentState().Contains(vcl::csDesigning)) return;
  said_ = Find<zkt::TZKTSimpleLabel>(*this, u"said");
  OpenSample();
}

// Adds four entries; About ends up at index 3, which ItemClick handles in its default case.
void TfrmTZKTSysMenu::OpenSample() {
  if (sample == nullptr) {
    sample = new TfrmTitleBarSample(this);
    sample->SetCaption(u"Sample window: Alt+Space opens its menu");
    demo = new zkt::TZKTSysMenu(sample);
    demo->Items()->Add(u"Stay on &top");
    demo->Items()->Add(u"C&entre on the screen");
    demo->Items()->Add(u"-");
    demo->Items()->Add(u"&About this window");
    // Starts at kPlaces[0], the first place choice.
    demo->SetPosition(kPlaces[0]);
    demo->OnItemClick = [this](vcl::TObject*, int index) { ItemClick(index); };
    demo->HookWindow();
  }
  sample->Show();
}

// Index 0 toggles stay-on-top. Index 1 centres the window: on a 1920-wide screen a 360-wide window
// gets left 780. Any other index shows the about text.
void TfrmTZKTSysMenu::ItemClick(int index) {
  vcl::String text;
  switch (index) {
    case 0: {
      const bool onTop = sample->FormStyle() != vcl::fsStayOnTop;
      sample->SetFormStyle(onTop ? vcl::fsStayOnTop : vcl::fsNormal);
      text = onTop ? u"The window stays on top now." : u"The window no longer stays on top.";
      break;
    }
    case 1:
      if (vcl::Screen != nullptr)
        sample->SetBounds((vcl::Screen->Width() - sample->Width()) / 2,
                          (vcl::Screen->Height() - sample->Height()) / 2, sample->Width(),
                          sample->Height());
      text = u"The window is in the middle of the screen.";
      break;
    default:
      text = u"A sample window with entries of its own in its window menu.";
      break;
  }
  // The entry's own string, including its & marker, starts the text.
  if (said_ != nullptr)
    said_->SetCaption(u"Chosen: " + demo->Items()->Strings(index) + u"  " + text);
}

// Returns an empty string when no label named said was found.
vcl::String TfrmTZKTSysMenu::Said() const {
  return said_ != nullptr ? said_->Caption() : vcl::String();
}

void TfrmTZKTSysMenu::openClick(vcl::TObject*) {
  OpenSample();
}

// OpenSample runs first, so the sample window exists before its handle is used to place and open
// the menu.
void TfrmTZKTSysMenu::menuClick(vcl::TObject*) {
  OpenSample();
  const vcl::HWND handle = sample->Handle();
  vcl::ShowSystemMenu(handle, vcl::SystemMenuPoint(handle));
}

void TfrmTZKTSysMenu::placeChange(vcl::TObject*, int index) {
  // The index picks one of the three places in kPlaces through Pick.
  if (demo != nullptr) demo->SetPosition(Pick(kPlaces, index));
}

void TfrmTZKTSysMenu::enabledChange(vcl::TObject* sender) {
  if (demo != nullptr) demo->SetEnabled(CheckedBox(sender));
}
