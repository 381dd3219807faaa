#pragma once
// A menu item: a caption with an '&' accelerator (or "-" for a separator line), check and radio
// marks, an image from the menu's image list, a shortcut shown at the right, a default item
// drawn bold, and items of its own that open as a submenu. An item owns its items.

#include <cstdint>
#include <vector>

#include "platform/base/component.h"
#include "platform/ui/menus/shortcut.h"

namespace vcl {

class TMenu;

class TMenuItem : public TComponent {
  VCL_DECLARE_CLASS(TMenuItem)

  explicit TMenuItem(TComponent* owner);
  ~TMenuItem() override;

  const String& Caption() const { return caption_; }
  void SetCaption(const String& caption);
  // A separator line.
  bool IsLine() const { return caption_ == u"-"; }

  bool Checked() const { return checked_; }
  // Checking a radio item unchecks the radio items of its group beside it.
  void SetChecked(bool checked);
  bool RadioItem() const { return radioItem_; }
  void SetRadioItem(bool radio);
  uint8_t GroupIndex() const { return groupIndex_; }
  void SetGroupIndex(uint8_t group);
  // A click toggles Checked (a radio item is only checked) before OnClick.
  bool AutoCheck() const { return autoCheck_; }
  void SetAutoCheck(bool autoCheck) { autoCheck_ = autoCheck; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  // The default item of its menu, drawn bold; setting it clears the default beside it.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  int ImageIndex() const { return imageIndex_; }
  void SetImageIndex(int index);
  TShortCut ShortCut() const { return shortCut_; }
  void SetShortCut(TShortCut shortCut);
  const String& Hint() const { return hint_; }
  void SetHint(const String& hint) { hint_ = hint; }

  // ---- Items ----
  int Count() const { return static_cast<int>(items_.size()); }
  // Raises EListError for an index out of range.
  TMenuItem* Items(int index) const;
  TMenuItem* Parent() const { return parent_; }
  // Moves the item here from wherever it was; raises EInvalidOperation for an item that
  // would contain itself.
  void Add(TMenuItem* item);
  void Insert(int index, TMenuItem* item);
  // Takes the item out without freeing it.
  void Remove(TMenuItem* item);
  // Frees the item at index; Clear frees them all.
  void Delete(int index);
  void Clear();
  int IndexOf(const TMenuItem* item) const;
  int MenuIndex() const { return parent_ ? parent_->IndexOf(this) : -1; }
  // The item whose caption, without '&', is caption (case does not matter), or nullptr.
  TMenuItem* Find(StringView caption) const;
  // The menu whose item tree this item belongs to, or nullptr.
  TMenu* GetParentMenu() const;
  // Visible items that are not separators and open something or can be chosen.
  bool HasVisibleItems() const;

  // Toggles AutoCheck items, then fires OnClick.
  virtual void Click();
  TNotifyEvent OnClick;

  // Form files store items inside their parent item (or their menu).
  bool HasParent() const override { return true; }
  TComponent* GetParentComponent() const override;
  void SetParentComponent(TComponent* parent) override;
  void GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) const override;

 private:
  friend class TMenu;
  // structure: items were added or taken away.
  void Changed(bool structure = false);
  void UncheckRadioSiblings();

  String caption_;
  String hint_;
  bool checked_ = false;
  bool radioItem_ = false;
  bool autoCheck_ = false;
  bool enabled_ = true;
  bool visible_ = true;
  bool default_ = false;
  uint8_t groupIndex_ = 0;
  int imageIndex_ = -1;
  TShortCut shortCut_ = scNone;
  std::vector<TMenuItem*> items_;
  TMenuItem* parent_ = nullptr;
  TMenu* menu_ = nullptr;  // set on a menu's root item only
};

// The caption without its accelerator marks ("&&" becomes "&").
String StripHotkey(StringView caption);

}  // namespace vcl
