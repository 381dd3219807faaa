// The open and save kinds of the form-embedded dialogs.

#include "dialogs/zkt_form_open_dialog.h"

#include <algorithm>

#include "dialogs/common/zkt_file_dialog.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/ui/application.h"
#include "platform/ui/frame/system_metrics.h"
#include "platform/ui/window_system.h"

namespace zkt {

// Runs the system open or save file dialog with the host form embedded beside its controls, and
// copies the results back into the component. Execute builds a child template from the component's
// bounds, fills an OPENFILENAMEW from the stored properties, and runs the dialog modally through
// the common base. While it runs, HookWindowMessage turns the dialog's notifications into the
// component's events and keeps files_ and currentFilterIndex_ current. After a confirmed run,
// ReadResult splits the file buffer into names, and the extension and read-only flags and the
// filter index are copied back. After each call that may run user code, a liveness watch is
// checked before any member is touched.
VCL_IMPLEMENT_CLASS(TZKTFormOpenDialog, TZKTFormCommonDialog)
VCL_IMPLEMENT_CLASS(TZKTFormSaveDialog, TZKTFormOpenDialog)

VCL_PUBLISH(TZKTFormOpenDialog, p) {
  using D = TZKTFormOpenDialog;
  p.Str(u"DefaultExt", &D::DefaultExt, &D::SetDefaultExt);
  p.Str(u"FileName", &D::FileName, &D::SetFileName);
  p.Str(u"Filter", &D::Filter, &D::SetFilter);
  p.Int(u"FilterIndex", &D::FilterIndex, &D::SetFilterIndex).Default(1);
  p.Str(u"InitialDir", &D::InitialDir, &D::SetInitialDir);
  p.SetOf(u"Options", &D::Options, &D::SetOptions).Default(TZKTFormOpenOptions{ofHideReadOnly});
  // The default lists all ten controls, the same set the constructor fills by looping from
  // ccOkButton to ccFileTypeLabel.
  p.SetOf(u"VisibleControls", &D::VisibleControls, &D::SetVisibleControls)
      .Default(TZKTVisibleControlsSet{ccOkButton, ccCancelButton, ccHelpButton, ccFolderCombo,
                                      ccFileNameEdit, ccFileTypeComboBox, ccReadOnlyCheckBox,
                                      ccLookInLabel, ccFileNameLabel, ccFileTypeLabel});
  p.SetOf(u"OptionsEx", &D::OptionsEx, &D::SetOptionsEx)
      .Default(TZKTOpenOptionsEx{ofExNoPlacesBar});
  p.Event(u"OnFolderChange", &D::OnFolderChange);
  p.Event(u"OnSelectionChange", &D::OnSelectionChange);
  p.Event(u"OnTypeChange", &D::OnTypeChange);
  p.Event(u"OnFileOK", &D::OnFileOk);
  p.Event(
      u"OnHelp", [](const D& d) -> const vcl::TNotifyEvent& { return d.OnHelp; },
      [](D& d, vcl::TNotifyEvent handler) { d.OnHelp = std::move(handler); });
  p.Event(u"OnShareViolation", &D::OnShareViolation);
}

// The save kind publishes no properties of its own.
VCL_PUBLISH(TZKTFormSaveDialog, p) {}

namespace {

// Indexed by TZKTFormOpenOption, so entry i is the OFN_ flag for the option whose value is i. The
// order must follow the enum exactly, with 17 entries from ofReadOnly to ofNoDereferenceLinks.
constexpr uint32_t kOptionFlags[] = {
    OFN_READONLY,          OFN_OVERWRITEPROMPT,  OFN_HIDEREADONLY,     OFN_NOCHANGEDIR,
    OFN_SHOWHELP,          OFN_NOVALIDATE,       OFN_ALLOWMULTISELECT, OFN_EXTENSIONDIFFERENT,
    OFN_PATHMUSTEXIST,     OFN_FILEMUSTEXIST,    OFN_CREATEPROMPT,     OFN_SHAREAWARE,
    OFN_NOREADONLYRETURN,  OFN_NOTESTFILECREATE, OFN_NONETWORKBUTTON,  OFN_NOLONGNAMES,
    OFN_NODEREFERENCELINKS};

// Indexed by TZKTVisibleControls, so entry i is the dialog control identifier shown or hidden for
// enum value i; there are ten entries in enum order.
constexpr int kControlIds[] = {IDOK, IDCANCEL, pshHelp, cmb2, edt1, cmb1, chx1, stc4, stc3, stc2};

// The names the dialog wrote: one whole path, or the folder and then each name.
std::vector<vcl::String> ReadResult(const std::u16string& buffer) {
  std::vector<vcl::String> parts;
  size_t at = 0;
  // Stops at the first empty string, which is the double zero ending the list, or at the buffer's
  // end. A buffer that starts with zero gives no parts, so every part kept is non-empty.
  while (at < buffer.size() && buffer[at] != 0) {
    const size_t end = buffer.find(char16_t(0), at);
    parts.push_back(buffer.substr(at, end - at));
    // With no zero left, the rest was taken whole; breaking here keeps npos + 1 from wrapping to 0
    // and restarting the loop.
    if (end == std::u16string::npos) break;
    at = end + 1;
  }
  // A single part is already a full path and is returned as it is; zero parts give an empty
  // result.
  if (parts.size() <= 1) return parts;
  std::vector<vcl::String> files;
  // back() is safe because no part is empty. For example, parts {"C:/dir", "a.txt", "b.txt"} give
  // the folder "C:/dir/" and the files "C:/dir/a.txt" and "C:/dir/b.txt"; a folder that already
  // ends in '/' gets no second one.
  const vcl::String folder = parts.front().back() == u'/' ? parts.front() : parts.front() + u'/';
  for (size_t i = 1; i < parts.size(); ++i) files.push_back(folder + parts[i]);
  return files;
}

}  // namespace

// Each option present adds the flag at its enum value's index. For example, {ofHideReadOnly,
// ofAllowMultiSelect} gives OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT.
uint32_t OpenOptionFlags(TZKTFormOpenOptions options) {
  uint32_t flags = 0;
  for (size_t i = 0; i < std::size(kOptionFlags); ++i)
    if (options.Contains(static_cast<TZKTFormOpenOption>(i))) flags |= kOptionFlags[i];
  return flags;
}

// The public constructor always makes the open kind; only TZKTFormSaveDialog, through the
// protected constructor, passes save as true.
TZKTFormOpenDialog::TZKTFormOpenDialog(vcl::TComponent* owner) : TZKTFormOpenDialog(owner, false) {}

TZKTFormOpenDialog::TZKTFormOpenDialog(vcl::TComponent* owner, bool save)
    : TZKTFormCommonDialog(owner), save_(save), historyList_(std::make_unique<vcl::TStringList>()) {
  // Starts with every control visible, up to ccFileTypeLabel, the last enumerator.
  for (int i = 0; i <= ccFileTypeLabel; ++i)
    visibleControls_ << static_cast<TZKTVisibleControls>(i);
  SetDesignSize(410, 280);
  SetBounds(0, 0, 410, 280);
  SetOkButtonCaption(save ? u"&Save" : u"&Open");
  // The form area is 235 wider than the component's 410, so 645 wide, and the same 280 tall.
  SetFormWidth(Width() + 235);
  SetFormHeight(Height());
  SetDesignCaption(
      u"  At run time, Windows will\r\n place controls in this area.\r\n\r\nDrag the component "
      u"to any place\r\n  on the form you see fit.\r\n");
}

void TZKTFormOpenDialog::DefineProperties(vcl::TFiler& filer) {
  TZKTFormCommonDialog::DefineProperties(filer);
  // The reader callback consumes the stored identifier so the rest of the stream stays aligned. No
  // writer is passed, so the value is only read.
  filer.DefineProperty(
      u"FileEditStyle", [](vcl::TReader& reader) { reader.ReadIdent(); }, nullptr, false);
}

void TZKTFormOpenDialog::EnforceDesignSize() {
  // Keeps the component's position but snaps its size back to the design size.
  SetBounds(Left(), Top(), DesignWidth(), DesignHeight());
}

std::vector<uint8_t> TZKTFormOpenDialog::BuildChildTemplate() {
  TZKTTemplateMetrics metrics;
  metrics.BaseUnits = GetDialogBaseUnits();
  metrics.CxEdge = vcl::GetSystemMetrics(vcl::SM_CXEDGE);
  metrics.CyEdge = vcl::GetSystemMetrics(vcl::SM_CYEDGE);
  metrics.CyCaption = vcl::GetSystemMetrics(vcl::SM_CYCAPTION);
  // The template layout comes from the form's client size, the component's rectangle and the
  // current dialog units, edge and caption metrics.
  return BuildFileDialogTemplate(FormClientWidth(), FormClientHeight(), BoundsRect(), metrics);
}

bool TZKTFormOpenDialog::Execute() {
  // A second Execute while this dialog is open returns false at once.
  if (Running()) return false;
  TakeHostForm();
  const std::vector<uint8_t> childTemplate = BuildChildTemplate();
  const std::u16string filter = FilterBuffer(filter_);
  const bool multi = options_.Contains(ofAllowMultiSelect);
  // Room for the whole stored name at least; the dialog's result is read at whatever length.
  fileBuffer_.assign(std::max<size_t>(multi ? 8192 : 260, fileName_.size() + 1), 0);
  // The rest of the buffer stays zero, so the copied name is always terminated. For example, a
  // 300-character name gets a 301-slot buffer whose last slot is zero.
  std::copy(fileName_.begin(), fileName_.end(), fileBuffer_.begin());
  OPENFILENAMEW ofn;
  ofn.hwndOwner =
      vcl::Application && vcl::Application->MainForm() ? vcl::Application->MainForm()->Handle() : 0;
  ofn.hInstance = childTemplate.data();
  ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  // A negative FilterIndex is sent as 0.
  ofn.nFilterIndex = static_cast<uint32_t>(std::max(0, filterIndex_));
  // Starting currentFilterIndex_ at the stored index means CDN_TYPECHANGE fires TypeChanged only
  // for a different choice, and FilterIndex() reports the live value while the dialog runs.
  currentFilterIndex_ = filterIndex_;
  ofn.lpstrFile = fileBuffer_.data();
  ofn.nMaxFile = static_cast<uint32_t>(fileBuffer_.size());
  ofn.lpstrInitialDir = initialDir_.empty() ? nullptr : initialDir_.c_str();
  ofn.lpstrTitle = Title().empty() ? nullptr : Title().c_str();
  // The hook, the explorer style and the template handle are always on, whatever the options say.
  ofn.Flags = OFN_ENABLEHOOK | OpenOptionFlags(options_) | OFN_EXPLORER | OFN_ENABLETEMPLATEHANDLE;
  ofn.lpstrDefExt = defaultExt_.empty() ? nullptr : defaultExt_.c_str();
  ofn.lpfnHook = &TZKTFormCommonDialog::ExplorerHook;
  // alive turns false if the component is destroyed during the modal run, for example by an event
  // handler. After that, no member is read or written.
  const auto alive = Watch();
  bool ok = false;
  {
    const bool runOk =
        RunModal([&] { return save_ ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn); });
    if (!alive) return false;
    ok = runOk;
  }
  if (!ok) return false;
  const std::vector<vcl::String> names = ReadResult(fileBuffer_);
  // With multi-select, FileName becomes the first of Files. Otherwise Files is the one-element
  // list holding FileName, which may be empty.
  if (multi) {
    files_ = names;
    fileName_ = files_.empty() ? vcl::String() : files_.front();
  } else {
    fileName_ = names.empty() ? vcl::String() : names.front();
    files_ = {fileName_};
  }
  // The dialog reports these two states back through Flags, so after a confirmed run the options
  // mirror what it returned.
  if (ofn.Flags & OFN_EXTENSIONDIFFERENT)
    options_ << ofExtensionDifferent;
  else
    options_ -= TZKTFormOpenOptions{ofExtensionDifferent};
  if (ofn.Flags & OFN_READONLY)
    options_ << ofReadOnly;
  else
    options_ -= TZKTFormOpenOptions{ofReadOnly};
  filterIndex_ = static_cast<int>(ofn.nFilterIndex);
  return true;
}

