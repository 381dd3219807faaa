/*
 * Builds the stack, queue and list demo pages on one base page that holds the value box, the
 * entries list and a message label. Each page's Loaded finds its container before calling the base
 * Loaded, which lists the values through the page's Values and Line. Outside design time each page
 * then draws three order samples in the showcase. Most steps run through Guarded, which turns a
 * vcl::Exception into the message and lists the values again either way.
 * RegisterValueContainerDemoClasses registers the three container classes with
 * vcl::RegisterClasses.
 */
#include "demos/container/value_container_demos.h"

#include <utility>
#include <vector>

#include "controls/zkt_edit.h"
#include "controls/zkt_list_box.h"
#include "controls/zkt_simple_label.h"
#include "core/zkt_list_component.h"
#include "core/zkt_stack_queue.h"
#include "demos/demo_helpers.h"
#include "demos/demo_layout.h"
#include "platform/base/published.h"
#include "platform/graphics/canvas.h"
#include "platform/ui/graphic_control.h"

using panoshow::CheckedBox;
using panoshow::Find;
using panoshow::Pick;

void panoshow::RegisterValueContainerDemoClasses() {
  vcl::RegisterClasses({&zkt::TZKTStackComponent::StaticClassInfo(),
                        &zkt::TZKTQueueComponent::StaticClassInfo(),
                        &zkt::TZKTListComponent::StaticClassInfo()});
}

namespace {

// Page choices map to settings by index in these orders: index 0 picks the first of each.
constexpr zkt::TZKTValueType kValueTypes[] = {zkt::vtString, zkt::vtInteger, zkt::vtFloat,
                                              zkt::vtBoolean};
constexpr zkt::TZKTOverflowMode kOverflowModes[] = {zkt::omRefuse, zkt::omDropOldest};
constexpr vcl::TDuplicates kDuplicates[] = {vcl::dupIgnore, vcl::dupAccept, vcl::dupError};

// A row or column of value boxes under a caption, with what goes in and what comes out marked.
class TOrderSample : public vcl::TGraphicControl {
 public:
  // out_cell marks the box labelled "next out" and gone_cell the one crossed out; -1 marks none.
  TOrderSample(vcl::TComponent* owner, vcl::String caption, std::vector<vcl::String> cells,
               int out_cell, int gone_cell = -1)
      : vcl::TGraphicControl(owner),
        caption_(std::move(caption)),
        cells_(std::move(cells)),
        out_cell_(out_cell),
        gone_cell_(gone_cell) {}

 protected:
  void Paint() override {
    vcl::TCanvas& canvas = *Canvas();
    canvas.Brush()->SetStyle(vcl::bsClear);
    canvas.Font()->SetColor(vcl::clBlack);
    canvas.TextOut(0, 0, caption_);
    // Boxes are 36 square with a gap of 6, so box i starts at 42 i: the fifth box at 168.
    const int box = 36;
    const int gap = 6;
    for (size_t i = 0; i < cells_.size(); ++i) {
      const int x = static_cast<int>(i) * (box + gap);
      const vcl::TRect r{x, 28, x + box, 28 + box};
      const bool out = static_cast<int>(i) == out_cell_;
      const bool gone = static_cast<int>(i) == gone_cell_;
      canvas.Brush()->SetStyle(vcl::bsSolid);
      // A gone box is grey even when it is also the next out one.
      canvas.Brush()->SetColor(gone  ? vcl::TColor(0x00D8D8D8)
                               : out ? vcl::TColor(0x00B0E0FF)
                                     : vcl::TColor(0x00F8E8D8));
      canvas.Pen()->SetColor(gone ? vcl::clGray : vcl::TColor(0x00804020));
      canvas.Rectangle(r);
      canvas.Brush()->SetStyle(vcl::bsClear);
      canvas.Font()->SetColor(gone ? vcl::clGray : vcl::clBlack);
      const vcl::String& text = cells_[i];
      // The text is centred in its box using its measured width and height.
      canvas.TextOut(r.Left + (box - canvas.TextWidth(text)) / 2,
                     r.Top + (box - canvas.TextHeight(text)) / 2, text);
      if (gone) {
        // A stroke from bottom left to top right crosses out a gone box.
        canvas.MoveTo(r.Left + 4, r.Bottom - 5);
        canvas.LineTo(r.Right - 4, r.Top + 4);
      }
    }
    if (out_cell_ >= 0) {
      // The label is centred under the out box: for box 2, on x 2 * 42 + 18 = 102.
      const int x = out_cell_ * (box + gap) + box / 2;
      canvas.Font()->SetColor(vcl::TColor(0x00205080));
      canvas.TextOut(x - canvas.TextWidth(u"next out") / 2, 28 + box + 6, u"next out");
    }
  }

