/*
 * Drives a collection of column items through adding, inserting, deleting, moving, update
 * brackets, assignment and moving items between collections. Each test checks the item order and
 * the exact Update calls. TColumns records every Update in a shared log, as "all" for a
 * whole-collection update or "item <width>" for a single item, so a test can compare the whole
 * sequence.
 */
#include "platform/base/collection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/exceptions.h"

namespace vcl {
namespace {

class TColumn : public TCollectionItem {
  VCL_DECLARE_CLASS(TColumn)

  explicit TColumn(TCollection* collection) : TCollectionItem(collection) {}
  int Width() const { return width_; }
  void SetWidth(int width) {
    width_ = width;
    // Changed(false) reports only this item, so TColumns::Update receives the item and logs its
    // width.
    Changed(false);
  }
  void Assign(const TPersistent* source) override {
    if (const auto* other = dynamic_cast<const TColumn*>(source)) {
      SetWidth(other->width_);
    } else {
      // Sources that are not columns fall back to the base item rule.
      TCollectionItem::Assign(source);
    }
  }

 private:
  int width_ = 0;
};
VCL_IMPLEMENT_CLASS(TColumn, TCollectionItem)

// Logs every Update it hears: "item <width>" or "all".
class TColumns : public TCollection {
 public:
  explicit TColumns(std::vector<std::string>* log)
      : TCollection(TColumn::StaticClassInfo()), log_(log) {}

 protected:
  // A null item means the whole collection changed.
  void Update(TCollectionItem* item) override {
    log_->push_back(
        item == nullptr ? "all" : "item " + std::to_string(static_cast<TColumn*>(item)->Width()));
  }

 private:
  std::vector<std::string>* log_;
};

std::vector<int> Widths(const TCollection& columns) {
  std::vector<int> out;
  for (int i = 0; i < columns.Count(); ++i) out.push_back(columns.ItemsAs<TColumn>(i)->Width());
  return out;
}

TEST(Collection, AddInsertDeleteAndMoveReportTheirUpdates) {
  std::vector<std::string> log;
  TColumns columns(&log);
  auto* a = static_cast<TColumn*>(columns.Add());
  a->SetWidth(10);
  // Adding logs one whole-collection update, and SetWidth then logs the item.
  EXPECT_EQ(log, (std::vector<std::string>{"all", "item 10"}));
  static_cast<TColumn*>(columns.Add())->SetWidth(20);
  static_cast<TColumn*>(columns.Insert(0))->SetWidth(5);
  EXPECT_EQ(Widths(columns), (std::vector<int>{5, 10, 20}));
  EXPECT_EQ(a->Index(), 1);

  log.clear();
  a->SetIndex(2);
  EXPECT_EQ(Widths(columns), (std::vector<int>{5, 20, 10}));
  columns.Delete(0);
  delete columns.Items(0);  // an item freed directly leaves its collection
  EXPECT_EQ(Widths(columns), (std::vector<int>{10}));
  // Moving an item, deleting through the collection and freeing an item directly each report one
  // whole-collection update.
  EXPECT_EQ(log, (std::vector<std::string>{"all", "all", "all"}));
  EXPECT_THROW(columns.Items(1), EListError);
  // With one item left, 3 is past the last index that Insert accepts.
  EXPECT_THROW(columns.Insert(3), EListError);
}

TEST(Collection, IdsAreNeverReused) {
  std::vector<std::string> log;
  TColumns columns(&log);
  const int first = columns.Add()->ID();
  const int second = columns.Add()->ID();
  columns.Delete(1);
  // The second item is deleted before the third add, yet the new item gets a fresh ID, and
  // FindItemID finds nothing for the deleted one.
  const int third = columns.Add()->ID();
  EXPECT_NE(first, second);
  EXPECT_NE(third, second);
  EXPECT_NE(third, first);
  EXPECT_EQ(columns.FindItemID(third), columns.Items(1));
  EXPECT_EQ(columns.FindItemID(second), nullptr);
}

TEST(Collection, UpdateBracketHoldsNotificationsAndSendsOne) {
  std::vector<std::string> log;
  TColumns columns(&log);
  columns.BeginUpdate();
  columns.Add();
  static_cast<TColumn*>(columns.Add())->SetWidth(3);
  columns.BeginUpdate();
  columns.Clear();
  columns.EndUpdate();
  // The inner EndUpdate still leaves the outer bracket open, so nothing is sent until the outer
  // EndUpdate delivers a single whole-collection update.
  EXPECT_TRUE(log.empty());
  columns.EndUpdate();
  EXPECT_EQ(log, (std::vector<std::string>{"all"}));
}

TEST(Collection, AssignCopiesItemsAndMovingAnItemBetweenCollections) {
  std::vector<std::string> log;
  TColumns source(&log);
  TColumns dest(&log);
  for (int w : {1, 2, 3}) static_cast<TColumn*>(source.Add())->SetWidth(w);
  dest.Add();
  log.clear();
  // Assign replaces dest's one item with copies of the three columns and reports one update.
  dest.Assign(&source);
  EXPECT_EQ(Widths(dest), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(log, (std::vector<std::string>{"all"}));

  TCollectionItem* moved = source.Items(0);
  // SetCollection takes the item out of source and appends it at the end of dest, which becomes
  // its owner.
  moved->SetCollection(&dest);
  EXPECT_EQ(Widths(source), (std::vector<int>{2, 3}));
  EXPECT_EQ(Widths(dest), (std::vector<int>{1, 2, 3, 1}));
  EXPECT_EQ(moved->GetOwner(), &dest);

  TPersistent foreign;
  EXPECT_THROW(dest.Assign(&foreign), EConvertError);
  // A collection accepts only item classes, so building one for a plain persistent class raises.
  EXPECT_THROW(TCollection(TPersistent::StaticClassInfo()), EInvalidOperation);
}

}  // namespace
}  // namespace vcl
