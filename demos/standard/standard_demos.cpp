/*
 * Implements the live demo forms of the standard section. Each form publishes its handler methods
 * by name through VCL_PUBLISH, and its form file binds control events to those names. Loaded runs
 * the base class's Loaded, then most forms fill a TShowcase with sample looks and look up the
 * control named "demo" once, keeping it in the demo field. Each handler then maps a picker index
 * through a small static table with Pick, or a check box through CheckedBox, onto one property of
 * that control. Any handler that dereferences demo must not run before Loaded has set it.
 */
#include "demos/standard/standard_demos.h"

#include "controls/zkt_back_panel.h"
#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_draw_edge.h"
#include "controls/zkt_group_box.h"
#include "controls/zkt_html_label.h"
#include "controls/zkt_label.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_button.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_container.h"
#include "core/zkt_glyph_layout.h"
#include "demos/demo_helpers.h"
#include "demos/standard/standard_showcases.h"
#include "platform/base/published.h"
#include "platform/base/strings.h"

using vcl::TObject;

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

namespace {}  // namespace

// Registers the form class with the platform's class system. The publish block below then lists
// the handlers under the names the form file can refer to.
VCL_IMPLEMENT_CLASS(TfrmTZKTSimpleLabel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTSimpleLabel, p) {
  // The string must match the handler name used in the form file. Renaming the method alone keeps
  // the binding, but changing the string breaks it.
  p.Method(u"alignmentChange", &TfrmTZKTSimpleLabel::alignmentChange);
  p.Method(u"effectChange", &TfrmTZKTSimpleLabel::effectChange);
}
// Calls the base Loaded first, so the form's own loading is complete before the showcase is built
// and Find looks up "demo".
void TfrmTZKTSimpleLabel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowSimpleLabelLooks(showcase);
  // The pointer is kept so that every handler can reach the live label without another lookup.
  demo = Find<zkt::TZKTSimpleLabel>(*this, u"demo");
}
void TfrmTZKTSimpleLabel::alignmentChange(TObject*, int index) {
  // Picker positions 0, 1 and 2 map to top-left, centre and bottom-right. For example, index 1
  // gives agCenter.
  static constexpr zkt::TZKTAlignment kAlignments[] = {zkt::agTopLeft, zkt::agCenter,
                                                       zkt::agBottomRight};
  demo->SetAlignment(Pick(kAlignments, index));
}
void TfrmTZKTSimpleLabel::effectChange(TObject*, int index) {
  // This table's order differs from the one in TfrmTZKTLabel::style3dChange. Here, index 1 gives
  // tdRaisedShadow and index 4 gives tdOutline.
  static constexpr zkt::TZKTThreeDStyle kStyles[] = {zkt::tdNone, zkt::tdRaisedShadow,
                                                     zkt::tdSunken, zkt::tdShadow, zkt::tdOutline};
  demo->Font3D()->SetStyle(Pick(kStyles, index));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTLabel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTLabel, p) {
  p.Method(u"transparentChange", &TfrmTZKTLabel::transparentChange);
  p.Method(u"multilineChange", &TfrmTZKTLabel::multilineChange);
  p.Method(u"bevelChange", &TfrmTZKTLabel::bevelChange);
  p.Method(u"style3dChange", &TfrmTZKTLabel::style3dChange);
}
void TfrmTZKTLabel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowLabelLooks(showcase);
  demo = Find<zkt::TZKTLabel>(*this, u"demo");
  // Sets the check box from the label as loaded, so the box and the label agree before the user
  // touches either.
  Find<zkt::TZKTCheckBox>(*this, u"transparent")->SetChecked(demo->Transparent());
}
void TfrmTZKTLabel::transparentChange(TObject* sender) {
  demo->SetTransparent(CheckedBox(sender));
}
void TfrmTZKTLabel::multilineChange(TObject* sender) {
  // The caption is swapped along with the flag. The two-line text carries a CR LF break so the
  // second line appears, and switching off puts back the one-line text.
  const bool two_lines = CheckedBox(sender);
  demo->SetMultiLine(two_lines);
  demo->SetCaption(two_lines ? u"Labels stand out\r\non two lines" : u"Labels stand out");
}
void TfrmTZKTLabel::bevelChange(TObject*, int index) {
  static constexpr zkt::TZKTBorderStyle kStyles[] = {zkt::lsNone, zkt::lsLowered, zkt::lsRaised,
                                                     zkt::lsFrameInset};
  // Standard mode is set on every change, before the style, so the picked standard style is
  // applied whatever mode the bevel had before.
  demo->Bevel()->SetMode(zkt::bmStandard);
  demo->Bevel()->SetStandardStyle(Pick(kStyles, index));
}
void TfrmTZKTLabel::style3dChange(TObject*, int index) {
  // Six entries, so index 5 gives tdExtrude and index 0 gives no effect.
  static constexpr zkt::TZKTThreeDStyle kStyles[] = {zkt::tdNone,   zkt::tdSunken,  zkt::tdRaised,
                                                     zkt::tdShadow, zkt::tdOutline, zkt::tdExtrude};
  demo->FontFX()->SetStyle(Pick(kStyles, index));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTSpeedButton, vcl::TForm)
