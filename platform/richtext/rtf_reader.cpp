#include "platform/richtext/rtf_reader.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/base/encoding.h"
#include "platform/richtext/code_page.h"

namespace vcl::rich {
namespace {

constexpr int kMaxDepth = 200;      // deeper groups are read but their text is dropped
constexpr int kMaxWordLength = 32;  // longer control words are ignored
constexpr int kMaxDigits = 10;      // further digits are read and dropped
constexpr int kMaxFonts = 1000;
constexpr int kMaxColors = 1000;
constexpr int kMaxTabs = 64;
constexpr int kMaxUnicodeSkip = 16;
constexpr int kMaxIndent = 31680;  // 22 inches, in twips
constexpr int kMaxHalfPoints = 3276;
constexpr int kDefaultFont = -1;

enum class Destination { Text, FontTable, ColorTable, Skip };

struct GroupState {
  TCharFormat chars;
  TParaFormat para;
  Destination destination = Destination::Text;
  int unicode_skip = 1;
};

struct FontSlot {
  int number;
  int index;
};

class RtfReader {
 public:
  RtfReader(std::u16string_view source, bool raw_bytes, const TCharFormat& base, TRichDocument& doc)
      : src_(source), raw_(raw_bytes), doc_(doc) {
    doc_.Clear();
    base_ = base;
    Plain();
  }

  void Run() {
    while (pos_ < src_.size()) {
      const char16_t c = src_[pos_++];
      if (c == u'{') {
        OpenGroup();
      } else if (c == u'}') {
        if (!CloseGroup()) break;
      } else if (c == u'\\') {
        ControlSequence();
      } else if (c == u'\r' || c == u'\n') {
        continue;
      } else {
        Character(raw_ ? DecodeByte(c) : c);
      }
    }
    if (depth_ > 0) Finish();  // the document was not closed
  }

 private:
  // ---- groups
  void OpenGroup() {
    skip_fallback_ = 0;
    if (depth_ >= kMaxDepth) {
      ++overflow_;
      return;
    }
    stack_.push_back(state_);
    ++depth_;
    pending_ignorable_ = false;
  }
  // False when the outermost group closed: the document ends there.
  bool CloseGroup() {
    skip_fallback_ = 0;
    if (overflow_ > 0) {
      --overflow_;
      return true;
    }
    if (depth_ == 0) return false;
    if (state_.destination == Destination::FontTable) EndFontEntry();
    FlushText();
    if (depth_ == 1) Finish();
    state_ = stack_.back();
    stack_.pop_back();
    --depth_;
    return depth_ > 0;
  }
  // The last paragraph and new text take the formats in force where the document ends.
  void Finish() {
    FlushText();
    doc_.SetParaFormat(doc_.ParagraphCount() - 1, state_.para);
    doc_.SetDefaultCharFormat(Resolved(state_.chars));
  }
  bool Dropping() const { return overflow_ > 0 || state_.destination == Destination::Skip; }

  // ---- control words and symbols
  void ControlSequence() {
    if (pos_ >= src_.size()) return;
    const char16_t c = src_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    char word[kMaxWordLength + 1] = {};
    int length = 0;
    bool too_long = false;
    while (pos_ < src_.size() && IsLetter(src_[pos_])) {
      if (length < kMaxWordLength)
        word[length++] = static_cast<char>(src_[pos_]);
      else
        too_long = true;
      ++pos_;
    }
    bool has_param = false;
    int param = 0;
    bool negative = false;
    if (pos_ < src_.size() && src_[pos_] == u'-' && pos_ + 1 < src_.size() &&
        IsDigit(src_[pos_ + 1])) {
      negative = true;
      ++pos_;
    }
    int64_t value = 0;
    int digits = 0;
    while (pos_ < src_.size() && IsDigit(src_[pos_])) {
      if (digits++ < kMaxDigits) value = value * 10 + (src_[pos_] - u'0');
      ++pos_;
      has_param = true;
    }
    if (has_param) {
      value = std::min<int64_t>(value, INT32_MAX);
      param = static_cast<int>(negative ? -value : value);
    }
    if (pos_ < src_.size() && src_[pos_] == u' ') ++pos_;
    if (!too_long) Word(word, has_param, param);
  }

