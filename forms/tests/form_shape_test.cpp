// The form shape: outlines per border style, the caption strip, shapes from bitmaps, dragging
// by empty client area, and its stream properties read back or dropped when damaged.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/zkt_form_shape.h"
#include "platform/base/form_streaming.h"
#include "platform/base/ustring.h"
#include "platform/ui/tests/ui_test_support.h"
#include "platform/ui/window_system.h"

namespace zkt {
namespace {

// Fixture with a shown form at (40, 40), 200 by 120 pixels, which each test shapes through one or
// more form shapes.
class FormShapeTest : public vcl::testing::UiTest {
 protected:
  FormShapeTest() {
    form_ = new vcl::TForm(vcl::Application);
    form_->SetBoundsRect(vcl::Rect(40, 40, 240, 160));
    form_->Show();
    // Pumping after Show lets the window and its frame settle, so the client offsets read below
    // are final.
    Pump();
  }
  // Order matters: the shape is set first, the hook installed, and ReRegion then works out the
  // outline for the form as it stands.
  TZKTFormShape* AddShape(TZKTRegionShape shape) {
    auto* s = new TZKTFormShape(form_);
    s->Region()->SetShape(shape);
    s->HookWindow();
    s->ReRegion();
    return s;
  }
  // The caption strip's height plus the frame: where the client area starts.
  int ClientTop() const { return form_->ClientToScreen({0, 0}).Y - form_->Top(); }
  // Sends the form a hit test for a client point, as a press there would. The screen point goes
  // into the LPARAM with X in the low word and Y in the high word, each masked to 16 bits; screen
  // (120, 90) gives 0x005A0078.
  vcl::LRESULT HitTest(TPoint client) {
    const TPoint screen = form_->ClientToScreen(client);
    const auto lparam = static_cast<vcl::LPARAM>((static_cast<uint32_t>(screen.Y & 0xFFFF) << 16) |
                                                 static_cast<uint32_t>(screen.X & 0xFFFF));
    return vcl::TWindowSystem::Current().SendMessage(form_->Handle(), vcl::WM_NCHITTEST, 0, lparam);
  }

