#pragma once
// Pages on the tab engine: the page control shows a tab per visible sheet and the active sheet
// under them; the notebook shows the active page alone, chosen by index or by name.

#include <memory>
#include <vector>

#include "controls/zkt_custom_panel.h"
#include "controls/zkt_tab_strip.h"

namespace zkt {

class TZKTCustomPageControl;
class TZKTFillObject;

// A page of a page control or a notebook; its caption is its tab's (and its name in a notebook).
class TZKTTabSheet : public TZKTCustomPanel {
  VCL_DECLARE_CLASS(TZKTTabSheet)

  explicit TZKTTabSheet(vcl::TComponent* owner);
  ~TZKTTabSheet() override;

  TZKTCustomPageControl* PageControl() const { return page_control_; }
  void SetPageControl(TZKTCustomPageControl* value);
  // The sheet's tab is shown; a hidden sheet cannot be active.
  bool TabVisible() const { return tab_visible_; }
  void SetTabVisible(bool value);
  // The place among the pages; -1 outside a page control. Out of range raises EListError.
  int PageIndex() const;
  void SetPageIndex(int value);
  // The picture on the sheet's tab (stored as ImageIndex) and its close glyph.
  int TabImageIndex() const { return tab_image_index_; }
  void SetTabImageIndex(int value);
  bool Closable() const { return closable_; }
  void SetClosable(bool value);
  TZKTFillObject* Fill() const { return fill_.get(); }
  void SetFill(const TZKTFillObject* value);

  void SetParent(vcl::TWinControl* parent) override;
  void Dispatch(vcl::TMessage& message) override;

 protected:
  void Paint() override;

 private:
  friend class TZKTCustomPageControl;
  TZKTCustomPageControl* page_control_ = nullptr;
  bool tab_visible_ = true;
  int tab_image_index_ = -1;
  bool closable_ = false;
  std::unique_ptr<TZKTFillObject> fill_;
};

using TZKTPageCloseEvent =
    std::function<void(vcl::TObject* sender, TZKTTabSheet* page, bool& canClose)>;

class TZKTCustomPageControl : public TZKTCustomTabStrip {
  VCL_DECLARE_CLASS(TZKTCustomPageControl)

  explicit TZKTCustomPageControl(vcl::TComponent* owner);
  ~TZKTCustomPageControl() override;

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Raises EListError outside 0..PageCount-1.
  TZKTTabSheet* Pages(int index) const;
  TZKTTabSheet* ActivePage() const;
  // nullptr or one of the pages; a hidden page hands over to the next visible one.
  void SetActivePage(TZKTTabSheet* page);
  int ActivePageIndex() const { return TabIndex(); }
  // -1 or a page; other indexes raise EListError.
  void SetActivePageIndex(int value) { SetTabIndex(value); }
  // The next (or previous) visible, enabled page, wrapping round, as Ctrl+Tab does; when
  // checkTabVisible is false hidden pages count too (they are still never shown active).
  void SelectNextPage(bool goForward, bool checkTabVisible = true);
  TZKTTabSheet* FindNextPage(TZKTTabSheet* current, bool goForward, bool checkTabVisible) const;

  TZKTPageCloseEvent OnPageClose;

 protected:
  friend class TZKTTabSheet;
  void InsertPage(TZKTTabSheet* page);
  void RemovePage(TZKTTabSheet* page);
  void MovePage(TZKTTabSheet* page, int index);
  // The tabs follow the pages again.
  void PagesChanged();
  void ShowActivePage();

  void TabIndexChanged() override;
  void DoCloseTab(int index) override;
  void Loaded() override;
  void Notification(vcl::TComponent* component, vcl::TOperation operation) override;
  void GetChildren(const std::function<void(vcl::TComponent*)>& proc,
                   vcl::TComponent* root) const override;

 private:
  std::vector<TZKTTabSheet*> pages_;
  TZKTTabSheet* loaded_active_ = nullptr;
  bool syncing_ = false;
};

class TZKTPageControl : public TZKTCustomPageControl {
  VCL_DECLARE_CLASS(TZKTPageControl)
  explicit TZKTPageControl(vcl::TComponent* owner) : TZKTCustomPageControl(owner) {}
};

// The pages without tabs: one shows at a time, chosen by PageIndex or by its caption.
class TZKTNoteBook : public TZKTCustomPageControl {
  VCL_DECLARE_CLASS(TZKTNoteBook)

  explicit TZKTNoteBook(vcl::TComponent* owner);

  int PageIndex() const { return ActivePageIndex(); }
  void SetPageIndex(int value) { SetActivePageIndex(value); }
  // The active page's caption; setting a caption no page has raises EListError.
  vcl::String ActivePageName() const;
  void SetActivePageName(const vcl::String& value);

 protected:
  bool ShowsTabs() const override { return false; }
  // Only code turns the pages, so every change is reported (OnPageChanged).
  void TabIndexChanged() override;
  void Loaded() override;

 private:
  vcl::String loaded_name_;
};

}  // namespace zkt
