#pragma once
// Components to and from stored forms, binary or text, in one call.

#include <cstdint>
#include <span>
#include <vector>

#include "platform/base/component.h"

namespace vcl {

class TStream;

// Reads a stored form (binary or text, told apart by the binary signature) into root.
void ReadComponentForm(std::span<const uint8_t> bytes, TComponent* root);
// Makes the form's root from its class name, owned by owner, and reads it.
TComponent* CreateComponentFromForm(std::span<const uint8_t> bytes, TComponent* owner);
// Reads the embedded resource of that name (raises EResNotFound when missing) into root.
void ReadComponentResource(StringView resource_name, TComponent* root);
// Reads into root the form resources named after its class and its ancestors (an inherited
// form adds to its ancestor's form), the most distant ancestor first. Answers whether any
// was found: a class without one keeps what its constructor built.
bool ReadFormResourceOfClass(TComponent& root);
// The form resources named after cls and its ancestors below TComponent, the most distant
// ancestor first.
std::vector<std::span<const uint8_t>> FormResourcesOfClass(const TClassInfo& cls);
// The rest of stream, read as a form into root.
void ReadComponent(TStream& stream, TComponent* root);

std::vector<uint8_t> ComponentToBinary(TComponent* root);
String ComponentToText(TComponent* root);
void WriteComponent(TStream& stream, TComponent* root);

}  // namespace vcl
