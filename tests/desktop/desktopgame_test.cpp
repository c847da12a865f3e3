// The real main window with the real game controller: the table after the
// deal, and a hand played to its bill by clicks and answers a person would give.

#include "desktop/desktopgame.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <fstream>
#include <optional>

#include "common/random.h"
#include "desktop/billform.h"
#include "desktop/flekforms.h"
#include "desktop/historyform.h"
#include "desktop/mainform.h"
#include "desktop/mainmenu.h"
#include "desktop/qtpictures.h"
#include "desktop/questiondialog.h"
#include "desktop/tablewidget.h"
#include "desktopsupport.h"
#include "gamewindow.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

using test::SeedForHatter;
using test::Str;

class DesktopGameTest : public test::GameWindowTest {
  protected:
    // A point where the card lies on top, or none.
    std::optional<QPoint> PointOn(TCardNo card) {
        const TFrame& frame = Machine().LastFrame();
        for (const TSpriteView& s : frame.Sprites) {
            if (s.Kind == skCard && s.Picture.Kind == pkFace && s.Picture.Index + 1 == card) {
                for (int dx = -CardWidth / 2 + 2; dx < CardWidth / 2; dx += 4) {
                    const int x = static_cast<int>(s.X) + dx;
                    const int y = static_cast<int>(s.Y);
                    if (TopCardAt(frame, x, y) == card) return QPoint(x, y);
                }
            }
        }
        return std::nullopt;
    }

    static TCardNo TopCardAt(const TFrame& frame, int x, int y) {
        for (auto it = frame.Sprites.rbegin(); it != frame.Sprites.rend(); ++it) {
            if (it->Kind != skCard || it->Picture.Kind == pkNone) continue;
            if (std::abs(x - it->X) * 2 < CardWidth && std::abs(y - it->Y) * 2 < CardHeight) {
                return it->Picture.Kind == pkFace ? it->Picture.Index + 1 : 0;
            }
        }
        return 0;
    }
};

// Whether the pixel lies under one of the frame's labels (drawn over the
// sprites, with some room for their smoothed edges).
bool UnderALabel(const TFrame& frame, int x, int y) {
    for (const TDXLabel& label : frame.Labels) {
        if (label.Text.find_first_not_of(' ') == std::string::npos) continue;
        const QFontMetrics metrics(LabelFont(label));
        const QRect box(label.X - 2, label.Y - 2,
                        metrics.horizontalAdvance(QString::fromStdString(label.Text)) + 6,
                        metrics.height() + 4);
        if (box.contains(x, y)) return true;
    }
    return false;
}

TEST_F(DesktopGameTest, TheTableAfterTheDealShowsTheSpritesOfTheModel) {
    // The human holds the hat: after the deal the hand waits for his trump.
    Start(SeedForHatter(HumanCompass));
    form->Menu().MniGameNew->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game().State() == gsSelectTrump && AtRest(); },
                                test::GameWaitMs));
    EXPECT_EQ(Game().Hatter(), HumanCompass);

    QImage image(QSize(TableWidth, TableHeight), QImage::Format_RGB32);
    image.fill(Qt::black);
    form->TableWidget()->render(&image);

    const TFrame& frame = Machine().LastFrame();
    int wrong = 0, faces = 0, backs = 0;
    std::optional<QPoint> first;
    for (int y = 0; y < TableHeight; ++y) {
        for (int x = 0; x < TableWidth; ++x) {
            if (UnderALabel(frame, x, y)) continue;
            const QRgb want = test::ModelPixel(frame, x, y);
            if (want == test::BackColorOfPicture().rgb()) ++backs;
            if (want != ToQColor(frame.BackColor).rgb() &&
                want != test::BackColorOfPicture().rgb()) {
                ++faces;
            }
            if (image.pixel(x, y) == want) continue;
            ++wrong;
            if (!first) first = QPoint(x, y);
        }
    }
    EXPECT_EQ(wrong, 0) << "first at " << first->x() << ", " << first->y();
    // The human's cards lie face up, the computers' face down.
    EXPECT_GT(faces, 7 * CardWidth * CardHeight / 4);
    EXPECT_GT(backs, 2 * CardWidth * CardHeight);
    // Each of the hatter's first seven cards shows where a click finds it.
    int seen = 0;
    for (int i = 1; i <= Game().Player(HumanCompass).Hand.Count; ++i) {
        if (PointOn(Game().Player(HumanCompass).Hand.Cards[static_cast<std::size_t>(i)])) ++seen;
    }
    EXPECT_EQ(seen, 7);
}

