// The person plays with the keyboard alone on the real window and the real
// controller: every key goes to the window that has the focus, as the system
// hands it on, and reaches whatever has the focus there.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/billform.h"
#include "desktop/mainform.h"
#include "desktop/qtpictures.h"
#include "desktop/questiondialog.h"
#include "desktop/questionforms.h"
#include "desktop/tablewidget.h"
#include "desktopsupport.h"
#include "gamewindow.h"
#include "support/cardtext.h"

namespace zolvar {
namespace {

using test::SeedForHatter;

class KeyboardTest : public test::GameWindowTest {
  protected:
    void StartActive(std::uint64_t seed) {
        ASSERT_NO_FATAL_FAILURE(Start(seed));
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    // To the open question or bill, else to the main window.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr) window = form.get();
        QTest::keyClick(window->windowHandle(), key, modifiers);
        ++Keys;
    }

    QWidget* Focused() const { return QApplication::focusWidget(); }

    // The main window has the keys: no question or bill is open, and it is
    // active again after them (as a window manager makes it; the offscreen
    // platform needs to be asked).
    bool MainWindowHasTheKeys() {
        if (QApplication::activeModalWidget() != nullptr) return false;
        if (!form->isActiveWindow()) {
            form->activateWindow();
            return false;
        }
        return true;
    }

    TCardNo Highlighted() { return form->Table()->Highlight.Card(); }

    // One arrow towards the card, or the key that chooses once the highlight
    // is on it: true when it was chosen.
    bool ChooseByKeys(TCardNo card, Qt::Key choose = Qt::Key_Return) {
        const std::vector<TCardNo> choices = Game().HumanChoices();
        const auto at = [&](TCardNo c) { return std::find(choices.begin(), choices.end(), c); };
        if (at(card) == choices.end()) {
            ADD_FAILURE() << CardToStr(card) << " is no choice";
            return false;
        }
        if (Highlighted() == card) {
            Press(choose);
            return true;
        }
        Press(Highlighted() == 0 || at(Highlighted()) < at(card) ? Qt::Key_Right : Qt::Key_Left);
        return false;
    }

    // Tab to the table's button, and the key once it has the focus.
    void PressTableButton(Qt::Key key) {
        if (Focused() != &form->Button()) {
            Press(Qt::Key_Tab);
            EXPECT_EQ(Focused(), &form->Button());
            return;
        }
        Press(key);
        ++ButtonPresses;
    }

    bool ButtonReady() { return form->Button().isVisible() && form->Button().isEnabled(); }
    // The human may choose in the state, and the table rests.
    bool Waiting(TGameState state) {
        return Game().State() == state && Game().HumanClickEnabled() && AtRest();
    }

    int Keys = 0;
    int ButtonPresses = 0;
};

// The human holds the hat: trump card, talon, a hundred announced, the
// doublings let be and all ten cards laid, every one by keys.
TEST_F(KeyboardTest, AHandPlayedByKeysAloneEndsInTheBill) {
    ASSERT_NO_FATAL_FAILURE(StartActive(SeedForHatter(HumanCompass)));
    EXPECT_EQ(Focused(), form->TableWidget());
    int bills = 0, questions = 0, laid = 0;
    TCardNo trump = 0;
    std::vector<TCardNo> talon;
    QTimer person;
    person.setInterval(0);
    QObject::connect(&person, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Keys come once the window has the focus.
            if (!modal->isVisible() || !modal->isActiveWindow()) return;
            if (qobject_cast<TGoodQuestionForm*>(modal) != nullptr) {
                ++questions;
                Press(Qt::Key_Right);
                Press(Qt::Key_Right);
                EXPECT_EQ(Focused()->objectName(), "Button3");
                Press(Qt::Key_Return);
            } else if (qobject_cast<TQuestionDialog*>(modal) != nullptr) {
                ++questions;
                Press(Qt::Key_Return);  // the first button: no doubling
            } else if (qobject_cast<TBillForm*>(modal) != nullptr) {
                ++bills;
                Press(Qt::Key_Escape);  // no next hand
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ADD_FAILURE() << box->text().toStdString();
                box->accept();
            }
            return;
        }
        if (!MainWindowHasTheKeys()) return;
        if (Waiting(gsSelectTrump)) {
            if (Game().TrumpCard() == 0) {
                trump = Game().HumanChoices()[2];
                ChooseByKeys(trump);
            } else if (ButtonReady()) {
                PressTableButton(Qt::Key_Return);
            }
        } else if (Waiting(gsTrumpSelected) || Waiting(gsTalonForGood)) {
            if (Game().Talon().Count < 2) {
                const std::vector<TCardNo> choices = Game().HumanChoices();
                const auto card = std::find_if(choices.begin(), choices.end(), [&](TCardNo c) {
                    return c != trump && !Game().Talon().Contains(c);
                });
                ASSERT_NE(card, choices.end());
                if (ChooseByKeys(*card, Qt::Key_Space)) talon.push_back(*card);
            } else if (ButtonReady()) {
                PressTableButton(Qt::Key_Space);
            }
        } else if (Waiting(gsPlay) && Game().Turn() == HumanCompass) {
            // The keys reach the table again after the button and the questions.
            ASSERT_EQ(Focused(), form->TableWidget());
            const std::vector<TCardNo> choices = Game().HumanChoices();
            ASSERT_FALSE(choices.empty());
            const TCardNo card = choices[static_cast<std::size_t>(laid) % choices.size()];
            if (ChooseByKeys(card, laid % 2 == 0 ? Qt::Key_Return : Qt::Key_Space)) ++laid;
        }
    });
    person.start();

