/*
 * Tests the list, stack and queue through their shared TZKTValueContainer surface. It covers typed
 * values converted on entry, sorted insertion under each duplicates mode, overflow past MaxCount,
 * taking from empty containers, change events, and streaming through a form file. Values reads the
 * stored strings back in index order, so a stack lists bottom first. The expectations compare the
 * converted text, not the text that was passed in.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/zkt_list_component.h"
#include "core/zkt_stack_queue.h"
#include "platform/base/form_streaming.h"

namespace zkt {
namespace {

// Walks Items by index up to Count and converts each string to UTF-8 for comparison.
std::vector<std::string> Values(const TZKTValueContainer& c) {
  std::vector<std::string> out;
  for (int i = 0; i < c.Count(); ++i) out.push_back(vcl::StringToUtf8(c.Items().Get(i)));
  return out;
}

using Strings = std::vector<std::string>;

struct SortedCase {
  vcl::TDuplicates duplicates;
  Strings expected;
  // Whether adding a duplicate raises EListError in this mode.
  bool raises_at_second_three;
};

TEST(ListComponent, SortedInsertsFollowEachDuplicatesMode) {
  const SortedCase cases[] = {
      {vcl::dupIgnore, {"1", "2", "3", "10"}, false},
      {vcl::dupAccept, {"1", "1", "2", "3", "3", "10"}, false},
      {vcl::dupError, {"1", "2", "3", "10"}, true},
  };
  for (const SortedCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.duplicates));
    TZKTListComponent list(nullptr);
    list.SetValueType(vtInteger);
    list.SetSorted(true);
    list.SetDuplicates(c.duplicates);
    bool raised = false;
    // " 3" converts to the integer 3, so it is the second three; it is stored as "3", as the
    // dupAccept case shows.
    for (const char16_t* value : {u"3", u"10", u"1", u"2", u" 3", u"1"}) {
      try {
        list.Add(value);
      } catch (const vcl::EListError&) {
        raised = true;
      }
    }
    EXPECT_EQ(Values(list), c.expected);  // numbers order by size, not as text
    EXPECT_EQ(raised, c.raises_at_second_three);
  }
}

TEST(ListComponent, FindAnswersThePlaceAndDuplicatesIgnoredGiveTheEqualIndex) {
  TZKTListComponent list(nullptr);
  list.SetValueType(vtFloat);
  list.SetSorted(true);
  for (const char16_t* value : {u"2.5", u"0.5", u"7"}) list.Add(value);
  int index = -2;
  // "2.50" equals 2.5 as a float and is found at index 1; "3" is absent, and index then gives its
  // insertion point, 2, between 2.5 and 7.
  EXPECT_TRUE(list.Find(u"2.50", index));
  EXPECT_EQ(index, 1);
  EXPECT_FALSE(list.Find(u"3", index));
  EXPECT_EQ(index, 2);
  // "7.0" equals 7, so Add returns the existing index 2 and the count stays at 3.
  EXPECT_EQ(list.Add(u"7.0"), 2);
  EXPECT_EQ(list.Count(), 3);
}

TEST(ListComponent, OnCompareOrdersAndSortingLaterKeepsEqualValuesInOrder) {
  TZKTListComponent list(nullptr);
  for (const char16_t* value : {u"b", u"A", u"c", u"a"}) list.Add(value);
  EXPECT_EQ(Values(list), (Strings{"b", "A", "c", "a"}));
  // Sort compares without case and keeps "A" before "a", in the order they were added.
  list.Sort();
  EXPECT_EQ(Values(list), (Strings{"A", "a", "b", "c"}));
  list.SetOnCompare([](vcl::TObject*, const String& a, const String& b, int& result) {
    result = vcl::CompareText(b, a);  // descending
  });
  // Turning Sorted on reorders the existing items through OnCompare, here descending.
  list.SetSorted(true);
  EXPECT_EQ(Values(list), (Strings{"c", "b", "A", "a"}));
  list.SetDuplicates(vcl::dupAccept);
  // With dupAccept, "B" compares equal to "b" and goes in after it.
  list.Add(u"B");
  EXPECT_EQ(Values(list), (Strings{"c", "b", "B", "A", "a"}));
}

// Five values into room for three, in each container and each overflow mode.
TEST(ValueContainers, OverflowRefusesOrDropsTheOldest) {
  struct Case {
    TZKTOverflowMode mode;
    Strings stack, queue, sorted_list;
  };
  // Under omRefuse the first three values, 5 1 4, stay and Push reports two refusals. Under
  // omDropOldest, 5 is dropped when 2 arrives and 1 when 3 arrives, leaving 4 2 3. The sorted list
  // drops the same values, 5 and 1, not its smallest.
  const Case cases[] = {
      {omRefuse, {"5", "1", "4"}, {"5", "1", "4"}, {"1", "4", "5"}},
      {omDropOldest, {"4", "2", "3"}, {"4", "2", "3"}, {"2", "3", "4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    TZKTStackComponent stack(nullptr);
    TZKTQueueComponent queue(nullptr);
    TZKTListComponent list(nullptr);
    list.SetSorted(true);
    for (TZKTValueContainer* container :
         {static_cast<TZKTValueContainer*>(&stack), static_cast<TZKTValueContainer*>(&queue),
          static_cast<TZKTValueContainer*>(&list)}) {
      container->SetValueType(vtInteger);
      container->SetMaxCount(3);
      container->SetOverflowMode(c.mode);
    }
    int refused = 0;
    for (const char16_t* value : {u"5", u"1", u"4", u"2", u"3"}) {
      // Only Push reports a refusal, by returning false; the results of Enqueue and Add are not
      // checked here.
      refused += stack.Push(value) ? 0 : 1;
      queue.Enqueue(value);
      list.Add(value);
    }
    EXPECT_EQ(refused, c.mode == omRefuse ? 2 : 0);
    EXPECT_EQ(Values(stack), c.stack);
    EXPECT_EQ(Values(queue), c.queue);
    EXPECT_EQ(Values(list), c.sorted_list);  // the oldest is the first added, not the least
  }
}

TEST(ValueContainers, TakingFromAnEmptyContainerRaisesAndTheTryFormsAnswerFalse) {
  TZKTStackComponent stack(nullptr);
  stack.SetName(u"Undo");
  TZKTQueueComponent queue(nullptr);
  String value = u"kept";
  // Taking or peeking from an empty container raises EZKTContainerEmpty, while the Try forms
  // return false and leave their out value unchanged.
  EXPECT_THROW(stack.Pop(), EZKTContainerEmpty);
  EXPECT_THROW(stack.Peek(), EZKTContainerEmpty);
  EXPECT_THROW(queue.Dequeue(), EZKTContainerEmpty);
  EXPECT_THROW(queue.Peek(), EZKTContainerEmpty);
  EXPECT_FALSE(stack.TryPop(value));
  EXPECT_FALSE(queue.TryDequeue(value));
  EXPECT_EQ(value, u"kept");
  try {
    stack.Pop();
  } catch (const EZKTContainerEmpty& e) {
    // The message carries the component's name, which is why the stack was named.
    EXPECT_EQ(e.Message(), u"Undo is empty");
  }

  stack.Push(u"a");
  stack.Push(u"b");
  queue.Enqueue(u"a");
  queue.Enqueue(u"b");
  // The stack gives back the value pushed last and the queue the value enqueued first.
  EXPECT_EQ(stack.Peek(), u"b");
  EXPECT_EQ(stack.Pop(), u"b");
  EXPECT_EQ(queue.Peek(), u"a");
  EXPECT_EQ(queue.Dequeue(), u"a");
  EXPECT_TRUE(stack.TryPop(value));
  EXPECT_EQ(value, u"a");
}

TEST(ValueContainers, AValueThatDoesNotConvertRaisesAndLeavesTheContainerAsItWas) {
  TZKTListComponent list(nullptr);
  int changes = 0;
  list.SetOnChange([&](vcl::TObject*) { ++changes; });
  list.Add(u"12");
  list.Add(u"x");
  changes = 0;
  // "x" does not convert to an integer, so the type change raises; the type and the items stay as
  // they were, and no change event fires.
  EXPECT_THROW(list.SetValueType(vtInteger), vcl::EConvertError);
  EXPECT_EQ(list.ValueType(), vtString);
  EXPECT_EQ(Values(list), (Strings{"12", "x"}));

  list.Delete(1);
  list.SetValueType(vtInteger);
  // Under vtInteger "1.5" does not convert, and a replacement list with one bad value is refused
  // as a whole, keeping "12".
  EXPECT_THROW(list.Add(u"1.5"), vcl::EConvertError);
  vcl::TStringList replacement;
  replacement.Add(u"7");
  replacement.Add(u"seven");
  EXPECT_THROW(list.SetItems(replacement), vcl::EConvertError);
  EXPECT_EQ(Values(list), (Strings{"12"}));
  EXPECT_EQ(changes, 2);  // the delete and the type change, nothing for the refusals

  TZKTStackComponent flags(nullptr);
  flags.SetValueType(vtBoolean);
  flags.Push(u"1");
  flags.Push(u"false");
  // Booleans are stored in converted form: "1" as True and "false" as False.
  EXPECT_EQ(Values(flags), (Strings{"True", "False"}));
  EXPECT_THROW(flags.Push(u"yes"), vcl::EConvertError);
}

TEST(ValueContainers, AChangeHandlerMayFreeItsContainer) {
  auto* stack = new TZKTStackComponent(nullptr);
  stack->Push(u"last");
  // The handler frees the stack inside Pop, so Pop must have its result before it fires OnChange
  // and must not touch the object afterwards.
  stack->SetOnChange([stack](vcl::TObject*) { delete stack; });
  EXPECT_EQ(stack->Pop(), u"last");  // ASan reports a use after free if Pop looks back
}

}  // namespace

// A form owning containers, stored and read back as text and as binary.
class ContainerForm : public vcl::TComponent {
  VCL_DECLARE_CLASS(ContainerForm)

  explicit ContainerForm(TComponent* owner) : TComponent(owner) {}
};

VCL_IMPLEMENT_CLASS(ContainerForm, vcl::TComponent)

namespace {

// The list is saved sorted as 1, 2.5, 10. Each stored form, text and then binary, is read into a
// fresh form whose children already carry the names Sizes and Jobs, and both the settings and the
// values must come back.
TEST(ValueContainers, ValuesAndSettingsGoThroughTheFormFile) {
  ContainerForm form(nullptr);
  form.SetName(u"Form");
  auto* list = new TZKTListComponent(&form);
  list->SetName(u"Sizes");
  list->SetValueType(vtFloat);
  list->SetSorted(true);
  list->SetMaxCount(4);
  list->SetOverflowMode(omDropOldest);
  for (const char16_t* value : {u"2.5", u"10", u"1"}) list->Add(value);
  auto* queue = new TZKTQueueComponent(&form);
  queue->SetName(u"Jobs");
  queue->Enqueue(u"print");

  const std::string text = vcl::StringToUtf8(vcl::ComponentToText(&form));
  for (const std::vector<uint8_t>& stored :
       {std::vector<uint8_t>(text.begin(), text.end()), vcl::ComponentToBinary(&form)}) {
    ContainerForm copy(nullptr);
    auto* sizes = new TZKTListComponent(&copy);
    sizes->SetName(u"Sizes");
    auto* jobs = new TZKTQueueComponent(&copy);
    jobs->SetName(u"Jobs");
    // The reader fills the existing components that have the stored names from the stored
    // properties.
    vcl::ReadComponentForm(stored, &copy);
    EXPECT_EQ(sizes->ValueType(), vtFloat);
    EXPECT_TRUE(sizes->Sorted());
    EXPECT_EQ(sizes->MaxCount(), 4);
    EXPECT_EQ(sizes->OverflowMode(), omDropOldest);
    EXPECT_EQ(Values(*sizes), (Strings{"1", "2.5", "10"}));
    EXPECT_EQ(Values(*jobs), (Strings{"print"}));
  }

  std::string bad = text;
  // Turns the stored value 2.5 into 2,5x, which does not convert to a float.
  bad.replace(bad.find("'2.5'"), 5, "'2,5x'");
  ContainerForm copy(nullptr);
  auto* sizes = new TZKTListComponent(&copy);
  sizes->SetName(u"Sizes");
  (new TZKTQueueComponent(&copy))->SetName(u"Jobs");
  EXPECT_THROW(vcl::ReadComponentForm(std::vector<uint8_t>(bad.begin(), bad.end()), &copy),
               vcl::EConvertError)
      << text;
  // The failed read leaves the list with no values.
  EXPECT_EQ(sizes->Count(), 0);
}

}  // namespace
}  // namespace zkt
