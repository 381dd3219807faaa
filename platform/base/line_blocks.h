#pragma once
// Lines with their objects, kept in order in blocks of bounded length with a running count of
// the lines before each block (a Fenwick tree): a line goes in anywhere by shifting one block's
// short entries, and the line at an index is found in logarithmic time. Each block holds its
// lines' texts in one buffer of its own, so finding a line's place reads the last line of a few
// blocks and then one block's memory, however long the list.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/ustring.h"

namespace vcl {

// Item has the members text (a String) and object.
template <class Item>
class LineBlocks {
 public:
  using Object = decltype(Item::object);
  struct Line {
    StringView text;
    Object object;
  };

  LineBlocks() = default;
  explicit LineBlocks(const std::vector<Item>& items) {
    for (size_t first = 0; first < items.size(); first += kBlockLength) {
      Block& block = blocks_.emplace_back();
      const size_t last = std::min(first + kBlockLength, items.size());
      for (size_t i = first; i < last; ++i) block.Append(items[i].text, items[i].object);
    }
    size_ = items.size();
    CountBlocks();
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  Line operator[](size_t index) const {
    const auto [block, offset] = Locate(index);
    return blocks_[block].At(offset);
  }

  // The index of the first line whose text before(text) is false; the lines must be ordered so
  // that every such line follows all those for which it is true.
  template <class Predicate>
  size_t PartitionPoint(const Predicate& before) const {
    const auto block = std::partition_point(blocks_.begin(), blocks_.end(), [&](const Block& b) {
      return before(b.Text(b.entries.size() - 1));
    });
    if (block == blocks_.end()) return size_;
    size_t low = 0;
    for (size_t count = block->entries.size(); count > 0;) {
      const size_t half = count / 2;
      if (before(block->Text(low + half))) {
        low += half + 1;
        count -= half + 1;
      } else {
        count = half;
      }
    }
    return Before(static_cast<size_t>(block - blocks_.begin())) + low;
  }

  void Insert(size_t index, StringView text, Object object) {
    if (blocks_.empty()) {
      blocks_.emplace_back();
      counts_.push_back(0);
    }
    const auto [block, offset] = index == size_
                                     ? std::pair(blocks_.size() - 1, blocks_.back().entries.size())
                                     : Locate(index);
    Block& b = blocks_[block];
    b.Append(text, object);
    std::rotate(b.entries.begin() + static_cast<ptrdiff_t>(offset), b.entries.end() - 1,
                b.entries.end());
    ++size_;
    if (b.entries.size() <= 2 * kBlockLength) {
      for (size_t i = block + 1; i <= counts_.size(); i += i & (~i + 1)) ++counts_[i - 1];
      return;
    }
    Block lower, upper;
    for (size_t i = 0; i < b.entries.size(); ++i) {
      const Line line = b.At(i);
      (i < kBlockLength ? lower : upper).Append(line.text, line.object);
    }
    b = std::move(lower);
    blocks_.insert(blocks_.begin() + static_cast<ptrdiff_t>(block) + 1, std::move(upper));
    CountBlocks();
  }

  // Hands the lines back in order and leaves this empty.
  std::vector<Item> Release() {
    std::vector<Item> items;
    items.reserve(size_);
    for (const Block& block : blocks_) {
      for (size_t i = 0; i < block.entries.size(); ++i) {
        const Line line = block.At(i);
        items.push_back(Item{String(line.text), line.object});
      }
    }
    blocks_.clear();
    counts_.clear();
    size_ = 0;
    return items;
  }

 private:
  static constexpr size_t kBlockLength = 128;

  struct Block {
    struct Entry {
      uint32_t start;
      uint32_t length;
      Object object;
    };
    std::vector<Entry> entries;
    String texts;  // the lines' texts in the order they came, found through the entries

    StringView Text(size_t i) const {
      return StringView(texts).substr(entries[i].start, entries[i].length);
    }
    Line At(size_t i) const { return {Text(i), entries[i].object}; }
    void Append(StringView text, Object object) {
      entries.push_back(
          {static_cast<uint32_t>(texts.size()), static_cast<uint32_t>(text.size()), object});
      texts.append(text);
    }
  };

  // The count of lines in the blocks before block.
  size_t Before(size_t block) const {
    size_t sum = 0;
    for (size_t i = block; i > 0; i &= i - 1) sum += counts_[i - 1];
    return sum;
  }

  // The block holding the line at index (below size()) and the line's place in it.
  std::pair<size_t, size_t> Locate(size_t index) const {
    size_t block = 0;
    for (size_t step = std::bit_floor(counts_.size()); step > 0; step >>= 1) {
      if (block + step <= counts_.size() && counts_[block + step - 1] <= index) {
        block += step;
        index -= counts_[block - 1];
      }
    }
    return {block, index};
  }

  void CountBlocks() {
    counts_.assign(blocks_.size(), 0);
    for (size_t i = 1; i <= counts_.size(); ++i) {
      counts_[i - 1] += blocks_[i - 1].entries.size();
      if (const size_t parent = i + (i & (~i + 1)); parent <= counts_.size())
        counts_[parent - 1] += counts_[i - 1];
    }
  }

  std::vector<Block> blocks_;
  std::vector<size_t> counts_;
  size_t size_ = 0;
};

}  // namespace vcl
