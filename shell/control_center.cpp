/*
 * Runs the main window of the showcase: it binds its fields to the components read from its form,
 * fills the button bar from the catalog and shows in its form display whatever a bar item, top-row
 * button, search match or form file leads to. buttonbarItemClick is the hub: it removes the
 * previous form, resets the source state, looks the item up in the catalog and hands off to a
 * description page, a demo form, a placeholder or a no-demo page. source_class_ and source_note_
 * remember whether the shown form has sources to offer, and ShowSource swaps the form display for
 * a source view. Pages shown inside the display talk back through posted messages handled in
 * Dispatch.
 */
#include "shell/control_center.h"

#include <memory>

#include "catalog/d_component_data.h"
#include "catalog/demo_table.h"
#include "controls/zkt_back_panel.h"
#include "controls/zkt_button_bar.h"
#include "controls/zkt_button_bar_popup_menu.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_header.h"
#include "controls/zkt_header_panel.h"
#include "controls/zkt_limage.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_container.h"
#include "demos/demo_sources.h"
#include "demos/placeholder/demo_placeholder.h"
#include "forms/zkt_form_display.h"
#include "platform/base/class_registry.h"
#include "platform/base/published.h"
#include "platform/ui/application.h"
#include "platform/ui/themes/theme_services.h"
#include "shell/demo_runner.h"
#include "shell/keyboard_walk.h"
#include "shell/overview_page.h"
#include "shell/package_pages.h"
#include "shell/property_sheet_launcher.h"
#include "shell/source_memo.h"
#include "shell/source_view.h"
#include "shell/splash_form.h"
#include "shell/zkt_tip_dlg.h"

using vcl::String;
using vcl::TObject;

VCL_IMPLEMENT_CLASS(TfrmControlCenter, vcl::TForm)
VCL_PUBLISH(TfrmControlCenter, p) {
  p.Method(u"FormCreate", &TfrmControlCenter::FormCreate);
  p.Method(u"buttonbarItemClick", &TfrmControlCenter::buttonbarItemClick);
  p.Method(u"btnClick", &TfrmControlCenter::btnClick);
  p.Method(u"btnLookClick", &TfrmControlCenter::btnLookClick);
  p.Method(u"btnSourceClick", &TfrmControlCenter::btnSourceClick);
  p.Method(u"ZKTCaptionButtons1Click", &TfrmControlCenter::ZKTCaptionButtons1Click);
  p.Method(u"hpanelOpenFixed", &TfrmControlCenter::hpanelOpenFixed);
  p.Method(u"searchChange", &TfrmControlCenter::searchChange);
  p.Method(u"searchKeyDown", &TfrmControlCenter::searchKeyDown);
  p.Method(u"matchesClick", &TfrmControlCenter::matchesClick);
}

namespace {

// Pseudo section number meaning the top row; the index passed with it is then a page tag, not an
// item index.
constexpr int kTopPageSection = 999;
// Bitmap list entry shown on the top panel when it draws a picture.
constexpr int kTopPanelPicture = 5;
// Our displays draw in true colour.
constexpr int kScreenBitsPerPixel = 32;

// The packages the description pages link to, by the code they post.
struct TLinkedPackage {
  // The WParam of UM_SELECTPACKAGE that selects this package.
  int Code;
  const char16_t* Package;
};
constexpr TLinkedPackage kLinkedPackages[] = {
    {100, u"ZKT DB"},     {102, u"ZKT Rich"},  {104, u"ZKT Web"}, {106, u"ZKT Chart"},
    {107, u"ZKT Script"}, {108, u"ZKT Print"}, {109, u"ZKT Old"}, {110, u"ToolBar97"},
};

template <typename T>
T* Child(const vcl::TComponent& root, const char16_t* name) {
  return dynamic_cast<T*>(root.FindComponent(name));
}

}  // namespace

// Yields nullptr when no class of that name is registered.
vcl::TCustomForm* CreateFormByName(const String& name, vcl::TComponent* owner) {
  const vcl::TClassInfo* cls = vcl::GetClass(name);
  return cls == nullptr ? nullptr : vcl::CreateForm(*cls, owner);
}

