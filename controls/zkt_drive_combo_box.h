#pragma once
// TZKTDriveComboBox: a list combo of the mounted volumes a user sees: the root, the home
// folders, then the rest. Each line shows the volume's label (its mount point when it has
// none) after the icon theme's picture for its kind (disk, removable, network, optical; the
// pack's folder glyph where the theme has none); Drive is the chosen volume's mount point.
// The volumes are read again each time the user drops the list.

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "controls/zkt_custom_combo_box.h"
#include "platform/os/mounts.h"

namespace vcl {
class TBitmap;
}

namespace zkt {

// Where the volumes come from: the system's mount table unless a test installs another.
using TZKTMountSource = std::function<std::vector<vcl::TMount>()>;
// Installs source (empty: the system's) and answers the one installed before.
TZKTMountSource SetMountSource(TZKTMountSource source);

class TZKTDriveComboBox : public TZKTCustomComboBox {
  VCL_DECLARE_CLASS(TZKTDriveComboBox)

  explicit TZKTDriveComboBox(vcl::TComponent* owner);
  ~TZKTDriveComboBox() override;

  // The chosen volume's mount point; empty when none is chosen.
  vcl::String Drive() const;
  // Chooses the volume that holds the folder (a mount point or any folder on it); empty, or a
  // folder on no listed volume, chooses none.
  void SetDrive(const vcl::String& value);
  // The volumes in the order of the lines.
  const std::vector<vcl::TMount>& Mounts() const { return mounts_; }
  // Reads the volumes again. The chosen one stays; when it is gone, the volume that now holds
  // its folder is chosen.
  void Refresh();
  // This combo's own source of volumes in place of the installed one (empty: the installed
  // one); read at once.
  void SetSource(TZKTMountSource source);

  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Loaded() override;
  void DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                    vcl::TOwnerDrawState state) override;
  int ListItemHeight(int index) override;
  int ValuePictureWidth() const override;
  void DrawValuePicture(vcl::TCanvas& canvas, const vcl::TRect& rect) override;

 private:
  int VolumeIndexOf(const std::string& folder) const;
  const vcl::TBitmap& Icon(vcl::TMountKind kind);
  void DrawIcon(vcl::TCanvas& canvas, vcl::TMountKind kind, int left, const vcl::TRect& band);

  TZKTMountSource source_;
  std::vector<vcl::TMount> mounts_;
  std::array<std::unique_ptr<vcl::TBitmap>, 4> icons_;  // by kind, loaded when first drawn
  std::optional<vcl::String> stored_drive_;
};

}  // namespace zkt
