/*
 * Writes a hand as a line of card numbers and reads such a line back. LoadHandText cuts the line
 * at blanks and checks each token in turn, so the first bad token ends the reading with an
 * exception and no partial list is returned.
 */
#include "cards/handtext.h"

#include <charconv>

#include "cards/hand.h"
#include "common/error.h"
#include "common/textcode.h"

namespace zolvar {

namespace {

// A token as it may appear in a message: shortened and valid UTF-8.
std::string Quoted(std::string_view token) {
    constexpr std::size_t shown = 20;
    std::string text = DecodeText(token.substr(0, shown));
    if (token.size() > shown) text += "…";
    return "'" + text + "'";
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

}  // namespace

std::string HandText(std::span<const TCardNo> cards) {
    std::string text;
    for (const TCardNo card : cards) {
        if (!text.empty()) text += ' ';
        text += std::to_string(card);
    }
    return text;
}

std::vector<TCardNo> LoadHandText(std::string_view line) {
    std::vector<TCardNo> cards;
    std::size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < line.size() && !IsBlank(line[end])) ++end;
        const std::string_view token = line.substr(i, end - i);
        i = end;

        long value = 0;
        const auto [rest, ec] = std::from_chars(token.data(), token.data() + token.size(), value);
        // from_chars reads to the end of the digits even when the value does not fit a long. Such
        // a token is still a number, so it gets the message about the code range.
        if (ec == std::errc::result_out_of_range && rest == token.data() + token.size()) {
            throw EZolvarError("Číslo " + Quoted(token) + " není kód karty (1 až 32).");
        }
        // Leftover characters count as an error: "12x" stops at the x. "-3" parses here and is
        // refused by the range test below.
        if (ec != std::errc() || rest != token.data() + token.size()) {
            throw EZolvarError(Quoted(token) + " není číslo karty.");
        }
        if (value < 1 || value > CardCount) {
            throw EZolvarError("Číslo " + std::to_string(value) + " není kód karty (1 až 32).");
        }
        // Tested before the card is added, so twelve codes pass and the thirteenth throws.
        if (static_cast<int>(cards.size()) == THand::Capacity) {
            throw EZolvarError("Na řádku je víc než " + std::to_string(THand::Capacity) +
                               " karet.");
        }
        cards.push_back(static_cast<TCardNo>(value));
    }
    return cards;
}

}  // namespace zolvar
