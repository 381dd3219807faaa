/*
 * Implements two persistent effect objects. The alpha object blends a fill (brush, bitmap or
 * gradient) over a bitmap at a strength limited to 0..1. It can take the fill picture from an
 * image list through a change link, and it reloads that picture when the list, the indices or the
 * link report a change. The bitmap effect object applies flips, grayscale, invert, monochrome,
 * brightness and an optional, lazily created alpha object to a target bitmap. It can keep the
 * result in a buffer that its Change marks invalid. Setters of both call Change when a value
 * differs.
 */
#include "core/zkt_effects.h"

#include <cmath>
#include <cstdio>

#include "core/zkt_container.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"

namespace zkt {

using vcl::TBitmap;
using vcl::TRect;

VCL_IMPLEMENT_CLASS(TZKTAlphaObject, TZKTObject)
VCL_IMPLEMENT_CLASS(TZKTBitmapEffectObject, TZKTObject)

namespace {

// This is also the value a NaN strength becomes, and Strength is stored only when it differs from
// it.
constexpr float kDefaultStrength = 0.6f;

bool IsStrengthStored(const TZKTAlphaObject& alpha) {
  // Values are compared in truncated millionths, so float widening does not count as a change. For
  // example, 0.6f widens to about 0.6000000238 and gives 600000 on both sides.
  const auto millionths = [](double v) { return static_cast<int64_t>(std::trunc(v * 1000000)); };
  return millionths(alpha.Strength()) != millionths(kDefaultStrength);
}

TRect WholeOf(const TBitmap& bitmap) {
  return {0, 0, bitmap.Width(), bitmap.Height()};
}

}  // namespace

// A list of the shared container is stored by its marker instead.
bool IsImageListStored(const TZKTAlphaObject& object) {
  // The reference is stored only when MarkerOfList finds no marker. A list that is not a
  // TZKTCustomImageList reaches it as null.
  return MarkerOfList(dynamic_cast<const TZKTCustomImageList*>(object.ImageList())).empty();
}

VCL_PUBLISH(TZKTAlphaObject, p) {
  p.Reference(u"ImageList", &TZKTAlphaObject::ImageList, &TZKTAlphaObject::SetImageList)
      .Stored(&IsImageListStored);
  p.Float(u"Strength", &TZKTAlphaObject::Strength, &TZKTAlphaObject::SetStrength)
      .Stored(&IsStrengthStored);
  p.Int(u"ImageIndex", &TZKTAlphaObject::ImageIndex, &TZKTAlphaObject::SetImageIndex).Default(0);
  p.Int(u"ListIndex", &TZKTAlphaObject::ListIndex, &TZKTAlphaObject::SetListIndex).Default(0);
  p.Object(u"FillObject", &TZKTAlphaObject::FillObject);
}

VCL_PUBLISH(TZKTBitmapEffectObject, p) {
  p.Object(u"AlphaBlend", &TZKTBitmapEffectObject::AlphaBlend);
  p.Bool(u"FlipVertical", &TZKTBitmapEffectObject::FlipVertical,
         &TZKTBitmapEffectObject::SetFlipVertical)
      .Default(false);
  p.Bool(u"FlipHorizontal", &TZKTBitmapEffectObject::FlipHorizontal,
         &TZKTBitmapEffectObject::SetFlipHorizontal)
      .Default(false);
  p.Bool(u"GrayScale", &TZKTBitmapEffectObject::GrayScale, &TZKTBitmapEffectObject::SetGrayScale)
      .Default(false);
  p.Bool(u"Invert", &TZKTBitmapEffectObject::Invert, &TZKTBitmapEffectObject::SetInvert)
      .Default(false);
  p.Bool(u"Buffered", &TZKTBitmapEffectObject::Buffered, &TZKTBitmapEffectObject::SetBuffered)
      .Default(false);
  p.Int(u"Brightness", &TZKTBitmapEffectObject::Brightness, &TZKTBitmapEffectObject::SetBrightness)
      .Default(0);
}

// ---- TZKTAlphaObject

TZKTAlphaObject::TZKTAlphaObject(TPersistent* owner)
    : TZKTObject(owner), fill_(std::make_unique<TZKTFillObject>(this)) {
  // The fill reports its changes through this object's GetChange.
  fill_->SetOnChange([this](TObject* sender) { GetChange(sender); });
  // A change of the linked list reloads the fill picture before Change, so listeners already see
  // the new image.
  link_.OnChange = [this](TObject*) {
    RefreshListImage();
    Change();
  };
}

TZKTAlphaObject::~TZKTAlphaObject() {
  // The handler is detached here because fill_ is freed only after this body runs, and it must not
  // call back into the object.
  fill_->SetOnChange(nullptr);
}

void TZKTAlphaObject::SetImageList(vcl::TCustomImageList* value) {
  // Work is skipped only when both ImageList() and linked_list_ already equal value.
  if (ImageList() == value && linked_list_ == value) return;
  // The link comes off the old list first, so that list no longer triggers RefreshListImage here.
  if (ImageList() != nullptr) ImageList()->UnRegisterChanges(&link_);
  linked_list_ = value;
  if (value != nullptr) value->RegisterChanges(&link_);
  RefreshListImage();
  Change();
}

void TZKTAlphaObject::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  // Only removal of the linked list itself is handled.
  if (operation != vcl::opRemove || component == nullptr || component != linked_list_) return;
  if (ImageList() == component) ImageList()->UnRegisterChanges(&link_);
  linked_list_ = nullptr;
  RefreshListImage();
  Change();
}

