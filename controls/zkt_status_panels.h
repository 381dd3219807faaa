#pragma once
// The panes of the status bar and the style objects that decide what a pane shows: plain
// text, a lock key, the insert mode, the date and time, the database styles that another
// package registers, owner drawing or a container for other controls.

#include <memory>
#include <optional>

#include "core/zkt_bevel.h"
#include "core/zkt_caption.h"
#include "core/zkt_glyph_layout.h"
#include "platform/base/collection.h"
#include "platform/base/exceptions.h"
#include "platform/base/geometry.h"

namespace vcl {
class TFont;
class TFiler;
}  // namespace vcl

namespace zkt {

class TZKTCustomStatusBar;
class TZKTStatusPanel;
class TZKTStatusCustomPanel;

enum TZKTStatusPanelStyle {
  spText,
  spCapsLock,
  spNumLock,
  spScrollLock,
  spInsert,
  spDateTime,
  spDBState,
  spDBField,
  spOwnerDraw,
  spPanel
};
VCL_ENUM_IDENTS(TZKTStatusPanelStyle, spText, spCapsLock, spNumLock, spScrollLock, spInsert,
                spDateTime, spDBState, spDBField, spOwnerDraw, spPanel)

// A database style chosen while no class is registered for it.
class EZKTDBAwareProps : public vcl::Exception {
 public:
  using vcl::Exception::Exception;
};

// What a pane of a given style shows. A change marks its pane changed, so only that pane is
// painted again.
class TZKTStatusStyleProps : public vcl::TPersistent {
  VCL_DECLARE_CLASS(TZKTStatusStyleProps)

  explicit TZKTStatusStyleProps(TZKTStatusPanel* panel) : panel_(panel) {}

  TZKTStatusPanel* Panel() const { return panel_; }
  TZKTCustomStatusBar* Bar() const;
  TPersistent* GetOwner() const override;
  virtual vcl::String Text() const { return {}; }
  virtual int ImageIndex() const { return -1; }
  // Reads the state again (at creation and at each tick of the bar's timer); a change marks
  // the pane changed.
  virtual void Refresh() {}

 protected:
  void Changed();

 private:
  TZKTStatusPanel* panel_;
};

// A two-state display: one text and image while on, others while off.
class TZKTOnOff : public TZKTStatusStyleProps {
  VCL_DECLARE_CLASS(TZKTOnOff)

  explicit TZKTOnOff(TZKTStatusPanel* panel);
  void Assign(const vcl::TPersistent* source) override;

  const vcl::String& OnText() const { return on_text_; }
  void SetOnText(const vcl::String& value);
  int OnImageIndex() const { return on_image_; }
  void SetOnImageIndex(int value);
  const vcl::String& OffText() const { return off_text_; }
  void SetOffText(const vcl::String& value);
  int OffImageIndex() const { return off_image_; }
  void SetOffImageIndex(int value);
  bool Value() const { return value_; }

  vcl::String Text() const override { return value_ ? on_text_ : off_text_; }
  int ImageIndex() const override { return value_ ? on_image_ : off_image_; }

  // The texts a new object starts with; a text equal to them is not stored.
  virtual vcl::String DefaultOnText() const { return {}; }
  virtual vcl::String DefaultOffText() const { return {}; }
  bool IsOnTextStored() const { return on_text_ != DefaultOnText(); }
  bool IsOffTextStored() const { return off_text_ != DefaultOffText(); }

 protected:
  // Descendants call this from their constructors, where the virtual defaults are theirs.
  void InitTexts();
  void SetValueInternal(bool value);

 private:
  vcl::String on_text_;
  vcl::String off_text_;
  int on_image_ = -1;
  int off_image_ = -1;
  bool value_ = false;
};

// A lock key, read from the keyboard at creation and at each tick of the bar's timer.
class TZKTOnOffTimer : public TZKTOnOff {
  VCL_DECLARE_CLASS(TZKTOnOffTimer)

  TZKTOnOffTimer(TZKTStatusPanel* panel, uint16_t virtualKey);
  ~TZKTOnOffTimer() override;
  void Refresh() override;
  uint16_t VirtualKey() const { return key_; }

