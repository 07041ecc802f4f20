// Places in Zelkan files and the problems found there.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "support/text/cut_value.h"
#include "support/text/string.h"

namespace devhost::zelkan {

// A place in a source file. Lines and columns count from 1; a column is a UTF-16 unit.
struct Position {
    std::uint32_t line = 0;
    std::uint32_t column = 0;

    auto operator<=>(const Position&) const = default;
};

struct Diagnostic {
    std::string file;
    Position at;
    std::string message;

    // "file:line:column: message".
    std::string ToString() const {
        return file + ':' + std::to_string(at.line) + ':' + std::to_string(at.column) + ": " + message;
    }
};

// Thrown by the lexer, the parser and the resolver to give up on a file or a statement. It never leaves the compiler.
struct CompileError {
    Position at;
    std::string message;
};

// A name as messages show it; a long one is cut.
inline std::string Quoted(std::u16string_view name) {
    return "'" + vxjava::sVersUtf8(vxjava::sValeurCoupee(name)) + "'";
}

// Collects the problems of one file.
struct Reporter {
    const std::string& file;
    std::vector<Diagnostic>& diagnostics;

    // Runs a piece of work, and notes the error that ends it.
    template <class Work>
    void Guard(Work work) const {
        try {
            work();
        } catch (CompileError& error) {
            diagnostics.push_back({file, error.at, std::move(error.message)});
        }
    }
};

}  // namespace devhost::zelkan
