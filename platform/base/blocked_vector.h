#pragma once
// A sequence kept in blocks of bounded length with a running count of the elements before each
// block (a Fenwick tree), so an element goes in anywhere by shifting one block and the element
// at an index is found in logarithmic time.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <iterator>
#include <utility>
#include <vector>

namespace vcl {

template <class T>
class BlockedVector {
 public:
  BlockedVector() = default;
  explicit BlockedVector(std::vector<T> elements) {
    for (size_t first = 0; first < elements.size(); first += kBlockLength) {
      const auto begin = std::make_move_iterator(elements.begin() + static_cast<ptrdiff_t>(first));
      const size_t length = std::min(kBlockLength, elements.size() - first);
      blocks_.emplace_back(begin, begin + static_cast<ptrdiff_t>(length));
    }
    size_ = elements.size();
    CountBlocks();
  }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }

  const T& operator[](size_t index) const {
    const auto [block, offset] = Locate(index);
    return blocks_[block][offset];
  }

  // The index of the first element for which before(element) is false; the elements must be
  // ordered so that every such element follows all those for which it is true.
  template <class Predicate>
  size_t PartitionPoint(const Predicate& before) const {
    const auto block = std::partition_point(
        blocks_.begin(), blocks_.end(), [&](const std::vector<T>& b) { return before(b.back()); });
    if (block == blocks_.end()) return size_;
    const auto at = std::partition_point(block->begin(), block->end(), before);
    return Before(static_cast<size_t>(block - blocks_.begin())) +
           static_cast<size_t>(at - block->begin());
  }

  void Insert(size_t index, T element) {
    if (blocks_.empty()) {
      blocks_.emplace_back();
      counts_.push_back(0);
    }
    auto [block, offset] =
        index == size_ ? std::pair(blocks_.size() - 1, blocks_.back().size()) : Locate(index);
    std::vector<T>& b = blocks_[block];
    b.insert(b.begin() + static_cast<ptrdiff_t>(offset), std::move(element));
    ++size_;
    if (b.size() <= 2 * kBlockLength) {
      for (size_t i = block + 1; i <= counts_.size(); i += i & (~i + 1)) ++counts_[i - 1];
      return;
    }
    const auto half = std::make_move_iterator(b.begin() + static_cast<ptrdiff_t>(kBlockLength));
    std::vector<T> upper(half, std::make_move_iterator(b.end()));
    b.resize(kBlockLength);
    blocks_.insert(blocks_.begin() + static_cast<ptrdiff_t>(block) + 1, std::move(upper));
    CountBlocks();
  }

  // Hands the elements back in order and leaves this empty.
  std::vector<T> Release() {
    std::vector<T> elements;
    elements.reserve(size_);
    for (std::vector<T>& block : blocks_)
      elements.insert(elements.end(), std::make_move_iterator(block.begin()),
                      std::make_move_iterator(block.end()));
    blocks_.clear();
    counts_.clear();
    size_ = 0;
    return elements;
  }

 private:
  static constexpr size_t kBlockLength = 128;

  // The count of elements in the blocks before block.
  size_t Before(size_t block) const {
    size_t sum = 0;
    for (size_t i = block; i > 0; i &= i - 1) sum += counts_[i - 1];
    return sum;
  }

  // The block holding the element at index (below size()) and the element's place in it.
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
      counts_[i - 1] += blocks_[i - 1].size();
      if (const size_t parent = i + (i & (~i + 1)); parent <= counts_.size())
        counts_[parent - 1] += counts_[i - 1];
    }
  }

  std::vector<std::vector<T>> blocks_;
  std::vector<size_t> counts_;
  size_t size_ = 0;
};

}  // namespace vcl
