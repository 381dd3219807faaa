// The pack's open and save dialogs.

#include "dialogs/common/zkt_file_dialog.h"

#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_speed_button.h"
#include "core/zkt_application.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "dialogs/zkt_form_dialog_math.h"
#include "dialogs/zkt_message_box_dlg.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/font.h"
#include "platform/graphics/text/draw_text.h"
#include "platform/os/date_format.h"
#include "platform/os/file_search.h"
#include "platform/os/standard_folders.h"
#include "platform/ui/application.h"
#include "platform/ui/custom_control.h"
#include "platform/ui/form.h"
#include "platform/ui/header_control.h"
#include "platform/ui/std_controls/message_box.h"
#include "platform/ui/window_system.h"

namespace zkt {

// The bar of four buttons; its class name is the one the dialog's users look for.
class ToolbarWindow32 : public vcl::TCustomControl {
  // Registers the class, so ClassName, and GetClassName on the bar's handle, answer this name.
  VCL_DECLARE_CLASS(ToolbarWindow32)

  explicit ToolbarWindow32(vcl::TComponent* owner) : vcl::TCustomControl(owner) {}
};
VCL_IMPLEMENT_CLASS(ToolbarWindow32, vcl::TCustomControl)

namespace {

// The error of the latest open or save call. RunFileDialog clears it at the start of each call,
// Accept sets it when the caller's buffer is short, and CommDlgExtendedError reads it.
uint32_t lastError = 0;

// Pixel size of the block of standard controls; with a template the block is moved to the stc32
// origin.
constexpr int kBlockWidth = 420;
constexpr int kBlockHeight = 272;

namespace fs = std::filesystem;

// Paths cross to the file system as UTF-8 and come back the same way.
fs::path ToPath(const vcl::String& text) {
  return fs::path(vcl::StringToUtf8(text));
}
vcl::String FromPath(const fs::path& path) {
  return vcl::Utf8ToString(path.string());
}

// The error_code overloads turn any file-system failure into false instead of an exception.
bool IsFolder(const vcl::String& path) {
  std::error_code error;
  return fs::is_directory(ToPath(path), error);
}
bool Exists(const vcl::String& path) {
  std::error_code error;
  return fs::exists(ToPath(path), error);
}

// An absolute name wins over the folder. For example, "/home" and "b.txt" give "/home/b.txt",
// "/home/" and "b" give "/home/b", and "/etc/x" stays "/etc/x".
vcl::String Join(const vcl::String& folder, const vcl::String& name) {
  if (!name.empty() && name.front() == u'/') return name;
  if (!folder.empty() && folder.back() == u'/') return folder + name;
  return folder + u'/' + name;
}

// When a path gives back itself as its parent, the chain walk in ListFolder stops, and the up
// button does nothing through EnterFolder.
vcl::String ParentOf(const vcl::String& folder) {
  const fs::path parent = ToPath(folder).parent_path();
  return parent.empty() ? folder : FromPath(parent);
}

struct TFilterPair {
  vcl::String Caption;
  vcl::String Masks;
};

// The filter is a run of NUL-terminated caption and mask strings, closed by an empty one. For
// example, "Text\0*.txt\0All\0*\0\0" gives the pairs (Text, *.txt) and (All, *).
std::vector<TFilterPair> ReadFilters(const char16_t* filter) {
  std::vector<TFilterPair> pairs;
  if (!filter) return pairs;
  while (*filter) {
    TFilterPair pair;
    pair.Caption = filter;
    filter += pair.Caption.size() + 1;
    // A caption with no masks after it ends the list and is dropped.
    if (!*filter) break;
    pair.Masks = filter;
    filter += pair.Masks.size() + 1;
    pairs.push_back(std::move(pair));
  }
  return pairs;
}

// No masks matches every name. Otherwise the masks are split at ';' and trimmed, so "*.txt; *.md"
// matches "a.md".
bool MatchesAny(const vcl::String& name, const vcl::String& masks) {
  if (masks.empty()) return true;
  size_t at = 0;
  // The <= lets the part after the last ';' be read; after it, at moves past the end and the loop
  // stops. Empty parts, as in "*.txt;;", are skipped.
  while (at <= masks.size()) {
    size_t end = masks.find(u';', at);
    if (end == vcl::String::npos) end = masks.size();
    const vcl::String mask = vcl::Trim(masks.substr(at, end - at));
    if (!mask.empty() && vcl::MatchesMask(name, mask)) return true;
    at = end + 1;
  }
  return false;
}

// The child template's window: the hook procedure is its dialog procedure.
class TZKTDlgChildWindow : public vcl::TCustomControl {
 public:
  TZKTDlgChildWindow(vcl::TComponent* owner, LPOFNHOOKPROC hook)
      : vcl::TCustomControl(owner), hook_(hook) {}

