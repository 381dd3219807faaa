/*
 * Two demo forms, one for the button bar's popup menu and one for the splitter panel. The menu
 * form reads three check boxes into the set of bar entries the menu shows. It writes the bar's
 * section and item counts to a label, and on load it draws four still pictures of the menu beside
 * the live one. The splitter form gives its panel a bar look and reports where a moved bar now
 * sits. It also keeps the orientation group, the fourth-pane box and the panel's real orientation
 * in agreement. The two helpers look components up by name and do nothing when a component is
 * missing or of another type.
 */
#include "demos/extended/menu_splitter_demos.h"

#include <algorithm>

#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_popup_menu.h"
#include "controls/zkt_button_bar_sections.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_splitter_panel.h"
#include "core/zkt_bevel.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/ui/graphic_control.h"
#include "platform/ui/menus/menu_item.h"
#include "platform/ui/menus/menu_layout.h"
#include "platform/ui/menus/menu_painter.h"

namespace {

// Returns false both when no component has that name and when the component is not a check box.
bool Ticked(const vcl::TComponent& root, const char16_t* name) {
  const auto* box = dynamic_cast<const zkt::TZKTCheckBox*>(root.FindComponent(name));
  return box != nullptr && box->Checked();
}

// Does nothing when there is no simple label with that name.
void SetLabel(const vcl::TComponent& root, const char16_t* name, const vcl::String& text) {
  if (auto* label = dynamic_cast<zkt::TZKTSimpleLabel*>(root.FindComponent(name)))
    label->SetCaption(text);
}

}  // namespace

// ---- The button bar's popup menu

namespace {

// A still picture of a menu as it opens, one entry shown hovered (-1 for none).
class TMenuPicture : public vcl::TGraphicControl {
 public:
  // Holds only a reference to the menu, so the menu must outlive the picture. ShowPopupMenuLooks
  // gives both the same owner.
  TMenuPicture(vcl::TComponent* owner, vcl::TMenu& menu, int hovered)
      : vcl::TGraphicControl(owner), menu_(menu), hovered_(hovered) {}

  // Builds a fresh layout from the current entries on every call, so call it only after the
  // entries have been added.
  vcl::TSize MenuSize() const { return vcl::TPopupLayout(*menu_.Items(), menu_.Images()).Size(); }

 protected:
  void Paint() override {
    // Lays the menu out again on every paint, so the picture follows any later change to the
    // entries.
    const vcl::TPopupLayout layout(*menu_.Items(), menu_.Images());
    vcl::PaintPopupMenu(*Canvas(), *menu_.Items(), layout, hovered_, menu_.Images());
  }

