#include "packtwo.h"

#include <QPainter>

#include <array>

#include "common/assetfiles.h"

namespace zolvar::assets {

QString PackTwoElement(int card) {
    // Red, bells, green and acorns stand where the deck keeps hearts, diamonds,
    // spades and clubs; the deck's jack is the unter and its queen the ober.
    static constexpr std::array<const char*, 4> suits = {"heart", "diamond", "spade", "club"};
    static constexpr std::array<const char*, 8> ranks = {"7",    "8",     "9",    "10",
                                                         "jack", "queen", "king", "1"};
    const auto index = static_cast<std::size_t>(card - 1);
    return QString("%1_%2").arg(ranks[index % 8], suits[index / 8]);
}

bool TPackTwo::Load(const QString& deckFile) {
    if (!Renderer.load(deckFile)) return false;
    for (int card = 1; card <= 32; ++card) {
        if (!Renderer.elementExists(PackTwoElement(card))) return false;
    }
    return true;
}

void TPackTwo::DrawFace(QPainter& p, int card) {
    Renderer.render(&p, PackTwoElement(card), QRectF(0, 0, CardWidth, CardHeight));
}

}  // namespace zolvar::assets