TfrmControlCenter::TfrmControlCenter(vcl::TComponent* owner) : vcl::TForm(owner) {}

// Fields are bound here, after the base class finishes loading, when the components read from the
// form exist.
void TfrmControlCenter::Loaded() {
  vcl::TForm::Loaded();
  toppanel = Child<zkt::TZKTBackPanel>(*this, u"toppanel");
  btnView = Child<zkt::TZKTSpeedButton>(*this, u"btnView");
  btnLook = Child<zkt::TZKTSpeedButton>(*this, u"btnLook");
  ZKTHeader = Child<zkt::TZKTHeader>(*this, u"ZKTHeader");
  minipic = Child<zkt::TZKTLImage>(*this, u"minipic");
  btnSource = Child<zkt::TZKTSpeedButton>(*this, u"btnSource");
  info = Child<zkt::TZKTSimpleLabel>(*this, u"info");
  hpanel = Child<zkt::TZKTHeaderPanel>(*this, u"hpanel");
  buttonbar = Child<zkt::TZKTButtonBar>(*this, u"buttonbar");
  search = Child<zkt::TZKTEdit>(*this, u"search");
  matches = Child<zkt::TZKTListBox>(*this, u"matches");
  FormDisplay = Child<zkt::TZKTFormDisplay>(*this, u"FormDisplay");
  ZKTTipDlg = Child<zkt::TZKTTipDlg>(*this, u"ZKTTipDlg");
  // Enter and Escape are the search field's, not the default and cancel buttons' of a shown
  // demo, which the form would hand them to.
  search->SetWindowProc([own = search->WindowProc()](vcl::TMessage& message) {
    // Answering 1 claims Enter and Escape for the search field so searchKeyDown sees them; every
    // other message goes to the field's previous procedure.
    if (message.Msg == vcl::CM_WANTSPECIALKEY &&
        (message.WParam == vcl::VK_RETURN || message.WParam == vcl::VK_ESCAPE))
      message.Result = 1;
    else
      own(message);
  });
}

// Clearing first lets the bar be rebuilt without doubling sections; each item keeps its catalog
// tag, which buttonbarItemClick passes back to LookUpTarget.
void TfrmControlCenter::FillButtonBar() {
  zkt::TZKTButtonBarSections& sections = *buttonbar->Sections();
  sections.Clear();
  for (const panoshow::TBarSection& bar_section : panoshow::BarSections()) {
    zkt::TZKTButtonBarSection* section = sections.Add();
    section->SetCaption(bar_section.Caption);
    section->SetListIndex(bar_section.IconEntry);
    for (const panoshow::TBarItem& bar_item : bar_section.Items) {
      zkt::TZKTButtonBarItem* item = section->Items()->Add();
      item->SetCaption(bar_item.Caption);
      item->SetImageIndex(bar_item.ImageIndex);
      item->SetTag(bar_item.Tag);
    }
  }
}

void TfrmControlCenter::ApplyDisplayLooks(int bitsPerPixel, bool themed) {
  // With kScreenBitsPerPixel at 32 the top-panel picture shows exactly when themes are off.
  const bool picture = bitsPerPixel > 8 && !themed;
  toppanel->SetImageList(picture ? zkt::GlobalContainer().BitmapList() : nullptr);
  if (picture) toppanel->SetListIndex(kTopPanelPicture);
  if (themed) return;
  for (int i = 0; i < ComponentCount(); ++i)
    if (auto* button = dynamic_cast<zkt::TZKTSpeedButton*>(Components(i)))
      button->SetButtonStyle(zkt::ubsExplorerColored);
}

void TfrmControlCenter::FormCreate(TObject*) {
  FillButtonBar();
  // The hint is created by class name, so the form runs without that class; ZKTHint then stays
  // null and the hint accessors do nothing.
  if (const vcl::TClassInfo* hint_class = vcl::GetClass(u"TZKTHint")) {
    ZKTHint = dynamic_cast<vcl::TComponent*>(hint_class->Create(this));
    if (ZKTHint) ZKTHint->SetName(u"ZKTHint");
  }
  ApplyDisplayLooks(kScreenBitsPerPixel, vcl::ThemeServices().Enabled());
  btnLook->SetPressed(vcl::ThemeServices().Enabled());
  // Both are created with this form as owner, which frees them with it.
  new panoshow::TKeyboardWalk(this);
  new panoshow::TInspectorLauncher(this);
  // Starts on top-row page 10.
  buttonbarItemClick(nullptr, kTopPageSection, 10);
}

