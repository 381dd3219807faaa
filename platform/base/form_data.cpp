/*
 * Builds form values through named factories and compares form trees for equality, kind by kind.
 * Each factory starts from OfKind, so every field other than Kind and the one it sets keeps its
 * default. Equality looks only at the fields the kind uses, so leftover data in an unused field
 * never makes two values differ. Line takes no part in any comparison.
 */
#include "platform/base/form_data.h"

namespace vcl {

TFormValue TFormValue::OfKind(TValueKind kind) {
  TFormValue value;
  value.Kind = kind;
  return value;
}

TFormValue TFormValue::OfInteger(int64_t integer, bool hex) {
  TFormValue value = OfKind(TValueKind::Integer);
  value.Integer = integer;
  // Hex survives only for numbers in 0..0xFFFFFFFF, so OfInteger(-1, true) and
  // OfInteger(0x100000000, true) both give a plain integer, and the text writer never prints a
  // negative or over-long $ literal.
  value.Hex = hex && integer >= 0 && integer <= 0xFFFFFFFF;
  return value;
}

TFormValue TFormValue::OfFloat(double number) {
  TFormValue value = OfKind(TValueKind::Float);
  value.Float = number;
  return value;
}

TFormValue TFormValue::OfString(String text) {
  TFormValue value = OfKind(TValueKind::String);
  value.Text = std::move(text);
  return value;
}

TFormValue TFormValue::OfIdent(String ident) {
  TFormValue value = OfKind(TValueKind::Ident);
  value.Text = std::move(ident);
  return value;
}

TFormValue TFormValue::OfBoolean(bool boolean) {
  TFormValue value = OfKind(TValueKind::Boolean);
  value.Boolean = boolean;
  return value;
}

TFormValue TFormValue::OfBinary(std::vector<uint8_t> bytes) {
  TFormValue value = OfKind(TValueKind::Binary);
  value.Bytes = std::move(bytes);
  return value;
}

// Lines are where a value was read from, not part of the value.
bool operator==(const TFormValue& a, const TFormValue& b) {
  if (a.Kind != b.Kind) return false;
  switch (a.Kind) {
    case TValueKind::List:
      return a.Items == b.Items;
    case TValueKind::Integer:
      return a.Integer == b.Integer && a.Hex == b.Hex;
    case TValueKind::Float:
      return a.Float == b.Float;
    case TValueKind::String:
    case TValueKind::Ident:
      return a.Text == b.Text;
    case TValueKind::Boolean:
      return a.Boolean == b.Boolean;
    case TValueKind::Binary:
      return a.Bytes == b.Bytes;
    case TValueKind::Set:
      return a.Members == b.Members;
    case TValueKind::Nil:
      return true;
    case TValueKind::Collection:
      // TFormItem has no operator== of its own, so items are compared through their Properties
      // alone, which leaves each item's Line out of the result.
      if (a.Entries.size() != b.Entries.size()) return false;
      for (size_t i = 0; i < a.Entries.size(); ++i) {
        if (a.Entries[i].Properties != b.Entries[i].Properties) return false;
      }
      return true;
  }
  // Reached only for a Kind that matches none of the enumerators.
  return false;
}

bool operator==(const TFormProperty& a, const TFormProperty& b) {
  return a.Name == b.Name && a.Value == b.Value;
}

bool operator==(const TFormObject& a, const TFormObject& b) {
  return a.ClassName == b.ClassName && a.Name == b.Name && a.Properties == b.Properties &&
         a.Children == b.Children;
}

}  // namespace vcl
