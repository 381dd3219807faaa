/*
 * Builds a disposable file tree (a Projects folder with 400 photos, letters, a note, a script and
 * a link, plus an empty Backup) and lets the user run the file control on one chosen entry of
 * Projects. Loaded finds the named controls, gets the tree's folder from Tree(), points the
 * control's Trash into that folder and builds three showcase lists. btnRunClick reads the
 * operation, destination and option boxes into the control and calls Execute. The ctrl* handlers
 * then report progress, collisions, errors and the end. After each run, undo or rewrite,
 * ShowFolders reads the folders again and ShowBusy sets which buttons can be pressed.
 */
#include "demos/system/file_ctrl_demo.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_progress.h"
#include "controls/zkt_radio_group.h"
#include "controls/zkt_simple_label.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "demos/system/sample_tree.h"
#include "platform/base/published.h"
#include "platform/os/trash_info.h"
#include "system/zkt_file_ctrl.h"

using vcl::String;
using vcl::TObject;
using vcl::Utf8ToString;

using panoshow::Find;

namespace fs = std::filesystem;

void panoshow::RegisterFileCtrlDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTFileCtrl::StaticClassInfo()});
}

namespace {

// 400 files of 16 KiB each, 6,553,600 bytes in all, so copying or moving Photos runs long enough
// for the progress bar and Cancel to be seen.
constexpr int kPhotos = 400;

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// "name/  (12 files)" for a folder, "name" for a file, "name -> target" for a link.
String Line(const fs::directory_entry& entry) {
  std::string line = entry.path().filename().string();
  std::error_code error;
  // The link is tested before the folder, because is_directory follows links and would count
  // "latest" as a folder holding the two letters.
  if (entry.is_symlink(error)) {
    line += " -> " + fs::read_symlink(entry.path(), error).string();
  } else if (entry.is_directory(error)) {
    int files = 0;
    // Counts files at any depth. Errors are kept in the error code rather than thrown, so an
    // unreadable subfolder only lowers the count.
    for (const auto& inner : fs::recursive_directory_iterator(entry.path(), error))
      files += inner.is_directory(error) ? 0 : 1;
    line += "/  (" + std::to_string(files) + (files == 1 ? " file)" : " files)");
  }
  return Utf8ToString(line);
}

std::vector<fs::directory_entry> Entries(const std::string& folder) {
  std::vector<fs::directory_entry> entries;
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder, error)) entries.push_back(entry);
  // Sorting by path gives a fixed order, and uppercase sorts before lowercase: Letters, Photos,
  // latest, notes.txt, tidy.sh.
  std::sort(entries.begin(), entries.end(),
            [](const auto& a, const auto& b) { return a.path() < b.path(); });
  return entries;
}

// Projects with 400 photos, two letters, a note, a script and a link; an empty Backup; no
// Trash yet.
void WriteTree(const std::string& root) {
  const std::string projects = root + "/Projects";
  std::error_code error;
  fs::create_directories(projects + "/Photos", error);
  fs::create_directories(projects + "/Letters", error);
  fs::create_directories(root + "/Backup", error);
  for (int n = 1; n <= kPhotos; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "/Photos/IMG_%04d.raw", n);
    // Each photo is 16 KiB, filled with its own number cast to a char.
    WriteFile(projects + name, std::string(16 * 1024, static_cast<char>(n)));
  }
  WriteFile(projects + "/Letters/To the landlord.txt", "Dear Ms Brook, the heating ...\n");
  WriteFile(projects + "/Letters/Thanks.txt", "Thank you for the lovely evening.\n");
  WriteFile(projects + "/notes.txt", "Buy stamps. Back up the photos.\n");
  WriteFile(projects + "/tidy.sh", "#!/bin/sh\necho tidy\n");
  // Marks the script as executable, so the copies and moves carry a mode bit besides plain data.
  chmod((projects + "/tidy.sh").c_str(), 0755);
  // The link target is relative, so "latest" resolves to Projects/Letters wherever the page's
  // folder lives. Any error, such as the link already existing, is kept in the error code.
  fs::create_directory_symlink("Letters", projects + "/latest", error);
}

// The page's tree, written once in a run and again only once changed.
panoshow::TSampleTree& Tree() {
  // Built on first use and kept for the whole run. Ready gives its folder, and Changed and Rewrite
  // decide when WriteTree runs again.
  static panoshow::TSampleTree tree("zkt-file-ctrl-demo", &WriteTree);
  return tree;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TfrmTZKTFileCtrl, vcl::TForm)
