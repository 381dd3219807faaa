/*
 * Fills a drop-down-list combo from a queue source and keeps the chosen queue by name across
 * rereads. Queues come from the combo's own source, else a process-wide installed one, else the
 * print system. Refresh reads them, rebuilds the lines and chooses the kept name or else the
 * default. While there are no queues, the keys, characters and clicks that could choose the single
 * placeholder line are swallowed, and drawing shows that line grey.
 */
#include "controls/zkt_printer_combo_box.h"

#include "controls/zkt_combo_drop_trigger.h"
#include "controls/zkt_picture_combo_support.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/printer.h"

namespace zkt {
namespace {

constexpr char16_t kNoPrinters[] = u"(no printers)";
constexpr int kTextIndent = 2;

// One installed source serves every printer combo; it is created on first use.
TZKTPrinterQueueSource& InstalledSource() {
  static TZKTPrinterQueueSource source;
  return source;
}

std::vector<vcl::TPrinterQueue> ReadQueues(const TZKTPrinterQueueSource& own) {
  if (own) return own();
  const TZKTPrinterQueueSource& installed = InstalledSource();
  return installed ? installed() : vcl::TPrinter::Queues();
}

}  // namespace

TZKTPrinterQueueSource SetPrinterQueueSource(TZKTPrinterQueueSource source) {
  // Swaps in the new source and hands back the previous one, so a test can restore it. Combos
  // already filled keep their lines until they refresh.
  return std::exchange(InstalledSource(), std::move(source));
}

using P = TZKTPrinterComboBox;

VCL_IMPLEMENT_CLASS(TZKTPrinterComboBox, TZKTCustomComboBox)

VCL_PUBLISH(TZKTPrinterComboBox, p) {
  p.Str(u"PrinterName", &P::PrinterName, &P::SetPrinterName);
  PublishComboEngine(p);
}

TZKTPrinterComboBox::TZKTPrinterComboBox(vcl::TComponent* owner) : TZKTCustomComboBox(owner) {
  SetStyle(csDropDownList);
  Refresh();
}

TZKTPrinterComboBox::~TZKTPrinterComboBox() = default;

vcl::String TZKTPrinterComboBox::PrinterName() const {
  const int index = ItemIndex();
  // With no queues the placeholder line is index 0 but has no queue behind it, so the bound check
  // answers empty.
  if (index < 0 || index >= static_cast<int>(queues_.size())) return {};
  return vcl::Utf8ToString(queues_[index].Name);
}

void TZKTPrinterComboBox::SetPrinterName(const vcl::String& value) {
  // While loading, the name is kept and applied in Loaded, once the component is fully read.
  if (ComponentState().Contains(vcl::csLoading)) {
    stored_name_ = value;
    return;
  }
  const int index = QueueIndexOf(vcl::StringToUtf8(value));
  SetItemIndex(index >= 0 ? index : DefaultIndex());
}

int TZKTPrinterComboBox::QueueIndexOf(const std::string& name) const {
  // An empty name never matches, which sends SetPrinterName and Refresh to the default.
  if (name.empty()) return -1;
  for (int i = 0; i < static_cast<int>(queues_.size()); ++i)
    if (queues_[i].Name == name) return i;
  return -1;
}

int TZKTPrinterComboBox::DefaultIndex() const {
  for (int i = 0; i < static_cast<int>(queues_.size()); ++i)
    if (queues_[i].IsDefault) return i;
  return -1;
}

void TZKTPrinterComboBox::Refresh() {
  // Taken before queues_ is replaced, because PrinterName reads it.
  const std::string kept = vcl::StringToUtf8(PrinterName());
  queues_ = ReadQueues(source_);
  vcl::TStringList lines;
  for (const vcl::TPrinterQueue& queue : queues_)
    lines.Add(vcl::Utf8ToString(queue.Description.empty() ? queue.Name : queue.Description));
  if (queues_.empty()) lines.Add(kNoPrinters);
  SetItems(&lines);
  const int index = QueueIndexOf(kept);
  SetItemIndex(index >= 0 ? index : DefaultIndex());
}

void TZKTPrinterComboBox::SetSource(TZKTPrinterQueueSource source) {
  source_ = std::move(source);
  Refresh();
}

void TZKTPrinterComboBox::Loaded() {
  TZKTCustomComboBox::Loaded();
  if (!stored_name_.empty()) SetPrinterName(std::exchange(stored_name_, {}));
}

// ---- The "(no printers)" line refuses to be chosen ----

void TZKTPrinterComboBox::Dispatch(vcl::TMessage& message) {
  // The queues are reread as the list opens. The watch ends the dispatch if the combo was freed
  // during Refresh.
  if (OpensDropDown(*this, message)) {
    const vcl::TLiveness::TWatch alive = Watch();
    Refresh();
    if (!alive) return;
  }
  // With no queues, a step key on the closed combo is eaten so it cannot select the placeholder.
  // Keys pressed with Alt still go to the base.
  if (message.Msg == vcl::CM_CHILDKEY && queues_.empty() && !DroppedDown() &&
      IsComboStepKey(static_cast<uint16_t>(message.WParam)) &&
      !vcl::KeyboardStateToShiftState().Contains(vcl::ssAlt)) {
    message.Result = 1;
    return;
  }
  TZKTCustomComboBox::Dispatch(message);
}

void TZKTPrinterComboBox::KeyPress(char16_t& key) {
  // Printable characters are dropped while only the placeholder is listed.
  if (queues_.empty() && key >= u' ') {
    key = 0;
    return;
  }
  TZKTCustomComboBox::KeyPress(key);
}

// On an open, empty list, step keys are answered here, so the highlight never moves onto the
// placeholder.
bool TZKTPrinterComboBox::DropContentKey(uint16_t key, vcl::TShiftState) {
  return queues_.empty() && IsComboStepKey(key);
}

bool TZKTPrinterComboBox::DropContentChar(char16_t) {
  return queues_.empty();
}

// A click on a line chooses it only when there are queues.
bool TZKTPrinterComboBox::ListLineClicked(int) {
  return !queues_.empty();
}

bool TZKTPrinterComboBox::AcceptDropContent() {
  return queues_.empty() || TZKTCustomComboBox::AcceptDropContent();
}

// ---- Drawing ----

void TZKTPrinterComboBox::LineFont(vcl::TCanvas& canvas, int index) const {
  vcl::TFontStyles style = Font()->Style();
  // The index >= 0 test keeps -1 from matching DefaultIndex's -1 when there is no default.
  if (index >= 0 && index == DefaultIndex()) style = style + vcl::TFontStyles{vcl::fsBold};
  canvas.Font()->SetStyle(style);
}

void TZKTPrinterComboBox::DrawListItem(vcl::TCanvas& canvas, int index, const vcl::TRect& rect,
                                       vcl::TOwnerDrawState state) {
  canvas.Font()->Assign(ListPart()->Font());
  // The "(no printers)" line never shows highlighted: it cannot be chosen.
  if (queues_.empty()) state = vcl::TOwnerDrawState{vcl::odDisabled};
  FillComboLine(canvas, rect, state, ListPart()->Color(), ListPart()->Font()->Color());
  LineFont(canvas, index);
  DrawComboLineText(canvas, rect, rect.Left + kTextIndent, Items()->Strings(index));
}

void TZKTPrinterComboBox::DrawShownLine(vcl::TCanvas& canvas, const vcl::TRect& rect) {
  // The closed, focused combo shows its line highlighted, except the placeholder, which gets only
  // a focus rectangle.
  const bool highlighted = Focused() && !DroppedDown() && !queues_.empty();
  canvas.Brush()->SetStyle(vcl::bsSolid);
  canvas.Brush()->SetColor(highlighted ? vcl::clHighlight : Color());
  canvas.FillRect(rect);
  canvas.Font()->Assign(Font());
  if (queues_.empty()) {
    canvas.Font()->SetColor(vcl::clGrayText);
    DrawComboLineText(canvas, rect, rect.Left + kTextIndent, kNoPrinters);
    if (Focused() && !DroppedDown()) canvas.DrawFocusRect(rect);
    return;
  }
  if (highlighted) canvas.Font()->SetColor(vcl::clHighlightText);
  LineFont(canvas, ItemIndex());
  DrawComboLineText(canvas, rect, rect.Left + kTextIndent, Text());
}

}  // namespace zkt