  // The hook sees every message first. A nonzero answer counts as handled and becomes the result,
  // and zero passes the message on to the control's own handling.
  void Dispatch(vcl::TMessage& message) override {
    if (hook_) {
      const uintptr_t handled = hook_(Handle(), message.Msg, message.WParam, message.LParam);
      if (handled) {
        message.Result = static_cast<vcl::LRESULT>(handled);
        return;
      }
    }
    vcl::TCustomControl::Dispatch(message);
  }

 private:
  LPOFNHOOKPROC hook_;
};

class TZKTFileDialogForm : public vcl::TForm {
 public:
  TZKTFileDialogForm(OPENFILENAMEW& ofn, bool save) : vcl::TForm(nullptr), ofn_(ofn), save_(save) {
    SetBorderStyle(vcl::bsDialog);
    SetBorderIcons({vcl::biSystemMenu});
    SetCaption(ofn.lpstrTitle && *ofn.lpstrTitle ? vcl::String(ofn.lpstrTitle)
                                                 : vcl::String(save ? u"Save As" : u"Open"));
    filters_ = ReadFilters(ofn.lpstrFilter);
    filterIndex_ = ofn.nFilterIndex;
    // nFilterIndex is 1-based: 0 or an index past the end falls back to 1, or to 0 when there are
    // no filters, so 5 with three filters becomes 1. The corrected value is written back to the
    // caller's structure.
    if (filterIndex_ < 1 || filterIndex_ > filters_.size()) filterIndex_ = filters_.empty() ? 0 : 1;
    ofn_.nFilterIndex = static_cast<uint32_t>(filterIndex_);
    folder_ = StartFolder();
    defExt_ = ofn.lpstrDefExt ? vcl::String(ofn.lpstrDefExt) : vcl::String();
    BuildControls();
  }

  bool Run() {
    vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
    const vcl::HWND hook = hookWindow_->Handle();
    // Every call into the hook can free this form, so this watch is tested after those calls
    // before any member is touched again.
    const auto alive = Watch();
    // WM_INITDIALOG carries the caller's structure in its LParam.
    system.SendMessage(hook, WM_INITDIALOG, 0, reinterpret_cast<vcl::LPARAM>(&ofn_));
    if (!alive) return false;
    ListFolder();
    Notify(CDN_INITDONE);
    Notify(CDN_FOLDERCHANGE);
    // A WM_CLOSE from the hook before the dialog is modal only sets cancelled_, and this test ends
    // the run.
    if (!alive || cancelled_) return false;
    // True only when Accept copied a result into the caller's buffer; a modal result of OK alone
    // is not enough.
    return ShowModal() == vcl::mrOk && chosen_;
  }

  void Dispatch(vcl::TMessage& message) override {
    switch (message.Msg) {
      // The CDM_ getters answer through CopyDialogText, so a caller can ask with size 0 to learn
      // the length and then ask again.
      case CDM_GETSPEC:
        message.Result = CopyDialogText(fileEdit_->Text(), message.WParam, message.LParam);
        return;
      case CDM_GETFILEPATH:
        message.Result = CopyDialogText(CurrentPath(), message.WParam, message.LParam);
        return;
      case CDM_GETFOLDERPATH:
        message.Result = CopyDialogText(folder_, message.WParam, message.LParam);
        return;
      case CDM_SETDEFEXT:
        defExt_ = message.LParam ? vcl::String(reinterpret_cast<const char16_t*>(message.LParam))
                                 : vcl::String();
        return;
      case CDM_SETCONTROLTEXT:
        // The identifier is matched against the Tag that Add gave each control.
        if (vcl::TControl* control = FindDlgControl(Handle(), static_cast<int>(message.WParam)))
          control->SetText(reinterpret_cast<const char16_t*>(message.LParam));
        return;
      case CDM_HIDECONTROL:
        if (vcl::TControl* control = FindDlgControl(Handle(), static_cast<int>(message.WParam)))
          control->SetVisible(false);
        return;
      case vcl::WM_CLOSE:
        cancelled_ = true;
        // Outside the modal loop there is no modal result to set, so cancelled_ carries the close
        // to Run.
        if (FormState().Contains(vcl::fsModal)) SetModalResult(vcl::mrCancel);
        return;
      default:
        vcl::TForm::Dispatch(message);
    }
  }

