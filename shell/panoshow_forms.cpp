/*
 * Registers by class the components and forms that stored form files or lookups by name create.
 * That covers the pack's controls and tree view, the plain form and edit, the splash's components,
 * the control center with its pages, description pages and examples, the demo forms through
 * RegisterDemoForms, the ini control and hint, the title-bar decorations and tips dialog, and
 * finally the ini store access. IsBuiltDemo runs the whole registration before asking IsRealDemo,
 * so it can be called before the program has registered anything else.
 */
#include "shell/panoshow_forms.h"

#include "controls/zkt_back_panel.h"
#include "controls/zkt_button.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_popup_menu.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_draw_edge.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_header.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_label.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_rich_hyper_text_storage.h"
#include "controls/zkt_rich_scroll_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_graphic_list.h"
#include "core/zkt_string_list.h"
#include "demos/demo_registry.h"
#include "dialogs/zkt_hints.h"
#include "forms/zkt_caption_buttons.h"
#include "forms/zkt_form_display.h"
#include "forms/zkt_form_styler.h"
#include "platform/base/class_registry.h"
#include "platform/ui/tree_view.h"
#include "shell/control_center.h"
#include "shell/examples/examples.h"
#include "shell/info_pages.h"
#include "shell/overview_page.h"
#include "shell/package_pages.h"
#include "shell/quick_find_page.h"
#include "shell/zkt_tip_dlg.h"
#include "system/zkt_ini_ctrl.h"
#include "system/zkt_ini_store_access.h"
#include "system/zkt_one_instance.h"

namespace panoshow {

// When a form file names a class, that class is found through this registry, so a class left out
// here cannot be created from a form file.
void RegisterPanoshowForms() {
  // The pack's classes the pages' form files name; naming them here also links them in.
  vcl::RegisterClasses({&zkt::TZKTBackPanel::StaticClassInfo(),
                        &zkt::TZKTButton::StaticClassInfo(),
                        &zkt::TZKTButtonBar::StaticClassInfo(),
                        &zkt::TZKTButtonBarPopupMenu::StaticClassInfo(),
                        &zkt::TZKTCheckBox::StaticClassInfo(),
                        &zkt::TZKTDrawEdge::StaticClassInfo(),
                        &zkt::TZKTFormDisplay::StaticClassInfo(),
                        &zkt::TZKTHeader::StaticClassInfo(),
                        &zkt::TZKTHeaderPanel::StaticClassInfo(),
                        &zkt::TZKTLabel::StaticClassInfo(),
                        &zkt::TZKTLImage::StaticClassInfo(),
                        &zkt::TZKTListBox::StaticClassInfo(),
                        &zkt::TZKTPanelFill::StaticClassInfo(),
                        &zkt::TZKTRadioGroup::StaticClassInfo(),
                        &zkt::TZKTRichHyperTextStorage::StaticClassInfo(),
                        &zkt::TZKTRichStorage::StaticClassInfo(),
                        &zkt::TZKTRichScrollBox::StaticClassInfo(),
                        &zkt::TZKTSimpleLabel::StaticClassInfo(),
                        &zkt::TZKTSimplePanel::StaticClassInfo(),
                        &zkt::TZKTSpeedButton::StaticClassInfo(),
                        &zkt::TZKTStringList::StaticClassInfo(),
                        &vcl::TTreeView::StaticClassInfo()});
  // The plain form a form file opened by path may hold, and the search field above the bar.
  vcl::RegisterClasses({&vcl::TForm::StaticClassInfo(), &zkt::TZKTEdit::StaticClassInfo()});
  // The splash's picture list and single-instance component.
  vcl::RegisterClasses(
      {&zkt::TZKTGraphicList::StaticClassInfo(), &zkt::TZKTOneInstance::StaticClassInfo()});
  // The control center, its pages, both description pages and the visual examples. Each can then
  // be created from its class name.
  vcl::RegisterClasses(
      {&TfrmControlCenter::StaticClassInfo(), &TfrmZKTNimbletec_Welcome::StaticClassInfo(),
       &TfrmZKTNimbletec_Components::StaticClassInfo(),
       &TfrmZKTNimbletec_OtherSay::StaticClassInfo(), &TfrmZKTNimbletec_Order::StaticClassInfo(),
       &TfrmZKTNimbletec_Contact::StaticClassInfo(),
       &TfrmZKTNimbletec_ZKTTools_QuickFind::StaticClassInfo(),
       &TfrmRichDescription::StaticClassInfo(), &TfrmNoDemo::StaticClassInfo(),
       &TfrmExampleMain::StaticClassInfo(), &TfrmExample1::StaticClassInfo(),
       &TfrmExample2::StaticClassInfo(), &TfrmExample3::StaticClassInfo(),
       &TfrmExample4::StaticClassInfo(), &TfrmExample5::StaticClassInfo()});
  // Demo forms are registered by the demo registry itself, alongside the shell's own forms.
  RegisterDemoForms();
  // Made by name: the application's global ini control, the ini storage the bar, lists and
  // splitters reach through it, and the control center's application-wide hint.
  vcl::RegisterClasses({&zkt::TZKTIniCtrl::StaticClassInfo(), &zkt::TZKTHint::StaticClassInfo()});
  // The control center's title-bar decorations and the tips dialog their button opens.
  vcl::RegisterClasses({&zkt::TZKTFormStyler::StaticClassInfo(),
                        &zkt::TZKTCaptionButtons::StaticClassInfo(),
                        &zkt::TZKTTipDlg::StaticClassInfo()});
  // The ini store access does its own registration, after the ini control it is reached through.
  zkt::RegisterIniStoreAccess();
}

bool IsBuiltDemo(const std::string& formClass) {
  // Registration runs first so that the lookup IsRealDemo makes by class name can see every demo
  // form. The UTF-8 name is converted to the platform's string type before the lookup.
  RegisterPanoshowForms();
  return IsRealDemo(vcl::Utf8ToString(formClass));
}

}  // namespace panoshow
