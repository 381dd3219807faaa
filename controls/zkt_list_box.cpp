/*
 * Implements the column list box, a scroll box that owns a header control and an inner
 * TZKTMyListBox, both created in the constructor. The constructor hooks the list's draw, data,
 * measure and select events and the header's section events to lambdas that call the box's own
 * event fields. Each line's text is split by the delimiter and drawn one cell per header section
 * by DrawListItem, after PrepareItem has chosen colours and filled the background. A positive
 * virtual width takes both children out of alignment, and AlignControls then places them at the
 * horizontal scroll offset. Column widths are read from an ini store in Loaded and written in the
 * destructor, outside the designer in both cases.
 */
#include "controls/zkt_list_box.h"

#include <algorithm>
#include <optional>

#include "controls/zkt_ini_store.h"
#include "controls/zkt_list_box_columns.h"
#include "platform/base/exceptions.h"
#include "platform/base/format.h"
#include "platform/base/published.h"
#include "platform/graphics/system_colors.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/os/ini_files.h"

namespace zkt {

using vcl::String;
using vcl::TRect;

// The inner list derives from TZKTExtListBox and the box from TZKTCustomScrollBox.
VCL_IMPLEMENT_CLASS(TZKTMyListBox, TZKTExtListBox)
VCL_IMPLEMENT_CLASS(TZKTListBox, TZKTCustomScrollBox)

using B = TZKTListBox;
// Many of these properties forward to the inner list or the header (Items, ItemHeight,
// MultiSelect, Sorted, HeaderVisible, HeaderFlat), so their values live in those children and not
// in the box's fields.
VCL_PUBLISH(TZKTListBox, p) {
  p.Str(u"About", &B::About, &B::SetAbout);
  p.Bool(u"AlternateColors", &B::AlternateColors, &B::SetAlternateColors).Default(false);
  p.Color(u"AltFontColor", &B::AltFontColor, &B::SetAltFontColor).Default(vcl::clWindowText);
  p.Color(u"AltLineColor", &B::AltLineColor, &B::SetAltLineColor).Default(vcl::clSilver);
  p.Object(u"Bevel", &B::Bevel);
  p.Bool(u"BeveledFocus", &B::BeveledFocus, &B::SetBeveledFocus).Default(false);
  p.SetOf(u"ColumnOptions", &B::ColumnOptions, &B::SetColumnOptions);
  // Delimiter is streamed in its one-character text form, and an empty text leaves the delimiter
  // as it was.
  p.Str(u"Delimiter", &B::DelimiterText, &B::SetDelimiterText).Default(u";");
  p.Color(u"GridHorzColor", &B::GridHorzColor, &B::SetGridHorzColor).Default(vcl::clSilver);
  p.Enum(u"GridLines", &B::GridLines, &B::SetGridLines).Default(glNone);
  p.Color(u"GridVertColor", &B::GridVertColor, &B::SetGridVertColor).Default(vcl::clSilver);
  p.Bool(u"HeaderFlat", &B::HeaderFlat, &B::SetHeaderFlat).Default(false);
  // 17 matches the initial header_height_, which the constructor passes to the header.
  p.Int(u"HeaderHeight", &B::HeaderHeight, &B::SetHeaderHeight).Default(17);
  p.Bool(u"HeaderHotTrack", &B::HeaderHotTrack, &B::SetHeaderHotTrack).Default(false);
  p.Object(u"HeaderSections", &B::HeaderSections);
  p.Bool(u"HeaderVisible", &B::HeaderVisible, &B::SetHeaderVisible).Default(true);
  // The link is watched through a free notification, so it is cleared when the linked component
  // goes away.
  p.Reference(u"IniLink", &B::IniLink, &B::SetIniLink);
  p.Enum(u"IniUse", &B::IniUse, &B::SetIniUse).Default(ioNone);
  p.Str(u"IniKey", &B::IniKey, &B::SetIniKey).Default(u"ListBoxData");
  p.Bool(u"ItemAutoHeight", &B::ItemAutoHeight, &B::SetItemAutoHeight).Default(false);
  // An automatic item height follows the font, so it is not stored.
  p.Int(u"ItemHeight", &B::ItemHeight, &B::SetItemHeight).Default(16).Stored([](const B& box) {
    return !box.ItemAutoHeight();
  });
  // Each string is one line, with its columns joined by the delimiter.
  p.Object(u"Items", &B::Items);
  p.Bool(u"MultiSelect", &B::MultiSelect, &B::SetMultiSelect).Default(false);
  p.Str(u"Section", &B::Section, &B::SetSection).Default(u"Common");
  p.Color(u"SelectedColor", &B::SelectedColor, &B::SetSelectedColor).Default(vcl::clHighlight);
  p.Color(u"SelectedFontColor", &B::SelectedFontColor, &B::SetSelectedFontColor)
      .Default(vcl::clHighlightText);
  p.SetOf(u"SelectedFontStyle", &B::SelectedFontStyle, &B::SetSelectedFontStyle);
  p.Bool(u"Sorted", &B::Sorted, &B::SetSorted).Default(false);
  p.Enum(u"Style", &B::Style, &B::SetStyle).Default(vcl::lbStandard);
  p.Enum(u"ThemeMode", &B::ThemeMode, &B::SetThemeMode).Default(ttmPlatform);
  p.Bool(u"Transparent", &B::Transparent, &B::SetTransparent).Default(false);
  p.Int(u"VirtualWidth", &B::VirtualWidth, &B::SetVirtualWidth).Default(0);
  p.Bool(u"VirtualAutoWidth", &B::VirtualAutoWidth, &B::SetVirtualAutoWidth).Default(false);
  p.Event<vcl::TNotifyEvent>(u"OnSelect", &B::OnSelect);
}

// ---- TZKTMyListBox ----

void TZKTMyListBox::DrawItem(int index, const TRect& rect, vcl::TOwnerDrawState state) {
  // The box sets OnDrawItem in its constructor and clears it in its destructor; while it is unset,
  // the base list draws the item.
  if (OnDrawItem) {
    OnDrawItem(this, index, rect, state);
    return;
  }
  TZKTExtListBox::DrawItem(index, rect, state);
}

void TZKTMyListBox::MouseMove(vcl::TShiftState shift, int x, int y) {
  // Survives runs the base handler, and a false result ends the method before the parent is
  // touched.
  if (!Survives([&] { TZKTExtListBox::MouseMove(shift, x, y); })) return;
  // The point is moved by the list's Left and Top into the parent's client space. For example, x
  // 10, y 5 on a list at Left 0, Top 17 (below a 17-pixel header) arrives as (10, 22).
  if (vcl::TWinControl* box = Parent())
    box->Perform(vcl::WM_MOUSEMOVE, 0, vcl::PointToLParam({x + Left(), y + Top()}));
}

// ---- TZKTListBox ----

TZKTListBox::TZKTListBox(vcl::TComponent* owner) : TZKTCustomScrollBox(owner) {
  // The box takes no dropped controls beyond its own two children, and its caption is not set for
  // it.
  SetControlStyle(ControlStyle() - vcl::TControlStyle{vcl::csAcceptsControls, vcl::csSetCaption});
  // Focus goes to the inner list (see SetFocus in the header), so the box itself is not a tab
  // stop.
  SetTabStop(false);
  SetAutoScroll(true);
  // This runs before header_ and list_ exist, which is why AlignControls and BoundsChanged test
  // them for null.
  SetBounds(Left(), Top(), 100, 100);
  // The inner list scrolls its lines itself.
  VertScrollBar()->SetVisible(false);

  // The header sits on top at header_height_.
  header_ = new TZKTHeaderControl(this);
  header_->SetParent(this);
  header_->SetAlign(vcl::alTop);
  header_->SetHeight(header_height_);
  header_->SetTabStop(false);
  // Because of this one section, a new box draws one column, and while the header is hidden that
  // column spans the list.
  header_->Sections()->Add();
  // A drag on a section edge recomputes the auto width and redoes the layout before the box's own
  // resize events fire.
  header_->OnSectionResize = [this](vcl::THeaderControl*, vcl::THeaderSection* section) {
    HeaderSectionResized(section);
  };

  // The list fills the space under the header. Its colour is kept equal to the box's by Dispatch
  // on CM_COLORCHANGED.
  list_ = new TZKTMyListBox(this);
  list_->SetParent(this);
  list_->SetCtl3D(false);
  list_->SetBorderStyle(vcl::bsNone);
  list_->SetColor(vcl::clWindow);
  list_->SetAlign(vcl::alClient);
  // Every item the list draws comes here, because TZKTMyListBox::DrawItem calls OnDrawItem
  // whenever it is set.
  list_->OnDrawItem = [this](vcl::TWinControl*, int index, const TRect& rect,
                             vcl::TOwnerDrawState state) { DrawListItem(index, rect, state); };
  // These forwarders read the box's event fields at call time, so handlers assigned later still
  // take effect. An unset OnDataFind answers -1.
  list_->OnData = [this](vcl::TWinControl* control, int index, String& data) {
    if (OnData) OnData(control, index, data);
  };
  list_->OnDataFind = [this](vcl::TWinControl* control, const String& text) {
    return OnDataFind ? OnDataFind(control, text) : -1;
  };
  list_->OnMeasureItem = [this](vcl::TWinControl* control, int index, int& height) {
    if (OnMeasureItem) OnMeasureItem(control, index, height);
  };
  header_->OnSectionClick = [this](vcl::THeaderControl* header, vcl::THeaderSection* section) {
    if (OnHeaderSectionClick) OnHeaderSectionClick(header, section);
  };
  header_->OnDrawSection = [this](vcl::THeaderControl* header, vcl::THeaderSection* section,
                                  const TRect& rect, bool pressed) {
    if (OnHeaderDrawSection) OnHeaderDrawSection(header, section, rect, pressed);
  };
  header_->OnSectionTrack = [this](vcl::THeaderControl* header, vcl::THeaderSection* section,
                                   int width, vcl::TSectionTrackState state) {
    if (OnHeaderSectionTrack) OnHeaderSectionTrack(header, section, width, state);
  };
  // The list's selection notification is the box's, with the box as sender.
  list_->OnSelect = [this](vcl::TObject*) { FireEvent(OnSelect, this); };
  // The box starts with the list's colour, so the comparison in Dispatch's CM_COLORCHANGED case
  // finds them equal.
  SetColor(vcl::clWindow);
}

TZKTListBox::~TZKTListBox() {
  // From here every watch on this control reads false: the store handlers see it going.
  EndLiveness();
  // A store that cannot be written loses these widths, not the program.
  if (!ComponentState().Contains(vcl::csDesigning)) try {
      WriteData();
    } catch (const vcl::Exception&) {
    }
  // The lambdas capture this. Clearing them stops the list and header from calling back into a box
  // whose destructor is already running.
  list_->OnDrawItem = nullptr;
  list_->OnData = nullptr;
  list_->OnDataFind = nullptr;
  list_->OnMeasureItem = nullptr;
  list_->OnSelect = nullptr;
  header_->OnSectionResize = nullptr;
  header_->OnSectionClick = nullptr;
  header_->OnDrawSection = nullptr;
  header_->OnSectionTrack = nullptr;
  // Drops the registration that SetIniLink made, so the link does not notify this box later.
  if (ini_link_ != nullptr) ini_link_->RemoveFreeNotification(this);
}

// True while the component is loading, reading from a stream or being destroyed. DrawListItem
// draws nothing during those states.
bool TZKTListBox::Busy() const {
  const auto state = ComponentState();
  return state.Contains(vcl::csLoading) || state.Contains(vcl::csReading) ||
         state.Contains(vcl::csDestroying);
}

void TZKTListBox::RefreshList() {
  list_->Invalidate();
}

// Shared by the colour setters, so setting an unchanged value costs no repaint.
void TZKTListBox::SetRefreshing(vcl::TColor& field, vcl::TColor value) {
  if (field == value) return;
  field = value;
  RefreshList();
}

void TZKTListBox::SetDelimiter(char16_t value) {
  if (delimiter_ == value) return;
  delimiter_ = value;
  RefreshList();
}

// Unlike the other setters, this one has no equality check and does not repaint in the designer.
void TZKTListBox::SetSelectedFontStyle(vcl::TFontStyles value) {
  sel_font_style_ = value;
  if (!ComponentState().Contains(vcl::csDesigning)) RefreshList();
}

void TZKTListBox::SetGridLines(TZKTLBGridLines value) {
  if (grid_lines_ == value) return;
  grid_lines_ = value;
  RefreshList();
}

void TZKTListBox::SetGridHorzStyle(vcl::TPenStyle value) {
  if (grid_horz_style_ == value) return;
  grid_horz_style_ = value;
  RefreshList();
}

void TZKTListBox::SetGridVertStyle(vcl::TPenStyle value) {
  if (grid_vert_style_ == value) return;
  grid_vert_style_ = value;
  RefreshList();
}

void TZKTListBox::SetAlternateColors(bool value) {
  if (alternate_ == value) return;
  alternate_ = value;
  // A hidden or loading box is not repainted here; PrepareItem reads alternate_ on the next paint
  // anyway.
  if (Visible() && !ComponentState().Contains(vcl::csLoading)) RefreshList();
}

void TZKTListBox::SetColumnOptions(TZKTLabelOptions value) {
  if (options_ == value) return;
  options_ = value;
  RefreshList();
}

void TZKTListBox::SetListColor(vcl::TColor value) {
  // The list's colour is also set here, so the CM_COLORCHANGED case in Dispatch finds the two
  // colours equal.
  SetColor(value);
  list_->SetColor(value);
  RefreshList();
}

void TZKTListBox::SetStyle(vcl::TListBoxStyle value) {
  if (style_ == value) return;
  // style_ is kept in the box because DrawListItem reads it: only a style other than lbStandard
  // hands drawing to OnDrawItem.
  style_ = value;
  list_->SetStyle(value);
}

void TZKTListBox::SetTransparent(bool value) {
  TZKTCustomScrollBox::SetTransparent(value);
  // PrepareItem tests the box's Transparent() and then paints the list's background, so the two
  // settings are kept the same.
  list_->SetTransparent(value);
}

// Moves the free notification from the old link to the new one, so Notification can clear
// ini_link_ when the link is freed.
void TZKTListBox::SetIniLink(vcl::TComponent* value) {
  if (ini_link_ == value) return;
  if (ini_link_ != nullptr) ini_link_->RemoveFreeNotification(this);
  ini_link_ = value;
  if (ini_link_ != nullptr) ini_link_->FreeNotification(this);
}

void TZKTListBox::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTCustomScrollBox::Notification(component, operation);
  // Without this, ReadData and WriteData would pass a freed component to OpenControlIniStore.
  if (operation == vcl::opRemove && component == ini_link_) ini_link_ = nullptr;
}