  void ControlSymbol(char16_t c) {
    switch (c) {
      case u'\\':
      case u'{':
      case u'}':
        Character(c);
        break;
      case u'\'':
        Character(ReadHexByte());
        break;
      case u'~':
        Character(u'\u00A0');
        break;
      case u'_':
        Character(u'\u2011');
        break;
      case u'*':
        pending_ignorable_ = true;
        break;
      case u'\r':
      case u'\n':
        Word("par", false, 0);
        break;
      default:
        break;  // \- (optional hyphen) and unknown symbols show nothing
    }
  }

  char16_t ReadHexByte() {
    int value = 0;
    for (int i = 0; i < 2 && pos_ < src_.size(); ++i) {
      const int digit = HexDigit(src_[pos_]);
      if (digit < 0) break;
      value = value * 16 + digit;
      ++pos_;
    }
    return DecodeByte(static_cast<char16_t>(value));
  }

  void Word(const char* word, bool has_param, int param) {
    auto is = [word](const char* name) { return std::strcmp(word, name) == 0; };
    const bool on = !has_param || param != 0;
    if (pending_ignorable_) {
      pending_ignorable_ = false;
      // An ignorable destination we know is read; any other is skipped.
      state_.destination = Destination::Skip;
      return;
    }
    if (is("bin")) return SkipBinary(has_param ? param : 0);
    if (overflow_ > 0) return;
    if (is("fonttbl")) return SetDestination(Destination::FontTable);
    if (is("colortbl")) return SetDestination(Destination::ColorTable);
    if (is("pict") || is("object") || is("stylesheet") || is("info") || is("header") ||
        is("headerl") || is("headerr") || is("headerf") || is("footer") || is("footerl") ||
        is("footerr") || is("footerf") || is("footnote") || is("fldinst") || is("listtable") ||
        is("listoverridetable") || is("revtbl") || is("rsidtbl") || is("xmlnstbl") ||
        is("themedata") || is("datastore") || is("latentstyles") || is("filetbl"))
      return SetDestination(Destination::Skip);
    if (Dropping()) return;

    if (state_.destination == Destination::ColorTable) return ColorWord(word, param);
    if (state_.destination == Destination::FontTable) {
      if (is("f")) BeginFontEntry(param);
      if (is("fcharset")) font_charset_ = static_cast<uint8_t>(std::clamp(param, 0, 255));
      return;
    }
    if (is("ansicpg"))
      code_page_ = param;
    else if (is("deff"))
      default_font_number_ = param;
    else if (is("uc"))
      state_.unicode_skip = std::clamp(param, 0, kMaxUnicodeSkip);
    else if (is("u"))
      Unicode(param);
    else if (is("par"))
      EndParagraph();
    else if (is("line"))
      Character(kLineBreak);
    else if (is("tab"))
      Character(u'\t');
    else if (is("emdash"))
      Character(u'\u2014');
    else if (is("endash"))
      Character(u'\u2013');
    else if (is("bullet"))
      Character(u'\u2022');
    else if (is("lquote"))
      Character(u'\u2018');
    else if (is("rquote"))
      Character(u'\u2019');
    else if (is("ldblquote"))
      Character(u'\u201C');
    else if (is("rdblquote"))
      Character(u'\u201D');
    else if (is("plain"))
      Plain();
    else if (is("b"))
      SetStyle(fsBold, on);
    else if (is("i"))
      SetStyle(fsItalic, on);
    else if (is("ul"))
      SetStyle(fsUnderline, on);
    else if (is("ulnone"))
      SetStyle(fsUnderline, false);
    else if (is("strike"))
      SetStyle(fsStrikeOut, on);
    else if (is("v"))
      state_.chars.Hidden = on;
    else if (is("protect"))
      state_.chars.Protected = on;
    else if (is("f"))
      state_.chars.Font = FontIndex(param);
    else if (is("fs"))
      state_.chars.HalfPoints = std::clamp(has_param ? param : 24, 2, kMaxHalfPoints);
    else if (is("cf"))
      state_.chars.Color = ColorAt(param);
    else if (is("highlight") || is("cb"))
      state_.chars.BackColor = ColorAt(param);
    else if (is("pard"))
      state_.para = TParaFormat{};
    else if (is("ql") || is("qj"))
      state_.para.Alignment = TParaAlignment::Left;
    else if (is("qc"))
      state_.para.Alignment = TParaAlignment::Center;
    else if (is("qr"))
      state_.para.Alignment = TParaAlignment::Right;
    else if (is("li"))
      state_.para.LeftIndent = Indent(param);
    else if (is("ri"))
      state_.para.RightIndent = Indent(param);
    else if (is("fi"))
      state_.para.FirstIndent = Indent(param);
    else if (is("tx"))
      AddTab(param);
  }