// Limited to 0..1 rather than refused; not a number reads as the default.
void TZKTAlphaObject::SetStrength(float value) {
  // For example, 1.4 becomes 1.0 and -0.2 becomes 0.0. A value equal to the current one after
  // limiting fires no Change.
  value = std::isnan(value) ? kDefaultStrength : std::clamp(value, 0.0f, 1.0f);
  if (strength_ == value) return;
  strength_ = value;
  Change();
}

void TZKTAlphaObject::SetIndex(int which, int value) {
  (which == 0 ? image_index_ : list_index_) = value;
  RefreshListImage();
  Change();
}

void TZKTAlphaObject::SetFillObject(const TZKTFillObject* value) {
  // The owned fill object stays the same instance; only its contents are copied.
  fill_->Assign(value);
}

void TZKTAlphaObject::DefineProperties(vcl::TFiler& filer) {
  TZKTObject::DefineProperties(filer);
  // The list may also be read or written as a marker of the shared container, and it is applied
  // through SetImageList when read.
  DefineGlobalListMarker(filer, ImageList(),
                         [this](TZKTCustomImageList* list) { SetImageList(list); });
}

void TZKTAlphaObject::RefreshListImage() {
  // The fill's list bitmap is updated in place: it is loaded with the picture when found and sized
  // 0x0 otherwise.
  TBitmap* picture = fill_->ListBitmap();
  TBitmap image;
  bool found = false;
  if (vcl::TCustomImageList* list = ImageList()) {
    // Lists with list indices are asked through IZKTListImages. A plain platform list serves only
    // list index 0, by image index alone.
    if (const auto* lists = dynamic_cast<const IZKTListImages*>(list))
      found = lists->GetListImage(list_index_, image_index_, image);
    else if (list_index_ == 0)
      found = list->GetBitmap(image_index_, &image);
  }
  if (found)
    picture->Assign(&image);
  else
    picture->SetSize(0, 0);
}

void TZKTAlphaObject::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTAlphaObject*>(source);
  if (other == nullptr) {
    TZKTObject::Assign(source);
    return;
  }
  // Fields are copied directly inside one update bracket that is closed with notify set.
  BeginUpdate();
  strength_ = other->strength_;
  image_index_ = other->image_index_;
  list_index_ = other->list_index_;
  transparent_ = other->transparent_;
  fill_->Assign(other->fill_.get());
  // SetImageList comes last, so a refresh uses the copied indices. For the same list it returns
  // early and no refresh runs.
  SetImageList(other->ImageList());
  EndUpdate(true);
}

bool TZKTAlphaObject::Enabled() const {
  // A strength of exactly 1.0 or a fill style of sfNone reports disabled.
  return fill_->Style() != sfNone && strength_ != 1.0f;
}

