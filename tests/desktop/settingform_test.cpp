/*
 * Drives the settings dialog through its own widgets and compares three states: the working copy
 * the dialog edits, the settings in force in the game context, and what the table shows. Showing
 * the dialog refills the working copy from the settings in force, edits change only that copy, and
 * OK carries it over to the settings and the table. A test therefore writes GameSetting before
 * Open and checks after the click. Message boxes, colour dialogs and file dialogs are modal, so
 * the objects that answer or log them have to exist before the action that raises them. The last
 * test takes the same route through the main window's menu.
 */
#include "desktop/settingform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QButtonGroup>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

#include "desktop/mainform.h"
#include "desktop/qtpictures.h"
#include "desktopsupport.h"
#include "game/gamecontext.h"
#include "gamewindow.h"
#include "settings/numbers.h"
#include "table/table.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

using test::Str;
using test::TOnModal;

// The colour the panel shows, in its middle.
QColor Shown(QWidget* shape) {
    // Renders the widget into an image, so the check covers what is painted and not a stored
    // property.
    return shape->grab().toImage().pixelColor(shape->width() / 2, shape->height() / 2);
}

// The expected texts hold Czech letters in UTF-8, so they are decoded explicitly.
QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// Types into a field and leaves it.
void Enter(QLineEdit* edit, const char* text) {
    // setText alone does not emit editingFinished, the signal Qt sends on Enter or loss of focus.
    // Emitting it by hand runs the dialog's check without needing a focused window.
    edit->setText(Q(text));
    emit edit->editingFinished();
}

// The real pictures, with the files asked for.
class TRecordingLoader : public TPictureLoader {
  public:
    // The path is noted before the real loader runs, so a load that fails is listed too. The tests
    // of failing pictures rely on that.
    std::unique_ptr<TPictureSheet> Load(const std::filesystem::path& file, int width, int height,
                                        TColor key) override {
        Files.push_back(file.string());
        return qt_.Load(file, width, height, key);
    }

    // Paths in the order of the calls. The fixture clears the list after its own first load.
    std::vector<std::string> Files;

  private:
    TQtPictureLoader qt_{[] { return 1.0; }};
};

// A card back of one colour, 84 x 136.
void WriteBack(const std::filesystem::path& file, QColor color) {
    QImage image(CardWidth, CardHeight, QImage::Format_RGB32);
    image.fill(color);
    image.setPixelColor(0, 0, QColor(0, 128, 0));  // a corner of the key colour
    // A fatal assertion returns from the function it stands in, which is why this helper returns
    // void.
    ASSERT_TRUE(image.save(QString::fromStdString(file.string()), "BMP"));
}

// The members are built in the order of their declaration, and that order matters: context needs
// the folder's paths, GameSetting refers into context, table takes both, and form takes main,
// active and context. Destruction runs backwards, so the form goes before the things it was given.
class SettingFormTest : public testing::Test {
  protected:
    // A game whose money is shown with the separator.
    explicit SettingFormTest(char separator = '.')
        : context(folder.Paths(), separator),
          GameSetting(context.Setting),
          table(GameSetting, context.Random, context.Separator),
          form(main, active, context) {
        test::WriteTablePictures(folder.Path());
        WriteBack(folder.Path() / "images/other.bmp", Qt::blue);
        // The raw pointer is taken before the move. Afterwards the unique_ptr is empty and the
        // list of files could not be reached.
        auto recording = std::make_unique<TRecordingLoader>();
        loader = recording.get();
        table.DXMachine.AttachLoader(std::move(recording));
        // EXPECT and not ASSERT, since a fatal assertion cannot be used in a constructor.
        EXPECT_TRUE(LoadTablePictures(table.DXMachine, context.Paths, GameSetting.Appearance));
        // From here on the list holds only loads that a test causes, so an empty list means that
        // the dialog read nothing through this loader.
        loader->Files.clear();
        form.AttachTable(&table);
    }

    // Shown the way the menu shows it, minus the modal loop: Edited is taken
    // from the settings in force.
    void Open() {
        form.show();
        QCoreApplication::processEvents();
    }

    std::string Path(const char* name) const { return (folder.Path() / name).string(); }

    test::TProgramFolder folder;
    TGameContext context;
    // Refers to the settings in force inside context, not to a copy. What a test writes here is
    // what the next Open shows, and what OK has stored can be read here.
    TGameSetting& GameSetting;
    QWidget main;
    TActiveDialog active;
    TTable table;
    TSettingForm form;
    // Not owned: the loader itself was handed to table.DXMachine.
    TRecordingLoader* loader = nullptr;
};

// The same fixture for a game that writes its decimals with a comma.
class CommaSettingFormTest : public SettingFormTest {
  protected:
    CommaSettingFormTest() : SettingFormTest(',') {}
};

