// The themed look: flat faces with rounded corners and a soft top-to-bottom gradient, a green
// accent for hot, pressed and chosen states, and thin glyphs.
#include <algorithm>

#include "platform/graphics/region.h"
#include "platform/ui/themes/theme_glyphs.h"
#include "platform/ui/themes/theme_painter.h"

namespace vcl::themes {
namespace {

using P = TThemedPart;
using S = TThemedState;

// Colours for one state of a face: the one-pixel outline, and the first and last rows of the
// vertical gradient that Face paints inside it.
struct TFace {
  TColor Border;
  TColor Top;
  TColor Bottom;
};

// The accent marks hot and chosen things: borders, check marks, tab and list highlights. The dark
// variant is used for pressed states.
constexpr TColor kAccent = RGB(46, 139, 87);
constexpr TColor kAccentDark = RGB(30, 100, 60);
constexpr TColor kInk = RGB(52, 58, 64);
constexpr TColor kInkDisabled = RGB(160, 166, 172);
constexpr TColor kWell = RGB(255, 255, 255);
constexpr TColor kPanel = RGB(238, 241, 244);
constexpr TColor kCloseRed = RGB(196, 58, 48);

// Normal falls out of the switch to the final return. Focused shares Normal's gradient and differs
// only in its accent border.
TFace FaceFor(S state) {
  switch (state) {
    case S::Hot:
      return {kAccent, RGB(236, 250, 241), RGB(196, 235, 210)};
    case S::Pressed:
      return {kAccentDark, RGB(170, 220, 188), RGB(140, 200, 162)};
    case S::Disabled:
      return {RGB(196, 200, 204), RGB(242, 243, 244), RGB(242, 243, 244)};
    case S::Focused:
      return {kAccent, RGB(250, 251, 252), RGB(222, 227, 232)};
    case S::Normal:
      break;
  }
  return {RGB(128, 136, 144), RGB(250, 251, 252), RGB(222, 227, 232)};
}

// Moves each channel num/den of the way from a to b, truncating toward zero. Mix(kAccent, white,
// 3, 4) gives 46 + 209*3/4 = 202, 139 + 116*3/4 = 226 and 87 + 168*3/4 = 213.
TColor Mix(TColor a, TColor b, int num, int den) {
  const auto channel = [&](int ca, int cb) { return ca + (cb - ca) * num / den; };
  return RGB(channel(GetRValue(a), GetRValue(b)), channel(GetGValue(a), GetGValue(b)),
             channel(GetBValue(a), GetBValue(b)));
}

void Fill(TCanvas& canvas, const TRect& r, TColor color) {
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.FillRect(r);
}

// A rounded face: the gradient inside a rounded outline of one pixel.
void Face(TCanvas& canvas, const TRect& r, const TFace& face, int radius = 3) {
  // An empty rectangle draws nothing. The corner size is capped by the rectangle, so a 4 x 20 face
  // with radius 3 uses a corner of 4, not 6.
  if (r.IsEmpty()) return;
  const int corner = std::min({2 * radius, r.Width(), r.Height()});
  canvas.SaveState();
  // Intersects the current clip with the rounded shape, so the square rows below are cut off at
  // the corners and never go beyond the caller's own clip.
  canvas.CombineClipRegion(TRegion::CreateRoundRect(r, corner, corner), RGN_AND);
  const int rows = r.Height();
  // One fill per pixel row. Row y takes (y - Top)/(rows - 1) of the way from Top to Bottom, so the
  // first row is exactly face.Top and the last exactly face.Bottom; max(1, ...) avoids dividing by
  // zero for a one-row face.
  for (int y = r.Top; y < r.Bottom; ++y)
    Fill(canvas, Rect(r.Left, y, r.Right, y + 1),
         Mix(face.Top, face.Bottom, y - r.Top, std::max(1, rows - 1)));
  // The clip is restored before the outline is drawn, so the outline is clipped only by the
  // caller's clip and not by the rounded region.
  canvas.RestoreState();
  canvas.SaveState();
  canvas.Pen()->SetColor(face.Border);
  // A clear brush makes RoundRect draw only the outline and keeps the gradient just painted.
  canvas.Brush()->SetStyle(bsClear);
  canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, corner, corner);
  canvas.RestoreState();
}

// A flat outline of one colour with a solid inside.
void Box(TCanvas& canvas, const TRect& r, TColor border, TColor inside, int radius = 2) {
  // Equal top and bottom colours turn the gradient into a solid fill.
  Face(canvas, r, {border, inside, inside}, radius);
}

TColor InkFor(S state) {
  return state == S::Disabled ? kInkDisabled : kInk;
}

TGlyph CaptionGlyph(P part) {
  switch (part) {
    case P::CaptionMinButton:
      return glyphs::kMinimize;
    case P::CaptionMaxButton:
      return glyphs::kMaximize;
    case P::CaptionRestoreButton:
      return glyphs::kRestore;
    case P::CaptionHelpButton:
      return glyphs::kHelp;
    default:
      return glyphs::kClose;
  }
}

TGlyph ArrowGlyph(P part) {
  switch (part) {
    case P::ScrollArrowUp:
      return glyphs::kArrowUp;
    case P::ScrollArrowDown:
      return glyphs::kArrowDown;
    case P::ScrollArrowLeft:
      return glyphs::kArrowLeft;
    default:
      return glyphs::kArrowRight;
  }
}

// These four parts turn red when hot or pressed in CaptionButton; the other caption buttons get an
// ordinary face instead.
bool IsCloseButton(P part) {
  return part == P::CaptionCloseButton || part == P::SmallCaptionCloseButton ||
         part == P::ToolTipCloseButton || part == P::ExplorerBarClose;
}

// A square box centred in r for check boxes and radio buttons.
TRect MarkBox(const TRect& r) {
  // Centres the largest square that fits. r = (8,6,40,30) is 32 x 24, so side is 24 and the box is
  // (12,6,36,30).
  const int side = std::min(r.Width(), r.Height());
  return Bounds(r.Left + (r.Width() - side) / 2, r.Top + (r.Height() - side) / 2, side, side);
}

void CheckMark(TCanvas& canvas, const TThemedElementDetails& d, const TRect& r, bool round) {
  const TRect box = MarkBox(r);
  const bool chosen = d.Check != TThemedCheck::Unchecked;
  const TFace face = FaceFor(d.State);
  // Disabled boxes always keep the face colour. Among enabled ones only a chosen box turns white,
  // so the accent mark stands out on it.
  const TColor inside = d.State == S::Disabled ? face.Top : chosen ? kWell : face.Top;
  Box(canvas, box, chosen && d.State != S::Disabled ? kAccent : face.Border, inside,
      round ? box.Width() / 2 : 2);
  if (!chosen) return;
  // A mixed radio button counts as chosen and shows the dot; only check boxes tell Mixed apart,
  // using their own glyph.
  const TColor ink = d.State == S::Disabled ? kInkDisabled : kAccent;
  if (round)
    DrawGlyph(canvas, box, glyphs::kDot, ink);
  else
    DrawGlyph(canvas, box,
              d.Check == TThemedCheck::Mixed ? TGlyph(glyphs::kMixed) : TGlyph(glyphs::kCheck),
              ink);
}

// Six square dots in a triangle against the bottom-right corner.
void GripDots(TCanvas& canvas, const TRect& r) {
  // The brush is set without SaveState, so the canvas keeps this solid grey brush after the call.
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(RGB(150, 158, 166));
  // Row 0 has one dot (column 2), row 1 two and row 2 three. The dots are 2 x 2 on a 4-pixel
  // pitch, and the corner dot sits at (Right - 4, Bottom - 4).
  for (int row = 0; row < 3; ++row)
    for (int col = 2 - row; col < 3; ++col)
      canvas.FillRect(Bounds(r.Right - 12 + 4 * col, r.Bottom - 12 + 4 * row, 2, 2));
}

// Hot, pressed and chosen states show a face; the normal state shows nothing.
// A tab: an outline open towards the page, the active one in the pane's colour with an accent
// along its outer edge, the others a shade darker.
void Tab(TCanvas& canvas, const TThemedElementDetails& d, const TRect& r) {
  // Pressed is the active tab here. It takes kPanel, the colour TabPane fills with, while hot tabs
  // are lighter and the rest darker.
  const TColor line = d.State == S::Disabled ? RGB(214, 218, 222) : RGB(184, 190, 198);
  const TColor fill = d.State == S::Pressed ? kPanel
                      : d.State == S::Hot   ? RGB(246, 248, 250)
                                            : RGB(222, 226, 230);
  Fill(canvas, r, fill);
  const int L = r.Left, T = r.Top, R = r.Right, B = r.Bottom;
  const bool top = d.Part == P::TabItem, bottom = d.Part == P::TabItemBottom;
  const bool left = d.Part == P::TabItemLeft, right = d.Part == P::TabItemRight;
  // Each line is skipped on the side facing the page: a top tab has no bottom line and a left tab
  // no right line.
  if (!bottom) Fill(canvas, Rect(L, T, R, T + 1), line);
  if (!top) Fill(canvas, Rect(L, B - 1, R, B), line);
  if (!right) Fill(canvas, Rect(L, T, L + 1, B), line);
  if (!left) Fill(canvas, Rect(R - 1, T, R, B), line);
  // Only the active, pressed tab gets the accent. It is 2 pixels thick on the outer edge and
  // shortened by a pixel at each end, so it stays between the side lines.
  if (d.State != S::Pressed) return;
  const TRect accent = top      ? Rect(L + 1, T, R - 1, T + 2)
                       : bottom ? Rect(L + 1, B - 2, R - 1, B)
                       : left   ? Rect(L, T + 1, L + 2, B - 1)
                                : Rect(R - 2, T + 1, R, B - 1);
  Fill(canvas, accent, kAccent);
}

void QuietButton(TCanvas& canvas, const TThemedElementDetails& d, const TRect& r) {
  // Checked looks pressed and Focused looks hot. Normal, Disabled and Mixed draw nothing, so the
  // surface beneath shows through.
  if (d.State == S::Pressed || d.Check == TThemedCheck::Checked)
    Face(canvas, r, FaceFor(S::Pressed));
  else if (d.State == S::Hot || d.State == S::Focused)
    Face(canvas, r, FaceFor(S::Hot));
}

class TFlatPainter : public TThemePainter {
 public:
  void Draw(TCanvas& canvas, const TThemedElementDetails& d, const TRect& r) const override {
    switch (d.Part) {
      case P::PushButton:
        Face(canvas, r, FaceFor(d.State));
        // Focus adds a second, pale box 2 pixels inside the face with an accent border, on top of
        // the focused face.
        if (d.State == S::Focused) Box(canvas, InflateRect(r, -2, -2), kAccent, RGB(240, 248, 243));
        return;
      case P::ToolButton:
        QuietButton(canvas, d, r);
        return;
      case P::ComboDropDown:
        // At rest only the arrow is drawn; every other state, including Disabled and Focused, gets
        // a face with a radius of 2.
        if (d.State != S::Normal) Face(canvas, r, FaceFor(d.State), 2);
        DrawGlyph(canvas, r, glyphs::kArrowDown, InkFor(d.State));
        return;
      case P::CheckBox:
        CheckMark(canvas, d, r, false);
        return;
      case P::RadioButton:
        CheckMark(canvas, d, r, true);
        return;
      case P::GroupBox: {
        // An outline only: the caption and the children stand on the control's own colour.
        const int corner = std::min({8, r.Width(), r.Height()});
        canvas.SaveState();
        canvas.Pen()->SetColor(d.State == S::Disabled ? RGB(222, 226, 230) : RGB(184, 190, 198));
        canvas.Brush()->SetStyle(bsClear);
        canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, corner, corner);
        canvas.RestoreState();
        return;
      }
      case P::ScrollArrowUp:
      case P::ScrollArrowDown:
      case P::ScrollArrowLeft:
      case P::ScrollArrowRight:
        // The panel fill goes under the arrow in every state, so only hot and pressed arrows show
        // a face.
        Fill(canvas, r, kPanel);
        if (d.State == S::Hot || d.State == S::Pressed) Face(canvas, r, FaceFor(d.State), 2);
        DrawGlyph(canvas, r, ArrowGlyph(d.Part), InkFor(d.State));
        return;
      case P::ScrollThumbHorz:
      case P::ScrollThumbVert: {
        const TColor shade = d.State == S::Pressed ? kAccentDark
                             : d.State == S::Hot   ? kAccent
                                                   : RGB(176, 184, 192);
        Fill(canvas, r, kPanel);
        // The bar is inset 3 pixels across the thumb's thickness and not along its length. Radius
        // 4 rounds its ends.
        const TRect bar =
            d.Part == P::ScrollThumbHorz ? InflateRect(r, 0, -3) : InflateRect(r, -3, 0);
        Box(canvas, bar, shade, shade, 4);
        return;
      }
      case P::ScrollTrackHorz:
      case P::ScrollTrackVert:
      case P::ScrollSizeBox:
        Fill(canvas, r, d.State == S::Pressed ? RGB(214, 220, 226) : kPanel);
        return;
      case P::TrackBarTrack:
      case P::TrackBarTrackVert:
        // Disabled tracks lose their darker well and show the plain panel colour inside the
        // outline.
        Box(canvas, r, RGB(176, 184, 192), d.State == S::Disabled ? kPanel : RGB(214, 220, 226), 2);
        return;
      case P::TrackBarThumb:
      case P::TrackBarThumbVert:
        Face(canvas, r, FaceFor(d.State), 4);
        return;
      case P::StatusBar:
        Fill(canvas, r, kPanel);
        canvas.Brush()->SetColor(RGB(200, 206, 212));
        // Fill has already made the brush solid; only the colour changes for the one-pixel line
        // along the top.
        canvas.FillRect(Rect(r.Left, r.Top, r.Right, r.Top + 1));
        return;
      case P::StatusPane:
        // A one-pixel separator on the pane's right edge, stopping 2 pixels short of the top and
        // bottom.
        Fill(canvas, Rect(r.Right - 1, r.Top + 2, r.Right, r.Bottom - 2), RGB(200, 206, 212));
        return;
      case P::StatusPaneLast:
        // No separator: the grip closes the bar.
        return;
      case P::StatusGrip:
      case P::SizeGrip:
        GripDots(canvas, r);
        return;
      case P::TabItem:
      case P::TabItemBottom:
      case P::TabItemLeft:
      case P::TabItemRight:
        Tab(canvas, d, r);
        return;
      case P::TabPane:
        // The active tab shares the pane's colour, so the two read as one sheet.
        Box(canvas, r, RGB(184, 190, 198), kPanel, 0);
        return;
      case P::ScrollGripperHorz:
      case P::ScrollGripperVert: {
        // Three dots along the thumb's middle.
        const bool horz = d.Part == P::ScrollGripperHorz;
        const TColor ink =
            d.State == S::Pressed || d.State == S::Hot ? RGB(255, 255, 255) : RGB(110, 118, 126);
        // Dots are 2 x 2 and 3 pixels apart around the centre. In an 8 x 8 square the centre is
        // (4,4), so a vertical gripper gets dots at rows 0, 3 and 6, columns 3 and 4.
        const TPoint c = {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
        for (int i = -1; i <= 1; ++i)
          Fill(canvas,
               horz ? Bounds(c.X - 1 + 3 * i, c.Y - 1, 2, 2)
                    : Bounds(c.X - 1, c.Y - 1 + 3 * i, 2, 2),
               ink);
        return;
      }
      case P::TrackBarThumbDown:
      case P::TrackBarThumbUp:
      case P::TrackBarThumbRight:
      case P::TrackBarThumbLeft: {
        const TFace face = FaceFor(d.State);
        const auto outline = PointedThumbOutline(d.Part, r);
        canvas.SaveState();
        canvas.Pen()->SetColor(face.Border);
        canvas.Brush()->SetStyle(bsSolid);
        // The pointed thumb is solid, filled with the face's bottom colour rather than a gradient.
        canvas.Brush()->SetColor(face.Bottom);
        canvas.Polygon(outline);
        canvas.RestoreState();
        return;
      }
      case P::ProgressBar:
      case P::ProgressBarVert:
        Box(canvas, r, RGB(176, 184, 192), RGB(230, 234, 238), 3);
        return;
      case P::ProgressChunk:
      case P::ProgressChunkVert:
        // The chunk uses a fixed green gradient whatever its state.
        Face(canvas, r, {kAccentDark, RGB(96, 190, 132), kAccent}, 2);
        return;
      case P::CaptionMinButton:
      case P::CaptionMaxButton:
      case P::CaptionRestoreButton:
      case P::CaptionCloseButton:
      case P::CaptionHelpButton:
      case P::SmallCaptionCloseButton:
      case P::ToolTipCloseButton:
      case P::ExplorerBarClose:
        CaptionButton(canvas, d, r);
        return;
      case P::CaptionBlankButton:
        // At rest only an outline on the title bar, so what the button draws shows through.
        if (d.State == S::Hot || d.State == S::Pressed) {
          Face(canvas, r, FaceFor(d.State));
        } else {
          canvas.SaveState();
          canvas.Pen()->SetColor(FaceFor(d.State).Border);
          canvas.Brush()->SetStyle(bsClear);
          const int corner = std::min({6, r.Width(), r.Height()});
          canvas.RoundRect(r.Left, r.Top, r.Right, r.Bottom, corner, corner);
          canvas.RestoreState();
        }
        return;
      case P::ExplorerBarPin:
        // The check is cleared so a checked pin does not get the pressed face. Its state shows
        // only through the glyph and its dark accent colour.
        QuietButton(canvas, {d.Part, d.State, TThemedCheck::Unchecked}, r);
        DrawGlyph(
            canvas, r,
            d.Check == TThemedCheck::Checked ? TGlyph(glyphs::kPinDown) : TGlyph(glyphs::kPinUp),
            d.Check == TThemedCheck::Checked ? kAccentDark : InkFor(d.State));
        return;
      case P::HeaderItem: {
        // At rest the header gets its own white-to-grey face; other states use the shared faces.
        // The radius of 0 keeps the corners square so neighbouring headers meet.
        const TFace face = d.State == S::Normal
                               ? TFace{RGB(200, 206, 212), kWell, RGB(240, 243, 246)}
                               : FaceFor(d.State);
        Fill(canvas, r, face.Top);
        Face(canvas, r, face, 0);
        return;
      }
      case P::EditFrame: {
        const TColor border = d.State == S::Disabled                       ? RGB(196, 200, 204)
                              : d.State == S::Focused || d.State == S::Hot ? kAccent
                                                                           : RGB(128, 136, 144);
        // FrameRect outlines with the brush colour and leaves the inside untouched. Hot and
        // focused frames both take the accent.
        canvas.Brush()->SetColor(border);
        canvas.FrameRect(r);
        return;
      }
      case P::ListItem: {
        if (d.State != S::Hot && d.State != S::Pressed) return;
        // Hot gives Mix(kAccent, white, 3, 4) = (202, 226, 213); pressed moves only halfway to
        // white, giving (150, 197, 171). Both show the accent border.
        const TColor fill = d.State == S::Pressed ? Mix(kAccent, RGB(255, 255, 255), 2, 4)
                                                  : Mix(kAccent, RGB(255, 255, 255), 3, 4);
        Box(canvas, r, kAccent, fill, 2);
        return;
      }
    }
  }

