#pragma once

// A small stand-in for std::expected (g++ 12 has none): a value or an error, never both.
//
// Held in a plain tagged union rather than std::variant: Result is instantiated for hundreds of
// types in widely included headers, and variant's machinery cost about a fifth of each compile.

#include <concepts>
#include <new>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace varnolith {

namespace detail {
[[noreturn]] inline void bad_result_access(const char* what) { throw std::logic_error(what); }
}  // namespace detail

template <class E>
struct Unexpected {
    E error;
};
template <class E>
Unexpected(E) -> Unexpected<E>;

template <class T, class E>
class [[nodiscard]] Result {
public:
    using value_type = T;
    using error_type = E;

    template <class U = T, std::enable_if_t<std::is_constructible_v<T, U&&>, int> = 0>
    Result(U&& value) : has_value_(true) {
        build(value_, std::forward<U>(value));
    }
    template <class G>
    Result(Unexpected<G> error) : has_value_(false) {
        build(error_, std::move(error.error));
    }
    Result(const Result& other) : has_value_(other.has_value_) {
        if (has_value_)
            build(value_, other.value_);
        else
            build(error_, other.error_);
    }
    Result(Result&& other) noexcept(
        std::is_nothrow_move_constructible_v<T>&& std::is_nothrow_move_constructible_v<E>)
        : has_value_(other.has_value_) {
        if (has_value_)
            build(value_, std::move(other.value_));
        else
            build(error_, std::move(other.error_));
    }
    // Built aside first, so a throwing copy leaves this one as it was.
    Result& operator=(const Result& other) {
        if (this != &other) *this = Result(other);
        return *this;
    }
    Result& operator=(Result&& other) noexcept {
        // Switching sides destroys one and then builds the other, which must not fail between.
        static_assert(std::is_nothrow_move_constructible_v<T> &&
                      std::is_nothrow_move_constructible_v<E>);
        if (this == &other) return *this;
        if (has_value_ && other.has_value_) {
            value_ = std::move(other.value_);
        } else if (!has_value_ && !other.has_value_) {
            error_ = std::move(other.error_);
        } else {
            destroy();
            has_value_ = other.has_value_;
            if (has_value_)
                build(value_, std::move(other.value_));
            else
                build(error_, std::move(other.error_));
        }
        return *this;
    }
    ~Result() { destroy(); }

    bool has_value() const noexcept { return has_value_; }
    explicit operator bool() const noexcept { return has_value_; }

    // Reading the side a result does not hold throws, as reading the wrong side of a variant did.
    T& value() & { return check_value(), value_; }
    const T& value() const& { return check_value(), value_; }
    T&& value() && { return check_value(), std::move(value_); }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    E& error() & { return check_error(), error_; }
    const E& error() const& { return check_error(), error_; }
    E&& error() && { return check_error(), std::move(error_); }

    template <class U>
    T value_or(U&& fallback) const& {
        return has_value_ ? value_ : static_cast<T>(std::forward<U>(fallback));
    }

    friend bool operator==(const Result& a, const Result& b) requires std::equality_comparable<T> &&
        std::equality_comparable<E> {
        if (a.has_value_ != b.has_value_) return false;
        return a.has_value_ ? a.value_ == b.value_ : a.error_ == b.error_;
    }

private:
    void check_value() const {
        if (!has_value_) [[unlikely]]
            detail::bad_result_access("Result holds an error, not a value");
    }
    void check_error() const {
        if (has_value_) [[unlikely]]
            detail::bad_result_access("Result holds a value, not an error");
    }
    template <class X, class... A>
    static void build(X& slot, A&&... args) {
        ::new (static_cast<void*>(std::addressof(slot))) X(std::forward<A>(args)...);
    }
    void destroy() noexcept {
        if (has_value_)
            value_.~T();
        else
            error_.~E();
    }

    union {
        T value_;
        E error_;
    };
    bool has_value_;
};

template <class E>
class [[nodiscard]] Result<void, E> {
public:
    using value_type = void;
    using error_type = E;

    Result() = default;
    template <class G>
    Result(Unexpected<G> error) : error_(std::move(error.error)) {}

    bool has_value() const noexcept { return !error_.has_value(); }
    explicit operator bool() const noexcept { return has_value(); }

    E& error() & { return *error_; }
    const E& error() const& { return *error_; }
    E&& error() && { return std::move(*error_); }

    bool operator==(const Result&) const = default;

private:
    // Empty on success, so a success builds no error: checks on hot paths return these.
    std::optional<E> error_;
};

}  // namespace varnolith