    Press(Qt::Key_F2);
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return bills > 0 && QApplication::activeModalWidget() == nullptr; },
                        test::GameWaitMs))
        << Game().StateName() << " after " << Keys << " keys";
    person.stop();

    EXPECT_EQ(bills, 1);
    EXPECT_EQ(Game().State(), gsSleep);
    EXPECT_EQ(Game().Hatter(), HumanCompass);
    EXPECT_EQ(Game().TrumpCard(), trump);
    EXPECT_EQ(talon.size(), 2u);
    EXPECT_EQ(ButtonPresses, 2);
    EXPECT_GE(questions, 1);
    EXPECT_EQ(Game().Mode().GetMode(), gm100);
    EXPECT_EQ(laid, 10);
    const std::string history = form->History().Text("\n");
    EXPECT_NE(history.find("Vojta zvolil trumf " + CardToStr(trump)), std::string::npos) << history;
    EXPECT_NE(history.find("Zdvih 10: "), std::string::npos) << history;
}

// A defender says "Špatná" by keys, takes the talon with Enter (the table's
// button being all there is to press), lays it and plays his betl.
TEST_F(KeyboardTest, TheTalonOfABadGameIsTakenWithEnter) {
    // Seat 3 plays a trump game; the human is the first to answer.
    std::ofstream record(folder.Path() / "green.sav", std::ios::binary);
    for (const char* seat : {"3A 4K 28 2A 19 4A 39 4J 2Q 37", "3J 27 1Q 47 1X 18 1J 2J 1K 29",
                             "3Q 4X 3K 38 3X 4Q 2X 48 49 17 1A 2K"}) {
        for (const TCardNo card : test::Cards(seat)) record << card << ' ';
        record << "\r\n";
    }
    record.close();
    ASSERT_NO_FATAL_FAILURE(StartActive(SeedForHatter(3)));
    int bills = 0, suits = 0, takenByEnter = 0, laid = 0;
    QTimer person;
    person.setInterval(0);
    QObject::connect(&person, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            // Keys come once the window has the focus.
            if (!modal->isVisible() || !modal->isActiveWindow()) return;
            if (qobject_cast<TSuitQuestionForm*>(modal) != nullptr) {
                ++suits;
                Press(Qt::Key_Down);
                EXPECT_EQ(Focused()->objectName(), "Button2");
                Press(Qt::Key_Space);  // "Špatná"
            } else if (qobject_cast<TQuestionDialog*>(modal) != nullptr) {
                Press(Qt::Key_Return);  // "Betl", no doubling
            } else if (qobject_cast<TBillForm*>(modal) != nullptr) {
                ++bills;
                Press(Qt::Key_Escape);
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ADD_FAILURE() << box->text().toStdString();
                box->accept();
            }
            return;
        }
        if (!MainWindowHasTheKeys()) return;
        if (Game().State() == gsWaitTalon && ButtonReady() && AtRest()) {
            EXPECT_EQ(Focused(), form->TableWidget());
            Press(Qt::Key_Return);
            ++takenByEnter;
        } else if (Waiting(gsTalonForBad)) {
            if (Game().Talon().Count < 2) {
                const std::vector<TCardNo> choices = Game().HumanChoices();
                const auto card = std::find_if(choices.begin(), choices.end(), [&](TCardNo c) {
                    return !Game().Talon().Contains(c);
                });
                ChooseByKeys(*card);
            } else if (ButtonReady()) {
                PressTableButton(Qt::Key_Return);
            }
        } else if (Waiting(gsPlay) && Game().Turn() == HumanCompass) {
            if (ChooseByKeys(Game().HumanChoices().back())) ++laid;
        }
    });
    person.start();

    Game().LoadRecord(folder.Path() / "green.sav");
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return bills > 0 && QApplication::activeModalWidget() == nullptr; },
                        test::GameWaitMs))
        << Game().StateName() << " after " << Keys << " keys";
    person.stop();
    ASSERT_EQ(suits, 1) << "the seed's hand asks no suit of the human";
    EXPECT_EQ(takenByEnter, 1);
    EXPECT_EQ(ButtonPresses, 1);
    EXPECT_EQ(Game().DeclarerSeat(), HumanCompass);
    EXPECT_EQ(Game().Mode().GetMode(), gmBetl);
    EXPECT_GT(laid, 0);
    EXPECT_EQ(bills, 1);
}