vcl::String TZKTFormOpenDialog::FileName() const {
  // While the dialog is open, the answer comes from the dialog's current file path; otherwise it
  // is the value from the last run or the setter.
  if (!DialogHandle()) return fileName_;
  return FirstQuotedPath(AskDialogText(DialogHandle(), CDM_GETFILEPATH));
}

vcl::String TZKTFormOpenDialog::Directory() const {
  return DialogHandle() ? AskDialogText(DialogHandle(), CDM_GETFOLDERPATH) : vcl::String();
}

void TZKTFormOpenDialog::SetDefaultExt(const vcl::String& value) {
  // An unchanged value returns early; a running dialog is told the new default extension at once.
  if (value == defaultExt_) return;
  defaultExt_ = value;
  if (DialogHandle())
    vcl::TWindowSystem::Current().SendMessage(DialogHandle(), CDM_SETDEFEXT, 0,
                                              reinterpret_cast<vcl::LPARAM>(defaultExt_.c_str()));
}

void TZKTFormOpenDialog::SetVisibleControls(TZKTVisibleControlsSet value) {
  visibleControls_ = value;
  if (DialogHandle()) ShowVisibleControls();
}

void TZKTFormOpenDialog::ShowVisibleControls() {
  // Controls the dialog lacks are skipped; index i of kControlIds pairs with enum value i.
  for (size_t i = 0; i < std::size(kControlIds); ++i)
    if (vcl::TControl* control = FindDlgControl(DialogHandle(), kControlIds[i]))
      control->SetVisible(visibleControls_.Contains(static_cast<TZKTVisibleControls>(i)));
}

