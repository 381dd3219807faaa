/*
 * Holds one image list, per-state face indices and a transparent colour for linked buttons, and
 * calls Change after each update that takes effect. The list is tracked through free notification,
 * so its destruction clears the reference. A list that carries a global marker is streamed by that
 * marker instead of by reference: IsFaceListStored is then false, and ButtonFaceInternal writes
 * the marker and resolves it on reading through GlobalListOfMarker.
 */
#include "controls/zkt_mm_button_face_controller.h"

#include "core/zkt_container.h"
#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"
#include "platform/graphics/image_list.h"

namespace zkt {

using C = TZKTMMButtonFaceController;

VCL_IMPLEMENT_CLASS(TZKTMMButtonFaceController, TZKTBaseController)

VCL_PUBLISH(TZKTMMButtonFaceController, p) {
  p.Reference(u"ButtonFace", &C::ButtonFace, &C::SetButtonFace).Stored(&C::IsFaceListStored);
}

TZKTMMButtonFaceController::TZKTMMButtonFaceController(vcl::TComponent* owner)
    : TZKTBaseController(owner) {}

void TZKTMMButtonFaceController::SetButtonFace(vcl::TCustomImageList* value) {
  // Returning early avoids registering the same notification twice and firing a Change for
  // nothing.
  if (face_list_ == value) return;
  // The old list no longer notifies this controller, so destroying it later cannot clear the new
  // reference.
  if (face_list_ != nullptr) face_list_->RemoveFreeNotification(this);
  face_list_ = value;
  if (value != nullptr) value->FreeNotification(this);
  Change();
}

uint32_t TZKTMMButtonFaceController::ButtonFaceIndex(TZKTButtonState state) const {
  // Indices are kept unpacked and packed on every read, so a value given to SetButtonFaceIndex
  // goes through UnpackFaceIndex and back.
  return PackFaceIndex(indices_[state]);
}

void TZKTMMButtonFaceController::SetButtonFaceIndex(TZKTButtonState state, uint32_t value) {
  indices_[state] = UnpackFaceIndex(value);
  Change();
}

void TZKTMMButtonFaceController::SetTransColor(vcl::TColor value) {
  if (trans_col_ == value) return;
  trans_col_ = value;
  Change();
}

void TZKTMMButtonFaceController::Synchronize(bool useHover) {
  SynchronizeFaceIndices(indices_, useHover);
  Change();
}

void TZKTMMButtonFaceController::SetTransCol() {
  // Takes the colour from the list at the up-state index; SetTransColor fires no Change when the
  // colour is the same.
  SetTransColor(FaceTransparentColor(face_list_, indices_[bsUp]));
}

bool TZKTMMButtonFaceController::IsFaceListStored() const {
  return MarkerOfList(dynamic_cast<const TZKTCustomImageList*>(face_list_)).empty();
}

void TZKTMMButtonFaceController::Notification(vcl::TComponent* component,
                                              vcl::TOperation operation) {
  TZKTBaseController::Notification(component, operation);
  if (operation == vcl::opRemove && component != nullptr &&
      component == static_cast<vcl::TComponent*>(face_list_)) {
    face_list_ = nullptr;
    Change();
  }
}

void TZKTMMButtonFaceController::DefineProperties(vcl::TFiler& filer) {
  TZKTBaseController::DefineProperties(filer);
  const String marker = MarkerOfList(dynamic_cast<const TZKTCustomImageList*>(face_list_));
  filer.DefineProperty(
      u"ButtonFaceInternal",
      [this](vcl::TReader& reader) {
        // A marker with no global list leaves the current face list as it is.
        if (TZKTCustomImageList* global = GlobalListOfMarker(reader.ReadString()))
          SetButtonFace(global);
      },
      [marker](vcl::TWriter& writer) { writer.WriteString(marker); }, !marker.empty());
  filer.DefineBinaryProperty(
      u"ButtonFaceIndicesNew2",
      [this](vcl::TStream& stream) {
        // Reads at most the first 73 bytes of the stream; Change fires only when
        // ReadFaceIndicesNew2 accepts the data.
        std::vector<uint8_t> data(static_cast<size_t>(std::min<int64_t>(stream.Size(), 73)));
        stream.ReadBuffer(data.data(), data.size());
        if (ReadFaceIndicesNew2(data, indices_)) Change();
      },
      [this](vcl::TStream& stream) {
        const auto data = WriteFaceIndicesNew2(indices_, 1);
        stream.WriteBuffer(data.data(), data.size());
      },
      true);
  filer.DefineBinaryProperty(
      u"ButtonFaceTransColNew",
      [this](vcl::TStream& stream) {
        vcl::TColor color;
        // The colour is applied only when it reads successfully, and it goes through
        // SetTransColor's equality check.
        if (ReadFaceTransColor(stream, color)) SetTransColor(color);
      },
      [this](vcl::TStream& stream) { WriteFaceTransColor(stream, trans_col_); }, true);
  // Older forms: read and dropped.
  filer.DefineBinaryProperty(u"ButtonFaceIndices", nullptr, nullptr, false);
  filer.DefineBinaryProperty(u"ButtonFaceIndicesNew", nullptr, nullptr, false);
  filer.DefineBinaryProperty(u"ButtonFaceTransCol", nullptr, nullptr, false);
}

}  // namespace zkt
