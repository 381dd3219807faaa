// Reads arbitrary bytes as a face controller file: the controller either takes the setting
// objects and states or raises EReadError and keeps what it held.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "controls/zkt_face_controller.h"
#include "platform/base/exceptions.h"
#include "platform/base/stream.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  zkt::TZKTFaceController controller(nullptr);
  controller.AddSettingObject(u"Kept", std::make_unique<zkt::TZKTColorObject>());
  controller.States()->Add()->Settings()->Add(u"Kept");
  vcl::TMemoryStream stream(std::vector<uint8_t>(data, data + size));
  try {
    controller.LoadFromStream(stream);
  } catch (const vcl::EReadError&) {
    if (controller.Settings()->Count() != 1 || controller.States()->Count() != 1) std::abort();
  }
  return 0;
}