VCL_PUBLISH(TfrmTZKTSpeedButton, p) {
  p.Method(u"buttonClick", &TfrmTZKTSpeedButton::buttonClick);
  p.Method(u"styleChange", &TfrmTZKTSpeedButton::styleChange);
  p.Method(u"groupedChange", &TfrmTZKTSpeedButton::groupedChange);
  p.Method(u"textbelowChange", &TfrmTZKTSpeedButton::textbelowChange);
}
void TfrmTZKTSpeedButton::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowSpeedButtonLooks(showcase);
}
// Builds the control name from the number, so Button(2) looks up "button2". The handlers below
// only ever ask for 1 to 3.
zkt::TZKTSpeedButton* TfrmTZKTSpeedButton::Button(int number) const {
  return Find<zkt::TZKTSpeedButton>(*this, (u"button" + vcl::IntToStr(number)).c_str());
}
void TfrmTZKTSpeedButton::buttonClick(TObject* sender) {
  // Senders that are not speed buttons are ignored. Otherwise the "clicked" label reads "Pressed:
  // " followed by the button's caption.
  if (const auto* button = dynamic_cast<const zkt::TZKTSpeedButton*>(sender))
    Find<zkt::TZKTSimpleLabel>(*this, u"clicked")->SetCaption(u"Pressed: " + button->Caption());
}
void TfrmTZKTSpeedButton::styleChange(TObject*, int index) {
  static constexpr zkt::TZKTUserButtonStyle kStyles[] = {zkt::ubsWin40, zkt::ubsFlat,
                                                         zkt::ubsOffice, zkt::ubsExplorerColored};
  // All three buttons get the same style from one picker position.
  for (int n = 1; n <= 3; ++n) Button(n)->SetButtonStyle(Pick(kStyles, index));
}
void TfrmTZKTSpeedButton::groupedChange(TObject* sender) {
  const bool grouped = CheckedBox(sender);
  // Checked gives all three buttons group index 1 and turns on AllowAllUp. Unchecked sets both
  // back to 0 and false.
  for (int n = 1; n <= 3; ++n) {
    Button(n)->SetGroupIndex(grouped ? 1 : 0);
    Button(n)->SetAllowAllUp(grouped);
  }
}
void TfrmTZKTSpeedButton::textbelowChange(TObject* sender) {
  // Checked puts the caption below the glyph. Unchecked puts it to the right of the glyph.
  const zkt::TZKTTextArrange arrange = CheckedBox(sender) ? zkt::taBottom : zkt::taRight;
  for (int n = 1; n <= 3; ++n) Button(n)->ButtonLayout()->SetAlignText2Glyph(arrange);
}