VCL_PUBLISH(TfrmTZKTFileCtrl, p) {
  using F = TfrmTZKTFileCtrl;
  // Publishes each handler under its name, so the form file can bind the buttons' and the
  // control's events to them.
  p.Method(u"btnRunClick", &F::btnRunClick);
  p.Method(u"btnCancelClick", &F::btnCancelClick);
  p.Method(u"btnUndoClick", &F::btnUndoClick);
  p.Method(u"btnFreshClick", &F::btnFreshClick);
  p.Method(u"ctrlProgress", &F::ctrlProgress);
  p.Method(u"ctrlCollision", &F::ctrlCollision);
  p.Method(u"ctrlError", &F::ctrlError);
  p.Method(u"ctrlEnd", &F::ctrlEnd);
}

TfrmTZKTFileCtrl::TfrmTZKTFileCtrl(vcl::TComponent* owner) : vcl::TForm(owner) {}

TfrmTZKTFileCtrl::~TfrmTZKTFileCtrl() {
  delete ctrl;
}

void TfrmTZKTFileCtrl::Loaded() {
  vcl::TForm::Loaded();
  // Find gives null when the form file has no such component, which is why each later use checks
  // these pointers.
  ctrl = Find<zkt::TZKTFileCtrl>(*this, u"ctrl");
  items = Find<zkt::TZKTListBox>(*this, u"items");
  log = Find<zkt::TZKTListBox>(*this, u"log");
  progress = Find<zkt::TZKTProgress>(*this, u"progress");
  folder_ = Tree().Ready();
  if (ctrl != nullptr && !Folder().empty()) {
    // The page's Trash is its own, so trying Delete leaves nothing in the user's.
    ctrl->SetTrashFolder(Utf8ToString(Trash()));
  }
  panoshow::TShowcase showcase(*this);
  const char16_t* headings[] = {u"Projects", u"Backup", u"Trash (the page's own)"};
  // Three columns with four 8-pixel margins. A client width of 632 gives columns 200 wide at x 8,
  // 216 and 424.
  const int width = (showcase.Panel().ClientWidth() - 32) / 3;
  for (int n = 0; n < 3; ++n) {
    showcase.Heading(8 + n * (width + 8), 6, width, headings[n]);
    lists_[n] = showcase.Add<zkt::TZKTListBox>(8 + n * (width + 8), 24, width, 126);
    lists_[n]->SetTabStop(false);
    lists_[n]->SetHeaderVisible(false);
  }
  ShowFolders();
  ShowBusy(false);
}

void TfrmTZKTFileCtrl::ShowFolders() {
  // The Trash list reads the Trash's "files" subfolder.
  const std::string folders[] = {Projects(), Backup(), Trash() + "/files"};
  for (int n = 0; n < 3; ++n) {
    if (lists_[n] == nullptr) continue;
    vcl::TStrings& lines = *lists_[n]->Items();
    lines.Clear();
    for (const auto& entry : Entries(folders[n])) lines.Add(Line(entry));
  }
  if (items == nullptr) return;
  // Keeps the chosen row across the reload, clamped to the new count. If row 4 of five is moved
  // away, the selection becomes row 3, the last one. With no rows left, nothing is selected.
  const int chosen = std::max(items->ItemIndex(), 0);
  items->Items()->Clear();
  for (const auto& entry : Entries(Projects()))
    items->Items()->Add(Utf8ToString(entry.path().filename().string()));
  if (items->Items()->Count() > 0)
    items->SetItemIndex(std::min(chosen, items->Items()->Count() - 1));
}

void TfrmTZKTFileCtrl::SetStatus(const String& text) {
  if (auto* status = Find<zkt::TZKTSimpleLabel>(*this, u"status")) status->SetCaption(text);
}

void TfrmTZKTFileCtrl::ShowBusy(bool busy) {
  if (auto* button = Find<vcl::TControl>(*this, u"btnRun")) button->SetEnabled(!busy);
  if (auto* button = Find<vcl::TControl>(*this, u"btnCancel")) button->SetEnabled(busy);
  if (auto* button = Find<vcl::TControl>(*this, u"btnUndo"))
    button->SetEnabled(!busy && ctrl != nullptr && ctrl->CanUndo());
  if (auto* button = Find<vcl::TControl>(*this, u"btnFresh")) button->SetEnabled(!busy);
}

String TfrmTZKTFileCtrl::Shown(const std::string& path, const std::string& folder) {
  std::string shown = path;
  // Cuts the folder and the slash after it. For a path of <folder>/Photos/IMG_0001.raw with folder
  // <folder>, the result is Photos/IMG_0001.raw. Other paths are shown whole.
  if (shown.compare(0, folder.size(), folder) == 0) shown = shown.substr(folder.size() + 1);
  return Utf8ToString(shown);
}

