/*
 * Reads RTF into a TRichDocument in one pass. Run scans the source; each brace pushes or pops a
 * GroupState that holds the character and paragraph formats and the current destination. Control
 * words change that state or switch the destination, and body text is buffered in pending_ and
 * appended in runs of one format. The font and colour tables, pictures, HYPERLINK fields and table
 * rows each keep their own reader state, which is finished when their group closes or the row
 * ends. Byte input is mapped through the code page of the current font or of the document.
 */
#include "platform/richtext/rtf_reader.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/base/encoding.h"
#include "platform/richtext/code_page.h"

namespace vcl::rich {
namespace {

// Groups opened beyond this depth are only counted in overflow_, so their closing braces still
// balance.
constexpr int kMaxDepth = 200;      // deeper groups are read but their text is dropped
// A longer word is dropped entirely, but its letters, parameter and delimiting space are still
// consumed.
constexpr int kMaxWordLength = 32;  // longer control words are ignored
// Worked example: "\fs99999999999" keeps the first 10 digits, 9999999999, which is then clamped to
// INT32_MAX.
constexpr int kMaxDigits = 10;      // further digits are read and dropped
constexpr int kMaxFonts = 1000;
constexpr int kMaxColors = 1000;
constexpr int kMaxTabs = 64;
constexpr int kMaxUnicodeSkip = 16;
constexpr int kMaxIndent = 31680;  // 22 inches, in twips
constexpr int kMaxHalfPoints = 3276;
constexpr int kDefaultFont = -1;
constexpr int kMaxCells = 64;        // further \cellx of a row are ignored
constexpr int kMaxCellNumber = 255;  // cells beyond it share its number
constexpr int kMaxFieldInstruction = 512;
constexpr int kMaxPictureScale = 1000;  // percent
constexpr int kMaxNesting = 16;         // \itap
// EndRow replaces this mark with the row's index once the row's definition is known.
constexpr int kPendingRow = -2;         // a table paragraph whose row has not ended yet

// The markers around a link in the text, all hidden: opening, text, closing with its address.
constexpr char16_t kLinkOpen[] = u"\x01HR\x02";
constexpr char16_t kLinkCloseStart[] = u"\x01/HR:";

enum class Destination { Text, FontTable, ColorTable, Picture, FieldInstruction, Skip };

// A copy is pushed at each opening brace and restored at the matching closing one, so formats set
// inside a group end with it.
struct GroupState {
  TCharFormat chars;
  TParaFormat para;
  Destination destination = Destination::Text;
  int unicode_skip = 1;
  int font_number = kDefaultFont;  // chooses the code page of "\'hh" with its \fcharset
  bool in_table = false;
  int nesting = 1;
};

// Maps an RTF font number to its index in the document's font table, together with the code page
// of its \fcharset.
struct FontSlot {
  int number;
  int index;
  int code_page;  // 0: the document's
};

struct PictureState {
  TRichPicture picture;
  int pixels_wide = 0, pixels_high = 0;  // \picw, \pich
  int goal_wide = 0, goal_high = 0;      // \picwgoal, \pichgoal
  int scale_x = 100, scale_y = 100;
  // -1 while no hex digit is waiting for its partner.
  int high_nibble = -1;
};

class RtfReader {
 public:
  RtfReader(std::u16string_view source, bool raw_bytes, const TCharFormat& base, TRichDocument& doc)
      : src_(source), raw_(raw_bytes), doc_(doc) {
    // Any earlier content of doc is discarded before reading starts.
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
        // Bare line ends in the source are formatting only and never text.
        continue;
      } else if (raw_) {
        // In raw mode each unit is one byte of the source and goes through the code page.
        Byte(c);
      } else {
        Character(c);
      }
    }
    // A source that ends without its closing brace still gets its last paragraph's format and
    // default character format set.
    if (depth_ > 0) Finish();  // the document was not closed
  }