const TZKTRampPalette* TZKTAlphaObject::GetPalette() const {
  return fill_->Style() == sfNone ? nullptr : fill_->Palette();
}

String TZKTAlphaObject::GetSetStr() const {
  const TZKTFillStyle style = fill_->Style();
  // For example, a gradient at strength 0.6 reads "(Grad, Strength: 0.600)".
  if (style == sfNone) return u"(Disabled)";
  String kind;
  if (style == sfBrush) kind = u"Brush";
  if (style == sfBitmap || style == sfBitmapList) kind = u"Bmp";
  if (style == sfGradient) kind = u"Grad";
  char strength[32];
  std::snprintf(strength, sizeof strength, "%.3f", static_cast<double>(strength_));
  return u"(" + kind + u", Strength: " + vcl::AsciiToString(strength) + u")";
}

void TZKTAlphaObject::BlendArea(TBitmap& target, const TRect& area, int fillWidth,
                                int fillHeight) const {
  // Nothing happens without a fill style or with a fill width or height of zero or less.
  if (fill_->Style() == sfNone || fillWidth <= 0 || fillHeight <= 0) return;
  TBitmap fill(fillWidth, fillHeight);
  // The fill is rendered into a bitmap of the requested size. It and the target are then both set
  // to 24-bit before blending.
  fill_->FillCanvas(*fill.Canvas(), WholeOf(fill), vcl::clWhite);
  fill.SetPixelFormat(vcl::pf24bit);
  target.SetPixelFormat(vcl::pf24bit);
  // target is passed as both source and destination, and the result is written back at area's
  // top-left.
  BlendBitmaps(target, fill, area, target, area.TopLeft(), strength_);
}

void TZKTAlphaObject::AlphaBlend(TBitmap& target) const {
  // The fill covers the whole target.
  BlendArea(target, WholeOf(target), target.Width(), target.Height());
}

void TZKTAlphaObject::ControlBlend(const TBitmap& originalBack, const TRect& controlsRect,
                                   const TRect& destinationRect, vcl::TCanvas& target,
                                   const TRect& src) const {
  if (controlsRect.IsEmpty()) return;
  // The control's part of the background is stretched into a bitmap of its own and blended there.
  // Only destinationRect of the canvas is then overwritten.
  TBitmap area(controlsRect.Width(), controlsRect.Height());
  area.Canvas()->StretchBlt(WholeOf(area), originalBack, controlsRect, vcl::SRCCOPY);
  AlphaBlend(area);
  target.CopyRect(destinationRect, *area.Canvas(), src);
}

// ---- TZKTBitmapEffectObject

TZKTBitmapEffectObject::TZKTBitmapEffectObject(TPersistent* owner) : TZKTObject(owner) {}

TZKTBitmapEffectObject::~TZKTBitmapEffectObject() {
  // The alpha object's handler is detached before the alpha object is freed with this object.
  if (alpha_) alpha_->SetOnChange(nullptr);
}

TZKTAlphaObject* TZKTBitmapEffectObject::AlphaBlend() const {
  // The alpha object is created on first access, even through a const object. Until then Draw,
  // Enabled and GetSetStr skip alpha.
  if (!alpha_) {
    auto* self = const_cast<TZKTBitmapEffectObject*>(this);
    alpha_ = std::make_unique<TZKTAlphaObject>(self);
    alpha_->SetOnChange([self](TObject* sender) { self->GetChange(sender); });
  }
  return alpha_.get();
}

void TZKTBitmapEffectObject::Change() {
  // Any change marks the buffered result stale, so the next Draw recomputes it.
  buffer_valid_ = false;
  TZKTObject::Change();
}

bool TZKTBitmapEffectObject::Flag(int index) const {
  switch (index) {
    case 0:
      return flip_vert_;
    case 1:
      return flip_horz_;
    case 2:
      return gray_;
    case 3:
      return invert_;
    case 4:
      // Index 4 reports whether a buffer exists. Index 5, monochrome, has no published property.
      return Buffered();
    case 5:
      return monochrome_;
    default:
      return false;
  }
}

