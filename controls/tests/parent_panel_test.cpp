// Image panels through real paint cycles: the tiled picture and its buffer, colour and bevel
// without a picture, nested transparent panels and the form display case.

#include "controls/tests/panels_test_support.h"
#include "controls/zkt_back_panel.h"
#include "controls/zkt_messages.h"
#include "core/zkt_bevel.h"
#include "forms/zkt_form_display.h"
#include "platform/base/published.h"

namespace zkt::testing {
namespace {

// Picture panels share one chequered image list, which the fixture member owns for the whole test.
class ParentPanelTest : public PanelsTest {
 protected:
  // A panel tiled with the chequered picture.
  TZKTBackPanel* CheckerPanel(vcl::TWinControl* parent, const vcl::TRect& bounds) {
    auto* panel = Add<TZKTBackPanel>(parent, bounds);
    panel->SetImageList(list_.get());
    return panel;
  }
  // A raised bevel line of one pixel, aqua on every side.
  static void AquaFrame(TZKTCustomBevelPanel& panel) {
    panel.Bevel()->SetLightColor(vcl::clAqua);
    panel.Bevel()->SetShadowColor(vcl::clAqua);
    panel.Bevel()->SetStyleOuter(bvRaised);
  }

  std::unique_ptr<vcl::TCustomImageList> list_ = CheckerList();
};

TEST_F(ParentPanelTest, BackPanelPublishesItsDefaults) {
  TZKTBackPanel panel(nullptr);
  EXPECT_TRUE(panel.ControlStyle().Contains(vcl::csOpaque));
  EXPECT_FALSE(panel.ControlStyle().Contains(vcl::csParentBackground));
  const vcl::TClassInfo& cls = TZKTBackPanel::StaticClassInfo();
  for (const char16_t* name :
       {u"Color", u"Transparent", u"ImageIndex", u"ListIndex", u"QuickDraw", u"FDSupport",
        u"NoHandleUpdate", u"Locked", u"ParentBackground", u"Bevel", u"ImageList"})
    EXPECT_NE(vcl::FindProperty(cls, name), nullptr) << vcl::StringToUtf8(name);
  // FillObject is absent from the published properties: this panel shows a picture from the list
  // instead of a fill.
  EXPECT_EQ(vcl::FindProperty(cls, u"FillObject"), nullptr);
  EXPECT_EQ(panel.Color(), vcl::clBtnFace);
  EXPECT_FALSE(panel.Transparent() || panel.QuickDraw() || panel.FDSupport());
}

TEST_F(ParentPanelTest, PictureIsTiledFromThePanelsOwnCorner) {
  vcl::TForm* form = BlackForm();
  // The panel covers form columns 3..7, yet column 3 starts with R. The tiling is aligned to the
  // panel's corner, not to the form's odd column.
  TZKTBackPanel* panel = CheckerPanel(form, vcl::Bounds(3, 1, 5, 3));
  const auto shot = Capture(*form);
  EXPECT_TRUE(MatchesGrid(*shot, 2, 0,
                          {"kkkkkkk",  //
                           "kRGRGRk",  //
                           "kBWBWBk",  //
                           "kRGRGRk",  //
                           "kkkkkkk"},
                          PlainLegend()));
  ASSERT_NE(panel->BackBuffer(), nullptr);
  EXPECT_FALSE(panel->Empty());
}

// A 6 x 4 buffer still covers a 4 x 3 panel, so the same bitmap stays. Growing to 9 x 5 needs a
// new 9 x 5 buffer, and the grid's column 9 is the black form.
TEST_F(ParentPanelTest, ShrinkingKeepsTheBufferAndGrowingRebuildsIt) {
  vcl::TForm* form = BlackForm();
  TZKTBackPanel* panel = CheckerPanel(form, vcl::Bounds(0, 0, 6, 4));
  Capture(*form);
  const vcl::TBitmap* built = panel->BackBuffer();
  ASSERT_NE(built, nullptr);

  panel->SetBounds(0, 0, 4, 3);
  EXPECT_EQ(panel->BackBuffer(), built);
  EXPECT_EQ(built->Width(), 6) << "the larger buffer still covers the panel";

  panel->SetBounds(0, 0, 9, 5);
  ASSERT_NE(panel->BackBuffer(), nullptr);
  EXPECT_EQ(panel->BackBuffer()->Width(), 9);
  EXPECT_EQ(panel->BackBuffer()->Height(), 5);
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 0, 0, {"RGRGRGRGRk", "BWBWBWBWBk", "RGRGRGRGRk"},
                          PlainLegend()));
}

