// Cond: conditions of several flags (see cond.h).
#include "room/cond.h"

#include <cctype>
#include <cstdio>

namespace esc {

namespace {

std::string_view trim(std::string_view s) {
    while (!s.empty() && std::isspace((unsigned char)s.front())) s.remove_prefix(1);
    while (!s.empty() && std::isspace((unsigned char)s.back())) s.remove_suffix(1);
    return s;
}

}  // namespace

Cond::Cond(std::string_view text) : text_(text) {
    size_t i = 0;
    // The bound includes size() so that a trailing & still yields its empty last part: "a &" is
    // reported, while an empty text makes one pass and adds no term.
    while (i <= text.size()) {
        size_t amp = text.find('&', i);
        std::string_view part = trim(text.substr(i, amp == std::string_view::npos ? std::string_view::npos : amp - i));
        Term t;
        if (!part.empty() && part.front() == '!') {
            t.negated = true;
            part = trim(part.substr(1));
        }
        if (!part.empty()) {
            t.flag = std::string(part);
            terms_.push_back(std::move(t));
        } else if (!trim(text).empty()) {
            // "a & & b" or a lone "!": a table typo would otherwise read as "always".
            std::fprintf(stderr, "escape: condition '%.*s' has an empty term\n", (int)text.size(), text.data());
            // Requiring this odd name makes the condition fail unless a flag is called that,
            // instead of quietly dropping the term.
            terms_.push_back({"\x01never", false});
        }
        if (amp == std::string_view::npos) break;
        i = amp + 1;
    }
}

// A term fails when the flag's state equals negated: with ph20 and ph21 both set, "ph20 & !ph21"
// fails on its second term. With no terms the result is true.
bool Cond::holds(const std::function<bool(std::string_view)>& flag) const {
    for (const Term& t : terms_)
        if (flag(t.flag) == t.negated) return false;
    return true;
}

}  // namespace esc
