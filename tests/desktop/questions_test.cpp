/*
 * Checks the five question dialogs in two ways. Some tests read a dialog that has not been opened,
 * either as constructed or after Prepare, for its captions, visible buttons, size and place. The
 * others ask a question through TQtQuestions: a TOnModal object carrying the answer is set up
 * first, the Ask call opens the dialog, the answer presses a button or rejects it, and the Ask
 * call's result is compared. Up to that press the answer can also note the dialog's place and the
 * TActiveDialog number, which the test compares after the call. The fixture is built anew for each
 * test, but the cases within a test share the same dialogs, so a case also shows that nothing is
 * left over from the one before.
 */
#include "desktop/questions.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "desktopsupport.h"

namespace zolvar {
namespace {

using test::Str;
using test::TOnModal;

// The buttons shown, by caption; "-" marks a disabled one.
std::vector<std::string> Shown(const TQuestionDialog& dialog) {
    // Hidden buttons are left out, so a place in this list is not the number Button(n) takes: with
    // button 2 hidden, button 3 would stand second.
    std::vector<std::string> shown;
    // Numbering starts at 1 and the first null pointer ends it, so a dialog's buttons must be
    // numbered without a gap.
    for (int n = 1; dialog.Button(n) != nullptr; ++n) {
        const QPushButton* button = dialog.Button(n);
        // isHidden, not isVisible: in a dialog that has not been opened isVisible is false for
        // every button, while isHidden tells only of those hidden themselves.
        if (button->isHidden()) continue;
        shown.push_back((button->isEnabled() ? "" : "-") + Str(button->text()));
    }
    return shown;
}

// The flags are set after SetMode, so they hold the values asked for whatever SetMode does to
// them.
TGameMode Mode(TModeCode code, bool sevenAgainst = false, bool hundredAgainst = false) {
    TGameMode mode;
    mode.SetMode(code);
    mode.SevenAgainst = sevenAgainst;
    mode.HundredAgainst = hundredAgainst;
    return mode;
}

// Sets only the round and the number of fleks on the game; anything else stays as TGameFlek's
// constructor leaves it.
TGameFlek Flek(int round, int gameFleks) {
    TGameFlek flek;
    flek.Round = round;
    flek.GameFleks = gameFleks;
    return flek;
}

class QuestionsTest : public testing::Test {
  protected:
    // The dialogs take their places from the main window when made.
    struct TMain : QWidget {
        // A place other than 0, 0 makes an offset from the main window differ from a screen
        // position: 241, 365 must come out as 341, 415.
        TMain() { move(100, 50); }
    };

    QuestionsTest() : questions(main, active) {}

    // Answers the next question with button n (0: closed without an answer),
    // noting the ActiveDialog number while it is open.
    template <class T>
    std::unique_ptr<TOnModal<T>> Press(int n) {
        // The lambda runs after Press has returned, so n is captured by value. The caller keeps
        // the returned object in a variable until the Ask call is over, then reads Runs from it.
        return std::make_unique<TOnModal<T>>([this, n](T& dialog) {
            // Both are read before the button is pressed, because the press ends the dialog and
            // the number goes back to adNone.
            openNumber = active.Current();
            openAt = dialog.pos();
            if (n == 0) {
                dialog.reject();
            } else {
                dialog.Button(n)->click();
            }
        });
    }