  // Insets match the border width plus the rounding each look draws. A PushButton of (0,0,80,24)
  // leaves (3,3,77,21), and parts not listed keep their full bounds.
  TRect ContentRect(const TThemedElementDetails& d, const TRect& bounds) const override {
    switch (d.Part) {
      case P::PushButton:
      case P::HeaderItem:
      case P::GroupBox:
      case P::TrackBarTrack:
      case P::TrackBarTrackVert:
        return InflateRect(bounds, -3, -3);
      case P::ProgressBar:
      case P::ProgressBarVert:
      case P::TabPane:
        return InflateRect(bounds, -2, -2);
      case P::EditFrame:
      case P::ToolButton:
      case P::StatusPane:
      case P::StatusPaneLast:
        return InflateRect(bounds, -1, -1);
      default:
        return bounds;
    }
  }

  // Same rule as InkFor: only Disabled changes the colour.
  TColor TextColor(const TThemedElementDetails& d) const override { return InkFor(d.State); }

 private:
  static void CaptionButton(TCanvas& canvas, const TThemedElementDetails& d, const TRect& r) {
    // Close buttons turn into a solid red box with white glyphs when hot or pressed. Other caption
    // buttons take the shared face, and at rest any button shows only its glyph.
    const bool close = IsCloseButton(d.Part);
    TColor ink = InkFor(d.State);
    if (close && (d.State == S::Hot || d.State == S::Pressed)) {
      // Pressed darkens the red a quarter of the way to black: 196 - 49 = 147, 58 - 14 = 44 and 48
      // - 12 = 36.
      const TColor red = d.State == S::Pressed ? Mix(kCloseRed, RGB(0, 0, 0), 1, 4) : kCloseRed;
      Box(canvas, r, red, red, 3);
      ink = RGB(255, 255, 255);
    } else if (d.State == S::Hot || d.State == S::Pressed) {
      Face(canvas, r, FaceFor(d.State));
    }
    DrawGlyph(canvas, r, CaptionGlyph(d.Part), ink);
  }
};

}  // namespace

const TThemePainter& FlatPainter() {
  // Built once on first use; every call returns the same instance.
  static const TFlatPainter painter;
  return painter;
}

}  // namespace vcl::themes
