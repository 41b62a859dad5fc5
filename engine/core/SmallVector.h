#pragma once
// A vector that keeps its first N elements inside itself and moves them all to the heap only
// when an element more arrives: for short lists read on hot paths (a collider's few contacts),
// where the usual vector costs a second cache miss for the elements. The elements are always
// contiguous (begin() .. end()); pointers into it are invalidated by push_back and pop_back, as
// a vector's are by growth. T must be copyable and default-constructible. Popping or clearing
// from the heap goes back to the inside storage once it is empty.
#include <cstddef>
#include <vector>

namespace engine {

template <class T, size_t N>
class SmallVector {
 public:
  T* begin() { return heap_.empty() ? inline_ : heap_.data(); }
  T* end() { return begin() + size_; }
  const T* begin() const { return heap_.empty() ? inline_ : heap_.data(); }
  const T* end() const { return begin() + size_; }
  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T& back() { return begin()[size_ - 1]; }

  void push_back(const T& v) {
    if (heap_.empty()) {
      if (size_ < N) {
        inline_[size_++] = v;
        return;
      }
      heap_.assign(inline_, inline_ + size_);
    }
    heap_.push_back(v);
    ++size_;
  }
  // Does nothing when empty.
  void pop_back() {
    if (size_ == 0) return;
    --size_;
    if (!heap_.empty()) heap_.pop_back();
  }
  void clear() {
    size_ = 0;
    heap_.clear();
  }

 private:
  T inline_[N]{};
  std::vector<T> heap_;  // holds every element once there were more than N
  size_t size_ = 0;
};

}  // namespace engine
