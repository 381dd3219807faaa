#pragma once
// A fill panel under a caption bar that folds it: a click on the bar, or Space or Enter while
// the panel has the focus, folds the panel to its bar or opens it to ExpandedHeight, in
// AnimationSteps steps of AnimationInterval milliseconds on the pack's timer. Each fold asks
// OnCollapsing or OnExpanding first and reports OnCollapsed or OnExpanded once the height is
// reached. In a caption panel group the group may refuse the fold or close the other panels.

#include <cstdint>
#include <functional>
#include <memory>

#include "controls/zkt_caption_panel_bar.h"
#include "controls/zkt_custom_panel_fill.h"

namespace zkt {

class TZKTCustomCaptionPanelGroup;
class TZKTTimer;

// (Sender, AllowChange): a handler that clears AllowChange keeps the panel as it is.
using TZKTFoldingEvent = std::function<void(vcl::TObject* sender, bool& allowChange)>;

class TZKTCustomCaptionPanel : public TZKTCustomPanelFill {
  VCL_DECLARE_CLASS(TZKTCustomCaptionPanel)
  explicit TZKTCustomCaptionPanel(vcl::TComponent* owner);
  ~TZKTCustomCaptionPanel() override;

  // Folded, or folding. Setting it folds or opens the panel as a click does (read from a form
  // file it applies at once, without events, once loaded).
  bool Collapsed() const { return collapsed_; }
  void SetCollapsed(bool value);
  // The open height; an open panel's height changes follow it.
  int ExpandedHeight() const { return expanded_height_; }
  void SetExpandedHeight(int value);
  // 0 folds at once.
  int AnimationSteps() const { return animation_steps_; }
  void SetAnimationSteps(int value);
  int AnimationInterval() const { return animation_interval_; }
  void SetAnimationInterval(int value);
  // The bar's height; 0 takes the font's height plus 8.
  int CaptionHeight() const { return caption_height_; }
  void SetCaptionHeight(int value);
  int RealCaptionHeight() const;
  // The height of the folded panel: the bar inside the bevel.
  int FoldedHeight() const;
  vcl::TRect CaptionRect() const;
  bool Animating() const;

  // Folds an open panel or opens a folded one; false when a handler or the group refused or
  // the panel went away.
  bool Toggle();

  TZKTFoldingEvent OnCollapsing;
  vcl::TNotifyEvent OnCollapsed;
  TZKTFoldingEvent OnExpanding;
  vcl::TNotifyEvent OnExpanded;

  void Dispatch(vcl::TMessage& message) override;
  // A changed bevel keeps a folded panel as high as its bar.
  void GetChange(vcl::TObject* sender) override;

 protected:
  void Loaded() override;
  void Paint() override;
  // The bar shows the caption.
  void PaintCaption(const vcl::TRect&, TZKTAlignment) override {}
  void AdjustClientRect(vcl::TRect& rect) override;
  void BoundsChanged(bool sized) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseMove(vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseExit() override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void DoEnter() override;
  void DoExit() override;

 private:
  friend class TZKTCustomCaptionPanelGroup;

  TZKTCustomCaptionPanelGroup* Group() const;
  bool Loading() const;
  // Asks the group and the handler, then starts the fold; false when refused or freed.
  bool Fold(bool collapse);
  // Folds or opens at once, asking and reporting nothing: a stored state, or the group's rule
  // applied once loaded.
  void ApplyFold(bool collapse);
  void StartAnimation();
  void AnimationTick();
  // Stops the timer and reports the fold; false when the handler freed the panel.
  bool FinishFold();
  void SetBarState(TZKTCaptionBarState state);
  int TargetHeight() const;
  // Sets the height as the panel's own step, which ExpandedHeight does not follow; false when
  // a resize handler freed the panel.
  bool SetOwnHeight(int value);
  void BarHeightChanged();

  bool collapsed_ = false;
  int expanded_height_ = 0;
  int animation_steps_ = 6;
  int animation_interval_ = 15;
  int caption_height_ = 0;
  mutable int measured_caption_height_ = -1;
  std::unique_ptr<TZKTTimer> timer_;
  int from_height_ = 0;
  int step_ = 0;
  int steps_ = 0;
  bool own_height_ = false;
  bool pressed_ = false;
  TZKTCaptionBarState bar_state_ = TZKTCaptionBarState::Normal;
};

class TZKTCaptionPanel : public TZKTCustomCaptionPanel {
  VCL_DECLARE_CLASS(TZKTCaptionPanel)
  explicit TZKTCaptionPanel(vcl::TComponent* owner);
};

}  // namespace zkt