zkt::TZKTSpeedButton* TfrmControlCenter::TopButton(int tag) const {
  // Searches the top panel's buttons by tag; nullptr when none has it.
  for (int i = 0; i < toppanel->ControlCount(); ++i) {
    auto* button = dynamic_cast<zkt::TZKTSpeedButton*>(toppanel->Controls(i));
    if (button && button->Tag() == tag) return button;
  }
  return nullptr;
}

bool TfrmControlCenter::HintEnabled() const {
  if (ZKTHint == nullptr) return false;
  // Enabled is read through published properties since the hint's class is only known by name; a
  // missing property or getter reads as false.
  const vcl::TPropInfo* enabled = vcl::FindProperty(ZKTHint->ClassInfo(), u"Enabled");
  return enabled && enabled->GetOrdinal && enabled->GetOrdinal(*ZKTHint) != 0;
}

void TfrmControlCenter::SetHintEnabled(bool value) {
  if (ZKTHint == nullptr) return;
  const vcl::TPropInfo* enabled = vcl::FindProperty(ZKTHint->ClassInfo(), u"Enabled");
  if (enabled && enabled->SetOrdinal) enabled->SetOrdinal(*ZKTHint, value ? 1 : 0);
}

// The factory lambda stores the form it creates so the caller gets it back; nullptr when the class
// is unknown.
vcl::TCustomForm* TfrmControlCenter::ShowForm(const String& formClass) {
  vcl::TCustomForm* form = nullptr;
  FormDisplay->AddFormClass(
      [&](vcl::TComponent* owner) { return form = CreateFormByName(formClass, owner); }, true);
  return form;
}