void TZKTFormOpenDialog::EmbedForm() {
  const auto alive = Watch();
  TZKTFormCommonDialog::EmbedForm();
  // Controls are shown or hidden only after embedding, once they exist, and only if the component
  // survived it.
  if (alive && DialogHandle()) ShowVisibleControls();
}

vcl::HWND TZKTFormOpenDialog::ToolBar() const {
  const vcl::TWindow* dialog =
      DialogHandle() ? vcl::TWindowSystem::Current().Find(DialogHandle()) : nullptr;
  if (!dialog) return 0;
  // Breadth-first search of the dialog's window tree, taking each window's children last to first.
  // It returns the first window whose upper-cased class name is TOOLBARWINDOW32, or 0 if there is
  // no dialog or no tool bar.
  std::vector<const vcl::TWindow*> pending{dialog};
  for (size_t i = 0; i < pending.size(); ++i)
    for (auto it = pending[i]->Children().rbegin(); it != pending[i]->Children().rend(); ++it) {
      if (vcl::UpperCase(GetClassName((*it)->Handle())) == u"TOOLBARWINDOW32")
        return (*it)->Handle();
      pending.push_back(*it);
    }
  return 0;
}

void TZKTFormOpenDialog::ToolBarButtonClick(int n) {
  // Numbers outside 1 to 4 and a missing tool bar do nothing.
  if (n < 1 || n > 4) return;
  const vcl::HWND bar = ToolBar();
  const vcl::TWindow* window = bar ? vcl::TWindowSystem::Current().Find(bar) : nullptr;
  if (!window) return;
  const vcl::TSize size = window->ClientSize();
  const vcl::TPoint p = ToolBarClickPoint(vcl::Rect(0, 0, size.cx, size.cy), n);
  // Packs the point as mouse messages expect, with y in the high 16 bits and x in the low 16 bits.
  // For example, (30, 12) gives 0x000C001E.
  const auto at = static_cast<vcl::LPARAM>((static_cast<uint32_t>(p.Y & 0xFFFF) << 16) |
                                           static_cast<uint32_t>(p.X & 0xFFFF));
  vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
  // The move, press and release are posted, not sent, so the tool bar sees a click after this
  // method returns.
  system.PostMessage(bar, vcl::WM_MOUSEMOVE, 0, at);
  system.PostMessage(bar, vcl::WM_LBUTTONDOWN, vcl::MK_LBUTTON, at);
  system.PostMessage(bar, vcl::WM_LBUTTONUP, 0, at);
}

