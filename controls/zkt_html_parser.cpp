/*
 * Turns HTML-like markup into the flat item list of a TZKTHTMLData: runs of text in one style,
 * line starts (paragraphs, breaks, soft breaks, list starts and entries), indents, images, rules,
 * inputs, controls and variables. ParseHTML makes a one-shot parser whose Run walks the UTF-16
 * text once, sending "<" to ReadTag and HandleTag and everything else to the text handlers. Most
 * tag handlers first close the current run with CloseRun, then change the parser's font and look
 * state or append their own items, and leave a fresh current run that carries the style on.
 * Alongside the list the parser keeps the indices of line starts and of non-link items and, when
 * wrapping, the width of the open line, so Wrap can cut runs and insert soft breaks as each piece
 * arrives. After the loop a leading paragraph item is added if needed and MeasureHTMLLines lays
 * the lines out.
 */
#include "controls/zkt_html_parser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <vector>

#include "controls/zkt_html_attributes.h"
#include "controls/zkt_html_control_tag.h"
#include "controls/zkt_html_layout.h"
#include "controls/zkt_html_render.h"
#include "controls/zkt_html_tables.h"
#include "platform/base/color_names.h"
#include "platform/base/exceptions.h"
#include "platform/graphics/canvas.h"
#include "platform/graphics/graphic.h"
#include "platform/graphics/text/text_engine.h"

namespace zkt {

namespace {

using vcl::StringView;
using vcl::TStringList;
using ItemPtr = std::unique_ptr<TZKTHTMLItem>;

// Font heights beyond this many pixels are clamped.
constexpr int kMaxFontHeight = 500;
// Default width and height of a check box or radio button item, kept unless its width or height
// attribute parses.
constexpr int kInputSize = 17;
// Every run carries its link target and face name, so their lengths are bounded: a long value
// followed by many tags would otherwise be copied once per tag.
constexpr size_t kMaxLinkLength = 2048;
constexpr size_t kMaxFaceLength = 128;

// Takes a 64-bit value so sums computed wider are clamped before narrowing, sign kept: 900 gives
// 500, -900 gives -500.
int ClampHeight(int64_t height) {
  return static_cast<int>(std::clamp<int64_t>(height, -kMaxFontHeight, kMaxFontHeight));
}

// A text run that holds nothing Trim keeps, such as "" or "  ".
bool IsBlankRun(const TZKTHTMLItem& item) {
  return item.FItemType == hitChar && vcl::Trim(item.FText).empty();
}

// Non-text items always count; text runs count only with text, so closing an empty run frees it
// instead of appending it.
bool HasContent(const TZKTHTMLItem& item) {
  return !item.FText.empty() || item.FItemType != hitChar;
}

// Holds the state of a single parse: the run being built (current_), the font and look stacks, and
// indices into data_'s list.
class THTMLParser {
 public:
  // render_ and data_ are held by reference and text_ is a view, so all three must outlive Run.
  THTMLParser(TZKTHTMLRender& render, TZKTHTMLData& data, StringView text, int maxWidth,
              bool autoWrap)
      : render_(render), data_(data), text_(text), max_width_(maxWidth), auto_wrap_(autoWrap) {}

  // pos_ starts at 0 and Run never resets it, so each parser parses once.
  void Run();

 private:
  // ---- The item list ----
  void Append(ItemPtr item);
  // Frees the items from count on.
  void TruncateTo(int count);
  // Frees an item that never entered the list.
  void Discard(ItemPtr item);
  // The last appended item; current_ is not in the list until it is appended, so it is never
  // returned here.
  TZKTHTMLItem* Last() const {
    return data_.ItemCount() > 0 ? data_.Item(data_.ItemCount() - 1) : nullptr;
  }
  // The cast relies on line_starts_ holding only indices Append recorded for items IsHTMLLineStart
  // accepted.
  TZKTHTMLBreakItem* LastLineStart() const;
  // Rebuilds line_width_ from the list after items were removed.
  void RecomputeLineWidth();
  bool InList(const TZKTHTMLItem* item) const;
  // A new text run owned by data_ that copies the style of style through Assign; it enters the
  // list only through Append.
  ItemPtr NewRunFrom(const TZKTHTMLItem& style) const;
  // A line start of the given type with the current run's style.
  std::unique_ptr<TZKTHTMLBreakItem> NewBreak(TZKTHTMLItemType type) const;
  // Appends the current run when it has content and continues with a copy of its style.
  void CloseRun();
  // Copies the parser's font state into an item's font fields; style flags and classes are set
  // apart from this.
  void ApplyFont(TZKTHTMLItem& item) const;

  // ---- Text ----
  void AppendText(StringView piece, size_t tokenStart);
  void TypedSpace(size_t tokenStart);
  void Tab();
  void Character(char32_t code, size_t tokenStart);
  void NumericEntity();
  void NamedEntity();
  void LiteralAmpersand(size_t tokenStart);
  // Moves the end of the current run to a new line when it no longer fits in max_width_.
  void Wrap(size_t pieceLength, size_t tokenStart);

  // ---- Tags ----
  void ReadTag();
  void HandleTag(THTMLTagCode code, const String& name, std::unique_ptr<TStringList>& params);
  void StyleTag(THTMLTagCode code, bool closing);
  void ListStart(bool ordered);
  void ListEnd(bool ordered);
  void ListEntry();
  void Paragraph(bool closing, const TStringList& params);
  void LineBreak();
  void Indent(const TStringList& params);
  void Image(const TStringList& params);
  void LinkStart(const TStringList& params);
  void LinkEnd();
  void Rule(const TStringList& params);
  void FontEnd();
  void FontStart(const TStringList& params);
  void Input(const TStringList& params);
  void Control(std::unique_ptr<TStringList>& params);
  void Variable(const TStringList& params);
  // ---- Classes ----
  bool LookUpClass(const TStringList& params, TZKTHTMLClassLook& look);
  void ApplyLook(const TZKTHTMLClassLook& look);
  void SpanStart(const TStringList& params);
  void SpanEnd();
  // Gives the runs back the look they had before the paragraph's class.
  void EndParagraphLook();
  int FontSize(const String& value) const;
  TColor FontColor(const String& value, TColor current) const;
  // Selects item's font on the render canvas to read its widest character.
  int MaxCharWidth(const TZKTHTMLItem& item) const;

