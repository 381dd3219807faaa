/*
 * Reads and writes a form tree in a binary layout. The layout is the signature, then each object
 * as its class name, its name, its properties up to an empty name, and its children each preceded
 * by a marker byte, then an end byte. Values are a tag byte followed by their data, with lengths
 * as unsigned LEB128 and numbers and UTF-16 code units little-endian. The reader checks every
 * length against the remaining bytes, limits nesting depth and reports the failing offset; the
 * writer emits the same layout, so the two round-trip.
 */
#include "platform/base/form_binary.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

// These numbers are the stored bytes, so changing any of them breaks existing data.
enum Tag : uint8_t {
  tagEnd = 0,
  tagList = 1,
  tagInt8 = 2,
  tagInt16 = 3,
  tagInt32 = 4,
  tagInt64 = 5,
  tagHex32 = 6,
  tagFloat = 7,
  tagString = 8,
  tagIdent = 9,
  tagFalse = 10,
  tagTrue = 11,
  tagBinary = 12,
  tagSet = 13,
  tagNil = 14,
  tagCollection = 15,
};

// Shares the value 1 with tagList but is read only in the child position after an object's
// properties.
constexpr uint8_t kChildFollows = 1;

class BinaryReader {
 public:
  explicit BinaryReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  TFormObject ReadForm() {
    if (!IsBinaryForm(bytes_)) Fail(u"not a binary form (signature missing)");
    pos_ = sizeof kBinaryFormSignature;
    TFormObject form = ReadObject(0);
    // The whole input must be one form, with no trailing bytes.
    if (pos_ != bytes_.size()) Fail(u"data after the end of the form");
    return form;
  }

 private:
  [[noreturn]] void Fail(const String& what) const {
    throw EReadError(u"Binary form at offset " + IntToStr(static_cast<int64_t>(pos_)) + u": " +
                     what);
  }

  uint8_t Byte() {
    if (pos_ >= bytes_.size()) Fail(u"unexpected end of data");
    return bytes_[pos_++];
  }

  std::span<const uint8_t> Take(uint64_t count) {
    // Comparing with the remaining size rather than pos_ + count cannot overflow for huge counts.
    if (count > bytes_.size() - pos_)
      Fail(u"length " + IntToStr(static_cast<int64_t>(count)) + u" exceeds the data");
    const auto part = bytes_.subspan(pos_, static_cast<size_t>(count));
    pos_ += static_cast<size_t>(count);
    return part;
  }

