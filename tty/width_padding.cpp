/*
 * Copies text in runs, each ending just behind a matched circle, where the space goes in.
 */
#include "tty/width_padding.h"

namespace {

constexpr std::string_view kBlack = "●";
constexpr std::string_view kWhite = "○";
// The loop steps over either circle by kBlack's size.
static_assert(kBlack.size() == kWhite.size());

}  // namespace

void AppendPadded(std::string_view utf8, std::string* out) {
    size_t from = 0;
    for (size_t at = 0; at < utf8.size();) {
        const std::string_view rest = utf8.substr(at);
        if (rest.substr(0, kBlack.size()) == kBlack || rest.substr(0, kWhite.size()) == kWhite) {
            at += kBlack.size();
            out->append(utf8.substr(from, at - from));
            out->push_back(' ');
            from = at;
        } else {
            // Stepping by single bytes is enough, as a UTF-8 character never matches from its
            // middle.
            ++at;
        }
    }
    out->append(utf8.substr(from));
}