 private:
  // ---- groups
  void OpenGroup() {
    // A brace cancels any pending Unicode fallback and any lead byte still waiting for its trail.
    skip_fallback_ = 0;
    lead_byte_ = -1;
    if (depth_ >= kMaxDepth) {
      ++overflow_;
      return;
    }
    stack_.push_back(state_);
    ++depth_;
    // A \* applies only to the first control word after its brace.
    pending_ignorable_ = false;
  }
  // False when the outermost group closed: the document ends there.
  bool CloseGroup() {
    skip_fallback_ = 0;
    lead_byte_ = -1;
    // A group past the depth limit pushed no state, so closing it only lowers the count.
    if (overflow_ > 0) {
      --overflow_;
      return true;
    }
    // A closing brace with no group open ends reading.
    if (depth_ == 0) return false;
    // The font entry, picture and field are finished before the state pops, because they read the
    // state of the group that is closing.
    if (state_.destination == Destination::FontTable) EndFontEntry();
    if (depth_ == picture_depth_) EndPicture();
    if (depth_ == field_depth_) EndField();
    FlushText();
    // Closing the outermost group is the end of the document.
    if (depth_ == 1) Finish();
    state_ = stack_.back();
    stack_.pop_back();
    --depth_;
    return depth_ > 0;
  }
  // The last paragraph and new text take the formats in force where the document ends.
  void Finish() {
    FlushText();
    if (row_open_) EndRow();
    // The last paragraph is the one still open, without a paragraph end.
    doc_.SetParaFormat(doc_.ParagraphCount() - 1, state_.para);
    doc_.SetDefaultCharFormat(Resolved(state_.chars));
  }
  // True inside a group past the depth limit or inside a skipped destination.
  bool Dropping() const { return overflow_ > 0 || state_.destination == Destination::Skip; }

  // ---- control words and symbols
  void ControlSequence() {
    // A backslash at the very end of the source is ignored.
    if (pos_ >= src_.size()) return;
    const char16_t c = src_[pos_];
    if (!IsLetter(c)) {
      ++pos_;
      ControlSymbol(c);
      return;
    }
    // The buffer is zero-filled, so the word stays terminated at any length up to the limit.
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
    // A minus sign counts as a sign only when a digit follows it.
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
    // One space after a control word is its delimiter and is not text.
    if (pos_ < src_.size() && src_[pos_] == u' ') ++pos_;
    if (!too_long) Word(word, has_param, param);
  }