  // Seven bits per byte, low group first, with the high bit meaning more follows. For example, AC
  // 02 gives 0x2C | 2 << 7 = 300. More than ten bytes fails.
  uint64_t Uleb() {
    uint64_t value = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const uint8_t b = Byte();
      value |= static_cast<uint64_t>(b & 0x7F) << shift;
      if ((b & 0x80) == 0) return value;
    }
    Fail(u"length field too long");
  }

  int64_t Signed(size_t size) {
    const auto raw = Take(size);
    uint64_t bits = 0;
    for (size_t i = 0; i < size; ++i) bits |= static_cast<uint64_t>(raw[i]) << (8 * i);
    const unsigned unused = static_cast<unsigned>(64 - 8 * size);
    // Sign-extends by shifting the bytes to the top and back arithmetically: for size 1, FF
    // becomes -1.
    return static_cast<int64_t>(bits << unused) >> unused;
  }

  String Str() {
    const uint64_t count = Uleb();
    // The count is in UTF-16 code units; it is checked against half the remaining bytes, so count
    // * 2 cannot overflow.
    if (count > (bytes_.size() - pos_) / 2) Fail(u"string length exceeds the data");
    const auto raw = Take(count * 2);
    String text(static_cast<size_t>(count), u'\0');
    for (size_t i = 0; i < text.size(); ++i) {
      text[i] = static_cast<char16_t>(raw[2 * i] | (raw[2 * i + 1] << 8));
    }
    return text;
  }

  void CheckDepth(int depth) const {
    if (depth > kMaxFormNesting) Fail(u"nesting too deep");
  }

  std::vector<TFormProperty> Properties(int depth) {
    std::vector<TFormProperty> properties;
    while (true) {
      String name = Str();
      // An empty name ends the list, which is why the writer refuses unnamed properties.
      if (name.empty()) return properties;
      properties.push_back({std::move(name), ReadValue(depth + 1), 0});
    }
  }

  TFormValue ReadValue(int depth) {
    // Values and objects share one depth count, capped at kMaxFormNesting.
    CheckDepth(depth);
    const size_t at = pos_;
    switch (Byte()) {
      case tagList: {
        TFormValue value = TFormValue::OfKind(TValueKind::List);
        while (bytes_.size() > pos_ && bytes_[pos_] != tagEnd)
          value.Items.push_back(ReadValue(depth + 1));
        // Consumes the tagEnd byte, or fails with end of data when the items ran out first.
        Byte();
        return value;
      }
      case tagInt8:
        return TFormValue::OfInteger(Signed(1));
      case tagInt16:
        return TFormValue::OfInteger(Signed(2));
      case tagInt32:
        return TFormValue::OfInteger(Signed(4));
      case tagInt64:
        return TFormValue::OfInteger(Signed(8));
      case tagHex32:
        // Masked to the unsigned 32-bit range, so FF FF FF FF reads as 4294967295, and it stays
        // flagged as hex so the writer emits tagHex32 again.
        return TFormValue::OfInteger(Signed(4) & 0xFFFFFFFF, true);
      case tagFloat: {
        const uint64_t bits = static_cast<uint64_t>(Signed(8));
        double number = 0;
        std::memcpy(&number, &bits, sizeof number);
        // The eight bytes are the double's bit pattern; infinities and NaN are refused, as the
        // writer does.
        if (!std::isfinite(number)) Fail(u"float value is not finite");
        return TFormValue::OfFloat(number);
      }
      case tagString:
        return TFormValue::OfString(Str());
      case tagIdent:
        return TFormValue::OfIdent(Str());
      case tagFalse:
        return TFormValue::OfBoolean(false);
      case tagTrue:
        return TFormValue::OfBoolean(true);
      case tagBinary: {
        const auto raw = Take(Uleb());
        return TFormValue::OfBinary({raw.begin(), raw.end()});
      }
      case tagSet: {
        TFormValue value = TFormValue::OfKind(TValueKind::Set);
        while (true) {
          String member = Str();
          if (member.empty()) return value;
          value.Members.push_back(std::move(member));
        }
      }
      case tagNil:
        return TFormValue::OfKind(TValueKind::Nil);
      case tagCollection: {
        TFormValue value = TFormValue::OfKind(TValueKind::Collection);
        while (true) {
          const uint8_t marker = Byte();
          if (marker == tagEnd) return value;
          // Each collection item opens with tagList, followed by its property list.
          if (marker != tagList) Fail(u"collection item expected");
          value.Entries.push_back({Properties(depth + 1), 0});
        }
      }
      default:
        // Rewinds so the reported offset points at the unknown tag itself.
        pos_ = at;
        Fail(u"unknown value tag " + IntToStr(bytes_[at]));
    }
  }

  TFormObject ReadObject(int depth) {
    CheckDepth(depth);
    TFormObject object;
    object.ClassName = Str();
    // An object may have an empty name but never an empty class name.
    if (object.ClassName.empty()) Fail(u"object without a class name");
    object.Name = Str();
    object.Properties = Properties(depth);
    while (true) {
      const uint8_t marker = Byte();
      if (marker == tagEnd) return object;
      if (marker != kChildFollows) Fail(u"child object expected");
      object.Children.push_back(ReadObject(depth + 1));
    }
  }

  std::span<const uint8_t> bytes_;
  size_t pos_ = 0;
};

class BinaryWriter {
 public:
  std::vector<uint8_t> WriteForm(const TFormObject& form) {
    out_.assign(std::begin(kBinaryFormSignature), std::end(kBinaryFormSignature));
    Object(form);
    // Moving out_ leaves the writer empty, so each BinaryWriter writes one form.
    return std::move(out_);
  }

 private:
  void Uleb(uint64_t value) {
    do {
      uint8_t b = value & 0x7F;
      value >>= 7;
      // Zero still writes one byte, 00, which the reader decodes back to 0.
      if (value != 0) b |= 0x80;
      out_.push_back(b);
    } while (value != 0);
  }

