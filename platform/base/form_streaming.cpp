/*
 * Connects components to stored form bytes. Reading goes from bytes through ReadForm, which picks
 * the binary or text reader, to a TFormObject tree and then into a TReader. Writing goes from
 * TWriter to a tree and then to the binary or text writer. An inherited form is applied one
 * resource at a time onto the same root, ancestor first, so the descendant's values are read last.
 */
#include "platform/base/form_streaming.h"

#include <algorithm>

#include "platform/base/form_binary.h"
#include "platform/base/form_text.h"
#include "platform/base/reader.h"
#include "platform/base/resources.h"
#include "platform/base/stream.h"
#include "platform/base/writer.h"

namespace vcl {

void ReadComponentForm(std::span<const uint8_t> bytes, TComponent* root) {
  const TFormObject form = ReadForm(bytes);
  TReader(form).ReadRootComponent(root);
}

TComponent* CreateComponentFromForm(std::span<const uint8_t> bytes, TComponent* owner) {
  const TFormObject form = ReadForm(bytes);
  return TReader(form).ReadNewRootComponent(owner);
}

void ReadComponentResource(StringView resource_name, TComponent* root) {
  ReadComponentForm(LoadResource(resource_name), root);
}

std::vector<std::span<const uint8_t>> FormResourcesOfClass(const TClassInfo& cls) {
  std::vector<std::span<const uint8_t>> forms;
  // Walks up through Parent() from cls, stopping before TComponent itself or at a null parent.
  // Each class with a resource of its own name adds one entry, and the reverse then puts the most
  // distant ancestor first.
  for (const TClassInfo* c = &cls; c != nullptr && c != &TComponent::StaticClassInfo();
       c = c->Parent()) {
    if (auto form = FindResource(c->Name())) forms.push_back(*form);
  }
  std::reverse(forms.begin(), forms.end());
  return forms;
}

bool ReadFormResourceOfClass(TComponent& root) {
  const std::vector<std::span<const uint8_t>> forms = FormResourcesOfClass(root.ClassInfo());
  // Each resource is read onto the same root in turn, so values from a later, more derived form
  // are read after its ancestor's.
  for (const std::span<const uint8_t> form : forms) ReadComponentForm(form, &root);
  return !forms.empty();
}

void ReadComponent(TStream& stream, TComponent* root) {
  ReadComponentForm(stream.ReadToEnd(), root);
}

std::vector<uint8_t> ComponentToBinary(TComponent* root) {
  return WriteBinaryForm(TWriter(root).WriteRootComponent());
}

String ComponentToText(TComponent* root) {
  return WriteTextForm(TWriter(root).WriteRootComponent());
}

void WriteComponent(TStream& stream, TComponent* root) {
  const std::vector<uint8_t> bytes = ComponentToBinary(root);
  stream.WriteBuffer(bytes.data(), static_cast<int64_t>(bytes.size()));
}

}  // namespace vcl