  void SetDestination(Destination destination) {
    if (state_.destination != Destination::Skip) state_.destination = destination;
  }

  void SkipBinary(int count) {
    const size_t left = src_.size() - pos_;
    pos_ += std::min<size_t>(left, static_cast<size_t>(std::max(count, 0)));
  }

  // ---- characters
  void Character(char16_t c) {
    if (skip_fallback_ > 0) {
      --skip_fallback_;
      return;
    }
    if (Dropping()) return;
    if (state_.destination == Destination::FontTable) return FontNameCharacter(c);
    if (state_.destination == Destination::ColorTable) {
      if (c == u';') EndColorEntry();
      return;
    }
    if (c == 0 || c == u'\r' || c == u'\n') return;
    if (!(pending_.empty() || pending_format_ == state_.chars)) FlushText();
    pending_format_ = state_.chars;
    pending_.push_back(c);
  }

  void Unicode(int value) {
    if (value < 0) value += 65536;
    Character(static_cast<char16_t>(std::clamp(value, 0, 0xFFFF)));
    skip_fallback_ = state_.unicode_skip;
  }

  void EndParagraph() {
    if (Dropping() || state_.destination != Destination::Text) return;
    if (!(pending_.empty() || pending_format_ == state_.chars)) FlushText();
    pending_format_ = state_.chars;
    pending_.push_back(kParagraphEnd);
    FlushText();
    doc_.SetParaFormat(doc_.ParagraphCount() - 2, state_.para);
  }

  void FlushText() {
    if (pending_.empty()) return;
    doc_.Append(pending_, Resolved(pending_format_));
    pending_.clear();
  }

  char16_t DecodeByte(char16_t byte) const {
    if (byte < 0x80 || byte > 0xFF) return byte;
    return CodePageCharacter(code_page_, static_cast<uint8_t>(byte));
  }

  // ---- formats
  // Text without a font of its own is in the document's default font, which the font table
  // may name after the text's format was set.
  void Plain() {
    state_.chars = base_;
    state_.chars.Font = kDefaultFont;
  }
  TCharFormat Resolved(TCharFormat format) const {
    if (format.Font == kDefaultFont) format.Font = FontIndex(default_font_number_);
    return format;
  }
  void SetStyle(TFontStyle style, bool on) {
    if (on)
      state_.chars.Style << style;
    else
      state_.chars.Style >> style;
  }
  static int Indent(int twips) { return std::clamp(twips, -kMaxIndent, kMaxIndent); }
  void AddTab(int twips) {
    auto& tabs = state_.para.Tabs;
    if (twips <= 0 || twips > kMaxIndent || static_cast<int>(tabs.size()) >= kMaxTabs) return;
    tabs.insert(std::upper_bound(tabs.begin(), tabs.end(), twips), twips);
    tabs.erase(std::unique(tabs.begin(), tabs.end()), tabs.end());
  }

