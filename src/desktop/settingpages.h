#pragma once

#include <QSpinBox>
#include <QWidget>

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace zolvar {

// A number that only its arrows (or the arrow keys) change: the field itself
// takes no typing.
class TArrowSpinBox : public QSpinBox {
    Q_OBJECT

  public:
    TArrowSpinBox(int minimum, int maximum, int step, QWidget* parent);
};

// The four pages of the settings dialog: their controls, captions and layout.
// The dialog fills them and listens to them.

// "Hráči"
class TPlayersPage : public QWidget {
    Q_OBJECT

  public:
    static constexpr int NameLength = 20;

    explicit TPlayersPage(QWidget* parent = nullptr);

    QLineEdit* EditName1;
    QLineEdit* EditCredit1;
    QLineEdit* EditName2;
    QLineEdit* EditCredit2;
    QLineEdit* EditName3;
    QLineEdit* EditCredit3;
    QPushButton* Button1;   // "Zarovnat na 1000"
    QComboBox* ComboLevel;  // the computer players' level, by TPlayerLevel
};

// "Pravidla"
class TRulesPage : public QWidget {
    Q_OBJECT

  public:
    explicit TRulesPage(QWidget* parent = nullptr);

    QLineEdit* EditPrice1;  // price basis, a decimal number
    QLineEdit* EditPrice2;  // the five prices, whole numbers
    QLineEdit* EditPrice3;
    QLineEdit* EditPrice4;
    QLineEdit* EditPrice5;
    QLineEdit* EditPrice6;
    // Ids 0..2 in the order of the buttons.
    QButtonGroup* GrpShuffling;
    QRadioButton* RadioShuffleCut;
    QRadioButton* RadioCut;
    QRadioButton* RadioCustomShuffling;
    TArrowSpinBox* UpDownShuffle1;  // shuffles
    TArrowSpinBox* UpDownShuffle2;  // cuts
    TArrowSpinBox* UpDownShuffle3;  // largest throw
    TArrowSpinBox* UpDownShuffle4;  // smallest throw
};

// "Rychlost"
class TSpeedPage : public QWidget {
    Q_OBJECT

  public:
    explicit TSpeedPage(QWidget* parent = nullptr);

    QButtonGroup* GrpDelays;  // ids 0..3
    QRadioButton* RadioDelayBig;
    QRadioButton* RadioDelayNormal;
    QRadioButton* RadioDelayShort;
    QRadioButton* RadioDelayCustom;
    TArrowSpinBox* UpDownDelay1;  // trump
    TArrowSpinBox* UpDownDelay2;  // talon
    TArrowSpinBox* UpDownDelay3;  // bubble
    TArrowSpinBox* UpDownDelay4;  // last bubble
    TArrowSpinBox* UpDownDelay5;  // card
    TArrowSpinBox* UpDownDelay6;  // trick
    QButtonGroup* GrpAnimations;  // ids 0..3
    QRadioButton* RadioAnimNo;
    QRadioButton* RadioAnimSlow;
    QRadioButton* RadioAnimNormal;
    QRadioButton* RadioAnimFast;
};

// "Ostatní"
class TOtherPage : public QWidget {
    Q_OBJECT

  public:
    static constexpr int PreviewWidth = 89;
    static constexpr int PreviewHeight = 137;

    explicit TOtherPage(QWidget* parent = nullptr);

    QPushButton* ColorPanel;  // a click chooses the colour
    QWidget* ColorShape;      // filled with the colour
    QComboBox* ComboFaces;
    QLineEdit* EditPattern;
    QToolButton* SpeedButton1;  // chooses the back's file
    QGroupBox* GrpPreview;
    QLabel* ImgPattern;
    QButtonGroup* GrpSorting;  // ids 0..2
    QRadioButton* RadioSortAsc;
    QRadioButton* RadioSortDesc;
    QRadioButton* RadioSortNone;
    QButtonGroup* GrpSortingX;  // ids 0..1
    QRadioButton* RadioSortXPower;
    QRadioButton* RadioSortXValue;
};

}  // namespace zolvar
