// The dock label, dock speed button and dock button dragged by injected input between simple
// panels that are dock sites: a drag clicks nothing and leaves no press behind, a short press
// clicks as ever, and a floating control docks back from its float window's caption.

#include "controls/tests/buttons_test_support.h"
#include "controls/zkt_dock_button.h"
#include "controls/zkt_dock_label.h"
#include "controls/zkt_dock_speed_button.h"
#include "controls/zkt_simple_panel.h"
#include "platform/ui/docking_float.h"

namespace zkt::testing {
namespace {

using vcl::Bounds;

class DockControlsTest : public ButtonsTest {
 protected:
  void SetUp() override {
    ButtonsTest::SetUp();
    left_ = MakeSite(Bounds(10, 10, 150, 150));
    right_ = MakeSite(Bounds(200, 10, 150, 150));
  }

  TZKTSimplePanel* MakeSite(const vcl::TRect& bounds) {
    auto* site = new TZKTSimplePanel(form_);
    site->SetParent(form_);
    site->SetBoundsRect(bounds);
    site->SetDockSite(true);
    return site;
  }

  // A press at (10, 10) of the control, dragged by (dx, dy), and let go.
  void Drag(const vcl::TControl* control, int dx, int dy) {
    Press(control, 10, 10);
    const vcl::TPoint p = control->ClientToScreen({10, 10});
    Input().MouseMove(p.X + dx, p.Y + dy);
    Release();
  }

  TZKTSimplePanel* left_ = nullptr;
  TZKTSimplePanel* right_ = nullptr;
};

template <class T>
T* Make(vcl::TComponent* owner, vcl::TWinControl* parent) {
  auto* control = new T(owner);
  control->SetParent(parent);
  control->SetCaption(u"Dock");
  if constexpr (std::is_same_v<T, TZKTDockLabel>) control->SetAutoSize(false);
  control->SetBounds(5, 5, 60, 24);
  return control;
}

TEST_F(DockControlsTest, EachDockControlIsDraggedWithoutAClickAndClicksOnAShortPress) {
  const std::function<vcl::TControl*()> makers[] = {
      [this] { return Make<TZKTDockLabel>(form_, left_); },
      [this] { return Make<TZKTDockSpeedButton>(form_, left_); },
      [this] { return Make<TZKTDockButton>(form_, left_); }};
  for (const auto& make : makers) {
    vcl::TControl* control = make();
    SCOPED_TRACE(vcl::StringToUtf8(control->ClassName()));
    int clicks = 0;
    control->OnClick = [&clicks](vcl::TObject*) { ++clicks; };

    Drag(control, 200, 40);  // onto the right-hand site
    EXPECT_EQ(control->Parent(), right_);
    EXPECT_EQ(control->BoundsRect(), Bounds(15, 45, 60, 24));
    EXPECT_EQ(clicks, 0);
    // The press the drag took over is not left showing.
    if (auto* speed = dynamic_cast<TZKTDockSpeedButton*>(control)) {
      EXPECT_NE(speed->State(), bsDown);
    }
    if (auto* button = dynamic_cast<TZKTDockButton*>(control)) {
      EXPECT_NE(button->State(), bsDown);
    }

    ClickOn(control, 10, 10);
    EXPECT_EQ(clicks, 1);
    delete control;
  }
}

TEST_F(DockControlsTest, AFloatingDockButtonDocksBackFromItsCaptionAndKeepsItsFloatCaption) {
  auto* button = Make<TZKTDockButton>(form_, left_);
  button->SetFloatCaption(u"Tools");
  Drag(button, 0, 200);  // below both sites, still on the form
  ASSERT_TRUE(button->Floating());
  vcl::TDockFloatForm* window = button->FloatWindow();
  EXPECT_EQ(window->Caption(), u"Tools");
  const vcl::TPoint caption{window->Left() + window->Width() / 2,
                            (window->Top() + window->ClientOrigin().Y) / 2};
  Input().Click(caption.X, caption.Y);
  Input().Click(caption.X, caption.Y);
  Pump();
  EXPECT_EQ(button->Parent(), left_);
  EXPECT_EQ(button->BoundsRect(), Bounds(5, 5, 60, 24));
}

}  // namespace
}  // namespace zkt::testing