TEST_F(SettingFormTest, PagesGroupsAndCaptions) {
    EXPECT_EQ(Str(form.windowTitle()), "Nastavení");
    const QTabWidget& pages = *form.PageControl();
    ASSERT_EQ(pages.count(), 4);
    const std::vector<std::string> tabs = {"Hráči", "Pravidla", "Rychlost", "Ostatní"};
    // Per page: the group captions, the radio buttons and the labels, in order.
    const std::vector<std::vector<std::string>> groups = {
        {" Člověk ", " Komputer 1 ", " Komputer 2 "},
        {" Ceník ", " Míchání "},
        {" Prodlevy ", " Animace "},
        {" Náhled rubu ", " Třídění karet ", " Řazení desítky "},
    };
    const std::vector<std::vector<std::string>> radios = {
        {},
        {"Před každou hrou zamíchat a sejmout", "Nemíchat, pouze sejmout", "Vlastní nastavení"},
        {"Dlouhé", "Střední ", "Krátké", "Vlastní", "Žádné", "Pomalé", "Normální", "Rychlé"},
        {"Vzestupně", "Sestupně", "Karty netřídit", "Podle síly", "Podle hodnoty"},
    };
    const std::vector<std::vector<std::string>> labels = {
        {"Jméno", "Peníze", "Jméno", "Peníze", "Jméno", "Peníze", "&Soupeři"},
        {"Základ hry", "Stovka", "x", "Betl", "x", "Durch", "x", "Hlášená sedma", "x",
         "Tichá sedma", "x", "Počet míchání", "Počet sejmutí", "Minimální přehoz",
         "Maximální přehoz"},
        {"Výběru trumfu", "Odhození talonu", "Mluvení při licitaci", "Konec licitace",
         "Výnos karty", "Braní štychu"},
        {"Barva pozadí", "Balíček karet", "Rub karet"},
    };
    // findChildren follows the tree of objects, not the places on the screen. The expected lists
    // therefore also fix the order of the children, and giving a widget another parent can change
    // it.
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(tabs[static_cast<std::size_t>(i)]);
        const QWidget* page = pages.widget(i);
        EXPECT_EQ(Str(pages.tabText(i)), tabs[static_cast<std::size_t>(i)]);
        std::vector<std::string> shownGroups, shownRadios, shownLabels;
        for (const auto* group : page->findChildren<QGroupBox*>()) {
            shownGroups.push_back(Str(group->title()));
        }
        for (const auto* radio : page->findChildren<QRadioButton*>()) {
            shownRadios.push_back(Str(radio->text()));
        }
        for (const auto* label : page->findChildren<QLabel*>()) {
            // The preview of the card back is a QLabel too but carries a picture, so it is left
            // out by its object name. The dialog has to keep that name set.
            if (label->objectName() != "ImgPattern") shownLabels.push_back(Str(label->text()));
        }
        EXPECT_EQ(shownGroups, groups[static_cast<std::size_t>(i)]);
        EXPECT_EQ(shownRadios, radios[static_cast<std::size_t>(i)]);
        EXPECT_EQ(shownLabels, labels[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(Str(form.Players().Button1->text()), "Zarovnat na 1000");
    EXPECT_EQ(Str(form.BtnOK()->text()), "OK");
    EXPECT_EQ(Str(form.BtnCancel()->text()), "Zrušit");
    EXPECT_EQ(form.Other().ComboFaces->count(), 2);
    EXPECT_EQ(Str(form.Other().ComboFaces->itemText(0)), "Jednohlavé");
    EXPECT_EQ(Str(form.Other().ComboFaces->itemText(1)), "Dvouhlavé");
    // Slightly larger than the 84 x 136 picture it shows.
    EXPECT_EQ(form.Other().ImgPattern->size(), QSize(89, 137));
    EXPECT_EQ(form.Players().EditName2->maxLength(), 20);
    const QComboBox& level = *form.Players().ComboLevel;
    ASSERT_EQ(level.count(), 2);
    EXPECT_EQ(Str(level.itemText(0)), "Běžní");
    EXPECT_EQ(Str(level.itemText(1)), "Silní (propočítávají karty)");
}

TEST_F(CommaSettingFormTest, OpeningShowsTheSettingsInForce) {
    TGameSetting& s = GameSetting;
    s.Names = {"", "Jan", "Eva", "Petr"};
    // The fields show rounded values: 987.123456789 becomes 987,12346, and 0.1 + 0.2, which is not
    // exactly 0.3 in binary, still becomes 0,3. The comparison of Edited with GameSetting below
    // shows that the rounding does not get into the copy.
    s.Credits = {0, 987.123456789, -12.5, 0.1 + 0.2};
    s.PriceBasis = 0.15;
    s.PriceOf100 = 7;
    // In order: mode, shuffles, cuts, smallest throw, largest throw. Mode 3 is the custom one.
    s.Shuffling = {3, 5, 2, 3, 9};
    // The mode comes first, then the six pauses. Mode 7 belongs to no radio button.
    s.Delays = {7, 10, 20, 30, 40, 50, 60};
    s.Appearance.Pack = 2;
    // Beyond the known choices, as is SortingX below. Each group then falls back to its last
    // button.
    s.Appearance.Animations = 9;
    s.Appearance.Sorting = 1;
    s.Appearance.SortingX = 5;
    s.Level = plStrong;
    // Leaves the dialog on another page, so that the check for page 0 proves that opening resets
    // it.
    form.PageControl()->setCurrentIndex(2);
    Open();

    EXPECT_EQ(form.Edited(), GameSetting);
    EXPECT_EQ(form.PageControl()->currentIndex(), 0);
    const TPlayersPage& p = form.Players();
    EXPECT_EQ(Str(p.EditName1->text()), "Jan");
    EXPECT_EQ(Str(p.EditName3->text()), "Petr");
    EXPECT_EQ(Str(p.EditCredit1->text()), "987,12346");
    EXPECT_EQ(Str(p.EditCredit2->text()), "-12,5");
    EXPECT_EQ(Str(p.EditCredit3->text()), "0,3");
    EXPECT_EQ(p.ComboLevel->currentIndex(), 1);
    const TRulesPage& r = form.Rules();
    EXPECT_EQ(Str(r.EditPrice1->text()), "0,15");
    EXPECT_EQ(Str(r.EditPrice2->text()), "7");
    EXPECT_EQ(Str(r.EditPrice6->text()), "1");
    EXPECT_TRUE(r.RadioCustomShuffling->isChecked());
    EXPECT_EQ(r.UpDownShuffle1->value(), 5);
    EXPECT_EQ(r.UpDownShuffle2->value(), 2);
    // The numbering is crossed here: UpDownShuffle4 holds the smallest throw and UpDownShuffle3
    // the largest.
    EXPECT_EQ(r.UpDownShuffle4->value(), 3);
    EXPECT_EQ(r.UpDownShuffle3->value(), 9);
    EXPECT_TRUE(r.UpDownShuffle1->isEnabled());
    // Own pauses (any mode but 1..3) and the last choice of each group for a
    // value it does not know.
    const TSpeedPage& sp = form.Speed();
    EXPECT_TRUE(sp.RadioDelayCustom->isChecked());
    EXPECT_EQ(sp.UpDownDelay6->value(), 60);
    // Only the dialog's own mode 4 opens the arrows.
    EXPECT_FALSE(sp.UpDownDelay6->isEnabled());
    EXPECT_TRUE(sp.RadioAnimFast->isChecked());
    const TOtherPage& o = form.Other();
    EXPECT_TRUE(o.RadioSortDesc->isChecked());
    EXPECT_TRUE(o.RadioSortXValue->isChecked());
    EXPECT_EQ(o.ComboFaces->currentIndex(), 1);
    EXPECT_EQ(Str(o.EditPattern->text()), "images/standard.bmp");
    EXPECT_EQ(Shown(o.ColorShape), QColor(0, 128, 0));
    EXPECT_FALSE(o.ImgPattern->isHidden());
    EXPECT_EQ(o.ImgPattern->pixmap().size(), QSize(84, 136));
    // The number fields of the arrows take no typing.
    EXPECT_TRUE(r.UpDownShuffle1->findChild<QLineEdit*>()->isReadOnly());
    EXPECT_TRUE(sp.UpDownDelay1->findChild<QLineEdit*>()->isReadOnly());
}

TEST_F(SettingFormTest, CancelAndReopeningDropTheEdits) {
    Open();
    Enter(form.Players().EditName1, "Jan");
    Enter(form.Players().EditCredit1, "1500");
    form.Speed().RadioDelayShort->click();
    form.Other().RadioSortNone->click();
    // Taken after the edits and before Cancel. That it differs from Edited shows that the edits
    // have so far reached only the working copy.
    const TGameSetting before = GameSetting;
    EXPECT_NE(form.Edited(), before);

    form.BtnCancel()->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(GameSetting, before);
    // Cancel leaves the working copy as it is. The old values come back only when the dialog is
    // shown again, so Edited must not be read as the settings in force after a cancel.
    EXPECT_EQ(form.Edited().Names[1], "Jan");
    EXPECT_TRUE(loader->Files.empty());

    Open();
    EXPECT_EQ(form.Edited(), before);
    EXPECT_EQ(Str(form.Players().EditName1->text()), "Vojta");
    EXPECT_TRUE(form.Speed().RadioDelayBig->isChecked());
    EXPECT_TRUE(form.Other().RadioSortAsc->isChecked());
}

// Under either separator of the game.
void MoneyTakesEitherSeparator(TSettingForm& form, char separator) {
    for (const char* typed : {"12,5", "12.5", " 12.5 "}) {
        SCOPED_TRACE(std::string(1, separator) + " " + typed);
        // Showing the dialog anew refills the fields, so a 12.5 found below comes from this
        // round's typing and not from the round before.
        form.show();
        QCoreApplication::processEvents();
        Enter(form.Players().EditCredit2, typed);
        Enter(form.Rules().EditPrice1, typed);
        // 12.5 has an exact binary form, so comparing for equality is sound here.
        EXPECT_EQ(form.Edited().Credits[2], 12.5);
        EXPECT_EQ(form.Edited().PriceBasis, 12.5);
        // The field is rewritten with the game's own separator: 12,5 typed in a game with a point
        // reads 12.5 afterwards.
        EXPECT_EQ(Str(form.Players().EditCredit2->text()), FloatToText(12.5, separator));
        form.hide();
    }
}

TEST_F(SettingFormTest, MoneyTakesEitherSeparator) {
    MoneyTakesEitherSeparator(form, '.');
}

TEST_F(CommaSettingFormTest, MoneyTakesEitherSeparator) {
    MoneyTakesEitherSeparator(form, ',');
}

// Credits and the base price are decimal and share one message, while the other prices are whole
// numbers with a message of their own. That is why 4.5 fails for EditPrice2 although it would do
// for EditPrice1.
TEST_F(SettingFormTest, AWrongNumberShowsItsMessageAndRevertsTheField) {
    struct TCase {
        QLineEdit* Field;
        const char* Typed;
        const char* Message;
        QMessageBox::Icon Icon;
        const char* Shown;  // the field afterwards
    };
    const TRulesPage& r = form.Rules();
    const TCase cases[] = {
        {form.Players().EditCredit1, "sto", DecimalFormatMessage, QMessageBox::Critical, "1000"},
        {form.Players().EditCredit3, "", DecimalFormatMessage, QMessageBox::Critical, "1000"},
        // A thousands separator fails under both separators.
        {r.EditPrice1, "1,234.5", DecimalFormatMessage, QMessageBox::Critical, "0.1"},
        {r.EditPrice2, "4.5", IntegerFormatMessage, QMessageBox::NoIcon, "4"},
        {r.EditPrice6, "jedna", IntegerFormatMessage, QMessageBox::NoIcon, "1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        Open();
        // Made anew for each case, so the count starts from zero, and made before Enter, which
        // raises the box.
        test::TMessageLog messages;
        Enter(c.Field, c.Typed);
        // Fatal, because the lines below index the first message.
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Caption, "Nepovolená hodnota");
        EXPECT_EQ(messages.Shown[0].Text, c.Message);
        EXPECT_EQ(messages.Shown[0].Icon, c.Icon);
        EXPECT_EQ(Str(c.Field->text()), c.Shown);
        EXPECT_EQ(form.Edited(), GameSetting);
        form.hide();
    }
}

// The credit is stored in the working copy at its own exit. When the price fails later, the fields
// go back to the values of the working copy, so the credit stays 1500 and does not return to the
// 1000 in force.
TEST_F(SettingFormTest, ABadPriceRevertsOnlyThePriceAfterACreditWasKept) {
    Open();
    test::TMessageLog messages;
    Enter(form.Players().EditCredit1, "1500");
    EXPECT_TRUE(messages.Shown.empty());
    Enter(form.Rules().EditPrice2, "hodně");
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{IntegerFormatMessage});
    EXPECT_EQ(form.Edited().Credits[1], 1500);
    EXPECT_EQ(form.Edited().PriceOf100, 4);
    EXPECT_EQ(Str(form.Rules().EditPrice2->text()), "4");
    EXPECT_EQ(Str(form.Players().EditCredit1->text()), "1500");
}

TEST_F(SettingFormTest, BothMessagesAfterOneExit) {
    Open();
    test::TMessageLog messages;
    // Typed, not yet left: one exit checks all nine fields.
    form.Players().EditCredit2->setText(Q("abc"));
    form.Rules().EditPrice4->setText(Q("12"));
    Enter(form.Rules().EditPrice3, "1.5");
    // The credits are checked before the prices, so the decimal message comes first.
    EXPECT_EQ(messages.Texts(),
              (std::vector<std::string>{DecimalFormatMessage, IntegerFormatMessage}));
    // The 12 in EditPrice4 was a good number but is dropped along with the bad 1.5: the
    // whole-number prices are taken together or not at all.
    EXPECT_EQ(form.Edited(), GameSetting);
    EXPECT_EQ(Str(form.Players().EditCredit2->text()), "1000");
    EXPECT_EQ(Str(form.Rules().EditPrice3->text()), "5");
    EXPECT_EQ(Str(form.Rules().EditPrice4->text()), "10");

    // A bad credit does not hold up good prices of the same exit.
    form.Players().EditCredit2->setText(Q("abc"));
    Enter(form.Rules().EditPrice3, "6");
    EXPECT_EQ(form.Edited().PriceOfBetl, 6);
    EXPECT_EQ(form.Edited().Credits[2], 1000);
}

TEST_F(SettingFormTest, EnterOnAWrongValueKeepsTheDialogOpen) {
    Open();
    test::TMessageLog messages;
    QLineEdit* credit = form.Players().EditCredit1;
    credit->setFocus();
    credit->setText(Q("abc"));
    // Return first ends the editing, which raises the message, and would then press the default
    // button. The failed check has to stop that second step, or the dialog would close with a
    // value the player did not type.
    QTest::keyClick(credit, Qt::Key_Return);
    EXPECT_EQ(messages.Texts(), std::vector<std::string>{DecimalFormatMessage});
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(Str(credit->text()), "1000");

    // A right value: Enter presses OK.
    credit->setText(Q("1500"));
    QTest::keyClick(credit, Qt::Key_Return);
    // Still the one message from before: the good value adds none.
    EXPECT_EQ(messages.Shown.size(), 1u);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(GameSetting.Credits[1], 1500);
}

// Escape drops the half-typed value with the rest, without a word about it; a
// mouse on "Zrušit" leaves the field first, and its check speaks.
TEST_F(SettingFormTest, EscapeOverAWrongValueClosesWithoutTheMessage) {
    const TGameSetting before = GameSetting;
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "mouse on Zrušit");
        Open();
        form.activateWindow();
        // Losing the focus is what triggers the check in the mouse case, and focus moves only
        // within an active window. Without this wait the outcome would depend on the window
        // system.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
        test::TMessageLog messages;
        QLineEdit* price = form.Rules().EditPrice2;
        // A field on a hidden page cannot take the focus, so its page is brought up first.
        form.PageControl()->setCurrentWidget(&form.Rules());
        price->setFocus();
        price->clear();
        // Real key events this time, not setText. A whole number followed by a comma is not a
        // valid price, so leaving the field would raise the message.
        QTest::keyClicks(price, QStringLiteral("4,"));
        if (escape) {
            QTest::keyClick(price, Qt::Key_Escape);
        } else {
            QTest::mouseClick(form.BtnCancel(), Qt::LeftButton);
        }
        // Gives a late message the time to reach the log, otherwise the check for silence after
        // Escape could pass too early.
        QTest::qWait(50);  // a focus change that follows the close
        EXPECT_FALSE(form.isVisible());
        EXPECT_EQ(GameSetting, before);
        if (escape) {
            // The text after << is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(messages.Shown.empty()) << messages.Shown.front().Text;
        } else {
            EXPECT_EQ(messages.Texts(), std::vector<std::string>{IntegerFormatMessage});
        }
    }
}

