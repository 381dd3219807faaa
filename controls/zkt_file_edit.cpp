/*
 * Implements the file name edits. The "…" button copies the edit's settings into a TZKTFilePick,
 * hands it to PickFileByDialog and writes the chosen name back. On entering, the edit lends its
 * own completion object, unless the program linked another one, and AfterTextChange keeps its list
 * on the folder being typed. On leaving, it takes the completion back. It then either refuses a
 * name that is no file under feMustExist, or writes the "~" expansion into the text. Steps that
 * can run handlers are watched, so a freed edit stops at once.
 */
#include "controls/zkt_file_edit.h"

#include <sys/stat.h>

#include "controls/zkt_edit_auto_complete.h"
#include "controls/zkt_file_picker.h"
#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_string_list.h"
#include "platform/base/published.h"
#include "platform/os/file_search.h"
#include "platform/os/standard_folders.h"

namespace zkt {

using P = TZKTCustomFileEdit;

VCL_IMPLEMENT_CLASS(TZKTCustomFileEdit, TZKTBrowseEdit)
VCL_IMPLEMENT_CLASS(TZKTFileOpenEdit, TZKTCustomFileEdit)
VCL_IMPLEMENT_CLASS(TZKTFileSaveEdit, TZKTCustomFileEdit)

VCL_PUBLISH(TZKTCustomFileEdit, p) {
  p.Str(u"DefaultExt", &P::DefaultExt, &P::SetDefaultExt);
  p.Str(u"Filter", &P::Filter, &P::SetFilter);
  p.Str(u"InitialDir", &P::InitialDir, &P::SetInitialDir);
  p.SetOf(u"FileOptions", &P::Options, &P::SetOptions).NoDefault().Stored(&P::OptionsStored);
  p.Event<TZKTMaskErrorEvent>(u"OnError", &P::OnError);
}

namespace {

// A folder holding more entries than this completes from the first of them only.
constexpr size_t kMostEntries = 2000;

// Whether name is there and no folder.
bool IsFile(const String& name) {
  struct stat info {};
  return ::stat(vcl::StringToUtf8(name).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

}  // namespace

String ExpandHomeFolder(const String& path) {
  // Only "~" alone or "~/…" expand. "~user" or "a~b" come back unchanged. "~/doc.txt" becomes the
  // home folder plus "/doc.txt", and "~" becomes the home folder alone, since substr(1) is empty.
  if (path.empty() || path[0] != u'~' || (path.size() > 1 && path[1] != u'/')) return path;
  return vcl::Utf8ToString(vcl::HomeFolder()) + path.substr(1);
}

TZKTCustomFileEdit::TZKTCustomFileEdit(vcl::TComponent* owner, bool save)
    : TZKTBrowseEdit(owner), save_(save) {
  // An open edit starts with feMustExist and a save edit with feOverwritePrompt.
  options_ = DefaultOptions();
  entries_ = std::make_unique<TZKTStringList>(nullptr);
  // The list holds exactly one item; ListTypedFolder fills its lines through GetArrayItem(0).
  auto* item = new TZKTStringListItem(entries_.get());
  item->SetParentComponent(entries_.get());
  completion_ = std::make_unique<TZKTEditAutoComplete>(nullptr);
  completion_->SetStringList(entries_.get());
}

TZKTCustomFileEdit::~TZKTCustomFileEdit() {
  EndLiveness();
  // The completion object is freed with this edit, so the edit must not keep it linked.
  if (AutoComplete() == completion_.get()) SetAutoComplete(nullptr);
}

void TZKTCustomFileEdit::SetDefaultExt(const String& value) {
  // ".txt" and "txt" are both stored as "txt", the dotless form TZKTFilePick expects.
  default_ext_ = !value.empty() && value[0] == u'.' ? value.substr(1) : value;
}

bool TZKTCustomFileEdit::BrowseForValue() {
  // The result tells whether the edit still exists, not whether a file was chosen. False comes
  // only after the dialog or SetText freed it.
  if (ReadOnly()) return true;
  TZKTFilePick pick;
  pick.Save = save_;
  pick.FileName = FileName();
  pick.Filter = filter_;
  pick.InitialDir = ExpandHomeFolder(initial_dir_);
  pick.DefaultExt = default_ext_;
  pick.MustExist = options_.Contains(feMustExist);
  pick.OverwritePrompt = options_.Contains(feOverwritePrompt);
  // The watch is taken before the dialog, since the edit can be freed while the dialog runs.
  const vcl::TLiveness::TWatch alive = Watch();
  const bool picked = PickFileByDialog(pick);
  if (!alive) return false;
  if (!picked) return true;
  if (!Survives([&] { SetText(pick.FileName); })) return false;
  // An empty selection goes to the end of the new name.
  SetSelection(GetLength() + 1, 0);
  return true;
}

void TZKTCustomFileEdit::ListTypedFolder() {
  const String typed = Text();
  // Only the part up to the last slash names the folder. "~/doc/re" lists "~/doc/", and text
  // without a slash leaves the list as it is.
  const size_t slash = typed.rfind(u'/');
  if (slash == String::npos) return;
  const String prefix = typed.substr(0, slash + 1);
  const bool hidden = slash + 1 < typed.size() && typed[slash + 1] == u'.';
  // Typing within the same name re-reads nothing; only a new folder, or a change of the hidden
  // choice, lists again.
  if (prefix == listed_folder_ && hidden == listed_hidden_) return;
  listed_folder_ = prefix;
  listed_hidden_ = hidden;
  vcl::TStrings& lines = *entries_->GetArrayItem(0)->Items();
  lines.Clear();
  const int attributes = vcl::faDirectory | (hidden ? vcl::faHidden : 0);
  size_t listed = 0;
  // The prefix is kept as typed, so lines read "~/doc/report.txt" and match the text.
  for (const vcl::TSearchRec& entry : vcl::ListFolder(ExpandHomeFolder(prefix), u"*", attributes)) {
    // The 2001st entry ends the loop.
    if (++listed > kMostEntries) break;
    // Folders get a trailing "/", so completing one leads straight into a new listing.
    lines.Add(prefix + entry.Name + ((entry.Attr & vcl::faDirectory) ? u"/" : u""));
  }
}

void TZKTCustomFileEdit::AfterTextChange() {
  TZKTBrowseEdit::AfterTextChange();
  // A completion the program linked is left alone.
  if (AutoComplete() == completion_.get()) ListTypedFolder();
}

void TZKTCustomFileEdit::DoEnter() {
  entered_text_ = Text();
  if (!AutoComplete()) {
    // Clearing the listed folder forces a fresh listing, even for the folder listed on an earlier
    // visit.
    listed_folder_.clear();
    SetAutoComplete(completion_.get());
    ListTypedFolder();
  }
  TZKTBrowseEdit::DoEnter();
}

void TZKTCustomFileEdit::DoExit() {
  if (AutoComplete() == completion_.get()) SetAutoComplete(nullptr);
  const String typed = Text();
  const String expanded = ExpandHomeFolder(typed);
  // Unchanged, blank and existing names pass; the check uses the expanded name.
  if (options_.Contains(feMustExist) && typed != entered_text_ && !vcl::Trim(typed).empty() &&
      !IsFile(expanded)) {
    // The old text comes back before OnError, so the handler already sees it. A false answer from
    // either step means the edit was freed, and the inherited exit is skipped.
    if (!Survives([&] { SetText(entered_text_); })) return;
    if (!FireEvent(OnError, this, u"There is no file \"" + expanded + u"\".")) return;
  } else if (expanded != typed && !Survives([&] { SetText(expanded); })) {
    return;
  }
  TZKTBrowseEdit::DoExit();
}

}  // namespace zkt
