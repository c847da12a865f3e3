// Draws the game's pictures into <folder>/images: the card faces of both packs,
// the card backs and the speech bubbles, each also at twice the size; and the
// program's icon, for the about window and in the sizes of the icon theme.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <functional>
#include <string>

#include "backs.h"
#include "bubbles.h"
#include "common/assetfiles.h"
#include "icon.h"
#include "keyedpicture.h"
#include "packone.h"
#include "packtwo.h"
#include "settings/gamesetting.h"

namespace zolvar::assets {
namespace {

using TRender = std::function<QImage(int index, int scale)>;

QImage Sheet(int count, int perRow, int scale, const TRender& render) {
    const QImage first = render(0, scale);
    const int rows = (count + perRow - 1) / perRow;
    QImage sheet(first.width() * perRow, first.height() * rows, QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter p(&sheet);
    for (int i = 0; i < count; ++i) {
        const QImage picture = i == 0 ? first : render(i, scale);
        p.drawImage((i % perRow) * first.width(), (i / perRow) * first.height(), picture);
    }
    return sheet;
}

bool Save(const QString& folder, const std::string& name, const QImage& image) {
    const QString path = folder + "/" + QString::fromStdString(name);
    if (!QDir().mkpath(QFileInfo(path).path()) || !image.save(path)) {
        std::fprintf(stderr, "Nelze zapsat obrázek '%s'.\n", path.toLocal8Bit().constData());
        return false;
    }
    return true;
}

// Writes the picture at scale 1 under its name and at the high-DPI scale
// under the high-DPI name.
bool SaveBoth(const QString& folder, const std::string& name, int count, int perRow,
              const TRender& render) {
    return Save(folder, name, Sheet(count, perRow, 1, render)) &&
           Save(folder, HiDpiFile(name), Sheet(count, perRow, HiDpiScale, render));
}

int Run(const QString& folder, const QString& deckFile) {
    TPackTwo two;
    if (!two.Load(deckFile)) {
        std::fprintf(stderr, "Nelze načíst karty dvouhlavého balíčku ze souboru '%s'.\n",
                     deckFile.toLocal8Bit().constData());
        return 1;
    }

    const TKeyedPicture card = CardPicture();
    bool ok = SaveBoth(folder, PackFiles[1], 32, CardsPerRow, [&](int i, int scale) {
        return RenderKeyed(card, scale, [i](QPainter& p) { DrawPackOneFace(p, i + 1); });
    });
    ok = ok && SaveBoth(folder, PackFiles[2], 32, CardsPerRow, [&](int i, int scale) {
             return RenderKeyed(card, scale, [&two, i](QPainter& p) { two.DrawFace(p, i + 1); });
         });

    for (int design = 0; design < static_cast<int>(BackFiles.size()); ++design) {
        ok = ok && SaveBoth(folder, BackFiles[static_cast<std::size_t>(design)], 1, 1,
                            [&](int, int scale) {
                                return RenderKeyed(card, scale,
                                                   [design](QPainter& p) { DrawBack(p, design); });
                            });
    }

    ok = ok && SaveBoth(folder, BubbleFile, 3, 3, [](int i, int scale) {
             return RenderKeyed(BubblePicture(i + 1), scale,
                                [i](QPainter& p) { DrawBubbleInside(p, i + 1); });
         });

    ok = ok && Save(folder, AboutIconFile, RenderIcon(AboutIconSize)) &&
         Save(folder, HiDpiFile(AboutIconFile), RenderIcon(AboutIconSize * HiDpiScale));
    for (int size : ThemeIconSizes) ok = ok && Save(folder, ThemeIconFile(size), RenderIcon(size));
    return ok ? 0 : 1;
}

// Qt's note that the offscreen platform has no runtime folder is noise here.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtDebugMsg || type == QtInfoMsg || message.startsWith("QStandardPaths:")) return;
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace
}  // namespace zolvar::assets

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Použití: %s <cílová složka> <balíček karet SVG>\n", argv[0]);
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString deckFile = QString::fromLocal8Bit(argv[2]);
    // Fonts for the card indices need a GUI application, never a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(zolvar::assets::QuietMessages);
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    return zolvar::assets::Run(folder, deckFile);
}
