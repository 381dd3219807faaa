/*
 * Reads and writes the text form of a form tree. A Lexer turns UTF-16 text into tokens and tracks
 * line numbers for messages. TextReader is a recursive-descent parser with one token of lookahead
 * that builds TFormObject, TFormValue and TFormItem nodes. TextWriter walks a tree back into
 * indented text and raises EWriteError for any name it could not read back. ReadForm chooses the
 * binary or text reader by signature, and the two converters chain one format's reader with the
 * other's writer.
 */
#include "platform/base/form_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <initializer_list>

#include "platform/base/encoding.h"
#include "platform/base/exceptions.h"
#include "platform/base/form_binary.h"

namespace vcl {
namespace {

bool IsIdentStart(char16_t c) {
  return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_';
}
bool IsDigit(char16_t c) {
  return c >= u'0' && c <= u'9';
}
bool IsIdentChar(char16_t c) {
  return IsIdentStart(c) || IsDigit(c);
}
int HexDigit(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  if (c >= u'A' && c <= u'F') return c - u'A' + 10;
  if (c >= u'a' && c <= u'f') return c - u'a' + 10;
  return -1;
}

enum class Tok { End, Ident, Integer, Float, String, Symbol };

struct Token {
  Tok Kind = Tok::End;
  String Text;  // identifier, string contents, or the symbol
  int64_t Integer = 0;
  bool Hex = false;
  double Float = 0;
  int Line = 1;
};

class Lexer {
 public:
  explicit Lexer(StringView text) : text_(text) {
    // A leading U+FEFF byte order mark is skipped so that it is not lexed as a symbol.
    if (!text_.empty() && text_[0] == 0xFEFF) pos_ = 1;
  }

  [[noreturn]] void Fail(int line, const String& what) const {
    throw EReadError(u"Form text, line " + IntToStr(line) + u": " + what);
  }

  Token Next() {
    SkipBlanks();
    Token token;
    token.Line = line_;
    // At the end of the text the token keeps Kind End, which the reader uses as its stop signal.
    if (pos_ >= text_.size()) return token;
    const char16_t c = text_[pos_];
    if (IsIdentStart(c)) {
      token.Kind = Tok::Ident;
      const size_t start = pos_;
      // A dot continues the identifier only when an identifier start follows it, so "Font.Name" is
      // one token, while in "A." the dot becomes a separate symbol.
      while (pos_ < text_.size() &&
             (IsIdentChar(text_[pos_]) ||
              (text_[pos_] == u'.' && pos_ + 1 < text_.size() && IsIdentStart(text_[pos_ + 1])))) {
        ++pos_;
      }
      token.Text = String(text_.substr(start, pos_ - start));
    } else if (IsDigit(c) ||
               ((c == u'-' || c == u'+') && pos_ + 1 < text_.size() && IsDigit(text_[pos_ + 1]))) {
      // Reached for a digit, or for '-' or '+' followed directly by a digit. A lone '+' falls
      // through to the symbol branch, which is how '+' between string parts is lexed.
      Number(token);
    } else if (c == u'$') {
      HexNumber(token);
    } else if (c == u'\'' || c == u'#') {
      token.Kind = Tok::String;
      token.Text = StringLiteral();
    } else {
      // Any other non-blank character, such as '=', ':', ',' or a bracket, becomes a one-character
      // symbol.
      token.Kind = Tok::Symbol;
      token.Text = String(1, c);
      ++pos_;
    }
    return token;
  }

  // The hexadecimal digits of a binary value, up to the closing brace.
  std::vector<uint8_t> HexBytes(int line) {
    std::vector<uint8_t> bytes;
    int high = -1;
    while (true) {
      // Blanks between digits are skipped and pairs are formed across them, so the data may span
      // lines: "{1 2}" yields the single byte 0x12.
      SkipBlanks();
      // A missing brace is reported at the line where the data opened, while a bad digit is
      // reported at the current line.
      if (pos_ >= text_.size()) Fail(line, u"binary data without '}'");
      const char16_t c = text_[pos_++];
      if (c == u'}') break;
      const int digit = HexDigit(c);
      if (digit < 0) Fail(line_, u"invalid character in binary data");
      if (high < 0) {
        high = digit;
      } else {
        bytes.push_back(static_cast<uint8_t>(high * 16 + digit));
        high = -1;
      }
    }
    if (high >= 0) Fail(line_, u"binary data with an odd number of digits");
    return bytes;
  }