TEST_F(SettingFormTest, AlignTo1000SetsAllThreeCredits) {
    // Index 0 belongs to no player and keeps its 0; the button sets 1 to 3.
    GameSetting.Credits = {0, 1234.56, 800.25, 965.19};
    Open();
    form.Players().Button1->click();
    EXPECT_EQ(form.Edited().Credits, (std::array<double, 4>{0, 1000, 1000, 1000}));
    for (const QLineEdit* credit :
         {form.Players().EditCredit1, form.Players().EditCredit2, form.Players().EditCredit3}) {
        EXPECT_EQ(Str(credit->text()), "1000");
    }
    EXPECT_EQ(GameSetting.Credits[1], 1234.56);
}

TEST_F(SettingFormTest, ShufflingChoices) {
    GameSetting.Shuffling = {3, 7, 4, 3, 12};
    Open();
    const TRulesPage& r = form.Rules();
    struct TStep {
        QRadioButton* Radio;
        TGameShuffling Want;
        bool Arrows;
    };
    // The order of the steps matters. Custom follows the cut-only preset and starts from 0, 1, 2,
    // 8, not from the 7, 4, 3, 12 the dialog was opened with: the player's own values are gone
    // once a preset is chosen.
    const TStep steps[] = {
        {r.RadioCut, ShufflingPresets[2], false},
        {r.RadioCustomShuffling, {3, 0, 1, 2, 8}, true},
        {r.RadioShuffleCut, ShufflingPresets[1], false},
    };
    for (const TStep& step : steps) {
        SCOPED_TRACE(Str(step.Radio->text()));
        step.Radio->click();
        const TGameShuffling& got = form.Edited().Shuffling;
        EXPECT_EQ(got, step.Want);
        EXPECT_EQ(r.UpDownShuffle1->value(), got.Shuffles);
        EXPECT_EQ(r.UpDownShuffle2->value(), got.Cuts);
        EXPECT_EQ(r.UpDownShuffle4->value(), got.MinThrow);
        EXPECT_EQ(r.UpDownShuffle3->value(), got.MaxThrow);
        for (const QSpinBox* arrows :
             {r.UpDownShuffle1, r.UpDownShuffle2, r.UpDownShuffle3, r.UpDownShuffle4}) {
            // The arrows can be used only in the custom mode, while the presets still show their
            // numbers in them.
            EXPECT_EQ(arrows->isEnabled(), step.Arrows);
        }
    }
}

