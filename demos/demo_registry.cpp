#include "demos/demo_registry.h"

#include <deque>

#include "catalog/demo_table.h"
#include "controls/zkt_3d_effect_button.h"
#include "controls/zkt_assist.h"
#include "controls/zkt_back_panel.h"
#include "controls/zkt_button.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_panel.h"
#include "controls/zkt_calculator.h"
#include "controls/zkt_calculator_dlg.h"
#include "controls/zkt_calculator_edit.h"
#include "controls/zkt_calendar.h"
#include "controls/zkt_caption_panel.h"
#include "controls/zkt_caption_panel_group.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_check_group.h"
#include "controls/zkt_clock.h"
#include "controls/zkt_color_list_box.h"
#include "controls/zkt_dlg_button_panel.h"
#include "controls/zkt_dock_button.h"
#include "controls/zkt_dock_label.h"
#include "controls/zkt_dock_speed_button.h"
#include "controls/zkt_draw_edge.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_edit_auto_complete.h"
#include "controls/zkt_fill_control.h"
#include "controls/zkt_font_list_box.h"
#include "controls/zkt_font_size_list_box.h"
#include "controls/zkt_form_tab_control.h"
#include "controls/zkt_glyph_label.h"
#include "controls/zkt_group_box.h"
#include "controls/zkt_header.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_header_panel_button.h"
#include "controls/zkt_html_label.h"
#include "controls/zkt_label.h"
#include "controls/zkt_led.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_mask_edit.h"
#include "controls/zkt_memo.h"
#include "controls/zkt_mm_button.h"
#include "controls/zkt_mm_button_face_controller.h"
#include "controls/zkt_page_control.h"
#include "controls/zkt_panel_fill.h"
#include "controls/zkt_progress.h"
#include "controls/zkt_radio_button.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_repeated_shape.h"
#include "controls/zkt_scroll_bar.h"
#include "controls/zkt_scroll_box.h"
#include "controls/zkt_shape_button.h"
#include "controls/zkt_shape_control.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "controls/zkt_speed_button.h"
#include "controls/zkt_status_bar.h"
#include "controls/zkt_track_bar.h"
#include "core/zkt_bitmap_list.h"
#include "core/zkt_container.h"
#include "core/zkt_timer_pool.h"
#include "core/zkt_wave_list.h"
#include "demos/container/image_connector_demos.h"
#include "demos/container/value_container_demos.h"
#include "demos/demo_forms.h"
#include "demos/dialogs/button_dialog_demos.h"
#include "demos/dialogs/color_dialog_demo.h"
#include "demos/dialogs/folder_dialog_demo.h"
#include "demos/dialogs/font_dialog_demo.h"
#include "demos/dialogs/form_open_dialog_demo.h"
#include "demos/dialogs/ole_dialog_demos.h"
#include "demos/dialogs/print_dialogs_demo.h"
#include "demos/dialogs/tip_dlg_demo.h"
#include "demos/edit/button_edit_demos.h"
#include "demos/extended/n_image_demo.h"
#include "demos/extended/shadow_line_demos.h"
#include "demos/forms/ani_ctrl_demo.h"
#include "demos/forms/control_shape_demos.h"
#include "demos/forms/form_component_demo.h"
#include "demos/forms/text_display_demos.h"
#include "demos/forms/wave_comp_demo.h"
#include "demos/forms/window_menu_shadow_demos.h"
#include "demos/list/drive_printer_combo_demos.h"
#include "demos/list/list_box_demos.h"
#include "demos/list/picker_combo_demos.h"
#include "demos/list/tree_combo_demo.h"
#include "demos/placeholder/demo_placeholder.h"
#include "demos/system/desktop_demos.h"
#include "demos/system/file_ctrl_demo.h"
#include "demos/system/hider_demo.h"
#include "demos/system/hook_demo.h"
#include "demos/system/mouse_menu_demos.h"
#include "demos/system/object_storage_demo.h"
#include "demos/system/sys_app_demos.h"
#include "demos/text/text_caption_demos.h"
#include "demos/text/text_object_demos.h"
#include "dialogs/zkt_hints.h"
#include "dialogs/zkt_message_box_dlg.h"
#include "dialogs/zkt_message_hint.h"
#include "forms/zkt_caption_buttons.h"
#include "forms/zkt_form_display.h"
#include "forms/zkt_form_shape.h"
#include "forms/zkt_form_styler.h"
#include "platform/base/class_registry.h"
#include "platform/ui/std_controls/tool_button.h"
#include "system/zkt_alarm_component.h"
#include "system/zkt_file_grep.h"
#include "system/zkt_hi_timer.h"
#include "system/zkt_ini_ctrl.h"
#include "system/zkt_mru_list.h"
#include "system/zkt_send_keys.h"
#include "system/zkt_starter.h"
#include "system/zkt_stop_watch.h"
#include "system/zkt_txt_printer.h"
#include "system/zkt_version_info.h"