 private:
  // The start folder is tried in this order: lpstrFile if it is a folder, then its parent
  // (/home/a/b.txt starts in /home/a), then lpstrInitialDir, then the working folder, then the
  // home folder if the working folder cannot be read.
  vcl::String StartFolder() const {
    if (ofn_.lpstrFile && *ofn_.lpstrFile) {
      const vcl::String name = ofn_.lpstrFile;
      if (IsFolder(name)) return name;
      if (name.find(u'/') != vcl::String::npos && IsFolder(ParentOf(name))) return ParentOf(name);
    }
    if (ofn_.lpstrInitialDir && *ofn_.lpstrInitialDir && IsFolder(ofn_.lpstrInitialDir))
      return ofn_.lpstrInitialDir;
    std::error_code error;
    const fs::path current = fs::current_path(error);
    return error ? vcl::Utf8ToString(vcl::HomeFolder()) : FromPath(current);
  }

  template <typename T>
  T* Add(vcl::TWinControl* parent, int id, int left, int top, int width, int height) {
    // The form owns the control and frees it; the Tag is the identifier that FindDlgControl and
    // GetDlgItem search by.
    T* control = new T(this);
    control->SetTag(id);
    control->SetBounds(left, top, width, height);
    control->SetParent(parent);
    return control;
  }

  void AddLabel(vcl::TWinControl* parent, int id, const char16_t* caption, int left, int top) {
    auto* label = Add<TZKTDlgLabel>(parent, id, left, top - 2, 80, 18);
    label->SetCaption(caption);
  }

