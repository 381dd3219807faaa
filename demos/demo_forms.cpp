/*
 * Gathers the class info of every demo form, taken from each demo unit's header, into one list
 * grouped by section.
 */
#include "demos/demo_forms.h"

#include "demos/container/bitmap_wave_demos.h"
#include "demos/container/container_ctrl_demo.h"
#include "demos/container/image_connector_demos.h"
#include "demos/container/list_viewers.h"
#include "demos/container/mm_face_controller_demo.h"
#include "demos/container/value_container_demos.h"
#include "demos/dialogs/button_dialog_demos.h"
#include "demos/dialogs/calculator_dlg_demo.h"
#include "demos/dialogs/color_dialog_demo.h"
#include "demos/dialogs/folder_dialog_demo.h"
#include "demos/dialogs/font_dialog_demo.h"
#include "demos/dialogs/form_open_dialog_demo.h"
#include "demos/dialogs/message_box_dlg_demo.h"
#include "demos/dialogs/ole_dialog_demos.h"
#include "demos/dialogs/print_dialogs_demo.h"
#include "demos/dialogs/tip_dlg_demo.h"
#include "demos/edit/button_edit_demos.h"
#include "demos/edit/calculator_edit_demo.h"
#include "demos/edit/edit_auto_complete_demo.h"
#include "demos/edit/edit_demo.h"
#include "demos/edit/mask_edit_demo.h"
#include "demos/edit/memo_demo.h"
#include "demos/extended/assist_demos.h"
#include "demos/extended/button_panel_demo.h"
#include "demos/extended/calculator_demo.h"
#include "demos/extended/calendar_demos.h"
#include "demos/extended/caption_panel_demos.h"
#include "demos/extended/clock_demo.h"
#include "demos/extended/container_demos.h"
#include "demos/extended/fill_demos.h"
#include "demos/extended/menu_splitter_demos.h"
#include "demos/extended/meter_demos.h"
#include "demos/extended/n_image_demo.h"
#include "demos/extended/shadow_line_demos.h"
#include "demos/extended/status_bar_demo.h"
#include "demos/extended/tab_demos.h"
#include "demos/extended/track_bar_demo.h"
#include "demos/forms/ani_ctrl_demo.h"
#include "demos/forms/control_shape_demos.h"
#include "demos/forms/form_background_demos.h"
#include "demos/forms/form_component_demo.h"
#include "demos/forms/hi_timer_demo.h"
#include "demos/forms/picture_button_demos.h"
#include "demos/forms/shape_demos.h"
#include "demos/forms/text_display_demos.h"
#include "demos/forms/title_bar_demos.h"
#include "demos/forms/wave_comp_demo.h"
#include "demos/forms/window_menu_shadow_demos.h"
#include "demos/list/check_list_combo_demo.h"
#include "demos/list/combo_box_demos.h"
#include "demos/list/drive_printer_combo_demos.h"
#include "demos/list/font_color_list_demos.h"
#include "demos/list/list_box_demos.h"
#include "demos/list/picker_combo_demos.h"
#include "demos/list/picture_combo_demos.h"
#include "demos/list/tree_combo_demo.h"
#include "demos/standard/dock_demos.h"
#include "demos/standard/face_controller_demo.h"
#include "demos/standard/glyph_label_demo.h"
#include "demos/standard/information_label_demo.h"
#include "demos/standard/progress_demo.h"
#include "demos/standard/scroll_bar_demo.h"
#include "demos/standard/standard_demos.h"
#include "demos/system/alarm_demo.h"
#include "demos/system/desktop_demos.h"
#include "demos/system/file_ctrl_demo.h"
#include "demos/system/file_grep_demo.h"
#include "demos/system/hider_demo.h"
#include "demos/system/hint_demos.h"
#include "demos/system/hook_demo.h"
#include "demos/system/mouse_menu_demos.h"
#include "demos/system/mru_demo.h"
#include "demos/system/object_storage_demo.h"
#include "demos/system/send_keys_demo.h"
#include "demos/system/starter_demo.h"
#include "demos/system/sys_app_demos.h"
#include "demos/system/system_demos.h"
#include "demos/system/timer_ini_demos.h"
#include "demos/system/txt_printer_demo.h"
#include "demos/text/text_caption_demos.h"
#include "demos/text/text_object_demos.h"

