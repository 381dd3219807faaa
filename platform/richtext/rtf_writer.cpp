/*
 * Turns a rich document into RTF text. WriteRichText builds a one-use RtfWriter whose Run first
 * collects the colours the characters use, then writes the header, the font and colour tables, and
 * each paragraph in order. While a paragraph is written, the writer remembers the last character
 * format it emitted, so formatting words appear only when the format changes. A table row's
 * definition is written before the first paragraph of that row, and the paragraph mark that closes
 * a cell is written as a cell end instead. Characters outside ASCII are written as Windows-1252
 * byte escapes where the font allows it, and otherwise as Unicode escapes.
 */
#include "platform/richtext/rtf_writer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "platform/richtext/code_page.h"

namespace vcl::rich {
namespace {

class RtfWriter {
 public:
  explicit RtfWriter(const TRichDocument& doc) : doc_(doc) {}

  std::string Run() {
    CollectColors();
    out_ = "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1";
    WriteFontTable();
    WriteColorTable();
    out_ += '\n';
    for (int p = 0; p < doc_.ParagraphCount(); ++p) WriteParagraph(p);
    out_ += "}\n";
    return std::move(out_);
  }

 private:
  // Colours are numbered in the order they first appear across the text. Each colour is listed
  // once, and clNone is never listed.
  void CollectColors() {
    auto add = [this](TColor color) {
      if (color != clNone && std::find(colors_.begin(), colors_.end(), color) == colors_.end())
        colors_.push_back(color);
    };
    for (int i = 0; i < doc_.Length(); ++i) {
      add(doc_.CharFormat(i).Color);
      add(doc_.CharFormat(i).BackColor);
    }
  }
  // The result is the index plus one because colour-table entry 0 is the empty entry written by
  // the lone ";" in WriteColorTable. For example, with colors_ {red, blue}, blue gets 2 and clNone
  // gets 0.
  int ColorNumber(TColor color) const {
    if (color == clNone) return 0;
    return static_cast<int>(std::find(colors_.begin(), colors_.end(), color) - colors_.begin()) + 1;
  }

  void WriteFontTable() {
    out_ += "{\\fonttbl";
    const auto& fonts = doc_.Fonts();
    // Font index i is written as \fi, which matches the number WriteFormat writes from
    // TCharFormat::Font.
    for (size_t i = 0; i < fonts.size(); ++i) {
      out_ +=
          "{\\f" + std::to_string(i) + "\\fnil\\fcharset" + std::to_string(fonts[i].Charset) + ' ';
      // The name ends at ";", so it cannot hold one; braces and backslashes are escaped.
      String name = fonts[i].Name;
      std::erase(name, u';');
      WriteText(name, false);
      out_ += ";}";
    }
    out_ += '}';
  }

  void WriteColorTable() {
    // With no colours the table is left out, and WriteFormat then never writes \cf or \highlight.
    if (colors_.empty()) return;
    out_ += "{\\colortbl ;";
    for (TColor color : colors_) {
      out_ += "\\red" + std::to_string(GetRValue(color)) + "\\green" +
              std::to_string(GetGValue(color)) + "\\blue" + std::to_string(GetBValue(color)) + ';';
    }
    out_ += '}';
  }

  // A table row's definition, before its first paragraph.
  void WriteRow(const TTableRow& row) {
    out_ += "\\trowd\\trgaph" + std::to_string(row.Gap) + "\\trleft" + std::to_string(row.Left);
    // Each cell gets a single-line border word for each side set in Borders, followed by its right
    // edge.
    for (const TTableCell& cell : row.Cells) {
      if (cell.Borders & cbLeft) out_ += "\\clbrdrl\\brdrs";
      if (cell.Borders & cbTop) out_ += "\\clbrdrt\\brdrs";
      if (cell.Borders & cbRight) out_ += "\\clbrdrr\\brdrs";
      if (cell.Borders & cbBottom) out_ += "\\clbrdrb\\brdrs";
      out_ += "\\cellx" + std::to_string(cell.Right);
    }
    out_ += '\n';
  }
  // The bounds check lets callers pass paragraph - 1 or paragraph + 1 at either end of the
  // document.
  bool InRow(int paragraph) const {
    return paragraph >= 0 && paragraph < doc_.ParagraphCount() &&
           doc_.ParaFormat(paragraph).Row >= 0;
  }
  // True when the paragraph's end closes its table cell: the row ends, or the next paragraph of
  // a table (paragraphs outside tables between them leave the cell open) is another cell.
  bool EndsCell(int paragraph) const {
    const TParaFormat& para = doc_.ParaFormat(paragraph);
    if (para.Row < 0) return false;
    if (para.RowEnd) return true;
    // For example, if paragraph 3 is row 0 cell 1, paragraph 4 is outside any table and paragraph
    // 5 is row 0 cell 1, then 3 does not end its cell; if 5 were cell 2, it would.
    int next = paragraph + 1;
    while (next < doc_.ParagraphCount() && !InRow(next)) ++next;
    if (next >= doc_.ParagraphCount()) return true;
    return doc_.ParaFormat(next).Row != para.Row || doc_.ParaFormat(next).Cell != para.Cell;
  }