void TZKTListBox::SetHeaderHeight(int value) {
  if (header_height_ == value) return;
  // header_height_ is also what AlignControls gives the header under a virtual width.
  header_height_ = value;
  header_->SetHeight(value);
  Realign();
}

void TZKTListBox::SetHeaderVisible(bool value) {
  // There is no equality check, so every call redoes the layout and repaints.
  header_->SetVisible(value);
  Realign();
  RefreshList();  // a lone column spans the list only while the header is hidden
}

int TZKTListBox::ColumnsWidth() const {
  int width = 0;
  // For example, sections 100, 80 and 120 wide give 300.
  for (int i = 0; i < SectionCount(); ++i) width += header_->Sections()->Items(i)->Width();
  return width;
}

// ---- Virtual width ----

void TZKTListBox::ComputeAutoWidth() {
  if (!virtual_auto_width_) return;
  const int columns = ColumnsWidth();
  // For example, columns 300 wide in a 250-wide client give a virtual width of 300 with a
  // horizontal bar. In a 400-wide client they give 0, which is the aligned layout.
  SetVirtualWidth(ClientWidth() < columns ? columns : 0);
}

void TZKTListBox::SetVirtualAutoWidth(bool value) {
  if (virtual_auto_width_ == value) return;
  virtual_auto_width_ = value;
  // Turning the option off resets the virtual width to 0, and with it the aligned layout.
  if (value)
    ComputeAutoWidth();
  else
    SetVirtualWidth(0);
}

