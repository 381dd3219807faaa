// Headless windowing: a full repaint of a form holding 200 nested controls, and the time from
// an injected click to the repainted frame.
#include <benchmark/benchmark.h>

#include "platform/backend/headless/headless_session.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/form.h"
#include "platform/ui/graphic_control.h"

namespace {

using namespace vcl;

// A windowed control that accepts child controls and paints itself as a filled rectangle with a
// black border.
class TBenchPanel : public TCustomControl {
 public:
  TBenchPanel(TComponent* owner, TWinControl* parent, const TRect& bounds, TColor color)
      : TCustomControl(owner), color_(color) {
    SetParent(parent);
    SetBoundsRect(bounds);
    // csAcceptsControls is added so that the nested panels and labels can take this panel as their
    // parent.
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  }

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(color_);
    Canvas()->FillRect(ClientRect());
    Canvas()->Pen()->SetColor(clBlack);
    Canvas()->Rectangle(ClientRect());
  }

 private:
  TColor color_;
};

class TBenchLabel : public TGraphicControl {
 public:
  TBenchLabel(TComponent* owner, TWinControl* parent, const TRect& bounds)
      : TGraphicControl(owner) {
    SetParent(parent);
    SetBoundsRect(bounds);
  }
  // The field is public so that the click handler in BM_ClickToPaint can switch it before it
  // invalidates the label.
  TColor Color = clNavy;

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(Color);
    Canvas()->FillRect(ClientRect());
    Canvas()->Font()->SetColor(clWhite);
    Canvas()->SetBackgroundMode(bmTransparent);
    Canvas()->TextOut(2, 2, u"Label");
  }
};

// 20 panels, each holding 4 nested panels with 2 labels each: 20 + 80 + 160 = 260 controls.
TForm* BuildForm(TBenchLabel** first_label) {
  auto* form = new TForm(Application);
  form->SetBorderStyle(bsNone);
  form->SetBoundsRect(Rect(0, 0, 1000, 800));
  for (int p = 0; p < 20; ++p) {
    // The outer panels form a grid of five columns with a 200-pixel pitch: p = 7 is placed at
    // (400, 200).
    auto* outer = new TBenchPanel(form, form, Bounds(p % 5 * 200, p / 5 * 200, 196, 196), clSilver);
    for (int q = 0; q < 4; ++q) {
      auto* inner =
          new TBenchPanel(form, outer, Bounds(q % 2 * 96 + 2, q / 2 * 96 + 2, 92, 92), clTeal);
      for (int l = 0; l < 2; ++l) {
        auto* label = new TBenchLabel(form, inner, Bounds(4, 4 + l * 40, 80, 30));
        // The caller must pass a pointer that holds nullptr. It ends up pointing at the very first
        // label, the one in the first inner panel of the first outer panel.
        if (*first_label == nullptr) *first_label = label;
      }
    }
  }
  form->Show();
  // The form is shown and its messages processed so that the first full paint is done before any
  // timing.
  Application->ProcessMessages();
  return form;
}

void BM_FullRepaint(benchmark::State& state) {
  THeadlessSession session;
  TBenchLabel* label = nullptr;
  TForm* form = BuildForm(&label);
  for (auto _ : state) {
    form->Invalidate();
    // Only the form and its direct children, the 20 outer panels, are invalidated here.
    for (int i = 0; i < form->ControlCount(); ++i) form->Controls(i)->Invalidate();
    Application->ProcessMessages();
  }
}
BENCHMARK(BM_FullRepaint)->Unit(benchmark::kMillisecond);

void BM_ClickToPaint(benchmark::State& state) {
  THeadlessSession session;
  TBenchLabel* label = nullptr;
  BuildForm(&label);
  label->OnClick = [label](TObject*) {
    label->Color = label->Color == clNavy ? clMaroon : clNavy;
    label->Invalidate();
  };
  // The screen point 10 pixels into the label is computed once. Every click in the loop lands
  // there, and each one switches the label between navy and maroon and repaints it.
  const TPoint at = label->ClientToScreen({10, 10});
  for (auto _ : state) {
    session.Input().Click(at.X, at.Y);
    Application->ProcessMessages();
  }
}
BENCHMARK(BM_ClickToPaint)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