namespace panoshow {

// The list holds each form class's static class info. Its order is the order written here, section
// by section, and some list-section entries sit apart from the main list block.
std::vector<const vcl::TClassInfo*> RealDemoClasses() {
  return {
      // Standard section
      &TfrmTZKTFaceController::StaticClassInfo(),
      &TfrmTZKTSimpleLabel::StaticClassInfo(),
      &TfrmTZKTLabel::StaticClassInfo(),
      &TfrmTZKTGlyphLabel::StaticClassInfo(),
      &TfrmTZKTDockLabel::StaticClassInfo(),
      &TfrmTZKTSpeedButton::StaticClassInfo(),
      &TfrmTZKTDockSpeedButton::StaticClassInfo(),
      &TfrmTZKTHTMLLabel::StaticClassInfo(),
      &TfrmTZKTButton::StaticClassInfo(),
      &TfrmTZKTDockButton::StaticClassInfo(),
      &TfrmTZKTSimplePanel::StaticClassInfo(),
      &TfrmTZKTBackPanel::StaticClassInfo(),
      &TfrmTZKTDrawEdge::StaticClassInfo(),
      &TfrmTZKTGroupBox::StaticClassInfo(),
      &TfrmTZKTCheckBox::StaticClassInfo(),
      &TfrmTZKTRadioButton::StaticClassInfo(),
      &TfrmTZKTRadioGroup::StaticClassInfo(),
      &TfrmTZKTCheckGroup::StaticClassInfo(),
      &TfrmTZKTScrollBar::StaticClassInfo(),
      &TfrmTZKTProgress::StaticClassInfo(),
      // Extended section
      &TfrmTZKTPanelFill::StaticClassInfo(),
      &TfrmTZKTFill::StaticClassInfo(),
      &TfrmTZKTLImage::StaticClassInfo(),
      &TfrmTZKTNImage::StaticClassInfo(),
      &TfrmTZKTButtonBar::StaticClassInfo(),
      &TfrmTZKTHeaderPanel::StaticClassInfo(),
      &TfrmTZKTFormDisplay::StaticClassInfo(),
      &TfrmTZKTScrollBox::StaticClassInfo(),
      &TfrmTZKTButtonBarPopupMenu::StaticClassInfo(),
      &TfrmTZKTSplitterPanel::StaticClassInfo(),
      &TfrmTZKTTrackBar::StaticClassInfo(),
      &TfrmTZKTShadowFill::StaticClassInfo(),
      &TfrmTZKTTechnicalLine::StaticClassInfo(),
      &TfrmTZKTButtonPanel::StaticClassInfo(),
      &TfrmTZKTStatusBar::StaticClassInfo(),
      &TfrmTZKTClock::StaticClassInfo(),
      &TfrmTZKTCalculator::StaticClassInfo(),
      &TfrmTZKTCalendar::StaticClassInfo(),
      &TfrmZKTCalendarControls_NewFeaturesDemo::StaticClassInfo(),
      &TfrmTZKTProgressFill::StaticClassInfo(),
      &TfrmTZKTLEDLabel::StaticClassInfo(),
      &TfrmTZKTFormTabControl::StaticClassInfo(),
      &TfrmTZKTAssist::StaticClassInfo(),
      &TfrmZKTTabControl::StaticClassInfo(),
      &TfrmZKTPageControl::StaticClassInfo(),
      &TfrmTZKTNoteBook::StaticClassInfo(),
      &TfrmTZKTDlgButtonPanel::StaticClassInfo(),
      &TfrmZKTCaptionPanel::StaticClassInfo(),
      &TfrmZKTCaptionPanelGroup::StaticClassInfo(),
      // Container section
      &TfrmIMLViewer::StaticClassInfo(),
      &TfrmSLLViewer::StaticClassInfo(),
      &TfrmContainerCtrls::StaticClassInfo(),
      &TfrmTZKTBitmapList::StaticClassInfo(),
      &TfromZKTImageListConnector::StaticClassInfo(),
      &TfrmZKTImageListVCLConnector::StaticClassInfo(),
      &TfrmTZKTWaveList::StaticClassInfo(),
      &TfrmTZKTMMButtonFaceController::StaticClassInfo(),
      &TfrmTZKTStackComponent::StaticClassInfo(),
      &TfrmTZKTQueueComponent::StaticClassInfo(),
      &TfrmTZKTListComponent::StaticClassInfo(),
      // Edit section
      &TfrmTZKTEdit::StaticClassInfo(),
      &TfrmTZKTMaskEdit::StaticClassInfo(),
      &TfrmTZKTMemo::StaticClassInfo(),
      &TfrmTZKTEditAutoComplete::StaticClassInfo(),
      &TfrmTZKTCalculatorEdit::StaticClassInfo(),
      &TfrmTZKTEditActions::StaticClassInfo(),
      &TfrmTZKTCalendarEdit::StaticClassInfo(),
      &TfrmTZKTBrowseEdit::StaticClassInfo(),
      &TfrmTZKTColorEdit::StaticClassInfo(),
      &TfrmTZKTFileOpenEdit::StaticClassInfo(),
      &TfrmTZKTFileSaveEdit::StaticClassInfo(),
      &TfrmTZKTExtSpinEdit::StaticClassInfo(),
      // List section: the picture combos
      &TfrmTZKTImageComboBox::StaticClassInfo(),
      &TfrmTZKTColorComboBox::StaticClassInfo(),
      &TfrmTZKTFontComboBox::StaticClassInfo(),
      &TfrmTZKTFontSizeComboBox::StaticClassInfo(),
      // List section
      &TfrmTZKTComboBox::StaticClassInfo(),
      &TfrmTZKTHeaderListComboBox::StaticClassInfo(),
      &TfrmTZKTListBox::StaticClassInfo(),
      &TfrmTZKTImageListBox::StaticClassInfo(),
      &TfrmTZKTCheckListBox::StaticClassInfo(),
      &TfrmTZKTExtListBox::StaticClassInfo(),
      // List section: the combos that drop a control
      &TfrmTZKTCalculatorCombo::StaticClassInfo(),
      &TfrmTZKTCalendarCombo::StaticClassInfo(),
      &TfrmTZKTTrackBarCombo::StaticClassInfo(),
      // List section: the font and colour lists
      &TfrmTZKTFontListBox::StaticClassInfo(),
      &TfrmTZKTColorListBox::StaticClassInfo(),
      // System section
      &TfrmTZKTStopWatch::StaticClassInfo(),
      &TfrmTZKTVersionInfo::StaticClassInfo(),
      &TfrmTZKTTimerPool::StaticClassInfo(),
      &TfrmTZKTAlarmComponent::StaticClassInfo(),
      &TfrmTZKTIniCtrl::StaticClassInfo(),
      &TfrmTZKTHint::StaticClassInfo(),
      &TfrmTZKTShapeHint::StaticClassInfo(),
      &TfrmTZKTMessageHint::StaticClassInfo(),
      &TfrmTZKTMRUList::StaticClassInfo(),
      &TfrmTZKTFileGrep::StaticClassInfo(),
      &TfrmTZKTFileCtrl::StaticClassInfo(),
      &TfrmTZKTTxtPrinter::StaticClassInfo(),
      // List section: the drive and printer combos
      &TfrmTZKTDriveComboBox::StaticClassInfo(),
      &TfrmTZKTPrinterComboBox::StaticClassInfo(),
      &TfrmTZKTStarter::StaticClassInfo(),
      &TfrmTZKTSendKeys::StaticClassInfo(),
      &TfrmTZKTSysInfo::StaticClassInfo(),
      &TfrmTZKTApplicationCtrl::StaticClassInfo(),
      &TfrmTZKTPopupMenu::StaticClassInfo(),
      &TfrmTZKTMousePositioner::StaticClassInfo(),
      &TfrmTZKTMouseFencer::StaticClassInfo(),
      // Offered from their items' no-demo page
      &TfrmTZKTTrayIcon::StaticClassInfo(),
      &TfrmTZKTGlobalHotKey::StaticClassInfo(),
      &TfrmTZKTFMDrop::StaticClassInfo(),
      &TfrmTZKTObjectStorage::StaticClassInfo(),
      &TfrmTZKTHookComponent::StaticClassInfo(),
      &TfrmTZKTHideNonVC::StaticClassInfo(),
      // Dialog section
      &TfrmTZKTCalculatorDlg::StaticClassInfo(),
      &TfrmTZKTMessageBoxDlg::StaticClassInfo(),
      &TfrmTZKTFormFontDialog::StaticClassInfo(),
      &TfrmTZKTFormOpenDialog::StaticClassInfo(),
      &TfrmTZKTFormSaveDialog::StaticClassInfo(),
      &TfrmTZKTFormPageSetupDialog::StaticClassInfo(),
      &TfrmTZKTFormPrinterSetupDialog::StaticClassInfo(),
      &TfrmTZKTFormPrintCommDialog::StaticClassInfo(),
      &TfrmTZKTFormColorDialog::StaticClassInfo(),
      &TfrmTZKTFormFolderDialog::StaticClassInfo(),
      &TfrmTZKTFormChangeIconDialog::StaticClassInfo(),
      &TfrmTZKTFormInsertObjectDialog::StaticClassInfo(),
      &TfrmTZKTAboutDlg::StaticClassInfo(),
      &TfrmTZKTInputDlg::StaticClassInfo(),
      &TfrmTZKTCheckListDlg::StaticClassInfo(),
      &TfrmTZKTCalendarDlg::StaticClassInfo(),
      &TfrmTZKTTextEditDlg::StaticClassInfo(),
      &TfrmTZKTWindowListDlg::StaticClassInfo(),
      &TfrmTZKTBrowseDlg::StaticClassInfo(),
      &TfrmTZKTDirDlg::StaticClassInfo(),
      &TfrmTZKTTipDlg::StaticClassInfo(),
      // Form section
      &TfrmTZKTBack::StaticClassInfo(),
      &TfrmTZKTFormFill::StaticClassInfo(),
      &TfrmTZKTCaptionButtons::StaticClassInfo(),
      &TfrmTZKTFormStyler::StaticClassInfo(),
      &TfrmTZKTFormShape::StaticClassInfo(),
      &TfrmTZKTForm::StaticClassInfo(),
      &TfrmTZKTAniCtrl::StaticClassInfo(),
      &TfrmTZKTWaveComp::StaticClassInfo(),
      &TfrmTZKTFormShadow::StaticClassInfo(),
      &TfrmTZKTSysMenu::StaticClassInfo(),
      &TfrmTZKTPanelShape::StaticClassInfo(),
      &TfrmTZKTWndButtonShape::StaticClassInfo(),
      &TfrmTZKTShapeControl::StaticClassInfo(),
      &TfrmTZKTShapeButton::StaticClassInfo(),
      &TfrmTZKTRepeatedShape::StaticClassInfo(),
      &TfrmTZKTMMButton::StaticClassInfo(),
      &TfrmTZKT3DEffectButton::StaticClassInfo(),
      &TfrmTZKTHiTimer::StaticClassInfo(),
      &TfrmTZKTScrollText::StaticClassInfo(),
      &TfrmTZKTLabelFill::StaticClassInfo(),
      &TfrmTZKTGraphicLabel::StaticClassInfo(),
      &TfrmTZKTInformationLabel::StaticClassInfo(),
      // Quillset section
      &TfrmZKTTextContainer::StaticClassInfo(),
      &TfrmTZKTTextLabel::StaticClassInfo(),
      &TfrmTZKTTextPanel::StaticClassInfo(),
      &TfrmTZKTTextScroll::StaticClassInfo(),
      &TfrmTZKTTextCheckBox::StaticClassInfo(),
      &TfrmTZKTTextRadioButton::StaticClassInfo(),
      &TfrmTZKTTextButton::StaticClassInfo(),
      &TfrmTZKTTextListBox::StaticClassInfo(),
      &TfrmTZKTTextRadioGroup::StaticClassInfo(),
      &TfrmTZKTTextCheckGroup::StaticClassInfo(),
      &TfrmTZKTTextHint::StaticClassInfo(),
      &TfrmTZKTTextShapeHint::StaticClassInfo(),
      // List section: the tree and check list combos
      &TfrmTZKTTreeComboBox::StaticClassInfo(),
      &TfrmZKTCheckListComboBox::StaticClassInfo(),
  };
}

}  // namespace panoshow