 private:
  uint16_t key_;
};

class TZKTCapsLock : public TZKTOnOffTimer {
  VCL_DECLARE_CLASS(TZKTCapsLock)
  explicit TZKTCapsLock(TZKTStatusPanel* panel);
  vcl::String DefaultOnText() const override { return u"CAPS"; }
};

class TZKTNumLock : public TZKTOnOffTimer {
  VCL_DECLARE_CLASS(TZKTNumLock)
  explicit TZKTNumLock(TZKTStatusPanel* panel);
  vcl::String DefaultOnText() const override { return u"NUM"; }
};

class TZKTScrollLock : public TZKTOnOffTimer {
  VCL_DECLARE_CLASS(TZKTScrollLock)
  explicit TZKTScrollLock(TZKTStatusPanel* panel);
  vcl::String DefaultOnText() const override { return u"SCROLL"; }
};

// Insert or overwrite, as the program sets it; no polling.
class TZKTInsertMode : public TZKTOnOff {
  VCL_DECLARE_CLASS(TZKTInsertMode)

  explicit TZKTInsertMode(TZKTStatusPanel* panel);
  vcl::String DefaultOnText() const override { return u"Insert"; }
  vcl::String DefaultOffText() const override { return u"Overwrite"; }
  void SetValue(bool value) { SetValueInternal(value); }

  // The value of the bar's first insert pane; true in the compatibility mode or without one.
  static bool GetFrom(const TZKTCustomStatusBar* bar);
  // Sets every insert pane of the bar (nothing in the compatibility mode).
  static void SetTo(TZKTCustomStatusBar* bar, bool value);
};

// The current date and time in a format; the text changes only when the formatted text does.
class TZKTCurrentDateTime : public TZKTStatusStyleProps {
  VCL_DECLARE_CLASS(TZKTCurrentDateTime)

  explicit TZKTCurrentDateTime(TZKTStatusPanel* panel);
  ~TZKTCurrentDateTime() override;
  void Assign(const vcl::TPersistent* source) override;

  const vcl::String& Format() const { return format_; }
  void SetFormat(const vcl::String& value);
  vcl::String Text() const override { return text_; }
  void Refresh() override;

 private:
  vcl::String format_;
  vcl::String text_;
};

// The base of the database style objects, and the place where their package registers them.
class TZKTDBAwareProps : public TZKTStatusStyleProps {
  VCL_DECLARE_CLASS(TZKTDBAwareProps)

  using TMaker = std::unique_ptr<TZKTDBAwareProps> (*)(TZKTStatusPanel* panel);
  explicit TZKTDBAwareProps(TZKTStatusPanel* panel) : TZKTStatusStyleProps(panel) {}

  // One class for each database style; registering a second raises EInvalidOperation.
  static void RegisterStateProps(const vcl::TClassInfo& cls, TMaker make);
  static void RegisterFieldProps(const vcl::TClassInfo& cls, TMaker make);
  static void UnregisterProps(const vcl::TClassInfo& cls);
  // Nullptr when no class is registered for the style.
  static TMaker MakerFor(TZKTStatusPanelStyle style);
};

// Holds what a form file gives the style object before it gives the style, until the style
// comes and its object takes the values.
class TZKTStatusStyleStage : public vcl::TPersistent {
  VCL_DECLARE_CLASS(TZKTStatusStyleStage)

  TZKTStatusStyleStage() = default;
  vcl::String OnText() const { return on_text_.value_or(vcl::String()); }
  void SetOnText(const vcl::String& value) { on_text_ = value; }
  int OnImageIndex() const { return on_image_.value_or(-1); }
  void SetOnImageIndex(int value) { on_image_ = value; }
  vcl::String OffText() const { return off_text_.value_or(vcl::String()); }
  void SetOffText(const vcl::String& value) { off_text_ = value; }
  int OffImageIndex() const { return off_image_.value_or(-1); }
  void SetOffImageIndex(int value) { off_image_ = value; }
  bool Value() const { return value_.value_or(true); }
  void SetValue(bool value) { value_ = value; }
  vcl::String Format() const { return format_.value_or(vcl::String()); }
  void SetFormat(const vcl::String& value) { format_ = value; }
  // Gives the values read to the style object that fits them.
  void ApplyTo(TZKTStatusStyleProps& props) const;

