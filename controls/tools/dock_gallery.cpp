// Shows the dock controls for people to look at: a form with two docks holding dock speed
// buttons and a dock label, a dock button and a dock label floating in windows of their own
// beside it, and the same form while a button is dragged over the other dock; classic above,
// themed below.
//   dock_gallery [output.png]

#include <string>

#include "controls/tools/gallery_support.h"
#include "controls/zkt_dock_button.h"
#include "controls/zkt_dock_label.h"
#include "controls/zkt_dock_speed_button.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "platform/ui/docking_float.h"

using namespace zkt;

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 300;
constexpr vcl::TPoint kFormAt{20, 20};

TZKTSimplePanel* AddDock(vcl::TForm* form, const vcl::TRect& bounds) {
  auto* dock = new TZKTSimplePanel(form);
  dock->SetParent(form);
  dock->SetBoundsRect(bounds);
  dock->SetColor(vcl::TColor(0x00FAF6F0));
  dock->Bevel()->SetMode(bmStandard);
  dock->Bevel()->SetStandardStyle(lsLowered);
  dock->SetDockSite(true);
  return dock;
}

template <typename T>
T* Add(vcl::TForm* form, vcl::TWinControl* parent, const vcl::TRect& bounds,
       const vcl::String& caption) {
  auto* control = new T(form);
  control->SetParent(parent);
  control->SetBoundsRect(bounds);
  control->SetCaption(caption);
  return control;
}

TZKTDockLabel* AddLabel(vcl::TForm* form, vcl::TWinControl* parent, const vcl::TRect& bounds,
                        const vcl::String& caption) {
  auto* label = new TZKTDockLabel(form);
  label->SetAutoSize(false);
  label->SetParent(parent);
  label->SetBoundsRect(bounds);
  label->SetCaption(caption);
  label->SetAlignment(agCenter);
  label->SetTransparent(false);
  label->SetColor(vcl::TColor(0x00F4ECE4));
  label->Font()->SetHeight(-15);
  label->Font()->SetStyle({vcl::fsBold});
  label->Font()->SetColor(vcl::TColor(0x00804000));
  label->Bevel()->SetMode(bmStandard);
  label->Bevel()->SetStandardStyle(lsRaised);
  return label;
}

// The screen's top left, where the form and its float windows lie.
std::unique_ptr<vcl::TBitmap> ScreenPart(vcl::THeadlessSession& session) {
  vcl::Application->ProcessMessages();
  const auto screen = session.Backend().CaptureScreen();
  auto part = std::make_unique<vcl::TBitmap>(kWidth, kHeight);
  part->Canvas()->Draw(0, 0, *screen);
  return part;
}

// The docked and floating controls, and the same while a button is dragged.
std::unique_ptr<vcl::TBitmap> Render(vcl::THeadlessSession& session) {
  session.Backend().SetDesktopColor(vcl::clWhite);
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsSingle);
  form->SetCaption(u"Sketch pad");
  form->SetBoundsRect(vcl::Bounds(kFormAt.X, kFormAt.Y, 340, 240));
  form->Show();
  TZKTSimplePanel* left = AddDock(form, vcl::Bounds(8, 8, 150, 180));
  TZKTSimplePanel* right = AddDock(form, vcl::Bounds(166, 8, 150, 180));
  constexpr const char16_t* kTools[] = {u"Pencil", u"Brush", u"Eraser"};
  TZKTDockSpeedButton* first = nullptr;
  for (int i = 0; i < 3; ++i) {
    auto* b =
        Add<TZKTDockSpeedButton>(form, left, vcl::Bounds(10, 10 + i * 34, 100, 28), kTools[i]);
    b->SetButtonStyle(ubsOffice);
    if (!first) first = b;
  }
  AddLabel(form, right, vcl::Bounds(10, 10, 120, 40), u"Layers");
  auto* floatingButton = Add<TZKTDockButton>(form, left, vcl::Bounds(10, 120, 120, 30), u"Colours");
  floatingButton->SetFloatCaption(u"Palette");
  floatingButton->ManualFloat({400, 60});
  AddLabel(form, right, vcl::Bounds(10, 60, 120, 40), u"History")->ManualFloat({420, 150});

  auto docked = ScreenPart(session);

  // A press on the first tool, dragged over the right dock: the picture is taken while the drag
  // waits for more input, then Escape leaves the tool where it was.
  std::unique_ptr<vcl::TBitmap> dragged;
  session.Backend().OnWait = [&](int) {
    if (!dragged) dragged = ScreenPart(session);
    session.Input().Key(vcl::VK_ESCAPE);
    session.Input().MouseUp();
  };
  const vcl::TPoint press = first->ClientToScreen({20, 10});
  session.Input().MouseMove(press.X, press.Y);
  session.Input().MouseDown();
  session.Input().MouseMove(press.X + 10, press.Y);
  const vcl::TPoint over = right->ClientToScreen({30, 120});
  session.Input().MouseMove(over.X, over.Y);
  vcl::Application->ProcessMessages();
  session.Backend().OnWait = nullptr;
  delete form;
  vcl::Application->ProcessMessages();

  auto sheet = std::make_unique<vcl::TBitmap>(kWidth, kHeight * 2 + 8);
  vcl::TCanvas& canvas = *sheet->Canvas();
  canvas.Brush()->SetColor(vcl::clWhite);
  canvas.FillRect(vcl::Rect(0, 0, sheet->Width(), sheet->Height()));
  canvas.Draw(0, 0, *docked);
  if (dragged) canvas.Draw(0, kHeight + 8, *dragged);
  gallery::Label(canvas, 420, 8, "docked on two docks; two floating");
  gallery::Label(canvas, 420, kHeight + 16, "a tool dragged over the right dock");
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "dock_gallery.png";
  vcl::THeadlessSession session;
  TZKTApplicationScope application;
  const gallery::TLooks looks = gallery::RenderBothLooks([&](bool) { return Render(session); });
  auto sheet = gallery::LooksSheet(looks, kWidth, kHeight * 2 + 8, false);
  gallery::WritePng(sheet.get(), output);
  return 0;
}