void TZKTFormOpenDialog::ShowToolBar(bool value) {
  // Does nothing when no tool bar is found.
  if (const vcl::HWND bar = ToolBar()) vcl::TWindowSystem::Current().ShowWindow(bar, value);
}

void TZKTFormOpenDialog::HookWindowMessage(vcl::TMessage& message, const vcl::TWndMethod& next) {
  // A zero result lets the dialog carry on unless a case below sets otherwise.
  message.Result = 0;
  // WM_INITDIALOG returns here without reaching the base hook.
  if (message.Msg == WM_INITDIALOG) return;
  const auto alive = Watch();
  if (message.Msg == vcl::WM_NOTIFY && message.LParam) {
    const auto* notify = reinterpret_cast<const OFNOTIFYW*>(message.LParam);
    switch (notify->hdr.code) {
      case CDN_SELCHANGE:
        SelectionChanged();
        break;
      case CDN_FOLDERCHANGE:
        FolderChanged();
        break;
      case CDN_SHAREVIOLATION:
        FireEvent(OnShareViolation, this);
        break;
      case CDN_HELP:
        HelpClicked();
        break;
      case CDN_FILEOK:
        // A nonzero result keeps the dialog open. When closing is allowed, the buffer is grown
        // before the dialog writes the names into it.
        message.Result = CanCloseCheck() ? 0 : 1;
        if (alive && message.Result == 0 && notify->lpOFN) MakeRoomForNames(*notify->lpOFN);
        // CDN_FILEOK returns here and never reaches the base hook.
        return;
      case CDN_TYPECHANGE:
        // Only a real change fires TypeChanged; picking type 2 twice in a row fires it once.
        if (notify->lpOFN && static_cast<int>(notify->lpOFN->nFilterIndex) != currentFilterIndex_) {
          currentFilterIndex_ = static_cast<int>(notify->lpOFN->nFilterIndex);
          TypeChanged();
        }
        break;
      default:
        break;
    }
    // If a handler destroyed the component, the base hook is not called on it.
    if (!alive) return;
  }
  TZKTFormCommonDialog::HookWindowMessage(message, next);
}