 private:
  vcl::TMenu& menu_;
  int hovered_;
};

// The menu in four settings of its entries, each opened on the page's bar, as the user sees it.
void ShowPopupMenuLooks(panoshow::TShowcase& showcase, zkt::TZKTButtonBar& bar) {
  // OwnEntry adds a custom item before the bar's own entries are filled in. Hovered is the
  // position of the entry drawn hovered, and -1 draws none.
  struct Look {
    const char16_t* Name;
    zkt::TZKTButtonBarMenuItems Entries;
    bool OwnEntry;
    int Hovered;
  };
  const Look kLooks[] = {
      {u"With an entry of its own", {zkt::bmIconSize}, true, 2},
      {u"Sections only", {zkt::bmAddSection, zkt::bmDelSection, zkt::bmRenSection}, false, 2},
      {u"Sections and items",
       {zkt::bmAddSection, zkt::bmDelSection, zkt::bmRenSection, zkt::bmAddItem, zkt::bmDelItem,
        zkt::bmRenItem},
       false,
       3},
      {u"Icon size and items",
       {zkt::bmIconSize, zkt::bmAddItem, zkt::bmDelItem, zkt::bmRenItem},
       false,
       -1},
  };
  // Menus and pictures made here are all owned by the panel's owner and live as long as it does.
  vcl::TComponent* page = showcase.Panel().Owner();
  // Each look takes a 176-pixel column, with 8 pixels kept free. The four looks therefore start at
  // x = 8, 184, 360 and 536.
  constexpr int kColumn = 176;
  int x = 8;
  for (const Look& look : kLooks) {
    auto* menu = new zkt::TZKTButtonBarPopupMenu(page);
    if (look.OwnEntry) {
      auto* own = new vcl::TMenuItem(menu);
      own->SetCaption(u"&Count sections and items");
      menu->Items()->Add(own);
    }
    // The visible set and the bar are given first; the bar's entries are filled in after that.
    menu->SetVisibleItems(look.Entries);
    menu->SetPopupComponent(&bar);
    menu->AddBarEntries();
    showcase.Heading(x, 6, kColumn - 8, look.Name);
    auto* picture = new TMenuPicture(page, *menu, look.Hovered);
    // Measured only after AddBarEntries, so the size covers every entry of the menu.
    const vcl::TSize size = picture->MenuSize();
    picture->SetParent(&showcase.Panel());
    // The picture is cut to the column's 168 pixels of width and to a height of 128, however large
    // the menu is.
    picture->SetBounds(x, 26, std::min(size.cx, kColumn - 8), std::min(size.cy, 128));
    x += kColumn;
  }
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTButtonBarPopupMenu, vcl::TForm)
VCL_PUBLISH(TfrmTZKTButtonBarPopupMenu, p) {
  p.Method(u"entriesChange", &TfrmTZKTButtonBarPopupMenu::entriesChange);
  p.Method(u"mnuCountClick", &TfrmTZKTButtonBarPopupMenu::mnuCountClick);
  p.Method(u"menuPopup", &TfrmTZKTButtonBarPopupMenu::menuPopup);
}

void TfrmTZKTButtonBarPopupMenu::Loaded() {
  vcl::TForm::Loaded();
  bar = dynamic_cast<zkt::TZKTButtonBar*>(FindComponent(u"bar"));
  menu = dynamic_cast<zkt::TZKTButtonBarPopupMenu*>(FindComponent(u"menu"));
  // Applies the boxes' first ticks to the live menu and fills the contents label before anything
  // is shown.
  entriesChange(nullptr);
  ShowContents();
  // Without a bar the menu pictures are not built, since every one of them opens on it.
  if (bar == nullptr) return;
  panoshow::TShowcase showcase(*this);
  ShowPopupMenuLooks(showcase, *bar);
}

void TfrmTZKTButtonBarPopupMenu::entriesChange(vcl::TObject*) {
  if (menu == nullptr) return;
  // The set is built from scratch each time, so unticking a box removes its entries. With no box
  // ticked the menu shows no bar entries.
  zkt::TZKTButtonBarMenuItems shown;
  if (Ticked(*this, u"iconSize")) shown << zkt::bmIconSize;
  if (Ticked(*this, u"sectionEntries"))
    shown << zkt::bmAddSection << zkt::bmDelSection << zkt::bmRenSection;
  if (Ticked(*this, u"itemEntries")) shown << zkt::bmAddItem << zkt::bmDelItem << zkt::bmRenItem;
  menu->SetVisibleItems(shown);
}

void TfrmTZKTButtonBarPopupMenu::mnuCountClick(vcl::TObject*) {
  ShowContents();
}

void TfrmTZKTButtonBarPopupMenu::menuPopup(vcl::TObject*) {
  SetLabel(*this, u"opened", u"The menu was opened on the bar.");
}

void TfrmTZKTButtonBarPopupMenu::ShowContents() {
  if (bar == nullptr) return;
  int items = 0;
  // Adds up the items of every section. For example, two sections of 3 and 4 items give "2
  // sections and 7 items".
  for (int i = 0; i < bar->Sections()->Count(); ++i)
    items += bar->Sections()->Items(i)->Items()->Count();
  SetLabel(*this, u"contents",
           u"The bar holds " + vcl::IntToStr(bar->Sections()->Count()) + u" sections and " +
               vcl::IntToStr(items) + u" items.");
}

// ---- The splitter panel

namespace {
// Declared here because Loaded and barStyleChange call it before its definition further down.
void UseBarLook(zkt::TZKTSplitterPanel& panel, int index);
}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTSplitterPanel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTSplitterPanel, p) {
  p.Method(u"orientationChange", &TfrmTZKTSplitterPanel::orientationChange);
  p.Method(u"barStyleChange", &TfrmTZKTSplitterPanel::barStyleChange);
  p.Method(u"lockedChange", &TfrmTZKTSplitterPanel::lockedChange);
  p.Method(u"instantChange", &TfrmTZKTSplitterPanel::instantChange);
  p.Method(u"fourthChange", &TfrmTZKTSplitterPanel::fourthChange);
  p.Method(u"demoSplitChange", &TfrmTZKTSplitterPanel::demoSplitChange);
}