  // ---- font table
  void BeginFontEntry(int number) {
    EndFontEntry();
    font_number_ = number;
    font_charset_ = 0;
    font_name_.clear();
    in_font_ = true;
  }
  void FontNameCharacter(char16_t c) {
    if (!in_font_) return;
    if (c == u';') return EndFontEntry();
    if (font_name_.size() < 64) font_name_.push_back(c);
  }
  void EndFontEntry() {
    if (!in_font_) return;
    in_font_ = false;
    const String name = Trim(font_name_);
    if (name.empty() || static_cast<int>(fonts_.size()) >= kMaxFonts) return;
    const int index = doc_.AddFont({name, font_charset_});
    fonts_.push_back({font_number_, index});
  }
  int FontIndex(int number) const {
    for (const FontSlot& slot : fonts_) {
      if (slot.number == number) return slot.index;
    }
    return base_.Font;
  }

  // ---- colour table
  void ColorWord(const char* word, int param) {
    const uint8_t value = static_cast<uint8_t>(std::clamp(param, 0, 255));
    if (std::strcmp(word, "red") == 0) red_ = value, color_set_ = true;
    if (std::strcmp(word, "green") == 0) green_ = value, color_set_ = true;
    if (std::strcmp(word, "blue") == 0) blue_ = value, color_set_ = true;
  }
  void EndColorEntry() {
    if (static_cast<int>(colors_.size()) < kMaxColors)
      colors_.push_back(color_set_ ? RGB(red_, green_, blue_) : clNone);
    red_ = green_ = blue_ = 0;
    color_set_ = false;
  }
  TColor ColorAt(int index) const {
    if (index <= 0 || index >= static_cast<int>(colors_.size())) return clNone;
    return colors_[index];
  }

  static bool IsLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
  static bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
  static int HexDigit(char16_t c) {
    if (IsDigit(c)) return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
  }

  std::u16string_view src_;
  size_t pos_ = 0;
  bool raw_;
  TRichDocument& doc_;
  TCharFormat base_;
  GroupState state_;
  std::vector<GroupState> stack_;
  int depth_ = 0;
  int overflow_ = 0;
  bool pending_ignorable_ = false;
  int skip_fallback_ = 0;
  int code_page_ = 1252;
  int default_font_number_ = 0;
  String pending_;
  TCharFormat pending_format_;

  std::vector<FontSlot> fonts_;
  bool in_font_ = false;
  int font_number_ = 0;
  uint8_t font_charset_ = 0;
  String font_name_;

  std::vector<TColor> colors_;
  uint8_t red_ = 0, green_ = 0, blue_ = 0;
  bool color_set_ = false;
};

std::span<const uint8_t> WithoutUtf8Mark(std::span<const uint8_t> bytes) {
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    return bytes.subspan(3);
  return bytes;
}

}  // namespace

bool IsRichText(std::span<const uint8_t> bytes) {
  bytes = WithoutUtf8Mark(bytes);
  static constexpr char kOpening[] = "{\\rtf";
  return bytes.size() >= 5 && std::equal(bytes.begin(), bytes.begin() + 5, kOpening);
}

bool IsRichText(StringView text) {
  return text.starts_with(u"{\\rtf");
}

void ReadRichText(std::span<const uint8_t> bytes, const TCharFormat& base, TRichDocument& doc) {
  const bool marked = bytes.size() != WithoutUtf8Mark(bytes).size();
  if (marked) return ReadRichText(DecodeText(bytes, nullptr), base, doc);
  const String units(bytes.begin(), bytes.end());
  RtfReader(units, true, base, doc).Run();
}

void ReadRichText(StringView text, const TCharFormat& base, TRichDocument& doc) {
  RtfReader(text, false, base, doc).Run();
}

void ReadPlainText(StringView text, const TCharFormat& base, TRichDocument& doc) {
  doc.Clear();
  String normal;
  normal.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    normal.push_back(text[i] == u'\n' ? kParagraphEnd : text[i]);
  }
  doc.Append(normal, base);
  doc.SetDefaultCharFormat(base);
}

}  // namespace vcl::rich