// For the top row, index is a page tag; an invalid section or index leaves bar_item null and the
// target empty, which ends on the no-demo page.
void TfrmControlCenter::buttonbarItemClick(TObject*, int section, int index) {
  const auto sections = panoshow::BarSections();
  const bool valid_section = section >= 0 && section < buttonbar->Sections()->Count();
  // A section the bar holds beyond the catalog's (one added at run time) has no icon entry.
  const bool catalog_section = valid_section && section < static_cast<int>(sections.size());
  const zkt::TZKTButtonBarItem* bar_item = nullptr;
  if (valid_section) {
    zkt::TZKTButtonBarItems& items = *buttonbar->Sections()->Items(section)->Items();
    // An index past the section's items leads nowhere, as an unknown item would.
    if (index >= 0 && index < items.Count()) bar_item = items.Items(index);
    // EnableViewMode presses btnView before calling back in here for the open section's first
    // item, so that nested call does not come back to this line; the outer call then replaces what
    // it showed.
    if (!btnView->Pressed()) EnableViewMode();
  }
  const String caption = bar_item ? bar_item->Caption() : String();

  // The source view is hidden and the old form removed before anything new is shown.
  ShowSource(false);
  // The source button takes its new state once the new page is known: each change repaints it.
  source_class_.clear();
  source_note_.clear();
  if (vcl::TCustomForm* active = FormDisplay->ActiveForm()) FormDisplay->RemoveForm(active, true);
  // Each navigation turns the hint back on; an item for which SwitchesHintOff holds turns it off
  // again below.
  if (!HintEnabled()) SetHintEnabled(true);

  panoshow::TDemoTarget target;
  if (bar_item) {
    target = panoshow::LookUpTarget(section, {caption, bar_item->ImageIndex(), bar_item->Tag()});
    if (panoshow::SwitchesHintOff(section, caption)) SetHintEnabled(false);
  }
  if (section == kTopPageSection) {
    // An unknown page tag leaves the target as looked up above, for the top row an empty one.
    if (const panoshow::TTopPage* page = panoshow::FindTopPage(index)) {
      if (hpanel->Visible()) hpanel->Close();
      info->SetVisible(false);
      minipic->SetVisible(false);
      zkt::TZKTSpeedButton* button = TopButton(index);
      button->SetPressed(true);
      ZKTHeader->SetCaption(button->Hint());
      target.What = panoshow::TDemoTarget::Kind::Form;
      target.FormClass = page->FormClass;
    }
  }

  switch (target.What) {
    case panoshow::TDemoTarget::Kind::Document:
      ShowDescription(target.Document, caption);
      break;
    case panoshow::TDemoTarget::Kind::Form: {
      // The form's own size decides its placement, measured before the display lays it out:
      // a display still filling its client with the previous form would stretch it first.
      vcl::TCustomForm* form = CreateFormByName(target.FormClass, FormDisplay);
      // An unregistered form class shows the bare no-demo page.
      if (form == nullptr) {
        ShowNoDemo(caption, String(), panoshow::kNoNote);
        break;
      }
      // A placeholder offers its own source files, with a note saying so; top-row pages offer
      // none.
      if (auto* placeholder = dynamic_cast<TfrmDemoPlaceholder*>(form)) {
        placeholder->ShowItem(target.FormClass, caption,
                              catalog_section ? sections[section].IconEntry : 0,
                              bar_item ? bar_item->ImageIndex() : 0);
        OfferSources(placeholder->ClassName(),
                     u"No demo of its own for " + caption +
                         u" yet: these are the files of the placeholder page shown instead.");
      } else if (section != kTopPageSection) {
        OfferSources(target.FormClass, String());
      }
      // A form larger than the display in either direction fills the client area, otherwise it is
      // centred: display 600×400 and form 640×300 gives fdpClient.
      const bool too_big =
          FormDisplay->Height() < form->Height() || FormDisplay->Width() < form->Width();
      FormDisplay->SetPosition(too_big ? zkt::fdpClient : zkt::fdpCenter);
      FormDisplay->AddForm(form, true);
      info->SetCaption(caption);
      break;
    }
    case panoshow::TDemoTarget::Kind::NoDemo:
      ShowNoDemo(caption, target.Package, target.Note);
      break;
    case panoshow::TDemoTarget::Kind::None:
      ShowNoDemo(caption, String(), panoshow::kNoNote);
      break;
  }

  // Section icons exist only for catalog sections.
  if (catalog_section && bar_item) {
    minipic->SetListIndex(sections[section].IconEntry);
    minipic->SetImageIndex(bar_item->ImageIndex());
  }
  // Paths that never called OfferSources have an empty source_class_ here, so the button is
  // disabled for them.
  btnSource->SetEnabled(!source_class_.empty());
}

void TfrmControlCenter::ShowDescription(int document, const String& caption) {
  auto* page = dynamic_cast<TfrmRichDescription*>(ShowForm(u"TfrmRichDescription"));
  if (page == nullptr) return;
  page->comp->SetCaption(caption);
  // Captions containing "Pack" keep the page's own label; others get "Info:" with the caption
  // moved 10 pixels to its right.
  if (caption.find(u"Pack") == String::npos) {
    page->infodesc->SetCaption(u"Info:");
    page->comp->SetLeft(page->infodesc->Left() + page->infodesc->Width() + 10);
  }
  page->SelectDocument(document);
}

void TfrmControlCenter::ShowNoDemo(const String& caption, const String& package, int note) {
  info->SetCaption(u"Demo not available!");
  auto* page = dynamic_cast<TfrmNoDemo*>(ShowForm(u"TfrmNoDemo"));
  // Without a package the page shows as it was loaded, with no description or offer.
  if (page == nullptr || package.empty()) return;
  page->comp->SetCaption(caption);
  page->Describe(caption, package, note);
  const bool offered = !panoshow::OfferedDemo(caption).empty();
  // Remembered for OpenOfferedDemo, which runs on UM_OPENOFFEREDDEMO from the page.
  offered_item_ = offered ? caption : String();
  page->OfferDemo(offered);
}

