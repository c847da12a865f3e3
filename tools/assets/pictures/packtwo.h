#pragma once

#include <QString>
#include <QSvgRenderer>

class QPainter;

namespace zolvar::assets {

// Pack 2, double-headed: the faces of the German-suited SVG deck of Debian's
// kdegames-card-data-kf5 (art of the XSkat German deck, GPL-2.0-or-later).
class TPackTwo {
  public:
    // False when the deck cannot be read or lacks one of the 32 faces.
    bool Load(const QString& deckFile);
    // Draws the face of card 1..32 stretched to the card, in card units.
    void DrawFace(QPainter& p, int card);

  private:
    QSvgRenderer Renderer;
};

// The deck's element id of card 1..32, e.g. "queen_spade" for the ober of
// "Zelená".
QString PackTwoElement(int card);

}  // namespace zolvar::assets
