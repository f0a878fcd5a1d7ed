// A list that grows by blocks of a fixed number of items: no doubling, nothing it holds is copied
// when it grows, and no room is left beyond its last block (the 512-byte blocks of std::deque
// leave a tenth of a 60-byte record unused). For the records a long simulation run keeps, one an
// experiment.
#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace stats {

template <class T, size_t N = 128>
class tblocklist {
public:
    tblocklist() = default;
    // `count` new items.
    explicit tblocklist(size_t count) {
        while (size_ < count) emplace_back();
    }

    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    T& operator[](size_t i) { return (*blocks_[i / N])[i % N]; }
    const T& operator[](size_t i) const { return (*blocks_[i / N])[i % N]; }
    T& front() { return (*this)[0]; }
    const T& front() const { return (*this)[0]; }
    T& back() { return (*this)[size_ - 1]; }
    const T& back() const { return (*this)[size_ - 1]; }

    template <class... A>
    T& emplace_back(A&&... a) {
        if (size_ == blocks_.size() * N) blocks_.push_back(std::make_unique<std::array<T, N>>());
        T& slot = (*this)[size_];
        slot = T(std::forward<A>(a)...);
        ++size_;
        return slot;
    }
    void push_back(const T& v) { emplace_back(v); }
    void pop_back() {
        (*this)[--size_] = T();
        if (size_ % N == 0) blocks_.pop_back();
    }
    void clear() {
        blocks_.clear();
        size_ = 0;
    }

    template <class L, class V>
    class titerator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = V*;
        using reference = V&;
        titerator(L* list, size_t i) : list_(list), i_(i) {}
        V& operator*() const { return (*list_)[i_]; }
        V* operator->() const { return &(*list_)[i_]; }
        titerator& operator++() {
            ++i_;
            return *this;
        }
        titerator operator++(int) { return titerator(list_, i_++); }
        bool operator==(const titerator& o) const { return i_ == o.i_; }

    private:
        L* list_;
        size_t i_;
    };
    using iterator = titerator<tblocklist, T>;
    using const_iterator = titerator<const tblocklist, const T>;
    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size_}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }

private:
    std::vector<std::unique_ptr<std::array<T, N>>> blocks_;
    size_t size_ = 0;
};

}  // namespace stats