VCL_IMPLEMENT_CLASS(TfrmTZKTButton, vcl::TForm)
VCL_PUBLISH(TfrmTZKTButton, p) {
  p.Method(u"demoClick", &TfrmTZKTButton::demoClick);
  p.Method(u"enabledChange", &TfrmTZKTButton::enabledChange);
  p.Method(u"styleChange", &TfrmTZKTButton::styleChange);
}
void TfrmTZKTButton::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowButtonLooks(showcase);
  demo = Find<zkt::TZKTButton>(*this, u"demo");
}
void TfrmTZKTButton::demoClick(TObject*) {
  // Presses counts clicks for the life of the form. The caption uses the singular only for one:
  // "Pressed 1 time", then "Pressed 2 times".
  ++Presses;
  Find<zkt::TZKTSimpleLabel>(*this, u"count")
      ->SetCaption(u"Pressed " + vcl::IntToStr(Presses) + (Presses == 1 ? u" time" : u" times"));
}
void TfrmTZKTButton::enabledChange(TObject* sender) {
  demo->SetEnabled(CheckedBox(sender));
}
void TfrmTZKTButton::styleChange(TObject*, int index) {
  // The fourth entry is ubsExplorer, whereas the speed button demo's table ends with
  // ubsExplorerColored.
  static constexpr zkt::TZKTUserButtonStyle kStyles[] = {zkt::ubsWin40, zkt::ubsFlat,
                                                         zkt::ubsOffice, zkt::ubsExplorer};
  demo->SetButtonStyle(Pick(kStyles, index));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTSimplePanel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTSimplePanel, p) {
  p.Method(u"borderChange", &TfrmTZKTSimplePanel::borderChange);
  p.Method(u"colourChange", &TfrmTZKTSimplePanel::colourChange);
}
void TfrmTZKTSimplePanel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowSimplePanelLooks(showcase);
  demo = Find<zkt::TZKTSimplePanel>(*this, u"demo");
}
void TfrmTZKTSimplePanel::borderChange(TObject*, int index) {
  // Index 0 gives lsLowered and index 4 gives lsSingle.
  static constexpr zkt::TZKTBorderStyle kStyles[] = {
      zkt::lsLowered, zkt::lsRaised, zkt::lsFrameInset, zkt::lsFrameOffset, zkt::lsSingle};
  demo->Bevel()->SetStandardStyle(Pick(kStyles, index));
}
void TfrmTZKTSimplePanel::colourChange(TObject*, int index) {
  // Index 0 is white and indexes 1 and 2 are the two fixed colours listed. The same two colour
  // values appear among the panel showcase samples.
  static constexpr vcl::TColor kColours[] = {vcl::clWhite, vcl::TColor(0x00E1FFFF),
                                             vcl::TColor(0x00FFE8D0)};
  demo->SetColor(Pick(kColours, index));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTCheckBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCheckBox, p) {
  p.Method(u"demoChange", &TfrmTZKTCheckBox::demoChange);
  p.Method(u"grayedChange", &TfrmTZKTCheckBox::grayedChange);
  p.Method(u"flatChange", &TfrmTZKTCheckBox::flatChange);
}
void TfrmTZKTCheckBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowCheckBoxLooks(showcase);
  demo = Find<zkt::TZKTCheckBox>(*this, u"demo");
}
void TfrmTZKTCheckBox::demoChange(TObject*) {
  // The strings are in the order unchecked, checked, greyed, and the check box's State() value
  // picks one. This order must therefore follow the order of the state values.
  static constexpr const char16_t* kStates[] = {u"State: not checked", u"State: checked",
                                                u"State: greyed"};
  Find<zkt::TZKTSimpleLabel>(*this, u"state")->SetCaption(Pick(kStates, demo->State()));
}
void TfrmTZKTCheckBox::grayedChange(TObject* sender) {
  demo->SetAllowGrayed(CheckedBox(sender));
}
void TfrmTZKTCheckBox::flatChange(TObject* sender) {
  demo->SetFlat(CheckedBox(sender));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTRadioGroup, vcl::TForm)
VCL_PUBLISH(TfrmTZKTRadioGroup, p) {
  p.Method(u"demoChange", &TfrmTZKTRadioGroup::demoChange);
  p.Method(u"columnsChange", &TfrmTZKTRadioGroup::columnsChange);
}
void TfrmTZKTRadioGroup::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowRadioGroupLooks(showcase);
  demo = Find<zkt::TZKTRadioGroup>(*this, u"demo");
}
void TfrmTZKTRadioGroup::demoChange(TObject*, int) {
  // Reads ItemIndex from the group instead of the handler's index argument. The bounds check
  // leaves the label unchanged when nothing is chosen (-1) or the index is past the items.
  const int index = demo->ItemIndex();
  if (index >= 0 && index < demo->Items()->Count())
    Find<zkt::TZKTSimpleLabel>(*this, u"chosen")
        ->SetCaption(u"Chosen: " + demo->Items()->Strings(index));
}
void TfrmTZKTRadioGroup::columnsChange(TObject*, int index) {
  // Positions 0, 1 and 2 give 1, 2 and 3 columns. Any other value falls back to one column, so
  // index 2 gives 3 columns and -1 gives 1.
  demo->SetColumns(index >= 0 && index < 3 ? index + 1 : 1);
}

