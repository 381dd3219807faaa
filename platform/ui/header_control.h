#pragma once
// THeaderControl: a row of column captions. Each section has a text, a width within its
// limits and an alignment; dragging the divider at a section's right edge resizes it (with
// track and resize events), clicking a section fires a click, and sections can follow the
// mouse (hot tracking), look flat or be drawn by their owner.

#include <functional>
#include <memory>

#include "platform/base/collection.h"
#include "platform/ui/custom_control.h"

namespace vcl {

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
VCL_ENUM_IDENTS(TAlignment, taLeftJustify, taRightJustify, taCenter)
enum THeaderSectionStyle { hsText, hsOwnerDraw };
VCL_ENUM_IDENTS(THeaderSectionStyle, hsText, hsOwnerDraw)
enum THeaderStyle { hsButtons, hsFlat };
VCL_ENUM_IDENTS(THeaderStyle, hsButtons, hsFlat)
enum TSectionTrackState { tsTrackBegin, tsTrackMove, tsTrackEnd };

class THeaderControl;
class THeaderSections;

class THeaderSection : public TCollectionItem {
  VCL_DECLARE_CLASS(THeaderSection)

  explicit THeaderSection(TCollection* collection);

  const String& Text() const { return text_; }
  void SetText(const String& value);
  int Width() const { return width_; }
  // Kept within MinWidth .. MaxWidth.
  void SetWidth(int value);
  int MinWidth() const { return minWidth_; }
  void SetMinWidth(int value);
  int MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int value);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment value);
  // The sections with AutoSize share what the others leave of the header's width.
  bool AutoSize() const { return autoSize_; }
  void SetAutoSize(bool value);
  bool AllowClick() const { return allowClick_; }
  void SetAllowClick(bool value) { allowClick_ = value; }
  THeaderSectionStyle Style() const { return style_; }
  void SetStyle(THeaderSectionStyle value);
  // Left and right edge in the header's client coordinates.
  int Left() const;
  int Right() const { return Left() + width_; }
  void Assign(const TPersistent* source) override;
  String DisplayName() const override { return text_; }

 private:
  friend class THeaderControl;
  String text_;
  int width_ = 50;
  int minWidth_ = 0;
  int maxWidth_ = 10000;
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = false;
  bool allowClick_ = true;
  THeaderSectionStyle style_ = hsText;
};

class THeaderSections : public TOwnedCollection {
  VCL_DECLARE_CLASS(THeaderSections)

  explicit THeaderSections(THeaderControl* header);
  THeaderSection* Add() { return static_cast<THeaderSection*>(TCollection::Add()); }
  THeaderSection* Items(int index) const { return ItemsAs<THeaderSection>(index); }
  THeaderControl* Header() const { return header_; }

 protected:
  void Update(TCollectionItem* item) override;

 private:
  THeaderControl* header_;
};

using TSectionNotifyEvent = std::function<void(THeaderControl* header, THeaderSection* section)>;
using TSectionTrackEvent = std::function<void(THeaderControl* header, THeaderSection* section,
                                              int width, TSectionTrackState state)>;
using TDrawSectionEvent = std::function<void(THeaderControl* header, THeaderSection* section,
                                             const TRect& rect, bool pressed)>;

class THeaderControl : public TCustomControl {
  VCL_DECLARE_CLASS(THeaderControl)

  explicit THeaderControl(TComponent* owner);
  ~THeaderControl() override;

  THeaderSections* Sections() const { return sections_.get(); }
  void SetSections(const THeaderSections* value) { sections_->Assign(value); }
  bool HotTrack() const { return hotTrack_; }
  void SetHotTrack(bool value);
  THeaderStyle Style() const { return style_; }
  void SetStyle(THeaderStyle value);
  // The section whose area holds x (client coordinates), or -1.
  int SectionAt(int x) const;
  // The section whose right-edge divider lies at x, or -1.
  int DividerAt(int x) const;
  TRect SectionRect(int index) const;
  int HotSection() const { return hot_; }
  // Gives the AutoSize sections what the others leave of the client width.
  void AdjustAutoSizeSections(const THeaderSection* keep = nullptr);

  TSectionNotifyEvent OnSectionClick;
  TSectionNotifyEvent OnSectionResize;
  TSectionTrackEvent OnSectionTrack;
  TDrawSectionEvent OnDrawSection;

 protected:
  void Paint() override;
  virtual void DrawSection(THeaderSection* section, const TRect& rect, bool pressed);
  virtual void SectionResize(THeaderSection* section);
  virtual void SectionClick(THeaderSection* section);
  virtual void SectionTrack(THeaderSection* section, int width, TSectionTrackState state);
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  void MouseMove(TShiftState shift, int x, int y) override;
  void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
  void Dispatch(TMessage& message) override;
  void BoundsChanged(bool sized) override;

 private:
  friend class THeaderSections;
  void SetHot(int index);

  std::unique_ptr<THeaderSections> sections_;
  bool hotTrack_ = false;
  THeaderStyle style_ = hsButtons;
  int hot_ = -1;
  int pressed_ = -1;
  int tracking_ = -1;
  int trackOffset_ = 0;  // pointer minus the divider when the drag began
  bool adjusting_ = false;
};

}  // namespace vcl
