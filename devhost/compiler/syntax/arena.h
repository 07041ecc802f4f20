// Memory for syntax trees: nodes are laid end to end and all freed at once, so they must not own anything.
#pragma once

#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace devhost::zelkan {

class Arena {
public:
    template <class T>
    T* New(T value) {
        return std::construct_at(Allocate<T>(1), std::move(value));
    }

    template <class T>
    std::span<T> Copy(const std::vector<T>& values) {
        T* first = Allocate<T>(values.size());
        return {first, std::uninitialized_copy(values.begin(), values.end(), first)};
    }

    std::u16string_view Copy(std::u16string_view text) {
        char16_t* first = Allocate<char16_t>(text.size());
        return {first, text.copy(first, text.size())};
    }

private:
    template <class T>
    T* Allocate(std::size_t count) {
        static_assert(std::is_trivially_destructible_v<T>, "an arena runs no destructor");
        return static_cast<T*>(memory_.allocate(count * sizeof(T), alignof(T)));
    }

    std::pmr::monotonic_buffer_resource memory_;
};

}  // namespace devhost::zelkan