TEST_F(ParentPanelTest, WithoutItsPictureThePanelShowsColourAndBevel) {
  vcl::TForm* form = BlackForm();
  TZKTBackPanel* panel = CheckerPanel(form, vcl::Bounds(1, 1, 5, 4));
  // Index 3 is past the list's one picture, so no picture shows and no buffer is built. Only the
  // colour and the bevel remain.
  panel->SetImageIndex(3);  // the list holds one picture
  panel->SetColor(vcl::clYellow);
  AquaFrame(*panel);
  EXPECT_TRUE(
      MatchesGrid(*Capture(*form), 1, 1, {"ccccc", "cyyyc", "cyyyc", "ccccc"}, PlainLegend()));
  EXPECT_EQ(panel->BackBuffer(), nullptr);
  EXPECT_FALSE(panel->Empty()) << "the bevel shows";

  // With no bevel and no picture the panel reports Empty, and it paints plain yellow.
  panel->Bevel()->SetStyleOuter(bvNone);
  EXPECT_EQ(panel->Bevel()->BevelExtend(), 0);
  EXPECT_TRUE(panel->Empty());
  EXPECT_TRUE(
      MatchesGrid(*Capture(*form), 1, 1, {"yyyyy", "yyyyy", "yyyyy", "yyyyy"}, PlainLegend()));

  // A Windows-mode bevel counts as content again even with no outer style.
  panel->Bevel()->SetMode(bmWindows);
  EXPECT_FALSE(panel->Empty()) << "the window border shows";
}

TEST_F(ParentPanelTest, ZeroSizedPanelMakesNoBuffer) {
  vcl::TForm* form = BlackForm();
  // A 0 x 0 panel gets no buffer. After resizing to 4 x 2, the buffer exists at once, without a
  // new capture.
  TZKTBackPanel* panel = CheckerPanel(form, vcl::Bounds(1, 1, 0, 0));
  Capture(*form);
  EXPECT_EQ(panel->BackBuffer(), nullptr);
  panel->SetBounds(1, 1, 4, 2);
  ASSERT_NE(panel->BackBuffer(), nullptr);
  EXPECT_EQ(panel->BackBuffer()->Width(), 4);
}

// On the form, the inner panel covers (5, 2)..(8, 4). Its inside at outer (4, 2) shows "RG", which
// is the outer picture at even column and row. The yellow never appears.
TEST_F(ParentPanelTest, TransparentInnerPanelShowsTheOuterPictureAligned) {
  vcl::TForm* form = BlackForm();
  TZKTBackPanel* outer = CheckerPanel(form, vcl::Bounds(2, 1, 8, 5));
  auto* inner = Add<TZKTBackPanel>(outer, vcl::Bounds(3, 1, 4, 3));
  inner->SetColor(vcl::clYellow);
  inner->SetTransparent(true);
  AquaFrame(*inner);  // the bevel line is painted over the picture
  // A transparent inner panel draws through to the outer picture and builds no buffer of its own.
  EXPECT_EQ(inner->BackBuffer(), nullptr);
  EXPECT_TRUE(MatchesGrid(*Capture(*form), 2, 1,
                          {"RGRGRGRG",  //
                           "BWBccccW",  //
                           "RGRcRGcG",  //
                           "BWBccccW",  //
                           "RGRGRGRG"},
                          PlainLegend()));
}