// Every card that shows on the table after the deal, the human's faces and
// the computers' and the pack's backs, is found by a press on it in a window
// of any size.
TEST_F(DesktopGameTest, APressFindsEachCardOnTheTableAtAnyWindowSize) {
    Start(SeedForHatter(HumanCompass));
    form->Menu().MniGameNew->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Game().State() == gsSelectTrump && AtRest(); },
                                test::GameWaitMs));
    const TFrame& frame = Machine().LastFrame();
    // The card drawn on top at a table point.
    const auto topCard = [&frame](int x, int y) {
        for (auto it = frame.Sprites.rbegin(); it != frame.Sprites.rend(); ++it) {
            if (it->Kind != skCard || it->Picture.Kind == pkNone) continue;
            if (std::abs(x - it->X) * 2 < CardWidth && std::abs(y - it->Y) * 2 < CardHeight) {
                return it->Number;
            }
        }
        return 0;
    };
    std::vector<std::pair<TCardNo, QPoint>> shown;
    for (const TSpriteView& s : frame.Sprites) {
        if (s.Kind != skCard || s.Picture.Kind == pkNone) continue;
        for (int dx = -CardWidth / 2 + 2; dx < CardWidth / 2; dx += 3) {
            const QPoint at(static_cast<int>(s.X) + dx, static_cast<int>(s.Y) + CardHeight / 3);
            // Two pixels clear of any other card, as a press at a small scale
            // may land a pixel beside.
            bool clear = QRect(2, 2, TableWidth - 4, TableHeight - 4).contains(at);
            for (const QPoint d :
                 {QPoint(0, 0), QPoint(-2, 0), QPoint(2, 0), QPoint(0, -2), QPoint(0, 2)}) {
                clear = clear && topCard(at.x() + d.x(), at.y() + d.y()) == s.Number;
            }
            if (clear) {
                shown.emplace_back(s.Number, at);
                break;
            }
        }
    }
    ASSERT_GE(shown.size(), 10u);

    std::vector<TCardNo> pressed;
    Machine().OnCardClick = [&pressed](TCardNo card) { pressed.push_back(card); };
    const int menu = form->size().height() - form->TableWidget()->height();
    for (const QSize table : {QSize(800, 562), QSize(1600, 1124), QSize(1000, 700), QSize(700, 600),
                              QSize(1250, 843)}) {
        SCOPED_TRACE(std::to_string(table.width()) + "x" + std::to_string(table.height()));
        form->resize(table + QSize(0, menu));
        QCoreApplication::processEvents();
        ASSERT_EQ(form->TableWidget()->size(), table);
        const TTableView& view = form->TableWidget()->View();
        pressed.clear();
        std::vector<TCardNo> want;
        for (const auto& [card, at] : shown) {
            want.push_back(card);
            QTest::mousePress(form->TableWidget(), Qt::LeftButton, {},
                              view.FromTable(QPointF(at) + QPointF(0.5, 0.5)).toPoint());
        }
        EXPECT_EQ(pressed, want);
    }
}

