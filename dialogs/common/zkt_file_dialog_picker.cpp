/*
 * Runs the pack's open or save dialog for one file edit's request. The pick's filter, starting
 * name, folder, default extension and options go into an OPENFILENAMEW, and the chosen name is
 * written back into the pick.
 */
#include "dialogs/common/zkt_file_dialog_picker.h"

#include <algorithm>
#include <vector>

#include "dialogs/common/zkt_commdlg.h"
#include "dialogs/common/zkt_file_dialog.h"
#include "dialogs/zkt_form_dialog_math.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTFileDialogPicker, TZKTFilePicker)

bool TZKTFileDialogPicker::PickFile(TZKTFilePick& pick) {
  const std::u16string filter = FilterBuffer(pick.Filter);
  // The buffer holds at least 4096 characters, or the name plus its NUL. It is zero-filled, so the
  // copied name is already terminated.
  std::vector<char16_t> file(std::max<size_t>(4096, pick.FileName.size() + 1), 0);
  std::copy(pick.FileName.begin(), pick.FileName.end(), file.begin());
  OPENFILENAMEW ofn;
  ofn.hwndOwner =
      vcl::Application && vcl::Application->MainForm() ? vcl::Application->MainForm()->Handle() : 0;
  ofn.lpstrFilter = filter.empty() ? nullptr : filter.c_str();
  ofn.nFilterIndex = 1;
  ofn.lpstrFile = file.data();
  ofn.nMaxFile = static_cast<uint32_t>(file.size());
  ofn.lpstrInitialDir = pick.InitialDir.empty() ? nullptr : pick.InitialDir.c_str();
  ofn.lpstrDefExt = pick.DefaultExt.empty() ? nullptr : pick.DefaultExt.c_str();
  // Without OFN_ALLOWMULTISELECT only one name comes back. OFN_HIDEREADONLY hides the read-only
  // box.
  ofn.Flags = OFN_EXPLORER | OFN_HIDEREADONLY;
  if (pick.MustExist) ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
  if (pick.OverwritePrompt) ofn.Flags |= OFN_OVERWRITEPROMPT;
  if (!(pick.Save ? GetSaveFileNameW(&ofn) : GetOpenFileNameW(&ofn))) return false;
  // Reading up to the first NUL takes the single chosen path. An empty result counts as no choice.
  pick.FileName.assign(file.data());
  return !pick.FileName.empty();
}

}  // namespace zkt