void TZKTBitmapEffectObject::SetFlag(int index, bool value) {
  if (Flag(index) == value) return;
  switch (index) {
    case 0:
      flip_vert_ = value;
      break;
    case 1:
      flip_horz_ = value;
      break;
    case 2:
      gray_ = value;
      break;
    case 3:
      invert_ = value;
      break;
    case 4:
      // Turning buffering on creates an empty buffer, and the Change below marks it invalid;
      // turning it off frees the buffer.
      buffer_ = value ? std::make_unique<TBitmap>() : nullptr;
      break;
    case 5:
      monochrome_ = value;
      break;
    default:
      // An unknown index changes nothing and fires no Change.
      return;
  }
  Change();
}

// Values outside the range are taken as its nearest end rather than refused, as stored forms
// may carry them (docs/design-choices.md).
void TZKTBitmapEffectObject::SetBrightness(TZKTBrightness value) {
  // The value is clamped before the equality check, so an out-of-range value that clamps to the
  // current one fires nothing.
  value = static_cast<TZKTBrightness>(std::clamp<int>(value, -kMaxBrightness, kMaxBrightness));
  if (brightness_ == value) return;
  brightness_ = value;
  Change();
}

void TZKTBitmapEffectObject::SetAlphaBlend(const TZKTAlphaObject* value) {
  // This creates the alpha object if needed, then copies into it.
  AlphaBlend()->Assign(value);
}

void TZKTBitmapEffectObject::Assign(const TPersistent* source) {
  const auto* other = dynamic_cast<const TZKTBitmapEffectObject*>(source);
  if (other == nullptr) {
    TZKTObject::Assign(source);
    return;
  }
  BeginUpdate();
  flip_vert_ = other->flip_vert_;
  flip_horz_ = other->flip_horz_;
  gray_ = other->gray_;
  invert_ = other->invert_;
  brightness_ = other->brightness_;
  // Buffering goes through the setter so the buffer is created or freed to match the source.
  SetBuffered(other->Buffered());
  if (other->alpha_) {
    AlphaBlend()->Assign(other->alpha_.get());
  } else if (alpha_) {
    // A source without an alpha object resets an existing one to defaults; an alpha object never
    // made here stays absent.
    const TZKTAlphaObject unset;
    alpha_->Assign(&unset);
  }
  EndUpdate(true);
}

bool TZKTBitmapEffectObject::Enabled() const {
  // Monochrome and buffering do not count toward enabled.
  return flip_vert_ || flip_horz_ || gray_ || invert_ || brightness_ != 0 ||
         (alpha_ && alpha_->Enabled());
}

String TZKTBitmapEffectObject::GetSetStr() const {
  String items;
  const auto add = [&](bool applies, const char16_t* item) {
    if (!applies) return;
    if (!items.empty()) items += u", ";
    items += item;
  };
  // Alpha is listed by fill style alone, whatever its strength, unlike Enabled. For example, both
  // flips plus brightness give "(FV, FH, B)".
  add(alpha_ && alpha_->FillObject()->Style() != sfNone, u"Alpha");
  add(flip_vert_, u"FV");
  add(flip_horz_, u"FH");
  add(gray_, u"GS");
  add(invert_, u"INV");
  add(brightness_ != 0, u"B");
  return u"(" + (items.empty() ? String(u"Disabled") : items) + u")";
}

// Source and destination are the same bitmap and point, so each effect works in place on area
// only.
void TZKTBitmapEffectObject::ApplyPixelEffects(TBitmap& target, const TRect& area) const {
  const vcl::TPoint at = area.TopLeft();
  if (flip_vert_) FlipBitmapVert(target, area, target, at);
  if (flip_horz_) FlipBitmapHorz(target, area, target, at);
  if (gray_) GrayBitmap(target, area, target, at);
  if (invert_) InvertBitmap(target, area, target, at);
}

bool TZKTBitmapEffectObject::UseBuffer(TBitmap& target) const {
  // A valid buffer replaces all effect work by drawing the cached result at 0,0.
  if (!buffer_ || !buffer_valid_) return false;
  target.Canvas()->Draw(0, 0, *buffer_);
  return true;
}

void TZKTBitmapEffectObject::KeepBuffer(const TBitmap& target) {
  if (!buffer_) return;
  buffer_->Assign(&target);
  buffer_valid_ = true;
}