void TZKTListBox::SetVirtualWidth(int value) {
  // A negative value is ignored, so the previous width stays.
  if (value == virtual_width_ || value < 0) return;
  virtual_width_ = value;
  // A positive width detaches both children from alignment and scrolls back to 0. From then on
  // AlignControls positions them. A width of 0 restores top and client alignment.
  if (value > 0) {
    HorzScrollBar()->SetRange(value);
    HorzScrollBar()->SetPosition(0);
    header_->SetAlign(vcl::alNone);
    list_->SetAlign(vcl::alNone);
    header_->SetLeft(0);
    // The list takes the virtual width now, and its top and height are set later by AlignControls.
    list_->SetBounds(0, list_->Top(), value, list_->Height());
  } else {
    list_->SetAlign(vcl::alClient);
    header_->SetAlign(vcl::alTop);
  }
  Realign();
}

void TZKTListBox::AlignControls(vcl::TControl* control, TRect& rect) {
  // The base class aligns first. The null checks cover the SetParent calls in the constructor,
  // which align before list_ exists.
  TZKTCustomScrollBox::AlignControls(control, rect);
  if (aligning_ || header_ == nullptr || list_ == nullptr) return;
  // Guards against re-entry, because SetBounds on a child can call back into AlignControls.
  aligning_ = true;
  if (virtual_width_ > 0) {
    HorzScrollBar()->SetRange(virtual_width_);
    // For example, a virtual width of 500 scrolled to 120 places the header at x -120. With a
    // visible 17-pixel header, the list goes at top 17 with height ClientHeight - 17, not below 0.
    const int left = -HorzScrollBar()->Position();
    int top = 0;
    if (header_->Visible()) {
      header_->SetBounds(left, 0, virtual_width_, header_height_);
      top = header_->Height();
    }
    list_->SetBounds(left, top, virtual_width_, std::max(ClientHeight() - top, 0));
  } else {
    // A range of 0 takes the horizontal bar away while the children are aligned.
    HorzScrollBar()->SetRange(0);
  }
  aligning_ = false;
}