// A transparent panel on a form hosted in a form display shows the background of the form
// around the display, wherever the hosted form and the panel sit.
TEST_F(ParentPanelTest, FormDisplayCaseShowsTheBackgroundUnderThePanel) {
  struct Case {
    const char* name;
    TZKTFormDisplayPosition position;
    vcl::TPoint panelAt;
  };
  // The cases cover the hosted form and panel both at the origin, the panel moved inside the form,
  // and the form centred in the display. The panel's offset from the host must be worked out right
  // in each.
  const Case cases[] = {
      {"form and panel at the origin", fdpClient, {0, 0}},
      {"panel away from the origin", fdpClient, {7, 5}},
      {"centred form", fdpCenter, {3, 2}},
  };
  for (const Case& c : cases) {
    // Each case gets a new host, with its own test background.
    vcl::TForm* host = ShowForm(vcl::Bounds(50, 50, 120, 90));
    new TTestBackground(host, 120, 90);
    auto* display = Add<TZKTFormDisplay>(host, vcl::Bounds(11, 9, 80, 60));
    // bmCustom is set on the display's bevel before the form is added.
    display->Bevel()->SetMode(bmCustom);
    display->SetPosition(c.position);
    auto* hosted = new vcl::TForm(host);
    hosted->SetBorderStyle(vcl::bsNone);
    hosted->SetBounds(0, 0, 40, 30);
    hosted->SetColor(vcl::clBlue);
    auto* panel = Add<TZKTBackPanel>(hosted, vcl::Bounds(c.panelAt.X, c.panelAt.Y, 12, 8));
    panel->SetColor(vcl::clYellow);
    panel->SetTransparent(true);
    // FDSupport makes the transparent panel look past the hosted form to the host's background.
    // The next test shows that without it, it shows its colour.
    panel->SetFDSupport(true);
    display->AddForm(hosted, true);

    const auto shot = Capture(*host);
    // The panel's client origin in host coordinates is where the host's background must show
    // through.
    const vcl::TPoint origin = host->ScreenToClient(panel->ClientToScreen({0, 0}));
    // These points are the panel's top-left and bottom-right corners (it is 12 x 8) and one point
    // inside.
    for (const vcl::TPoint p : {vcl::TPoint{0, 0}, vcl::TPoint{11, 7}, vcl::TPoint{5, 3}}) {
      const int x = origin.X + p.X, y = origin.Y + p.Y;
      EXPECT_EQ(At(*shot, x, y), TTestBackground::Expected(x, y))
          << c.name << " at " << x << "," << y;
    }
    // One column right of the panel is the hosted form itself, which must stay blue.
    EXPECT_EQ(At(*shot, origin.X + 12, origin.Y), vcl::clBlue) << c.name << ": the form itself";
  }
}

TEST_F(ParentPanelTest, FormDisplayCasePanelRepaintsWhenTheBackgroundChanges) {
  vcl::TForm* host = ShowForm(vcl::Bounds(50, 50, 120, 90));
  auto* background = new TTestBackground(host, 120, 90);
  auto* display = Add<TZKTFormDisplay>(host, vcl::Bounds(11, 9, 80, 60));
  auto* hosted = new vcl::TForm(host);
  hosted->SetBorderStyle(vcl::bsNone);
  auto* panel = Add<TZKTBackPanel>(hosted, vcl::Bounds(4, 4, 12, 8));
  panel->SetTransparent(true);
  panel->SetFDSupport(true);
  display->AddForm(hosted, true);
  Capture(*host);

  // The host's picture changes without the panel being told, until the message below.
  vcl::TCanvas& picture = *background->BackBitmap()->Canvas();
  picture.Brush()->SetColor(vcl::clRed);
  picture.FillRect(vcl::Rect(0, 0, 120, 90));
  // ZKTM_BACKGROUNDCHANGED makes the panel pick up the red picture on the next capture.
  panel->Perform(ZKTM_BACKGROUNDCHANGED);
  const vcl::TPoint origin = host->ScreenToClient(panel->ClientToScreen({0, 0}));
  EXPECT_EQ(At(*Capture(*host), origin.X + 3, origin.Y + 3), vcl::clRed);
}

TEST_F(ParentPanelTest, WithoutFDSupportThePanelOnAHostedFormShowsItsColour) {
  vcl::TForm* host = ShowForm(vcl::Bounds(50, 50, 120, 90));
  new TTestBackground(host, 120, 90);
  auto* display = Add<TZKTFormDisplay>(host, vcl::Bounds(11, 9, 80, 60));
  auto* hosted = new vcl::TForm(host);
  hosted->SetBorderStyle(vcl::bsNone);
  auto* panel = Add<TZKTBackPanel>(hosted, vcl::Bounds(4, 4, 12, 8));
  panel->SetColor(vcl::clYellow);
  panel->SetTransparent(true);
  display->AddForm(hosted, true);
  const auto shot = Capture(*host);
  const vcl::TPoint origin = host->ScreenToClient(panel->ClientToScreen({0, 0}));
  // Without FDSupport, the transparent panel on a hosted form shows its own yellow instead of the
  // host's background.
  EXPECT_EQ(At(*shot, origin.X + 2, origin.Y + 2), vcl::clYellow);
}

}  // namespace
}  // namespace zkt::testing