 private:
  void SkipBlanks() {
    // Every character up to U+0020 counts as blank, control characters included. Only '\n'
    // advances the line count, so CRLF text counts one line per pair.
    while (pos_ < text_.size() && text_[pos_] <= u' ') {
      if (text_[pos_] == u'\n') ++line_;
      ++pos_;
    }
  }

  void Number(Token& token) {
    const size_t start = pos_;
    if (text_[pos_] == u'-' || text_[pos_] == u'+') ++pos_;
    bool is_float = false;
    while (pos_ < text_.size()) {
      const char16_t c = text_[pos_];
      // Digits, '.', 'e' and 'E' are gathered, and a sign only right after an exponent letter. The
      // whole run is then parsed at once, so a shape such as "1.2.3" is caught when from_chars
      // stops short of the end.
      if (c == u'.' || c == u'e' || c == u'E') {
        is_float = true;
      } else if ((c == u'-' || c == u'+') && (text_[pos_ - 1] == u'e' || text_[pos_ - 1] == u'E')) {
      } else if (!IsDigit(c)) {
        break;
      }
      ++pos_;
    }
    std::string ascii;
    // Every gathered character is ASCII, so narrowing each UTF-16 unit to char keeps it exactly.
    for (size_t i = start; i < pos_; ++i) ascii.push_back(static_cast<char>(text_[i]));
    // from_chars does not accept a leading '+', so it is stepped over; a '-' is left for
    // from_chars to read.
    const char* first = ascii.data() + (ascii[0] == '+' ? 1 : 0);
    const char* last = ascii.data() + ascii.size();
    std::from_chars_result result{};
    if (is_float) {
      token.Kind = Tok::Float;
      result = std::from_chars(first, last, token.Float);
      // Any non-finite result is turned into an error, so a Float token always holds a finite
      // double, as TValueKind::Float requires.
      if (result.ec == std::errc() && !std::isfinite(token.Float))
        result.ec = std::errc::result_out_of_range;
    } else {
      token.Kind = Tok::Integer;
      // An integer beyond the int64_t range fails with result_out_of_range and is reported as an
      // invalid number.
      result = std::from_chars(first, last, token.Integer);
    }
    if (result.ec != std::errc() || result.ptr != last) {
      Fail(line_, u"invalid number '" + AsciiToString(ascii) + u"'");
    }
  }

  void HexNumber(Token& token) {
    ++pos_;
    uint64_t value = 0;
    size_t digits = 0;
    while (pos_ < text_.size() && HexDigit(text_[pos_]) >= 0) {
      // Sixteen hex digits fill a uint64_t, so this count rules out overflow. "$FFFFFFFFFFFFFFFF"
      // is accepted and becomes -1 through the cast, without the Hex mark.
      if (++digits > 16) Fail(line_, u"hexadecimal number too long");
      value = value * 16 + static_cast<uint64_t>(HexDigit(text_[pos_++]));
    }
    if (digits == 0) Fail(line_, u"'$' without hexadecimal digits");
    token.Kind = Tok::Integer;
    token.Integer = static_cast<int64_t>(value);
    // Matches the limit in OfInteger: "$FF" gives 255 with Hex set, while "$100000000" gives a
    // plain integer.
    token.Hex = value <= 0xFFFFFFFF;
  }