void TZKTListBox::BoundsChanged(bool sized) {
  TZKTCustomScrollBox::BoundsChanged(sized);
  // Only size changes matter here. The list_ check covers the SetBounds call in the constructor.
  if (!sized || list_ == nullptr) return;
  Realign();
  list_->Invalidate();
}

void TZKTListBox::HeaderSectionResized(vcl::THeaderSection* section) {
  // The new widths feed ComputeAutoWidth first and then the layout. Update repaints at once, so
  // the columns show their new widths before the user handlers run.
  ComputeAutoWidth();
  Realign();
  list_->Invalidate();
  list_->Update();
  // A false result from FireEvent for OnHeaderSized keeps OnHeaderSectionResize from firing.
  if (!FireEvent(OnHeaderSized, header_, section->Index(), section->Width())) return;
  FireEvent(OnHeaderSectionResize, header_, section);
}

// ---- Drawing ----

unsigned TZKTListBox::TextFlags() const {
  // DT_NOPREFIX keeps an '&' in cell text from being taken as an accelerator prefix.
  unsigned flags = vcl::DT_NOPREFIX;
  if (options_.Contains(loPathEllipsis)) flags |= vcl::DT_PATH_ELLIPSIS;
  if (options_.Contains(loEndEllipsis)) flags |= vcl::DT_END_ELLIPSIS;
  if (options_.Contains(loEditControl)) flags |= vcl::DT_EDITCONTROL;
  return flags;
}

