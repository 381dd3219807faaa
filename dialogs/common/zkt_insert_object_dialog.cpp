// The pack's insert-object dialog: a new object of one of the kinds the desktop's applications
// open, each kind an application with the MIME types it takes, or an object made from a file.

#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>

#include "controls/zkt_button.h"
#include "controls/zkt_check_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "dialogs/common/zkt_file_dialog.h"
#include "dialogs/common/zkt_ole_commdlg.h"
#include "dialogs/common/zkt_ole_dlg_form.h"
#include "platform/os/desktop_applications.h"
#include "platform/ui/form.h"
#include "platform/ui/header_control.h"
#include "platform/ui/window_system.h"

namespace zkt {

namespace {

// Pixel size asked of the icon theme for the chosen application's icon; the picture box that shows
// it is 52 pixels square.
constexpr int kIconSize = 48;
// The radio group's item indexes; kCreateControl is index 2, which exists only when
// IOF_SHOWINSERTCONTROL adds the third item.
enum TKind { kCreateNew, kCreateFromFile, kCreateControl };

// One row of the object-type list: an application and the class identifier made from its desktop
// id, so kinds_[i] is list row i.
struct TObjectKind {
  CLSID ClassId;
  vcl::TDesktopApplication Application;
};

// True when clsid is among the caller's excluded identifiers; a null lpClsidExclude excludes
// nothing, whatever cClsidExclude says.
bool Excluded(const CLSID& clsid, const OLEUIINSERTOBJECTW& info) {
  for (uint32_t i = 0; info.lpClsidExclude && i < info.cClsidExclude; ++i)
    if (info.lpClsidExclude[i] == clsid) return true;
  return false;
}

// The error_code overload keeps a missing or unreadable path from throwing; such a path and an
// empty one both count as no file.
bool IsFile(const vcl::String& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::is_regular_file(vcl::StringToUtf8(path), error);
}

class TZKTInsertObjectForm : public TZKTOleDlgForm {
 public:
  explicit TZKTInsertObjectForm(OLEUIINSERTOBJECTW& info)
      : TZKTOleDlgForm(info.lpszCaption, u"Insert Object"), info_(info) {
    // Applications that declare no MIME types, or whose class identifier the caller excluded, get
    // no row.
    for (vcl::TDesktopApplication& application : vcl::DesktopApplications()) {
      const CLSID clsid = ClassIdOfDesktopId(application.Id);
      if (vcl::DesktopMimeTypes(application.Entry).empty() || Excluded(clsid, info)) continue;
      kinds_.push_back({clsid, std::move(application)});
    }
    BuildControls();
  }

  unsigned Run() {
    // chosen_ is read only while the form lives.
    return RunModal(info_.lpfnHook, reinterpret_cast<vcl::LPARAM>(&info_)) && chosen_
               ? OLEUI_OK
               : OLEUI_CANCEL;
  }