TEST_F(DesktopGameTest, AHandPlayedByClicksEndsInTheBillAndItsHistory) {
    // A computer holds the hat; the human doubles its game and lays the card
    // the hint names.
    Start(SeedForHatter(2));
    std::string bill, billCaption, history, historyCaption;
    int questions = 0, bills = 0;
    bool fleked = false;
    QTimer answers;
    answers.setInterval(0);
    QObject::connect(&answers, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) return;
        if (auto* question = qobject_cast<TQuestionDialog*>(modal)) {
            // The first doubling asked is taken, so that the hand is played
            // rather than settled; everything else gets its preset.
            const bool flek = qobject_cast<TFlekQuestion*>(modal) != nullptr ||
                              qobject_cast<TFlekBadQuestion*>(modal) != nullptr;
            QPushButton* button = question->Button(2);
            if (flek && !fleked && button->isVisible() && button->isEnabled()) {
                fleked = true;
                button->click();
            } else {
                question->close();
            }
            ++questions;
        } else if (auto* account = qobject_cast<THistoryForm*>(modal)) {
            historyCaption = Str(account->windowTitle());
            history = Str(account->Memo()->toPlainText());
            account->BitBtn1()->click();
        } else if (auto* billForm = qobject_cast<TBillForm*>(modal)) {
            if (bills++ > 0) return;  // still open while its history shows
            billCaption = Str(billForm->windowTitle());
            bill = Str(billForm->Memo()->toPlainText());
            // The history runs its own loop, which this timer must be free
            // to answer.
            QTimer::singleShot(0, billForm, [billForm] {
                billForm->ButtonTricks()->click();
                billForm->ButtonCancel()->click();  // no next hand
            });
        } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            ADD_FAILURE() << Str(box->text());
            box->accept();
        }
    });
    answers.start();

    form->Menu().MniGameNew->trigger();
    int clicks = 0;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            if (bills > 0 && QApplication::activeModalWidget() == nullptr) return true;
            if (Game().State() == gsPlay && Game().HumanClickEnabled() && AtRest()) {
                const std::optional<QPoint> point = PointOn(Game().FindBestMove());
                if (!point) return true;  // fails below
                ++clicks;
                QTest::mousePress(form->TableWidget(), Qt::LeftButton, {}, *point);
            }
            return false;
        },
        test::GameWaitMs));
    ASSERT_EQ(bills, 1) << "state " << Game().StateName();
    EXPECT_NE(Game().Hatter(), HumanCompass);
    EXPECT_TRUE(fleked);
    EXPECT_GT(clicks, 0) << bill;
    EXPECT_FALSE(form->Button().isVisible());
    EXPECT_TRUE(form->Menu().MniGameNew->isEnabled());

    EXPECT_EQ(billCaption, "Účet");
    // The doubled game's lines, the rule, and the human's money as his
    // credit moved.
    EXPECT_NE(bill.find(", 1x flek: "), std::string::npos) << bill;
    const std::size_t rule = bill.find("\n-------------------------------------\n");
    ASSERT_NE(rule, std::string::npos) << bill;
    const std::string result = bill.substr(rule + 39);
    const double moved =
        form->Context().Setting.Credits[HumanCompass] - DefaultCredits[HumanCompass];
    const std::string said = moved >= 0 ? "Získal jsi " : "Přišel jsi o ";
    ASSERT_EQ(result.substr(0, said.size()), said) << bill;
    EXPECT_NEAR(std::stod(result.substr(said.size())), std::abs(moved), 1e-9) << bill;
    EXPECT_EQ(historyCaption, "Průběh hry");
    // The window shows the hand's account: the deal, then the ten tricks.
    QString account = QString::fromStdString(form->History().Text("\n"));
    EXPECT_EQ(history, Str(account));
    EXPECT_NE(history.find("Pozice 1: "), std::string::npos) << history;
    EXPECT_NE(history.find("Zdvih 10: "), std::string::npos) << history;
    EXPECT_EQ(history.find("Zdvih 11: "), std::string::npos) << history;
}

// Answers the windows of a demo hand: the bill is counted and cancelled (no
// next hand), a question goes to OnQuestion (by default it is counted and
// given its preset), a message box fails the test.
class TDemoAnswers {
  public:
    TDemoAnswers() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == nullptr || !modal->isVisible()) return;
            if (auto* billForm = qobject_cast<TBillForm*>(modal)) {
                ++Bills;
                Bill = Str(billForm->Memo()->toPlainText());
                billForm->ButtonCancel()->click();
            } else if (auto* question = qobject_cast<TQuestionDialog*>(modal)) {
                ++Questions;
                // The question's own answer may run the event loop for a while.
                timer_.stop();
                if (OnQuestion) {
                    OnQuestion(*question);
                } else {
                    question->close();
                }
                timer_.start();
            } else if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                ADD_FAILURE() << Str(box->text());
                box->accept();
            }
        });
        timer_.start();
    }

    // The bill was shown and closed.
    bool Billed() const { return Bills > 0 && QApplication::activeModalWidget() == nullptr; }

    std::function<void(TQuestionDialog&)> OnQuestion;
    int Questions = 0;
    int Bills = 0;
    std::string Bill;

  private:
    QTimer timer_;
};

