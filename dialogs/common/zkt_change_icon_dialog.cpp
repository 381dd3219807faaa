// The pack's change-icon dialog: the object's current picture, the default one (the icon of
// the program's desktop entry) or a picture from a file, which the icon themes' list fills in.

#include <algorithm>
#include <memory>

#include "controls/zkt_button.h"
#include "controls/zkt_combo_box.h"
#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_radio_group.h"
#include "dialogs/common/zkt_dlg_parts.h"
#include "dialogs/common/zkt_file_dialog.h"
#include "dialogs/common/zkt_ole_commdlg.h"
#include "dialogs/common/zkt_ole_dlg_form.h"
#include "platform/os/desktop_applications.h"
#include "platform/os/icon_theme_index.h"
#include "platform/ui/form.h"
#include "platform/ui/window_system.h"

namespace zkt {

namespace {

// The size asked of the icon themes, both for the list and for the default icon.
constexpr int kIconSize = 48;
// The values match the order of the radio items: Current, Default, From file.
enum TChoice { kCurrent, kDefault, kFromFile };

// A dialog over the caller's structure. It reads the flags, the picture and the program path from
// it, and writes the flags and the picture back only on OK.
class TZKTChangeIconForm : public TZKTOleDlgForm {
 public:
  explicit TZKTChangeIconForm(OLEUICHANGEICONW& info)
      : TZKTOleDlgForm(info.lpszCaption, u"Change Icon"), info_(info) {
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
    SetClientWidth(380);
    SetClientHeight(256);
    choice_ = AddDlgControl<TZKTRadioGroup>(this, this, IDC_CI_GROUP, 12, 6, 176, 180);
    choice_->SetCaption(u"Icon");
    choice_->Items()->SetText(u"&Current\n&Default\n&From file:");
    current_ = AddDlgControl<TZKTDlgPicture>(this, this, IDC_CI_CURRENTICON, 128, 26, 48, 48);
    // The current picture shows only when the caller gave one.
    if (info_.hMetaPict) current_->Picture().Assign(info_.hMetaPict.get());
    default_ = AddDlgControl<TZKTDlgPicture>(this, this, IDC_CI_DEFAULTICON, 128, 80, 48, 48);
    fromFile_ = AddDlgControl<TZKTDlgPicture>(this, this, IDC_CI_ICONDISPLAY, 128, 134, 48, 48);
    theme_ = AddDlgControl<TZKTComboBox>(this, this, IDC_CI_THEME, 196, 12, 172, 22);
    theme_->SetStyle(csDropDownList);
    icons_ = AddDlgControl<TZKTListBox>(this, this, IDC_CI_ICONLIST, 196, 40, 172, 146);
    icons_->SetHeaderVisible(false);
    file_ = AddDlgControl<TZKTEdit>(this, this, IDC_CI_FROMFILEEDIT, 12, 194, 268, 22);
    // The file edit starts with the program path. ShowDefault uses the same path to find the
    // program's desktop entry.
    file_->SetText(info_.szIconExe);
    auto* browse = AddDlgControl<TZKTButton>(this, this, IDC_CI_BROWSE, 288, 193, 80, 25);
    browse->SetCaption(u"&Browse...");
    browse->OnClick = [this](vcl::TObject*) { Browse(); };
    auto* ok = AddDlgControl<TZKTButton>(this, this, IDOK, 124, 224, 76, 25);
    ok->SetCaption(u"OK");
    ok->SetDefault(true);
    ok->OnClick = [this](vcl::TObject*) { Accept(); };
    auto* cancel = AddDlgControl<TZKTButton>(this, this, IDCANCEL, 208, 224, 76, 25);
    cancel->SetCaption(u"Cancel");
    cancel->SetCancel(true);
    cancel->OnClick = [this](vcl::TObject*) { SetModalResult(vcl::mrCancel); };
    auto* help = AddDlgControl<TZKTButton>(this, this, pshHelp, 292, 224, 76, 25);
    help->SetCaption(u"&Help");
    help->SetVisible((info_.dwFlags & CIF_SHOWHELP) != 0);
    help->OnClick = [this](vcl::TObject*) { HelpPressed(); };

    const std::vector<std::string> themes = vcl::IconThemeNames(vcl::IconThemeFolders());
    for (const std::string& theme : themes) theme_->Items()->Add(vcl::Utf8ToString(theme));
    // The start theme is the preferred named theme, then "hicolor", then the first in the list.
    const auto preferred = std::find(themes.begin(), themes.end(), "Adwaita");
    const auto hicolor = std::find(themes.begin(), themes.end(), "hicolor");
    const auto start = preferred != themes.end() ? preferred : hicolor;
    theme_->SetItemIndex(start != themes.end() ? static_cast<int>(start - themes.begin()) : 0);
    theme_->OnChange = [this](vcl::TObject*) { ThemePicked(); };
    icons_->ListBox()->OnClick = [this](vcl::TObject*) { IconPicked(); };
    file_->OnChange = [this](vcl::TObject*) { ShowFromFile(); };
    // Fills the icon list and the default picture once for the start theme.
    ThemePicked();

    const uint32_t flags = info_.dwFlags;
    // CIF_SELECTDEFAULT wins over CIF_SELECTFROMFILE. With neither flag set, Current is selected.
    choice_->SetItemIndex(flags & CIF_SELECTDEFAULT    ? kDefault
                          : flags & CIF_SELECTFROMFILE ? kFromFile
                                                       : kCurrent);
  }