  void WriteParagraph(int paragraph) {
    const TParaFormat& para = doc_.ParaFormat(paragraph);
    // A row definition is written only when Row is a valid index into Rows(), but the paragraph is
    // still marked \intbl.
    if (para.Row >= 0 && para.Row < static_cast<int>(doc_.Rows().size())) {
      const bool starts_row = !InRow(paragraph - 1) || doc_.ParaFormat(paragraph - 1).RowEnd ||
                              doc_.ParaFormat(paragraph - 1).Row != para.Row;
      if (starts_row) WriteRow(doc_.Rows()[para.Row]);
    }
    out_ += "\\pard";
    if (para.Row >= 0) out_ += "\\intbl";
    if (para.SpaceBefore != 0) out_ += "\\sb" + std::to_string(para.SpaceBefore);
    if (para.SpaceAfter != 0) out_ += "\\sa" + std::to_string(para.SpaceAfter);
    // \sl and \slmult are always written together, so LineMultiple alone writes \sl0\slmult1.
    if (para.LineSpacing != 0 || para.LineMultiple) {
      out_ +=
          "\\sl" + std::to_string(para.LineSpacing) + "\\slmult" + (para.LineMultiple ? "1" : "0");
    }
    // Any other alignment writes no word, which leaves the RTF default.
    if (para.Alignment == TParaAlignment::Center) out_ += "\\qc";
    if (para.Alignment == TParaAlignment::Right) out_ += "\\qr";
    if (para.LeftIndent != 0) out_ += "\\li" + std::to_string(para.LeftIndent);
    if (para.RightIndent != 0) out_ += "\\ri" + std::to_string(para.RightIndent);
    if (para.FirstIndent != 0) out_ += "\\fi" + std::to_string(para.FirstIndent);
    for (int tab : para.Tabs) out_ += "\\tx" + std::to_string(tab);
    out_ += ' ';
    // Clearing have_format_ forces a full format before the first character of each paragraph.
    have_format_ = false;
    // Adding one includes the paragraph's end mark, and the clamp keeps the range inside the text.
    const int end = std::min(doc_.ParagraphEnd(paragraph) + 1, doc_.Length());
    for (int i = doc_.ParagraphStart(paragraph); i < end; ++i) {
      const TCharFormat& format = doc_.CharFormat(i);
      if (!have_format_ || !(format == current_)) WriteFormat(format);
      const char16_t c = doc_.Text()[i];
      // A mark inside a cell of several paragraphs falls through to WriteCharacter and becomes
      // \par.
      if (c == kParagraphEnd && EndsCell(paragraph)) {
        out_ += para.RowEnd ? "\\cell\\row\n" : "\\cell\n";
      } else if (c == kObjectCharacter && format.Picture >= 0 &&
                 format.Picture < static_cast<int>(doc_.Pictures().size())) {
        WritePicture(doc_.Pictures()[format.Picture]);
      } else {
        WriteCharacter(c, Ansi(format));
      }
    }
  }