TEST_F(SettingFormTest, ShufflingArrowsKeepTheirBounds) {
    GameSetting.Shuffling = {3, 3, 1, 2, 8};
    Open();
    const TRulesPage& r = form.Rules();
    // A reference into the working copy, so each check below sees the state after the latest step.
    const TGameShuffling& got = form.Edited().Shuffling;

    // The smallest throw stops at the largest, and the largest at the smallest.
    r.UpDownShuffle4->stepBy(20);
    EXPECT_EQ(got.MinThrow, 8);
    r.UpDownShuffle4->stepBy(-3);
    // The smallest throw is now 8 - 3 = 5, and 8 - 20 stops at it.
    r.UpDownShuffle3->stepBy(-20);
    EXPECT_EQ(got.MinThrow, 5);
    EXPECT_EQ(got.MaxThrow, 5);
    // With the other throw out of the way the outer limits apply, 1 and 32. The smallest throw can
    // then climb to 32, because the largest already stands there.
    r.UpDownShuffle3->stepBy(40);
    EXPECT_EQ(got.MaxThrow, 32);
    r.UpDownShuffle4->stepBy(-40);
    EXPECT_EQ(got.MinThrow, 1);
    r.UpDownShuffle4->stepBy(40);
    EXPECT_EQ(got.MinThrow, 32);

    // 3 + 150 stops at 100 shuffles, and 1 - 5 stops at 0 cuts.
    r.UpDownShuffle1->stepBy(150);
    r.UpDownShuffle2->stepBy(-5);
    EXPECT_EQ(got, (TGameShuffling{3, 100, 0, 32, 32}));

    // A preset brings the throws' full range back.
    r.RadioCut->click();
    r.RadioCustomShuffling->click();
    // Both throws stood at 32, which left the largest no room to go down. After the preset they
    // start from 2 and 8: 2 - 5 stops at 1, and 8 - 5 gives 3.
    r.UpDownShuffle4->stepBy(-5);
    r.UpDownShuffle3->stepBy(-5);
    EXPECT_EQ(got.MinThrow, 1);
    EXPECT_EQ(got.MaxThrow, 3);
}

