/*
 * Implements the multimedia button: each button state maps to a pair of list item and picture in a
 * face image list, taken from the button's own list or copied from a face controller whenever the
 * controller reports a change through the change link. Paint picks the entry for the current state
 * through FaceFor, draws it in the chosen bitmap style keyed by the transparent colour, and
 * records where it landed in face_rect_. HitTest maps a point back through that same placement and
 * tests the pixel under it against the transparent colour. DefineProperties writes the indices and
 * colour as binary blobs only while no controller supplies them.
 */
#include "controls/zkt_custom_mm_button.h"

#include <algorithm>

#include "controls/zkt_list_drawing.h"
#include "controls/zkt_mm_button_face_controller.h"
#include "core/zkt_container.h"
#include "core/zkt_custom_image_list.h"
#include "core/zkt_graph_fills.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/image_list.h"
#include "platform/graphics/system_colors.h"

namespace zkt {

using vcl::TRect;
using P = TZKTCustomMMButton;

VCL_IMPLEMENT_CLASS(TZKTCustomMMButton, TZKTBaseGraphicButton)

VCL_PUBLISH(TZKTCustomMMButton, p) {
  p.Bool(u"AllowAllUp", &P::AllowAllUp, &P::SetAllowAllUp).Default(false);
  p.Int(u"GroupIndex", &P::GroupIndex, &P::SetGroupIndex).Default(0);
  p.Bool(u"Pressed", &P::Pressed, &P::SetPressed).Default(false);
  // The list is written as a plain reference only when no controller supplies it and the list has
  // no global marker; otherwise ButtonFaceInternal in DefineProperties writes the marker, or
  // nothing is written.
  p.Reference(u"ButtonFace", &P::ButtonFaceImageList, &P::SetButtonFaceImageList)
      .Stored(&P::IsFaceListStored);
  p.Reference(u"ButtonFaceController", &P::ButtonFaceController, &P::SetButtonFaceController);
  p.Enum(u"ButtonFaceStyle", &P::ButtonFaceStyle, &P::SetButtonFaceStyle).Default(sbNone);
  p.Int(u"CaptionDown", &P::CaptionDown, &P::SetCaptionDown).Default(1);
  p.Bool(u"ForceTransparent", &P::ForceTransparent, &P::SetForceTransparent).Default(true);
  p.Bool(u"QuickDraw", &P::QuickDraw, &P::SetQuickDraw).Default(false);
  p.Bool(u"Transparent", &P::Transparent, &P::SetTransparent).Default(false);
}

// ---- Face entries ----

void SynchronizeFaceIndices(TZKTButtonFaceIndices& e, bool useHover) {
  // Disabled-up and default copy the up entry; option-set, drop-down-open and disabled-down copy
  // the down entry, since a chained assignment passes the right-hand value to each target.
  e[bsDisabledUp] = e[bsDefaultEd] = e[bsUp];
  e[bsOptionSet] = e[bsDropDownOpen] = e[bsDisabledDown] = e[bsDown];
  if (useHover) {
    e[bsDragOver] = e[bsMouseOver];
  } else {
    e[bsMouseOver] = e[bsDragOver] = e[bsUp];
  }
}

namespace {

// Little-endian: low byte first, so 0x1234 is written as 34 12.
void Put16(std::vector<uint8_t>& out, uint16_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// Reads the little-endian word at at and at+1; the caller must keep at+1 inside data.
uint16_t Get16(const std::vector<uint8_t>& data, size_t at) {
  return static_cast<uint16_t>(data[at] | (data[at + 1] << 8));
}

}  // namespace

// The 72 bytes are two halves of kButtonStateCount four-byte records; in the first half each
// record pairs an entry's image index with the next entry's list index.
std::vector<uint8_t> WriteFaceIndicesNew2(const TZKTButtonFaceIndices& e, int captionDown) {
  std::vector<uint8_t> out;
  out.reserve(72);
  // Each entry's image index with the next entry's list index (after the last: CaptionDown).
  for (int i = 0; i < kButtonStateCount; ++i) {
    Put16(out, e[i].ImageIndex);
    Put16(out, i + 1 < kButtonStateCount ? e[i + 1].ListIndex
                                         : static_cast<uint16_t>(captionDown & 0xFFFF));
  }
  // The second half holds every entry whole, last state first, list index before image index; it
  // is the only half ReadFaceIndicesNew2 reads back.
  for (int i = kButtonStateCount - 1; i >= 0; --i) {
    Put16(out, e[i].ListIndex);
    Put16(out, e[i].ImageIndex);
  }
  return out;
}

bool ReadFaceIndicesNew2(const std::vector<uint8_t>& data, TZKTButtonFaceIndices& e) {
  // Any other length fails with e untouched; since the reader takes up to 73 bytes, an oversized
  // stream fails here instead of being cut to 72.
  if (data.size() != 72) return false;
  for (int k = 0; k < kButtonStateCount; ++k) {
    // Record k starts at 36 + 4k and belongs to state kButtonStateCount-1-k, so k=0 at bytes
    // 36..39 fills the last state, list index first, matching the write order.
    const size_t at = 36 + 4 * static_cast<size_t>(k);
    e[kButtonStateCount - 1 - k] = {Get16(data, at), Get16(data, at + 2)};
  }
  return true;
}

// Written low byte first as four bytes.
void WriteFaceTransColor(vcl::TStream& stream, vcl::TColor color) {
  const uint32_t v = static_cast<uint32_t>(color);
  const uint8_t b[4] = {static_cast<uint8_t>(v), static_cast<uint8_t>(v >> 8),
                        static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 24)};
  stream.WriteBuffer(b, 4);
}

bool ReadFaceTransColor(vcl::TStream& stream, vcl::TColor& color) {
  // The whole stream must be exactly four bytes long; any other size leaves color unchanged.
  if (stream.Size() != 4) return false;
  uint8_t b[4];
  stream.ReadBuffer(b, 4);
  color = static_cast<vcl::TColor>(b[0] | (b[1] << 8) | (b[2] << 16) |
                                   (static_cast<uint32_t>(b[3]) << 24));
  return true;
}

// A list that is not a pack image list gives clWhite, the same as trans_col_'s default.
vcl::TColor FaceTransparentColor(const vcl::TCustomImageList* list, const TZKTButtonFaceIndex& up) {
  const auto* pack = dynamic_cast<const TZKTCustomImageList*>(list);
  if (pack == nullptr) return vcl::clWhite;
  vcl::TColor color = pack->TransparentColor(up.ListIndex, up.ImageIndex);
  // Values above 0x1FFFFFF lose 0x2000000, e.g. 0x02FF00FF becomes 0x00FF00FF.
  if (static_cast<uint32_t>(color) > 0x1FFFFFFu) color -= 0x2000000;
  return color;
}

// ---- TZKTCustomMMButton ----

TZKTCustomMMButton::TZKTCustomMMButton(vcl::TComponent* owner)
    : TZKTBaseGraphicButton(owner), controller_link_(std::make_unique<TZKTChangeLink>()) {
  // The link's callback copies the controller's list, indices and colour into the button each time
  // the controller reports a change.
  controller_link_->SetOnChange([this](vcl::TObject*) { ControllerChanged(); });
}

TZKTCustomMMButton::~TZKTCustomMMButton() {
  // The button unregisters before its link is freed, and the callback is cleared so nothing can
  // reach the destroyed button.
  if (controller_ != nullptr) controller_->UnRegisterChanges(controller_link_.get());
  controller_link_->SetOnChange(nullptr);
}

// The old controller is unregistered and loses its free notification, so it no longer calls back;
// a new one is copied at once. Setting nullptr keeps the last copied list, indices and colour.
void TZKTCustomMMButton::SetButtonFaceController(TZKTMMButtonFaceController* value) {
  if (controller_ == value) return;
  if (controller_ != nullptr) {
    controller_->UnRegisterChanges(controller_link_.get());
    controller_->RemoveFreeNotification(this);
  }
  controller_ = value;
  if (value != nullptr) {
    value->RegisterChanges(controller_link_.get());
    value->FreeNotification(this);
    ControllerChanged();
  }
}

// The controller's list, indices and colour overwrite the button's own, so values set directly on
// the button do not survive a controller change; the free notification moves along with the list.
void TZKTCustomMMButton::ControllerChanged() {
  if (controller_ == nullptr) return;
  if (face_list_ != controller_->ButtonFace()) {
    if (face_list_ != nullptr) face_list_->RemoveFreeNotification(this);
    face_list_ = controller_->ButtonFace();
    if (face_list_ != nullptr) face_list_->FreeNotification(this);
  }
  indices_ = controller_->FaceIndices();
  trans_col_ = controller_->TransCol();
  LookChanged();
}

void TZKTCustomMMButton::SetButtonFaceImageList(vcl::TCustomImageList* value) {
  if (face_list_ == value) return;
  if (face_list_ != nullptr) face_list_->RemoveFreeNotification(this);
  face_list_ = value;
  if (value != nullptr) value->FreeNotification(this);
  LookChanged();
}

uint32_t TZKTCustomMMButton::ButtonFaceIndex(TZKTButtonState state) const {
  return PackFaceIndex(indices_[state]);
}

void TZKTCustomMMButton::SetButtonFaceIndex(TZKTButtonState state, uint32_t value) {
  indices_[state] = UnpackFaceIndex(value);
  // A repaint is needed only when the changed entry is the one currently shown.
  if (state == State()) LookChanged();
}

void TZKTCustomMMButton::SetCaptionDown(int value) {
  if (caption_down_ == value) return;
  caption_down_ = value;
  LookChanged();
}

void TZKTCustomMMButton::SetTransColor(vcl::TColor value) {
  if (trans_col_ == value) return;
  trans_col_ = value;
  LookChanged();
}

void TZKTCustomMMButton::SetForceTransparent(bool value) {
  if (force_transparent_ == value) return;
  force_transparent_ = value;
  LookChanged();
}

void TZKTCustomMMButton::SetButtonFaceStyle(TZKTBitmapStyle value) {
  if (style_ == value) return;
  style_ = value;
  // Clearing the refused size lets sbAutosize try to resize again under the new style.
  refused_size_ = {-1, -1};
  LookChanged();
}

void TZKTCustomMMButton::Synchronize(bool useHover) {
  SynchronizeFaceIndices(indices_, useHover);
  LookChanged();
}

void TZKTCustomMMButton::SetTransCol() {
  // The colour comes from the up picture's list entry, so it follows the list rather than being
  // set by hand.
  SetTransColor(FaceTransparentColor(face_list_, indices_[bsUp]));
}

bool TZKTCustomMMButton::IsFaceListStored() const {
  return controller_ == nullptr &&
         MarkerOfList(dynamic_cast<const TZKTCustomImageList*>(face_list_)).empty();
}

bool TZKTCustomMMButton::ValidFace(const TZKTButtonFaceIndex& face) const {
  return IsValidListImage(face_list_, face.ListIndex, face.ImageIndex);
}

bool TZKTCustomMMButton::FaceFor(TZKTButtonState state, TZKTButtonFaceIndex& face) const {
  // Nothing is drawn without a face list and a valid up entry. An invalid own entry falls back:
  // disabled-up, hover and drag-over to up, the down-like states to down. bsDown's fallback is its
  // own entry, so an invalid down entry gives false.
  if (face_list_ == nullptr || !ValidFace(indices_[bsUp])) return false;
  face = indices_[state];
  if (ValidFace(face)) return true;
  switch (state) {
    case bsDisabledUp:
    case bsMouseOver:
    case bsDragOver:
      face = indices_[bsUp];
      break;
    case bsOptionSet:
    case bsDown:
    case bsDropDownOpen:
    case bsDisabledDown:
      face = indices_[bsDown];
      break;
    default:
      return false;
  }
  return ValidFace(face);
}

void TZKTCustomMMButton::Notification(vcl::TComponent* component, vcl::TOperation operation) {
  TZKTBaseGraphicButton::Notification(component, operation);
  if (operation != vcl::opRemove || component == nullptr) return;
  // Only the pointers are cleared; the copied indices and colour stay.
  if (component == static_cast<vcl::TComponent*>(face_list_)) face_list_ = nullptr;
  if (component == static_cast<vcl::TComponent*>(controller_)) controller_ = nullptr;
}

void TZKTCustomMMButton::Loaded() {
  TZKTBaseGraphicButton::Loaded();
  // Copies the controller's settings again after streaming, so they replace anything read into the
  // button's own fields.
  ControllerChanged();
}

void TZKTCustomMMButton::DefineProperties(vcl::TFiler& filer) {
  TZKTBaseGraphicButton::DefineProperties(filer);
  // With a controller, no face data is written; Loaded copies it from the controller instead.
  const bool own = controller_ == nullptr;
  const String marker = MarkerOfList(dynamic_cast<const TZKTCustomImageList*>(face_list_));
  filer.DefineProperty(
      u"ButtonFaceInternal",
      [this](vcl::TReader& reader) {
        // A marker that names no global list leaves the face list unchanged.
        if (TZKTCustomImageList* global = GlobalListOfMarker(reader.ReadString()))
          SetButtonFaceImageList(global);
      },
      [marker](vcl::TWriter& writer) { writer.WriteString(marker); }, own && !marker.empty());
  filer.DefineBinaryProperty(
      u"ButtonFaceIndicesNew2",
      [this](vcl::TStream& stream) {
        // Reads at most 73 bytes, one more than the valid size, so a longer stream is rejected by
        // ReadFaceIndicesNew2 instead of being truncated into a valid-looking 72.
        std::vector<uint8_t> data(static_cast<size_t>(std::clamp<int64_t>(stream.Size(), 0, 73)));
        if (!data.empty()) stream.ReadBuffer(data.data(), static_cast<int64_t>(data.size()));
        ReadFaceIndicesNew2(data, indices_);
      },
      [this](vcl::TStream& stream) {
        const auto data = WriteFaceIndicesNew2(indices_, caption_down_);
        stream.WriteBuffer(data.data(), static_cast<int64_t>(data.size()));
      },
      own);
  filer.DefineBinaryProperty(
      u"ButtonFaceTransColNew",
      [this](vcl::TStream& stream) { ReadFaceTransColor(stream, trans_col_); },
      [this](vcl::TStream& stream) { WriteFaceTransColor(stream, trans_col_); }, own);
  // Older forms: read and dropped.
  filer.DefineBinaryProperty(u"ButtonFaceIndices", nullptr, nullptr, false);
  filer.DefineBinaryProperty(u"ButtonFaceIndicesNew", nullptr, nullptr, false);
  filer.DefineBinaryProperty(u"ButtonFaceTransCol", nullptr, nullptr, false);
}

bool TZKTCustomMMButton::HitTest(int x, int y) const {
  // A point hits only when the base accepts it, a face exists for the state, it lies in face_rect_
  // from the last paint, and its pixel differs from the transparent colour.
  if (!TZKTBaseGraphicButton::HitTest(x, y)) return false;
  TZKTButtonFaceIndex face;
  if (!FaceFor(State(), face)) return false;
  if (!face_rect_.Contains({x, y})) return false;
  vcl::TBitmap picture;
  if (!LoadListBitmap(face_list_, face.ListIndex, face.ImageIndex, vcl::clNone, &picture) ||
      picture.Empty())
    return false;
  // The point is read back through the placement the face was drawn with.
  const unsigned flags = BitmapStyleDrawFlags(style_, 0);
  int px = x - face_rect_.Left, py = y - face_rect_.Top;
  // Tiled: wrap by the picture size, e.g. a picture 16 wide with px 37 gives 5. Stretched: scale,
  // e.g. a face 64 wide, a picture 16 wide and px 40 give 10.
  if (flags & kDrawTile) {
    px %= picture.Width();
    py %= picture.Height();
  } else if (flags & kDrawStretch) {
    px = px * picture.Width() / std::max(face_rect_.Width(), 1);
    py = py * picture.Height() / std::max(face_rect_.Height(), 1);
  }
  // Unscaled placements can put the point beyond the picture; such points count as misses.
  if (px < 0 || py < 0 || px >= picture.Width() || py >= picture.Height()) return false;
  return vcl::PixelToRGB(picture.ScanLine(py)[px]) != vcl::ColorToRGB(trans_col_);
}

void TZKTCustomMMButton::Paint() {
  // Nothing is painted until loading ends and Loaded has copied the controller's state.
  if (ComponentState().Contains(vcl::csLoading)) return;
  vcl::TCanvas& canvas = *Canvas();
  const TRect client = ClientRect();
  // Fills the client area with Color, except on a transparent button, where the parent's pixels
  // are left as they are.
  const auto background = [&] {
    if (Transparent()) return;
    canvas.Brush()->SetStyle(vcl::bsSolid);
    canvas.Brush()->SetColor(Color());
    canvas.FillRect(client);
  };
  if (face_list_ == nullptr) {
    face_rect_ = {};
    background();
    return;
  }
  TZKTButtonFaceIndex face;
  if (!FaceFor(State(), face)) {
    // Without an up picture neither face nor caption is drawn; an opaque button still
    // clears its area, which nothing else would paint.
    face_rect_ = {};
    background();
    return;
  }
  vcl::TBitmap picture;
  // A picture that cannot be loaded leaves face_rect_ from the previous paint and draws nothing,
  // not even the background.
  if (!LoadListBitmap(face_list_, face.ListIndex, face.ImageIndex, vcl::clNone, &picture)) return;
  if (style_ == sbAutosize) {
    const vcl::TPoint wanted =
        picture.Empty() ? vcl::TPoint{20, 20} : vcl::TPoint{picture.Width(), picture.Height()};
    // A size the layout refused is not asked for again on every paint.
    if ((wanted.X != Width() || wanted.Y != Height()) && wanted != refused_size_) {
      SetBounds(Left(), Top(), wanted.X, wanted.Y);
      refused_size_ = (Width() == wanted.X && Height() == wanted.Y) ? vcl::TPoint{-1, -1} : wanted;
      // The repaint comes at the new size, so this pass stops here.
      Invalidate();
      return;
    }
  }
  background();
  unsigned flags = BitmapStyleDrawFlags(style_, 0);
  TZKTPictureTransfer transfer;
  // Transparent or ForceTransparent keys trans_col_ out of the picture.
  if (Transparent() || force_transparent_) {
    flags |= kDrawTransparentColor | kDrawGivenColor;
    transfer.Color = trans_col_;
  }
  TRect drawn;
  DrawBitmapInRect(canvas, client, picture, drawn, 0, flags, transfer);
  // The drawn area is kept for HitTest to map points back through.
  face_rect_ = drawn;
  const TZKTButtonState state = State();
  TRect content = client;
  // Pressed states shift the caption by caption_down_ right and down, e.g. with CaptionDown 1 a
  // client rectangle (0,0,80,24) becomes (1,1,81,25).
  if (state == bsOptionSet || state == bsDown || state == bsDropDownOpen)
    content = {content.Left + caption_down_, content.Top + caption_down_,
               content.Right + caption_down_, content.Bottom + caption_down_};
  DrawContent(canvas, content, 0);
}

}  // namespace zkt
