#pragma once
// A menu: the root item whose items it shows, and the image list the items draw from.

#include <memory>

#include "platform/base/component.h"
#include "platform/graphics/font.h"
#include "platform/graphics/image_list.h"
#include "platform/ui/menus/menu_item.h"

namespace vcl {

class TMenu : public TComponent {
  VCL_DECLARE_CLASS(TMenu)

  explicit TMenu(TComponent* owner);
  ~TMenu() override;

  // The root item; its items are the menu's entries.
  TMenuItem* Items() const { return items_.get(); }
  TCustomImageList* Images() const { return images_; }
  void SetImages(TCustomImageList* images);

  // An item anywhere in the menu, or nullptr.
  TMenuItem* FindItemByShortCut(TShortCut shortCut) const;
  // Runs the enabled, visible item with this shortcut; false when there is none.
  bool DispatchShortCut(TShortCut shortCut);

  // An item or the image list changed.
  virtual void MenuChanged(TMenuItem* item);

  // Form files store the items inside their menu.
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  std::unique_ptr<TMenuItem> items_;
  TCustomImageList* images_ = nullptr;
  TChangeLink imageLink_;
};

// The font every menu draws its items with.
TFont& MenuFont();

}  // namespace vcl
