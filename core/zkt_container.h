#pragma once
// The program-wide container of one list of each kind, the component that fills it from a
// form, and the text markers by which a control names the global bitmap or image list.

#include <functional>
#include <memory>

#include "core/zkt_bitmap_list.h"
#include "core/zkt_image_list.h"
#include "core/zkt_string_list.h"
#include "core/zkt_wave_list.h"

namespace zkt {

class TZKTContainer : public TZKTBaseController {
  VCL_DECLARE_CLASS(TZKTContainer)

  explicit TZKTContainer(TComponent* owner);

  TZKTBitmapList* BitmapList() const { return bitmap_list_; }
  TZKTImageList* ImageList() const { return image_list_; }
  TZKTWaveList* WaveList() const { return wave_list_; }
  TZKTStringList* StringList() const { return string_list_; }

 private:
  TZKTBitmapList* bitmap_list_;
  TZKTImageList* image_list_;
  TZKTWaveList* wave_list_;
  TZKTStringList* string_list_;
};

// The one container of the program, made on first use.
TZKTContainer& GlobalContainer();

// Fills the global container: its form data carries "BitmapList", "ImageList", "WaveList"
// and "StringList", each a list stream, each only when that list is not empty.
class TZKTContainerCtrl : public TZKTCustomComponent {
  VCL_DECLARE_CLASS(TZKTContainerCtrl)

  explicit TZKTContainerCtrl(TComponent* owner) : TZKTCustomComponent(owner) {}

  TZKTContainer* Container() const { return &GlobalContainer(); }
  void DefineProperties(vcl::TFiler& filer) override;
};

// The markers a control stores in its "Internal" property in place of a reference.
constexpr const char16_t* kGlobalBitmapListMarker = u"ZKTBML30";
constexpr const char16_t* kGlobalImageListMarker = u"ZKTIML30";
// The global list a marker names, or nullptr for any other text.
TZKTCustomImageList* GlobalListOfMarker(StringView marker);
// The marker of a global list; empty for any other list.
String MarkerOfList(const TZKTCustomImageList* list);
// Defines "Internal": written with the marker when list is a global list, read back by
// handing the global list it names to setList.
void DefineGlobalListMarker(vcl::TFiler& filer, const vcl::TCustomImageList* list,
                            const std::function<void(TZKTCustomImageList*)>& setList);

}  // namespace zkt
