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
  int ColorNumber(TColor color) const {
    if (color == clNone) return 0;
    return static_cast<int>(std::find(colors_.begin(), colors_.end(), color) - colors_.begin()) + 1;
  }

  void WriteFontTable() {
    out_ += "{\\fonttbl";
    const auto& fonts = doc_.Fonts();
    for (size_t i = 0; i < fonts.size(); ++i) {
      out_ +=
          "{\\f" + std::to_string(i) + "\\fnil\\fcharset" + std::to_string(fonts[i].Charset) + ' ';
      String name = fonts[i].Name;
      std::erase_if(name,
                    [](char16_t c) { return c == u';' || c == u'{' || c == u'}' || c == u'\\'; });
      WriteText(name);
      out_ += ";}";
    }
    out_ += '}';
  }

  void WriteColorTable() {
    if (colors_.empty()) return;
    out_ += "{\\colortbl ;";
    for (TColor color : colors_) {
      out_ += "\\red" + std::to_string(GetRValue(color)) + "\\green" +
              std::to_string(GetGValue(color)) + "\\blue" + std::to_string(GetBValue(color)) + ';';
    }
    out_ += '}';
  }

  void WriteParagraph(int paragraph) {
    const TParaFormat& para = doc_.ParaFormat(paragraph);
    out_ += "\\pard";
    if (para.Alignment == TParaAlignment::Center) out_ += "\\qc";
    if (para.Alignment == TParaAlignment::Right) out_ += "\\qr";
    if (para.LeftIndent != 0) out_ += "\\li" + std::to_string(para.LeftIndent);
    if (para.RightIndent != 0) out_ += "\\ri" + std::to_string(para.RightIndent);
    if (para.FirstIndent != 0) out_ += "\\fi" + std::to_string(para.FirstIndent);
    for (int tab : para.Tabs) out_ += "\\tx" + std::to_string(tab);
    out_ += ' ';
    have_format_ = false;
    const int end = std::min(doc_.ParagraphEnd(paragraph) + 1, doc_.Length());
    for (int i = doc_.ParagraphStart(paragraph); i < end; ++i) {
      const TCharFormat& format = doc_.CharFormat(i);
      if (!have_format_ || !(format == current_)) WriteFormat(format);
      WriteCharacter(doc_.Text()[i]);
    }
  }

  void WriteFormat(const TCharFormat& f) {
    out_ += "\\plain\\f" + std::to_string(f.Font) + "\\fs" + std::to_string(f.HalfPoints);
    if (f.Style.Contains(fsBold)) out_ += "\\b";
    if (f.Style.Contains(fsItalic)) out_ += "\\i";
    if (f.Style.Contains(fsUnderline)) out_ += "\\ul";
    if (f.Style.Contains(fsStrikeOut)) out_ += "\\strike";
    if (f.Color != clNone) out_ += "\\cf" + std::to_string(ColorNumber(f.Color));
    if (f.BackColor != clNone) out_ += "\\highlight" + std::to_string(ColorNumber(f.BackColor));
    if (f.Hidden) out_ += "\\v";
    if (f.Protected) out_ += "\\protect";
    out_ += ' ';
    current_ = f;
    have_format_ = true;
  }

  void WriteCharacter(char16_t c) {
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
    WriteText(StringView(&c, 1));
  }

  void WriteText(StringView text) {
    for (char16_t c : text) {
      if (c == u'\\' || c == u'{' || c == u'}') {
        out_ += '\\';
        out_ += static_cast<char>(c);
      } else if (c >= 0x20 && c < 0x80) {
        out_ += static_cast<char>(c);
      } else if (auto byte = Windows1252Byte(c)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\'%02x", *byte);
        out_ += hex;
      } else {
        out_ += "\\u" + std::to_string(static_cast<int16_t>(c)) + '?';
      }
    }
  }

  const TRichDocument& doc_;
  std::string out_;
  std::vector<TColor> colors_;
  TCharFormat current_;
  bool have_format_ = false;
};

}  // namespace

std::string WriteRichText(const TRichDocument& doc) {
  return RtfWriter(doc).Run();
}

}  // namespace vcl::rich