// The highlight is drawn in the frame round its card; moving it draws one
// frame, and the table rests again. Keys with Ctrl, Alt or Shift are not the
// table's; a press of the mouse puts the highlight away.
TEST_F(KeyboardTest, TheHighlightIsDrawnInTheFrameAndCostsOneFrame) {
    ASSERT_NO_FATAL_FAILURE(StartActive(SeedForHatter(HumanCompass)));
    Press(Qt::Key_F2);
    TFrameDriver& frames = *form->Frames();
    const auto resting = [&] {
        return QTest::qWaitFor([&] { return AtRest() && !frames.Running(); }, test::GameWaitMs);
    };
    ASSERT_TRUE(QTest::qWaitFor([&] { return Waiting(gsSelectTrump); }, test::GameWaitMs));
    ASSERT_TRUE(resting());
    EXPECT_EQ(Machine().LastFrame().Marked, 0);

    const std::vector<TCardNo> choices = Game().HumanChoices();
    for (const std::size_t i : {std::size_t{0}, std::size_t{1}}) {
        SCOPED_TRACE(i);
        const std::uint64_t frame = Machine().LastFrame().Number;
        const std::uint64_t repaints = frames.Repaints();
        Press(Qt::Key_Right);
        EXPECT_TRUE(frames.Running());
        ASSERT_TRUE(resting());
        EXPECT_EQ(Machine().LastFrame().Marked, choices[i]);
        EXPECT_EQ(Machine().LastFrame().Number - frame, 1u);
        EXPECT_EQ(frames.Repaints() - repaints, 1u);
    }

    // The bands over the card's left edge, where no other card covers it.
    QImage image(QSize(TableWidth, TableHeight), QImage::Format_RGB32);
    form->TableWidget()->render(&image);
    const TCardSprite& sprite = Machine().CardSprite(choices[1]);
    const int left = static_cast<int>(std::lround(sprite.X)) - CardWidth / 2;
    const int middle = static_cast<int>(std::lround(sprite.Y));
    int x = left;
    for (const TMarkerBand& band : MarkerBands) {
        for (const int end = x + band.Width; x < end; ++x) {
            EXPECT_EQ(image.pixel(x, middle), ToQColor(band.Color).rgb()) << x - left;
        }
    }
    EXPECT_EQ(image.pixel(x, middle), test::FaceColor(choices[1]).rgb());

    for (const Qt::KeyboardModifier modifier :
         {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier}) {
        Press(Qt::Key_Right, modifier);
        EXPECT_EQ(Highlighted(), choices[1]) << modifier;
    }
    // A held arrow goes on; a held Enter chooses once.
    const auto repeat = [&](Qt::Key key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(form->TableWidget(), &event);
    };
    Press(Qt::Key_Return);
    ASSERT_EQ(Game().TrumpCard(), choices[1]);
    repeat(Qt::Key_Return);
    repeat(Qt::Key_Space);
    EXPECT_EQ(Game().TrumpCard(), choices[1]);
    repeat(Qt::Key_Left);
    EXPECT_EQ(Highlighted(), choices[0]);
    Press(Qt::Key_Right);
    Press(Qt::Key_Space);
    ASSERT_EQ(Game().TrumpCard(), 0);
    QTest::mouseClick(form->TableWidget(), Qt::LeftButton, {}, QPoint(700, 20));
    ASSERT_TRUE(resting());
    EXPECT_EQ(Machine().LastFrame().Marked, 0);
    EXPECT_EQ(Game().TrumpCard(), 0);
}

}  // namespace
}  // namespace zolvar
