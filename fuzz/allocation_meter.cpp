// The replaced operator new and delete keep a running total of the bytes held and its high mark.
#include "fuzz/allocation_meter.h"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Sum of the malloc_usable_size of every live block from the replaced operators, so it counts what
// the allocator really handed out, which can exceed the bytes asked for.
std::atomic<size_t> held{0};
// The largest value that held has reached; PeakAllocation resets it so that each meter starts
// fresh.
std::atomic<size_t> high_mark{0};

void* Taken(void* p) {
  if (p == nullptr) throw std::bad_alloc();
  // The value after the add, e.g. held 100 plus a block of usable size 24 gives now 124.
  const size_t now = held.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
  size_t high = high_mark.load();
  // On failure compare_exchange_weak reloads high, so the loop ends once the store succeeds or
  // another thread has already recorded a mark at least as high; a concurrent raise is never
  // lowered.
  while (now > high && !high_mark.compare_exchange_weak(high, now)) {
  }
  return p;
}

void Given(void* p) {
  if (p == nullptr) return;
  // Subtracts the same usable size Taken added, keeping held balanced for each block.
  held.fetch_sub(malloc_usable_size(p));
  std::free(p);
}

void* Aligned(size_t size, std::align_val_t align) {
  const auto a = static_cast<size_t>(align);
  // Rounds the size up to a multiple of the alignment, as aligned_alloc expects: size 100 with
  // alignment 64 asks for 128.
  return Taken(std::aligned_alloc(a, (size + a - 1) / a * a));
}

}  // namespace

void* operator new(size_t size) {
  // A zero-byte request becomes one byte, so malloc is never asked for zero, where it may return
  // null and Taken would throw.
  return Taken(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](size_t size) {
  return Taken(std::malloc(size == 0 ? 1 : size));
}
void* operator new(size_t size, std::align_val_t align) {
  return Aligned(size, align);
}
void* operator new[](size_t size, std::align_val_t align) {
  return Aligned(size, align);
}
void operator delete(void* p) noexcept {
  Given(p);
}
void operator delete[](void* p) noexcept {
  Given(p);
}
void operator delete(void* p, size_t) noexcept {
  Given(p);
}
void operator delete[](void* p, size_t) noexcept {
  Given(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
  Given(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
  Given(p);
}
void operator delete(void* p, size_t, std::align_val_t) noexcept {
  Given(p);
}
void operator delete[](void* p, size_t, std::align_val_t) noexcept {
  Given(p);
}

namespace zkt::testing {

// Records what is held now and lowers the high mark to it, so Bytes reports only growth made after
// construction.
PeakAllocation::PeakAllocation() : start_(held.load()) {
  high_mark.store(start_);
}

size_t PeakAllocation::Bytes() const {
  return high_mark.load() - start_;
}

}  // namespace zkt::testing