    // Members are made in this order and destroyed in reverse: main is already in its place and
    // active exists when questions takes references to them, and both outlive it.
    TMain main;
    TActiveDialog active;
    TQtQuestions questions;
    // Starts at -1, so that a dialog that never opened is not taken for one that noted its number.
    int openNumber = -1;
    QPoint openAt;
};

TEST_F(QuestionsTest, CaptionsButtonsAndPlaces) {
    struct TCase {
        TQuestionDialog* Dialog;
        const char* Caption;
        std::vector<std::string> Buttons;
        QPoint Offset;
    };
    const TCase cases[] = {
        {&questions.SuitQuestionForm, "Jaká je barva?", {"Dobrá", "Špatná"}, {241, 365}},
        {&questions.GoodQuestionForm,
         "Co budeš hlásit?",
         {"Hra", "Sedma", "100", "107", "Zaplatím"},
         {160, 365}},
        {&questions.BadQuestionForm, "Co budeš hlásit?", {"Betl", "Durch"}, {245, 360}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Caption);
        EXPECT_EQ(Str(c.Dialog->windowTitle()), c.Caption);
        EXPECT_EQ(Shown(*c.Dialog), c.Buttons);
        EXPECT_EQ(c.Dialog->pos(), main.pos() + c.Offset);
        // Without a close button on the frame, the person is led to answer with one of the
        // dialog's own buttons.
        EXPECT_FALSE(c.Dialog->windowFlags() & Qt::WindowCloseButtonHint);
    }
    EXPECT_TRUE(questions.SuitQuestionForm.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(questions.GoodQuestionForm.windowFlags() & Qt::WindowStaysOnTopHint);
    // Only the titles are checked for the two flek dialogs here: their buttons, width and place
    // depend on the arguments of Prepare and have tests of their own.
    EXPECT_EQ(Str(questions.FlekQuestion.windowTitle()), "Navýšení hry");
    EXPECT_EQ(Str(questions.FlekBadQuestion.windowTitle()), "Navýšení hry");
}

TEST_F(QuestionsTest, ButtonsInVerdanaBoldAndEveryCaptionFits) {
    std::vector<const TQuestionDialog*> dialogs = {
        &questions.SuitQuestionForm, &questions.GoodQuestionForm, &questions.BadQuestionForm,
        &questions.FlekQuestion, &questions.FlekBadQuestion};
    // Walks Button(n) itself and not Shown, so hidden buttons are measured too.
    for (const TQuestionDialog* dialog : dialogs) {
        for (int n = 1; dialog->Button(n) != nullptr; ++n) {
            const QPushButton* button = dialog->Button(n);
            SCOPED_TRACE(Str(button->text()));
            EXPECT_EQ(button->font().family(), "Verdana");
            EXPECT_EQ(button->font().pixelSize(), 13);
            EXPECT_TRUE(button->font().bold());
            EXPECT_EQ(button->height(), 26);
        }
    }
    // The longest captions a button takes.
    const QFontMetrics metrics(QuestionButtonFont());
    for (const char* text : {"Zaplatím", "Kalhoty!", "Na sedmu", "Špatná", "Na 100"}) {
        // The 8 pixels are room kept beside the text: a caption may be at most ButtonWidth - 8
        // wide in the button font.
        EXPECT_LE(metrics.horizontalAdvance(QString::fromUtf8(text)) + 8,
                  TQuestionDialog::ButtonWidth)
            << text;
    }
    EXPECT_EQ(questions.FlekQuestion.CheckBox1()->font().pixelSize(), 11);
    EXPECT_EQ(Str(questions.FlekQuestion.CheckBox1()->text()), "sedma proti");
    EXPECT_EQ(Str(questions.FlekQuestion.CheckBox2()->text()), "100 proti");
}

TEST_F(QuestionsTest, SuitAnswers) {
    struct TCase {
        int Button;
        bool Good;
    };
    // Closing the dialog without an answer (0) counts as "Dobrá", the same result as button 1.
    for (const TCase c : {TCase{1, true}, TCase{2, false}, TCase{0, true}}) {
        auto answer = Press<TSuitQuestionForm>(c.Button);
        EXPECT_EQ(questions.AskSuit(), c.Good) << c.Button;
        EXPECT_EQ(answer->Runs, 1);
        EXPECT_EQ(openNumber, adSuit);
        EXPECT_EQ(openAt, main.pos() + QPoint(241, 365));
        // Once the question is answered no dialog may stay registered as the active one.
        EXPECT_EQ(active.Current(), adNone);
    }
}

TEST_F(QuestionsTest, GoodAnswersAndPayIsResetEachTime) {
    struct TCase {
        int Button;
        int Code;
        bool Pay;
    };
    // Buttons 1 to 4 give their own number as the code. "Zaplatím" (5) gives code 1 like "Hra" but
    // with pay set, and closing gives code 1 without pay.
    const TCase cases[] = {{5, 1, true},  {0, 1, false}, {1, 1, false},
                           {2, 2, false}, {3, 3, false}, {4, 4, false}};
    for (const TCase& c : cases) {
        auto answer = Press<TGoodQuestionForm>(c.Button);
        // Starts at the opposite of what is expected, so AskGood has to write it in both
        // directions: for button 5 it goes from false to true, for the others from true to false.
        bool pay = !c.Pay;
        EXPECT_EQ(questions.AskGood(pay), c.Code) << c.Button;
        EXPECT_EQ(pay, c.Pay) << c.Button;
        EXPECT_EQ(openNumber, adGood);
    }
}

TEST_F(QuestionsTest, BadAnswers) {
    // Button and code: "Betl" gives 5, "Durch" gives 6, and closing without an answer falls back
    // to 5.
    for (const auto& [button, code] : {std::pair{1, 5}, std::pair{2, 6}, std::pair{0, 5}}) {
        auto answer = Press<TBadQuestionForm>(button);
        EXPECT_EQ(questions.AskBad(), code) << button;
        EXPECT_EQ(openNumber, adBad);
    }
}

TEST_F(QuestionsTest, FlekDialogOffersWhatTheRoundAllows) {
    struct TCase {
        const char* Name;
        TGameMode Mode;
        TGameFlek Flek;
        bool CanSeven, CanGame;
        std::vector<std::string> Buttons;
        int Width, Left;
        bool SevenAgainst, HundredAgainst;  // the check boxes enabled
    };
    // Buttons 3 and 4 appear, and the dialog widens from 208 to 400, when a seven is played or
    // announced against. In the first round a check box is enabled unless its seven or hundred is
    // already in the game or against it; from the second round both are disabled. The cases share
    // one dialog, so keep their order: at four fleks the enabled button reads "Kalhoty!", but the
    // disabled one in "seven only" and "game only" is expected to read "Boty!", as in the case
    // before them.
    const TCase cases[] = {
        {"plain game, first round",
         Mode(gmGame),
         Flek(1, 0),
         false,
         true,
         {"Dobrá", "Flek!"},
         208,
         280,
         true,
         true},
        {"plain game, second round",
         Mode(gmGame),
         Flek(2, 1),
         false,
         true,
         {"Dobrá", "Re!"},
         208,
         280,
         false,
         false},
        {"game may not be doubled",
         Mode(gmGame),
         Flek(2, 1),
         false,
         false,
         {"Dobrá", "-Re!"},
         208,
         280,
         false,
         false},
        {"hundred",
         Mode(gm100),
         Flek(1, 0),
         false,
         true,
         {"Dobrá", "Flek!"},
         208,
         280,
         true,
         false},
        {"seven, both open",
         Mode(gm7),
         Flek(1, 2),
         true,
         true,
         {"Dobrá", "Tutti!", "Na hru", "Na sedmu"},
         400,
         180,
         false,
         true},
        {"hundred and seven",
         Mode(gm107),
         Flek(1, 3),
         true,
         true,
         {"Dobrá", "Boty!", "Na 100", "Na sedmu"},
         400,
         180,
         false,
         false},
        {"seven only",
         Mode(gm7),
         Flek(2, 4),
         true,
         false,
         {"Dobrá", "-Boty!", "-Na hru", "Na sedmu"},
         400,
         180,
         false,
         false},
        {"game only",
         Mode(gm7),
         Flek(2, 4),
         false,
         true,
         {"Dobrá", "-Boty!", "Na hru", "-Na sedmu"},
         400,
         180,
         false,
         false},
        {"seven against",
         Mode(gmGame, true),
         Flek(1, 4),
         true,
         true,
         {"Dobrá", "Kalhoty!", "Na hru", "Na sedmu"},
         400,
         180,
         false,
         true},
        {"hundred against",
         Mode(gmGame, false, true),
         Flek(1, 5),
         false,
         true,
         {"Dobrá", "Výš!"},
         208,
         280,
         true,
         false},
        {"far up",
         Mode(gmGame),
         Flek(3, 9),
         false,
         true,
         {"Dobrá", "Výš!"},
         208,
         280,
         false,
         false},
    };
    TFlekQuestion& dialog = questions.FlekQuestion;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Ticked beforehand so that the check below proves Prepare clears it; an untouched box
        // would pass without any clearing.
        dialog.CheckBox1()->setChecked(true);
        dialog.Prepare(c.Mode, c.Flek, c.CanSeven, c.CanGame);
        EXPECT_EQ(Shown(dialog), c.Buttons);
        EXPECT_EQ(dialog.width(), c.Width);
        // Only the left edge follows the width; the top is 350 below the main window's in every
        // case.
        EXPECT_EQ(dialog.pos(), main.pos() + QPoint(c.Left, 350));
        EXPECT_EQ(dialog.CheckBox1()->isEnabled(), c.SevenAgainst);
        EXPECT_EQ(dialog.CheckBox2()->isEnabled(), c.HundredAgainst);
        EXPECT_FALSE(dialog.CheckBox1()->isChecked());
        EXPECT_EQ(dialog.Tag(), 1);
    }
}

TEST_F(QuestionsTest, FlekAnswers) {
    struct TCase {
        TModeCode Code;
        int Button;
        bool CanSeven;
        bool TickSevenAgainst;
        TFlekAnswer Expected;  // HundredAgainst, SevenAgainst, FlekSeven, FlekGame
    };
    // In a seven, button 2 doubles both the game and the seven, 3 the game alone and 4 the seven
    // alone; in a plain game button 2 doubles just the game. The last two cases show that a ticked
    // "sedma proti" is announced even when the person doubles nothing, whether by "Dobrá" or by
    // closing the dialog.
    const TCase cases[] = {
        {gm7, 2, true, false, {false, false, true, true}},
        {gmGame, 2, false, false, {false, false, false, true}},
        {gm7, 3, true, false, {false, false, false, true}},
        {gm7, 4, true, false, {false, false, true, false}},
        {gm7, 1, true, false, {false, false, false, false}},
        {gmGame, 1, false, true, {false, true, false, false}},
        {gmGame, 0, false, true, {false, true, false, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Button);
        // Press is not enough here, as the box has to be ticked before the button. Capturing by
        // reference is fine because answer lives no longer than this pass of the loop.
        TOnModal<TFlekQuestion> answer([&](TFlekQuestion& dialog) {
            openNumber = active.Current();
            // Ticked while the dialog is open, since Prepare clears the box.
            if (c.TickSevenAgainst) dialog.CheckBox1()->setChecked(true);
            if (c.Button == 0) {
                dialog.reject();
            } else {
                dialog.Button(c.Button)->click();
            }
        });
        const TFlekAnswer got = questions.AskFlek(Mode(c.Code), Flek(1, 0), c.CanSeven, true);
        EXPECT_EQ(got.FlekGame, c.Expected.FlekGame);
        EXPECT_EQ(got.FlekSeven, c.Expected.FlekSeven);
        EXPECT_EQ(got.SevenAgainst, c.Expected.SevenAgainst);
        EXPECT_EQ(got.HundredAgainst, c.Expected.HundredAgainst);
        EXPECT_EQ(openNumber, adFlek);
    }
}

TEST_F(QuestionsTest, FlekBadDialogNarrowsWithoutTakingOver) {
    struct TCase {
        const char* Name;
        TModeCode Code;
        TGameFlek Flek;
        bool CanFlek;
        std::vector<std::string> Buttons;
        int Width, Left;
    };
    // "Špatný" is offered only for a betl in the first round. Without it the width drops by 97,
    // from 303 to 206, and the left edge moves right by 48, from 230 to 278, so the middle stays
    // within a pixel of where it was.
    const TCase cases[] = {
        {"betl, first round", gmBetl, Flek(1, 0), true, {"Dobrý", "Flek", "Špatný"}, 303, 230},
        {"betl, no doubling", gmBetl, Flek(1, 0), false, {"Dobrý", "-Flek", "Špatný"}, 303, 230},
        {"betl, second round", gmBetl, Flek(2, 1), true, {"Dobrý", "Flek"}, 206, 278},
        {"durch", gmDurch, Flek(1, 0), true, {"Dobrý", "Flek"}, 206, 278},
    };
    TFlekBadQuestion& dialog = questions.FlekBadQuestion;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        dialog.Prepare(Mode(c.Code), c.Flek, c.CanFlek);
        EXPECT_EQ(Shown(dialog), c.Buttons);
        EXPECT_EQ(dialog.width(), c.Width);
        EXPECT_EQ(dialog.pos(), main.pos() + QPoint(c.Left, 365));
        // Narrowing must not cut off a button that is still shown, so the right edge of each one
        // is held against the new width.
        for (int n = 1; n <= 3; ++n) {
            const QPushButton* button = dialog.Button(n);
            if (!button->isHidden()) {
                EXPECT_LE(button->geometry().right(), c.Width);
            }
        }
    }
}

TEST_F(QuestionsTest, FlekBadAnswers) {
    struct TCase {
        int Button;
        bool Flek, TakeDurch;
    };
    // Button 2 doubles and button 3 takes the durch; closing (0) does neither, just like "Dobrý".
    for (const TCase c : {TCase{1, false, false}, TCase{2, true, false}, TCase{3, false, true},
                          TCase{0, false, false}}) {
        auto answer = Press<TFlekBadQuestion>(c.Button);
        const TFlekBadAnswer got = questions.AskFlekBad(Mode(gmBetl), Flek(1, 0), true);
        EXPECT_EQ(got.Flek, c.Flek) << c.Button;
        EXPECT_EQ(got.TakeDurch, c.TakeDurch) << c.Button;
        EXPECT_EQ(openNumber, adFlekBad);
    }
}

// A stray Escape must not announce anything: the dialog stays open and the
// button pressed after it answers. The button is never the preset one, which
// an Escape taken for an answer would have given.
TEST_F(QuestionsTest, EscapeAnswersNothing) {
    struct TCase {
        const char* Name;
        std::function<std::string()> Ask;
        int Button;
        std::string Expected;
    };
    // Each question is wrapped to return text, so answers of different types fit one table. A bool
    // prints as 0 or 1: button 3 of the last case gives Flek 0 and TakeDurch 1, hence "01".
    const TCase cases[] = {
        {"suit", [&] { return std::to_string(questions.AskSuit()); }, 2, "0"},
        {"good",
         [&] {
             bool pay = false;
             return std::to_string(questions.AskGood(pay)) + (pay ? " pay" : "");
         },
         2, "2"},
        {"bad", [&] { return std::to_string(questions.AskBad()); }, 2, "6"},
        {"flek",
         [&] {
             const TFlekAnswer a = questions.AskFlek(Mode(gmGame), Flek(1, 0), false, true);
             return std::to_string(a.FlekGame);
         },
         2, "1"},
        {"flek of a bad game",
         [&] {
             const TFlekBadAnswer a = questions.AskFlekBad(Mode(gmBetl), Flek(1, 0), true);
             return std::to_string(a.Flek) + std::to_string(a.TakeDurch);
         },
         3, "01"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        bool openAfterEscape = false;
        // Waiting for the base class lets one answer serve all five kinds of dialog.
        TOnModal<TQuestionDialog> answer([&](TQuestionDialog& dialog) {
            QWidget* focused = dialog.focusWidget() != nullptr ? dialog.focusWidget() : &dialog;
            // Escape goes once to the widget with the focus and once to the dialog itself, as
            // either could be the one to handle it.
            QTest::keyClick(focused, Qt::Key_Escape);
            QTest::keyClick(&dialog, Qt::Key_Escape);
            // Has to be read before the click, which closes the dialog in any case.
            openAfterEscape = dialog.isVisible();
            dialog.Button(c.Button)->click();
        });
        EXPECT_EQ(c.Ask(), c.Expected);
        EXPECT_EQ(answer.Runs, 1);
        EXPECT_TRUE(openAfterEscape);
    }
}

// The caption of the dialog's widget with the focus.
std::string FocusedCaption(const QDialog& dialog) {
    // The cast gives null both when nothing has the focus and when the widget is no button, so
    // both read "?". Check boxes are QAbstractButtons too and give their caption.
    const auto* button = qobject_cast<const QAbstractButton*>(dialog.focusWidget());
    return button != nullptr ? Str(button->text()) : "?";
}

// Tab and the arrows go round the buttons that can be pressed (and the check
// boxes a doubling offers); Enter or Space presses the one with the focus.
TEST_F(QuestionsTest, KeysGoRoundTheButtonsAndPressTheFocusedOne) {
    struct TCase {
        const char* Name;
        std::function<std::string()> Ask;
        std::vector<std::string> Round;  // from the first button on
        int Steps;                       // of Right before the answer
        Qt::Key Answer;
        std::string Expected;
    };
    // Steps counts from the first button and may go round more than once: three steps over "Betl"
    // and "Durch" pass Durch, Betl and end on Durch, hence "6". In the seven, three steps reach
    // "Na sedmu", so only the middle digit, FlekSeven, is 1. "sedma proti" is missing from that
    // round because its box is disabled there.
    const TCase cases[] = {
        {"suit",
         [&] { return std::to_string(questions.AskSuit()); },
         {"Dobrá", "Špatná"},
         1,
         Qt::Key_Return,
         "0"},
        {"good",
         [&] {
             bool pay = false;
             const TModeCode code = questions.AskGood(pay);
             return std::to_string(code) + (pay ? " pay" : "");
         },
         {"Hra", "Sedma", "100", "107", "Zaplatím"},
         4,
         Qt::Key_Enter,
         "1 pay"},
        {"bad",
         [&] { return std::to_string(questions.AskBad()); },
         {"Betl", "Durch"},
         3,
         Qt::Key_Space,
         "6"},
        {"flek of a seven",
         [&] {
             const TFlekAnswer a = questions.AskFlek(Mode(gm7), Flek(1, 0), true, true);
             return std::to_string(a.FlekGame) + std::to_string(a.FlekSeven) +
                    std::to_string(a.HundredAgainst);
         },
         {"Dobrá", "Flek!", "Na hru", "Na sedmu", "100 proti"},
         3,
         Qt::Key_Return,
         "010"},
        // A disabled button is passed over.
        {"flek of a bad game",
         [&] {
             const TFlekBadAnswer a = questions.AskFlekBad(Mode(gmBetl), Flek(1, 0), false);
             return std::to_string(a.Flek) + std::to_string(a.TakeDurch);
         },
         {"Dobrý", "Špatný"},
         1,
         Qt::Key_Return,
         "01"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        std::vector<std::string> right, down, tab, left, backTab;
        TOnModal<TQuestionDialog> answer([&](TQuestionDialog& dialog) {
            // To the dialog's window, as the system hands keys on.
            const auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
                QTest::keyClick(dialog.windowHandle(), key, modifiers);
            };
            // Notes the caption before the first key and after each one, one more entry than the
            // round has. A full lap ends where it began, so the next walk starts from the first
            // button again, and so do the final steps.
            const auto walk = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
                std::vector<std::string> seen{FocusedCaption(dialog)};
                for (std::size_t i = 0; i < c.Round.size(); ++i) {
                    press(key, modifiers);
                    seen.push_back(FocusedCaption(dialog));
                }
                return seen;
            };
            // As a window manager gives a new window the focus.
            dialog.activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
            right = walk(Qt::Key_Right, Qt::NoModifier);
            down = walk(Qt::Key_Down, Qt::NoModifier);
            tab = walk(Qt::Key_Tab, Qt::NoModifier);
            left = walk(Qt::Key_Left, Qt::NoModifier);
            // Qt reports Shift+Tab as Key_Backtab with the Shift modifier, so both are sent.
            backTab = walk(Qt::Key_Backtab, Qt::ShiftModifier);
            for (int i = 0; i < c.Steps; ++i) press(Qt::Key_Right, Qt::NoModifier);
            press(c.Answer, Qt::NoModifier);
        });
        EXPECT_EQ(c.Ask(), c.Expected);
        EXPECT_EQ(answer.Runs, 1);
        std::vector<std::string> round = c.Round;
        // Closes the lap to match what walk returns: Betl, Durch becomes Betl, Durch, Betl.
        round.push_back(c.Round.front());
        EXPECT_EQ(right, round);
        EXPECT_EQ(down, round);
        EXPECT_EQ(tab, round);
        // The closed lap has the first button at both ends, so its reverse is exactly the backward
        // walk: Hra, Zaplatím, 107, 100, Sedma, Hra.
        std::reverse(round.begin(), round.end());
        EXPECT_EQ(left, round);
        EXPECT_EQ(backTab, round);
    }
}

TEST_F(QuestionsTest, ActivationPutsTheDialogBackAndFocusesTheFirstButton) {
    TOnModal<TBadQuestionForm> answer([&](TBadQuestionForm& dialog) {
        // Displaces both things that activation has to restore: the dialog's place and the focus
        // on the first button.
        dialog.move(0, 0);
        dialog.Button(2)->setFocus();
        QEvent activate(QEvent::WindowActivate);
        // sendEvent delivers the event before it returns, so the place and the focus can be read
        // straight away.
        QApplication::sendEvent(&dialog, &activate);
        openAt = dialog.pos();
        // Here openNumber holds the number of the focused button, not the active dialog's.
        openNumber = dialog.focusWidget() == dialog.Button(1) ? 1 : 2;
        // Refocus reports whether there was a dialog to go back to: true while this one is open,
        // false after the answer.
        EXPECT_TRUE(active.Refocus());
        dialog.Button(2)->click();
    });
    EXPECT_EQ(questions.AskBad(), gmDurch);
    EXPECT_EQ(openAt, main.pos() + QPoint(245, 360));
    EXPECT_EQ(openNumber, 1);
    EXPECT_FALSE(active.Refocus());
}

}  // namespace
}  // namespace zolvar