  // 'quoted'#13#10'parts' with '' standing for a quote inside.
  String StringLiteral() {
    String out;
    while (pos_ < text_.size()) {
      if (text_[pos_] == u'\'') {
        ++pos_;
        while (true) {
          // A quoted part may not run past a line end.
          if (pos_ >= text_.size() || text_[pos_] == u'\n' || text_[pos_] == u'\r') {
            Fail(line_, u"unterminated string");
          }
          if (text_[pos_] == u'\'') {
            // Two quotes in a row stand for one quote and keep the part open, so 'it''s' reads as
            // it's.
            if (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\'') {
              out.push_back(u'\'');
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          out.push_back(text_[pos_++]);
        }
      } else if (text_[pos_] == u'#') {
        ++pos_;
        const bool hex = pos_ < text_.size() && text_[pos_] == u'$';
        if (hex) ++pos_;
        const uint32_t base = hex ? 16 : 10;
        uint32_t code = 0;
        size_t digits = 0;
        while (pos_ < text_.size() && (hex ? HexDigit(text_[pos_]) >= 0 : IsDigit(text_[pos_]))) {
          // HexDigit serves both bases, because in decimal mode only '0'..'9' pass the loop test:
          // #13 gives 13 and #$41 gives 65.
          code = code * base + static_cast<uint32_t>(HexDigit(text_[pos_++]));
          // The check runs after each digit, so a code fails as soon as it passes 0xFFFF or
          // reaches a sixth digit. Leading zeros count toward the limit, so #000065 fails.
          if (++digits > 5 || code > 0xFFFF) Fail(line_, u"character code out of range");
        }
        if (digits == 0) Fail(line_, u"'#' without a character code");
        out.push_back(static_cast<char16_t>(code));
      } else {
        // Any other character ends the literal, so 'a'#13'b' is one token. Parts separated by
        // blanks become separate tokens, which the reader joins only across '+'.
        break;
      }
    }
    return out;
  }

  StringView text_;
  size_t pos_ = 0;
  int line_ = 1;
};

class TextReader {
 public:
  // Loads the first token, so token_ always holds the current lookahead; each consumer calls
  // Advance once it has used the token.
  explicit TextReader(StringView text) : lexer_(text) { Advance(); }

  TFormObject ReadForm() {
    TFormObject form = ReadObject(0);
    if (token_.Kind != Tok::End) Fail(u"text after the final 'end'");
    return form;
  }

 private:
  [[noreturn]] void Fail(const String& what) const { lexer_.Fail(token_.Line, what); }

  void Advance() { token_ = lexer_.Next(); }

  bool IsKeyword(StringView word) const {
    // Keywords such as object, end and item are lexed as ordinary identifiers and recognised only
    // where the parser tests for them.
    return token_.Kind == Tok::Ident && SameText(token_.Text, word);
  }
  // A Symbol token always holds exactly one character, so its first character is the whole symbol.
  bool IsSymbol(char16_t c) const { return token_.Kind == Tok::Symbol && token_.Text[0] == c; }

  String Describe() const {
    switch (token_.Kind) {
      case Tok::End:
        return u"the end of the text";
      case Tok::String:
        return u"a string";
      case Tok::Integer:
      case Tok::Float:
        return u"a number";
      default:
        return u"'" + token_.Text + u"'";
    }
  }

  void Expect(char16_t symbol) {
    if (!IsSymbol(symbol))
      Fail(u"'" + String(1, symbol) + u"' expected but " + Describe() + u" found");
    Advance();
  }

  String ExpectIdent(const char16_t* what) {
    if (token_.Kind != Tok::Ident) Fail(String(what) + u" expected but " + Describe() + u" found");
    String ident = token_.Text;
    Advance();
    return ident;
  }

  void CheckDepth(int depth) const {
    // Depth rises by one for each nested object, property value, list item and collection
    // property. Any level above kMaxFormNesting fails before the parser recurses further, which
    // bounds the stack.
    if (depth > kMaxFormNesting) Fail(u"nesting too deep");
  }

  TFormObject ReadObject(int depth) {
    CheckDepth(depth);
    if (!IsKeyword(u"object")) Fail(u"'object' expected but " + Describe() + u" found");
    TFormObject object;
    object.Line = token_.Line;
    Advance();
    // "Name: Class" sets both fields, while a lone identifier is taken as the class and leaves
    // Name empty.
    String first = ExpectIdent(u"a name or class");
    if (IsSymbol(u':')) {
      Advance();
      object.Name = std::move(first);
      object.ClassName = ExpectIdent(u"a class name");
    } else {
      object.ClassName = std::move(first);
    }
    // If the text ends before 'end', ReadProperty fails on the End token, so a missing 'end' is
    // reported instead of looping forever.
    while (!IsKeyword(u"end")) {
      if (IsKeyword(u"object")) {
        object.Children.push_back(ReadObject(depth + 1));
      } else {
        object.Properties.push_back(ReadProperty(depth));
      }
    }
    Advance();
    return object;
  }

  TFormProperty ReadProperty(int depth) {
    TFormProperty property;
    property.Line = token_.Line;
    if (token_.Kind != Tok::Ident) Fail(u"a property name expected but " + Describe() + u" found");
    property.Name = ExpectIdent(u"a property name");
    Expect(u'=');
    property.Value = ReadValue(depth + 1);
    return property;
  }

  TFormValue ReadValue(int depth) {
    CheckDepth(depth);
    const int line = token_.Line;
    TFormValue value;
    switch (token_.Kind) {
      case Tok::Integer:
        value = TFormValue::OfInteger(token_.Integer, token_.Hex);
        Advance();
        break;
      case Tok::Float:
        value = TFormValue::OfFloat(token_.Float);
        Advance();
        break;
      case Tok::String: {
        String text = token_.Text;
        Advance();
        // String tokens joined by '+' become a single String value, for example 'ab' + #13 + 'c'.
        while (IsSymbol(u'+')) {
          Advance();
          if (token_.Kind != Tok::String) Fail(u"a string expected after '+'");
          text += token_.Text;
          Advance();
        }
        value = TFormValue::OfString(std::move(text));
        break;
      }
      case Tok::Ident:
        // True, False and nil become Boolean and Nil values; any other identifier, dots included,
        // is kept as Ident text.
        if (SameText(token_.Text, u"True") || SameText(token_.Text, u"False")) {
          value = TFormValue::OfBoolean(SameText(token_.Text, u"True"));
        } else if (SameText(token_.Text, u"nil")) {
          value = TFormValue::OfKind(TValueKind::Nil);
        } else {
          value = TFormValue::OfIdent(token_.Text);
        }
        Advance();
        break;
      case Tok::Symbol:
        value = ReadBracketed(depth);
        break;
      case Tok::End:
        // Fail never returns, so value is never returned with the wrong kind.
        Fail(u"a value expected but the end of the text found");
    }
    value.Line = line;
    return value;
  }

  TFormValue ReadBracketed(int depth) {
    const char16_t open = token_.Text[0];
    if (open == u'{') {
      const int line = token_.Line;
      // The one-token lookahead means the lexer stands just past '{'. The hex digits are read
      // directly from the text, because a pair such as "0A" would otherwise lex as a number
      // followed by an identifier. Advance then fetches the token after '}'.
      TFormValue value = TFormValue::OfBinary(lexer_.HexBytes(line));
      Advance();
      return value;
    }
    if (open == u'[') {
      Advance();
      TFormValue value = TFormValue::OfKind(TValueKind::Set);
      while (!IsSymbol(u']')) {
        // A comma is required before every member except the first, so "[a, b]" and "[]" are
        // accepted, while "[a b]" and "[a,]" fail.
        if (!value.Members.empty()) Expect(u',');
        value.Members.push_back(ExpectIdent(u"a set member"));
      }
      Advance();
      return value;
    }
    if (open == u'(') {
      Advance();
      TFormValue value = TFormValue::OfKind(TValueKind::List);
      while (!IsSymbol(u')')) value.Items.push_back(ReadValue(depth + 1));
      Advance();
      return value;
    }
    if (open == u'<') {
      Advance();
      TFormValue value = TFormValue::OfKind(TValueKind::Collection);
      while (!IsSymbol(u'>')) {
        if (!IsKeyword(u"item")) Fail(u"'item' expected but " + Describe() + u" found");
        TFormItem item;
        item.Line = token_.Line;
        Advance();
        while (!IsKeyword(u"end")) item.Properties.push_back(ReadProperty(depth + 1));
        Advance();
        value.Entries.push_back(std::move(item));
      }
      Advance();
      return value;
    }
    // Reached for any symbol that does not open a value; Fail never returns.
    Fail(u"a value expected but " + Describe() + u" found");
  }

  Lexer lexer_;
  Token token_;
};

// ---- writing

String QuotedString(StringView text) {
  // An empty string needs an explicit '' because the loop would write nothing.
  if (text.empty()) return u"''";
  String out;
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    const bool high = c >= 0xD800 && c <= 0xDBFF;
    const bool paired =
        high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF;
    // A character goes inside quotes when it is at least U+0020, is not U+007F, and is not a lone
    // surrogate. A high surrogate with its low partner is copied as a pair. Any other character
    // becomes #code, so "a\tb" is written 'a'#9'b'.
    const bool plain = c >= u' ' && c != 0x7F && (!(c >= 0xD800 && c <= 0xDFFF) || paired);
    if (plain) {
      if (!quoted) out.push_back(u'\''), quoted = true;
      out.push_back(c);
      if (c == u'\'') out.push_back(c);
      if (paired) out.push_back(text[++i]);
    } else {
      if (quoted) out.push_back(u'\''), quoted = false;
      out += u"#" + IntToStr(c);
    }
  }
  if (quoted) out.push_back(u'\'');
  return out;
}

String FloatText(double value) {
  if (!std::isfinite(value)) throw EWriteError(u"A float value must be finite");
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  std::string text(buffer, result.ptr);
  // A whole number such as 2.0 comes out as "2", so ".0" is added to make the reader lex it as a
  // Float rather than an Integer.
  if (text.find_first_of(".e") == std::string::npos) text += ".0";
  return AsciiToString(text);
}

bool IsIdent(StringView text) {
  return !text.empty() && IsIdentStart(text[0]) &&
         std::all_of(text.begin() + 1, text.end(), IsIdentChar);
}

bool IsDottedIdent(StringView text) {
  size_t start = 0;
  while (true) {
    const size_t dot = text.find(u'.', start);
    // Each dot-separated part must be a complete identifier, so "Font.Name" passes, while "Font."
    // and ".Name" fail on their empty part.
    if (!IsIdent(text.substr(start, dot == StringView::npos ? StringView::npos : dot - start)))
      return false;
    if (dot == StringView::npos) return true;
    start = dot + 1;
  }
}

// Raises EWriteError for a name the text form could not read back as written.
void CheckName(StringView name, bool dotted, std::initializer_list<const char16_t*> keywords) {
  bool valid = dotted ? IsDottedIdent(name) : IsIdent(name);
  // Reserved words are refused because the reader would take them differently: a property named
  // end would close the object, and an Ident spelled nil would read back as Nil.
  for (const char16_t* keyword : keywords) valid = valid && !SameText(name, keyword);
  if (!valid)
    throw EWriteError(u"'" + String(name) + u"' cannot be written as a name in a text form");
}

class TextWriter {
 public:
  String WriteForm(const TFormObject& form) {
    Object(form, 0);
    return std::move(out_);
  }