  void WritePicture(const TRichPicture& picture) {
    out_ += "{\\pict";
    switch (picture.Kind) {
      case TPictureKind::Png:
        out_ += "\\pngblip";
        break;
      case TPictureKind::Jpeg:
        out_ += "\\jpegblip";
        break;
      case TPictureKind::Metafile:
        out_ += "\\wmetafile" + std::to_string(picture.MapMode);
        break;
      case TPictureKind::Enhanced:
        out_ += "\\emfblip";
        break;
      case TPictureKind::Bitmap:
        out_ += "\\dibitmap0";
        break;
      // Other writes no picture-type word.
      case TPictureKind::Other:
        break;
    }
    out_ += "\\picwgoal" + std::to_string(picture.Width) + "\\pichgoal" +
            std::to_string(picture.Height) + '\n';
    // Each byte becomes two lowercase hex digits, high nibble first (0x3C gives "3c"), with a line
    // break after every 64 bytes.
    static constexpr char kHex[] = "0123456789abcdef";
    for (size_t i = 0; i < picture.Bytes.size(); ++i) {
      out_ += kHex[picture.Bytes[i] >> 4];
      out_ += kHex[picture.Bytes[i] & 15];
      if (i % 64 == 63) out_ += '\n';
    }
    out_ += "}";
  }

  // Characters of a font whose charset names a page of its own are written as Unicode.
  bool Ansi(const TCharFormat& format) const {
    const auto& fonts = doc_.Fonts();
    return format.Font < 0 || format.Font >= static_cast<int>(fonts.size()) ||
           CharsetCodePage(fonts[format.Font].Charset) == 0;
  }

  void WriteFormat(const TCharFormat& f) {
    // \plain resets all character properties, so only the properties that are on need to be
    // written.
    out_ += "\\plain\\f" + std::to_string(f.Font) + "\\fs" + std::to_string(f.HalfPoints);
    if (f.Style.Contains(fsBold)) out_ += "\\b";
    if (f.Style.Contains(fsItalic)) out_ += "\\i";
    if (f.Style.Contains(fsUnderline)) {
      // This table is indexed by the Underline enum value, so its order must follow the enum.
      static constexpr const char* kUnderlines[] = {"\\ul", "\\ulw", "\\uld", "\\uldb", "\\ulwave"};
      out_ += kUnderlines[static_cast<int>(f.Underline)];
    }
    if (f.Position == TVerticalPosition::Superscript) out_ += "\\super";
    if (f.Position == TVerticalPosition::Subscript) out_ += "\\sub";
    if (f.Raise > 0) out_ += "\\up" + std::to_string(f.Raise);
    // A negative Raise becomes \dn with its magnitude: for example, -6 gives \dn6.
    if (f.Raise < 0) out_ += "\\dn" + std::to_string(-f.Raise);
    if (f.Caps) out_ += "\\caps";
    if (f.SmallCaps) out_ += "\\scaps";
    if (f.Style.Contains(fsStrikeOut)) out_ += "\\strike";
    if (f.Color != clNone) out_ += "\\cf" + std::to_string(ColorNumber(f.Color));
    if (f.BackColor != clNone) out_ += "\\highlight" + std::to_string(ColorNumber(f.BackColor));
    if (f.Hidden) out_ += "\\v";
    if (f.Protected) out_ += "\\protect";
    // The trailing space ends the last control word, so following text is not read as part of it.
    out_ += ' ';
    current_ = f;
    have_format_ = true;
  }

  void WriteCharacter(char16_t c, bool ansi) {
    switch (c) {
      case kParagraphEnd:
        out_ += "\\par\n";
        return;
      case kLineBreak:
        out_ += "\\line ";
        return;
      case u'\t':
        out_ += "\\tab ";
        return;
      default:
        break;
    }
    WriteText(StringView(&c, 1), ansi);
  }

  void WriteText(StringView text, bool ansi) {
    for (char16_t c : text) {
      // These three characters would otherwise be read as RTF syntax.
      if (c == u'\\' || c == u'{' || c == u'}') {
        out_ += '\\';
        out_ += static_cast<char>(c);
      } else if (c >= 0x20 && c < 0x80) {
        out_ += static_cast<char>(c);
      } else if (auto byte = ansi ? Windows1252Byte(c) : std::nullopt) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", *byte);
        out_ += hex;
      } else {
        out_ += "\\u" + std::to_string(static_cast<int16_t>(c)) + '?';
      }
    }
  }

  // The writer keeps a reference, so the document must outlive it; WriteRichText uses a temporary.
  const TRichDocument& doc_;
  std::string out_;
  std::vector<TColor> colors_;
  // current_ and have_format_ hold the last format written in the current paragraph.
  TCharFormat current_;
  bool have_format_ = false;
};

}  // namespace

std::string WriteRichText(const TRichDocument& doc) {
  return RtfWriter(doc).Run();
}

}  // namespace vcl::rich