TEST_F(SettingFormTest, PauseChoicesAndArrows) {
    Open();
    const TSpeedPage& s = form.Speed();
    const TGameDelays& got = form.Edited().Delays;
    const std::array<const QSpinBox*, 6> arrows = {s.UpDownDelay1, s.UpDownDelay2, s.UpDownDelay3,
                                                   s.UpDownDelay4, s.UpDownDelay5, s.UpDownDelay6};
    auto shown = [&arrows] {
        std::array<int, 6> values{};
        for (std::size_t i = 0; i < 6; ++i) values[i] = arrows[i]->value();
        return values;
    };
    auto enabled = [&arrows](bool want) {
        for (const QSpinBox* a : arrows) EXPECT_EQ(a->isEnabled(), want);
    };

    s.RadioDelayNormal->click();
    EXPECT_EQ(got, DelayPresets[2]);
    EXPECT_EQ(shown(), (std::array<int, 6>{300, 500, 400, 600, 200, 800}));
    enabled(false);

    // Custom changes only the mode, to 4, and takes over the pauses of the preset chosen last as
    // its starting point.
    s.RadioDelayCustom->click();
    EXPECT_EQ(got, (TGameDelays{4, 300, 500, 400, 600, 200, 800}));
    EXPECT_EQ(shown(), (std::array<int, 6>{300, 500, 400, 600, 200, 800}));
    enabled(true);

    // The trump pause steps by 1, the others by 100, all within 0..10000.
    s.UpDownDelay1->stepBy(1);
    // One step makes 500 into 600. Below, 400 less five steps would be -100 and stops at 0, and
    // 800 plus 200 steps would be 20800 and stops at 10000.
    s.UpDownDelay2->stepBy(1);
    s.UpDownDelay3->stepBy(-5);
    s.UpDownDelay6->stepBy(200);
    EXPECT_EQ(got, (TGameDelays{4, 301, 600, 0, 600, 200, 10000}));

    s.RadioDelayShort->click();
    EXPECT_EQ(got, DelayPresets[3]);
    s.RadioDelayBig->click();
    EXPECT_EQ(got, DelayPresets[1]);
    enabled(false);
}