 private:
  void Indent(int level) { out_.append(static_cast<size_t>(level) * 2, u' '); }

  void Object(const TFormObject& object, int level) {
    CheckName(object.ClassName, false, {});
    if (!object.Name.empty()) CheckName(object.Name, false, {});
    Indent(level);
    out_ += u"object ";
    // The name comes first, followed by a colon, which matches the reader's "Name: Class" form.
    out_ += object.Name.empty() ? object.ClassName : object.Name + u": " + object.ClassName;
    out_ += u"\n";
    Properties(object.Properties, level + 1);
    for (const TFormObject& child : object.Children) Object(child, level + 1);
    Indent(level);
    out_ += u"end\n";
  }

  void Properties(const std::vector<TFormProperty>& properties, int level) {
    for (const TFormProperty& property : properties) {
      CheckName(property.Name, true, {u"object", u"end", u"item"});
      Indent(level);
      out_ += property.Name + u" = ";
      Value(property.Value, level);
      out_ += u"\n";
    }
  }

  // Writes value starting on the current line; continuation lines are indented below level.
  void Value(const TFormValue& value, int level) {
    switch (value.Kind) {
      case TValueKind::Integer:
        // The '$' prefix makes the reader set Hex again on the way back; OfInteger and the lexer
        // have already limited Hex to 0..0xFFFFFFFF.
        out_ += value.Hex ? u"$" + IntToHex(static_cast<uint64_t>(value.Integer), 8)
                          : IntToStr(value.Integer);
        break;
      case TValueKind::Float:
        out_ += FloatText(value.Float);
        break;
      case TValueKind::String:
        out_ += QuotedString(value.Text);
        break;
      case TValueKind::Ident:
        // An Ident must be a dotted identifier that is not True, False or nil, since those
        // spellings would read back as another kind.
        CheckName(value.Text, true, {u"True", u"False", u"nil"});
        out_ += value.Text;
        break;
      case TValueKind::Boolean:
        out_ += value.Boolean ? u"True" : u"False";
        break;
      case TValueKind::Nil:
        out_ += u"nil";
        break;
      case TValueKind::Set:
        out_ += u"[";
        for (size_t i = 0; i < value.Members.size(); ++i) {
          if (i > 0) out_ += u", ";
          CheckName(value.Members[i], false, {});
          out_ += value.Members[i];
        }
        out_ += u"]";
        break;
      case TValueKind::Binary:
        Binary(value.Bytes, level);
        break;
      case TValueKind::List:
        out_ += u"(";
        for (const TFormValue& item : value.Items) {
          // Each list item starts on its own line one level deeper, and ')' follows the last item
          // directly.
          out_ += u"\n";
          Indent(level + 1);
          Value(item, level + 1);
        }
        out_ += u")";
        break;
      case TValueKind::Collection:
        out_ += u"<";
        for (const TFormItem& item : value.Entries) {
          out_ += u"\n";
          Indent(level + 1);
          out_ += u"item\n";
          // An item's properties go two levels below the value's level, with 'item' and 'end' one
          // level below it.
          Properties(item.Properties, level + 2);
          Indent(level + 1);
          out_ += u"end";
        }
        out_ += u">";
        break;
    }
  }

