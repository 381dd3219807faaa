// Shows the control bases on a form for people to look at: panels with every bevel, the edge
// control in each style, transparent panels over a tiled form background and a face-controlled
// panel in its states.
//   controls_gallery [output.png]

#include <cstdio>
#include <string>

#include "controls/tests/bitmap_background.h"
#include "controls/zkt_draw_edge.h"
#include "controls/zkt_face_controller.h"
#include "controls/zkt_simple_panel.h"
#include "core/zkt_application.h"
#include "core/zkt_bevel.h"
#include "platform/backend/headless/headless_session.h"
#include "platform/base/enum_info.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/form.h"
#include "platform/ui/window_system.h"

using namespace zkt;

namespace {

// Grid geometry: each cell is kCell pixels wide, with kGap pixels between cells and round the
// edge. main sizes the form from kColumns, so rows 0 and 2, which fill 15 cells each, reach
// exactly to its right edge.
constexpr int kCell = 64;
constexpr int kGap = 8;
constexpr int kColumns = 15;

// A form background of a small two-colour tile.
vcl::TColor TileColor(int x, int y) {
  // The tile alternates colours every 8 pixels in a checkerboard. For example, (0,0) gives 0 + 0 =
  // 0, which is even, so blue; (10,3) gives 1 + 0 = 1, which is odd, so yellow.
  return ((x / 8) + (y / 8)) % 2 == 0 ? vcl::RGB(40, 90, 160) : vcl::RGB(230, 200, 60);
}

// Cells are 16 pixels shorter than wide, which leaves space between rows. For example, row 1,
// column 2 starts at left 8 + 2*72 = 152 and top 8 + 72 = 80, and is 64 x 48.
vcl::TRect CellAt(int row, int column) {
  return vcl::Bounds(kGap + column * (kCell + kGap), kGap + row * (kCell + kGap), kCell,
                     kCell - 16);
}

// The form owns the panel and is also its parent, so the panel is freed with the form; it is
// placed in the given cell.
TZKTSimplePanel* AddPanel(vcl::TForm* form, int row, int column) {
  auto* panel = new TZKTSimplePanel(form);
  panel->SetParent(form);
  panel->SetBoundsRect(CellAt(row, column));
  return panel;
}

// Row 0 holds eight outer bevel styles 2 pixels wide, one raised/lowered pair with a 3-pixel
// border between them, and six edge-mode styles: 15 cells. Row 1 holds the standard border styles,
// followed by one panel in Windows mode.
void AddBevelPanels(vcl::TForm* form) {
  int column = 0;
  for (TZKTBevelStyle style :
       {bvLowered, bvRaised, bvFrameLowered, bvFrameRaised, bvNormal, bvShadow, bvSpace, bvFlat}) {
    TZKTBevel* bevel = AddPanel(form, 0, column++)->Bevel();
    bevel->SetStyleOuter(style);
    bevel->SetWidthOuter(2);
  }
  TZKTBevel* both = AddPanel(form, 0, column++)->Bevel();
  both->SetStyleOuter(bvRaised);
  both->SetBorderWidth(3);
  both->SetStyleInner(bvLowered);
  for (TZKTEdgeStyle style :
       {etRaisedInner, etRaisedOuter, etSunkenInner, etSunkenOuter, etBump, etEtched}) {
    TZKTBevel* bevel = AddPanel(form, 0, column++)->Bevel();
    bevel->SetMode(bmEdge);
    bevel->SetEdgeStyle(style);
  }
  column = 0;
  // Walks the enum as integers from lsSingle to lsDoubleLowered inclusive and casts each back, so
  // every value between them gets a cell.
  for (int style = lsSingle; style <= lsDoubleLowered; ++style) {
    TZKTBevel* bevel = AddPanel(form, 1, column++)->Bevel();
    bevel->SetMode(bmStandard);
    bevel->SetStandardStyle(static_cast<TZKTBorderStyle>(style));
  }
  // After the loop, column is the first unused cell of row 1.
  AddPanel(form, 1, column)->Bevel()->SetMode(bmWindows);
}

void AddEdges(vcl::TForm* form) {
  int column = 0;
  // The lambda captures column by reference, so each call takes the next cell of row 2: eight edge
  // styles, four diagonals and three standard styles fill 15 cells.
  const auto add = [&](TZKTDrawEdgeStyle style) {
    auto* edge = new TZKTDrawEdge(form);
    edge->SetParent(form);
    edge->SetBoundsRect(CellAt(2, column++));
    edge->SetStyle(style);
    return edge;
  };
  for (TZKTEdgeStyle style : {etRaisedInner, etRaisedOuter, etSunkenInner, etSunkenOuter, etBump,
                              etEtched, etRaised, etSunken})
    add(esEdge)->SetEdgeStyle(style);
  for (TZKTDiagonalStyle diagonal :
       {dsEndBottomLeft, dsEndBottomRight, dsEndTopLeft, dsEndTopRight}) {
    TZKTDrawEdge* edge = add(esDiagonal);
    edge->SetDiagonalStyle(diagonal);
    edge->SetEdgeStyle(etRaised);
    edge->SetFilled(true);
  }
  for (TZKTBorderStyle style : {lsRaisedExt, lsFrameInset, lsDoubleRaised})
    add(esStandard)->SetStandardStyle(style);
}

void AddTransparency(vcl::TForm* form) {
  // Spans columns 0 to 6 over rows 3 and 4. The top of row 3 is 224, the right of column 6 is 504
  // and the bottom of row 4 is 344, giving 496 x 120.
  const vcl::TRect area =
      vcl::Rect(kGap, CellAt(3, 0).Top, CellAt(3, 6).Right, CellAt(4, 0).Bottom);
  auto* outer = new TZKTSimplePanel(form);
  outer->SetParent(form);
  outer->SetBoundsRect(area);
  outer->SetTransparent(true);
  outer->Bevel()->SetStyleOuter(bvRaised);
  outer->Bevel()->SetWidthOuter(2);
  // The inner panels are owned by the form but parented to outer, so their bounds are in outer's
  // client coordinates. At 16 + 80 = 96 they fit within outer's height of 120. The transparent one
  // shows the tile through both panels; the opaque one is there for comparison.
  auto* inner = new TZKTSimplePanel(form);
  inner->SetParent(outer);
  inner->SetBoundsRect(vcl::Bounds(20, 16, 160, 80));
  inner->SetTransparent(true);
  inner->Bevel()->SetMode(bmEdge);
  inner->Bevel()->SetEdgeStyle(etSunken);
  auto* opaque = new TZKTSimplePanel(form);
  opaque->SetParent(outer);
  opaque->SetBoundsRect(vcl::Bounds(220, 16, 160, 80));
  opaque->Bevel()->SetStyleOuter(bvLowered);
}

TZKTFaceController* MakeController(vcl::TForm* form) {
  auto* controller = new TZKTFaceController(form);
  // Each state registers a colour object and a bevel object with the controller. The names
  // returned by AddSettingObject, not the empty names passed in, are what the state's settings
  // list refers to. Ownership passes to the controller through the unique_ptrs.
  const auto state = [&](int named, vcl::TColor color, TZKTBevelStyle bevelStyle) {
    auto colour = std::make_unique<TZKTColorObject>();
    colour->SetColor(color);
    const String colourName = controller->AddSettingObject(u"", std::move(colour));
    auto bevel = std::make_unique<TZKTBevel>(nullptr);
    bevel->SetStyleOuter(bevelStyle);
    bevel->SetWidthOuter(2);
    const String bevelName = controller->AddSettingObject(u"", std::move(bevel));
    TZKTCFCStateObject* item = controller->States()->Add();
    // The state's kind is taken from the NamedStates entry at index named.
    item->SetKind(NamedStates()[static_cast<size_t>(named)].Kind);
    item->Settings()->Add(colourName);
    item->Settings()->Add(bevelName);
  };
  state(7, vcl::RGB(236, 236, 236), bvLowered);      // Normal
  state(4, vcl::RGB(255, 236, 160), bvRaised);       // Hot
  state(2, vcl::RGB(190, 220, 255), bvFrameRaised);  // Focused
  state(0, vcl::RGB(200, 200, 200), bvFlat);         // Disabled
  // Called once, after all four states have been added.
  controller->States()->Synchronize();
  return controller;
}

void AddFaceControlled(vcl::TForm* form, TZKTSimplePanel*& hot) {
  TZKTFaceController* controller = MakeController(form);
  TZKTSimplePanel* panels[4];
  for (int i = 0; i < 4; ++i) {
    // Row 3, columns 8 to 11, at 128 pixels high: 224 + 128 = 352, which is within the form height
    // of 376. All four panels share one controller. The first keeps its default state; the second
    // is the one main puts the pointer over.
    panels[i] = AddPanel(form, 3, 8 + i);
    panels[i]->SetHeight(2 * kCell);
    panels[i]->SetTabStop(true);
    panels[i]->SetFaceController(controller);
  }
  hot = panels[1];
  // main calls this function only after form->Show().
  panels[2]->SetFocus();
  panels[3]->SetEnabled(false);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string output = argc > 1 ? argv[1] : "controls_gallery.png";
  // A 1280 x 1024 headless screen, which holds the 1088 x 376 form.
  vcl::THeadlessSession session({1280, 1024});
  TZKTApplicationScope application;
  vcl::TForm* form = nullptr;
  vcl::Application->CreateForm(form);
  form->SetBorderStyle(vcl::bsNone);
  form->SetColor(vcl::clBtnFace);
  // The width is 8 + 15*72 = 1088; the height is 5*72 + 16 = 376.
  form->SetBoundsRect(vcl::Bounds(0, 0, kGap + kColumns * (kCell + kGap), 5 * (kCell + kGap) + 16));
  new testing::TBitmapBackground(form, form->Width(), form->Height(), TileColor);
  AddBevelPanels(form);
  AddEdges(form);
  AddTransparency(form);
  form->Show();
  TZKTSimplePanel* hot = nullptr;
  AddFaceControlled(form, hot);
  vcl::Application->ProcessMessages();
  // The point (32,32) inside the hot panel, converted to screen coordinates. The second
  // ProcessMessages lets the move be handled before the window is written.
  const vcl::TPoint over = hot->ClientToScreen({kCell / 2, kCell / 2});
  session.Input().MouseMove(over.X, over.Y);
  vcl::Application->ProcessMessages();
  session.Backend().WriteWindowPng(form->Handle(), vcl::Utf8ToString(output));
  std::printf("%s\n", output.c_str());
  return 0;
}