void TfrmTZKTSplitterPanel::Loaded() {
  vcl::TForm::Loaded();
  demo = dynamic_cast<zkt::TZKTSplitterPanel*>(FindComponent(u"demo"));
  if (demo == nullptr) return;
  // The live panel starts with raised bars without a button (look 1).
  barStyleChange(nullptr, 1);
  // The showcase: columns split by a thin line, rows by raised bars, a cross with collapse
  // buttons.
  int look = 0;
  // The samples get looks 0, 1 and 2 in this order. The counter moves on only when a sample is
  // found, so a missing sample gives the next one its look.
  for (const char16_t* name : {u"columnsSample", u"rowsSample", u"crossSample"})
    if (auto* sample = dynamic_cast<zkt::TZKTSplitterPanel*>(FindComponent(name)))
      UseBarLook(*sample, look++);
}

void TfrmTZKTSplitterPanel::orientationChange(vcl::TObject* sender, int index) {
  static constexpr zkt::TZKTSplitterOrientation kOrientations[] = {zkt::spVertRight,
                                                                   zkt::spHorzDown, zkt::spCross};
  // Indexes follow kOrientations: 0 is vertical, 1 horizontal and 2 the cross.
  if (index < 0 || index >= 3) return;
  // A cross needs all four panes.
  if (kOrientations[index] == zkt::spCross && demo->VisiblePaneCount() < 4)
    if (auto* fourth = dynamic_cast<zkt::TZKTCheckBox*>(FindComponent(u"fourth")))
      fourth->SetChecked(true);
  demo->SetOrientation(kOrientations[index]);
  // The panel keeps its orientation when the choice cannot be had.
  if (auto* group = dynamic_cast<zkt::TZKTRadioGroup*>(sender);
      group && demo->Orientation() != kOrientations[index])
    for (int i = 0; i < 3; ++i)
      if (kOrientations[i] == demo->Orientation()) group->SetItemIndex(i);
}

namespace {

// The three looks of the bars: a thin line, raised, raised with a collapse button.
void UseBarLook(zkt::TZKTSplitterPanel& panel, int index) {
  struct BarLook {
    zkt::TZKTBorderStyle border;
    zkt::TZKTResizeButtonStyle button;
    int width;
    vcl::TColor colour;
  };
  // Each row gives the border, the button, the width in pixels and the colour of one look.
  static constexpr BarLook kLooks[] = {
      {zkt::lsNone, zkt::rbsNoButton, 4, vcl::TColor(0x00A0A0A0)},
      {zkt::lsRaised, zkt::rbsNoButton, 6, vcl::clBtnFace},
      {zkt::lsRaised, zkt::rbsGripWithArrows, 8, vcl::clBtnFace},
  };
  if (index < 0 || index >= 3) return;
  // Every bar of the panel gets the same look.
  for (int i = 0; i < panel.Bars()->Count(); ++i) {
    zkt::TZKTSplitterBarItem& bar = *panel.Bars()->Items(i);
    bar.SetBorderStyle(kLooks[index].border);
    bar.SetResizeButtonStyle(kLooks[index].button);
    bar.SetWidth(kLooks[index].width);
    bar.SetColor(kLooks[index].colour);
  }
}

}  // namespace

void TfrmTZKTSplitterPanel::barStyleChange(vcl::TObject*, int index) {
  UseBarLook(*demo, index);
}

void TfrmTZKTSplitterPanel::lockedChange(vcl::TObject*) {
  const bool locked = Ticked(*this, u"locked");
  // The box sets the same lock on every bar.
  for (int i = 0; i < demo->Bars()->Count(); ++i) demo->Bars()->Items(i)->SetLocked(locked);
}

void TfrmTZKTSplitterPanel::instantChange(vcl::TObject*) {
  demo->SetInstantUpdate(Ticked(*this, u"instant"));
}

void TfrmTZKTSplitterPanel::fourthChange(vcl::TObject*) {
  // Pane 3 is the fourth pane. If the panel has no such pane, nothing is shown or hidden.
  if (zkt::TZKTSplitterPane* pane = demo->GetPane(3)) pane->SetVisible(Ticked(*this, u"fourth"));
  // Three panes undo a cross.
  if (auto* group = dynamic_cast<zkt::TZKTRadioGroup*>(FindComponent(u"orientation"));
      group && !Ticked(*this, u"fourth") && group->ItemIndex() == 2)
    group->SetItemIndex(demo->Orientation() == zkt::spHorzDown ? 1 : 0);
}

void TfrmTZKTSplitterPanel::demoSplitChange(vcl::TObject*, int index) {
  // The index is the zero-based bar that moved, and the label counts from 1. For example, index 0
  // at 40 reads "Bar 1 now sits at 40 %.".
  if (index < 0 || index >= demo->Bars()->Count()) return;
  SetLabel(*this, u"place",
           u"Bar " + vcl::IntToStr(index + 1) + u" now sits at " +
               vcl::IntToStr(demo->Bars()->Items(index)->PosPercent()) + u" %.");
}