namespace panoshow {

namespace {

vcl::TObject* CreatePlaceholder(vcl::TObject* owner) {
  return new TfrmDemoPlaceholder(vcl::detail::OwnerAsComponent(owner));
}

// Class information for the names the placeholder stands in for; they live as long as the
// registry that refers to them.
std::deque<vcl::TClassInfo>& PlaceholderClasses() {
  static std::deque<vcl::TClassInfo> classes;
  return classes;
}

}  // namespace

void RegisterDemoForms() {
  // The flag is set before any registration, so a second call, or a call reached again from inside
  // the registration below, returns at once; this is what lets IsRealDemo and TDemoWorld both call
  // it freely.
  static bool registered = false;
  if (registered) return;
  registered = true;
  // The pack's classes the demos' form files name; naming them here also links them in.
  vcl::RegisterClasses({&zkt::TZKTCalendar::StaticClassInfo()});
  vcl::RegisterClasses(
      {&zkt::TZKTMRUList::StaticClassInfo(), &vcl::TToolButton::StaticClassInfo()});
  vcl::RegisterClasses({&zkt::TZKTFileGrep::StaticClassInfo()});
  vcl::RegisterClasses({&zkt::TZKTTxtPrinter::StaticClassInfo()});
  vcl::RegisterClasses(
      {&zkt::TZKTAlarmComponent::StaticClassInfo(), &zkt::TZKTHiTimer::StaticClassInfo()});
  vcl::RegisterClasses({&zkt::TZKTStarter::StaticClassInfo()});
  vcl::RegisterClasses({&zkt::TZKTSendKeys::StaticClassInfo()});
  vcl::RegisterClasses(
      {&zkt::TZKTButtonBar::StaticClassInfo(),      &zkt::TZKTBackPanel::StaticClassInfo(),
       &zkt::TZKTHeader::StaticClassInfo(),         &zkt::TZKTHeaderPanel::StaticClassInfo(),
       &zkt::TZKTScrollBox::StaticClassInfo(),      &zkt::TZKTFormDisplay::StaticClassInfo(),
       &zkt::TZKTListBox::StaticClassInfo(),        &zkt::TZKTRadioButton::StaticClassInfo(),
       &zkt::TZKTHTMLLabel::StaticClassInfo(),      &zkt::TZKTStopWatch::StaticClassInfo(),
       &zkt::TZKTVersionInfo::StaticClassInfo(),    &zkt::TZKTCheckGroup::StaticClassInfo(),
       &zkt::TZKTDrawEdge::StaticClassInfo(),       &zkt::TZKTFill::StaticClassInfo(),
       &zkt::TZKTGroupBox::StaticClassInfo(),       &zkt::TZKTPanelFill::StaticClassInfo(),
       &zkt::TZKTButton::StaticClassInfo(),         &zkt::TZKTCheckBox::StaticClassInfo(),
       &zkt::TZKTLabel::StaticClassInfo(),          &zkt::TZKTLImage::StaticClassInfo(),
       &zkt::TZKTRadioGroup::StaticClassInfo(),     &zkt::TZKTSimpleLabel::StaticClassInfo(),
       &zkt::TZKTSimplePanel::StaticClassInfo(),    &zkt::TZKTSpeedButton::StaticClassInfo(),
       &zkt::TZKTHint::StaticClassInfo(),           &zkt::TZKTShapeHint::StaticClassInfo(),
       &zkt::TZKTMessageHint::StaticClassInfo(),    &zkt::TZKTTimerPool::StaticClassInfo(),
       &zkt::TZKTIniCtrl::StaticClassInfo(),        &zkt::TZKTBitmapList::StaticClassInfo(),
       &zkt::TZKTWaveList::StaticClassInfo(),       &zkt::TZKTContainerCtrl::StaticClassInfo(),
       &zkt::TZKTScrollBar::StaticClassInfo(),      &zkt::TZKTTrackBar::StaticClassInfo(),
       &zkt::TZKTCaptionButtons::StaticClassInfo(), &zkt::TZKTFormStyler::StaticClassInfo(),
       &zkt::TZKTFormShape::StaticClassInfo()});
  vcl::RegisterClasses(
      {&zkt::TZKTButtonPanel::StaticClassInfo(), &zkt::TZKTShapeControl::StaticClassInfo(),
       &zkt::TZKTShapeButton::StaticClassInfo(), &zkt::TZKTRepeatedShape::StaticClassInfo(),
       &zkt::TZKTMMButton::StaticClassInfo(), &zkt::TZKT3DEffectButton::StaticClassInfo(),
       &zkt::TZKTMMButtonFaceController::StaticClassInfo()});
  vcl::RegisterClasses({&zkt::TZKTDockLabel::StaticClassInfo(),
                        &zkt::TZKTDockSpeedButton::StaticClassInfo(),
                        &zkt::TZKTDockButton::StaticClassInfo()});
  vcl::RegisterClasses({&zkt::TZKTProgress::StaticClassInfo(),
                        &zkt::TZKTProgressFill::StaticClassInfo(),
                        &zkt::TZKTLEDLabel::StaticClassInfo()});
  vcl::RegisterClasses({&zkt::TZKTStatusBar::StaticClassInfo()});
  // From here each demo unit's Register function adds the classes its own forms name, interleaved
  // with the pack classes; the bar loop at the end depends on all of these already being
  // registered.
  RegisterListBoxDemoClasses();
  RegisterTextDisplayDemoClasses();
  RegisterTextObjectDemoClasses();
  RegisterTextCaptionDemoClasses();
  RegisterSysAppDemoClasses();
  RegisterWindowMenuShadowDemoClasses();
  RegisterControlShapeDemoClasses();
  RegisterFormComponentDemoClasses();
  RegisterAniCtrlDemoClasses();
  RegisterWaveCompDemoClasses();
  RegisterValueContainerDemoClasses();
  RegisterShadowLineDemoClasses();
  RegisterNImageDemoClasses();
  RegisterImageConnectorDemoClasses();
  RegisterMouseMenuDemoClasses();
  RegisterDesktopDemoClasses();
  RegisterObjectStorageDemoClasses();
  RegisterHookDemoClasses();
  RegisterHiderDemoClasses();
  RegisterFileCtrlDemoClasses();
  RegisterButtonEditDemoClasses();
  vcl::RegisterClasses({&zkt::TZKTClock::StaticClassInfo()});
  RegisterTreeAndCheckListCombos();
  vcl::RegisterClasses({&zkt::TZKTCalculator::StaticClassInfo()});
  RegisterPickerComboClasses();
  vcl::RegisterClasses({&zkt::TZKTEdit::StaticClassInfo()});
  vcl::RegisterClasses({&zkt::TZKTMaskEdit::StaticClassInfo()});
  RegisterDriveAndPrinterCombos();
  vcl::RegisterClasses(
      {&zkt::TZKTCalculatorEdit::StaticClassInfo(), &zkt::TZKTCalculatorDlg::StaticClassInfo()});
  vcl::RegisterClasses(
      {&zkt::TZKTMessageBoxDlg::StaticClassInfo(), &zkt::TZKTGlyphLabel::StaticClassInfo()});
  RegisterFontDialogDemoClasses();
  RegisterFormOpenDialogDemoClasses();
  RegisterPrintDialogDemoClasses();
  RegisterColorDialogDemoClasses();
  RegisterFolderDialogDemoClasses();
  RegisterButtonDialogDemoClasses();
  RegisterOleDialogDemoClasses();
  RegisterTipDlgDemoClasses();
  vcl::RegisterClasses(
      {&zkt::TZKTMemo::StaticClassInfo(), &zkt::TZKTEditAutoComplete::StaticClassInfo()});
  vcl::RegisterClasses({&zkt::TZKTFontListBox::StaticClassInfo(),
                        &zkt::TZKTFontSizeListBox::StaticClassInfo(),
                        &zkt::TZKTColorListBox::StaticClassInfo()});
  vcl::RegisterClasses({&zkt::TZKTFormTabControl::StaticClassInfo(),
                        &zkt::TZKTAssist::StaticClassInfo(),
                        &zkt::TZKTAssistPage::StaticClassInfo()});
  vcl::RegisterClasses(
      {&zkt::TZKTTabControl::StaticClassInfo(), &zkt::TZKTPageControl::StaticClassInfo(),
       &zkt::TZKTNoteBook::StaticClassInfo(), &zkt::TZKTDlgButtonPanel::StaticClassInfo()});
  vcl::RegisterClasses({&zkt::TZKTCaptionPanel::StaticClassInfo(),
                        &zkt::TZKTCaptionPanelGroup::StaticClassInfo(),
                        &zkt::TZKTHeaderPanelButton::StaticClassInfo()});
  vcl::RegisterClass<TfrmDemoPlaceholder>();
  // The real demos must be registered before the loop below, or GetClass would not find them and a
  // placeholder would be made under a built demo's name.
  for (const vcl::TClassInfo* demo : RealDemoClasses()) vcl::RegisterClass(*demo);
  const auto sections = BarSections();
  // The section index goes to LookUpTarget along with the item, so the same item in two sections
  // may resolve differently.
  for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
    for (const TBarItem& item : sections[s].Items) {
      const TDemoTarget target = LookUpTarget(s, item);
      if (target.What != TDemoTarget::Kind::Form || vcl::GetClass(target.FormClass)) continue;
      // emplace_back returns a reference to the new element, which is registered directly; it
      // pairs the demo's form class name with the placeholder's class info as parent and
      // CreatePlaceholder as factory.
      vcl::RegisterClass(PlaceholderClasses().emplace_back(
          target.FormClass, &TfrmDemoPlaceholder::StaticClassInfo(), &CreatePlaceholder));
    }
  }
}

bool IsRealDemo(vcl::StringView formClass) {
  RegisterDemoForms();
  const vcl::TClassInfo* cls = vcl::GetClass(formClass);
  return cls && !cls->InheritsFrom(TfrmDemoPlaceholder::StaticClassInfo());
}

}  // namespace panoshow