  void BuildControls() {
    // The hook is passed only with OFN_ENABLEHOOK; without it the window handles messages as a
    // plain control.
    hookWindow_ =
        new TZKTDlgChildWindow(this, ofn_.Flags & OFN_ENABLEHOOK ? ofn_.lpfnHook : nullptr);
    hookWindow_->SetParent(this);
    // The template's size and the stc32 rectangle, in pixels; the block of standard controls
    // always fits.
    int width = kBlockWidth, height = kBlockHeight;
    vcl::TPoint origin{0, 0};
    TZKTDialogTemplate layout;
    if ((ofn_.Flags & OFN_ENABLETEMPLATEHANDLE) &&
        ReadFileDialogTemplate(ofn_.hInstance, 52, layout)) {
      const int32_t units = GetDialogBaseUnits();
      const int bx = units & 0xFFFF, by = (units >> 16) & 0xFFFF;
      // Dialog units become pixels as x * bx / 4 and y * by / 8. With bx = 7 and by = 16, an stc32
      // at (10, 20) puts the block at (17, 40).
      origin = {layout.Item.Left * bx / 4, layout.Item.Top * by / 8};
      // The max keeps the whole standard block inside even a template smaller than it.
      width = std::max(layout.Width * bx / 4, origin.X + kBlockWidth);
      height = std::max(layout.Height * by / 8, origin.Y + kBlockHeight);
    }
    SetClientWidth(width);
    SetClientHeight(height);
    // Set after sizing, so the hook window fills the client area; every control is then laid on
    // it.
    hookWindow_->SetAlign(vcl::alClient);
    const int x = origin.X, y = origin.Y;
    vcl::TWinControl* p = hookWindow_;
    AddLabel(p, stc4, u"Look &in:", x + 8, y + 12);
    folderCombo_ = Add<TZKTComboBox>(p, cmb2, x + 70, y + 8, 170, 22);
    folderCombo_->SetStyle(csDropDownList);
    folderCombo_->OnChange = [this](vcl::TObject*) { FolderPicked(); };
    auto* bar = Add<ToolbarWindow32>(p, ctl1, x + 248, y + 7, 164, 24);
    // Four buttons 41 pixels wide fill the 164-pixel bar and report 1 to 4 to ToolClicked.
    for (int i = 0; i < 4; ++i) {
      auto* button = Add<TZKTSpeedButton>(bar, 0, i * 41, 0, 41, 24);
      button->SetCaption(kFileDialogToolCaptions[i]);
      button->OnClick = [this, i](vcl::TObject*) { ToolClicked(i + 1); };
    }
    list_ = Add<TZKTListBox>(p, lst1, x + 8, y + 38, 404, 140);
    list_->HeaderSections()->Clear();
    for (const auto& [caption, columnWidth] :
         {std::pair{u"Name", 190}, std::pair{u"Size", 66}, std::pair{u"Modified", 130}}) {
      vcl::THeaderSection* section = list_->HeaderSections()->Add();
      section->SetText(caption);
      section->SetWidth(columnWidth);
    }
    list_->SetMultiSelect((ofn_.Flags & OFN_ALLOWMULTISELECT) != 0);
    list_->SetExtendedSelect(true);
    list_->ListBox()->OnClick = [this](vcl::TObject*) { EntriesPicked(); };
    list_->ListBox()->OnDblClick = [this](vcl::TObject*) { EntryOpened(); };
    AddLabel(p, stc3, u"File &name:", x + 8, y + 190);
    fileEdit_ = Add<TZKTEdit>(p, edt1, x + 90, y + 186, 230, 22);
    // A file in lpstrFile fills the box with its last part; a folder only chooses where to start.
    if (ofn_.lpstrFile && *ofn_.lpstrFile && !IsFolder(ofn_.lpstrFile))
      fileEdit_->SetText(FromPath(ToPath(ofn_.lpstrFile).filename()));
    AddLabel(p, stc2, u"Files of &type:", x + 8, y + 218);
    typeCombo_ = Add<TZKTComboBox>(p, cmb1, x + 90, y + 214, 230, 22);
    typeCombo_->SetStyle(csDropDownList);
    for (const TFilterPair& pair : filters_) typeCombo_->Items()->Add(pair.Caption);
    // With no filters this index is -1, which leaves the box empty.
    typeCombo_->SetItemIndex(static_cast<int>(filterIndex_) - 1);
    typeCombo_->OnChange = [this](vcl::TObject*) { TypePicked(); };
    readOnly_ = Add<TZKTCheckBox>(p, chx1, x + 90, y + 242, 160, 18);
    readOnly_->SetCaption(u"Open as &read-only");
    readOnly_->SetChecked((ofn_.Flags & OFN_READONLY) != 0);
    readOnly_->SetVisible((ofn_.Flags & OFN_HIDEREADONLY) == 0);
    auto* ok = Add<TZKTButton>(p, IDOK, x + 330, y + 185, 82, 25);
    ok->SetCaption(save_ ? u"&Save" : u"&Open");
    ok->SetDefault(true);
    ok->OnClick = [this](vcl::TObject*) { Accept(); };
    auto* cancel = Add<TZKTButton>(p, IDCANCEL, x + 330, y + 213, 82, 25);
    cancel->SetCaption(u"Cancel");
    cancel->SetCancel(true);
    cancel->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    auto* help = Add<TZKTButton>(p, pshHelp, x + 330, y + 241, 82, 25);
    help->SetCaption(u"&Help");
    help->SetVisible((ofn_.Flags & OFN_SHOWHELP) != 0);
    help->OnClick = [this](vcl::TObject*) { HelpPressed(); };
    // The file name box comes first in the tab order, ahead of the controls created before it.
    fileEdit_->SetTabOrder(0);
  }

  // Sends a notification to the hook window; answers its result.
  vcl::LRESULT Notify(int code) {
    // Before the hook window has a handle nothing is sent, and 0 means not refused. The
    // notification lives on the stack, so it is valid only during the send.
    if (!hookWindow_->HandleAllocated()) return 0;
    OFNOTIFYW notify;
    notify.hdr.hwndFrom = Handle();
    notify.hdr.code = code;
    notify.lpOFN = &ofn_;
    return vcl::TWindowSystem::Current().SendMessage(hookWindow_->Handle(), vcl::WM_NOTIFY, 0,
                                                     reinterpret_cast<vcl::LPARAM>(&notify));
  }

  vcl::String CurrentPath() const {
    const vcl::String typed = fileEdit_->Text();
    if (typed.empty()) return folder_;
    return Join(folder_, typed);
  }

