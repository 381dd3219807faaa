#include "controls/zkt_drive_combo_box.h"

#include <algorithm>

#include "controls/zkt_combo_drop_trigger.h"
#include "controls/zkt_picture_combo_support.h"
#include "controls/zkt_predefined_glyphs.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/png_image.h"
#include "platform/os/atomic_file.h"
#include "platform/os/icon_theme.h"
#include "platform/os/mime_type.h"

namespace zkt {
namespace {

constexpr int kIconSize = 16;
// Space on either side of a line's icon.
constexpr int kIconGap = 2;
// A theme picture larger than this is no 16-pixel icon and is not read.
constexpr size_t kIconMaxBytes = 256 * 1024;

TZKTMountSource& InstalledSource() {
  static TZKTMountSource source;
  return source;
}

std::vector<vcl::TMount> ReadVolumes(const TZKTMountSource& own) {
  if (own) return own();
  const TZKTMountSource& installed = InstalledSource();
  return installed ? installed() : vcl::ReadMounts();
}

// The icon theme's names for a kind of volume, the most fitting first.
std::vector<std::string> IconNames(vcl::TMountKind kind) {
  switch (kind) {
    case vcl::mkRemovable:
      return {"drive-removable-media", "media-removable", "drive-harddisk"};
    case vcl::mkNetwork:
      return {"network-server", "folder-remote", "network-workgroup"};
    case vcl::mkOptical:
      return {"drive-optical", "media-optical"};
    case vcl::mkFixed:
      break;
  }
  return {"drive-harddisk"};
}

// The theme's picture of the kind, or the pack's folder glyph when the theme has none.
std::unique_ptr<vcl::TBitmap> LoadIcon(vcl::TMountKind kind) {
  auto icon = std::make_unique<vcl::TBitmap>();
  if (const auto file = vcl::FindThemeIcon(IconNames(kind), kIconSize, vcl::SystemDataFolders())) {
    try {
      if (const auto bytes = vcl::ReadWholeFile(*file, kIconMaxBytes)) {
        vcl::TPngImage picture;
        picture.LoadFromBytes(*bytes);
        icon->Assign(&picture.Bitmap());
        return icon;
      }
    } catch (const vcl::Exception&) {
      // An unreadable picture is no picture: the glyph stands in.
    }
  }
  LoadPredefinedGlyph(gkFolder, *icon);
  icon->SetTransparent(true);
  return icon;
}

vcl::String LineText(const vcl::TMount& mount) {
  return vcl::Utf8ToString(mount.Label.empty() ? mount.MountPoint : mount.Label);
}

// path is folder or lies inside it.
bool Within(const std::string& path, const std::string& folder) {
  if (folder == "/") return path.starts_with('/');
  return path.starts_with(folder) && (path.size() == folder.size() || path[folder.size()] == '/');
}

}  // namespace

TZKTMountSource SetMountSource(TZKTMountSource source) {
  return std::exchange(InstalledSource(), std::move(source));
}

using P = TZKTDriveComboBox;

VCL_IMPLEMENT_CLASS(TZKTDriveComboBox, TZKTCustomComboBox)

VCL_PUBLISH(TZKTDriveComboBox, p) {
  // Written even when empty: a new drive combo chooses the first volume, a stored one may hold
  // none.
  p.Str(u"Drive", &P::Drive, &P::SetDrive).NoDefault();
  PublishComboEngine(p);
}

TZKTDriveComboBox::TZKTDriveComboBox(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {
  SetStyle(csDropDownList);
  Refresh();
  if (ItemIndex() < 0 && Items()->Count() > 0) SetItemIndex(0);
}

TZKTDriveComboBox::~TZKTDriveComboBox() = default;

vcl::String TZKTDriveComboBox::Drive() const {
  const int index = ItemIndex();
  if (index < 0 || index >= static_cast<int>(mounts_.size())) return {};
  return vcl::Utf8ToString(mounts_[index].MountPoint);
}

void TZKTDriveComboBox::SetDrive(const vcl::String& value) {
  if (ComponentState().Contains(vcl::csLoading)) {
    stored_drive_ = value;
    return;
  }
  SetItemIndex(VolumeIndexOf(vcl::StringToUtf8(value)));
}

// The volume with the longest mount point the folder lies in.
int TZKTDriveComboBox::VolumeIndexOf(const std::string& folder) const {
  int found = -1;
  for (int i = 0; i < static_cast<int>(mounts_.size()); ++i) {
    const std::string& point = mounts_[i].MountPoint;
    if (Within(folder, point) && (found < 0 || point.size() > mounts_[found].MountPoint.size()))
      found = i;
  }
  return found;
}

void TZKTDriveComboBox::Refresh() {
  const std::string kept = vcl::StringToUtf8(Drive());
  mounts_ = ReadVolumes(source_);
  vcl::TStringList lines;
  for (const vcl::TMount& mount : mounts_) lines.Add(LineText(mount));
  SetItems(&lines);
  if (!kept.empty()) SetItemIndex(VolumeIndexOf(kept));
}

void TZKTDriveComboBox::SetSource(TZKTMountSource source) {
  source_ = std::move(source);
  Refresh();
}

void TZKTDriveComboBox::Loaded() {
  TZKTCustomComboBox::Loaded();
  if (stored_drive_) SetDrive(*std::exchange(stored_drive_, std::nullopt));
}

void TZKTDriveComboBox::Dispatch(vcl::TMessage& message) {
  if (OpensDropDown(*this, message)) {
    const vcl::TLiveness::TWatch alive = Watch();
    Refresh();
    if (!alive) return;
  }
  TZKTCustomComboBox::Dispatch(message);
}

// ---- Drawing ----

const vcl::TBitmap& TZKTDriveComboBox::Icon(vcl::TMountKind kind) {
  std::unique_ptr<vcl::TBitmap>& icon = icons_.at(kind);
  if (!icon) icon = LoadIcon(kind);
  return *icon;
}

// The icon centred in a square of kIconSize at left, centred in the band's height.
void TZKTDriveComboBox::DrawIcon(vcl::TCanvas& canvas, vcl::TMountKind kind, int left,
                                 const vcl::TRect& band) {
  const vcl::TBitmap& icon = Icon(kind);
  canvas.Draw(left + (kIconSize - icon.Width()) / 2, band.Top + (band.Height() - icon.Height()) / 2,
              icon);
}

void TZKTDriveComboBox::DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                                     vcl::TOwnerDrawState state) {
  FillComboLine(canvas, rect, state, ListPart()->Color(), ListPart()->Font()->Color());
  if (index < static_cast<int>(mounts_.size()))
    DrawIcon(canvas, mounts_[index].Kind, rect.Left + kIconGap, rect);
  DrawComboLineText(canvas, rect, rect.Left + kIconSize + 2 * kIconGap + 1,
                    Items()->Strings(index));
}

int TZKTDriveComboBox::ListItemHeight(int index) {
  return std::max(TZKTCustomComboBox::ListItemHeight(index), kIconSize + 2);
}

int TZKTDriveComboBox::ValuePictureWidth() const {
  return kIconSize + 2 * kIconGap;
}

void TZKTDriveComboBox::DrawValuePicture(vcl::TCanvas& canvas, const vcl::TRect& rect) {
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(Color());
  canvas.FillRect(rect);
  const int index = ItemIndex();
  if (index >= 0 && index < static_cast<int>(mounts_.size()))
    DrawIcon(canvas, mounts_[index].Kind, rect.Left + kIconGap, rect);
}

}  // namespace zkt