// Selection takes priority over everything else. Otherwise odd rows get the alternate colours when
// they are on, and the remaining lines get the list's colours. A disabled, unselected line gets
// clInactiveCaption text.
void TZKTListBox::PrepareItem(int index, const TRect& rect, vcl::TOwnerDrawState state) {
  vcl::TCanvas& canvas = *list_->Canvas();
  vcl::TColor back;
  if (state.Contains(vcl::odSelected)) {
    back = sel_color_;
    canvas.Font()->SetColor(sel_font_color_);
    canvas.Font()->SetStyle(sel_font_style_);
  } else {
    canvas.Font()->SetStyle(list_->Font()->Style());
    // With rows 0, 1, 2, 3 and alternate colours on, rows 1 and 3 take alt_color_ and
    // alt_font_color_.
    if (alternate_ && index % 2 == 1) {
      back = alt_color_;
      canvas.Font()->SetColor(alt_font_color_);
    } else {
      back = list_->Color();
      canvas.Font()->SetColor(list_->Font()->Color());
    }
    if (state.Contains(vcl::odDisabled)) canvas.Font()->SetColor(vcl::clInactiveCaption);
  }
  // back is passed by reference, so the colour the handler leaves is the one used for the fill.
  FireEvent(OnGetLineSettings, this, index, state, back, canvas.Font());
  if (Transparent()) {
    list_->PaintBackground(rect);
  } else {
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(back);
    canvas.FillRect(rect);
  }
  // A clear brush lets DrawText leave the filled background showing behind the text.
  canvas.Brush()->SetStyle(vcl::bsClear);
}

