#pragma once
// The tree a form file holds, whichever way it is stored: objects with their class, name,
// properties and children. Both the binary and the text form read into and write from it,
// so converting between the two keeps every value.

#include <cstdint>
#include <vector>

#include "platform/base/ustring.h"

namespace vcl {

enum class TValueKind {
  List,        // ( v v … ): values of a custom property
  Integer,     // whole number; Hex marks one written as $XXXXXXXX (0..$FFFFFFFF)
  Float,       // finite double
  String,      // 'text'
  Ident,       // identifier: enumeration member, colour name, component or method name
  Boolean,     // True / False
  Binary,      // { hex bytes }
  Set,         // [ member, … ]
  Nil,         // nil: no component, no handler
  Collection,  // < item … end … >
};

struct TFormProperty;

// The properties of one collection item, in stored order.
struct TFormItem {
  std::vector<TFormProperty> Properties;
  int Line = 0;
};

struct TFormValue {
  TValueKind Kind = TValueKind::Nil;
  int64_t Integer = 0;
  bool Hex = false;
  double Float = 0;
  bool Boolean = false;
  String Text;                     // String, Ident
  std::vector<uint8_t> Bytes;      // Binary
  std::vector<String> Members;     // Set
  std::vector<TFormValue> Items;   // List
  std::vector<TFormItem> Entries;  // Collection
  int Line = 0;

  static TFormValue OfInteger(int64_t value, bool hex = false);
  static TFormValue OfFloat(double value);
  static TFormValue OfString(String text);
  static TFormValue OfIdent(String ident);
  static TFormValue OfBoolean(bool value);
  static TFormValue OfBinary(std::vector<uint8_t> bytes);
  static TFormValue OfKind(TValueKind kind);

  friend bool operator==(const TFormValue&, const TFormValue&);
};

// Name is a plain or dotted property name ("Font.Name", "Lines.Strings").
struct TFormProperty {
  String Name;
  TFormValue Value;
  int Line = 0;

  friend bool operator==(const TFormProperty&, const TFormProperty&);
};

struct TFormObject {
  String ClassName;
  String Name;
  std::vector<TFormProperty> Properties;
  std::vector<TFormObject> Children;
  int Line = 0;

  friend bool operator==(const TFormObject&, const TFormObject&);
};

// Bounds shared by the form readers, so hostile input cannot exhaust the stack.
constexpr int kMaxFormNesting = 64;

}  // namespace vcl
