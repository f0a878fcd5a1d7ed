// The list base of every list that an editable list grid edits (value labels, answer options,
// variables, cases): an owning object list that also answers three questions about its items,
// so that the grid can keep at least one item, append a new empty one and refuse to move past an
// unfinished one without knowing what the items are.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace common {

// A list index outside the list. The message is the runtime's list error with the index.
struct list_error : std::out_of_range {
    explicit list_error(int index);
};

class tmylist {
public:
    virtual ~tmylist() = default;

    virtual int Count() const = 0;
    // The item at the index holds nothing yet.
    virtual bool IsEmptyItem(int index) const = 0;
    // The item at the index is complete enough that the user may go on to a new item.
    virtual bool IsValidItem(int index) const = 0;

    // The grid's steps: a new empty item of the list's kind (NewItem of the typed list) placed
    // at the index (0 .. Count()), or at the end.
    virtual void InsertNewItem(int index) = 0;
    void AddNewItem() { InsertNewItem(Count()); }
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    virtual void Exchange(int a, int b) = 0;
    virtual void Move(int from, int to) = 0;

protected:
    tmylist() = default;
    tmylist(const tmylist&) = default;
    tmylist(tmylist&&) = default;
    tmylist& operator=(const tmylist&) = default;
    tmylist& operator=(tmylist&&) = default;
};

inline constexpr size_t HugePageBytes = size_t(2) << 20;

// Asks the system to back the whole 2 MB stretches of a large block with huge pages: the pointer
// list of a million cases is touched page by page as it fills, and every first touch of a page
// costs a fault. A hint only: small blocks are left alone, and a refusal changes nothing.
void OfferHugePages(void* block, size_t bytes);

// A block of whole 2 MB stretches straight from the system, starting on a 2 MB boundary, and
// offered huge pages when `huge` is set. A block from the heap can share its first and last
// stretches with other memory, and those are then touched page by page. Throws bad_alloc.
void* MapBlock(size_t bytes, bool huge);
void UnmapBlock(void* block, size_t bytes);

// The owning list of items of one kind. Items are never null; their addresses stay the same
// while they are in the list, whatever is inserted, deleted or sorted around them.
template <class T>
class townedlist : public tmylist {
public:
    using item_type = T;

    // Iterates over the items themselves (T&), not over the owning pointers.
    template <class Base, class Ref>
    class basic_iterator {
    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::remove_reference_t<Ref>*;
        using reference = Ref;
        basic_iterator() = default;
        explicit basic_iterator(Base it) : it_(it) {}
        Ref operator*() const { return **it_; }
        pointer operator->() const { return it_->get(); }
        Ref operator[](difference_type n) const { return *it_[n]; }
        basic_iterator& operator++() { ++it_; return *this; }
        basic_iterator operator++(int) { auto t = *this; ++it_; return t; }
        basic_iterator& operator--() { --it_; return *this; }
        basic_iterator operator--(int) { auto t = *this; --it_; return t; }
        basic_iterator& operator+=(difference_type n) { it_ += n; return *this; }
        basic_iterator& operator-=(difference_type n) { it_ -= n; return *this; }
        friend basic_iterator operator+(basic_iterator a, difference_type n) { return a += n; }
        friend basic_iterator operator+(difference_type n, basic_iterator a) { return a += n; }
        friend basic_iterator operator-(basic_iterator a, difference_type n) { return a -= n; }
        friend difference_type operator-(const basic_iterator& a, const basic_iterator& b) { return a.it_ - b.it_; }
        friend bool operator==(const basic_iterator& a, const basic_iterator& b) { return a.it_ == b.it_; }
        friend auto operator<=>(const basic_iterator& a, const basic_iterator& b) { return a.it_ <=> b.it_; }

    private:
        Base it_{};
    };
    using iterator = basic_iterator<typename std::vector<std::unique_ptr<T>>::iterator, T&>;
    using const_iterator = basic_iterator<typename std::vector<std::unique_ptr<T>>::const_iterator, const T&>;

    townedlist() = default;
    townedlist(townedlist&&) noexcept = default;
    townedlist& operator=(townedlist&&) noexcept = default;
    townedlist(const townedlist&) = delete;
    townedlist& operator=(const townedlist&) = delete;

    // A new empty item of the list's kind, not yet added.
    virtual std::unique_ptr<T> NewItem() const = 0;

    int Count() const override { return int(items_.size()); }
    bool Empty() const { return items_.empty(); }

    T& operator[](int index) { return *items_[Checked(index)]; }
    const T& operator[](int index) const { return *items_[Checked(index)]; }
    T& First() { return (*this)[0]; }
    T& Last() { return (*this)[Count() - 1]; }
    const T& First() const { return (*this)[0]; }
    const T& Last() const { return (*this)[Count() - 1]; }

    // Takes the item and returns it as it stands in the list.
    T& Add(std::unique_ptr<T> item) {
        T& ref = Own(item);
        items_.push_back(std::move(item));
        return ref;
    }
    T& Insert(int index, std::unique_ptr<T> item) {
        if (index < 0 || index > Count()) throw list_error(index);
        T& ref = Own(item);
        items_.insert(items_.begin() + index, std::move(item));
        return ref;
    }
    // Puts the item at the index and hands back the one that was there.
    std::unique_ptr<T> Replace(int index, std::unique_ptr<T> item) {
        size_t i = Checked(index);
        Own(item);
        std::swap(items_[i], item);
        return item;
    }
    // Removes the item from the list without destroying it.
    std::unique_ptr<T> Extract(int index) {
        size_t i = Checked(index);
        std::unique_ptr<T> item = std::move(items_[i]);
        items_.erase(items_.begin() + std::ptrdiff_t(i));
        return item;
    }
    void Delete(int index) override { Extract(index); }
    void Clear() override { items_.clear(); }
    void Exchange(int a, int b) override { std::swap(items_[Checked(a)], items_[Checked(b)]); }
    void Move(int from, int to) override {
        Checked(from);
        Checked(to);  // before anything moves, so a bad index loses no item
        if (from == to) return;
        std::unique_ptr<T> item = std::move(items_[size_t(from)]);
        items_.erase(items_.begin() + from);
        items_.insert(items_.begin() + to, std::move(item));
    }
    void InsertNewItem(int index) override { Insert(index, NewItem()); }

    // The position of the item in the list, -1 when it is not in it.
    int IndexOf(const T* item) const {
        for (size_t i = 0; i < items_.size(); ++i)
            if (items_[i].get() == item) return int(i);
        return -1;
    }
    void Reserve(int n) {
        if (n <= 0 || size_t(n) <= items_.capacity()) return;
        items_.reserve(size_t(n));
        OfferHugePages(items_.data(), items_.capacity() * sizeof(items_[0]));
    }

    iterator begin() { return iterator(items_.begin()); }
    iterator end() { return iterator(items_.end()); }
    const_iterator begin() const { return const_iterator(items_.begin()); }
    const_iterator end() const { return const_iterator(items_.end()); }

    // The owning pointers in list order, for bulk work (sorting, reversing) by the model itself.
    std::vector<std::unique_ptr<T>>& Items() { return items_; }
    const std::vector<std::unique_ptr<T>>& Items() const { return items_; }

protected:
    size_t Checked(int index) const {
        if (index < 0 || index >= Count()) throw list_error(index);
        return size_t(index);
    }

private:
    static T& Own(const std::unique_ptr<T>& item) {
        if (!item) throw std::invalid_argument("a list item cannot be empty");
        return *item;
    }

    std::vector<std::unique_ptr<T>> items_;
};

}  // namespace common
