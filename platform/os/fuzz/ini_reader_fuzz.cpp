// Any bytes must parse as a profile file and survive every query and a change.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/os/ini_document.h"

// Any bytes are handed to the parser as text; each query below runs on what Parse makes of them.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vcl;
  const IniDocument document =
      IniDocument::Parse(Utf8ToString(std::string_view(reinterpret_cast<const char*>(data), size)));
  // A copy takes the writes, so the section names being walked come from a document that never
  // changes.
  IniDocument changed = document;
  for (const String& section : document.SectionNames()) {
    for (const String& key : document.KeyNames(section)) {
      String value;
      // Every key name KeyNames lists for a section must also read back through the indexed
      // lookup.
      if (!document.ReadValue(section, key, value)) __builtin_trap();
    }
    document.SectionValues(section);
    try {
      // A section name that holds a CR inside its line cannot be written, so this refusal is
      // accepted.
      changed.WriteValue(section, u"fuzz", u"1");
    } catch (const EIniFileException&) {
    }
    changed.DeleteKey(section, u"fuzz");
  }
  changed.EraseSection(u"x");
  // The edited text must parse again.
  IniDocument::Parse(changed.Text());
  return 0;
}