TEST_F(DesktopGameTest, InDemoModeTheComputerPlaysTheHumansHandToTheBill) {
    // The human holds the hat, so the demo chooses his trump, talon and game
    // too; no question reaches the person.
    Start(SeedForHatter(HumanCompass));
    TDemoAnswers answers;

    form->Menu().MniGameAutoplay->trigger();
    EXPECT_TRUE(form->Menu().MniGameAutoplay->isChecked());
    EXPECT_TRUE(controller->AutoPlayer().Active());
    form->Menu().MniGameNew->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.Billed(); }, test::GameWaitMs))
        << "state " << Game().StateName();
    EXPECT_EQ(answers.Bills, 1);
    EXPECT_EQ(answers.Questions, 0);
    EXPECT_EQ(Game().Hatter(), HumanCompass);
    const std::string history = form->History().Text("\n");
    EXPECT_NE(history.find("Vojta zvolil trumf "), std::string::npos) << history;
    EXPECT_NE(history.find("Zdvih 1: "), std::string::npos) << history << answers.Bill;
    EXPECT_NE(answers.Bill.find("\n-------------------------------------\n"), std::string::npos)
        << answers.Bill;

    // Off again: the next hand's questions and clicks are the person's.
    form->Menu().MniGameAutoplay->trigger();
    EXPECT_FALSE(controller->AutoPlayer().Active());
}

// Strong opponents choose on a thread of their own: while one thinks, the
// window's thread goes on (this wait sees it), its bubble shows, and the hand
// reaches its bill as any other.
TEST_F(DesktopGameTest, StrongOpponentsThinkWhileTheWindowGoesOn) {
    Start(SeedForHatter(2));
    form->Context().Setting.Level = plStrong;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        Game().StrongSeat(seat).Searcher().SampleLimit = 2;
    }
    TDemoAnswers answers;
    form->Menu().MniGameAutoplay->trigger();
    int sawThinking = 0;
    for (int hand = 0; hand < 4 && sawThinking == 0; ++hand) {
        answers.Bills = 0;
        form->Menu().MniGameNew->trigger();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                if (Game().Thinking()) {
                    ++sawThinking;
                    const TTable& table = *form->Table();
                    const std::string said =
                        table.DXMachine.Label(table.Bubbles.Label(Game().Turn())).Text;
                    EXPECT_NE(said.find_first_not_of(' '), std::string::npos);
                }
                return answers.Billed();
            },
            test::GameWaitMs))
            << "state " << Game().StateName();
    }
    EXPECT_GT(sawThinking, 0);
    EXPECT_EQ(Game().Player(2).Level, plStrong);
}

// "Konec" while a computer thinks: its search stops and the window closes.
TEST_F(DesktopGameTest, KonecWhileAComputerThinksEndsCleanly) {
    Start(SeedForHatter(2));
    form->Context().Setting.Level = plStrong;
    TDemoAnswers answers;
    form->Menu().MniGameAutoplay->trigger();
    bool thinking = false;
    for (int hand = 0; hand < 4 && !thinking; ++hand) {
        answers.Bills = 0;
        form->Menu().MniGameNew->trigger();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                thinking = Game().Thinking();
                return thinking || answers.Billed();
            },
            test::GameWaitMs));
    }
    ASSERT_TRUE(thinking);
    form->Menu().MniGameEnd->trigger();
    EXPECT_FALSE(form->isVisible());
    form.reset();  // the thread is joined, nothing comes back to a window gone
    QCoreApplication::processEvents();
}

// Records what each seat answered and laid.
class TAnswerLog : public TGameObserver {
  public:
    void SuitAnswered(int seat, bool good) override {
        Answers.push_back("suit " + std::to_string(seat) + (good ? " good" : " bad"));
    }
    void FlekAnswered(int seat, const TFlekAnswer& a) override {
        const bool any = a.HundredAgainst || a.SevenAgainst || a.FlekSeven || a.FlekGame;
        Answers.push_back("flek " + std::to_string(seat) + (any ? " taken" : " none"));
    }
    void FlekBadAnswered(int seat, const TFlekBadAnswer& a) override {
        Answers.push_back("flek " + std::to_string(seat) +
                          (a.TakeDurch || a.Flek ? " taken" : " none"));
    }
    void TalonLaid(int seat, const TTalon& talon) override {
        if (seat == HumanCompass) HumanTalon = {talon.Get(1), talon.Get(2)};
    }
    std::vector<std::string> Answers;
    std::pair<TCardNo, TCardNo> HumanTalon{};
};

// Lets the event loop run for a while: long enough for the demo's timer to
// look several times.
void LetTheDemoLook() {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 400) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