void TZKTListBox::DrawListItem(int index, const TRect& rect, vcl::TOwnerDrawState state) {
  if (Busy()) return;
  // Only a style other than lbStandard lets OnDrawItem replace the column drawing. With
  // lbStandard, OnDrawItem is not called.
  if (style_ != vcl::lbStandard && OnDrawItem) {
    OnDrawItem(list_, index, rect, state);
    return;
  }
  PrepareItem(index, rect, state);
  // This runs after the colours are set and the background is filled, so the handler can draw
  // under the text or change the canvas.
  if (OnPrepareDrawItem) OnPrepareDrawItem(list_, index, rect, state);
  vcl::TCanvas& canvas = *list_->Canvas();
  const unsigned flags = TextFlags();
  const String line = list_->ItemText(index);
  // An empty line, or one of spaces only, keeps its background but gets no text and no grid lines.
  if (line.find_first_not_of(u' ') == String::npos) return;
  const int sections = SectionCount();
  if (sections > 0) {
    // Indexed by the section's Alignment, in the order left, right, centre.
    static constexpr unsigned kAlign[] = {vcl::DT_LEFT, vcl::DT_RIGHT, vcl::DT_CENTER};
    const std::vector<vcl::StringView> parts = SplitLineForDrawing(line, delimiter_);
    // Under a hidden header a lone column shows no edge to keep to, so it spans the list.
    const bool spanning = sections == 1 && !HeaderVisible();
    TRect r = rect;
    // Parts beyond the section count are not drawn, and a line with fewer parts leaves its later
    // columns blank.
    for (int i = 0; i < static_cast<int>(parts.size()) && i < sections; ++i) {
      const vcl::THeaderSection* section = header_->Sections()->Items(i);
      // Each cell ends one pixel before its section's edge and is clipped to the list's client
      // width. For example, with rect.Left 0 and widths 100 and 80, the first cell spans 1..99 and
      // the second spans 101..179.
      r.Right = spanning ? list_->ClientWidth() - 1
                         : std::min(r.Left + section->Width() - 1, list_->ClientWidth() - 1);
      r.Left += 1;
      TRect text = r;
      canvas.DrawText(parts[static_cast<size_t>(i)], text, flags | kAlign[section->Alignment()]);
      r.Left = r.Right + 1;
    }
    if (!spanning && (grid_lines_ == glVertical || grid_lines_ == glBoth)) {
      canvas.Pen()->SetWidth(1);
      canvas.Pen()->SetStyle(grid_vert_style_);
      canvas.Pen()->SetColor(grid_vert_color_);
      const int width = ClientWidth();
      int x = rect.Left;
      // Each item redraws every vertical line over the full client height. For example, widths 100
      // and 80 give lines at x 99 and 179.
      for (int i = 0; i < sections; ++i) {
        x += header_->Sections()->Items(i)->Width();
        // A column edge at the box's right edge would double its frame.
        if (x >= width - 1 && x <= width + 1) continue;
        canvas.MoveTo(x - 1, 0);
        canvas.LineTo(x - 1, ClientHeight());
      }
    }
  } else {
    // Without sections the whole line is drawn from 2 pixels in, with its delimiters left in the
    // text.
    TRect text = vcl::Rect(rect.Left + 2, rect.Top, rect.Right + 2, rect.Bottom);
    canvas.DrawText(line, text, flags);
  }
  if (grid_lines_ == glHorizontal || grid_lines_ == glBoth) {
    canvas.Pen()->SetWidth(1);
    canvas.Pen()->SetStyle(grid_horz_style_);
    canvas.Pen()->SetColor(grid_horz_color_);
    // The horizontal grid line is the item's bottom pixel row.
    canvas.MoveTo(rect.Left, rect.Bottom - 1);
    canvas.LineTo(rect.Right, rect.Bottom - 1);
  }
}