 private:
  vcl::String caption_;
  std::vector<vcl::String> cells_;
  int out_cell_;
  int gone_cell_;
};

void AddSample(panoshow::TShowcase& showcase, int column, vcl::String caption,
               std::vector<vcl::String> cells, int out_cell, int gone_cell = -1) {
  // Samples are owned by the showcase panel and stand in three columns 232 apart, starting at x
  // 14.
  auto* sample = new TOrderSample(&showcase.Panel(), std::move(caption), std::move(cells), out_cell,
                                  gone_cell);
  sample->SetParent(&showcase.Panel());
  sample->SetBounds(14 + column * 232, 20, 220, 120);
}

}  // namespace

// ---- What the pages share

VCL_IMPLEMENT_CLASS(TfrmValueContainerPage, vcl::TForm)
VCL_PUBLISH(TfrmValueContainerPage, p) {
  using F = TfrmValueContainerPage;
  p.Method(u"valueTypeChange", &F::valueTypeChange);
  p.Method(u"overflowChange", &F::overflowChange);
  p.Method(u"clearClick", &F::clearClick);
}

void TfrmValueContainerPage::Loaded() {
  vcl::TForm::Loaded();
  value = Find<zkt::TZKTEdit>(*this, u"value");
  entries = Find<zkt::TZKTListBox>(*this, u"entries");
  // Values must already be set by the page, or nothing is listed.
  ShowValues();
}

// Empty when the page has no said label.
vcl::String TfrmValueContainerPage::Said() const {
  const auto* said = Find<zkt::TZKTSimpleLabel>(*this, u"said");
  return said != nullptr ? said->Caption() : vcl::String();
}

void TfrmValueContainerPage::Say(const vcl::String& text) {
  if (auto* said = Find<zkt::TZKTSimpleLabel>(*this, u"said")) said->SetCaption(text);
}

// The base order is storage order; the stack page overrides it to show the top first.
vcl::String TfrmValueContainerPage::Line(int index) const {
  return Values()->Items().Get(index);
}

void TfrmValueContainerPage::ShowValues() {
  // Nothing is listed without an entries box or a container.
  if (entries == nullptr || Values() == nullptr) return;
  vcl::TStrings& lines = *entries->Items();
  lines.BeginUpdate();
  lines.Clear();
  for (int i = 0; i < Values()->Count(); ++i) lines.Add(Line(i));
  lines.EndUpdate();
}

template <typename Step>
void TfrmValueContainerPage::Guarded(Step step) {
  try {
    step();
  } catch (const vcl::Exception& e) {
    Say(e.Message());
  }
  ShowValues();
}

void TfrmValueContainerPage::valueTypeChange(vcl::TObject*, int index) {
  Guarded([&] {
    // If SetValueType throws, this message is never said; the exception's text is shown instead.
    Values()->SetValueType(Pick(kValueTypes, index));
    Say(u"The values there were are converted");
  });
}

void TfrmValueContainerPage::overflowChange(vcl::TObject*, int index) {
  // Set outside Guarded: the list is not redrawn and nothing is said.
  if (Values() != nullptr) Values()->SetOverflowMode(Pick(kOverflowModes, index));
}

void TfrmValueContainerPage::clearClick(vcl::TObject*) {
  // Clearing runs unguarded, and the message and list are updated right after.
  Values()->Clear();
  Say(u"Emptied");
  ShowValues();
}