void TfrmTZKTFileCtrl::btnRunClick(TObject*) {
  if (ctrl == nullptr || items == nullptr || items->ItemIndex() < 0 || Folder().empty()) return;
  static constexpr zkt::TZKTFileOperation kOperations[] = {zkt::foCopy, zkt::foMove, zkt::foDelete,
                                                           zkt::foRename};
  const auto* operation = Find<zkt::TZKTRadioGroup>(*this, u"operation");
  // The radio group's rows map, in order, to copy, move, delete and rename. With no group or no
  // row chosen, the operation is copy.
  const int index = operation != nullptr ? std::max(operation->ItemIndex(), 0) : 0;
  ctrl->SetOperation(kOperations[index]);
  ctrl->Source()->Clear();
  ctrl->Source()->Add(Utf8ToString(Projects()) + u"/" + items->Items()->Get(items->ItemIndex()));
  const auto* new_name = Find<zkt::TZKTEdit>(*this, u"newName");
  // Rename takes the new name typed in the box. Every other operation sends the item to Backup,
  // which Delete ignores in favour of the Trash.
  ctrl->SetDestination(kOperations[index] == zkt::foRename
                           ? (new_name != nullptr ? new_name->Text() : String())
                           : Utf8ToString(Backup()));
  zkt::TZKTFileCtrlOptions options;
  const std::pair<const char16_t*, zkt::TZKTFileCtrlOption> boxes[] = {
      {u"useTrash", zkt::fcUseTrash},
      {u"confirm", zkt::fcConfirm},
      {u"overwrite", zkt::fcOverwrite},
      {u"renameOnCollision", zkt::fcRenameOnCollision}};
  // Each ticked box adds its option. Unticked or missing boxes add nothing.
  for (const auto& [name, option] : boxes)
    if (const auto* box = Find<zkt::TZKTCheckBox>(*this, name); box != nullptr && box->Checked())
      options << option;
  ctrl->SetOptions(options);
  if (progress != nullptr) progress->SetPosition(0);
  if (log != nullptr) log->Items()->Clear();
  SetStatus(u"Working ...");
  // Marks the tree as changed before anything runs, so it is written afresh the next time the page
  // opens, whatever the run does.
  Tree().Changed();
  // Busy is shown only when Execute reports that the operation started.
  if (ctrl->Execute()) ShowBusy(true);
}

void TfrmTZKTFileCtrl::btnCancelClick(TObject*) {
  if (ctrl != nullptr) ctrl->Cancel();
}

void TfrmTZKTFileCtrl::btnUndoClick(TObject*) {
  if (ctrl == nullptr) return;
  if (log != nullptr) log->Items()->Clear();
  SetStatus(ctrl->Undo() ? u"Undone." : u"Not everything could be undone.");
  ShowFolders();
  ShowBusy(false);
}

void TfrmTZKTFileCtrl::btnFreshClick(TObject*) {
  Tree().Rewrite();
  if (log != nullptr) log->Items()->Clear();
  ShowFolders();
  SetStatus(u"A fresh tree.");
}

void TfrmTZKTFileCtrl::ctrlProgress(TObject*, int64_t done, int64_t total, const String& file_name,
                                    bool&) {
  // The done and total counts are 64-bit, so done * 100 cannot overflow. For example, done 200 of
  // total 400 gives 50; done 3 of 400 gives 0 through integer division. A total of zero leaves the
  // bar where it is.
  if (progress != nullptr && total > 0) progress->SetPosition(static_cast<int>(done * 100 / total));
  SetStatus(Utf8ToString(std::to_string(done) + " of " + std::to_string(total) + ": ") +
            Shown(vcl::StringToUtf8(file_name), Projects()));
}

void TfrmTZKTFileCtrl::ctrlCollision(TObject*, const String&, const String& target,
                                     zkt::TZKTCollisionAction& action) {
  static constexpr const char16_t* kActions[] = {u"skipped", u"written over", u"given a new name",
                                                 u"cancelled"};
  // Only logs the action the control has already chosen. The action's value picks the phrase and
  // is left unchanged.
  if (log != nullptr)
    log->Items()->Add(Shown(vcl::StringToUtf8(target), Folder()) + u" exists: " + kActions[action]);
}

void TfrmTZKTFileCtrl::ctrlError(TObject*, const String& file_name, const String& message,
                                 zkt::TZKTErrorAction& action) {
  if (log != nullptr)
    log->Items()->Add(Shown(vcl::StringToUtf8(file_name), Folder()) + u": " + message);
  // Skip lets the operation carry on with the next file, so every failure ends up in the log
  // instead of stopping the run.
  action = zkt::eaSkip;
}

void TfrmTZKTFileCtrl::ctrlEnd(TObject*) {
  static constexpr const char16_t* kResults[] = {u"Done.",
                                                 u"Cancelled; the files copied so far are whole.",
                                                 u"Done, with failures (see the log)."};
  // The control's result picks the sentence.
  SetStatus(kResults[ctrl->Result()]);
  // Set to 100 only on a full success, since the integer percentages can stop short of it.
  if (progress != nullptr && ctrl->Result() == zkt::frDone) progress->SetPosition(100);
  ShowFolders();
  ShowBusy(false);
}
