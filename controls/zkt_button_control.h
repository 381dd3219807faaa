#pragma once
// The common base of the pack's check box and radio button: a glyph from the theme, from a
// strip of standard frames it builds itself or from a user strip in an image list, laid out
// with a caption; hot, pressed, focused, flat and disabled looks; mouse and focus rules.

#include <memory>

#include "controls/zkt_custom_panel.h"
#include "core/zkt_button_styles.h"
#include "core/zkt_graph_glyphs.h"
#include "platform/ui/themes/theme_services.h"

namespace vcl {
class TBitmap;
}

namespace zkt {

class TZKTGlyphTextLayout;
class TZKT3DCaption;

enum TZKTGlyphTextFocusStyle { fcControl, fcText, fcGlyph, fcGlyphText, fcNone };
VCL_ENUM_IDENTS(TZKTGlyphTextFocusStyle, fcControl, fcText, fcGlyph, fcGlyphText, fcNone)

// Where glyph and caption were last drawn.
struct TZKTWhereRect {
  vcl::TRect CompleteRect, TextRect, GlyphRect, ArrowRect;
};

class TZKTButtonControl : public TZKTCustomPanel,
                          public IZKTFaceControllerEditable,
                          public IZKTFaceControllerPressable {
  VCL_DECLARE_CLASS(TZKTButtonControl)

  explicit TZKTButtonControl(vcl::TComponent* owner);
  ~TZKTButtonControl() override;

  TZKTGlyphTextLayout* Alignment() const { return alignment_.get(); }
  void SetAlignment(const TZKTGlyphTextLayout* value);
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value);
  bool DownGlyph() const { return down_ctrl_state_; }
  void SetDownGlyph(bool value);
  void SetAutoSize(bool value) override;
  bool UseBitmap() const { return use_bitmap_; }
  void SetUseBitmap(bool value);
  bool GlyphFlat() const { return glyph_flat_; }
  void SetGlyphFlat(bool value);
  TZKTGlyphTextFocusStyle FocusStyle() const { return focus_style_; }
  void SetFocusStyle(TZKTGlyphTextFocusStyle value);
  vcl::TColor FocusColor() const { return focus_color_; }
  void SetFocusColor(vcl::TColor value);
  bool UseFocusColor() const { return use_focus_color_; }
  void SetUseFocusColor(bool value);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool value) { read_only_ = value; }
  bool MultiLine() const { return multi_line_; }
  void SetMultiLine(bool value);
  int GlyphSize() const { return glyph_size_; }
  void SetGlyphSize(int value);
  vcl::TColor GlyphTransparentColor() const { return transparent_color_; }
  void SetGlyphTransparentColor(vcl::TColor value);
  bool GlyphTransparent() const { return glyph_transparent_; }
  void SetGlyphTransparent(bool value);

  // The glyph strip and the width of one of its cells.
  const vcl::TBitmap& GlyphStrip() const { return *glyph_; }
  int CellWidth() const { return internal_; }
  const TZKTWhereRect& ItemPositions() const { return item_positions_; }
  bool Down() const { return down_; }
  // The image link names no picture the list holds.
  bool IMLEmpty() const;

  // IZKTFaceControllerEditable, IZKTFaceControllerPressable
  bool IsModified() const override { return false; }
  bool IsReadOnly() const override { return read_only_; }
  bool HasError() const override { return false; }
  bool IsPressed() const override { return down_; }

  virtual bool GetChecked() const = 0;
  virtual void SetChecked(bool value) = 0;
  virtual bool CanModify() const { return !read_only_; }
  // The strip holds pressed cells.
  virtual bool HasDownGlyph() const { return down_ctrl_state_; }
  virtual void AutoSizeControl();
  virtual void LoadGlyphs() = 0;

  // Paints the whole control; state is handed to the glyph choice (0: the control's own).
  void PaintToControl(int state);
  // While set, changes do not invalidate.
  void UpDateNow(bool enabled) { updating_ = enabled; }
  bool Updating() const { return updating_; }
  // The text colour of the caption.
  virtual vcl::TColor TextColor() const;

  vcl::TNotifyEvent OnChange;

  void GetChange(vcl::TObject* sender) override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  void CreateWnd() override;
  void Paint() override;
  bool CanAutoSize(int& newWidth, int& newHeight) override;
  void MouseDown(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void MouseUp(vcl::TMouseButton button, vcl::TShiftState shift, int x, int y) override;
  void KeyDown(uint16_t& key, vcl::TShiftState shift) override;
  void KeyUp(uint16_t& key, vcl::TShiftState shift) override;
  void DoEnter() override;
  void DoExit() override;
  void MouseEnter() override;
  void MouseExit() override;
  void BoundsChanged(bool sized) override;
  void Loaded() override;

  // A full press and release of the left button inside the control, or of the space bar.
  virtual void UserClick() = 0;
  // The caption's accelerator was typed.
  virtual void Accelerator() = 0;
  // Lays out (paint false: measures) glyph and caption; glyphRect goes out as the measured
  // or focus rectangle.
  virtual void DrawControl(vcl::TCanvas& canvas, bool paint, vcl::TRect& glyphRect, int state);
  virtual void DrawItems(vcl::TCanvas& canvas, bool paint, vcl::TRect& glyphRect,
                         const vcl::TRect& area, TZKTDrawTextStyles extFlags, unsigned format);
  // Draws the themed glyph into the last glyph rectangle.
  virtual void PaintGlyph(vcl::TCanvas& canvas, int state) = 0;
  // The strip cell (or themed index) for the current look; state as for PaintToControl.
  virtual int GlyphIndex(int state) const = 0;
  // The area glyph and caption are laid out in.
  virtual vcl::TRect LayoutArea() const;
  // Where the focus frame goes for the laid-out rectangle the focus style chose (empty: none).
  virtual vcl::TRect FocusFrameRect(const vcl::TRect& result) const;
  // The focus frame around rect, in FocusColor when asked.
  void DrawFocusFrame(vcl::TCanvas& canvas, const vcl::TRect& rect);
  // Draws the standard strip: count cells of GlyphSize, each drawn by cellFlags(i) with the
  // platform's frame-control primitive; with Flat the set is drawn twice.
  void BuildStandardStrip(int count, unsigned (*cellFlags)(int));
  // Copies the user strip; cells is how many cells it holds.
  void LoadUserStrip(int cells);
  // Sets the cell size from the themed element.
  void UseThemedCellSize(vcl::TThemedPart part);
  // Repaints the glyph after a state change.
  void RepaintGlyph();
  // Changes from a setter: re-measure, then invalidate unless updating.
  void Changed() { GetChange(nullptr); }
  bool ClicksDisabled() const { return clicks_disabled_; }
  // Runs action with clicks suppressed.
  template <typename F>
  void WithoutClicks(F action) {
    const bool was = clicks_disabled_;
    clicks_disabled_ = true;
    if (Survives(action)) clicks_disabled_ = was;
  }
  TZKTGlyphTransparency StripTransparency() const;
  bool UsesUserStrip() const;
  void SetGlyphHeight(int value) { glyph_height_ = value; }
  int GlyphHeight() const { return glyph_height_; }
  void StoreItemPositions(const TZKTGlyphTextRects& rects);

 private:
  void DialogChar(vcl::TMessage& message);
  void EndPress();
  // Remembers the look the strip was built for.
  void MarkStrip();

  std::unique_ptr<TZKTGlyphTextLayout> alignment_;
  bool down_ctrl_state_ = false;
  bool down_ = false;
  bool key_down_ = false;
  bool auto_sizing_ = false;
  bool use_bitmap_ = false;
  bool clicks_disabled_ = false;
  bool glyph_flat_ = false;
  std::unique_ptr<TZKT3DCaption> font3d_;
  TZKTGlyphTextFocusStyle focus_style_ = fcText;
  vcl::TColor focus_color_ = 0x808080;
  bool use_focus_color_ = false;
  bool read_only_ = false;
  bool multi_line_ = true;
  std::unique_ptr<vcl::TBitmap> glyph_;
  int internal_ = 0;
  bool strip_flat_ = false;
  bool strip_themed_ = false;
  int glyph_size_ = 13;
  int glyph_height_ = 13;
  vcl::TColor transparent_color_ = 0x008080;
  bool updating_ = false;
  bool glyph_transparent_ = false;
  TZKTWhereRect item_positions_;
};

}  // namespace zkt