 private:
  std::optional<vcl::String> on_text_, off_text_, format_;
  std::optional<int> on_image_, off_image_;
  std::optional<bool> value_;
};

// The bevel of a pane: a standard frame unless told otherwise.
class TStatusPanelBevel : public TZKTBevel {
  VCL_DECLARE_CLASS(TStatusPanelBevel)
  explicit TStatusPanelBevel(TPersistent* owner);
};

class TZKTStatusPanel : public vcl::TCollectionItem {
  VCL_DECLARE_CLASS(TZKTStatusPanel)

  explicit TZKTStatusPanel(vcl::TCollection* collection);
  ~TZKTStatusPanel() override;

  TZKTStatusPanelStyle Style() const { return style_; }
  // A database style without a registered class raises EZKTDBAwareProps and keeps the style.
  void SetStyle(TZKTStatusPanelStyle value);
  // Nullptr for the text, owner-draw and container styles.
  TZKTStatusStyleProps* StyleProps() const { return props_.get(); }
  // Copies into the existing object.
  void SetStyleProps(const TZKTStatusStyleProps* value);
  // The style object as form files see it: while a form is read and no style has come yet, a
  // holder for the values until it does.
  vcl::TPersistent* StoredStyleProps() const;
  const vcl::String& Text() const { return text_; }
  void SetText(const vcl::String& value);
  int Size() const { return size_; }
  // A negative size counts as 0.
  void SetSize(int value);
  int Left() const { return left_; }
  void SetLeft(int value);
  TZKTAlignment Alignment() const { return layout_->Alignment(); }
  void SetAlignment(TZKTAlignment value) { layout_->SetAlignment(value); }
  int ImageIndex() const { return image_index_; }
  void SetImageIndex(int value);
  int Tag() const { return tag_; }
  void SetTag(int value) { tag_ = value; }
  TZKTBevel* Bevel() const { return bevel_.get(); }
  void SetBevel(const TZKTBevel* value) { bevel_->Assign(value); }
  vcl::TFont* Font() const { return font_.get(); }
  void SetFont(const vcl::TFont* value);
  TZKT3DCaption* Font3D() const { return font3d_.get(); }
  void SetFont3D(const TZKT3DCaption* value) { font3d_->Assign(value); }
  TZKTGlyphTextLayout* Layout() const { return layout_.get(); }
  int BarPanelId() const { return bar_panel_id_; }
  void SetBarPanelId(int value) { bar_panel_id_ = value; }
  // The container of a container pane.
  TZKTStatusCustomPanel* Control() const { return control_; }
  // Where the pane was painted last (empty before the first paint).
  const vcl::TRect& RenderRect() const { return render_rect_; }

  TZKTCustomStatusBar* Bar() const;
  vcl::String DisplayName() const override;
  void Assign(const vcl::TPersistent* source) override;
  void DefineProperties(vcl::TFiler& filer) override;
  // Tells the bar that the pane's content changed (structural: its size or place).
  void MarkChanged(bool structural = false);

 private:
  friend class TZKTCustomStatusBar;
  friend class TZKTStatusCustomPanel;
  void MakeProps(TZKTStatusPanelStyle style);
  void FreeControl();

  vcl::TRect render_rect_;
  std::unique_ptr<TStatusPanelBevel> bevel_;
  TZKTStatusPanelStyle style_ = spText;
  std::unique_ptr<TZKTStatusStyleProps> props_;
  mutable std::unique_ptr<TZKTStatusStyleStage> stage_;
  vcl::String text_;
  int bar_panel_id_ = -1;
  int left_ = 3;
  int tag_ = 0;
  int size_ = 50;
  std::unique_ptr<vcl::TFont> font_;
  std::unique_ptr<TZKT3DCaption> font3d_;
  TZKTStatusCustomPanel* control_ = nullptr;
  int image_index_ = -1;
  std::unique_ptr<TZKTGlyphTextLayout> layout_;
};

class TZKTStatusPanels : public vcl::TOwnedCollection {
  VCL_DECLARE_CLASS(TZKTStatusPanels)

  explicit TZKTStatusPanels(TZKTCustomStatusBar* bar);
  TZKTStatusPanel* Add() { return static_cast<TZKTStatusPanel*>(TCollection::Add()); }
  TZKTStatusPanel* Items(int index) const { return ItemsAs<TZKTStatusPanel>(index); }
  TZKTCustomStatusBar* Bar() const { return bar_; }

 protected:
  void Update(vcl::TCollectionItem* item) override;

 private:
  TZKTCustomStatusBar* bar_;
};

}  // namespace zkt