 private:
  void BuildControls() {
    SetClientWidth(434);
    SetClientHeight(220);
    const uint32_t flags = info_.dwFlags;
    kind_ = AddDlgControl<TZKTRadioGroup>(this, this, IDC_IO_KIND, 12, 6, 118, 96);
    kind_->Items()->SetText((flags & IOF_SHOWINSERTCONTROL)
                                ? u"Create &New\nCreate from &File\nCreate &Control"
                                : u"Create &New\nCreate from &File");
    list_ = AddDlgControl<TZKTListBox>(this, this, IDC_IO_OBJECTTYPELIST, 140, 10, 282, 120);
    list_->HeaderSections()->Clear();
    // Column widths 130 + 148 = 278 fit inside the list's 282-pixel width.
    for (const auto& [caption, width] :
         {std::pair{u"Object Type", 130}, std::pair{u"Opens", 148}}) {
      vcl::THeaderSection* section = list_->HeaderSections()->Add();
      section->SetText(caption);
      section->SetWidth(width);
    }
    list_->ListBox()->OnClick = [this](vcl::TObject*) { ShowResult(); };
    file_ = AddDlgControl<TZKTEdit>(this, this, IDC_IO_FILE, 140, 36, 200, 22);
    file_->SetText(info_.lpszFile.c_str());
    file_->OnChange = [this](vcl::TObject*) { ShowResult(); };
    browse_ = AddDlgControl<TZKTButton>(this, this, IDC_IO_FILEBROWSE, 346, 35, 76, 25);
    browse_->SetCaption(u"&Browse...");
    browse_->OnClick = [this](vcl::TObject*) { Browse(); };
    link_ = AddDlgControl<TZKTCheckBox>(this, this, IDC_IO_LINKFILE, 140, 66, 200, 20);
    link_->SetCaption(u"&Link");
    link_->SetChecked((flags & IOF_CHECKLINK) != 0);
    asIcon_ = AddDlgControl<TZKTCheckBox>(this, this, IDC_IO_DISPLAYASICON, 12, 110, 118, 20);
    asIcon_->SetCaption(u"&Display As Icon");
    asIcon_->SetChecked((flags & IOF_CHECKDISPLAYASICON) != 0);
    asIcon_->SetVisible(!(flags & IOF_DISABLEDISPLAYASICON));
    asIcon_->OnClick = [this](vcl::TObject*) { ShowResult(); };
    icon_ = AddDlgControl<TZKTDlgPicture>(this, this, IDC_IO_ICONDISPLAY, 12, 136, 52, 52);
    result_ = AddDlgControl<TZKTDlgText>(this, this, IDC_IO_RESULTTEXT, 140, 136, 282, 52);
    result_->SetWordWrap(true);
    ok_ = AddDlgControl<TZKTButton>(this, this, IDOK, 178, 190, 76, 25);
    ok_->SetCaption(u"OK");
    ok_->SetDefault(true);
    ok_->OnClick = [this](vcl::TObject*) { Accept(); };
    auto* cancel = AddDlgControl<TZKTButton>(this, this, IDCANCEL, 262, 190, 76, 25);
    cancel->SetCaption(u"Cancel");
    cancel->SetCancel(true);
    cancel->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    auto* help = AddDlgControl<TZKTButton>(this, this, pshHelp, 346, 190, 76, 25);
    help->SetCaption(u"&Help");
    help->SetVisible((flags & IOF_SHOWHELP) != 0);
    help->OnClick = [this](vcl::TObject*) { HelpPressed(); };

    // The Opens column shows at most the first three MIME types, joined by commas; four types a,
    // b, c, d give "a, b, c".
    for (const TObjectKind& kind : kinds_) {
      const std::vector<std::string> types = vcl::DesktopMimeTypes(kind.Application.Entry);
      vcl::String opens;
      for (size_t i = 0; i < types.size() && i < 3; ++i)
        opens += (i ? u", " : u"") + vcl::Utf8ToString(types[i]);
      list_->AddLine({vcl::Utf8ToString(kind.Application.Entry.Name), opens});
    }
    // Preselects the row whose class identifier matches the caller's clsid; the loop does not
    // stop, so with duplicates the last match wins, and with no match the first row is taken.
    for (size_t i = 0; i < kinds_.size(); ++i)
      if (kinds_[i].ClassId == info_.clsid) list_->SetItemIndex(static_cast<int>(i));
    if (list_->ItemIndex() < 0 && !kinds_.empty()) list_->SetItemIndex(0);
    // Create-from-file wins when both select flags are set; create-control is chosen only when its
    // item is shown, so 0x2000 without 0x1000 falls back to create-new.
    kind_->SetItemIndex(flags & IOF_SELECTCREATEFROMFILE ? kCreateFromFile
                        : (flags & IOF_SELECTCREATECONTROL) && (flags & IOF_SHOWINSERTCONTROL)
                            ? kCreateControl
                            : kCreateNew);
    // The handler is attached after the initial index is set, so KindPicked is called by hand once
    // to set the controls' visibility and the result text.
    kind_->OnChange = [this](vcl::TObject*, int) { KindPicked(); };
    KindPicked();
  }

  // Null when no row is selected or the list is empty.
  const TObjectKind* SelectedKind() const {
    const int index = list_->ItemIndex();
    return index >= 0 && index < static_cast<int>(kinds_.size())
               ? &kinds_[static_cast<size_t>(index)]
               : nullptr;
  }

  void KindPicked() {
    const int kind = kind_->ItemIndex();
    list_->SetVisible(kind == kCreateNew);
    file_->SetVisible(kind == kCreateFromFile);
    browse_->SetVisible(kind == kCreateFromFile);
    // A hidden link box is never reported, because Accept reads it only while it is visible.
    link_->SetVisible(kind == kCreateFromFile && !(info_.dwFlags & IOF_DISABLELINK));
    ShowResult();
  }

  // Rebuilds the icon, the explanation and OK's state from the current choice; OK is enabled only
  // when create-new has a selected row or the file edit names an existing regular file, and never
  // for create-control.
  void ShowResult() {
    const int kind = kind_->ItemIndex();
    // Cleared first so an icon from an earlier row, or a load that fails, leaves no stale picture.
    icon_->Picture().SetGraphic(nullptr);
    vcl::String text;
    bool ready = false;
    if (kind == kCreateNew) {
      if (const TObjectKind* selected = SelectedKind()) {
        text = u"Inserts a new " + vcl::Utf8ToString(selected->Application.Entry.Name) +
               u" object into your document.";
        LoadPictureFile(DesktopIconFile(selected->Application.Entry.Icon, "hicolor", kIconSize),
                        icon_->Picture());
        ready = true;
      } else {
        text = u"No application of this desktop makes objects.";
      }
    } else if (kind == kCreateFromFile) {
      ready = IsFile(file_->Text());
      text = ready ? u"Inserts the contents of the file as an object into your document."
                   : u"Type the name of an existing file, or browse for one.";
    } else {
      text = u"No controls are installed on this desktop.";
    }
    // The icon is shown only for create-new with display-as-icon checked, though it is loaded
    // whenever a row is selected.
    icon_->SetVisible(asIcon_->Checked() && kind == kCreateNew);
    icon_->PictureChanged();
    result_->SetCaption(text);
    ok_->SetEnabled(ready);
  }

