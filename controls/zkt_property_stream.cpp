/*
 * Writes an object's stored published properties to a stream as tagged records and reads them
 * back. Each record is one tag byte, the property name, then the value. A nested object becomes
 * its own list of records closed by kEnd, and a string list becomes a count followed by its lines.
 * Reading looks each name up on the target's class. A record whose name is unknown, or whose tag
 * does not fit the property's kind, is still read in full but not applied, so the stream stays in
 * step. Skipping runs the same reader with no object, so every record is consumed.
 */
#include "controls/zkt_property_stream.h"

#include <cstdint>
#include <cstring>

#include "controls/zkt_stream_values.h"
#include "platform/base/exceptions.h"
#include "platform/base/published.h"
#include "platform/base/stream.h"
#include "platform/base/strings.h"

namespace zkt {

using vcl::String;
using vcl::TPropInfo;
using vcl::TPropKind;
using vcl::TStream;

namespace {

using stream_values::Get;
using stream_values::GetString;
using stream_values::Put;
using stream_values::PutString;
const vcl::String kWhat = u"Setting data";

// These byte values are what lands in the stream, so renumbering them makes earlier data
// unreadable; ReadProperties rejects any byte above kLines.
enum Tag : uint8_t { kEnd = 0, kOrdinal = 1, kFloat = 2, kString = 3, kObject = 4, kLines = 5 };
// The top object is read at depth 0, so up to 16 levels of nested objects are accepted and the
// 17th raises EReadError.
constexpr int kMaxDepth = 16;

// ---- Writing ----

void PutHeader(TStream& s, Tag tag, const String& name) {
  Put(s, static_cast<uint8_t>(tag));
  PutString(s, name);
}

void WriteProperties(TStream& s, const vcl::TObject& object);

void WriteProperty(TStream& s, const vcl::TObject& object, const TPropInfo& info) {
  // A property whose Stored test says no is never written, so reading leaves it at the value the
  // object already has.
  if (info.Stored && !info.Stored(object)) return;
  switch (info.Kind) {
    case TPropKind::Integer:
    case TPropKind::Boolean:
    case TPropKind::Enumeration:
    case TPropKind::Set:
    case TPropKind::Color: {
      const int64_t value = info.GetOrdinal(object);
      // A value equal to its default is omitted, so reading into an object that is not freshly
      // made leaves that property as it was rather than resetting it.
      if (info.HasDefault && value == info.DefaultOrdinal) return;
      PutHeader(s, kOrdinal, info.Name);
      Put(s, value);
      return;
    }
    case TPropKind::Float: {
      const double value = info.GetFloat(object);
      if (info.HasDefault && value == info.DefaultFloat) return;
      PutHeader(s, kFloat, info.Name);
      Put(s, value);
      return;
    }
    case TPropKind::String: {
      const String value = info.GetString(object);
      // Strings are compared with DefaultString even without HasDefault.
      if (value == info.DefaultString) return;
      PutHeader(s, kString, info.Name);
      PutString(s, value);
      return;
    }
    case TPropKind::Object: {
      const vcl::TPersistent* nested = info.GetObject(object);
      if (nested == nullptr) return;
      if (const auto* lines = dynamic_cast<const vcl::TStrings*>(nested)) {
        PutHeader(s, kLines, info.Name);
        Put(s, static_cast<uint32_t>(lines->Count()));
        for (int i = 0; i < lines->Count(); ++i) PutString(s, lines->Strings(i));
        return;
      }
      PutHeader(s, kObject, info.Name);
      WriteProperties(s, *nested);
      return;
    }
    case TPropKind::Reference:
    case TPropKind::Event:
      return;  // links to other components do not travel with a setting object
  }
}

void WriteProperties(TStream& s, const vcl::TObject& object) {
  for (const TPropInfo* info : vcl::PublishedProperties(object.ClassInfo()))
    WriteProperty(s, object, *info);
  // Every object list, nested ones included, ends with kEnd; this is how ReadProperties knows
  // where to return.
  Put(s, static_cast<uint8_t>(kEnd));
}

// ---- Reading ----

void ReadProperties(TStream& s, vcl::TObject* object, int depth);

// Reads one value of tag; applies it to info of object when both are given and fit.
void ReadValue(TStream& s, Tag tag, vcl::TObject* object, const TPropInfo* info, int depth) {
  // apply is false when skipping or when the name did not resolve, but the value is read
  // regardless, so the next record starts at the right byte.
  const bool apply = object != nullptr && info != nullptr;
  switch (tag) {
    case kOrdinal: {
      const int64_t value = Get<int64_t>(s, kWhat);
      // A property without a setter has its value read and dropped.
      if (apply && info->SetOrdinal) info->SetOrdinal(*object, value);
      return;
    }
    case kFloat: {
      const double value = Get<double>(s, kWhat);
      if (apply && info->SetFloat) info->SetFloat(*object, value);
      return;
    }
    case kString: {
      const String value = GetString(s, kWhat);
      if (apply && info->SetString) info->SetString(*object, value);
      return;
    }
    case kLines: {
      const uint32_t count = Get<uint32_t>(s, kWhat);
      // This rejects a count that could not fit in the remaining bytes at four bytes a line,
      // before the list is cleared. The int64_t product avoids 32-bit wraparound: a count of
      // 0x40000000 times 4 would wrap to 0 as uint32_t.
      if (static_cast<int64_t>(count) * 4 > s.Remaining())
        throw vcl::EReadError(u"Setting data counts more lines than it holds");
      vcl::TStrings* lines = apply && info->GetObject
                                 ? dynamic_cast<vcl::TStrings*>(info->GetObject(*object))
                                 : nullptr;
      // Clearing first makes the list equal to the written lines; if a later line fails to read,
      // the list stays partly filled.
      if (lines != nullptr) lines->Clear();
      for (uint32_t i = 0; i < count; ++i) {
        const String line = GetString(s, kWhat);
        if (lines != nullptr) lines->Add(line);
      }
      return;
    }
    case kObject: {
      // A missing or unknown nested object gets nullptr, so its whole record list is skipped.
      vcl::TPersistent* nested = apply && info->GetObject ? info->GetObject(*object) : nullptr;
      ReadProperties(s, nested, depth + 1);
      return;
    }
    case kEnd:
      break;
  }
  // ReadProperties handles kEnd and out-of-range bytes itself, so only direct calls reach this.
  throw vcl::EReadError(u"Setting data holds an unknown value kind");
}

bool Fits(Tag tag, TPropKind kind) {
  switch (tag) {
    case kOrdinal:
      return kind == TPropKind::Integer || kind == TPropKind::Boolean ||
             kind == TPropKind::Enumeration || kind == TPropKind::Set || kind == TPropKind::Color;
    case kFloat:
      return kind == TPropKind::Float;
    case kString:
      return kind == TPropKind::String;
    case kLines:
    case kObject:
      // A kLines record for a property that is not a string list is consumed without effect,
      // because the dynamic_cast in ReadValue yields nullptr.
      return kind == TPropKind::Object;
    case kEnd:
      break;
  }
  return false;
}

void ReadProperties(TStream& s, vcl::TObject* object, int depth) {
  if (depth > kMaxDepth) throw vcl::EReadError(u"Setting data nests too deeply");
  for (;;) {
    const uint8_t raw = Get<uint8_t>(s, kWhat);
    // The byte is checked before the cast, so no value outside the enum ever becomes a Tag.
    if (raw == kEnd) return;
    if (raw > kLines) throw vcl::EReadError(u"Setting data holds an unknown value kind");
    const Tag tag = static_cast<Tag>(raw);
    const String name = GetString(s, kWhat);
    const TPropInfo* info = object ? vcl::FindProperty(object->ClassInfo(), name) : nullptr;
    // For example, a string record under a name that is now an Integer property is read and
    // discarded.
    if (info != nullptr && !Fits(tag, info->Kind)) info = nullptr;
    try {
      ReadValue(s, tag, object, info, depth);
    } catch (const vcl::EReadError&) {
      throw;
    } catch (const vcl::Exception& e) {
      throw vcl::EReadError(u"Setting " + name + u": " + e.Message());
    }
  }
}

}  // namespace

void WriteObjectProperties(TStream& stream, const vcl::TObject& object) {
  WriteProperties(stream, object);
}

void ReadObjectProperties(TStream& stream, vcl::TObject& object) {
  ReadProperties(stream, &object, 0);
}

void SkipObjectProperties(TStream& stream) {
  ReadProperties(stream, nullptr, 0);
}

}  // namespace zkt
