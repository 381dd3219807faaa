#pragma once
// The stored published properties of one object (and the objects nested in it) as a compact
// tagged byte stream, for setting objects kept outside a form.

namespace vcl {
class TObject;
class TStream;
}  // namespace vcl

namespace zkt {

// Writes every stored published property of object that differs from its default.
void WriteObjectProperties(vcl::TStream& stream, const vcl::TObject& object);
// Reads what WriteObjectProperties wrote into object. Names the class does not know are
// skipped; truncated or malformed data raises EReadError.
void ReadObjectProperties(vcl::TStream& stream, vcl::TObject& object);
// Reads past what WriteObjectProperties wrote, for an object that is not kept.
void SkipObjectProperties(vcl::TStream& stream);

}  // namespace zkt
