// The classic look: raised and sunken edges and the frame controls of the canvas.
#include "platform/ui/themes/theme_glyphs.h"
#include "platform/ui/themes/theme_painter.h"

namespace vcl::themes {
namespace {

using P = TThemedPart;
using S = TThemedState;

// Turns the element's state into frame-control flags. State holds a single value, so at most one
// flag is set. Normal and Focused both give zero, so a focused push button differs from a normal
// one only by the focus rectangle that Draw adds.
unsigned StateFlags(const TThemedElementDetails& d) {
  unsigned flags = 0;
  if (d.State == S::Pressed) flags |= DFCS_PUSHED;
  if (d.State == S::Disabled) flags |= DFCS_INACTIVE;
  if (d.State == S::Hot) flags |= DFCS_HOT;
  return flags;
}

// Check boxes and radio buttons add their mark.
unsigned MarkFlags(const TThemedElementDetails& d, bool mixedAllowed) {
  // Mixed also counts as chosen, so it sets DFCS_CHECKED. Only callers passing mixedAllowed add
  // the three-state flag, which is why Draw shows a mixed radio button as plainly checked.
  unsigned flags = StateFlags(d);
  if (d.Check != TThemedCheck::Unchecked) flags |= DFCS_CHECKED;
  if (d.Check == TThemedCheck::Mixed && mixedAllowed) flags |= DFCS_BUTTON3STATE;
  return flags;
}

void FrameControl(TCanvas& canvas, TRect r, unsigned kind, unsigned state) {
  canvas.DrawFrameControl(r, kind, state);
}

// Works on its own copy of the rectangle. Cases that need the rectangle left inside the edge, such
// as the track bar parts in Draw, call the canvas directly instead.
void Edge(TCanvas& canvas, TRect r, unsigned edge, unsigned flags) {
  canvas.DrawEdge(r, edge, flags);
}

// Sets the brush style as well as the colour, so the fill does not depend on the style that
// earlier drawing left on the canvas.
void Fill(TCanvas& canvas, const TRect& r, TColor color) {
  canvas.Brush()->SetStyle(bsSolid);
  canvas.Brush()->SetColor(color);
  canvas.FillRect(r);
}

// Any part not listed gets the close glyph. That covers CaptionCloseButton and
// SmallCaptionCloseButton, which Draw sends here together with the other caption parts.
unsigned CaptionGlyph(P part) {
  switch (part) {
    case P::CaptionMinButton:
      return DFCS_CAPTIONMIN;
    case P::CaptionMaxButton:
      return DFCS_CAPTIONMAX;
    case P::CaptionRestoreButton:
      return DFCS_CAPTIONRESTORE;
    case P::CaptionHelpButton:
      return DFCS_CAPTIONHELP;
    default:
      return DFCS_CAPTIONCLOSE;
  }
}

// Draw calls this only for the four arrow parts, so the default case is the one for
// ScrollArrowRight.
unsigned ScrollGlyph(P part) {
  switch (part) {
    case P::ScrollArrowUp:
      return DFCS_SCROLLUP;
    case P::ScrollArrowDown:
      return DFCS_SCROLLDOWN;
    case P::ScrollArrowLeft:
      return DFCS_SCROLLLEFT;
    default:
      return DFCS_SCROLLRIGHT;
  }
}

// Returns the three sides to draw and leaves out the side facing the page. For example,
// TabItemBottom hangs below its page and so drops BF_TOP. The default case is the top tab TabItem,
// which drops BF_BOTTOM.
unsigned TabEdges(P part) {
  switch (part) {
    case P::TabItemBottom:
      return BF_LEFT | BF_BOTTOM | BF_RIGHT;
    case P::TabItemLeft:
      return BF_LEFT | BF_TOP | BF_BOTTOM;
    case P::TabItemRight:
      return BF_RIGHT | BF_TOP | BF_BOTTOM;
    default:
      return BF_LEFT | BF_TOP | BF_RIGHT;
  }
}

// A flat button that shows an edge only when hot (raised) or pressed or checked (sunken).
void FlatButton(TCanvas& canvas, const TThemedElementDetails& d, const TRect& r) {
  // The face is filled first so the edge lands on it. Pressed or Checked wins over Hot. A Mixed
  // check counts as unchecked here, so a hot mixed button gets the raised edge.
  Fill(canvas, r, clBtnFace);
  if (d.State == S::Pressed || d.Check == TThemedCheck::Checked)
    Edge(canvas, r, BDR_SUNKENOUTER, BF_RECT);
  else if (d.State == S::Hot)
    Edge(canvas, r, BDR_RAISEDINNER, BF_RECT);
}

class TClassicPainter : public TThemePainter {
 public:
  void Draw(TCanvas& canvas, const TThemedElementDetails& d, const TRect& r) const override {
    // Computed once for the plain frame-control cases. Check boxes and radio buttons use MarkFlags
    // instead, which folds these same flags in with the mark.
    const unsigned state = StateFlags(d);
    switch (d.Part) {
      case P::PushButton: {
        FrameControl(canvas, r, DFC_BUTTON, DFCS_BUTTONPUSH | state);
        if (d.State == S::Focused) {
          TRect focus = r;
          // The focus rectangle sits 4 pixels inside the button: for r = (0,0,40,20) it is
          // (4,4,36,16), clear of the button's edges.
          focus = InflateRect(focus, -4, -4);
          canvas.DrawFocusRect(focus);
        }
        return;
      }
      case P::ToolButton:
        FlatButton(canvas, d, r);
        return;
      case P::ComboDropDown:
        FrameControl(canvas, r, DFC_SCROLL, DFCS_SCROLLCOMBOBOX | state);
        return;
      case P::CheckBox:
        FrameControl(canvas, r, DFC_BUTTON, DFCS_BUTTONCHECK | MarkFlags(d, true));
        return;
      case P::RadioButton:
        FrameControl(canvas, r, DFC_BUTTON, DFCS_BUTTONRADIO | MarkFlags(d, false));
        return;
      case P::GroupBox:
        Edge(canvas, r, EDGE_ETCHED, BF_RECT);
        return;
      case P::ScrollArrowUp:
      case P::ScrollArrowDown:
      case P::ScrollArrowLeft:
      case P::ScrollArrowRight:
        FrameControl(canvas, r, DFC_SCROLL, ScrollGlyph(d.Part) | state);
        return;
      case P::ScrollThumbHorz:
      case P::ScrollThumbVert:
        Edge(canvas, r, EDGE_RAISED, BF_RECT | BF_MIDDLE);
        return;
      case P::ScrollTrackHorz:
      case P::ScrollTrackVert:
        // A pressed track, the part between the thumb and an arrow that is held down, is filled
        // dark; otherwise it takes the scroll-bar colour.
        Fill(canvas, r, d.State == S::Pressed ? cl3DDkShadow : clScrollBar);
        return;
      case P::ScrollSizeBox:
      case P::StatusBar:
        Fill(canvas, r, clBtnFace);
        return;
      case P::TrackBarTrack:
      case P::TrackBarTrackVert: {
        TRect inner = r;
        // inner is passed straight to the canvas rather than through Edge, so BF_ADJUST can leave
        // it inside the sunken edge and the window-coloured fill below covers only the well.
        canvas.DrawEdge(inner, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
        Fill(canvas, inner, clWindow);
        return;
      }
      case P::TrackBarThumb:
      case P::TrackBarThumbVert: {
        TRect inner = r;
        canvas.DrawEdge(inner, EDGE_RAISED, BF_RECT | BF_ADJUST);
        // A pressed thumb lightens to the highlight colour inside its raised edge; every other
        // state uses the button face.
        Fill(canvas, inner, d.State == S::Pressed ? clBtnHighlight : clBtnFace);
        return;
      }
      case P::StatusPane:
      case P::StatusPaneLast:
        Edge(canvas, r, BDR_SUNKENOUTER, BF_RECT);
        return;
      case P::TabItem:
      case P::TabItemBottom:
      case P::TabItemLeft:
      case P::TabItemRight:
        // Raised on every side but the one that opens into the page.
        Fill(canvas, r, clBtnFace);
        Edge(canvas, r, EDGE_RAISED, TabEdges(d.Part));
        return;
      case P::TabPane:
        Fill(canvas, r, clBtnFace);
        Edge(canvas, r, EDGE_RAISED, BF_RECT);
        return;
      case P::StatusGrip:
      case P::SizeGrip:
        // Grips ignore the state, so hot, pressed and disabled grips look alike.
        FrameControl(canvas, r, DFC_SCROLL, DFCS_SCROLLSIZEGRIP);
        return;
      case P::ProgressBar:
      case P::ProgressBarVert:
        Edge(canvas, r, BDR_SUNKENOUTER, BF_RECT | BF_MIDDLE);
        return;
      case P::ProgressChunk:
      case P::ProgressChunkVert:
        Fill(canvas, r, clHighlight);
        return;
      case P::CaptionMinButton:
      case P::CaptionMaxButton:
      case P::CaptionRestoreButton:
      case P::CaptionCloseButton:
      case P::CaptionHelpButton:
      case P::SmallCaptionCloseButton:
        FrameControl(canvas, r, DFC_CAPTION, CaptionGlyph(d.Part) | state);
        return;
      case P::CaptionBlankButton:
        // The face of the frame's own buttons, without their glyph.
        FrameControl(canvas, r, DFC_BUTTON, DFCS_BUTTONPUSH | state);
        return;
      case P::ToolTipCloseButton:
      case P::ExplorerBarClose:
        FlatButton(canvas, d, r);
        // The glyph is drawn after the flat button so it sits on top of any edge. Only its colour
        // changes when disabled.
        DrawGlyph(canvas, r, glyphs::kClose, d.State == S::Disabled ? clGrayText : clBtnText);
        return;
      case P::ExplorerBarPin:
        FlatButton(canvas, d, r);
        DrawGlyph(
            canvas, r,
            d.Check == TThemedCheck::Checked ? TGlyph(glyphs::kPinDown) : TGlyph(glyphs::kPinUp),
            d.State == S::Disabled ? clGrayText : clBtnText);
        return;
      case P::HeaderItem:
        // A pressed header is filled first because the flat sunken border does not paint the
        // middle. The raised edge in the other states fills the middle itself through BF_MIDDLE.
        if (d.State == S::Pressed) {
          Fill(canvas, r, clBtnFace);
          Edge(canvas, r, BDR_SUNKENOUTER, BF_RECT | BF_FLAT);
        } else {
          Edge(canvas, r, EDGE_RAISED, BF_RECT | BF_MIDDLE);
        }
        return;
      case P::EditFrame:
        Edge(canvas, r, EDGE_SUNKEN, BF_RECT);
        return;
      case P::ListItem:
        // Normal, Disabled and Focused items draw nothing at all, leaving whatever lies beneath
        // the item visible.
        if (d.State == S::Hot) Edge(canvas, r, BDR_RAISEDINNER, BF_RECT);
        if (d.State == S::Pressed) Edge(canvas, r, BDR_SUNKENOUTER, BF_RECT);
        return;
      case P::ScrollGripperHorz:
      case P::ScrollGripperVert: {
        // Three raised ridges across the thumb, two pixels apart.
        const bool horz = d.Part == P::ScrollGripperHorz;
        for (int i = 0; i < 3; ++i) {
          // c is where each ridge starts, 3 pixels apart around the centre. For a horizontal r
          // from x = 0 to 8 the centre is 4, so ridges start at columns 1, 4 and 7.
          const int c = (horz ? (r.Left + r.Right) / 2 : (r.Top + r.Bottom) / 2) - 3 + 3 * i;
          const TRect ridge =
              horz ? Rect(c, r.Top, c + 2, r.Bottom) : Rect(r.Left, c, r.Right, c + 2);
          // The first pixel column (horizontal) or row (vertical) of each ridge is the highlight.
          // The second fill paints the rest of the ridge in shadow, giving each ridge a
          // light-then-dark profile.
          Fill(canvas,
               Rect(ridge.Left, ridge.Top, horz ? ridge.Left + 1 : ridge.Right,
                    horz ? ridge.Bottom : ridge.Top + 1),
               clBtnHighlight);
          Fill(canvas,
               Rect(horz ? ridge.Left + 1 : ridge.Left, horz ? ridge.Top : ridge.Top + 1,
                    ridge.Right, ridge.Bottom),
               clBtnShadow);
        }
        return;
      }
      case P::TrackBarThumbDown:
      case P::TrackBarThumbUp:
      case P::TrackBarThumbRight:
      case P::TrackBarThumbLeft: {
        const auto outline = PointedThumbOutline(d.Part, r);
        // The pen and brush are saved and restored so the outline colour and solid fill do not
        // leak into later drawing on the same canvas.
        canvas.SaveState();
        canvas.Pen()->SetColor(cl3DDkShadow);
        canvas.Brush()->SetStyle(bsSolid);
        canvas.Brush()->SetColor(d.State == S::Pressed    ? clBtnHighlight
                                 : d.State == S::Disabled ? clBtnShadow
                                                          : clBtnFace);
        canvas.Polygon(outline);
        canvas.RestoreState();
        return;
      }
    }
  }

  // Shrinks the bounds by the width of the edge Draw puts around each part: 2 pixels for the
  // double edges, 1 for the single ones. An EditFrame of (0,0,100,20) leaves (2,2,98,18). Parts
  // not listed keep their whole bounds.
  TRect ContentRect(const TThemedElementDetails& d, const TRect& bounds) const override {
    TRect r = bounds;
    switch (d.Part) {
      case P::PushButton:
      case P::HeaderItem:
      case P::EditFrame:
      case P::TrackBarTrack:
      case P::TrackBarTrackVert:
        r = InflateRect(r, -2, -2);
        break;
      case P::TabPane:
        r = InflateRect(r, -2, -2);
        break;
      case P::GroupBox:
      case P::ProgressBar:
      case P::ProgressBarVert:
      case P::StatusPane:
      case P::StatusPaneLast:
      case P::ToolButton:
        r = InflateRect(r, -1, -1);
        break;
      default:
        break;
    }
    return r;
  }

  TColor TextColor(const TThemedElementDetails& d) const override {
    // Only Disabled changes the text colour; hot, pressed and focused text looks like normal text.
    return d.State == S::Disabled ? clGrayText : clBtnText;
  }
};

}  // namespace

const TThemePainter& ClassicPainter() {
  // A function-local static, built on the first call; every later call returns that same object.
  static const TClassicPainter painter;
  return painter;
}

}  // namespace vcl::themes