void TfrmControlCenter::OpenOfferedDemo() {
  const String form_class = panoshow::OfferedDemo(offered_item_);
  if (form_class.empty()) return;
  if (vcl::TCustomForm* active = FormDisplay->ActiveForm()) FormDisplay->RemoveForm(active, true);
  vcl::TCustomForm* form = CreateFormByName(form_class, FormDisplay);
  if (form == nullptr) return;
  const bool too_big =
      FormDisplay->Height() < form->Height() || FormDisplay->Width() < form->Width();
  FormDisplay->SetPosition(too_big ? zkt::fdpClient : zkt::fdpCenter);
  FormDisplay->AddForm(form, true);
  info->SetCaption(offered_item_);
  // Cleared once shown, so a second request finds no demo to open.
  offered_item_.clear();
  OfferSources(form_class, String());
}

void TfrmControlCenter::btnClick(TObject* sender) {
  const auto* button = dynamic_cast<const vcl::TControl*>(sender);
  if (button == nullptr) return;
  const int tag = button->Tag();
  // Tags 10 to 60 are top-row pages, 100 enters view mode with the header panel open, 900 shows
  // the splash form modally and 999 closes the window.
  if (tag >= 10 && tag <= 60) {
    buttonbarItemClick(nullptr, kTopPageSection, tag);
  } else if (tag == 100) {
    EnableViewMode();
    hpanel->OpenFixed();
  } else if (tag == 900) {
    // The unique_ptr frees the splash form once ShowModal returns.
    auto about = std::make_unique<Tfrmsplash>(this);
    about->AfterConstruction();
    about->ShowModal();
  } else if (tag == 999) {
    Close();
  }
}

// The look is the program's theme setting, so the shown demo changes at once and every demo
// shown later starts in the same look.
void TfrmControlCenter::btnLookClick(TObject*) {
  const bool themed = btnLook->Pressed();
  vcl::ThemeServices().SetEnabled(themed);
  ApplyDisplayLooks(kScreenBitsPerPixel, themed);
}

void TfrmControlCenter::btnSourceClick(TObject*) {
  ShowSource(btnSource->Pressed());
}

void TfrmControlCenter::ZKTCaptionButtons1Click(TObject*, int) {
  if (ZKTTipDlg != nullptr) ZKTTipDlg->Execute();
}

// Each class is searched once and the answer cached; an empty class is never cached and has no
// sources.
bool TfrmControlCenter::HasSources(const String& formClass) {
  if (formClass.empty()) return false;
  const auto [known, added] = has_sources_.try_emplace(formClass, false);
  if (added) known->second = panoshow::FindDemoSources(formClass).has_value();
  return known->second;
}

void TfrmControlCenter::OfferSources(const String& formClass, const String& note) {
  source_class_ = HasSources(formClass) ? formClass : String();
  source_note_ = note;
  btnSource->SetEnabled(!source_class_.empty());
}

void TfrmControlCenter::ShowSource(bool show) {
  const std::optional<panoshow::TDemoSources> sources =
      show ? panoshow::FindDemoSources(source_class_) : std::nullopt;
  show = sources.has_value();
  btnSource->SetPressed(show);
  if (!show) {
    if (source_view_ && source_view_->Visible()) {
      source_view_->SetVisible(false);
      FormDisplay->SetVisible(true);
    }
    return;
  }
  // The source view is made once, on first use, and then reused.
  if (source_view_ == nullptr) {
    source_view_ = new panoshow::TDemoSourceView(this);
    source_view_->SetAlign(vcl::alClient);
    source_view_->SetVisible(false);
    source_view_->SetParent(this);
  }
  source_view_->ShowSources(*sources, source_note_);
  FormDisplay->SetVisible(false);
  source_view_->SetVisible(true);
  // The memo takes focus so the sources can be scrolled by keyboard at once.
  source_view_->Memo()->SetFocus();
}

void TfrmControlCenter::EnableViewMode() {
  // Pressing btnView first keeps the nested buttonbarItemClick from calling back into this method.
  btnView->SetPressed(true);
  ZKTHeader->SetCaption(u"Components Overview");
  info->SetVisible(true);
  minipic->SetVisible(true);
  buttonbarItemClick(nullptr, buttonbar->Open(), 0);
}