  // Folders are listed first, then the files the current filter allows. entries_ gets the same
  // order as the rows, and EntriesPicked and EntryOpened depend on that.
  void ListFolder() {
    entries_.clear();
    list_->Items()->BeginUpdate();
    list_->Clear();
    for (const vcl::TSearchRec& found : vcl::ListFolder(folder_, u"*", vcl::faDirectory))
      if (found.Attr & vcl::faDirectory) {
        entries_.push_back({found.Name, true});
        list_->AddLine({found.Name, u"Folder", vcl::DateTimeToStr(found.Time)});
      }
    // filterIndex_ 0 means there are no filters, and empty masks let every file through.
    const vcl::String masks = filterIndex_ ? filters_[filterIndex_ - 1].Masks : vcl::String();
    for (const vcl::TSearchRec& found : vcl::ListFolder(folder_, u"*", 0))
      if (!(found.Attr & vcl::faDirectory) && MatchesAny(found.Name, masks)) {
        entries_.push_back({found.Name, false});
        list_->AddLine({found.Name, vcl::IntToStr(found.Size), vcl::DateTimeToStr(found.Time)});
      }
    list_->Items()->EndUpdate();
    folderCombo_->Items()->Clear();
    vcl::String step = folder_;
    std::vector<vcl::String> chain{step};
    while (ParentOf(step) != step) chain.push_back(step = ParentOf(step));
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) folderCombo_->Items()->Add(*it);
    folderCombo_->SetItemIndex(static_cast<int>(chain.size()) - 1);
  }

  void EnterFolder(const vcl::String& folder, bool remember = true) {
    // Entering the current folder or a path that is not a folder does nothing, and sends no
    // notification.
    if (folder == folder_ || !IsFolder(folder)) return;
    // The back button passes false, so going back does not add to the history it reads.
    if (remember) back_.push_back(folder_);
    folder_ = folder;
    fileEdit_->SetText(u"");
    ListFolder();
    Notify(CDN_FOLDERCHANGE);
  }

  void FolderPicked() {
    const int index = folderCombo_->ItemIndex();
    if (index >= 0) EnterFolder(folderCombo_->Items()->Strings(index));
  }

  void ToolClicked(int n) {
    // 1 goes back, 2 goes up, 3 goes to the home folder, and 4 makes a new folder.
    switch (n) {
      case 1:
        if (!back_.empty()) {
          const vcl::String previous = back_.back();
          back_.pop_back();
          EnterFolder(previous, false);
        }
        break;
      case 2:
        EnterFolder(ParentOf(folder_));
        break;
      case 3:
        EnterFolder(vcl::Utf8ToString(vcl::HomeFolder()));
        break;
      default: {
        std::error_code error;
        // Only the first free name among New Folder, New Folder (2), New Folder (3) and so on is
        // tried. The loop stops there whether or not the folder could be made, and the list is
        // reread only when it was made.
        for (int i = 1; i < 1000; ++i) {
          const vcl::String name =
              i == 1 ? vcl::String(u"New Folder") : u"New Folder (" + vcl::IntToStr(i) + u")";
          if (Exists(Join(folder_, name))) continue;
          if (fs::create_directory(ToPath(Join(folder_, name)), error)) ListFolder();
          break;
        }
      }
    }
  }

  void EntriesPicked() {
    vcl::String chosen;
    int picked = 0;
    // Files are counted first, so quoting depends on the whole selection; folders are never
    // counted.
    for (int i = 0; i < list_->Count() && i < static_cast<int>(entries_.size()); ++i)
      if (list_->Selected(i) && !entries_[i].Folder) ++picked;
    for (int i = 0; i < list_->Count() && i < static_cast<int>(entries_.size()); ++i) {
      if (!list_->Selected(i) || entries_[i].Folder) continue;
      // With a.txt and b.txt selected the box reads "a.txt" "b.txt"; a single file is written
      // without quotes.
      if (picked > 1) {
        if (!chosen.empty()) chosen += u' ';
        chosen += u'"' + entries_[i].Name + u'"';
      } else {
        chosen = entries_[i].Name;
      }
    }
    // Selecting only folders leaves the typed name as it was, but the hook still hears
    // CDN_SELCHANGE.
    if (!chosen.empty()) fileEdit_->SetText(chosen);
    Notify(CDN_SELCHANGE);
  }

  void EntryOpened() {
    const int index = list_->ItemIndex();
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    if (entries_[index].Folder)
      EnterFolder(Join(folder_, entries_[index].Name));
    else
      Accept();
  }