  TZKTHTMLRender& render_;
  TZKTHTMLData& data_;
  StringView text_;
  size_t pos_ = 0;
  int max_width_;
  bool auto_wrap_;
  ItemPtr current_;
  // The font new runs get; font tags push it to font_stack_ and end tags pop it back.
  TFontSettings font_;
  std::vector<TFontSettings> font_stack_;
  // The look a span or a classed paragraph replaced, put back at its end.
  struct TSavedLook {
    TFontSettings font;
    TFontStyles style;
    int classTag = 0;
    int fontCount = 0;
  };
  // One entry per open span, pushed even for a span without a class so each end pops one.
  std::vector<TSavedLook> span_stack_;
  // Only one classed paragraph look is held, since every paragraph tag ends the previous one
  // first.
  std::optional<TSavedLook> para_look_;
  TSavedLook SaveLook() const {
    return {font_, current_->FontStyle, current_->FClassTag, current_->FFntCnt};
  }
  void RestoreLook(const TSavedLook& saved);
  // Depth of open lists; ListEnd never takes it below 0.
  int list_level_ = 0;
  // Indices of the line starts and of the items that are not links, in list order, so the
  // last of each is found without walking back over the list.
  std::vector<int> line_starts_;
  std::vector<int> non_links_;
  // While wrapping: the widths of the items after the last line start plus its indent.
  int64_t line_width_ = 0;
  // Position of the next ";" at or after the last search; npos when there is none.
};

// ---- The item list ----

void THTMLParser::Append(ItemPtr item) {
  // Taken before Add, so it is the new item's index.
  const int index = data_.ItemCount();
  TZKTHTMLItem& added = *data_.Add(std::move(item));
  if (!added.IsLink()) non_links_.push_back(index);
  // A line start sets the line width to its own indent; other items add their width, and only when
  // wrapping, since nothing else reads it.
  if (IsHTMLLineStart(added.FItemType)) {
    line_starts_.push_back(index);
    line_width_ = added.FIndent;
  } else if (auto_wrap_) {
    line_width_ += added.GetWidth();
  }
}

// Index entries at or past count are dropped too, so LastLineStart and non_links_ never point at
// freed items.
void THTMLParser::TruncateTo(int count) {
  data_.Truncate(count);
  while (!line_starts_.empty() && line_starts_.back() >= count) line_starts_.pop_back();
  while (!non_links_.empty() && non_links_.back() >= count) non_links_.pop_back();
  RecomputeLineWidth();
}

// Unregisters the item as a control so data_ keeps no pointer to it; the unique_ptr frees it on
// return.
void THTMLParser::Discard(ItemPtr item) {
  data_.RemoveControl(item.get());
}

TZKTHTMLBreakItem* THTMLParser::LastLineStart() const {
  if (line_starts_.empty()) return nullptr;
  return static_cast<TZKTHTMLBreakItem*>(data_.Item(line_starts_.back()));
}

void THTMLParser::RecomputeLineWidth() {
  if (!auto_wrap_) return;
  // Width of the open line: the last line start's indent plus every item after it, or the sum from
  // item 0 when there is no line start yet.
  const int start = line_starts_.empty() ? 0 : line_starts_.back() + 1;
  line_width_ = line_starts_.empty() ? 0 : data_.Item(line_starts_.back())->FIndent;
  for (int i = start; i < data_.ItemCount(); ++i) line_width_ += data_.Item(i)->GetWidth();
}

bool THTMLParser::InList(const TZKTHTMLItem* item) const {
  // Walks from the end, where a recently added item would be.
  for (int i = data_.ItemCount() - 1; i >= 0; --i) {
    if (data_.Item(i) == item) return true;
  }
  return false;
}

ItemPtr THTMLParser::NewRunFrom(const TZKTHTMLItem& style) const {
  auto run = std::make_unique<TZKTHTMLItem>(&data_, hitChar);
  run->Assign(style);
  return run;
}

std::unique_ptr<TZKTHTMLBreakItem> THTMLParser::NewBreak(TZKTHTMLItemType type) const {
  auto item = std::make_unique<TZKTHTMLBreakItem>(&data_, type);
  item->Assign(*current_);
  return item;
}

void THTMLParser::CloseRun() {
  // next is made before current_ is moved away, since it copies current_'s style.
  ItemPtr next = NewRunFrom(*current_);
  if (HasContent(*current_)) {
    Append(std::move(current_));
  } else {
    Discard(std::move(current_));
  }
  current_ = std::move(next);
}

void THTMLParser::ApplyFont(TZKTHTMLItem& item) const {
  item.FFontRef = font_.FontName;
  item.FontHeight = font_.Height;
  item.FontColor = font_.Color;
  item.FontBgColor = font_.BgColor;
}

int THTMLParser::MaxCharWidth(const TZKTHTMLItem& item) const {
  SelectHTMLFont(render_.Canvas(), item);
  return vcl::GetTextMetrics(*render_.Canvas().Font()).MaxCharWidth;
}

// ---- Main loop ----

void THTMLParser::Run() {
  // Clears data_ and its selection and text size before refilling it; font_ and the first run
  // start from the data's defaults, height clamped.
  data_.SetMaxWidth(max_width_);
  data_.ClearArray();
  data_.SetSelectedItem(nullptr);
  data_.SetTextSize({});
  font_ = {data_.DefaultFont(), ClampHeight(data_.DefaultHeight()), data_.DefaultColor(),
           data_.DefaultBgColor()};
  current_ = std::make_unique<TZKTHTMLItem>(&data_, hitChar);
  current_->FontStyle = data_.DefaultStyle();
  current_->FIndent = HTMLSize(data_.DefaultIndent());
  ApplyFont(*current_);

  // Every branch moves pos_ forward, so the loop ends; a lone "\n" falls to the last branch and is
  // appended as a character, while line breaks come only from tags.
  while (pos_ < text_.size()) {
    const size_t tokenStart = pos_;
    const char16_t c = text_[pos_];
    if (c == u'<') {
      ReadTag();
    } else if (c == u'\r') {
      // "\r" and "\r\n" are dropped whole.
      pos_ += (pos_ + 1 < text_.size() && text_[pos_ + 1] == u'\n') ? 2 : 1;
    } else if (c == u'&' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u' ') {
      ++pos_;
      AppendText(u"&", tokenStart);
    } else if (c == u'&' && pos_ + 1 < text_.size() && text_[pos_ + 1] == u'#') {
      NumericEntity();
    } else if (c == u'&') {
      NamedEntity();
    } else if (c == u' ') {
      ++pos_;
      TypedSpace(tokenStart);
    } else if (c == u'\t') {
      ++pos_;
      Tab();
    } else {
      // One UTF-16 unit per piece, so a surrogate pair arrives as two pieces.
      ++pos_;
      AppendText(text_.substr(tokenStart, 1), tokenStart);
    }
  }

  // The last run goes in like any closed run: appended with content, freed without.
  if (HasContent(*current_)) {
    Append(std::move(current_));
  } else {
    Discard(std::move(current_));
  }
  // The list must start with a paragraph so the first line has a line start; it gets the defaults.
  // An empty list gets none. The index vectors are not shifted, as nothing reads them after this
  // point.
  if (data_.ItemCount() > 0 && data_.Item(0)->FItemType != hitPara) {
    auto para = std::make_unique<TZKTHTMLBreakItem>(&data_, hitPara);
    para->FontStyle = data_.DefaultStyle();
    para->FFontRef = data_.DefaultFont();
    para->FontHeight = ClampHeight(data_.DefaultHeight());
    para->FontColor = data_.DefaultColor();
    para->FontBgColor = data_.DefaultBgColor();
    para->SetAlignment(data_.DefaultAlignment());
    para->FIndent = HTMLSize(data_.DefaultIndent());
    data_.Insert(0, std::move(para));
  }
  MeasureHTMLLines(data_);
}

// ---- Text ----

void THTMLParser::AppendText(StringView piece, size_t tokenStart) {
  TZKTHTMLItem& run = *current_;
  // Read before FTWidth is reset below.
  const uint16_t measured = run.FTWidth;
  run.FText.append(piece);
  run.FTWidth = kHTMLNotMeasured;
  if (!auto_wrap_) return;
  // Extents add up, so the run's width grows by the piece's width: a long run costs no more
  // per character than a short one.
  if (measured != kHTMLNotMeasured) {
    // A measured run grows by the piece's width: 40 plus a piece 8 wide gives 48. An unmeasured
    // run stays kHTMLNotMeasured.
    run.FTWidth =
        HTMLSize(measured + static_cast<int64_t>(HTMLTextWidth(render_.Canvas(), run, piece)));
  }
  Wrap(piece.size(), tokenStart);
}

void THTMLParser::TypedSpace(size_t tokenStart) {
  // Collapses typed spaces within one run: "a   b" keeps one space. A space after a tag that
  // started a new run is still added.
  if (current_->FText.empty() || current_->FText.back() != u' ') AppendText(u" ", tokenStart);
}

// Closes the current run and appends a spacer run whose width reaches the next tab stop, counted
// from the closed run's own width.
void THTMLParser::Tab() {
  int closedWidth = 0;
  ItemPtr next = NewRunFrom(*current_);
  if (HasContent(*current_)) {
    closedWidth = current_->GetWidth();
    Append(std::move(current_));
  } else {
    Discard(std::move(current_));
  }
  const int tabWidth = data_.HTMLTabWidth();
  ItemPtr spacer = NewRunFrom(*next);
  // With tab width 32 and a closed run 40 wide the spacer is 32 - 40 % 32 = 24; after an empty run
  // it is a full 32.
  spacer->FTWidth = HTMLSize(tabWidth - closedWidth % tabWidth);
  Append(std::move(spacer));
  current_ = std::move(next);
}

void THTMLParser::Character(char32_t code, size_t tokenStart) {
  // Entities for space and tab act as typed ones, so they collapse and tab the same way.
  if (code == u' ') {
    TypedSpace(tokenStart);
  } else if (code == u'\t') {
    Tab();
  } else if (code > 0xFFFF) {
    // Splits into a surrogate pair: U+1F600 gives v = 0xF600, high 0xD800 + 0x3D = 0xD83D, low
    // 0xDC00 + 0x200 = 0xDE00.
    const char32_t v = code - 0x10000;
    const char16_t pair[2] = {static_cast<char16_t>(0xD800 + (v >> 10)),
                              static_cast<char16_t>(0xDC00 + (v & 0x3FF))};
    AppendText(StringView(pair, 2), tokenStart);
  } else {
    const char16_t unit = static_cast<char16_t>(code);
    AppendText(StringView(&unit, 1), tokenStart);
  }
}

namespace {

constexpr size_t kMaxEntityName = 8;     // the longest name in the table has 6 letters
constexpr size_t kMaxDecimalDigits = 7;  // enough for U+10FFFF
constexpr size_t kMaxHexDigits = 6;

bool IsEntityNameChar(char16_t c) {
  return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
}

// -1 for anything that is not a digit in the base, which ends the digit loop.
int DigitValue(char16_t c, bool hex) {
  if (c >= u'0' && c <= u'9') return c - u'0';
  if (hex && c >= u'a' && c <= u'f') return c - u'a' + 10;
  if (hex && c >= u'A' && c <= u'F') return c - u'A' + 10;
  return -1;
}

}  // namespace

// Consumes only the "&"; the characters after it are parsed as usual on the next turns of the
// loop.
void THTMLParser::LiteralAmpersand(size_t tokenStart) {
  ++pos_;
  AppendText(u"&", tokenStart);
}

// "&#" and decimal digits, or "&#x" and hexadecimal ones, ended by an optional ";". Anything
// else leaves the "&" as text, so a stray "&#" never swallows what follows.
void THTMLParser::NumericEntity() {
  const size_t tokenStart = pos_;
  size_t at = pos_ + 2;
  const bool hex = at < text_.size() && (text_[at] == u'x' || text_[at] == u'X');
  if (hex) ++at;
  const size_t digitsStart = at;
  const size_t maxDigits = hex ? kMaxHexDigits : kMaxDecimalDigits;
  int64_t value = 0;
  // Reads up to one digit past the limit so an over-long number is seen; with at most 7 decimal or
  // 7 hex digits value cannot overflow int64_t.
  while (at < text_.size() && at - digitsStart <= maxDigits) {
    const int digit = DigitValue(text_[at], hex);
    if (digit < 0) break;
    value = value * (hex ? 16 : 10) + digit;
    ++at;
  }
  const size_t digits = at - digitsStart;
  // "&#12345678;" has 8 decimal digits, more than 7, so it stays text starting with "&"; "&#;" has
  // none and does the same.
  if (digits == 0 || digits > maxDigits) return LiteralAmpersand(tokenStart);
  // The ";" is optional here: "&#65x" reads code 65 and leaves "x" as text.
  if (at < text_.size() && text_[at] == u';') ++at;
  pos_ = at;
  // Codes that name no character read as a space.
  const bool valid = value > 0 && value <= 0x10FFFF && (value < 0xD800 || value > 0xDFFF);
  Character(valid ? static_cast<char32_t>(value) : U' ', tokenStart);
}

// "&", letters and digits up to a short bound, and ";"; anything else leaves the "&" as text.
void THTMLParser::NamedEntity() {
  const size_t tokenStart = pos_;
  size_t at = pos_ + 1;
  while (at < text_.size() && at - pos_ - 1 <= kMaxEntityName && IsEntityNameChar(text_[at])) ++at;
  const size_t length = at - pos_ - 1;
  // Named entities need the ";": "&amp" without it gives a literal "&" followed by the letters as
  // plain text.
  if (length == 0 || length > kMaxEntityName || at >= text_.size() || text_[at] != u';')
    return LiteralAmpersand(tokenStart);
  // Lowercased, so "&NAME;" and "&name;" look up the same entry.
  const String name = vcl::LowerCase(text_.substr(pos_ + 1, length));
  pos_ = at + 1;
  const char16_t code = HTMLEntityChar(name);
  // An unknown name is consumed and adds nothing.
  if (code != 0) Character(code, tokenStart);
}

void THTMLParser::Wrap(size_t pieceLength, size_t tokenStart) {
  TZKTHTMLItem& run = *current_;
  // Compared in 64 bits, so a wide run plus a wide line cannot overflow; a run that still fits
  // leaves everything as it is.
  if (static_cast<int64_t>(max_width_) >= run.GetWidth() + line_width_) return;
  const TZKTHTMLItem* last = Last();
  // alone means the run is first on its line: nothing precedes it or the previous item is a line
  // start.
  const bool alone = last == nullptr || IsHTMLLineStart(last->FItemType);
  String& text = run.FText;
  // A lone character too wide for its line stays there; the next one moves on.
  if (alone && text.size() == pieceLength) return;
  const size_t space = text.rfind(u' ');
  String carried;
  // First on its line with no space: only the last piece moves on, breaking the word between
  // characters.
  if (space == String::npos && alone) {
    carried = text.substr(text.size() - pieceLength);
    text.resize(text.size() - pieceLength);
  } else if (text.size() > pieceLength) {
    text.resize(text.size() - pieceLength);
    pos_ = tokenStart;
    const size_t cut = space == String::npos ? 0 : std::min(space + 1, text.size());
    carried = text.substr(cut);
    text.resize(cut);
  }
  // The text changed, so the old width no longer holds.
  run.FTWidth = kHTMLNotMeasured;

  ItemPtr next = NewRunFrom(run);
  next->FText = carried;
  auto softBreak = std::make_unique<TZKTHTMLBreakItem>(&data_, hitSoftBreak);
  // The soft break takes the run's style and the alignment and indent of the line it continues, so
  // wrapped lines line up; before any line start it gets the default alignment.
  softBreak->Assign(run);
  if (const TZKTHTMLBreakItem* lineStart = LastLineStart()) {
    softBreak->AssignBreakProps(*lineStart);
  } else {
    softBreak->SetAlignment(data_.DefaultAlignment());
  }
  // When the run kept text it stays on the old line ahead of the break; a run that holds just the
  // piece and is not alone keeps it, and the break follows.
  if (HasContent(run)) {
    Append(std::move(current_));
  } else {
    // A link whose text moved on whole stays focusable through its continuation.
    data_.ReplaceControl(current_.get(), next.get());
    Discard(std::move(current_));
  }
  Append(std::move(softBreak));
  current_ = std::move(next);
}

// ---- Tags ----

void THTMLParser::ReadTag() {
  // The name runs to ">" or the first space.
  size_t p = pos_ + 1;
  String name;
  while (p < text_.size() && text_[p] != u'>' && text_[p] != u' ') {
    name += text_[p++];
    // A comment is recognised as soon as the name reads "!--"; everything up to "-->" is skipped,
    // and an unclosed comment swallows the rest of the text.
    if (name == u"!--") {
      const size_t end = text_.find(u"-->", p);
      pos_ = end == StringView::npos ? text_.size() : end + 3;
      return;
    }
  }
  auto params = std::make_unique<TStringList>();
  if (p < text_.size() && text_[p] == u' ') {
    ++p;
    ReadHTMLAttributes(text_, p, *params);
  } else if (name.starts_with(u"~~")) {
    params->Add(u"p1=" + name.substr(2));
    name = u"~~";
  }
  // No ">" was found before the end of the text.
  if (p >= text_.size()) {
    pos_ = text_.size();  // an unfinished tag is dropped
    return;
  }
  pos_ = p + 1;

  String lower = vcl::LowerCase(name);
  THTMLTagCode code = HTMLTagCode(lower);
  String tag = lower;
  TZKTHTMLItem* item = current_.get();
  TStringList* list = params.get();
  // The render sees the tag before it is handled and may change its name, the current item and the
  // parameters; a "/" anywhere in the name marks a closing tag.
  render_.TagFound(tag, item, list, lower.find(u'/') != String::npos, code != tcUnknown);
  // A list from the callback is taken over; null becomes an empty list so handlers can always read
  // params.
  if (list != params.get()) params.reset(list != nullptr ? list : new TStringList());
  // A replacement item is adopted only when it belongs to this data and is not in the list yet, so
  // no object is held twice; the old run is unregistered and freed by reset.
  if (item != current_.get() && item != nullptr && item->FOwner == &data_ && !InList(item)) {
    data_.RemoveControl(current_.get());
    current_.reset(item);
  }
  // A renamed tag is looked up again under its new name.
  if (tag != lower) {
    lower = vcl::LowerCase(tag);
    code = HTMLTagCode(lower);
  }
  // Unknown tags are dropped with their attributes; the text around them is still parsed.
  if (code != tcUnknown) HandleTag(code, lower, params);
}

void THTMLParser::HandleTag(THTMLTagCode code, const String& name,
                            std::unique_ptr<TStringList>& params) {
  const bool closing = name.starts_with(u"/");
  switch (code) {
    case tcSub:
    case tcSup:
    case tcBold:
    case tcItalic:
    case tcVar:
    case tcStrikeOut:
    case tcUnderline:
      StyleTag(code, closing);
      break;
    case tcUL:
    case tcOL:
      ListStart(code == tcOL);
      break;
    case tcEndUL:
    case tcEndOL:
      ListEnd(code == tcEndOL);
      break;
    case tcLI:
      ListEntry();
      break;
    case tcPara:
      Paragraph(closing, *params);
      break;
    case tcBreak:
      LineBreak();
      break;
    case tcIndent:
      Indent(*params);
      break;
    case tcImage:
      Image(*params);
      break;
    case tcLink:
      LinkStart(*params);
      break;
    case tcEndLink:
      LinkEnd();
      break;
    case tcHTML:
    case tcUnknown:
      break;
    case tcRule:
      Rule(*params);
      break;
    case tcEndFont:
      FontEnd();
      break;
    case tcFont:
      FontStart(*params);
      break;
    case tcInput:
      Input(*params);
      break;
    case tcControl:
      Control(params);
      break;
    case tcVariable:
      Variable(*params);
      break;
    case tcSpan:
      SpanStart(*params);
      break;
    case tcEndSpan:
      SpanEnd();
      break;
  }
}

void THTMLParser::StyleTag(THTMLTagCode code, bool closing) {
  // A new run, so text before the tag keeps its old style.
  CloseRun();
  TZKTHTMLItem& run = *current_;
  // Sub and sup only set or clear their flag; nothing is counted, so nesting does not stack.
  if (code == tcSub || code == tcSup) {
    if (code == tcSub) {
      run.SetIsSub(!closing);
    } else {
      run.SetIsSuper(!closing);
    }
    return;
  }
  TFontStyles styles;
  switch (code) {
    case tcBold:
      styles << vcl::fsBold;
      break;
    case tcItalic:
      styles << vcl::fsItalic;
      break;
    case tcVar:
      styles << vcl::fsBold << vcl::fsItalic;
      break;
    case tcStrikeOut:
      styles << vcl::fsStrikeOut;
      break;
    default:
      styles << vcl::fsUnderline;
      break;
  }
  // Styles are flags, not counts: in "<b><b>x</b>y" the y is not bold.
  if (!closing) {
    run.FontStyle += styles;
  } else if ((styles - data_.DefaultStyle()) != TFontStyles()) {
    run.FontStyle -= styles;
  }
}

void THTMLParser::ListStart(bool ordered) {
  const TZKTHTMLItemType type = current_->FItemType;
  // A current item of a break type is swapped for a plain run with its style.
  if (type == hitSoftBreak || type == hitBreak) {
    ItemPtr replacement = NewRunFrom(*current_);
    Discard(std::move(current_));
    current_ = std::move(replacement);
  } else if (const TZKTHTMLBreakItem* lineStart = LastLineStart();
             lineStart != nullptr &&
             (lineStart->FItemType == hitSoftBreak || lineStart->FItemType == hitBreak) &&
             IsBlankRun(*current_)) {
    // A list after a line of blanks takes that line's place instead of adding an empty one.
    bool blank = true;
    // Checks every item after the last line start.
    for (int i = data_.ItemCount() - 1; i > line_starts_.back() && blank; --i) {
      blank = IsBlankRun(*data_.Item(i));
    }
    if (blank) {
      // Removes the break itself and the blanks after it, then empties the current run.
      TruncateTo(line_starts_.back());
      current_->SetText(String());
    }
  }
  CloseRun();
  ++list_level_;
  // Ordered lists number from 1; -1 marks bullets.
  render_.SetCurListItem(ordered ? 1 : -1);
  auto start = NewBreak(ordered ? hitOL : hitUL);
  start->FListLevel = list_level_;
  // The list start's indent grows by its own width and the run after it takes that indent, so
  // nested lists step right.
  start->FIndent += start->GetWidth();
  current_->FIndent = start->FIndent;
  Append(std::move(start));
}

void THTMLParser::ListEnd(bool ordered) {
  ItemPtr next = NewRunFrom(*current_);
  // A current item of type hitBreak is never appended here.
  if (HasContent(*current_) && current_->FItemType != hitBreak) {
    Append(std::move(current_));
  } else {
    Discard(std::move(current_));
  }
  current_ = std::move(next);
  // An end tag without a list leaves level and indent alone.
  if (list_level_ > 0) {
    --list_level_;
    // Steps the indent back by the widest character of the current font, never below 0.
    current_->FIndent = std::max(0, current_->FIndent - MaxCharWidth(*current_));
  }
  // A break right before the end tag is removed so it adds no second empty line; one break always
  // follows.
  if (const TZKTHTMLItem* last = Last(); last != nullptr && last->FItemType == hitBreak) {
    TruncateTo(data_.ItemCount() - 1);
  }
  Append(NewBreak(hitBreak));
  // An ordered list's end puts the counter back to -1.
  if (ordered) render_.SetCurListItem(-1);
}

void THTMLParser::ListEntry() {
  ItemPtr next = NewRunFrom(*current_);
  if (HasContent(*current_) && current_->FItemType != hitBreak) {
    Append(std::move(current_));
  } else {
    Discard(std::move(current_));
  }
  current_ = std::move(next);
  // A break just before an entry is removed; the entry is its own line start.
  if (const TZKTHTMLItem* last = Last(); last != nullptr && last->FItemType == hitBreak) {
    TruncateTo(data_.ItemCount() - 1);
  }
  auto entry = NewBreak(hitLI);
  entry->FListItemN = render_.CurListItem();
  entry->FListLevel = list_level_;
  Append(std::move(entry));
  // Only positive counters advance: after "<ol>" the first entry is numbered 1 and the counter
  // moves to 2.
  if (render_.CurListItem() > 0) render_.SetCurListItem(render_.CurListItem() + 1);
}

void THTMLParser::Paragraph(bool closing, const TStringList& params) {
  // Every paragraph tag, opening or closing, first ends a classed paragraph's look; classes are
  // looked up only for opening tags.
  EndParagraphLook();
  TZKTHTMLClassLook look{.Alignment = data_.DefaultAlignment(), .Indent = data_.DefaultIndent()};
  const bool styled = !closing && LookUpClass(params, look);
  // Breaks copy FBoolState from the current run, which takes the paragraph's flag below; so a
  // break after a closing paragraph tag carries the flag, and then no new paragraph item is added.
  if (TZKTHTMLItem* last = Last();
      last != nullptr && last->FItemType == hitBreak && (last->FBoolState & kHTMLParaCloseState)) {
    // The paragraph a closing tag ended is open again at the next line break.
    if (!closing) {
      last->FBoolState &= ~kHTMLParaCloseState;
      current_->FBoolState &= ~kHTMLParaCloseState;
    }
    if (styled) {
      para_look_ = SaveLook();
      ApplyLook(look);
    }
    return;
  }
  CloseRun();
  if (styled) {
    para_look_ = SaveLook();
    ApplyLook(look);
  }
  auto para = NewBreak(hitPara);
  if (closing) {
    para->FBoolState |= kHTMLParaCloseState;
  } else {
    para->FBoolState &= ~kHTMLParaCloseState;
  }
  const String align = vcl::LowerCase(HTMLValue(params, u"align"));
  if (align.empty()) {
    para->SetAlignment(look.Alignment);
  } else {
    // "center" gives 1, "right" 2, any other value 0.
    para->SetAlignment(align == u"center" ? 1 : align == u"right" ? 2 : 0);
  }
  int indent = 0;
  // A missing or unreadable indent takes the class's indent, or the default without a class.
  if (!TryHTMLInt(HTMLValue(params, u"indent"), indent)) indent = look.Indent;
  para->FIndent = HTMLSize(indent);
  // The run after the paragraph carries its indent and closing flag, which later breaks copy.
  current_->FIndent = para->FIndent;
  current_->FBoolState = para->FBoolState;
  Append(std::move(para));
}

void THTMLParser::LineBreak() {
  CloseRun();
  auto lineBreak = NewBreak(hitBreak);
  const TZKTHTMLBreakItem* lineStart = LastLineStart();
  // A line break keeps the alignment of the line start before it, or the default before any.
  lineBreak->SetAlignment(lineStart != nullptr ? lineStart->Alignment() : data_.DefaultAlignment());
  Append(std::move(lineBreak));
}

void THTMLParser::Indent(const TStringList& params) {
  const String width = HTMLValue(params, u"width");
  // Without width the tag is ignored and the run is not closed.
  if (width.empty()) return;
  CloseRun();
  auto indent = std::make_unique<TZKTHTMLItem>(&data_, hitIndent);
  indent->Assign(*current_);
  int value = 0;
  // An unreadable width gives 0.
  indent->FWidth = TryHTMLInt(width, value) ? HTMLSize(value) : 0;
  const bool absolute = vcl::LowerCase(HTMLValue(params, u"pos")) == u"abs";
  // pos="abs" sets the absolute flag; any other value clears it, in case Assign copied it.
  indent->FBoolState = absolute ? (indent->FBoolState | kHTMLAbsoluteIndentState)
                                : (indent->FBoolState & ~kHTMLAbsoluteIndentState);
  Append(std::move(indent));
}

void THTMLParser::Image(const TStringList& params) {
  const String src = HTMLValue(params, u"src");
  if (src.empty()) return;
  CloseRun();
  auto image = std::make_unique<TZKTHTMLItem>(&data_, hitBitmap);
  image->Assign(*current_);
  image->FText = src;
  vcl::TPicture picture;
  // The render fills picture; width and height attributes each override its size on their own.
  render_.GetPicture(src, picture);
  int width = 0;
  int height = 0;
  if (!TryHTMLInt(HTMLValue(params, u"width"), width)) width = picture.Width();
  if (!TryHTMLInt(HTMLValue(params, u"height"), height)) height = picture.Height();
  image->FWidth = HTMLSize(width);
  image->FHeight = HTMLSize(height);
  // Transparent for any value except exactly "solid", including no attribute.
  image->FTransparent = HTMLValue(params, u"transparent") != u"solid";
  Append(std::move(image));
}

void THTMLParser::LinkStart(const TStringList& params) {
  // A link tag without attributes is ignored, so its text stays plain.
  if (params.Count() == 0) return;
  ItemPtr link = NewRunFrom(*current_);
  Append(std::move(current_));
  link->SetIsLink(true);
  link->FLinkRef = HTMLValue(params, u"href").substr(0, kMaxLinkLength);
  if (HasHTMLAttribute(params, u"color")) {
    try {
      // A colour StringToColor cannot read gives clNone; without a color attribute the data's link
      // colour is used.
      link->FontColor = vcl::StringToColor(HTMLValue(params, u"color"));
    } catch (const vcl::EConvertError&) {
      link->FontColor = vcl::clNone;
    }
  } else {
    link->FontColor = data_.LinkColor();
  }
  // The data's link style replaces the run's style; it is not added to it.
  link->FontStyle = data_.LinkStyle();
  current_ = std::move(link);
  // The link run is registered as a control while current; Wrap hands this registration on when
  // the text moves whole.
  data_.AddControl(current_.get());
}

void THTMLParser::LinkEnd() {
  CloseRun();
  current_->SetIsLink(false);
  current_->FLinkRef.clear();
  // Style and colour come from the last non-link item, so text after a link looks like text before
  // it; with none, the defaults.
  if (!non_links_.empty()) {
    const TZKTHTMLItem& plain = *data_.Item(non_links_.back());
    current_->FontStyle = plain.FontStyle;
    current_->FontColor = plain.FontColor;
  } else {
    current_->FontStyle = data_.DefaultStyle();
    current_->FontColor = data_.DefaultColor();
  }
}

void THTMLParser::Rule(const TStringList& params) {
  CloseRun();
  // Breaks before and after put the rule on a line of its own.
  Append(NewBreak(hitBreak));
  auto rule = std::make_unique<TZKTHTMLItem>(&data_, hitHR);
  rule->Assign(*current_);
  int width = 0;
  rule->FWidth = TryHTMLInt(HTMLValue(params, u"width"), width) ? HTMLSize(width) : 0;
  Append(std::move(rule));
  Append(NewBreak(hitBreak));
}

void THTMLParser::FontEnd() {
  CloseRun();
  // An end tag without an open font tag leaves the font as it is, though the font is still applied
  // to the new run.
  if (!font_stack_.empty()) {
    const TFontSettings& saved = font_stack_.back();
    // The count drops only when the popped font's colours differ from the current ones.
    if (saved.Color != font_.Color || saved.BgColor != font_.BgColor) --current_->FFntCnt;
    font_ = saved;
    font_stack_.pop_back();
  }
  ApplyFont(*current_);
}

void THTMLParser::FontStart(const TStringList& params) {
  CloseRun();
  // Pushed before any change, so the end tag puts every field back.
  font_stack_.push_back(font_);
  // "name" is read after "face", so it wins when both are given.
  for (const StringView name : {u"face", u"name"}) {
    const String face = HTMLValue(params, name);
    if (!face.empty()) font_.FontName = face.substr(0, kMaxFaceLength);
  }
  if (HasHTMLAttribute(params, u"size")) font_.Height = FontSize(HTMLValue(params, u"size"));
  if (HasHTMLAttribute(params, u"color")) {
    font_.Color = FontColor(HTMLValue(params, u"color"), font_.Color);
  }
  String background = HTMLValue(params, u"bgcolor");
  // "background" is read only when "bgcolor" is empty.
  if (background.empty()) background = HTMLValue(params, u"background");
  if (!background.empty()) font_.BgColor = FontColor(background, font_.BgColor);
  // The count rises when any colour attribute is present, whether or not it changed the colour.
  if (HasHTMLAttribute(params, u"color") || HasHTMLAttribute(params, u"bgcolor") ||
      HasHTMLAttribute(params, u"background")) {
    ++current_->FFntCnt;
  }
  ApplyFont(*current_);
}

int THTMLParser::FontSize(const String& value) const {
  const String text = vcl::Trim(value);
  const int sign = font_.Height < 0 ? -1 : 1;
  const int64_t base = std::abs(static_cast<int64_t>(data_.DefaultHeight()));
  int number = 0;
  // "+n" or "-n" adds n points, in pixels at the screen's resolution, to the default height's
  // size, within 1 to 500, keeping the current height's sign. At 96 pixels per inch "+3" adds 4,
  // so a default of 13 gives 17.
  if ((text.starts_with(u"+") || text.starts_with(u"-")) && TryHTMLInt(text, number)) {
    const double points = static_cast<double>(number) * HTMLScreenPixelsPerInch() / 72.0;
    const int64_t magnitude = std::llround(std::clamp<double>(base + points, 1, kMaxFontHeight));
    return ClampHeight(sign * magnitude);
  }
  // "12px" gives 12, clamped to 0 to 500 and never negative; an unreadable number keeps the
  // current height.
  if (text.find(u"px") != String::npos) {
    if (!TryHTMLInt(vcl::Trim(vcl::StringReplaceAll(text, u"px", u"")), number)) {
      return font_.Height;
    }
    return std::clamp(number, 0, kMaxFontHeight);
  }
  // An unreadable value takes the default height and then goes through the same test; 1 to 9 are
  // steps of 5 over the base, so "3" with a default of 13 gives 28, and other numbers are pixel
  // heights.
  if (!TryHTMLInt(text, number)) number = data_.DefaultHeight();
  if (number >= 1 && number <= 9) return ClampHeight(sign * (base + 5 * number));
  return ClampHeight(number);
}

TColor THTMLParser::FontColor(const String& value, TColor current) const {
  // "#rrggbb" needs six hex digits; anything after them is ignored, and a short or bad value gives
  // the data's default colour, not current.
  if (value.starts_with(u"#")) {
    int rgb = 0;
    const StringView digits = StringView(value).substr(1, 6);
    const bool hex =
        digits.size() == 6 && std::all_of(digits.begin(), digits.end(), [](char16_t c) {
          return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        });
    if (!hex || !TryHTMLInt(u"$" + String(digits), rgb)) return data_.DefaultColor();
    // "#102030" gives red 0x10, green 0x20, blue 0x30.
    return vcl::RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  // A plain name gets the "cl" prefix, so "red" is looked up as "clred"; an unknown name keeps
  // current.
  const String ident = vcl::LowerCase(value).starts_with(u"cl") ? value : u"cl" + value;
  TColor color = current;
  return vcl::IdentToColor(ident, color) ? color : current;
}

void THTMLParser::Input(const TStringList& params) {
  const int type = HTMLInputTypeCode(vcl::LowerCase(HTMLValue(params, u"type")));
  // Type code 0 ignores the tag; 1 makes a check box and any other code a radio button.
  if (type == 0) return;
  CloseRun();
  auto input = std::make_unique<TZKTHTMLInputItem>(&data_);
  input->Assign(*current_);
  input->SetInputType(type == 1 ? itCheckBox : itRadioButton);
  input->FWidth = kInputSize;
  input->FHeight = kInputSize;
  const String name = vcl::LowerCase(HTMLValue(params, u"name"));
  if (!name.empty()) {
    input->FName = name;
    // Radio buttons with the same lowercased name get the same group tag from the data.
    if (input->FInputType == itRadioButton) input->FTag = data_.RadioGroup(name);
  }
  if (HasHTMLAttribute(params, u"checked")) {
    // A value that reads as no Boolean leaves the box unchecked, like any unreadable value.
    try {
      input->FChecked = HTMLStrToBool(HTMLValue(params, u"checked"));
    } catch (const vcl::EConvertError&) {
      input->FChecked = false;
    }
  }
  // FChecked is set only when the attribute is present.
  input->FValue = HTMLValue(params, u"value");
  int size = 0;
  if (TryHTMLInt(HTMLValue(params, u"width"), size)) input->FWidth = HTMLSize(size);
  if (TryHTMLInt(HTMLValue(params, u"height"), size)) input->FHeight = HTMLSize(size);
  // Taken before the move, since input is null after it.
  TZKTHTMLItem* added = input.get();
  Append(std::move(input));
  data_.AddControl(added);
}

void THTMLParser::Control(std::unique_ptr<TStringList>& params) {
  const vcl::TClassInfo* cls = HTMLControlClass(vcl::LowerCase(HTMLValue(*params, u"vclclass")));
  // An unknown control class ignores the tag.
  if (cls == nullptr) return;
  CloseRun();
  auto item = std::make_unique<TZKTHTMLControlItem>(&data_);
  item->Assign(*current_);
  TZKTHTMLControlItem* added = item.get();
  // The item is in the list and registered before the control is made; params is moved on, so the
  // tag's list belongs to CreateHTMLControl afterwards.
  Append(std::move(item));
  data_.AddControl(added);
  CreateHTMLControl(render_, *added, *cls, std::move(params));
}

void THTMLParser::Variable(const TStringList& params) {
  CloseRun();
  String name = HTMLRawValue(params, u"name");
  if (name.empty()) name = HTMLRawValue(params, u"p1");
  auto variable = std::make_unique<TZKTHTMLItem>(&data_, hitVar);
  variable->Assign(*current_);
  // "~~" stays the value when there is no handler or the handler leaves it.
  String value = u"~~";
  if (render_.OnVariableNeeded) render_.OnVariableNeeded(&render_, name, value);
  variable->SetText(value);
  Append(std::move(variable));
  // The run after the variable starts with a space.
  current_->SetText(u" ");
}

// ---- Classes ----

bool THTMLParser::LookUpClass(const TStringList& params, TZKTHTMLClassLook& look) {
  const String name = HTMLValue(params, u"class");
  // False without a class attribute or a handler; otherwise the handler's answer, with look filled
  // by it.
  if (name.empty() || !render_.OnClassNeeded) return false;
  return render_.OnClassNeeded(&render_, name, look);
}

// A class replaces font, style and class tag outright instead of merging with them.
void THTMLParser::ApplyLook(const TZKTHTMLClassLook& look) {
  font_.FontName = look.FontName.substr(0, kMaxFaceLength);
  font_.Height = ClampHeight(look.FontHeight);
  font_.Color = look.Color;
  font_.BgColor = look.BgColor;
  ApplyFont(*current_);
  current_->FontStyle = look.FontStyle;
  current_->FClassTag = look.Tag;
  // The class's colours are the run's own, as a font tag's are.
  ++current_->FFntCnt;
}

// Puts back everything SaveLook took, the font count included, undoing ApplyLook's increment.
void THTMLParser::RestoreLook(const TSavedLook& saved) {
  font_ = saved.font;
  ApplyFont(*current_);
  current_->FontStyle = saved.style;
  current_->FClassTag = saved.classTag;
  current_->FFntCnt = saved.fontCount;
}

void THTMLParser::SpanStart(const TStringList& params) {
  CloseRun();
  // Saved even when no class is found, so each span end pops one entry.
  span_stack_.push_back(SaveLook());
  TZKTHTMLClassLook look;
  if (LookUpClass(params, look)) ApplyLook(look);
}

void THTMLParser::SpanEnd() {
  // An unmatched span end is ignored.
  if (span_stack_.empty()) return;
  CloseRun();
  RestoreLook(span_stack_.back());
  span_stack_.pop_back();
}

void THTMLParser::EndParagraphLook() {
  if (!para_look_) return;
  CloseRun();
  RestoreLook(*para_look_);
  para_look_.reset();
}

}  // namespace

// Runs a new parser on text, replacing data's items; maxWidth limits a line only when autoWrap is
// set.
void ParseHTML(TZKTHTMLRender& render, TZKTHTMLData& data, vcl::StringView text, int maxWidth,
               bool autoWrap) {
  THTMLParser(render, data, text, maxWidth, autoWrap).Run();
}

}  // namespace zkt