void TZKTBitmapEffectObject::Draw(TBitmap& target) {
  // Effects run in this order: pixel effects, monochrome, brightness, then alpha. The result is
  // cached when buffering is on.
  if (UseBuffer(target)) return;
  const TRect whole = WholeOf(target);
  ApplyPixelEffects(target, whole);
  if (monochrome_) target.SetMonochrome(true);
  if (brightness_ != 0) BrightenBitmap(target, whole, target, {0, 0}, brightness_);
  if (alpha_) alpha_->AlphaBlend(target);
  KeepBuffer(target);
}

void TZKTBitmapEffectObject::DrawCopy(const TBitmap& source, TBitmap& target) {
  target.Assign(&source);
  Draw(target);
}

void TZKTBitmapEffectObject::DrawCopyFromRect(const TBitmap& source, const TRect& sourceRect,
                                              TBitmap& target) {
  // target takes the source rectangle's size. For example, {10,10,50,30} gives 40x20.
  target.SetSize(sourceRect.Width(), sourceRect.Height());
  target.Canvas()->StretchBlt(WholeOf(target), source, sourceRect, vcl::SRCCOPY);
  Draw(target);
}

void TZKTBitmapEffectObject::DrawCopyRect(const TBitmap& source, const TRect& sourceRect,
                                          TBitmap& target, vcl::TPoint targetPoint) const {
  // Unlike Draw, this paints at targetPoint into an existing bitmap, with no monochrome, alpha or
  // buffer. Effects touch only the part of the placed rectangle that lies inside target.
  const TRect placed =
      vcl::Bounds(targetPoint.X, targetPoint.Y, sourceRect.Width(), sourceRect.Height());
  target.Canvas()->StretchBlt(placed, source, sourceRect, vcl::SRCCOPY);
  const TRect area = vcl::IntersectRect(placed, WholeOf(target));
  if (area.IsEmpty()) return;
  ApplyPixelEffects(target, area);
  if (brightness_ != 0) BrightenBitmap(target, area, target, area.TopLeft(), brightness_);
}

void TZKTBitmapEffectObject::DrawCutRect(const TBitmap& source, const TRect& sourceRect,
                                         const TRect& targetRect, vcl::TCanvas& target) {
  // An empty source rectangle draws nothing.
  if (sourceRect.IsEmpty()) return;
  TBitmap processed(sourceRect.Width(), sourceRect.Height());
  processed.Canvas()->StretchBlt(WholeOf(processed), source, sourceRect, vcl::SRCCOPY);
  Draw(processed);
  const TRect shown = target.ClipRect();
  // The plain source is first stretched over the whole clip area. The processed copy then goes
  // over the same area clipped to targetRect, so only targetRect shows the effects.
  target.StretchBlt(shown, source, sourceRect, vcl::SRCCOPY);
  target.SaveState();
  target.IntersectClipRect(targetRect);
  target.StretchBlt(shown, processed, WholeOf(processed), vcl::SRCCOPY);
  target.RestoreState();
}

void TZKTBitmapEffectObject::DrawCutRect2(const TBitmap& source, const TRect& sourceRect,
                                          const TRect& targetRect, TBitmap& target) {
  const int w = sourceRect.Width(), h = sourceRect.Height();
  // The source rectangle is copied at its own size to target's origin. For example, {5,5,25,15}
  // fills 0..20 by 0..10.
  target.Canvas()->StretchBlt({0, 0, w, h}, source, sourceRect, vcl::SRCCOPY);
  // A valid buffer replaces the copied pixels before any effect runs.
  if (UseBuffer(target)) return;
  const TRect area = vcl::IntersectRect(targetRect, WholeOf(target));
  if (!area.IsEmpty()) {
    ApplyPixelEffects(target, area);
    if (brightness_ != 0) BrightenBitmap(target, area, target, area.TopLeft(), brightness_);
    // The alpha fill is the source size plus 2 each way. For example, 20x10 gives a 22x12 fill.
    if (alpha_) alpha_->BlendArea(target, area, w + 2, h + 2);
  }
  KeepBuffer(target);
}

}  // namespace zkt