TEST_F(SettingFormTest, AnimationSortingAndPackChoices) {
    Open();
    const TOtherPage& o = form.Other();
    form.Speed().RadioAnimNo->click();
    o.RadioSortNone->click();
    o.RadioSortXValue->click();
    o.ComboFaces->setCurrentIndex(1);
    // Setting the index in code does not emit activated, which Qt keeps for a choice by the user,
    // so the test sends it itself.
    emit o.ComboFaces->activated(1);
    Enter(o.EditPattern, "images/other.bmp");
    const TGameAppearance& a = form.Edited().Appearance;
    EXPECT_EQ(a.Animations, 0);
    EXPECT_EQ(a.Sorting, 2);
    EXPECT_EQ(a.SortingX, 1);
    // Pack counts from 1 and the combo box from 0, so index 1 is pack 2.
    EXPECT_EQ(a.Pack, 2);
    EXPECT_EQ(a.Pattern, "images/other.bmp");
    form.Speed().RadioAnimNormal->click();
    EXPECT_EQ(a.Animations, 2);
}

TEST_F(SettingFormTest, TheColourPanelOpensTheColourDialog) {
    Open();
    QColor offered;
    // Has to stand before the click: the colour dialog runs its own event loop inside the click,
    // and the handler is what closes it.
    TOnModal<QColorDialog> choose([&](QColorDialog& dialog) {
        offered = dialog.currentColor();
        dialog.setCurrentColor(QColor(10, 20, 30));
        dialog.accept();
    });
    form.Other().ColorPanel->click();
    EXPECT_EQ(choose.Runs, 1);
    EXPECT_EQ(offered, QColor(0, 128, 0));
    // The colour is stored with blue in the highest byte: 30 is 1E, 20 is 14 and 10 is 0A, hence
    // 0x1E140A for the red, green and blue of 10, 20, 30.
    EXPECT_EQ(form.Edited().Appearance.Color, 0x1E140A);
    EXPECT_EQ(Shown(form.Other().ColorShape), QColor(10, 20, 30));

    TOnModal<QColorDialog> cancel([](QColorDialog& dialog) {
        // A colour is picked before the dialog is rejected, so the test shows that the result of
        // the dialog counts and not its last colour.
        dialog.setCurrentColor(Qt::red);
        dialog.reject();
    });
    form.Other().ColorPanel->click();
    EXPECT_EQ(form.Edited().Appearance.Color, 0x1E140A);
    EXPECT_EQ(GameSetting.Appearance.Color, 0x008000);
}