TEST_F(DesktopGameTest, AQuestionOpenWhenTheDemoStartsIsAnsweredByThePerson) {
    // A computer holds the hat; the first question the person gets stays
    // open after "Hrát za mě" and takes his answer; the rest is the demo's.
    Start(SeedForHatter(2));
    TAnswerLog log;
    Game().SetObserver(&log);
    bool stayedOpen = false, demoWaited = false;
    std::string personAnswered;
    TDemoAnswers answers;
    answers.OnQuestion = [&](TQuestionDialog& question) {
        if (answers.Questions > 1) {
            question.close();
            return;
        }
        form->Menu().MniGameAutoplay->trigger();
        LetTheDemoLook();
        stayedOpen = question.isVisible();
        demoWaited = !controller->AutoPlayer().Active();
        // The person's own answer: the second button where the question
        // offers it (a doubling, or "Špatná"), else the preset.
        QPushButton* second = question.Button(2);
        if (second != nullptr && second->isVisible() && second->isEnabled()) {
            personAnswered = Str(second->text());
            second->click();
        } else {
            question.close();
        }
    };

    form->Menu().MniGameNew->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.Billed(); }, test::GameWaitMs))
        << "state " << Game().StateName();
    Game().SetObserver(nullptr);
    EXPECT_TRUE(stayedOpen);
    EXPECT_TRUE(demoWaited);
    EXPECT_TRUE(controller->AutoPlayer().Active());
    // Only that one question reached the person.
    EXPECT_EQ(answers.Questions, 1);
    ASSERT_FALSE(personAnswered.empty()) << "the question had no second answer";
    const std::vector<std::string> human = [&] {
        std::vector<std::string> v;
        for (const std::string& a : log.Answers) {
            if (a.find(" 1 ") != std::string::npos) v.push_back(a);
        }
        return v;
    }();
    ASSERT_FALSE(human.empty());
    // "Špatná" or a doubling: what the person chose, not the preset.
    EXPECT_TRUE(human.front() == "suit 1 bad" || human.front() == "flek 1 taken")
        << human.front() << " after " << personAnswered;
}

TEST_F(DesktopGameTest, ATalonHalfChosenWhenTheDemoStartsIsFinishedByThePerson) {
    Start(SeedForHatter(HumanCompass));
    TAnswerLog log;
    Game().SetObserver(&log);
    TDemoAnswers answers;
    auto waitToClick = [&](TGameState state) {
        return QTest::qWaitFor(
            [&] { return Game().State() == state && Game().HumanClickEnabled() && AtRest(); },
            test::GameWaitMs);
    };
    auto click = [&](TCardNo card) {
        const std::optional<QPoint> point = PointOn(card);
        ASSERT_TRUE(point) << CardToStr(card);
        QTest::mousePress(form->TableWidget(), Qt::LeftButton, {}, *point);
    };
    auto press = [&] {
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return form->Button().isVisible() && form->Button().isEnabled(); },
            test::GameWaitMs));
        form->Button().click();
    };
    // A card that may go to the talon of a trump game.
    auto talonCard = [&](TCardNo not_) {
        const THand& hand = Game().Player(HumanCompass).Hand;
        for (int i = 1; i <= hand.Count; ++i) {
            const TCardNo card = hand.Cards[static_cast<std::size_t>(i)];
            if (!IsTenOrAce(card) && card != not_) return card;
        }
        return TCardNo{0};
    };

    form->Menu().MniGameNew->trigger();
    ASSERT_TRUE(waitToClick(gsSelectTrump));
    click(Game().Player(HumanCompass).Hand.Cards[1]);
    press();
    ASSERT_TRUE(waitToClick(gsTrumpSelected));
    const TCardNo first = talonCard(0);
    click(first);
    ASSERT_EQ(Game().State(), gsTalonForGood);
    ASSERT_EQ(Game().Talon().Count, 1);

    form->Menu().MniGameAutoplay->trigger();
    LetTheDemoLook();
    EXPECT_FALSE(controller->AutoPlayer().Active());
    EXPECT_EQ(Game().State(), gsTalonForGood);
    EXPECT_EQ(Game().Talon().Count, 1);

    // The demo's next look is far off when the person lays the talon, so the
    // game question that follows comes before it.
    form->Context().Setting.Delays.Card = 3000;
    LetTheDemoLook();
    const TCardNo second = talonCard(first);
    click(second);
    press();
    form->Context().Setting.Delays.Card = 0;
    // The game question that follows the talon is already the demo's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.Billed(); }, test::GameWaitMs))
        << "state " << Game().StateName();
    Game().SetObserver(nullptr);
    EXPECT_EQ(answers.Questions, 0);
    EXPECT_EQ(log.HumanTalon, std::make_pair(first, second));
    EXPECT_TRUE(controller->AutoPlayer().Active());
}

}  // namespace
}  // namespace zolvar