  void TypePicked() {
    const int index = typeCombo_->ItemIndex();
    if (index < 0) return;
    // Rows in the combo are 0-based and filter indexes are 1-based.
    filterIndex_ = static_cast<size_t>(index) + 1;
    ofn_.nFilterIndex = static_cast<uint32_t>(filterIndex_);
    ListFolder();
    Notify(CDN_TYPECHANGE);
  }

  void HelpPressed() {
    Notify(CDN_HELP);
    // The hook hears CDN_HELP first, then the owner, if there is one, gets the caller's structure.
    if (ofn_.hwndOwner)
      vcl::TWindowSystem::Current().SendMessage(ofn_.hwndOwner, WM_COMMDLG_HELP, 0,
                                                reinterpret_cast<vcl::LPARAM>(&ofn_));
  }

  // The names in the file name box, each a whole path.
  std::vector<vcl::String> ChosenNames() const {
    const vcl::String typed = vcl::Trim(fileEdit_->Text());
    std::vector<vcl::String> names;
    if (typed.empty()) return names;
    // A leading quote means a list only when multiple selection is on; otherwise only the first
    // quoted path is taken.
    if (typed.front() == u'"' && (ofn_.Flags & OFN_ALLOWMULTISELECT)) {
      names = SelectedFiles(folder_, typed);
    } else {
      names.push_back(Join(folder_, FirstQuotedPath(typed)));
    }
    for (vcl::String& name : names) {
      const vcl::String extension = FromPath(ToPath(name).extension());
      // With defExt_ "txt", "/home/report" becomes "/home/report.txt" unless a file named
      // /home/report exists.
      if (extension.empty() && !defExt_.empty() && !Exists(name)) name += u'.' + defExt_;
    }
    return names;
  }

  // Asks before a missing file is to be made or an existing one replaced, as the flags want;
  // false when the user declines any.
  bool ConfirmNames(const std::vector<vcl::String>& names) {
    for (const vcl::String& name : names) {
      const bool exists = Exists(name);
      vcl::String question;
      if (!exists && (ofn_.Flags & OFN_CREATEPROMPT))
        question = name + u"\nThis file does not exist.\nDo you want to create it?";
      else if (exists && save_ && (ofn_.Flags & OFN_OVERWRITEPROMPT))
        question = name + u" already exists.\nDo you want to replace it?";
      if (question.empty()) continue;
      // Asking runs a message loop that can free the form, so the watch is tested before members
      // are used again.
      const auto alive = Watch();
      const bool yes = Ask(question, Caption()) == vcl::IDYES;
      if (!alive || !yes) return false;
    }
    return true;
  }

  // The program's message dialog when it set one, the platform's message box otherwise.
  static int Ask(const vcl::String& question, const vcl::String& caption) {
    constexpr uint32_t kFlags = vcl::MB_YESNO | vcl::MB_ICONWARNING;
    // A message dialog of any other type is not used; the platform's box answers instead.
    if (ZKTApplication != nullptr)
      if (auto* style = dynamic_cast<TZKTMessageBoxDlg*>(ZKTApplication->MsgBox()))
        return style->MessageBox(question.c_str(), caption.c_str(), kFlags);
    return vcl::MessageBox(question, caption, kFlags);
  }

