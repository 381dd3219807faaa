/*
 * Builds the inspector window: a top strip with the save button and heading, a status line at the
 * bottom, the component tree on the left and a scroll box of property rows filling the rest.
 * Inspect swaps the inspected form, and FillTree lists its components in components_, whose
 * indexes match the tree's line indexes. Select then rebuilds the rows for one component, grouping
 * its published properties by the class that publishes them. Every label and editor made for the
 * rows is kept in row_controls_ so ClearRows can free them, and rows_ maps each shown name to its
 * editor for Editor and ScrollTo. Notification keeps tree and rows in step when the form or one of
 * its components is freed.
 */
#include "shell/property_sheet.h"

#include <algorithm>
#include <fstream>

#include "controls/zkt_button.h"
#include "controls/zkt_file_picker.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_scroll_box.h"
#include "controls/zkt_simple_label.h"
#include "controls/zkt_simple_panel.h"
#include "platform/base/collection.h"
#include "platform/base/form_streaming.h"
#include "platform/graphics/font.h"
#include "platform/ui/header_control.h"
#include "shell/property_editors.h"

namespace panoshow {

using vcl::String;

VCL_IMPLEMENT_CLASS(TfrmPropertyInspector, vcl::TForm)

namespace {

// AddGroup and AddRow advance the shared top by kGroupHeight or kRowHeight, and every editor
// starts at x = kNameWidth, right of its name label.
constexpr int kRowHeight = 24;
constexpr int kGroupHeight = 22;
constexpr int kNameWidth = 132;
constexpr int kEditorWidth = 196;
// Objects inside objects (a bevel's font) show; deeper ones are left out.
constexpr int kNestingShown = 2;

// The class whose table publishes info, walking up while an ancestor gives the same entry.
const vcl::TClassInfo& Publisher(const vcl::TClassInfo& cls, const vcl::TPropInfo& info) {
  // Pointer equality, not the name alone, decides: the walk moves up only while the parent's table
  // finds this very TPropInfo, and stops at the first ancestor that lacks it.
  const vcl::TClassInfo* c = &cls;
  while (c->Parent() && vcl::FindProperty(*c->Parent(), info.Name) == &info) c = c->Parent();
  return *c;
}

String TreeLine(const vcl::TComponent& component, int depth) {
  // A component with an empty Name shows as "(unnamed)", and each depth level indents three
  // spaces, so depth 2 gives six leading spaces before "name: ClassName".
  const String name = component.Name().empty() ? String(u"(unnamed)") : component.Name();
  return String(static_cast<size_t>(depth) * 3, u' ') + name + u": " + component.ClassName();
}

zkt::TZKTSimpleLabel* AddLabel(vcl::TComponent* owner, vcl::TWinControl* parent) {
  auto* label = new zkt::TZKTSimpleLabel(owner);
  label->SetParent(parent);
  // Not auto-sized, so the caller's SetBounds alone decides the label's size.
  label->SetAutoSize(false);
  label->SetTransparent(true);
  return label;
}

}  // namespace

TfrmPropertyInspector::TfrmPropertyInspector(vcl::TComponent* owner) : vcl::TForm(owner) {
  SetCaption(u"Property Inspector");
  SetBorderStyle(vcl::bsSizeToolWin);
  SetClientWidth(580);
  SetClientHeight(600);
  Font()->SetHeight(-11);
  Font()->SetName(u"Segoe UI");

  auto* top = new zkt::TZKTSimplePanel(this);
  top->SetParent(this);
  top->SetAlign(vcl::alTop);
  top->SetHeight(34);
  save_ = new zkt::TZKTButton(this);
  save_->SetParent(top);
  save_->SetBounds(6, 5, 120, 24);
  save_->SetCaption(u"Save form file\u2026");
  // The button goes through AskAndSave, which asks for a path before SaveFormFile writes.
  save_->OnClick = [this](vcl::TObject*) { AskAndSave(); };
  heading_ = AddLabel(this, top);
  heading_->SetBounds(136, 9, 436, 16);
  heading_->Font()->SetStyle({vcl::fsBold});

  auto* bottom = new zkt::TZKTSimplePanel(this);
  bottom->SetParent(this);
  bottom->SetAlign(vcl::alBottom);
  bottom->SetHeight(26);
  status_ = AddLabel(this, bottom);
  status_->SetBounds(6, 5, 568, 16);
  status_->Font()->SetColor(vcl::clMaroon);

  tree_ = new zkt::TZKTListBox(this);
  tree_->SetParent(this);
  tree_->SetAlign(vcl::alLeft);
  tree_->SetWidth(220);
  tree_->SetHeaderVisible(false);
  // One column as wide as the longest line may be; the list scrolls sideways beyond its width.
  vcl::THeaderSections& columns = *tree_->HeaderSections();
  (columns.Count() > 0 ? columns.Items(0) : columns.Add())->SetWidth(480);
  // A tree line maps straight to components_ by index, which relies on FillTree and Notification
  // keeping both in the same order; the range check ignores clicks with no item, where ItemIndex
  // is -1.
  tree_->ListBox()->OnClick = [this](vcl::TObject*) {
    const int line = tree_->ItemIndex();
    if (line >= 0 && line < static_cast<int>(components_.size()))
      Select(components_[static_cast<size_t>(line)]);
  };

  grid_ = new zkt::TZKTScrollBox(this);
  grid_->SetParent(this);
  grid_->SetAlign(vcl::alClient);
}

void TfrmPropertyInspector::Inspect(vcl::TCustomForm* form) {
  // Inspecting the same form again does nothing, so the current selection and its rows are kept.
  if (form == form_) return;
  ClearRows();
  // The old rows go first, then the free notifications of the old form and its components are
  // dropped; FillTree registers them again for the new form.
  for (vcl::TComponent* component : components_) component->RemoveFreeNotification(this);
  if (form_) form_->RemoveFreeNotification(this);
  form_ = form;
  FillTree();
  Select(form_);
}

void TfrmPropertyInspector::FillTree() {
  // components_ and the tree's lines are refilled together inside BeginUpdate/EndUpdate; with no
  // form both stay empty.
  components_.clear();
  vcl::TStrings& lines = *tree_->Items();
  lines.BeginUpdate();
  lines.Clear();
  if (form_) {
    auto add = [&](vcl::TComponent* component, int depth) {
      components_.push_back(component);
      lines.Add(TreeLine(*component, depth));
      component->FreeNotification(this);
    };
    // The controls by parent, then the components that are no controls.
    auto walk = [&](auto& self, vcl::TWinControl& parent, int depth) -> void {
      for (int i = 0; i < parent.ControlCount(); ++i) {
        vcl::TControl* control = parent.Controls(i);
        // Only controls the form owns are listed, so parts a control builds for itself are skipped
        // along with everything parented under them.
        if (control->Owner() != form_) continue;
        add(control, depth);
        if (auto* inner = dynamic_cast<vcl::TWinControl*>(control)) self(self, *inner, depth + 1);
      }
    };
    // Order: the form at depth 0, its owned controls depth-first by parent from depth 1, then the
    // owned components that are not controls, also at depth 1.
    add(form_, 0);
    walk(walk, *form_, 1);
    // Controls were already added by the walk, so this filter keeps each owned control from being
    // listed twice.
    for (int i = 0; i < form_->ComponentCount(); ++i)
      if (dynamic_cast<vcl::TControl*>(form_->Components(i)) == nullptr)
        add(form_->Components(i), 1);
  }
  lines.EndUpdate();
}

void TfrmPropertyInspector::Select(vcl::TComponent* component) {
  const auto found = std::find(components_.begin(), components_.end(), component);
  // nullptr or a component not in the tree leaves no rows and selected_ null; the heading is blank
  // while a form is inspected and says no demo shows otherwise.
  if (component == nullptr || found == components_.end()) {
    ClearRows();
    heading_->SetCaption(form_ ? String() : String(u"No demo shows"));
    return;
  }
  ClearRows();
  // Set only after ClearRows, which resets selected_ to nullptr.
  selected_ = component;
  tree_->SetItemIndex(static_cast<int>(found - components_.begin()));
  heading_->SetCaption(TreeLine(*component, 0));
  Report(String());

  // The groups in the order the registry lists the classes: the most distant ancestor first.
  std::vector<const vcl::TClassInfo*> chain;
  // The chain runs from the component's own class up to the root; reading it reversed puts the
  // root's group first. For C deriving from B deriving from A, the groups come A, B, C, each
  // holding the properties Publisher gives that class; a class publishing nothing new gets no
  // group.
  for (const vcl::TClassInfo* c = &component->ClassInfo(); c; c = c->Parent()) chain.push_back(c);
  const std::vector<const vcl::TPropInfo*> all = vcl::PublishedProperties(component->ClassInfo());
  int top = 0;
  // The rows are added with alignment held off, and the scroll box realigns once at the end.
  grid_->DisableAlign();
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    std::vector<const vcl::TPropInfo*> group;
    for (const vcl::TPropInfo* info : all)
      if (&Publisher(component->ClassInfo(), *info) == *it) group.push_back(info);
    if (group.empty()) continue;
    // top is passed by reference through AddGroup and AddRows, so the rows stack below their group
    // caption in one running column.
    AddGroup((*it)->Name(), top);
    AddRows(*component, group, String(), 0, top);
  }
  grid_->EnableAlign();
}