  void Browse() {
    // Room for at least 260 characters and for the current text plus a terminating zero; the zero
    // fill ends the copied string.
    std::u16string buffer(std::max<size_t>(260, file_->Text().size() + 1), 0);
    std::copy(file_->Text().begin(), file_->Text().end(), buffer.begin());
    OPENFILENAMEW ofn;
    ofn.hwndOwner = Handle();
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<uint32_t>(buffer.size());
    ofn.lpstrTitle = u"Browse";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // The open dialog runs its own loop; the form is written to again only when alive still holds
    // after it returns.
    const auto alive = Watch();
    const bool chosen = GetOpenFileNameW(&ofn);
    if (!alive || !chosen) return;
    file_->SetText(vcl::String(buffer.c_str()));
  }

  void HelpPressed() {
    vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
    const auto alive = Watch();
    // The dialog's own WM_COMMAND for the help button goes first; then the owner, if it is still a
    // window and the form still lives, gets WM_COMMDLG_HELP with the structure.
    system.SendMessage(Handle(), vcl::WM_COMMAND, static_cast<vcl::WPARAM>(pshHelp), 0);
    if (alive && info_.hWndOwner && system.IsWindow(info_.hWndOwner))
      system.SendMessage(info_.hWndOwner, WM_COMMDLG_HELP, 0,
                         reinterpret_cast<vcl::LPARAM>(&info_));
  }

  // Because OK is enabled only in ready states, SelectedKind is non-null in the create-new branch
  // and the other branch is always create-from-file.
  void Accept() {
    if (!ok_->Enabled()) return;
    const int kind = kind_->ItemIndex();
    // Clears only the selection and check bits, keeping the caller's others; CHECKDISPLAYASICON
    // with DISABLEDISPLAYASICON comes back without CHECKDISPLAYASICON, since the hidden box is not
    // read.
    uint32_t flags =
        info_.dwFlags & ~(IOF_SELECTCREATENEW | IOF_SELECTCREATEFROMFILE | IOF_SELECTCREATECONTROL |
                          IOF_CHECKLINK | IOF_CHECKDISPLAYASICON);
    if (kind == kCreateNew) {
      info_.clsid = SelectedKind()->ClassId;
      flags |= IOF_SELECTCREATENEW;
    } else {
      info_.clsid = CLSID{};
      info_.lpszFile = file_->Text();
      flags |= IOF_SELECTCREATEFROMFILE;
      if (link_->Visible() && link_->Checked()) flags |= IOF_CHECKLINK;
    }
    if (asIcon_->Visible() && asIcon_->Checked()) {
      flags |= IOF_CHECKDISPLAYASICON;
      // The icon is copied into a new picture the caller owns; with no loaded icon hMetaPict is
      // left as it was.
      if (kind == kCreateNew && icon_->Picture().Graphic()) {
        info_.hMetaPict = std::make_unique<vcl::TPicture>();
        info_.hMetaPict->Assign(&icon_->Picture());
      }
    }
    info_.dwFlags = flags;
    // Run reports OLEUI_OK only when the modal run succeeds and this flag is set.
    chosen_ = true;
    SetModalResult(vcl::mrOk);
  }

  // The caller's structure: read while building, written only by Accept.
  OLEUIINSERTOBJECTW& info_;
  std::vector<TObjectKind> kinds_;
  bool chosen_ = false;
  TZKTRadioGroup* kind_ = nullptr;
  TZKTListBox* list_ = nullptr;
  TZKTEdit* file_ = nullptr;
  TZKTButton* browse_ = nullptr;
  TZKTCheckBox* link_ = nullptr;
  TZKTCheckBox* asIcon_ = nullptr;
  TZKTDlgPicture* icon_ = nullptr;
  TZKTDlgText* result_ = nullptr;
  TZKTButton* ok_ = nullptr;
};

}  // namespace

// cbStruct must be exactly 112, the structure's default; a positive exclusion count with no array
// is refused before any form is built.
unsigned OleUIInsertObjectW(OLEUIINSERTOBJECTW* info) {
  if (!info) return OLEUI_ERR_STRUCTURENULL;
  if (info->cbStruct != 112) return OLEUI_ERR_CBSTRUCTINCORRECT;
  if (info->cClsidExclude > 0 && !info->lpClsidExclude) return OLEUI_IOERR_LPCLSIDEXCLUDEINVALID;
  return RunOleDlgForm(std::make_unique<TZKTInsertObjectForm>(*info));
}

}  // namespace zkt
