#pragma once

// Cards written the way the program prints them: suit digit and one of
// "789XJQKA", blank separated ("17 2X 4A").

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "cards/card.h"

namespace zolvar::test {

inline TCardNo Card(const std::string& text) {
    static const std::string letters = "789XJQKA";
    if (text.size() != 2 || text[0] < '1' || text[0] > '4' ||
        letters.find(text[1]) == std::string::npos) {
        throw std::invalid_argument("bad card text: " + text);
    }
    return MakeCard(text[0] - '0', static_cast<int>(letters.find(text[1])) + 1);
}

inline std::vector<TCardNo> Cards(const std::string& texts) {
    std::vector<TCardNo> cards;
    std::istringstream in(texts);
    for (std::string t; in >> t;) cards.push_back(Card(t));
    return cards;
}

inline std::string Texts(const std::vector<TCardNo>& cards) {
    std::string s;
    for (TCardNo c : cards) {
        if (!s.empty()) s += ' ';
        s += CardToStr(c);
    }
    return s;
}

}  // namespace zolvar::test