// The buffer grows to hold every name chosen, so no name is cut.
void TZKTFormOpenDialog::MakeRoomForNames(OPENFILENAMEW& ofn) {
  // Twice the folder and spec lengths plus 4 slots. For example, a 10-character folder and a
  // 20-character spec need 64 slots.
  const size_t needed = 2 * (AskDialogText(DialogHandle(), CDM_GETFOLDERPATH).size() +
                             AskDialogText(DialogHandle(), CDM_GETSPEC).size()) +
                        4;
  // The buffer only grows, never shrinks.
  if (fileBuffer_.size() >= needed) return;
  fileBuffer_.resize(needed, 0);
  // Resizing may move the storage, so the dialog's pointer and size are renewed from the buffer.
  ofn.lpstrFile = fileBuffer_.data();
  ofn.nMaxFile = static_cast<uint32_t>(fileBuffer_.size());
}

void TZKTFormOpenDialog::SelectionChanged() {
  // With multi-select, Files follows the selection while the dialog runs, built from the folder
  // and spec texts.
  if (options_.Contains(ofAllowMultiSelect))
    files_ = SelectedFiles(AskDialogText(DialogHandle(), CDM_GETFOLDERPATH),
                           AskDialogText(DialogHandle(), CDM_GETSPEC));
  FireEvent(OnSelectionChange, this);
}

void TZKTFormOpenDialog::FolderChanged() {
  FireEvent(OnFolderChange, this);
}
void TZKTFormOpenDialog::TypeChanged() {
  FireEvent(OnTypeChange, this);
}

bool TZKTFormOpenDialog::CanCloseCheck() {
  bool canClose = true;
  if (OnFileOk) {
    const auto alive = Watch();
    // The handler runs on a copy, so it can replace OnFileOk during the call. canClose starts
    // true, and a component destroyed by the handler refuses the close.
    auto handler = OnFileOk;
    handler(this, canClose);
    if (!alive) return false;
  }
  return canClose;
}

}  // namespace zkt