void TfrmPropertyInspector::AddGroup(const String& caption, int& top) {
  zkt::TZKTSimpleLabel* label = AddLabel(this, grid_);
  label->SetBounds(2, top + 4, kNameWidth + kEditorWidth, 16);
  label->SetCaption(caption);
  // Bold is what Groups uses to tell group captions from property-name labels.
  label->Font()->SetStyle({vcl::fsBold});
  label->Font()->SetColor(vcl::clNavy);
  row_controls_.push_back(label);
  top += kGroupHeight;
}

void TfrmPropertyInspector::AddRows(vcl::TObject& instance,
                                    const std::vector<const vcl::TPropInfo*>& properties,
                                    const String& prefix, int depth, int& top) {
  for (const vcl::TPropInfo* info : properties) {
    const String name = prefix + info->Name;
    // Each property that is not an object gets one row; an object is expanded into rows with a
    // dotted prefix, so a Font property gives "Font.Color", "Font.Name" and so on.
    if (info->Kind != vcl::TPropKind::Object) {
      AddRow(instance, *info, name, top);
      continue;
    }
    vcl::TPersistent* inner = info->GetObject ? info->GetObject(instance) : nullptr;
    // With kNestingShown at 2, recursion reaches depth 2 but expands no further, so the deepest
    // rows have names like "A.B.C"; a null object gives no rows.
    if (inner == nullptr || depth >= kNestingShown) continue;
    // Collections and components are neither expanded nor given a row.
    if (dynamic_cast<vcl::TCollection*>(inner) || dynamic_cast<vcl::TComponent*>(inner)) continue;
    AddRows(*inner, vcl::PublishedProperties(inner->ClassInfo()), name + u".", depth + 1, top);
  }
}

