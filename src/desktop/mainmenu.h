#pragma once

class QAction;
class QMenuBar;
class QObject;

namespace zolvar {

// The main menu, captions and shortcuts as the program shows them.
struct TMainMenu {
    explicit TMainMenu(QMenuBar& bar);

    // "Hra"
    QAction* MniGameNew;       // "Nová", F2
    QAction* MniGameOpen;      // "Otevřít..."
    QAction* MniGameShow;      // "Vyložit karty", F4
    QAction* MniGameHint;      // "Najít tah", F7
    QAction* MniGameFaces;     // "Odkrýt karty", checkable
    QAction* MniGameAutoplay;  // "Hrát za mě", checkable
    QAction* MniGameEnd;       // "Konec"
    // "Statistika"
    QAction* MniStatsAttack;   // "Útok..."
    QAction* MniStatsDefence;  // "Obrana..."
    QAction* MniStatsMoney;    // "Pohyb peněz..."
    // "Nastavení"
    QAction* MniSettingsOptions;  // "Možnosti..."
    QAction* MniSettingsSound;    // "Zvuk", checkable
    // "Celá obrazovka", F11, checkable: the window full screen and back
    QAction* MniSettingsFullScreen;
    // "Nápověda"
    QAction* MniHelpManual;  // "Manuál", F1
    QAction* MniHelpAbout;   // "O programu..."
};

}  // namespace zolvar