  void ControlSymbol(char16_t c) {
    switch (c) {
      case u'\\':
      case u'{':
      case u'}':
        // After a lead byte, an escaped "\\" (or brace) is the trail byte of its character.
        if (lead_byte_ >= 0)
          Byte(c);
        else
          Character(c);
        break;
      case u'\'':
        // Reads up to two hex digits. A non-hex character ends the value early, so "\'4g" gives 4.
        Byte(ReadHexByte());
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
        // A backslash before a line end acts as \par.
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
    return static_cast<char16_t>(value);
  }

  void Word(const char* word, bool has_param, int param) {
    auto is = [word](const char* name) { return std::strcmp(word, name) == 0; };
    // "\b" and "\b1" switch a toggle on, and "\b0" switches it off.
    const bool on = !has_param || param != 0;
    // Any control word cancels a lead byte still waiting for its trail.
    lead_byte_ = -1;
    // Destinations read although marked ignorable: a picture's preferred form and a field's
    // instruction.
    if (is("shppict")) {
      pending_ignorable_ = false;
      return;
    }
    // \fldinst is read even after \*, unless the group is already being dropped.
    if (is("fldinst") && !Dropping()) {
      pending_ignorable_ = false;
      field_instruction_.clear();
      return SetDestination(Destination::FieldInstruction);
    }
    if (pending_ignorable_) {
      pending_ignorable_ = false;
      // An ignorable destination we know is read; any other is skipped.
      state_.destination = Destination::Skip;
      return;
    }
    // \bin is handled before the overflow check, so binary data is always consumed and never
    // parsed as RTF.
    if (is("bin")) return SkipBinary(has_param ? param : 0);
    if (overflow_ > 0) return;
    if (is("fonttbl")) return SetDestination(Destination::FontTable);
    if (is("colortbl")) return SetDestination(Destination::ColorTable);
    if (is("pict")) return BeginPicture();
    if (is("nonshppict") || is("nonesttables") || is("object") || is("stylesheet") || is("info") ||
        is("header") || is("headerl") || is("headerr") || is("headerf") || is("footer") ||
        is("footerl") || is("footerr") || is("footerf") || is("footnote") || is("listtable") ||
        is("listoverridetable") || is("revtbl") || is("rsidtbl") || is("xmlnstbl") ||
        is("themedata") || is("datastore") || is("latentstyles") || is("filetbl"))
      return SetDestination(Destination::Skip);
    if (Dropping()) return;

    // Inside a table destination, only that table's words are read. Inside a field instruction,
    // control words are ignored.
    if (state_.destination == Destination::ColorTable) return ColorWord(word, param);
    if (state_.destination == Destination::Picture) return PictureWord(word, has_param, param);
    if (state_.destination == Destination::FieldInstruction) return;
    if (state_.destination == Destination::FontTable) {
      if (is("f")) BeginFontEntry(param);
      if (is("fcharset")) font_charset_ = static_cast<uint8_t>(std::clamp(param, 0, 255));
      if (is("u")) Unicode(param);
      if (is("uc")) state_.unicode_skip = std::clamp(param, 0, kMaxUnicodeSkip);
      return;
    }
    // Format and table words are tried first; the chain below handles the rest.
    if (FormatWord(word, has_param, param, on) || TableWord(word, has_param, param)) return;
    if (is("ansicpg"))
      code_page_ = param;
    else if (is("mac"))
      code_page_ = 10000;
    else if (is("pc"))
      code_page_ = 437;
    else if (is("pca"))
      code_page_ = 850;
    else if (is("field"))
      BeginField();
    else if (is("fldrslt"))
      FieldResult();
    else if (is("deff"))
      default_font_number_ = param;
    else if (is("uc"))
      state_.unicode_skip = std::clamp(param, 0, kMaxUnicodeSkip);
    else if (is("u"))
      Unicode(param);
    else if (is("par") || is("page") || is("sect"))
      EndParagraph();
    else if (is("emspace"))
      Character(u'\u2003');
    else if (is("enspace"))
      Character(u'\u2002');
    else if (is("qmspace"))
      Character(u'\u2005');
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
      Underline(TUnderlineKind::Single, on);
    else if (is("ulnone"))
      Underline(TUnderlineKind::Single, false);
    else if (is("ulw"))
      Underline(TUnderlineKind::Words, on);
    else if (is("uld") || is("uldash") || is("uldashd") || is("uldashdd"))
      Underline(TUnderlineKind::Dotted, on);
    else if (is("uldb"))
      Underline(TUnderlineKind::Double, on);
    else if (is("ulwave") || is("ulhwave") || is("ululdbwave"))
      Underline(TUnderlineKind::Wave, on);
    else if (is("ulth") || is("ulthd") || is("ulthdash") || is("ulthldash"))
      Underline(TUnderlineKind::Single, on);
    else if (is("strike"))
      SetStyle(fsStrikeOut, on);
    else if (is("v") || is("deleted"))
      state_.chars.Hidden = on;
    else if (is("protect"))
      state_.chars.Protected = on;
    else if (is("f")) {
      // The document font index is resolved now. The RTF number is kept so that CodePage can find
      // the font's charset later.
      state_.chars.Font = FontIndex(param);
      state_.font_number = param;
    } else if (is("fs"))
      state_.chars.HalfPoints = std::clamp(has_param ? param : 24, 2, kMaxHalfPoints);
    else if (is("cf"))
      state_.chars.Color = ColorAt(param);
    else if (is("highlight") || is("cb"))
      state_.chars.BackColor = ColorAt(param);
    else if (is("pard")) {
      // \pard also takes the paragraph out of any table.
      state_.para = TParaFormat{};
      state_.in_table = false;
      state_.nesting = 1;
    } else if (is("ql") || is("qj"))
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
    // Once a group is skipped, no later word inside it can turn reading back on.
    if (state_.destination != Destination::Skip) state_.destination = destination;
  }

  // Binary data: a picture's bytes, else skipped.
  void SkipBinary(int count) {
    // The count is held between 0 and the source left, so a large or negative \bin cannot run past
    // the end.
    const size_t left = src_.size() - pos_;
    const size_t n = std::min<size_t>(left, static_cast<size_t>(std::max(count, 0)));
    if (state_.destination == Destination::Picture && overflow_ == 0) {
      // Each unit is cut to one byte. The data is kept only for a picture and skipped anywhere
      // else.
      for (size_t i = 0; i < n; ++i)
        picture_.picture.Bytes.push_back(static_cast<uint8_t>(src_[pos_ + i]));
    }
    pos_ += n;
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
    if (state_.destination == Destination::Picture) return PictureCharacter(c);
    if (state_.destination == Destination::FieldInstruction) {
      if (static_cast<int>(field_instruction_.size()) < kMaxFieldInstruction)
        field_instruction_.push_back(c);
      return;
    }
    // Object characters come only from pictures (EndPicture), never from text.
    if (c == 0 || c == u'\r' || c == u'\n' || c == kObjectCharacter) return;
    // Pending text is flushed when the format changes, so each Append receives one run of one
    // format.
    if (!(pending_.empty() || pending_format_ == state_.chars)) FlushText();
    pending_format_ = state_.chars;
    pending_.push_back(c);
  }

  void Unicode(int value) {
    if (value < 0) value += 65536;
    Character(static_cast<char16_t>(std::clamp(value, 0, 0xFFFF)));
    skip_fallback_ = state_.unicode_skip;
  }

  // Ends a paragraph; inside a table (or ending a cell) it belongs to the current cell.
  void EndParagraph(bool ends_cell = false) {
    if (Dropping() || state_.destination != Destination::Text) return;
    if (!(pending_.empty() || pending_format_ == state_.chars)) FlushText();
    pending_format_ = state_.chars;
    // A paragraph end never carries a picture index.
    pending_format_.Picture = -1;
    pending_.push_back(kParagraphEnd);
    FlushText();
    TParaFormat para = state_.para;
    // After its end is appended, the finished paragraph is second to last; the last is the new
    // open one.
    const int paragraph = doc_.ParagraphCount() - 2;
    // Table paragraphs get kPendingRow and the current cell number until EndRow assigns the real
    // row.
    if (state_.in_table || ends_cell) {
      para.Row = kPendingRow;
      para.Cell = cell_;
      if (!row_open_) {
        row_open_ = true;
        row_first_paragraph_ = paragraph;
      }
    }
    doc_.SetParaFormat(paragraph, para);
  }

  void FlushText() {
    if (pending_.empty()) return;
    doc_.Append(pending_, Resolved(pending_format_));
    pending_.clear();
  }

  // A byte of text in the code page of the current font, or of the document. A lead byte of
  // a double-byte page waits for its trail, whatever escape brings it.
  void Byte(char16_t unit) {
    // A unit above 0xFF cannot be a byte, so it is taken as a character as it stands.
    if (unit > 0xFF) return Character(unit);
    const auto byte = static_cast<uint8_t>(unit);
    if (skip_fallback_ > 0) {
      --skip_fallback_;
      return;
    }
    // A font's name is in the font's own page.
    const bool naming = state_.destination == Destination::FontTable;
    const int page =
        naming && CharsetCodePage(font_charset_) != 0 ? CharsetCodePage(font_charset_) : CodePage();
    if (lead_byte_ >= 0) {
      const auto lead = static_cast<uint8_t>(lead_byte_);
      lead_byte_ = -1;
      // The trail byte completes the character, whatever escape or raw byte brought it.
      return Character(DoubleByteCharacter(page, lead, byte));
    }
    // A lead byte waits only in body text or a font name. Elsewhere, such as picture data, the
    // byte is used alone.
    if (IsLeadByte(page, byte) && !Dropping() &&
        (state_.destination == Destination::Text || naming)) {
      lead_byte_ = byte;
      return;
    }
    // Bytes below 0x80 are taken as they are, without the code page.
    Character(byte < 0x80 ? byte : CodePageCharacter(page, byte));
  }
  int CodePage() {
    const int number =
        state_.font_number == kDefaultFont ? default_font_number_ : state_.font_number;
    // The lookup is recomputed only when the font number or the size of the font table changes.
    if (number != cached_font_number_ || fonts_.size() != cached_font_count_) {
      cached_font_number_ = number;
      cached_font_count_ = fonts_.size();
      cached_page_ = 0;
      for (const FontSlot& slot : fonts_) {
        if (slot.number == number) {
          cached_page_ = slot.code_page;
          break;
        }
      }
    }
    // A page of 0 means the font named no charset, so the document's code page is used.
    return cached_page_ != 0 ? cached_page_ : code_page_;
  }

  // ---- formats
  // Text without a font of its own is in the document's default font, which the font table
  // may name after the text's format was set.
  void Plain() {
    // The format starts from base, with the font left unresolved until the text is appended.
    state_.chars = base_;
    state_.chars.Font = kDefaultFont;
    state_.font_number = kDefaultFont;
  }
  TCharFormat Resolved(TCharFormat format) const {
    if (format.Font == kDefaultFont) format.Font = FontIndex(default_font_number_);
    return format;
  }
  void Underline(TUnderlineKind kind, bool on) {
    SetStyle(fsUnderline, on);
    state_.chars.Underline = on ? kind : TUnderlineKind::Single;
  }

  // Sub- and superscript, raised and lowered text, capitals. True when word was one of them.
  bool FormatWord(const char* word, bool has_param, int param, bool on) {
    auto is = [word](const char* name) { return std::strcmp(word, name) == 0; };
    TCharFormat& chars = state_.chars;
    if (is("super"))
      chars.Position = TVerticalPosition::Superscript;
    else if (is("sub"))
      chars.Position = TVerticalPosition::Subscript;
    else if (is("nosupersub")) {
      chars.Position = TVerticalPosition::Normal;
      chars.Raise = 0;
    } else if (is("up"))
      chars.Raise = std::clamp(has_param ? param : 6, 0, kMaxHalfPoints);
    else if (is("dn"))
      chars.Raise = -std::clamp(has_param ? param : 6, 0, kMaxHalfPoints);
    else if (is("caps"))
      chars.Caps = on;
    else if (is("scaps"))
      chars.SmallCaps = on;
    else if (is("sb"))
      state_.para.SpaceBefore = std::clamp(param, 0, kMaxIndent);
    else if (is("sa"))
      state_.para.SpaceAfter = std::clamp(param, 0, kMaxIndent);
    else if (is("sl"))
      state_.para.LineSpacing = Indent(param);
    else if (is("slmult"))
      state_.para.LineMultiple = on;
    else
      return false;
    return true;
  }

  // ---- tables: a row's definition (\trowd, \cellx and the cell borders) is taken when the
  // row ends, since nested rows and some writers give it after the cells' text.
  bool TableWord(const char* word, bool has_param, int param) {
    auto is = [word](const char* name) { return std::strcmp(word, name) == 0; };
    if (is("trowd")) {
      // A new row definition clears the cells and the borders gathered so far.
      row_def_ = TTableRow{};
      cell_borders_ = 0;
    } else if (is("trleft")) {
      row_def_.Left = Indent(param);
    } else if (is("trgaph")) {
      row_def_.Gap = std::clamp(param, 0, kMaxIndent);
    } else if (is("clbrdrl") || is("clbrdrt") || is("clbrdrr") || is("clbrdrb")) {
      // The side is remembered so that a following \brdrnone or \brdrnil removes just that side.
      last_border_ = is("clbrdrl")   ? cbLeft
                     : is("clbrdrt") ? cbTop
                     : is("clbrdrr") ? cbRight
                                     : cbBottom;
      cell_borders_ |= last_border_;
    } else if (is("brdrnone") || is("brdrnil")) {
      cell_borders_ &= static_cast<uint8_t>(~last_border_);
    } else if (is("cellx")) {
      if (static_cast<int>(row_def_.Cells.size()) < kMaxCells)
        row_def_.Cells.push_back({std::clamp(param, 0, kMaxIndent), cell_borders_});
      // Borders gathered before a \cellx belong to that cell only.
      cell_borders_ = 0;
      last_border_ = 0;
    } else if (is("intbl")) {
      state_.in_table = true;
    } else if (is("itap")) {
      // \itap0 puts the paragraph outside any table.
      state_.nesting = std::clamp(has_param ? param : 1, 0, kMaxNesting);
      state_.in_table = state_.nesting > 0;
    } else if (is("cell")) {
      // A cell of a nested table is a paragraph of the enclosing cell.
      if (state_.nesting > 1) {
        EndParagraph(true);
      } else {
        EndParagraph(true);
        // The cell number stops at kMaxCellNumber, so any extra cells share it.
        cell_ = std::min(cell_ + 1, kMaxCellNumber);
      }
    } else if (is("nestcell")) {
      EndParagraph(true);
    } else if (is("row")) {
      // Only a top-level \row ends a row.
      if (state_.nesting <= 1) EndRow();
    } else {
      return false;
    }
    return true;
  }
  void EndRow() {
    FlushText();
    // The cell count goes back to 0 even when no table paragraph was seen.
    cell_ = 0;
    if (!row_open_) return;
    row_open_ = false;
    // Rows of one definition share it.
    const auto& rows = doc_.Rows();
    // Only the previous row is compared. Consecutive rows with an equal definition share one entry
    // in the document.
    const int row = !rows.empty() && rows.back() == row_def_ ? static_cast<int>(rows.size()) - 1
                                                             : doc_.AddRow(row_def_);
    int last = -1;
    // Every paragraph still marked pending since the row's first paragraph gets the row index. The
    // last of them ends the row.
    for (int p = row_first_paragraph_; p < doc_.ParagraphCount(); ++p) {
      if (doc_.ParaFormat(p).Row != kPendingRow) continue;
      TParaFormat para = doc_.ParaFormat(p);
      para.Row = row;
      doc_.SetParaFormat(p, para);
      last = p;
    }
    if (last >= 0) {
      TParaFormat para = doc_.ParaFormat(last);
      para.RowEnd = true;
      doc_.SetParaFormat(last, para);
    }
  }

  // ---- pictures: the data is kept as it came and decoded when drawn.
  void BeginPicture() {
    // Pictures are read only in body text; a \pict anywhere else is skipped.
    if (Dropping() || state_.destination != Destination::Text)
      return SetDestination(Destination::Skip);
    FlushText();
    picture_ = PictureState{};
    // The depth lets CloseGroup recognise the closing brace of the picture's group.
    picture_depth_ = depth_;
    state_.destination = Destination::Picture;
  }
  void PictureWord(const char* word, bool has_param, int param) {
    auto is = [word](const char* name) { return std::strcmp(word, name) == 0; };
    TRichPicture& picture = picture_.picture;
    // A mapping mode belongs to a metafile only: a later kind word drops it.
    if (is("pngblip") || is("jpegblip") || is("emfblip") || is("dibitmap") || is("wbitmap"))
      picture.MapMode = 8;
    // Size words are held between 0 and 1<<20.
    const int size = std::clamp(param, 0, 1 << 20);
    if (is("pngblip"))
      picture.Kind = TPictureKind::Png;
    else if (is("jpegblip"))
      picture.Kind = TPictureKind::Jpeg;
    else if (is("wmetafile")) {
      picture.Kind = TPictureKind::Metafile;
      picture.MapMode = has_param ? std::clamp(param, 0, 16) : 8;
    } else if (is("emfblip"))
      picture.Kind = TPictureKind::Enhanced;
    else if (is("dibitmap") || is("wbitmap"))
      picture.Kind = TPictureKind::Bitmap;
    else if (is("picw"))
      picture_.pixels_wide = size;
    else if (is("pich"))
      picture_.pixels_high = size;
    else if (is("picwgoal"))
      picture_.goal_wide = size;
    else if (is("pichgoal"))
      picture_.goal_high = size;
    else if (is("picscalex"))
      picture_.scale_x = std::clamp(param, 1, kMaxPictureScale);
    else if (is("picscaley"))
      picture_.scale_y = std::clamp(param, 1, kMaxPictureScale);
  }
  void PictureCharacter(char16_t c) {
    const int digit = HexDigit(c);
    if (digit < 0) return;
    // Two hex digits make one byte. Other characters are skipped, and an odd final digit is
    // dropped.
    if (picture_.high_nibble < 0) {
      picture_.high_nibble = digit;
      return;
    }
    picture_.picture.Bytes.push_back(static_cast<uint8_t>(picture_.high_nibble * 16 + digit));
    picture_.high_nibble = -1;
  }
  // The size to show: the goal in twips, else the picture's own (pixels for the packed
  // kinds, hundredths of a millimetre for metafiles), scaled.
  void EndPicture() {
    picture_depth_ = -1;
    TRichPicture& picture = picture_.picture;
    const bool metric =
        picture.Kind == TPictureKind::Metafile || picture.Kind == TPictureKind::Enhanced;
    auto own = [metric](int size) {
      // Worked example: a metafile of 2540 hundredths of a millimetre gives 1440 twips, and 96
      // pixels of a packed picture also give 1440 twips.
      return metric ? static_cast<int>(int64_t{size} * kTwipsPerInch / 2540) : size * 15;
    };
    auto scaled = [](int64_t twips, int percent) {
      // Worked example: a goal of 1440 twips at 50 percent gives 720. The result is held between 0
      // and kMaxIndent.
      return static_cast<int>(std::clamp<int64_t>(twips * percent / 100, 0, kMaxIndent));
    };
    picture.Width = scaled(picture_.goal_wide > 0 ? picture_.goal_wide : own(picture_.pixels_wide),
                           picture_.scale_x);
    picture.Height = scaled(picture_.goal_high > 0 ? picture_.goal_high : own(picture_.pixels_high),
                            picture_.scale_y);
    // The object character takes the format that was in force just before the picture's group
    // opened.
    TCharFormat format = Resolved(stack_.back().chars);
    format.Picture = doc_.AddPicture(std::move(picture));
    doc_.Append(String(1, kObjectCharacter), format);
    picture_ = PictureState{};
  }

  // ---- fields: a HYPERLINK field's result becomes a link, its target hidden behind it.
  void BeginField() {
    // Only the outermost field is tracked; nested fields change nothing here.
    if (field_depth_ < 0) {
      field_depth_ = depth_;
      link_target_.clear();
      link_open_ = false;
    }
  }
  void FieldResult() {
    // A field gets at most one link, and only when its instruction parses.
    if (field_depth_ < 0 || link_open_) return;
    if (!ParseHyperlink(field_instruction_, link_target_, link_internal_)) return;
    HiddenText(kLinkOpen);
    link_open_ = true;
  }
  void EndField() {
    field_depth_ = -1;
    if (!link_open_) return;
    link_open_ = false;
    // The closing marker carries the link's kind and its target.
    HiddenText(String(kLinkCloseStart) + (link_internal_ ? u"LNK=" : u"URL=") + link_target_ +
               u'\x02');
  }
  // HYPERLINK "target", or HYPERLINK \l "bookmark" for a place in the document.
  static bool ParseHyperlink(StringView instruction, String& target, bool& internal) {
    const String text = Trim(instruction);
    // The keyword is matched without regard to case.
    if (text.size() < 9 || UpperCase(StringView(text).substr(0, 9)) != u"HYPERLINK") return false;
    // A \l anywhere in the instruction makes the link point to a place in the document.
    internal = text.find(u"\\l") != String::npos;
    const size_t open = text.find(u'"');
    const size_t close = open == String::npos ? open : text.find(u'"', open + 1);
    // With no quoted target, the rest of the instruction after the keyword is used, trimmed.
    target = close == String::npos ? Trim(StringView(text).substr(9))
                                   : text.substr(open + 1, close - open - 1);
    // Control characters are removed from the target, so it cannot contain the units that make up
    // the markers.
    std::erase_if(target, [](char16_t c) { return c < 0x20; });
    return !target.empty();
  }
  void HiddenText(StringView text) {
    if (Dropping()) return;
    const Destination destination = state_.destination;
    const TCharFormat saved = state_.chars;
    state_.destination = Destination::Text;
    state_.chars.Hidden = true;
    // The fallback count is cleared so that none of the marker's characters is skipped.
    skip_fallback_ = 0;
    for (char16_t c : text) Character(c);
    state_.chars = saved;
    state_.destination = destination;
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
    // Only positions from 1 to kMaxIndent twips are taken, and no more than kMaxTabs of them. The
    // list stays sorted without duplicates.
    if (twips <= 0 || twips > kMaxIndent || static_cast<int>(tabs.size()) >= kMaxTabs) return;
    tabs.insert(std::upper_bound(tabs.begin(), tabs.end(), twips), twips);
    tabs.erase(std::unique(tabs.begin(), tabs.end()), tabs.end());
  }

  // ---- font table
  void BeginFontEntry(int number) {
    // A new \f ends the previous font entry even without its semicolon.
    EndFontEntry();
    font_number_ = number;
    font_charset_ = 0;
    font_name_.clear();
    in_font_ = true;
  }
  void FontNameCharacter(char16_t c) {
    if (!in_font_) return;
    if (c == u';') return EndFontEntry();
    // Font names are cut at 64 units.
    if (font_name_.size() < 64) font_name_.push_back(c);
  }
  void EndFontEntry() {
    if (!in_font_) return;
    in_font_ = false;
    const String name = Trim(font_name_);
    // An entry without a name is not added, so its number resolves to base's font.
    if (name.empty() || static_cast<int>(fonts_.size()) >= kMaxFonts) return;
    const int index = doc_.AddFont({name, font_charset_});
    fonts_.push_back({font_number_, index, CharsetCodePage(font_charset_)});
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
    // An entry with no component set gives clNone, the automatic colour.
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
  int code_page_ = kDefaultCodePage;
  int lead_byte_ = -1;
  int cached_font_number_ = INT32_MIN;
  size_t cached_font_count_ = 0;
  int cached_page_ = 0;

  TTableRow row_def_;
  uint8_t cell_borders_ = 0;
  uint8_t last_border_ = 0;
  int cell_ = 0;
  bool row_open_ = false;
  int row_first_paragraph_ = 0;

  PictureState picture_;
  int picture_depth_ = -1;

  int field_depth_ = -1;
  String field_instruction_;
  String link_target_;
  bool link_internal_ = false;
  bool link_open_ = false;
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
  // These three bytes are the UTF-8 byte order mark.
  if (bytes.size() >= 3 && bytes[0] == 0xEF && bytes[1] == 0xBB && bytes[2] == 0xBF)
    return bytes.subspan(3);
  return bytes;
}

}  // namespace

bool IsRichText(std::span<const uint8_t> bytes) {
  bytes = WithoutUtf8Mark(bytes);
  static constexpr char kOpening[] = "{\\rtf";
  // The match is exact and case-sensitive, after any UTF-8 mark.
  return bytes.size() >= 5 && std::equal(bytes.begin(), bytes.begin() + 5, kOpening);
}

bool IsRichText(StringView text) {
  return text.starts_with(u"{\\rtf");
}

void ReadRichText(std::span<const uint8_t> bytes, const TCharFormat& base, TRichDocument& doc) {
  const bool marked = bytes.size() != WithoutUtf8Mark(bytes).size();
  // Marked input is decoded to text and then read as text.
  if (marked) return ReadRichText(DecodeText(bytes, nullptr), base, doc);
  // Unmarked input is widened one byte per unit and read in raw mode.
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
    // A CR LF pair becomes one paragraph end, and so does a lone CR or a lone LF.
    if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
    normal.push_back(text[i] == u'\n' ? kParagraphEnd : text[i]);
  }
  doc.Append(normal, base);
  // New text typed into the document takes base.
  doc.SetDefaultCharFormat(base);
}

}  // namespace vcl::rich
