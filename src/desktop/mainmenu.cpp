/*
 * Fills the window's menu bar with its four menus and keeps a pointer to each command; the main
 * window connects these actions to what they do, so nothing here reacts to a click.
 */
#include "desktop/mainmenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace zolvar {

namespace {

// The menu owns the action it adds, so the pointers in TMainMenu are valid only as long as the
// menu bar's menus. A key of 0 means no shortcut, and the object name allows the action to be
// found by name.
QAction* Item(QMenu& menu, const char* name, const char* caption, int key = 0,
              bool enabled = true) {
    QAction* action = menu.addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromUtf8(name));
    if (key != 0) action->setShortcut(QKeySequence(key));
    action->setEnabled(enabled);
    return action;
}

// The mark starts cleared; whoever knows the real state sets it later, as the main window does for
// sound and full screen.
QAction* CheckItem(QMenu& menu, const char* name, const char* caption) {
    QAction* action = Item(menu, name, caption);
    action->setCheckable(true);
    return action;
}

// The bar owns the menu, so the reference may be used freely while the bar lives.
QMenu& Menu(QMenuBar& bar, const char* name, const char* caption) {
    QMenu* menu = bar.addMenu(QString::fromUtf8(caption));
    menu->setObjectName(QString::fromUtf8(name));
    return *menu;
}

}  // namespace

TMainMenu::TMainMenu(QMenuBar& bar) {
    QMenu& game = Menu(bar, "MnuGame", "Hra");
    MniGameNew = Item(game, "MniGameNew", "Nová", Qt::Key_F2);
    MniGameOpen = Item(game, "MniGameOpen", "Otevřít...");
    MniGameShow = Item(game, "MniGameShow", "Vyložit karty", Qt::Key_F4);
    MniGameHint = Item(game, "MniGameHint", "Najít tah", Qt::Key_F7);
    MniGameFaces = CheckItem(game, "MniGameFaces", "Odkrýt karty");
    MniGameAutoplay = CheckItem(game, "MniGameAutoplay", "Hrát za mě");
    game.addSeparator();
    MniGameEnd = Item(game, "MniGameEnd", "Konec");

    QMenu& stats = Menu(bar, "MnuStats", "Statistika");
    MniStatsAttack = Item(stats, "MniStatsAttack", "Útok...");
    MniStatsDefence = Item(stats, "MniStatsDefence", "Obrana...");
    MniStatsMoney = Item(stats, "MniStatsMoney", "Pohyb peněz...");

    QMenu& settings = Menu(bar, "MnuSettings", "Nastavení");
    MniSettingsOptions = Item(settings, "MniSettingsOptions", "Možnosti...");
    MniSettingsSound = CheckItem(settings, "MniSettingsSound", "Zvuk");
    MniSettingsFullScreen = CheckItem(settings, "MniSettingsFullScreen", "Celá obrazovka");
    // Set apart because CheckItem takes no key.
    MniSettingsFullScreen->setShortcut(QKeySequence(Qt::Key_F11));

    QMenu& help = Menu(bar, "MnuHelp", "Nápověda");
    MniHelpManual = Item(help, "MniHelpManual", "Manuál", Qt::Key_F1);
    MniHelpAbout = Item(help, "MniHelpAbout", "O programu...");
}

}  // namespace zolvar