// ---- The stack

VCL_IMPLEMENT_CLASS(TfrmTZKTStackComponent, TfrmValueContainerPage)
VCL_PUBLISH(TfrmTZKTStackComponent, p) {
  using F = TfrmTZKTStackComponent;
  p.Method(u"pushClick", &F::pushClick);
  p.Method(u"popClick", &F::popClick);
  p.Method(u"peekClick", &F::peekClick);
}

void TfrmTZKTStackComponent::Loaded() {
  // The stack is found before the base Loaded, which lists its values through Values.
  stack = Find<zkt::TZKTStackComponent>(*this, u"stack");
  TfrmValueContainerPage::Loaded();
  // At design time no samples are drawn.
  if (ComponentState().Contains(vcl::csDesigning)) return;
  panoshow::TShowcase showcase(*this);
  // Out cell 2 marks 3 as the top; the third sample crosses out 1 as the value dropped to make
  // room for 5.
  AddSample(showcase, 0, u"Pushed 1, 2, 3: the top is last in", {u"1", u"2", u"3"}, 2);
  AddSample(showcase, 1, u"Full at 4, refusing: 5 stays out", {u"1", u"2", u"3", u"4"}, 3);
  AddSample(showcase, 2, u"Full at 4, dropping the oldest", {u"1", u"2", u"3", u"4", u"5"}, 4, 0);
}

zkt::TZKTValueContainer* TfrmTZKTStackComponent::Values() const {
  return stack;
}

// The top of the stack first.
vcl::String TfrmTZKTStackComponent::Line(int index) const {
  return stack->Items().Get(stack->Count() - 1 - index);
}

void TfrmTZKTStackComponent::pushClick(vcl::TObject*) {
  Guarded([&] {
    const vcl::String typed = value->Text();
    // A false result from Push means refused; otherwise Peek shows the value now on top.
    Say(stack->Push(typed)
            ? u"Pushed " + stack->Peek()
            : u"Refused: the stack holds " + vcl::IntToStr(stack->Count()) + u" values");
  });
}

void TfrmTZKTStackComponent::popClick(vcl::TObject*) {
  // An empty stack is left to the container: any vcl::Exception it raises becomes the message.
  Guarded([&] { Say(u"Popped " + stack->Pop()); });
}

void TfrmTZKTStackComponent::peekClick(vcl::TObject*) {
  Guarded([&] { Say(u"On top: " + stack->Peek()); });
}

// ---- The queue

VCL_IMPLEMENT_CLASS(TfrmTZKTQueueComponent, TfrmValueContainerPage)
VCL_PUBLISH(TfrmTZKTQueueComponent, p) {
  using F = TfrmTZKTQueueComponent;
  p.Method(u"enqueueClick", &F::enqueueClick);
  p.Method(u"dequeueClick", &F::dequeueClick);
  p.Method(u"peekClick", &F::peekClick);
}

void TfrmTZKTQueueComponent::Loaded() {
  queue = Find<zkt::TZKTQueueComponent>(*this, u"queue");
  TfrmValueContainerPage::Loaded();
  if (ComponentState().Contains(vcl::csDesigning)) return;
  panoshow::TShowcase showcase(*this);
  // The first in is next out, so 1 is marked; dropping the oldest crosses out 1 and leaves 2 next
  // out.
  AddSample(showcase, 0, u"Enqueued 1, 2, 3: first in, first out", {u"1", u"2", u"3"}, 0);
  AddSample(showcase, 1, u"Full at 4, refusing: 5 waits outside", {u"1", u"2", u"3", u"4"}, 0);
  AddSample(showcase, 2, u"Full at 4, dropping the oldest", {u"1", u"2", u"3", u"4", u"5"}, 1, 0);
}

zkt::TZKTValueContainer* TfrmTZKTQueueComponent::Values() const {
  return queue;
}

void TfrmTZKTQueueComponent::enqueueClick(vcl::TObject*) {
  Guarded([&] {
    // The message reads the newest value from the end of Items.
    Say(queue->Enqueue(value->Text())
            ? u"Enqueued " + queue->Items().Get(queue->Count() - 1)
            : u"Refused: the queue holds " + vcl::IntToStr(queue->Count()) + u" values");
  });
}

