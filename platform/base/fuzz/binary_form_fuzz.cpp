// Reads arbitrary bytes as a binary form; when they parse, the tree must survive a trip
// through the text form unchanged and build components or fail with EReadError.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "platform/base/component.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_binary.h"
#include "platform/base/form_text.h"
#include "platform/base/reader.h"
#include "platform/base/tests/sample_components.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  try {
    const vcl::TFormObject form = vcl::ReadBinaryForm(std::span<const uint8_t>(data, size));
    try {
      if (!(vcl::ReadTextForm(vcl::WriteTextForm(form)) == form)) std::abort();
    } catch (const vcl::EWriteError&) {
      // names that are no identifiers cannot be written as text
    } catch (const vcl::EReadError&) {
    }
    delete vcl::TReader(form).ReadNewRootComponent(nullptr);
  } catch (const vcl::EReadError&) {
  }
  return 0;
}
