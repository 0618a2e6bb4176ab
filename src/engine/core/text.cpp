/*
 * Cuts, trims, replaces and changes the case of text. The ASCII helpers work byte by byte and
 * leave other bytes alone, so UTF-8 passes through them whole. The Unicode ones decode to code
 * points, change those one for one and encode again, which turns malformed input into U+FFFD on
 * the way.
 */
#include "engine/core/text.hpp"

#include <locale.h>
#include <wctype.h>

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Made once and kept for the life of the process. Plain "C" stands in where the system has no
// "C.UTF-8".
locale_t Unicode() {
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    static const locale_t chosen = unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    return chosen;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

/// Takes one character off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& utf8) {
    // Indexed by sequence length: a smaller code in that many bytes is an overlong form, such as
    // C0 80 for zero, and is refused.
    constexpr char32_t kLeastOfLength[] = {0, 0, 0x80, 0x800, 0x10000};
    const auto lead = static_cast<unsigned char>(utf8.front());
    // The leading one bits give the length: none for ASCII, one for a stray continuation byte, two
    // to four for a real lead.
    const size_t length = std::countl_one(lead);
    // Only the lead goes before the checks. If one fails, decoding resumes at the very next byte,
    // so a cut-off sequence can't swallow the good character after it.
    utf8.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || utf8.size() < length - 1) return kReplacementCharacter;

    // E2 82 AC has length 3: the mask 0x0F leaves 2, and the two trailing bytes bring it to 0x82
    // and then 0x20AC.
    char32_t code = lead & (0x7F >> length);
    for (const char next : utf8.substr(0, length - 1)) {
        if ((next & 0xC0) != 0x80) return kReplacementCharacter;
        code = code << 6 | (next & 0x3F);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (code < kLeastOfLength[length] || code > 0x10FFFF || surrogate) return kReplacementCharacter;
    utf8.remove_prefix(length - 1);
    return code;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, std::string_view separators, EmptyParts empty) {
    std::vector<std::string_view> parts;
    size_t cuts = 0;
    for (const char separator : separators) cuts += std::ranges::count(text, separator);
    parts.reserve(cuts + 1);
    // `<=` lets a text that ends in a separator, or is empty, yield its last empty part: "a,"
    // gives "a" and "".
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::ranges::find_first_of(text.substr(start), separators) - text.begin();
        if (end > start || empty == EmptyParts::Keep) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
    return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so `to` is never searched itself: "aa" to "a" turns
    // "aaaa" into "aa". An empty `from` would match forever, hence the check.
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size())) {
        result.append(text.substr(0, at)).append(to);
    }
    return result.append(text);
}

std::string ToLowerAscii(std::string_view text) {
    std::string result(text);
    for (char& c : result) c = LowerAscii(c);
    return result;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerAscii, LowerAscii);
}

std::string ToLower(std::string_view utf8) {
    std::u32string codePoints = DecodeUtf8(utf8);
    for (char32_t& code : codePoints) code = towlower_l(code, Unicode());
    return EncodeUtf8(codePoints);
}

std::string ToTitleCase(std::string_view utf8) {
    const auto isLetter = [](char32_t code) { return iswalpha_l(code, Unicode()) != 0; };
    const auto isLower = [](char32_t code) { return iswlower_l(code, Unicode()) != 0; };
    const auto isInWord = [&](char32_t code) { return iswalnum_l(code, Unicode()) || code == U'\''; };

    std::u32string text = DecodeUtf8(utf8);
    // A word starts at a letter, so leading digits are passed over: "3rd" becomes "3Rd".
    for (auto word = text.begin(); (word = std::find_if(word, text.end(), isLetter)) != text.end();) {
        const auto end = std::find_if_not(word + 1, text.end(), isInWord);
        // One lower-case letter is enough to recase the word: "iPhone" becomes "Iphone", while
        // "USA" stays.
        if (std::any_of(word, end, isLower)) {
            for (auto at = word; at != end; ++at) *at = (at == word ? towupper_l : towlower_l)(*at, Unicode());
        }
        word = end;
    }
    return EncodeUtf8(text);
}

std::u32string DecodeUtf8(std::string_view utf8) {
    std::u32string codePoints;
    while (!utf8.empty()) codePoints += TakeCodePoint(utf8);
    return codePoints;
}

std::string EncodeUtf8(std::u32string_view codePoints) {
    constexpr unsigned char kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string utf8;
    for (const char32_t code : codePoints) {
        // Counts the bytes after the lead: 0x20AC passes two of the limits, so it takes E2 and two
        // more.
        const int trailing = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        utf8 += static_cast<char>(kLeadBits[trailing] | code >> 6 * trailing);
        for (int i = trailing - 1; i >= 0; --i) utf8 += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
    }
    return utf8;
}

}  // namespace engine