void TfrmControlCenter::ShowFormFile(std::span<const uint8_t> formFile, const String& caption) {
  // Goes through btnView's click handling when view mode is off, before the old form is removed.
  if (!btnView->Pressed()) btnClick(btnView);
  ShowSource(false);
  // A form from a file has no sources, so the source button is disabled.
  OfferSources(String(), String());
  if (vcl::TCustomForm* active = FormDisplay->ActiveForm()) FormDisplay->RemoveForm(active, true);
  vcl::TCustomForm* form = panoshow::CreateFormFromFile(formFile, FormDisplay);
  if (form == nullptr) return;
  const bool too_big =
      FormDisplay->Height() < form->Height() || FormDisplay->Width() < form->Width();
  FormDisplay->SetPosition(too_big ? zkt::fdpClient : zkt::fdpCenter);
  FormDisplay->AddForm(form, true);
  info->SetCaption(caption);
}

void TfrmControlCenter::hpanelOpenFixed(TObject*) {
  EnableViewMode();
}

void TfrmControlCenter::searchChange(TObject*) {
  // found_ and the list hold the same items in the same order, so a list index is an index into
  // found_.
  found_ = panoshow::FindItems(search->Text());
  const auto sections = panoshow::BarSections();
  vcl::TStrings& lines = *matches->Items();
  lines.BeginUpdate();
  lines.Clear();
  for (const panoshow::TItemRef& item : found_)
    lines.Add(sections[item.Section].Items[item.Index].Caption);
  lines.EndUpdate();
  // Text made only of spaces counts as no search and brings the button bar back.
  const bool searching = search->Text().find_first_not_of(u' ') != String::npos;
  matches->SetVisible(searching);
  buttonbar->SetVisible(!searching);
}

void TfrmControlCenter::searchKeyDown(TObject*, uint16_t& key, vcl::TShiftState) {
  if (key == vcl::VK_RETURN && !found_.empty()) {
    // Zeroing the key marks it handled.
    key = 0;
    OpenMatch(0);
  } else if (key == vcl::VK_ESCAPE && !search->Text().empty()) {
    key = 0;
    search->SetText(String());
  }
}

void TfrmControlCenter::matchesClick(TObject*) {
  OpenMatch(matches->ItemIndex());
}

void TfrmControlCenter::OpenMatch(int match) {
  // The bounds test also rejects ItemIndex -1, no selection.
  if (match < 0 || match >= static_cast<int>(found_.size())) return;
  const panoshow::TItemRef item = found_[static_cast<size_t>(match)];
  // Opening the section first shows the bar where the match is.
  buttonbar->SetOpen(item.Section);
  buttonbarItemClick(buttonbar, item.Section, item.Index);
}

void TfrmControlCenter::SelectPackage(int code) {
  // Shows top-row page 20 first, which stays shown when the code is unknown or the package data is
  // missing.
  buttonbarItemClick(TopButton(20), kTopPageSection, 20);
  const TLinkedPackage* linked = nullptr;
  for (const TLinkedPackage& entry : kLinkedPackages)
    if (entry.Code == code) linked = &entry;
  if (linked == nullptr || d_cdata == nullptr || d_cdata->ms == nullptr) return;
  const zkt::TZKTStringListItem* entry = d_cdata->ms->GetArrayNameItem(linked->Package);
  auto* overview = dynamic_cast<TfrmZKTNimbletec_Components*>(FormDisplay->ActiveForm());
  // The package is selected only when the active form is the overview page.
  if (entry && overview) overview->SelectPackage(entry->ListIndex());
}

void TfrmControlCenter::Dispatch(vcl::TMessage& message) {
  // The Source button's accelerator goes both ways; the button itself would only press.
  if (message.Msg == vcl::CM_DIALOGCHAR && btnSource->Enabled() &&
      vcl::IsAccel(static_cast<char16_t>(message.WParam), btnSource->Caption())) {
    ShowSource(!btnSource->Pressed());
    message.Result = 1;
    return;
  }
  // UM_SELECTPACKAGE and UM_OPENOFFEREDDEMO are handled here and never reach the base class.
  if (message.Msg == UM_SELECTPACKAGE) {
    SelectPackage(static_cast<int>(message.WParam));
    return;
  }
  if (message.Msg == UM_OPENOFFEREDDEMO) {
    OpenOfferedDemo();
    return;
  }
  vcl::TForm::Dispatch(message);
}