void TfrmPropertyInspector::AddRow(vcl::TObject& instance, const vcl::TPropInfo& info,
                                   const String& name, int& top) {
  // Changes made in the editor report into the status line.
  vcl::TControl* editor = MakePropertyEditor(this, grid_, instance, info, name,
                                             [this](const String& message) { Report(message); });
  // When no editor is made, no label is made either and top does not advance, so the property
  // leaves no gap.
  if (editor == nullptr) return;
  zkt::TZKTSimpleLabel* label = AddLabel(this, grid_);
  label->SetBounds(6, top + 4, kNameWidth - 8, 16);
  label->SetCaption(name);
  editor->SetBounds(kNameWidth, top + 1, kEditorWidth, kRowHeight - 2);
  // An editor with no OnEnter of its own gets one that scrolls the grid to show it; an existing
  // handler is kept.
  if (auto* window = dynamic_cast<vcl::TWinControl*>(editor); window && !window->OnEnter)
    window->OnEnter = [this, window](vcl::TObject*) { ScrollIntoView(*window); };
  // Label and editor both go into row_controls_ for ClearRows, but only the editor goes into
  // rows_, under the full dotted name.
  row_controls_.push_back(label);
  row_controls_.push_back(editor);
  rows_.push_back({name, editor});
  top += kRowHeight;
}