void TfrmTZKTQueueComponent::dequeueClick(vcl::TObject*) {
  Guarded([&] { Say(u"Dequeued " + queue->Dequeue()); });
}

void TfrmTZKTQueueComponent::peekClick(vcl::TObject*) {
  Guarded([&] { Say(u"Next out: " + queue->Peek()); });
}

// ---- The list

VCL_IMPLEMENT_CLASS(TfrmTZKTListComponent, TfrmValueContainerPage)
VCL_PUBLISH(TfrmTZKTListComponent, p) {
  using F = TfrmTZKTListComponent;
  p.Method(u"addClick", &F::addClick);
  p.Method(u"findClick", &F::findClick);
  p.Method(u"sortClick", &F::sortClick);
  p.Method(u"sortedChange", &F::sortedChange);
  p.Method(u"duplicatesChange", &F::duplicatesChange);
}

void TfrmTZKTListComponent::Loaded() {
  list = Find<zkt::TZKTListComponent>(*this, u"list");
  TfrmValueContainerPage::Loaded();
  if (ComponentState().Contains(vcl::csDesigning)) return;
  panoshow::TShowcase showcase(*this);
  // List samples mark nothing as next out; the last one crosses out 7, the box at index 2.
  AddSample(showcase, 0, u"Added 7, 3, 10 as they came", {u"7", u"3", u"10"}, -1);
  AddSample(showcase, 1, u"Sorted: numbers by size", {u"3", u"7", u"10"}, -1);
  AddSample(showcase, 2, u"Sorted, full at 3: 7 came first", {u"3", u"5", u"7", u"10"}, -1, 2);
}

zkt::TZKTValueContainer* TfrmTZKTListComponent::Values() const {
  return list;
}

void TfrmTZKTListComponent::addClick(vcl::TObject*) {
  Guarded([&] {
    const vcl::String typed = value->Text();
    int equal = -1;
    // The duplicate check runs before Add, while the value's presence can still be seen, and only
    // for a sorted list that ignores duplicates.
    const bool left_out =
        list->Sorted() && list->Duplicates() == vcl::dupIgnore && list->Find(typed, equal);
    // The count is taken before Add, so a refusal reports the size that refused it.
    const int count = list->Count();
    const int index = list->Add(typed);
    // A negative index means Add refused the value; positions are shown counting from 1.
    if (index < 0) {
      Say(u"Refused: the list holds " + vcl::IntToStr(count) + u" values");
    } else if (left_out) {
      Say(u"Already there at " + vcl::IntToStr(index + 1) + u", left out");
    } else {
      Say(u"Added " + list->Value(index) + u" at " + vcl::IntToStr(index + 1));
    }
  });
}

void TfrmTZKTListComponent::findClick(vcl::TObject*) {
  Guarded([&] {
    int index = -1;
    const bool found = list->Find(value->Text(), index);
    // For a sorted list, the index Find leaves is shown as the place the value would go; an
    // unsorted list reports only that it is missing.
    Say(found            ? u"Found at " + vcl::IntToStr(index + 1)
        : list->Sorted() ? u"Not there; it would go at " + vcl::IntToStr(index + 1)
                         : vcl::String(u"Not there"));
  });
}

void TfrmTZKTListComponent::sortClick(vcl::TObject*) {
  // Sorts once, outside Guarded, then lists the values.
  list->Sort();
  Say(u"Sorted once");
  ShowValues();
}

void TfrmTZKTListComponent::sortedChange(vcl::TObject* sender) {
  list->SetSorted(CheckedBox(sender));
  // The message reads Sorted back from the list rather than from the box.
  Say(list->Sorted() ? u"Kept sorted" : u"Kept as added");
  ShowValues();
}

void TfrmTZKTListComponent::duplicatesChange(vcl::TObject*, int index) {
  // Only the setting changes; the list is not redrawn and nothing is said.
  list->SetDuplicates(Pick(kDuplicates, index));
}