// Nothing is painted on the canvas here; the only effect is to invalidate the list.
void TZKTListBox::EraseBackground(vcl::TCanvas& canvas) {
  (void)canvas;
  // The vertical grid lines run through every line, so the list draws them again.
  if ((grid_lines_ == glVertical || grid_lines_ == glBoth) && list_->HandleAllocated())
    list_->Invalidate();
}

void TZKTListBox::Dispatch(vcl::TMessage& message) {
  // The base handler runs first. The cases below then copy the box's enabled, hint and colour
  // state to its children.
  if (!Survives([&] { TZKTCustomScrollBox::Dispatch(message); })) return;
  switch (message.Msg) {
    case vcl::CM_ENABLEDCHANGED:
      list_->SetEnabled(Enabled());
      header_->SetEnabled(Enabled());
      break;
    case vcl::CM_SHOWHINTCHANGED:
      list_->SetShowHint(ShowHint());
      header_->SetShowHint(ShowHint());
      break;
    case vcl::CM_COLORCHANGED:
      // The lines are the box's colour, however it was set (Color, ParentColor, a form).
      if (list_->Color() != Color()) {
        list_->SetColor(Color());
        RefreshList();
      }
      break;
    default:
      break;
  }
}

// ---- Columns ----

void TZKTListBox::AddLine(const std::vector<String>& parts) {
  // The line is built with the current delimiter. Changing the delimiter later does not rewrite
  // lines already added.
  Items()->Add(JoinParts(parts, delimiter_));
}

String TZKTListBox::ItemPart(int index, int col) const {
  if (index < 0 || index >= Count()) return {};
  // Reads the list's ItemText, the same text that DrawListItem splits.
  return String(LinePart(list_->ItemText(index), col, delimiter_));
}

void TZKTListBox::SetItemPart(int index, int col, const String& partStr) {
  // A negative index names no line.
  if (index < 0 || index >= Items()->Count()) return;
  // The whole line is rewritten through Put, and the other lines keep their positions.
  Items()->Put(index, ReplaceLinePart(Items()->Strings(index), col, partStr, delimiter_));
}

// Uses the box's delimiter on any text given, not only on a line of the list.
String TZKTListBox::GetPartString(const String& w, int col) const {
  return String(LinePart(w, col, delimiter_));
}

// Copies of the lines, with their objects, are sorted. Then only the rows whose text or object
// changed are written back, inside one BeginUpdate/EndUpdate pair.
void TZKTListBox::SpecialSort(const std::vector<int>& sortOrder) {
  vcl::TStrings& items = *Items();
  const int count = items.Count();
  // Zero or one line is already in order.
  if (count < 2) return;
  std::vector<std::pair<String, vcl::TObject*>> lines;
  lines.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) lines.emplace_back(items.Strings(i), items.Objects(i));
  TLineCompare compare;
  // A set OnSSCompareItem replaces the column comparison, and sortOrder is then unused. Its int8_t
  // result, which starts at 0, is widened to int.
  if (OnSSCompareItem) {
    compare = [this](const String& a, const String& b) {
      int8_t result = 0;
      OnSSCompareItem(this, a, b, result);
      return static_cast<int>(result);
    };
  } else {
    compare = ColumnCompare(sortOrder, delimiter_);
  }
  // A descending sort negates each comparison instead of reversing the result afterwards.
  const bool desc = desc_;
  // QuickSortLines works only through the accessor, comparer and swap callbacks. Each swap moves a
  // line's text and object together.
  QuickSortLines(
      count, [&](int i) -> const String& { return lines[static_cast<size_t>(i)].first; },
      [&](const String& a, const String& b) { return desc ? -compare(a, b) : compare(a, b); },
      [&](int i, int j) {
        std::swap(lines[static_cast<size_t>(i)], lines[static_cast<size_t>(j)]);
      });
  items.BeginUpdate();
  for (int i = 0; i < count; ++i) {
    const auto& [text, object] = lines[static_cast<size_t>(i)];
    // Only the rows that changed are rewritten, so unmoved rows are left untouched.
    if (items.Strings(i) != text) items.Put(i, text);
    if (items.Objects(i) != object) items.PutObject(i, object);
  }
  items.EndUpdate();
}