VCL_IMPLEMENT_CLASS(TfrmTZKTDrawEdge, vcl::TForm)
VCL_PUBLISH(TfrmTZKTDrawEdge, p) {
  p.Method(u"kindChange", &TfrmTZKTDrawEdge::kindChange);
  p.Method(u"edgeChange", &TfrmTZKTDrawEdge::edgeChange);
}
void TfrmTZKTDrawEdge::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowDrawEdgeLooks(showcase);
  demo = Find<zkt::TZKTDrawEdge>(*this, u"demo");
}
void TfrmTZKTDrawEdge::kindChange(TObject*, int index) {
  // Index 2 switches the control to standard borders, which ignores the edge picker's setting
  // until another kind is chosen.
  static constexpr zkt::TZKTDrawEdgeStyle kKinds[] = {zkt::esEdge, zkt::esDiagonal,
                                                      zkt::esStandard};
  demo->SetStyle(Pick(kKinds, index));
}
void TfrmTZKTDrawEdge::edgeChange(TObject*, int index) {
  static constexpr zkt::TZKTEdgeStyle kEdges[] = {zkt::etRaised, zkt::etSunken, zkt::etEtched,
                                                  zkt::etBump};
  demo->SetEdgeStyle(Pick(kEdges, index));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTCheckGroup, vcl::TForm)
VCL_PUBLISH(TfrmTZKTCheckGroup, p) {
  p.Method(u"demoChange", &TfrmTZKTCheckGroup::demoChange);
  p.Method(u"columnsChange", &TfrmTZKTCheckGroup::columnsChange);
}
void TfrmTZKTCheckGroup::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowCheckGroupLooks(showcase);
  demo = Find<zkt::TZKTCheckGroup>(*this, u"demo");
}
void TfrmTZKTCheckGroup::demoChange(TObject*, int) {
  Find<zkt::TZKTSimpleLabel>(*this, u"value")
      ->SetCaption(u"Value: " + vcl::IntToStr(demo->Value()));
}
void TfrmTZKTCheckGroup::columnsChange(TObject*, int index) {
  // Only index 1 gives two columns; every other index, including negative ones, gives one.
  demo->SetColumns(index == 1 ? 2 : 1);
}

VCL_IMPLEMENT_CLASS(TfrmTZKTGroupBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTGroupBox, p) {
  p.Method(u"alignChange", &TfrmTZKTGroupBox::alignChange);
  p.Method(u"transparentChange", &TfrmTZKTGroupBox::transparentChange);
}
void TfrmTZKTGroupBox::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowGroupBoxLooks(showcase);
  demo = Find<zkt::TZKTGroupBox>(*this, u"demo");
}
void TfrmTZKTGroupBox::alignChange(TObject*, int index) {
  // The index is cast straight to the caption-alignment enum, so the picker's items must be in
  // enum order. Values outside 0 to gcaRightBottom are ignored.
  if (index >= 0 && index <= zkt::gcaRightBottom)
    demo->SetAlignment(static_cast<zkt::TZKTGroupCaptionAlign>(index));
}
void TfrmTZKTGroupBox::transparentChange(TObject* sender) {
  demo->SetTransparent(CheckedBox(sender));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTHTMLLabel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTHTMLLabel, p) {
  p.Method(u"wrapChange", &TfrmTZKTHTMLLabel::wrapChange);
  p.Method(u"autosizeChange", &TfrmTZKTHTMLLabel::autosizeChange);
  p.Method(u"enabledChange", &TfrmTZKTHTMLLabel::enabledChange);
  p.Method(u"alignChange", &TfrmTZKTHTMLLabel::alignChange);
  p.Method(u"layoutChange", &TfrmTZKTHTMLLabel::layoutChange);
  p.Method(u"demoLinkClick", &TfrmTZKTHTMLLabel::demoLinkClick);
}
void TfrmTZKTHTMLLabel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowHTMLLabelLooks(showcase);
  demo = Find<zkt::TZKTHTMLLabel>(*this, u"demo");
  // Records the label's bounds as loaded, before any autosize change, so that autosizeChange has a
  // size to return to.
  designed_ = demo->BoundsRect();
}
void TfrmTZKTHTMLLabel::wrapChange(TObject* sender) {
  demo->SetWordWrap(CheckedBox(sender));
}
void TfrmTZKTHTMLLabel::autosizeChange(TObject* sender) {
  demo->SetAutoSize(CheckedBox(sender));
  // Reads AutoSize back from the label instead of the box. The designed bounds are restored only
  // when the label reports autosize off, undoing any size it took while sizing itself.
  if (!demo->AutoSize()) demo->SetBoundsRect(designed_);
}
void TfrmTZKTHTMLLabel::enabledChange(TObject* sender) {
  demo->SetEnabled(CheckedBox(sender));
}
void TfrmTZKTHTMLLabel::alignChange(TObject*, int index) {
  static constexpr zkt::TAlignment kAlignments[] = {zkt::taLeftJustify, zkt::taCenter,
                                                    zkt::taRightJustify};
  demo->SetAlignment(Pick(kAlignments, index));
}
void TfrmTZKTHTMLLabel::layoutChange(TObject*, int index) {
  static constexpr zkt::TTextLayout kLayouts[] = {zkt::tlTop, zkt::tlCenter, zkt::tlBottom};
  demo->SetLayout(Pick(kLayouts, index));
}
// The status label shows the link target exactly as the label passes it in href.
void TfrmTZKTHTMLLabel::demoLinkClick(TObject*, const vcl::String& href) {
  Find<zkt::TZKTSimpleLabel>(*this, u"status")->SetCaption(u"Link clicked: " + href);
}

