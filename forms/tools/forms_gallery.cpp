// Pictures of the form components for people to look at:
//   forms_gallery [output-folder]
// writes forms_back.png (transparent panels over a tiled form background) and
// forms_display.png (a form display hosting a form in its centre).
#include <cstdio>
#include <exception>
#include <string>

#include "controls/zkt_simple_panel.h"
#include "core/zkt_bevel.h"
#include "forms/zkt_back.h"
#include "forms/zkt_form_display.h"
#include "forms/zkt_form_fill.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"

using namespace zkt;

namespace {

// A 24 x 24 tile of sand-coloured bricks with mortar joints, offset every other row.
void DrawBrickTile(vcl::TBitmap& tile) {
  tile.SetSize(24, 24);
  vcl::TCanvas& c = *tile.Canvas();
  c.Brush()->SetColor(vcl::RGB(214, 178, 120));
  c.FillRect({0, 0, 24, 24});
  c.Pen()->SetColor(vcl::RGB(150, 118, 80));
  for (int y : {0, 12}) {
    c.MoveTo(0, y);
    c.LineTo(24, y);
  }
  for (const auto& [x, top] : {std::pair{0, 0}, std::pair{12, 12}}) {
    c.MoveTo(x, top);
    c.LineTo(x, top + 12);
  }
  c.Pen()->SetColor(vcl::RGB(236, 206, 156));
  c.MoveTo(1, 1);
  c.LineTo(23, 1);
  c.MoveTo(1, 13);
  c.LineTo(23, 13);
}

TZKTSimplePanel* AddPanel(vcl::TWinControl* parent, const vcl::TRect& bounds, TZKTBevelStyle outer,
                          TZKTBevelStyle inner, bool transparent) {
  auto* panel = new TZKTSimplePanel(parent);
  panel->SetParent(parent);
  panel->SetBoundsRect(bounds);
  panel->Bevel()->SetStyleOuter(outer);
  panel->Bevel()->SetStyleInner(inner);
  panel->Bevel()->SetWidthOuter(2);
  panel->SetColor(vcl::RGB(70, 90, 140));
  panel->SetTransparent(transparent);
  return panel;
}

vcl::TForm* NewForm(const vcl::String& caption, const vcl::TRect& bounds) {
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetCaption(caption);
  form->SetBorderStyle(vcl::bsSingle);
  form->SetBoundsRect(bounds);
  return form;
}

void WriteBackPicture(vcl::THeadlessSession& session, const std::string& folder) {
  vcl::TForm* form = NewForm(u"Transparent panels over a tiled background", {40, 40, 420, 300});
  auto* tiles = new vcl::TCustomImageList(form);
  tiles->SetSize(24, 24);
  vcl::TBitmap tile;
  DrawBrickTile(tile);
  tiles->Add(&tile, nullptr);
  auto* back = new TZKTBack(form);
  back->SetImageList(tiles);
  back->HookWindow();

  AddPanel(form, vcl::Rect(16, 16, 120, 96), bvRaised, bvNone, true);
  AddPanel(form, vcl::Rect(136, 16, 240, 96), bvLowered, bvNone, true);
  AddPanel(form, vcl::Rect(256, 16, 360, 96), bvRaised, bvNone, false);  // opaque, for contrast
  TZKTSimplePanel* outer = AddPanel(form, vcl::Rect(16, 112, 360, 220), bvRaised, bvLowered, true);
  AddPanel(outer, vcl::Rect(20, 16, 150, 86), bvLowered, bvNone, true);
  AddPanel(outer, vcl::Rect(180, 16, 320, 86), bvRaised, bvNone, false);

  form->Show();
  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(form->Handle(), vcl::Utf8ToString(folder + "forms_back.png"));
}

void WriteDisplayPicture(vcl::THeadlessSession& session, const std::string& folder) {
  vcl::TForm* host = NewForm(u"A form display hosting a form", {60, 60, 440, 320});
  auto* display = new TZKTFormDisplay(host);
  display->SetParent(host);
  display->SetBounds(12, 12, 340, 200);
  display->SetColor(vcl::RGB(120, 130, 150));
  display->SetPosition(fdpCenter);

  vcl::TForm* hosted = nullptr;
  vcl::Application->CreateForm(hosted);
  hosted->SetBounds(0, 0, 200, 120);
  auto* fill = new TZKTFormFill(hosted);
  fill->FillObject()->Gradient()->SetColor(vcl::RGB(250, 240, 200));
  fill->FillObject()->Gradient()->SetEndColor(vcl::RGB(200, 120, 40));
  fill->FillObject()->Gradient()->SetStyle(gstVertical);
  fill->FillObject()->SetStyle(sfGradient);
  fill->HookWindow();
  AddPanel(hosted, vcl::Rect(20, 20, 180, 60), bvLowered, bvNone, true);
  AddPanel(hosted, vcl::Rect(20, 72, 180, 104), bvRaised, bvNone, false);

  host->Show();
  display->AddForm(hosted, true);
  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(host->Handle(), vcl::Utf8ToString(folder + "forms_display.png"));
}

}  // namespace

int main(int argc, char** argv) {
  std::string folder = argc > 1 ? argv[1] : ".";
  if (!folder.empty() && folder.back() != '/') folder += '/';
  try {
    vcl::THeadlessSession session;
    WriteBackPicture(session, folder);
    WriteDisplayPicture(session, folder);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "forms_gallery: %s\n", e.what());
    return 1;
  }
  std::printf("wrote %sforms_back.png and %sforms_display.png\n", folder.c_str(), folder.c_str());
  return 0;
}
