// Places in Zelkan files and the problems found there.
#pragma once

#include <cstdint>
#include <functional>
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

// The end of a message that tells the names that an unknown one is nearest to, such as ": did you mean total?", or
// nothing. Each answer looks through every name of the project, so it is asked only for the first few reports, and
// after every name is known.
using Nearest = std::function<std::string()>;

struct Diagnostic {
    std::string file;
    Position at;
    std::string message;
    Nearest nearest = {};

    // "file:line:column: message".
    std::string ToString() const {
        return file + ':' + std::to_string(at.line) + ':' + std::to_string(at.column) + ": " + message;
    }
};

// Thrown by the lexer, the parser and the resolver to give up on a file or a statement. It never leaves the compiler.
struct CompileError {
    Position at;
    std::string message;
    Nearest nearest = {};
};

// A name as messages show it; a long one is cut.
inline std::string Quoted(std::u16string_view name) {
    return "'" + vxjava::sVersUtf8(vxjava::sValeurCoupee(name)) + "'";
}

// Collects the problems of one file.
struct Reporter {
    const std::string& file;
    std::vector<Diagnostic>& diagnostics;

    void Note(CompileError error) const {
        diagnostics.push_back({file, error.at, std::move(error.message), std::move(error.nearest)});
    }

    // Runs a piece of work, and notes the error that ends it. Answers whether it ran to its end.
    template <class Work>
    bool Guard(Work work) const {
        try {
            work();
            return true;
        } catch (CompileError& error) {
            Note(std::move(error));
            return false;
        }
    }
};

}  // namespace devhost::zelkan