TEST_F(SettingFormTest, TheBackIsChosenInAFileDialogAndPreviewed) {
    GameSetting.Appearance.Pattern = "images/missing.bmp";
    Open();
    EXPECT_TRUE(form.Other().ImgPattern->isHidden());

    std::string folderShown;
    QStringList filters;
    TOnModal<QFileDialog> choose([&](QFileDialog& dialog) {
        folderShown = dialog.directory().absolutePath().toStdString();
        filters = dialog.nameFilters();
        dialog.selectFile(QString::fromStdString(Path("images/other.bmp")));
        // accept is protected in QFileDialog and public in QDialog, hence the cast. The call is
        // virtual, so the file dialog's own version still runs.
        static_cast<QDialog&>(dialog).accept();
    });
    form.Other().SpeedButton1->click();
    EXPECT_EQ(choose.Runs, 1);
    EXPECT_EQ(folderShown, Path("images"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("Bitmapy (*.bmp)")});
    // A file picked in the dialog is stored with its full path, whereas a typed path stays as it
    // was typed.
    EXPECT_EQ(form.Edited().Appearance.Pattern, Path("images/other.bmp"));
    EXPECT_EQ(Str(form.Other().EditPattern->text()), Path("images/other.bmp"));
    ASSERT_FALSE(form.Other().ImgPattern->isHidden());
    const QImage preview = form.Other().ImgPattern->pixmap().toImage();
    EXPECT_EQ(preview.pixelColor(40, 60), QColor(Qt::blue));
    // The key colour is left out, as on the table.
    EXPECT_EQ(preview.pixelColor(0, 0).alpha(), 0);

    // Nothing chosen: the back stays.
    TOnModal<QFileDialog> cancel([](QFileDialog& dialog) { dialog.reject(); });
    form.Other().SpeedButton1->click();
    EXPECT_EQ(form.Edited().Appearance.Pattern, Path("images/other.bmp"));
}

TEST_F(SettingFormTest, OKPutsTheCopyInForce) {
    // A note left on the table, so that the check below can show that OK clears it.
    table.TrickBox2.SetNote("Betl");
    Open();
    Enter(form.Players().EditName2, "Eva");
    Enter(form.Players().EditCredit2, "1234,5");
    form.Speed().RadioDelayShort->click();
    form.Other().RadioSortDesc->click();
    TOnModal<QColorDialog> choose([](QColorDialog& dialog) {
        dialog.setCurrentColor(QColor(0, 0, 128));
        dialog.accept();
    });
    form.Other().ColorPanel->click();
    form.Players().ComboLevel->setCurrentIndex(1);
    emit form.Players().ComboLevel->activated(1);
    // A copy taken before OK, to compare with what OK puts in force.
    const TGameSetting edited = form.Edited();

    form.BtnOK()->click();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Accepted);
    EXPECT_EQ(GameSetting, edited);
    EXPECT_EQ(GameSetting.Names[2], "Eva");
    EXPECT_EQ(GameSetting.Delays, DelayPresets[3]);
    EXPECT_EQ(GameSetting.Level, plStrong);
    // Blue 128 is 0x80 in the highest byte.
    EXPECT_EQ(table.DXMachine.BackColor(), 0x800000u);
    // Back and pack unchanged: no picture is read again.
    EXPECT_TRUE(loader->Files.empty());
    // The table shows money with two decimals, so 1234.5 reads 1234.50, unlike in the dialog's
    // fields.
    EXPECT_EQ(table.TrickBox2.Caption(), "Eva [1234.50]");
    EXPECT_EQ(table.TrickBox2.Note(), "");
    EXPECT_EQ(table.TrickBox1.Caption(), "Vojta [1000.00]");
}