  vcl::TForm* form_ = nullptr;
};

TEST_F(FormShapeTest, OutlinePerBorderStyleKeepsOrDropsTheCaptionStrip) {
  struct Case {
    vcl::TFormBorderStyle border;
    bool showCaption;
    bool captionShown;
  } cases[] = {
      {vcl::bsSizeable, true, true}, {vcl::bsSizeable, false, false},
      {vcl::bsDialog, true, true},   {vcl::bsToolWindow, false, false},
      {vcl::bsNone, true, false},
  };
  for (const Case& c : cases) {
    // Each case gets its own trace number, border times two plus the caption flag, so a failure
    // names its case.
    SCOPED_TRACE(static_cast<int>(c.border) * 2 + c.showCaption);
    form_->SetBorderStyle(c.border);
    Pump();
    // A new shape per case, built after the border change and deleted at the end, so each outline
    // is worked out for that border style alone.
    TZKTFormShape* shape = AddShape(rsElliptic);
    shape->SetShowFormCaption(c.showCaption);
    ASSERT_TRUE(shape->WindowRegion().has_value());
    const TRegion& region = *shape->WindowRegion();
    const int top = ClientTop();
    const int cw = form_->ClientWidth(), ch = form_->ClientHeight();
    const TPoint origin = form_->ClientToScreen({0, 0});
    // The region is in window coordinates, so client points are shifted by the frame on the left
    // and by the caption plus frame on top.
    const int left = origin.X - form_->Left();
    // The client area's centre is in, its corners are cut off.
    EXPECT_TRUE(region.PtInRegion(left + cw / 2, top + ch / 2));
    // Points one pixel inside the bottom-left and bottom-right corners: an ellipse leaves both
    // out.
    EXPECT_FALSE(region.PtInRegion(left + 1, form_->Height() - 2));
    EXPECT_FALSE(region.PtInRegion(form_->Width() - 2, form_->Height() - 2));
    // The strip over the client area: the title bar when it is kept.
    if (top > 0) {
      EXPECT_EQ(region.PtInRegion(3, top / 2), c.captionShown);
    }
    delete shape;
  }
}

TEST_F(FormShapeTest, EmptyShapesLeaveTheFormRectangular) {
  TZKTFormShape* shape = AddShape(rsUserRegion);  // no user region stored
  EXPECT_FALSE(shape->WindowRegion().has_value());
  // Two points make no polygon: the form keeps no region and stays rectangular.
  shape->SetPolygonShape(std::vector<TPoint>{{0, 0}, {10, 10}});  // under three points
  EXPECT_FALSE(shape->WindowRegion().has_value());
  shape->SetPolygonShape(std::vector<TPoint>{{0, 0}, {100, 0}, {0, 60}});
  // Switching to the point list makes the stored triangle the outline; its corner at client (5, 5)
  // is checked in window coordinates.
  shape->Region()->SetShape(rsPointList);
  ASSERT_TRUE(shape->WindowRegion().has_value());
  const TPoint p = form_->ClientToScreen({5, 5});
  EXPECT_TRUE(shape->WindowRegion()->PtInRegion(p.X - form_->Left(), p.Y - form_->Top()));
}

TEST_F(FormShapeTest, BitmapShapeKeepsTheKeyColouredDiscAndEnablesAgain) {
  // Without a border the window and client origins coincide, so bitmap pixels map one to one onto
  // the region.
  form_->SetBorderStyle(vcl::bsNone);
  Pump();
  TZKTFormShape* shape = AddShape(rsRect);
  vcl::TBitmap picture(60, 60);
  picture.Fill(vcl::RGBToPixel(vcl::clWhite));
  picture.Canvas()->Brush()->SetColor(vcl::clLime);
  picture.Canvas()->Pen()->SetColor(vcl::clLime);
  picture.Canvas()->Ellipse(10, 10, 50, 50);
  picture.SetPixelFormat(vcl::pf24bit);
  shape->SetBitmapShape(picture, vcl::clLime);
  EXPECT_TRUE(shape->Enabled());
  EXPECT_EQ(shape->Region()->Shape(), rsUserRegion);
  ASSERT_TRUE(shape->WindowRegion().has_value());
  EXPECT_TRUE(shape->WindowRegion()->PtInRegion(30, 30));
  // (5, 5) is in the white corner and (55, 30) lies right of the disc, whose box ends at 50.
  EXPECT_FALSE(shape->WindowRegion()->PtInRegion(5, 5));
  EXPECT_FALSE(shape->WindowRegion()->PtInRegion(55, 30));

  vcl::TBitmap blank(60, 60);
  blank.Fill(vcl::RGBToPixel(vcl::clWhite));
  // A bitmap with no key-coloured pixel yields no region: the form falls back to a rectangle, not
  // to nothing, and the shape stays enabled.
  shape->SetBitmapShape(blank, vcl::clLime);
  EXPECT_TRUE(shape->Enabled());
  EXPECT_FALSE(shape->WindowRegion().has_value());  // not invisible: rectangular
}

TEST_F(FormShapeTest, PointListFarOffTheFormIsWorkedOutOnlyWhereTheWindowIs) {
  // A vertex 400000 rows down and a traced shadow: the window gets the polygon's pixels inside
  // it, shadow included, and painting works on no more than the client area.
  const std::vector<TPoint> far{{91, 400000}, {20, 41}, {1804, 90}};
  TZKTFormShape* shape = AddShape(rsRect);
  shape->Region()->Shadow()->SetStyle(hssTracing);
  shape->Region()->Border()->SetStyle(rbRaisedpsb);
  shape->SetShowFormCaption(false);
  shape->Region()->Points()->Assign(far);
  shape->Region()->SetShape(rsPointList);
  ASSERT_TRUE(shape->WindowRegion().has_value());
  // Frame width taken as equal on both sides; the top offset is the caption strip plus the top
  // frame.
  const int frame = (form_->Width() - form_->ClientWidth()) / 2;
  const int top = form_->Height() - form_->ClientHeight() - frame;
  const int d = shape->Region()->Shadow()->Depth();
  // The expected outline: the polygon moved into the client area, joined with its copy moved by
  // the shadow depth, less the caption strip since the caption is hidden.
  TRegion expected = TRegion::CreatePolygon(far, vcl::ALTERNATE).Offset(frame, top);
  expected = TRegion::Combine(expected, expected.Offsetted(d, d), vcl::RGN_OR);
  expected = TRegion::Combine(expected, TRegion(TRect{0, 0, form_->Width(), top}), vcl::RGN_DIFF);
  // Only the part inside the window is compared, since the shape may be worked out just there.
  const TRect window{0, 0, form_->Width(), form_->Height()};
  const auto within = [&](const TRegion& r) {
    return TRegion::Combine(r, TRegion(window), vcl::RGN_AND);
  };
  EXPECT_EQ(within(*shape->WindowRegion()), within(expected));
  const TRect bounds = shape->WindowRegion()->Bounds();
  EXPECT_LE(bounds.Right, window.Right + d);
  EXPECT_LE(bounds.Bottom, window.Bottom + d);
  // A repaint with the far vertex still in place must finish.
  form_->Invalidate();
  Pump();
}

TEST_F(FormShapeTest, LeftDragOnEmptyClientAreaMovesTheFormRightDragNot) {
  // A child button over client (0, 0) to (30, 20), so (10, 10) lands on it.
  new vcl::testing::TTestButton(form_, form_, vcl::Rect(0, 0, 30, 20));
  TZKTFormShape* shape = AddShape(rsRect);
  EXPECT_EQ(HitTest({80, 50}), vcl::HTCAPTION);
  EXPECT_EQ(HitTest({10, 10}), vcl::HTCLIENT);  // the child's point stays its own
  // A right press on the caption makes empty client area answer HTCLIENT until release, so a right
  // drag cannot move the form.
  vcl::TWindowSystem::Current().SendMessage(form_->Handle(), vcl::WM_NCRBUTTONDOWN, vcl::HTCAPTION,
                                            0);
  EXPECT_EQ(HitTest({80, 50}), vcl::HTCLIENT);
  vcl::TWindowSystem::Current().SendMessage(form_->Handle(), vcl::WM_NCRBUTTONUP, vcl::HTCAPTION,
                                            0);
  EXPECT_EQ(HitTest({80, 50}), vcl::HTCAPTION);
  // With dragging off, empty client area is plain client area again.
  shape->SetFormDragable(false);
  EXPECT_EQ(HitTest({80, 50}), vcl::HTCLIENT);
}

TEST(FormShapeStreaming, PointListAndRegionDataReadBackAndDamageIsDropped) {
  TZKTFormShape source(nullptr);
  source.SetName(u"Shape");
  source.Region()->SetShape(rsPointList);
  source.Region()->Points()->AddPoint(1, 2);
  source.Region()->Points()->AddPoint(30, 4);
  source.Region()->Points()->AddPoint(5, 60);
  // An 8 by 9 rectangle stored as region data; it reads back as 48 bytes.
  source.Region()->Mask()->GetRegionData(TRegion(TRect{0, 0, 8, 9}));
  source.Region()->Mask()->BorderBmp()->SetSize(4, 3);
  source.Region()->Border()->SetStyle(rbRaisedpsb);
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(&source));
  // The streamed text is printed on failure to show what was written.
  EXPECT_NE(text.find("PointList"), std::string::npos) << text;
  EXPECT_NE(text.find("RegionData"), std::string::npos) << text;
  TZKTFormShape copy(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(text.begin(), text.end()), &copy);
  EXPECT_EQ(copy.Region()->Points()->Points(), source.Region()->Points()->Points());
  EXPECT_EQ(copy.Region()->Mask()->RegionDataSize(), 48);
  EXPECT_EQ(copy.Region()->Mask()->BorderBmp()->Width(), 4);
  EXPECT_EQ(copy.Region()->Border()->Style(), rbRaisedpsb);

  // Each stored value is damaged: a data size far above the bytes given, a short bitmap blob and a
  // point list of three numbers. The shape is still read, while the points, region data and bitmap
  // are all dropped.
  const std::string damaged =
      "object Shape: TZKTFormShape\n"
      "  Region.Shape = rsPointList\n"
      "  Region.Mask.RegionDataSize = 4000\n"
      "  Region.Mask.RegionData = {0102030405}\n"
      "  Region.Mask.BorderBmp = {00FFFFFF7F4243}\n"
      "  Region.PointList = (1 2 3)\n"
      "end\n";
  TZKTFormShape broken(nullptr);
  vcl::ReadComponentForm(std::vector<uint8_t>(damaged.begin(), damaged.end()), &broken);
  EXPECT_EQ(broken.Region()->Shape(), rsPointList);
  EXPECT_EQ(broken.Region()->Points()->Count(), 0);
  EXPECT_EQ(broken.Region()->Mask()->RegionDataSize(), 0);
  EXPECT_TRUE(broken.Region()->Mask()->BorderBmp()->Empty());
}

}  // namespace
}  // namespace zkt