// ---- Stored widths ----

namespace {

// The most columns a stored width list may add; later values are not read.
constexpr int kMaxStoredColumns = 256;

}  // namespace

// For example, an entry with three values on a one-section box adds sections captioned S. 2 and S.
// 3, then applies the three widths.
void TZKTListBox::ReadData() {
  vcl::TComponent* used = nullptr;
  if (auto ini = OpenControlIniStore(ini_use_, ini_link_, used)) {
    const std::vector<std::optional<int>> widths =
        ParseStoredWidths(ini->ReadString(section_, key_, u""));
    vcl::THeaderSections& sections = *header_->Sections();
    // Values beyond kMaxStoredColumns are not read.
    const int count = std::min(static_cast<int>(widths.size()), kMaxStoredColumns);
    for (int i = 0; i < count; ++i) {
      // The caption counts from 1, so the section at index 1 is captioned S. 2.
      while (sections.Count() < i + 1) {
        const String caption = vcl::Format(u"S. %d", {sections.Count() + 1});
        sections.Add()->SetText(caption);
      }
      // A value that is no width is passed over, so the form still loads.
      if (const auto& width = widths[static_cast<size_t>(i)]) sections.Items(i)->SetWidth(*width);
    }
  }
  // This fires whether or not a store was opened. When none was, used is nullptr.
  FireEvent(OnIniReadData, this, used, section_);
}

void TZKTListBox::WriteData() {
  vcl::TComponent* used = nullptr;
  if (auto ini = OpenControlIniStore(ini_use_, ini_link_, used)) {
    // A box with no sections deletes the key instead of writing an empty value.
    if (SectionCount() == 0) {
      ini->DeleteKey(section_, key_);
    } else {
      String text;
      for (int i = 0; i < SectionCount(); ++i) {
        if (i > 0) text += u',';
        // For example, widths 100, 80 and 120 are written as 100,80,120. std::to_string gives
        // ASCII digits, which are copied one by one into the UTF-16 text.
        const std::string digits = std::to_string(header_->Sections()->Items(i)->Width());
        text += String(digits.begin(), digits.end());
      }
      ini->WriteString(section_, key_, text);
    }
  }
  FireEvent(OnIniWriteData, this, used, section_);
}

// ---- Message target ----

void TZKTListBox::SetErrorMessage(const String& val, int errorLevel) {
  (void)errorLevel;
  // Each non-empty message becomes a new line, and errorLevel has no effect.
  if (!val.empty()) Items()->Add(val);
}

String TZKTListBox::GetLastErrorMessage() const {
  // This is the last line of the list, whoever added it, or an empty text when there are no lines.
  return Items()->Count() == 0 ? String() : Items()->Strings(Items()->Count() - 1);
}

// ---- Loading ----

void TZKTListBox::HandEventsToList() {
  // The list is what receives input, so the box's handlers are copied to it. The copies are taken
  // in Loaded, and handlers assigned to the box later are not passed on.
  list_->OnClick = OnClick;
  list_->OnDblClick = OnDblClick;
  list_->OnEnter = OnEnter;
  list_->OnExit = OnExit;
  list_->OnMouseDown = OnMouseDown;
  list_->OnMouseUp = OnMouseUp;
  list_->OnKeyDown = OnKeyDown;
  list_->OnKeyUp = OnKeyUp;
  list_->OnKeyPress = OnKeyPress;
}

void TZKTListBox::Loaded() {
  // The order matters: the base loading runs first, then the event handoff, then the stored widths
  // (at run time only). The auto width comes after that, because it needs the final section
  // widths, and the layout comes last.
  TZKTCustomScrollBox::Loaded();
  HandEventsToList();
  if (!ComponentState().Contains(vcl::csDesigning)) ReadData();
  ComputeAutoWidth();
  Realign();
}

}  // namespace zkt