// OK hands the new look to the table first: colour, then back, then pack. The first picture that
// fails ends the whole step, so names, colour and pack do not reach the settings, and only a back
// that had loaded by then is kept.
TEST_F(SettingFormTest, OKWithABackOrPackThatFailsToLoad) {
    struct TCase {
        const char* Pattern;
        int Pack;
        std::string Message;
        std::vector<std::string> Loaded;
        const char* PatternKept;  // in force afterwards
        bool NewBack;             // the table shows the new back
    };
    const TCase cases[] = {
        {"images/missing.bmp",
         2,
         "Nelze načíst obrázek rubu '" + Path("images/missing.bmp") + "'.",
         {Path("images/missing.bmp")},
         "images/standard.bmp",
         false},
        // The back is taken before the pack fails, and stays.
        {"images/other.bmp",
         2,
         "Nelze načíst soubor s obrázky karet '" + Path("images/two.png") + "'.",
         {Path("images/other.bmp"), Path("images/two.png")},
         "images/other.bmp",
         true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Pattern);
        // The case before may have left another back in force and on the table. Settings and
        // pictures both start afresh, so that the pointers below belong to the standard look.
        GameSetting = TGameSetting{};
        ASSERT_TRUE(LoadTablePictures(table.DXMachine, context.Paths, GameSetting.Appearance));
        loader->Files.clear();
        // Kept only for comparison: the same pointer afterwards means that the sheet was not
        // replaced.
        const TPictureSheet* faces = table.DXMachine.Pictures(pkFace);
        const TPictureSheet* back = table.DXMachine.Pictures(pkBack);

        Open();
        Enter(form.Players().EditName1, "Jan");
        Enter(form.Other().EditPattern, c.Pattern);
        form.Other().ComboFaces->setCurrentIndex(c.Pack - 1);
        emit form.Other().ComboFaces->activated(c.Pack - 1);
        TOnModal<QColorDialog> choose([](QColorDialog& dialog) {
            dialog.setCurrentColor(QColor(0, 0, 128));
            dialog.accept();
        });
        form.Other().ColorPanel->click();

        test::TMessageLog messages;
        form.BtnOK()->click();
        ASSERT_EQ(messages.Shown.size(), 1u);
        EXPECT_EQ(messages.Shown[0].Caption, "Problém s grafikou");
        EXPECT_EQ(messages.Shown[0].Text, c.Message);
        EXPECT_EQ(messages.Shown[0].Icon, QMessageBox::Critical);
        EXPECT_FALSE(form.isVisible());
        // After a missing back the pack is not tried at all. After a good back the second entry is
        // two.png, which is not in the folder.
        EXPECT_EQ(loader->Files, c.Loaded);

        // The table keeps the colour already set and the faces it had.
        EXPECT_EQ(table.DXMachine.BackColor(), 0x800000u);
        EXPECT_EQ(table.DXMachine.Pictures(pkFace), faces);
        EXPECT_EQ(table.DXMachine.Pictures(pkBack) != back, c.NewBack);
        EXPECT_EQ(table.DXMachine.Pictures(pkBack)->Count(), 1);
        // Nothing else was put in force.
        EXPECT_EQ(GameSetting.Appearance.Pattern, c.PatternKept);
        EXPECT_EQ(GameSetting.Appearance.Pack, 1);
        // The settings keep the old colour although the table already shows the new one.
        EXPECT_EQ(GameSetting.Appearance.Color, 0x008000);
        EXPECT_EQ(GameSetting.Names[1], "Vojta");
        EXPECT_EQ(table.TrickBox1.Caption(), "Vojta [1000.00]");
    }
}

TEST_F(SettingFormTest, OKWithANewBackAndPackLoadsBoth) {
    // Pack 2 is read from two.png, so a copy of the first pack is enough to let the load succeed.
    std::filesystem::copy_file(folder.Path() / "images/one.png", folder.Path() / "images/two.png");
    const TPictureSheet* back = table.DXMachine.Pictures(pkBack);
    Open();
    Enter(form.Other().EditPattern, "images/other.bmp");
    form.Other().ComboFaces->setCurrentIndex(1);
    emit form.Other().ComboFaces->activated(1);
    form.BtnOK()->click();
    EXPECT_EQ(loader->Files,
              (std::vector<std::string>{Path("images/other.bmp"), Path("images/two.png")}));
    EXPECT_NE(table.DXMachine.Pictures(pkBack), back);
    EXPECT_EQ(GameSetting.Appearance.Pattern, "images/other.bmp");
    EXPECT_EQ(GameSetting.Appearance.Pack, 2);
}

// The menu command through the main window.
TEST(SettingFormMenu, OptionsShowsTheDialogWhileActiveDialogIs4) {
    test::TProgramFolder folder;
    test::WriteTablePictures(folder.Path());
    TDesktopParts parts;
    parts.Paths = folder.Paths();
    parts.Activity = std::make_unique<test::TFakeActivity>(false);
    parts.Sound = std::make_unique<test::TFakeSoundOutput>();
    TMainForm form(std::move(parts));
    ASSERT_FALSE(form.Start());
    QAction& options = *form.Menu().MniSettingsOptions;
    EXPECT_TRUE(options.isEnabled());

    int named = -1;
    bool refocused = false;
    // Runs while trigger is still inside the dialog's event loop. ActiveDialog has its value only
    // for that time, so it is noted here and compared after the dialog has closed.
    TOnModal<TSettingForm> answer([&](TSettingForm& dialog) {
        named = form.ActiveDialog();
        refocused = form.ActiveDialogs().Refocus();
        Enter(dialog.Players().EditName3, "Honza");
        dialog.BtnOK()->click();
    });
    options.trigger();
    EXPECT_EQ(answer.Runs, 1);
    EXPECT_EQ(named, adSettings);
    EXPECT_TRUE(refocused);
    // Back to none once the dialog is closed, so the mark does not outlast it.
    EXPECT_EQ(form.ActiveDialog(), adNone);
    EXPECT_EQ(form.Context().Setting.Names[3], "Honza");
    EXPECT_EQ(form.Table()->TrickBox3.Caption(), "Honza [1000.00]");
    form.close();
}

}  // namespace
}  // namespace zolvar
