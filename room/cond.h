// Cond: a table's condition on the room's flags, written as text:
//
//   ""                      always
//   "use1"                  the flag is set
//   "gmvar & use3"          every one of them is set
//   "ph20 & !ph21"          `!` asks for a flag that is not set
//
// Tables keep writing plain strings ({"use1", "", 5}); the text is parsed once,
// when the table is built.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace esc {

class Cond {
public:
    struct Term {
        std::string flag;
        bool negated = false;
    };

    Cond() = default;
    Cond(const char* text) : Cond(std::string_view(text)) {}
    Cond(const std::string& text) : Cond(std::string_view(text)) {}
    Cond(std::string_view text);

    bool always() const { return terms_.empty(); }
    const std::vector<Term>& terms() const { return terms_; }
    const std::string& text() const { return text_; }
    // Whether the condition holds, given how to read one flag.
    bool holds(const std::function<bool(std::string_view)>& flag) const;

private:
    std::string text_;
    std::vector<Term> terms_;
};

}  // namespace esc
