#pragma once
// A pop-up menu the pack draws itself: fills behind the items and the selected item, pictures
// from an image list (a list of the pack's lists too, by ListIndex), a banner down the left of
// the first window with its caption turned upward, and fonts from a face controller. Keys,
// accelerators and the mouse work as in every menu.

#include <functional>
#include <memory>

#include "core/zkt_application_types.h"
#include "platform/ui/menus/menu_painter.h"
#include "platform/ui/popup_menu.h"

namespace zkt {

class TZKTFaceController;
class TZKTFillObject;

// An item about to be drawn into rect; clearing defaultDraw leaves the drawing to the handler.
using TZKTMenuDrawItemEvent =
    std::function<void(vcl::TObject* sender, vcl::TCanvas& canvas, vcl::TMenuItem* item,
                       const vcl::TRect& rect, bool selected, bool& defaultDraw)>;

class TZKTPopupMenu : public vcl::TPopupMenu, private vcl::TMenuOwnerDraw {
  VCL_DECLARE_CLASS(TZKTPopupMenu)

  explicit TZKTPopupMenu(vcl::TComponent* owner);
  ~TZKTPopupMenu() override;

  // Which of the pack's lists inside Images the pictures come from.
  int ListIndex() const { return list_index_; }
  void SetListIndex(int value);

  bool ShowBanner() const { return show_banner_; }
  void SetShowBanner(bool value);
  int BannerWidth() const { return banner_width_; }
  void SetBannerWidth(int value);
  const vcl::String& BannerCaption() const { return banner_caption_; }
  void SetBannerCaption(const vcl::String& value);
  vcl::TFont* BannerFont() const { return banner_font_.get(); }
  TZKTFillObject* BannerFill() const { return banner_fill_.get(); }
  TZKTFillObject* ItemFill() const { return item_fill_.get(); }
  TZKTFillObject* SelectedFill() const { return selected_fill_.get(); }

  // Lends the items its font, and its fill behind them, for the state of the control the
  // menu was opened for (PopupComponent).
  TZKTFaceController* FaceController() const { return face_controller_; }
  void SetFaceController(TZKTFaceController* value);
  // ttmNone: the classic raised frame; otherwise a flat one-pixel frame.
  TZKTThemeMode ThemeMode() const { return theme_mode_; }
  void SetThemeMode(TZKTThemeMode value) { theme_mode_ = value; }

  TZKTMenuDrawItemEvent OnDrawItem;

 protected:
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  const vcl::TMenuOwnerDraw* OwnerDraw() const override { return this; }

 private:
  int LeftMargin(int level) const override;
  void PaintPopup(vcl::TCanvas& canvas, const vcl::TMenuItem& parent,
                  const vcl::TPopupLayout& layout, int selected, int level) const override;
  void PaintBanner(vcl::TCanvas& canvas, const vcl::TRect& band) const;
  void PaintItem(vcl::TCanvas& canvas, vcl::TMenuItem& item, const vcl::TRect& rect,
                 const vcl::TPopupLayout& layout, bool selected) const;
  void PaintPicture(vcl::TCanvas& canvas, const vcl::TMenuItem& item,
                    const vcl::TRect& gutter) const;
  // The face controller's font for the popup component's state, or nullptr.
  vcl::TFont* ControllerFont() const;
  TZKTFillObject* ControllerFill() const;

  int list_index_ = 0;
  bool show_banner_ = false;
  int banner_width_ = 24;
  vcl::String banner_caption_;
  std::unique_ptr<vcl::TFont> banner_font_;
  std::unique_ptr<TZKTFillObject> banner_fill_;
  std::unique_ptr<TZKTFillObject> item_fill_;
  std::unique_ptr<TZKTFillObject> selected_fill_;
  TZKTFaceController* face_controller_ = nullptr;
  TZKTThemeMode theme_mode_ = ttmPlatform;
};

}  // namespace zkt