  void Accept() {
    const vcl::String typed = vcl::Trim(fileEdit_->Text());
    if (typed.empty()) return;
    // A folder name typed without quotes opens that folder instead of choosing it.
    if (typed.front() != u'"' && IsFolder(Join(folder_, typed))) {
      EnterFolder(Join(folder_, typed));
      return;
    }
    const std::vector<vcl::String> names = ChosenNames();
    if (names.empty()) return;
    if (!(ofn_.Flags & OFN_NOVALIDATE)) {
      for (const vcl::String& name : names) {
        // For each name, a missing parent folder refuses. With OFN_CREATEPROMPT a missing file
        // passes on to ConfirmNames; otherwise OFN_FILEMUSTEXIST refuses it. A refusal keeps the
        // dialog open and shows no message.
        if ((ofn_.Flags & OFN_PATHMUSTEXIST) && !IsFolder(ParentOf(name))) return;
        if ((ofn_.Flags & OFN_CREATEPROMPT) && !Exists(name)) continue;
        if ((ofn_.Flags & OFN_FILEMUSTEXIST) && !Exists(name)) return;
      }
    }
    const auto alive = Watch();
    if (!ConfirmNames(names) || !alive) return;
    // A nonzero answer from the hook to CDN_FILEOK keeps the dialog open.
    const vcl::LRESULT refused = Notify(CDN_FILEOK);
    if (!alive || refused) return;
    uint32_t flags = ofn_.Flags & ~(OFN_READONLY | OFN_EXTENSIONDIFFERENT);
    if (readOnly_->Checked()) flags |= OFN_READONLY;
    const vcl::String extension = FromPath(ToPath(names.front()).extension());
    // Only the first name is compared: with defExt_ "txt", "a.log" gives ".log" and sets
    // OFN_EXTENSIONDIFFERENT.
    if (!defExt_.empty() && extension != u'.' + defExt_) flags |= OFN_EXTENSIONDIFFERENT;
    ofn_.Flags = flags;
    // Several names: the folder, then each name, NUL-separated, closed by a second NUL.
    std::u16string result;
    if (names.size() > 1) {
      // For example, /home/a with a.txt and b.txt gives "/home/a\0a.txt\0b.txt\0\0"; nFileOffset
      // is left as it was.
      result = folder_;
      result.push_back(0);
      for (const vcl::String& name : names) {
        result += FromPath(ToPath(name).filename());
        result.push_back(0);
      }
    } else {
      result = names.front();
      result.push_back(0);
      const size_t slash = names.front().rfind(u'/');
      // The offset points just past the last slash: "/home/a/b.txt" gives 8.
      ofn_.nFileOffset = static_cast<uint16_t>(
          std::min<size_t>(slash == vcl::String::npos ? 0 : slash + 1, 0xFFFF));
    }
    result.push_back(0);
    // The buffer must hold the whole result with both NULs, so "/home/a/b.txt" needs 15
    // characters.
    if (!ofn_.lpstrFile || ofn_.nMaxFile < result.size()) {
      lastError = FNERR_BUFFERTOOSMALL;
      if (ofn_.lpstrFile && ofn_.nMaxFile >= 2) {
        // The needed length is split over the first two characters, low half first.
        ofn_.lpstrFile[0] = static_cast<char16_t>(result.size() & 0xFFFF);
        ofn_.lpstrFile[1] = static_cast<char16_t>(result.size() >> 16);
      }
      // A short buffer cancels, so the caller gets false and reads FNERR_BUFFERTOOSMALL from
      // CommDlgExtendedError.
      SetModalResult(vcl::mrCancel);
      return;
    }
    std::copy(result.begin(), result.end(), ofn_.lpstrFile);
    chosen_ = true;
    SetModalResult(vcl::mrOk);
  }

  struct TEntry {
    vcl::String Name;
    bool Folder = false;
  };

  // The caller's structure; the constructor, TypePicked and Accept write back into it.
  OPENFILENAMEW& ofn_;
  bool save_;
  std::vector<TFilterPair> filters_;
  // A 1-based index into filters_, or 0 when there are none.
  size_t filterIndex_ = 0;
  vcl::String folder_;
  vcl::String defExt_;
  // Folders left through EnterFolder with remember on; the back button takes the last one off.
  std::vector<vcl::String> back_;
  // One entry per list row, in row order.
  std::vector<TEntry> entries_;
  // Set by WM_CLOSE; Run reads it after initialisation.
  bool cancelled_ = false;
  // Set only once the result has been copied into lpstrFile.
  bool chosen_ = false;
  TZKTDlgChildWindow* hookWindow_ = nullptr;
  TZKTComboBox* folderCombo_ = nullptr;
  TZKTListBox* list_ = nullptr;
  TZKTEdit* fileEdit_ = nullptr;
  TZKTComboBox* typeCombo_ = nullptr;
  TZKTCheckBox* readOnly_ = nullptr;
};

bool RunFileDialog(OPENFILENAMEW* ofn, bool save) {
  lastError = 0;
  // A null structure fails with lastError still 0.
  if (!ofn) return false;
  auto form = std::make_unique<TZKTFileDialogForm>(*ofn, save);
  const auto alive = form->Watch();
  const bool chosen = form->Run();
  // Something freed the dialog while it ran: nothing is left to free.
  if (!alive) (void)form.release();
  return chosen;
}

}  // namespace

bool GetOpenFileNameW(OPENFILENAMEW* ofn) {
  return RunFileDialog(ofn, false);
}
bool GetSaveFileNameW(OPENFILENAMEW* ofn) {
  return RunFileDialog(ofn, true);
}
uint32_t CommDlgExtendedError() {
  return lastError;
}

}  // namespace zkt