VCL_IMPLEMENT_CLASS(TfrmTZKTRadioButton, vcl::TForm)
VCL_PUBLISH(TfrmTZKTRadioButton, p) {
  p.Method(u"choiceClick", &TfrmTZKTRadioButton::choiceClick);
  p.Method(u"flatChange", &TfrmTZKTRadioButton::flatChange);
}
void TfrmTZKTRadioButton::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowRadioButtonLooks(showcase);
}
void TfrmTZKTRadioButton::choiceClick(TObject* sender) {
  // Non-radio senders are ignored. The "chosen" label reads "Size: " followed by the clicked
  // button's caption.
  if (const auto* button = dynamic_cast<const zkt::TZKTRadioButton*>(sender))
    Find<zkt::TZKTSimpleLabel>(*this, u"chosen")->SetCaption(u"Size: " + button->Caption());
}
void TfrmTZKTRadioButton::flatChange(TObject* sender) {
  // Looks up choice1 to choice3 on every call and gives each the same flat flag from the sender.
  for (int n = 1; n <= 3; ++n)
    Find<zkt::TZKTRadioButton>(*this, (u"choice" + vcl::IntToStr(n)).c_str())
        ->SetFlat(CheckedBox(sender));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTListBox, vcl::TForm)
VCL_PUBLISH(TfrmTZKTListBox, p) {
  p.Method(u"headerChange", &TfrmTZKTListBox::headerChange);
  p.Method(u"gridChange", &TfrmTZKTListBox::gridChange);
}
void TfrmTZKTListBox::Loaded() {
  vcl::TForm::Loaded();
  // This form builds no showcase; it only caches the live list box.
  demo = Find<zkt::TZKTListBox>(*this, u"demo");
}
void TfrmTZKTListBox::headerChange(TObject* sender) {
  demo->SetHeaderVisible(CheckedBox(sender));
}
void TfrmTZKTListBox::gridChange(TObject*, int index) {
  // Index 3 turns on both horizontal and vertical lines.
  static constexpr zkt::TZKTLBGridLines kLines[] = {zkt::glNone, zkt::glHorizontal, zkt::glVertical,
                                                    zkt::glBoth};
  demo->SetGridLines(Pick(kLines, index));
}

VCL_IMPLEMENT_CLASS(TfrmTZKTBackPanel, vcl::TForm)
VCL_PUBLISH(TfrmTZKTBackPanel, p) {
  p.Method(u"pictureChange", &TfrmTZKTBackPanel::pictureChange);
}
void TfrmTZKTBackPanel::Loaded() {
  vcl::TForm::Loaded();
  panoshow::TShowcase showcase(*this);
  panoshow::ShowBackPanelLooks(showcase);
  demo = Find<zkt::TZKTBackPanel>(*this, u"demo");
  // The live panel tiles the same pictures of our own as the showcase.
  demo->SetImageList(panoshow::MakeTileList(this));
  // Starts on the second of the three tiles that MakeTileList draws.
  demo->SetImageIndex(1);
}
void TfrmTZKTBackPanel::pictureChange(TObject*, int index) {
  // Positions 0 to 2 pass straight through. Any other value goes back to tile 1, the one Loaded
  // starts with.
  demo->SetImageIndex(index >= 0 && index < 3 ? index : 1);
}