  void Little(uint64_t bits, size_t size) {
    for (size_t i = 0; i < size; ++i) out_.push_back(static_cast<uint8_t>(bits >> (8 * i)));
  }

  void Str(StringView text) {
    Uleb(text.size());
    for (char16_t c : text) Little(c, 2);
  }

  void Integer(int64_t value) {
    const auto bits = static_cast<uint64_t>(value);
    // Picks the smallest width that holds the value: -1 becomes tagInt8 FF, and 200 becomes
    // tagInt16 C8 00.
    if (value >= INT8_MIN && value <= INT8_MAX) {
      out_.push_back(tagInt8), Little(bits, 1);
    } else if (value >= INT16_MIN && value <= INT16_MAX) {
      out_.push_back(tagInt16), Little(bits, 2);
    } else if (value >= INT32_MIN && value <= INT32_MAX) {
      out_.push_back(tagInt32), Little(bits, 4);
    } else {
      out_.push_back(tagInt64), Little(bits, 8);
    }
  }

  void Properties(const std::vector<TFormProperty>& properties) {
    for (const TFormProperty& property : properties) {
      if (property.Name.empty()) throw EWriteError(u"A property without a name cannot be stored");
      Str(property.Name);
      Value(property.Value);
    }
    Str(u"");
  }

  void Value(const TFormValue& value) {
    switch (value.Kind) {
      case TValueKind::List:
        out_.push_back(tagList);
        for (const TFormValue& item : value.Items) Value(item);
        out_.push_back(tagEnd);
        break;
      case TValueKind::Integer:
        if (value.Hex) {
          // Only the low 32 bits are stored, matching the reader's mask.
          out_.push_back(tagHex32), Little(static_cast<uint64_t>(value.Integer), 4);
        } else {
          Integer(value.Integer);
        }
        break;
      case TValueKind::Float: {
        if (!std::isfinite(value.Float)) throw EWriteError(u"A float value must be finite");
        uint64_t bits = 0;
        std::memcpy(&bits, &value.Float, sizeof bits);
        out_.push_back(tagFloat), Little(bits, 8);
        break;
      }
      case TValueKind::String:
        out_.push_back(tagString), Str(value.Text);
        break;
      case TValueKind::Ident:
        out_.push_back(tagIdent), Str(value.Text);
        break;
      case TValueKind::Boolean:
        out_.push_back(value.Boolean ? tagTrue : tagFalse);
        break;
      case TValueKind::Binary:
        out_.push_back(tagBinary), Uleb(value.Bytes.size());
        out_.insert(out_.end(), value.Bytes.begin(), value.Bytes.end());
        break;
      case TValueKind::Set:
        out_.push_back(tagSet);
        for (const String& member : value.Members) Str(member);
        Str(u"");
        break;
      case TValueKind::Nil:
        out_.push_back(tagNil);
        break;
      case TValueKind::Collection:
        out_.push_back(tagCollection);
        for (const TFormItem& item : value.Entries) {
          out_.push_back(tagList);
          Properties(item.Properties);
        }
        out_.push_back(tagEnd);
        break;
    }
  }

  void Object(const TFormObject& object) {
    if (object.ClassName.empty()) throw EWriteError(u"An object without a class cannot be stored");
    Str(object.ClassName);
    Str(object.Name);
    Properties(object.Properties);
    for (const TFormObject& child : object.Children) {
      // Each child follows a kChildFollows marker, and the end byte closes the object, matching
      // ReadObject's loop.
      out_.push_back(kChildFollows);
      Object(child);
    }
    out_.push_back(tagEnd);
  }

  std::vector<uint8_t> out_;
};

}  // namespace

bool IsBinaryForm(std::span<const uint8_t> bytes) {
  // Inputs shorter than the signature fail without comparing.
  return bytes.size() >= sizeof kBinaryFormSignature &&
         std::equal(std::begin(kBinaryFormSignature), std::end(kBinaryFormSignature),
                    bytes.begin());
}

TFormObject ReadBinaryForm(std::span<const uint8_t> bytes) {
  return BinaryReader(bytes).ReadForm();
}

std::vector<uint8_t> WriteBinaryForm(const TFormObject& form) {
  return BinaryWriter().WriteForm(form);
}

}  // namespace vcl
