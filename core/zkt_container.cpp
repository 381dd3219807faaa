/*
 * Builds the single program-wide container, which holds one bitmap, one image, one wave and one
 * string list. TZKTContainerCtrl streams those lists. The two global image lists are mapped to and
 * from their text markers. Every path reaches the container through GlobalContainer, so the
 * container exists from the first such call.
 */
#include "core/zkt_container.h"

#include "platform/base/filer.h"
#include "platform/base/published.h"
#include "platform/base/reader.h"
#include "platform/base/writer.h"

namespace zkt {

VCL_IMPLEMENT_CLASS(TZKTContainer, TZKTBaseController)
VCL_IMPLEMENT_CLASS(TZKTContainerCtrl, TZKTCustomComponent)
VCL_PUBLISH(TZKTContainerCtrl, p) {
  p.Str(u"About", &TZKTContainerCtrl::About, &TZKTContainerCtrl::SetAbout);
}

// Each list is created with the container passed as its owner.
TZKTContainer::TZKTContainer(TComponent* owner)
    : TZKTBaseController(owner),
      bitmap_list_(new TZKTBitmapList(this)),
      image_list_(new TZKTImageList(this)),
      wave_list_(new TZKTWaveList(this)),
      string_list_(new TZKTStringList(this)) {}

TZKTContainer& GlobalContainer() {
  // A function-local static: it is created on the first call, with no owner, and destroyed at
  // program exit.
  static const std::unique_ptr<TZKTContainer> container = std::make_unique<TZKTContainer>(nullptr);
  return *container;
}

void TZKTContainerCtrl::DefineProperties(vcl::TFiler& filer) {
  TZKTCustomComponent::DefineProperties(filer);
  TZKTContainer& container = GlobalContainer();
  auto define = [&filer](const char16_t* name, IZKTItemListHost& host) {
    TZKTItemList& list = host.ItemList();
    // Each list is stored as stream bytes under its own name, and only when it is not Empty(), so
    // an empty list adds nothing to the form.
    filer.DefineBinaryProperty(
        name, [&list](vcl::TStream& s) { list.LoadFromStream(s); },
        [&list](vcl::TStream& s) { list.SaveToStream(s); }, !list.Empty());
  };
  define(u"BitmapList", *container.BitmapList());
  define(u"ImageList", *container.ImageList());
  define(u"WaveList", *container.WaveList());
  define(u"StringList", *container.StringList());
}

TZKTCustomImageList* GlobalListOfMarker(StringView marker) {
  if (marker == kGlobalBitmapListMarker) return GlobalContainer().BitmapList();
  if (marker == kGlobalImageListMarker) return GlobalContainer().ImageList();
  return nullptr;
}

String MarkerOfList(const TZKTCustomImageList* list) {
  if (list == nullptr) return {};
  if (list == GlobalContainer().BitmapList()) return kGlobalBitmapListMarker;
  if (list == GlobalContainer().ImageList()) return kGlobalImageListMarker;
  return {};
}

void DefineGlobalListMarker(vcl::TFiler& filer, const vcl::TCustomImageList* list,
                            const std::function<void(TZKTCustomImageList*)>& setList) {
  // A list that is not a TZKTCustomImageList, or not a global list, gives an empty marker, and
  // then nothing is written.
  const String marker = MarkerOfList(dynamic_cast<const TZKTCustomImageList*>(list));
  filer.DefineProperty(
      u"Internal",
      [setList](vcl::TReader& reader) {
        // A marker that names no global list is ignored, and setList is not called.
        if (TZKTCustomImageList* global = GlobalListOfMarker(reader.ReadString())) setList(global);
      },
      [marker](vcl::TWriter& writer) { writer.WriteString(marker); }, !marker.empty());
}

}  // namespace zkt
