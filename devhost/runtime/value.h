// A value of the stand-in window runtime. Each kind converts to the others, as controls do.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "devhost/runtime/syntax.h"

namespace devhost::runtime {

class Value {
public:
    Value() = default;
    Value(bool value) : value_(value) {}
    Value(int value) : value_(value) {}
    Value(std::string value) : value_(std::move(value)) {}
    Value(const char* value) : value_(std::string(value)) {}

    template <typename T>
    bool Is() const {
        return std::holds_alternative<T>(value_);
    }

    // 0 for a text that is not a number.
    int Int() const {
        if (Is<std::string>()) return AsNumber(std::get<std::string>(value_)).value_or(0);
        if (Is<bool>()) return std::get<bool>(value_) ? 1 : 0;
        return Is<int>() ? std::get<int>(value_) : 0;
    }

    std::string Text() const {
        if (Is<std::string>()) return std::get<std::string>(value_);
        return Is<std::monostate>() ? std::string() : std::to_string(Int());
    }

private:
    std::variant<std::monostate, bool, int, std::string> value_;
};

using Values = std::vector<Value>;

}  // namespace devhost::runtime