  void Binary(const std::vector<uint8_t>& bytes, int level) {
    constexpr size_t kBytesPerLine = 32;
    out_ += u"{";
    for (size_t i = 0; i < bytes.size(); ++i) {
      // Data of 32 bytes or fewer stays on the brace's line. Longer data breaks before every 32nd
      // byte, so 40 bytes give a line of 32 and a line of 8, each indented under the property.
      if (i % kBytesPerLine == 0 && bytes.size() > kBytesPerLine) {
        out_ += u"\n";
        Indent(level + 1);
      }
      out_ += IntToHex(bytes[i], 2);
    }
    out_ += u"}";
  }

  String out_;
};

}  // namespace

TFormObject ReadTextForm(StringView text) {
  return TextReader(text).ReadForm();
}

String WriteTextForm(const TFormObject& form) {
  return TextWriter().WriteForm(form);
}

TFormObject ReadForm(std::span<const uint8_t> bytes) {
  if (IsBinaryForm(bytes)) return ReadBinaryForm(bytes);
  // Bytes without the binary signature are taken as text and decoded by DecodeText, with UTF8NoBOM
  // passed as the encoding.
  return ReadTextForm(DecodeText(bytes, &TEncoding::UTF8NoBOM()));
}

std::vector<uint8_t> FormTextToBinary(StringView text) {
  return WriteBinaryForm(ReadTextForm(text));
}

String FormBinaryToText(std::span<const uint8_t> bytes) {
  return WriteTextForm(ReadBinaryForm(bytes));
}

}  // namespace vcl