  std::string Theme() const {
    const int index = theme_->ItemIndex();
    // With no theme selected, "hicolor" is used.
    return index >= 0 ? vcl::StringToUtf8(theme_->Items()->Strings(index)) : "hicolor";
  }

  // The default picture: the icon of the desktop entry of the program named in the structure.
  void ShowDefault() {
    // Cleared first, so a failed lookup leaves the picture empty instead of keeping the last
    // theme's icon.
    default_->Picture().SetGraphic(nullptr);
    if (const auto application = vcl::FindDesktopApplication(vcl::StringToUtf8(info_.szIconExe)))
      LoadPictureFile(DesktopIconFile(application->Entry.Icon, Theme(), kIconSize),
                      default_->Picture());
    default_->PictureChanged();
  }

  void ThemePicked() {
    icons_->Items()->BeginUpdate();
    icons_->Clear();
    // iconNames_ matches the list row for row, so IconPicked can map a row index to a name.
    iconNames_ = vcl::ThemeIconNames(Theme(), "Applications", kIconSize, vcl::IconThemeFolders());
    for (const std::string& name : iconNames_) icons_->Items()->Add(vcl::Utf8ToString(name));
    icons_->Items()->EndUpdate();
    ShowDefault();
  }

  void IconPicked() {
    const int index = icons_->ItemIndex();
    // Covers both no selection and a row with no matching name.
    if (index < 0 || index >= static_cast<int>(iconNames_.size())) return;
    const std::string file =
        DesktopIconFile(iconNames_[static_cast<size_t>(index)], Theme(), kIconSize);
    // An empty path means the icon has no file in this theme, and nothing changes.
    if (file.empty()) return;
    file_->SetText(vcl::Utf8ToString(file));
    // Choosing an icon from the list also selects "From file".
    choice_->SetItemIndex(kFromFile);
  }

  void ShowFromFile() {
    // Cleared first, so a path that is not a picture shows nothing.
    fromFile_->Picture().SetGraphic(nullptr);
    LoadPictureFile(vcl::StringToUtf8(file_->Text()), fromFile_->Picture());
    fromFile_->PictureChanged();
  }