void TfrmPropertyInspector::ClearRows() {
  selected_ = nullptr;
  rows_.clear();
  // An editor losing the focus as it goes writes nothing: its object may be gone already.
  for (vcl::TControl* control : row_controls_)
    if (auto* editor = dynamic_cast<vcl::TWinControl*>(control)) editor->OnExit = nullptr;
  // Deleting from the back frees later rows before earlier ones and each row's editor before its
  // label; both vectors end up empty.
  for (auto it = row_controls_.rbegin(); it != row_controls_.rend(); ++it) delete *it;
  row_controls_.clear();
}

vcl::TControl* TfrmPropertyInspector::Editor(vcl::StringView name) const {
  // A linear search on the exact name, first match winning; nothing is found after ClearRows has
  // emptied rows_.
  for (const TRow& row : rows_)
    if (row.Name == name) return row.Editor;
  return nullptr;
}

bool TfrmPropertyInspector::ScrollTo(vcl::StringView name) {
  vcl::TControl* editor = Editor(name);
  if (editor) ScrollIntoView(*editor);
  return editor != nullptr;
}

void TfrmPropertyInspector::ScrollIntoView(const vcl::TControl& control) {
  vcl::TControlScrollBar& bar = *grid_->VertScrollBar();
  // above is how far the control's top lies above a one-row margin at the view's top; below is how
  // far its bottom plus that margin passes the client height. Example: client height 400, Top 390,
  // height 22: above is 366, below is 390 + 22 + 24 - 400 = 36, so the bar moves down 36.
  const int above = control.Top() - kRowHeight;
  const int below = control.Top() + control.Height() + kRowHeight - grid_->ClientHeight();
  if (above < 0)
    bar.SetPosition(bar.Position() + above);
  else if (below > 0)
    bar.SetPosition(bar.Position() + below);
}

std::vector<String> TfrmPropertyInspector::Groups() const {
  std::vector<String> groups;
  // Only the labels AddGroup makes bold are picked, in the order they were made.
  for (vcl::TControl* control : row_controls_)
    if (auto* label = dynamic_cast<zkt::TZKTSimpleLabel*>(control);
        label && label->Font()->Style().Contains(vcl::fsBold))
      groups.push_back(label->Caption());
  return groups;
}

void TfrmPropertyInspector::Report(const String& message) {
  status_->SetCaption(message);
}

bool TfrmPropertyInspector::SaveFormFile(const std::string& path) {
  if (form_ == nullptr) {
    Report(u"No demo shows: there is no form to save.");
    return false;
  }
  // ComponentToText's output is written as UTF-8, truncating any file already at path.
  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(form_));
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(text.data(), static_cast<std::streamsize>(text.size()));
  // Closing before the check makes a failed flush count as a failed write too.
  file.close();
  if (!file) {
    Report(u"Could not write " + vcl::Utf8ToString(path) + u".");
    return false;
  }
  Report(u"Saved as " + vcl::Utf8ToString(path) + u".");
  return true;
}

void TfrmPropertyInspector::AskAndSave() {
  if (form_ == nullptr) {
    Report(u"No demo shows: there is no form to save.");
    return;
  }
  // The dialog suggests the form's class name with ".txt" and asks before overwriting; cancelling
  // writes nothing and leaves the status as it was.
  zkt::TZKTFilePick pick;
  pick.Save = true;
  pick.FileName = form_->ClassName() + u".txt";
  pick.Filter = u"Form files|*.txt|All files|*";
  pick.DefaultExt = u"txt";
  pick.OverwritePrompt = true;
  if (zkt::PickFileByDialog(pick)) SaveFormFile(vcl::StringToUtf8(pick.FileName));
}

void TfrmPropertyInspector::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  vcl::TForm::Notification(component, operation);
  // Only removals matter here.
  if (operation != vcl::opRemove) return;
  // When the inspected form goes, the rows go first, then form_ is cleared and FillTree empties
  // the tree.
  if (component == form_) {
    ClearRows();
    form_ = nullptr;
    FillTree();
    heading_->SetCaption(u"No demo shows");
    return;
  }
  const auto found = std::find(components_.begin(), components_.end(), component);
  if (found == components_.end()) return;
  // For another listed component, the rows are cleared only when it is the selected one; the tree
  // line and the components_ entry are removed at the same index so the two stay aligned.
  if (component == selected_) ClearRows();
  tree_->Items()->Delete(static_cast<int>(found - components_.begin()));
  components_.erase(found);
}

}  // namespace panoshow
