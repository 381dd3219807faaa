// Reads arbitrary bytes as a text form and, when the text parses, builds components from it
// with the sample classes: any fault must surface as an EReadError, never as a crash.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/base/component.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_text.h"
#include "platform/base/reader.h"
#include "platform/base/tests/sample_components.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const vcl::TFormObject form = vcl::ReadForm(std::span<const uint8_t>(data, size));
    vcl::WriteTextForm(form);
    delete vcl::TReader(form).ReadNewRootComponent(nullptr);
  } catch (const vcl::EReadError&) {
  } catch (const vcl::EWriteError&) {
  }
  return 0;
}
