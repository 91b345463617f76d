#pragma once

// A heap-held value with value semantics: keeps rarely used, large props out of every node.

#include <memory>
#include <utility>

namespace varnolith::ui {

template <class T>
class Box {
public:
    Box() : ptr_(std::make_unique<T>()) {}
    explicit Box(T value) : ptr_(std::make_unique<T>(std::move(value))) {}
    Box(const Box& other) : ptr_(std::make_unique<T>(*other.ptr_)) {}
    Box(Box&&) noexcept = default;
    Box& operator=(const Box& other) {
        if (this != &other) ptr_ = std::make_unique<T>(*other.ptr_);
        return *this;
    }
    Box& operator=(Box&&) noexcept = default;
    ~Box() = default;

    T& operator*() { return *ptr_; }
    const T& operator*() const { return *ptr_; }
    T* operator->() { return ptr_.get(); }
    const T* operator->() const { return ptr_.get(); }

private:
    std::unique_ptr<T> ptr_;
};

}  // namespace varnolith::ui

namespace varnolith::ui {

// A rarely set value kept off the node: null until set, copied deeply. Eight bytes where the value
// itself would take many, so that nodes stay small and a tree walk touches fewer cache lines.
template <class T>
class Rare {
public:
    Rare() = default;
    Rare(const Rare& other) : ptr_(other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr) {}
    Rare(Rare&&) noexcept = default;
    Rare& operator=(const Rare& other) {
        if (this != &other) ptr_ = other.ptr_ ? std::make_unique<T>(*other.ptr_) : nullptr;
        return *this;
    }
    Rare& operator=(Rare&&) noexcept = default;
    ~Rare() = default;

    // An empty value (an empty function or text) is kept as null.
    Rare& operator=(T value) {
        if (is_empty(value))
            ptr_.reset();
        else
            ptr_ = std::make_unique<T>(std::move(value));
        return *this;
    }

    explicit operator bool() const { return ptr_ != nullptr; }
    const T* get() const { return ptr_.get(); }
    const T& operator*() const { return *ptr_; }

private:
    static bool is_empty(const T& value) {
        if constexpr (requires { value.empty(); })
            return value.empty();
        else
            return !static_cast<bool>(value);
    }
    std::unique_ptr<T> ptr_;
};

}  // namespace varnolith::ui
