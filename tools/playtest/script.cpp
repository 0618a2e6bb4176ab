/*
 * Turns the text of a script into steps, one for each line that holds words, and gives checked
 * access to their words.
 */
#include "playtest/script.hpp"

#include <stdexcept>

#include "engine/core/fields.hpp"
#include "engine/core/text.hpp"

namespace playtest {
namespace {

std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    bool inWord = false;
    bool inBrackets = false;
    char quote = 0;
    for (const char c : line) {
        if (!quote && !inBrackets && (c == ' ' || c == '\t' || c == '\r')) {
            inWord = false;
            continue;
        }
        // Inside a word `#` is an ordinary character, so `a#b` stays whole.
        if (!inWord && c == '#') break;
        // A single quote opens only at the start of a word, so `don't` keeps its apostrophe.
        const bool opensQuote = !quote && (c == '"' || (c == '\'' && !inWord));
        if (!inWord) words.emplace_back();
        inWord = true;
        if (opensQuote || c == quote) {
            quote = opensQuote ? c : 0;
            continue;
        }
        // Unlike quotes, brackets stay in the word: `tap Btn[text=Play now]` gives two words.
        if (!quote && (c == '[' || c == ']')) inBrackets = c == '[';
        words.back() += c;
    }
    return words;
}

}  // namespace

const std::string& Step::Word(size_t index) const {
    if (index >= words.size()) throw std::runtime_error("an argument is missing");
    return words[index];
}

double Step::Number(size_t index) const { return engine::ReadAs<double>({engine::DataNode::Scalar(Word(index))}); }

std::string Step::Rest(size_t index) const {
    std::string rest = Word(index);
    while (++index < words.size()) rest += " " + words[index];
    return rest;
}

Script ParseScript(std::string_view text) {
    Script script;
    int line = 0;
    for (const std::string_view lineText : engine::Split(text, "\n")) {
        // Empty lines are counted too, so the number matches the text. Steps without words are
        // dropped, so Word(0) exists in every parsed step.
        Step step{++line, SplitWords(lineText)};
        if (!step.words.empty()) script.push_back(std::move(step));
    }
    return script;
}

}  // namespace playtest