  void Browse() {
    // At least 260 characters, or the text's length plus 1, all filled with zeros so the copied
    // path ends in a terminator. For example, a 300-character path gives 301.
    std::u16string buffer(std::max<size_t>(260, file_->Text().size() + 1), 0);
    std::copy(file_->Text().begin(), file_->Text().end(), buffer.begin());
    // The length is given because the filter holds embedded nulls. A constructor that took only
    // the pointer would stop at the first null.
    const std::u16string filter(u"Pictures\0*.png;*.bmp;*.jpg;*.jpeg\0Every file\0*\0\0", 44);
    OPENFILENAMEW ofn;
    ofn.hwndOwner = Handle();
    ofn.lpstrFilter = filter.c_str();
    ofn.nFilterIndex = 1;
    ofn.lpstrFile = buffer.data();
    ofn.nMaxFile = static_cast<uint32_t>(buffer.size());
    ofn.lpstrTitle = u"Choose a Picture";
    ofn.Flags = OFN_FILEMUSTEXIST | OFN_HIDEREADONLY;
    // Watch tells whether the form survived the nested file dialog. If the form is gone, or
    // nothing was chosen, nothing is touched.
    const auto alive = Watch();
    const bool chosen = GetOpenFileNameW(&ofn);
    if (!alive || !chosen) return;
    // c_str stops at the first null, which gives just the chosen path.
    file_->SetText(vcl::String(buffer.c_str()));
    choice_->SetItemIndex(kFromFile);
  }

  void HelpPressed() {
    vcl::TWindowSystem& system = vcl::TWindowSystem::Current();
    const auto alive = Watch();
    // Sends the help command to the form itself first. The owner is told only if the form is still
    // alive and the owner window still exists.
    system.SendMessage(Handle(), vcl::WM_COMMAND, static_cast<vcl::WPARAM>(pshHelp), 0);
    if (alive && info_.hWndOwner && system.IsWindow(info_.hWndOwner))
      system.SendMessage(info_.hWndOwner, WM_COMMDLG_HELP, 0,
                         reinterpret_cast<vcl::LPARAM>(&info_));
  }

  void Accept() {
    const int choice = choice_->ItemIndex();
    auto picture = std::make_unique<vcl::TPicture>();
    // Clears the three selection flags and keeps the rest. Exactly one of them is set below.
    uint32_t flags = info_.dwFlags & ~(CIF_SELECTCURRENT | CIF_SELECTDEFAULT | CIF_SELECTFROMFILE);
    if (choice == kFromFile) {
      // A file that holds no picture keeps the dialog open.
      if (!LoadPictureFile(vcl::StringToUtf8(file_->Text()), *picture)) return;
      flags |= CIF_SELECTFROMFILE;
    } else if (choice == kDefault) {
      // The default and current choices copy whatever their preview controls hold, which may be
      // empty.
      picture->Assign(&default_->Picture());
      flags |= CIF_SELECTDEFAULT;
    } else {
      picture->Assign(&current_->Picture());
      flags |= CIF_SELECTCURRENT;
    }
    info_.dwFlags = flags;
    // The caller's picture is replaced only here, on a successful OK.
    info_.hMetaPict = std::move(picture);
    chosen_ = true;
    SetModalResult(vcl::mrOk);
  }

  OLEUICHANGEICONW& info_;
  std::vector<std::string> iconNames_;
  bool chosen_ = false;
  TZKTRadioGroup* choice_ = nullptr;
  TZKTDlgPicture* current_ = nullptr;
  TZKTDlgPicture* default_ = nullptr;
  TZKTDlgPicture* fromFile_ = nullptr;
  TZKTComboBox* theme_ = nullptr;
  TZKTListBox* icons_ = nullptr;
  TZKTEdit* file_ = nullptr;
};

}  // namespace

// A null structure and a size field other than 580 each return their own error code. Otherwise the
// form runs, and its result comes back from RunOleDlgForm.
unsigned OleUIChangeIconW(OLEUICHANGEICONW* info) {
  if (!info) return OLEUI_ERR_STRUCTURENULL;
  if (info->cbStruct != 580) return OLEUI_ERR_CBSTRUCTINCORRECT;
  return RunOleDlgForm(std::make_unique<TZKTChangeIconForm>(*info));
}

}  // namespace zkt
