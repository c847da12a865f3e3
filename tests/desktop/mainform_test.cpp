/*
 * Tests the main window on a temporary program folder, with fakes for activity and sound and a
 * recorder of commands in place of the game controller. Make only constructs the window, so a test
 * can first put broken or missing files in the folder; Started writes the pictures and expects
 * Start to succeed. The window owns the fakes, and the fixture keeps plain pointers to them that
 * are good only while that window lives. Modal windows are answered by objects made before the
 * action that opens them, because that action returns only once the window is closed.
 */
#include "desktop/mainform.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <fstream>

#include "desktop/billform.h"
#include "desktop/questions.h"
#include "desktop/steptimer.h"
#include "desktop/tablewidget.h"
#include "desktopsupport.h"
#include "support/files.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

using test::Str;
using test::TFakeActivity;
using test::TFakeCommands;
using test::TOnModal;

// Answers the next message box with OK, keeping what it showed.
struct TMessage {
    // The callback writes through this, so a TMessage has to stay where it was made. It answers
    // one box only; a second box needs a second object.
    TMessage()
        : answer([this](QMessageBox& box) {
              Caption = Str(box.windowTitle());
              Text = Str(box.text());
              Icon = box.icon();
              box.accept();
          }) {}
    std::string Caption, Text;
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    // Declared last so that the strings and the icon exist before its timer starts, and so that
    // the timer is gone before they are destroyed.
    TOnModal<QMessageBox> answer;
};

class MainFormTest : public testing::Test {
  protected:
    // Builds the window without starting it. With soundDevice false the window is told that there
    // is no device, though it still gets a sound output.
    std::unique_ptr<TMainForm> Make(bool soundDevice = true) {
        TDesktopParts parts;
        parts.Paths = folder.Paths();
        parts.Activity = std::make_unique<TFakeActivity>(false);
        auto sound = std::make_unique<test::TFakeSoundOutput>();
        // The pointer is taken before the move, after which the local sound is empty.
        sound_ = sound.get();
        parts.Sound = std::move(sound);
        parts.SoundDevice = soundDevice;
        // The window calls this when it wants its controller. Whether the table exists at that
        // moment is noted here, because it could not be told afterwards.
        parts.MakeGame = [this](TMainForm& form) {
            auto commands = std::make_unique<TFakeCommands>();
            game = commands.get();
            madeWith = &form;
            madeWithTable = form.Table() != nullptr;
            return commands;
        };
        return std::make_unique<TMainForm>(std::move(parts));
    }

    // The pictures have to be written before Start, which fails without them. A failure is only
    // recorded with EXPECT, since ASSERT cannot return from a function that gives back a value.
    std::unique_ptr<TMainForm> Started(bool soundDevice = true) {
        test::WriteTablePictures(folder.Path());
        auto form = Make(soundDevice);
        const auto failure = form->Start();
        EXPECT_FALSE(failure) << Str(failure.value_or(QString()));
        return form;
    }

    // One folder serves every window a test makes, so a second window reads what the first one
    // saved.
    test::TProgramFolder folder;
    test::TFakeSoundOutput* sound_ = nullptr;
    TFakeCommands* game = nullptr;
    TMainForm* madeWith = nullptr;
    bool madeWithTable = false;
};

TEST(MainFormPlace, CentredForAnAreaOf800x600) {
    // Half of the space left beside 800x600, less 2 across and 4 down: (1024 - 800) / 2 - 2 = 110
    // and (768 - 600) / 2 - 4 = 80. An area of exactly 800x600 therefore gives negative numbers.
    EXPECT_EQ(CentredPosition(QSize(1024, 768)), QPoint(110, 80));
    EXPECT_EQ(CentredPosition(QSize(800, 600)), QPoint(-2, -4));
    EXPECT_EQ(CentredPosition(QSize(1920, 1080)), QPoint(558, 236));
}

TEST_F(MainFormTest, CaptionSizeAndMenu) {
    auto form = Started();
    EXPECT_EQ(Str(form->windowTitle()), "Zolvar " ZOLVAR_TEST_VERSION);
    form->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(form->centralWidget()->size(), QSize(800, 562));
    EXPECT_EQ(form->TableWidget()->geometry(), QRect(0, 0, 800, 562));
    // The menu bar's height comes on top of the table's 562 rows and depends on the style and
    // font, so it is asked for rather than written as a number.
    EXPECT_EQ(form->size(), QSize(800, 562 + form->menuBar()->height()));
    // It may be made smaller, larger and maximised.
    EXPECT_LT(form->minimumSizeHint().width(), 800);
    EXPECT_GT(form->maximumSize().width(), 1600);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowMinimizeButtonHint);

    // Caption, shortcut, enabled, checkable; "|" ends a menu.
    struct TItem {
        const char* Caption;
        const char* Shortcut;
        bool Enabled;
        bool Checkable;
    };
    const std::vector<std::pair<std::string, std::vector<TItem>>> menus = {
        {"Hra",
         {{"Nová", "F2", true, false},
          {"Otevřít...", "", true, false},
          {"Vyložit karty", "F4", true, false},
          {"Najít tah", "F7", true, false},
          {"Odkrýt karty", "", true, true},
          {"Hrát za mě", "", true, true},
          {"Konec", "", true, false}}},
        {"Statistika",
         {{"Útok...", "", true, false},
          {"Obrana...", "", true, false},
          {"Pohyb peněz...", "", true, false}}},
        {"Nastavení",
         {{"Možnosti...", "", true, false},
          {"Zvuk", "", true, true},
          {"Celá obrazovka", "F11", true, true}}},
        {"Nápověda", {{"Manuál", "F1", true, false}, {"O programu...", "", true, false}}},
    };
    const QList<QAction*> bar = form->menuBar()->actions();
    // The loop below indexes the bar by the expected list, so a wrong count has to end the test
    // here.
    ASSERT_EQ(bar.size(), static_cast<qsizetype>(menus.size()));
    for (std::size_t m = 0; m < menus.size(); ++m) {
        const QAction* title = bar[static_cast<qsizetype>(m)];
        EXPECT_EQ(Str(title->text()), menus[m].first);
        std::vector<const QAction*> items;
        for (const QAction* item : title->menu()->actions()) {
            // Separators are actions too; leaving them out makes index i mean the same item in
            // both lists.
            if (!item->isSeparator()) items.push_back(item);
        }
        ASSERT_EQ(items.size(), menus[m].second.size()) << menus[m].first;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const TItem& want = menus[m].second[i];
            SCOPED_TRACE(want.Caption);
            EXPECT_EQ(Str(items[i]->text()), want.Caption);
            EXPECT_EQ(Str(items[i]->shortcut().toString()), want.Shortcut);
            EXPECT_EQ(items[i]->isEnabled(), want.Enabled);
            EXPECT_EQ(items[i]->isCheckable(), want.Checkable);
        }
    }
    EXPECT_TRUE(form->Menu().MniSettingsSound->isChecked());
    EXPECT_FALSE(form->Menu().MniGameFaces->isChecked());
}

TEST_F(MainFormTest, ASuccessfulStartLoadsTheTableAndMakesTheController) {
    // Written before the window is made, so the 255 found in the table's BackColor below must have
    // come through the settings file.
    std::ofstream(folder.Path() / "zolvar.ini") << "[Appearance]\nColor=255\n";
    auto form = Started();
    EXPECT_TRUE(form->Initialized());
    ASSERT_NE(form->Table(), nullptr);
    EXPECT_TRUE(form->Table()->DXMachine.Active());
    EXPECT_EQ(form->Table()->DXMachine.BackColor(), 255u);
    EXPECT_TRUE(form->Frames()->Enabled());
    EXPECT_EQ(madeWith, form.get());
    // The controller is made after the table, so its constructor may already use the window's
    // table.
    EXPECT_TRUE(madeWithTable);
    EXPECT_EQ(form->Game(), game);
    EXPECT_TRUE(form->Button().isHidden());
    EXPECT_EQ(form->findChild<QMessageBox*>(QStringLiteral("NoSoundMessage")), nullptr);
    // The trick boxes' labels were made after the settings were read.
    EXPECT_EQ(form->Table()->DXMachine.Label(4).Text.substr(0, 5), "Vojta");
}

TEST_F(MainFormTest, MissingPicturesStopTheStartAndNewRefuses) {
    // Make is used instead of Started so that the folder stays without pictures.
    auto form = Make();
    const auto failure = form->Start();
    ASSERT_TRUE(failure);
    EXPECT_EQ(Str(*failure),
              "Nastaly problémy při inicializaci programu:\r\n"
              "Nelze načíst soubor s obrázky karet '" +
                  (folder.Path() / "images/one.png").string() + "'.");
    EXPECT_FALSE(form->Initialized());
    EXPECT_FALSE(form->Frames()->Enabled());
    EXPECT_EQ(form->Game(), nullptr);

    // Made before the trigger: the box holds up trigger() until it is answered. MniGameNew is the
    // one command here that speaks up without a controller.
    TMessage message;
    form->Menu().MniGameNew->trigger();
    EXPECT_EQ(message.Text, "Nelze pokračovat, program není správně inicializován");
    EXPECT_EQ(message.Caption, "Upozornění");
    EXPECT_EQ(message.Icon, QMessageBox::Critical);
    // Without a controller the game commands do nothing.
    form->Menu().MniGameShow->trigger();
    form->Menu().MniGameHint->trigger();
    form->Menu().MniGameAutoplay->trigger();
    // Nothing is checked after these calls; the test passes if none of them reaches through the
    // null controller.
    form->GameTimer().Fire();
}

TEST_F(MainFormTest, BrokenSettingsStopTheStartAndNothingIsWrittenOver) {
    // The text abc is no number, so reading the settings fails. The attack statistics are well
    // formed, yet they too must come through the failed start unchanged.
    const std::string settings = "[Money]\nPriceBasis=abc\n";
    const std::string attack = "[Human]\nGameWins=7\n";
    std::ofstream(folder.Path() / "zolvar.ini") << settings;
    std::filesystem::create_directories(folder.Path() / "stats");
    std::ofstream(folder.Path() / "stats/attack.ini") << attack;
    test::WriteTablePictures(folder.Path());

    auto form = Make();
    const auto failure = form->Start();
    ASSERT_TRUE(failure);
    // rfind with position 0 can match only at the very start, so 0 means that the text begins with
    // this line.
    EXPECT_EQ(Str(*failure).rfind("Nastaly problémy při inicializaci programu:\r\n", 0), 0u);
    EXPECT_NE(Str(*failure).find("PriceBasis"), std::string::npos);
    EXPECT_EQ(form->Table(), nullptr);
    EXPECT_FALSE(form->Initialized());

    // Closing is the moment the settings and statistics would be saved. Both files must keep their
    // exact text, and defence.ini, which was not there, must not appear.
    form->close();
    EXPECT_EQ(test::ReadFile(folder.Path() / "zolvar.ini"), settings);
    EXPECT_EQ(test::ReadFile(folder.Path() / "stats/attack.ini"), attack);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "stats/defence.ini"));
}

// After the message the person may mend the settings in "Možnosti...": once
// he confirms them with OK they are his and saved at exit; cancelled, the
// damaged file stays.
TEST_F(MainFormTest, BrokenSettingsAreSavedOnceConfirmedInOptions) {
    const std::string settings = "[Money]\nPriceBasis=abc\n";
    test::WriteTablePictures(folder.Path());
    for (const bool confirmed : {false, true}) {
        SCOPED_TRACE(confirmed ? "OK" : "Zrušit");
        // Each pass puts the damaged text back, so the pass with OK starts from the same file as
        // the one with cancel.
        std::ofstream(folder.Path() / "zolvar.ini", std::ios::trunc) << settings;
        auto form = Make();
        const auto failure = form->Start();
        ASSERT_TRUE(failure);
        EXPECT_NE(Str(*failure).find("PriceBasis"), std::string::npos);
        const std::string advice = std::string("\n") + SettingsKeptAfterOk;
        // Compares the tail of the message: the advice must be its last line, whatever the
        // description of the error before it says.
        EXPECT_EQ(Str(*failure).substr(Str(*failure).size() - advice.size()), advice);

        test::TOnModal<QDialog> answer([&](QDialog& dialog) {
            auto fields = dialog.findChildren<QLineEdit*>(QStringLiteral("EditName3"));
            // A failed ASSERT leaves only this callback. The dialog is then still open, which
            // TOnModal reports before rejecting it, so the test does not hang.
            ASSERT_EQ(fields.size(), 1);
            fields.front()->setText(QStringLiteral("Honza"));
            // setText does not send editingFinished, which Qt emits when a person leaves the field
            // or presses Enter, so it is sent by hand.
            emit fields.front()->editingFinished();
            dialog.findChild<QPushButton*>(confirmed ? "BtnOK" : "BtnCancel")->click();
        });
        form->Menu().MniSettingsOptions->trigger();
        EXPECT_EQ(answer.Runs, 1);
        form->close();

        const std::string saved = test::ReadFile(folder.Path() / "zolvar.ini");
        if (!confirmed) {
            EXPECT_EQ(saved, settings);
            continue;
        }
        EXPECT_NE(saved.find("Name3=Honza\r\n"), std::string::npos) << saved;
        // The whole file is written anew from the settings in memory, so the unreadable value is
        // gone although only a name was edited.
        EXPECT_EQ(saved.find("abc"), std::string::npos) << saved;
        // The next start reads it without a word.
        auto next = Started();
        EXPECT_EQ(next->Context().Setting.Names[3], "Honza");
    }
}

TEST_F(MainFormTest, WithoutASoundDeviceOneMessageThatDoesNotBlock) {
    std::filesystem::create_directories(folder.Path() / "wav");
    test::WriteWave(folder.Path() / "wav/karta1.wav");
    auto form = Started(false);
    // The box is looked up as a child of the window because it is not modal: activeModalWidget
    // does not return it, and TOnModal would never answer it.
    const auto boxes = form->findChildren<QMessageBox*>();
    ASSERT_EQ(boxes.size(), 1);
    const QMessageBox& box = *boxes.front();
    EXPECT_EQ(box.objectName(), "NoSoundMessage");
    EXPECT_EQ(Str(box.text()), "Nelze inicializovat zvuk (DXSound.Initialize failed).");
    EXPECT_TRUE(box.isVisible());
    EXPECT_FALSE(box.isModal());
    EXPECT_EQ(box.windowModality(), Qt::NonModal);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // The sounds are still taken; the output stays silent.
    EXPECT_EQ(form->Waves().Names(), (std::vector<std::string>{"KARTA1"}));
}

TEST_F(MainFormTest, SoundSwitchedOffStaysOffAfterARestart) {
    {
        // The inner block destroys the first window before the second is made, so the switch can
        // only have travelled through the saved file.
        auto form = Started();
        EXPECT_TRUE(form->Waves().Enabled());
        form->Menu().MniSettingsSound->trigger();
        EXPECT_FALSE(form->Waves().Enabled());
        EXPECT_FALSE(form->Context().Setting.SoundEnabled);
        form->Menu().MniGameEnd->trigger();
        EXPECT_FALSE(form->isVisible());
    }
    auto form = Started();
    EXPECT_FALSE(form->Menu().MniSettingsSound->isChecked());
    EXPECT_FALSE(form->Waves().Enabled());
    // The test wrote no statistics itself, and no hand was played: an ordinary end after a good
    // start writes the file even so.
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "stats/attack.ini"));
}

TEST_F(MainFormTest, CommandsReachTheController) {
    auto form = Started();
    const TMainMenu& menu = form->Menu();
    menu.MniGameNew->trigger();
    menu.MniGameShow->trigger();
    menu.MniGameHint->trigger();
    // The item is checkable, so the first trigger switches it on and the second off, and the
    // command carries the new state.
    menu.MniGameAutoplay->trigger();
    menu.MniGameAutoplay->trigger();
    form->GameTimer().Fire();
    // The button has to be enabled first, since click() on a disabled button does nothing.
    form->ShowTableButton(true, "Talon");
    form->Button().click();
    // The whole list is compared, so a command given twice, in another order or to the wrong
    // method fails as well.
    EXPECT_EQ(game->Calls,
              (std::vector<std::string>{"New", "LayDown", "Hint", "Autoplay on", "Autoplay off",
                                        "TimerTimer", "HumanButtonClick"}));

    menu.MniGameFaces->trigger();
    EXPECT_TRUE(form->Table()->DXMachine.ShowAllFaces());
    menu.MniGameFaces->trigger();
    EXPECT_FALSE(form->Table()->DXMachine.ShowAllFaces());
}

TEST_F(MainFormTest, TheTableButtonAndTheMenuItemsTheControllerDrives) {
    auto form = Started();
    QPushButton& button = form->Button();
    form->ShowTableButton(true, "Talon");
    // The window is not shown in this test, so isVisible() would be false whatever the button
    // does; isHidden() tells only whether the button itself was hidden.
    EXPECT_FALSE(button.isHidden());
    EXPECT_TRUE(button.isEnabled());
    EXPECT_EQ(Str(button.text()), "Talon");
    EXPECT_EQ(button.geometry(), QRect(350, 350, 75, 26));
    EXPECT_EQ(button.font().pixelSize(), 13);
    EXPECT_TRUE(button.font().bold());
    // An empty caption leaves the old one standing, so the button can be disabled without
    // repeating its text.
    form->ShowTableButton(false, "");
    EXPECT_FALSE(button.isEnabled());
    EXPECT_EQ(Str(button.text()), "Talon");
    form->HideTableButton();
    EXPECT_TRUE(button.isHidden());

    form->EnableNewAndOptions(false);
    EXPECT_FALSE(form->Menu().MniGameNew->isEnabled());
    EXPECT_FALSE(form->Menu().MniSettingsOptions->isEnabled());
    form->EnableNewAndOptions(true);
    EXPECT_TRUE(form->Menu().MniGameNew->isEnabled());
    EXPECT_TRUE(form->Menu().MniSettingsOptions->isEnabled());

    TMessage hint;
    form->ShowHint("1A");
    EXPECT_EQ(hint.Caption, "Nejlepší tah");
    EXPECT_EQ(hint.Text, "1A");
    EXPECT_EQ(hint.Icon, QMessageBox::Information);
}

TEST_F(MainFormTest, AnOpenQuestionIsNamedAndGetsTheFocusBack) {
    auto form = Started();
    form->show();
    // Starts at -1, which is neither the 5 of the open suit question nor the 0 of no question, so
    // a callback that never ran would show.
    int named = -1;
    bool refocused = false;
    QPoint at;
    // Runs while AskSuit is still waiting, the only time the question counts as active; the values
    // are kept and checked once it has returned.
    TOnModal<TSuitQuestionForm> answer([&](TSuitQuestionForm& dialog) {
        named = form->ActiveDialog();
        refocused = form->ActiveDialogs().Refocus();
        // Both positions include the window frames, so the difference is the question's place
        // relative to the main window, wherever that one stands.
        at = dialog.pos() - form->pos();
        dialog.Button(2)->click();
    });
    EXPECT_FALSE(form->Questions().AskSuit());
    EXPECT_EQ(named, 5);
    EXPECT_TRUE(refocused);
    EXPECT_EQ(at, QPoint(241, 365));
    EXPECT_EQ(form->ActiveDialog(), 0);
    // The bill's window is known under adBill although no bill is open at this point.
    EXPECT_EQ(form->ActiveDialogs().Window(adBill), static_cast<QWidget*>(&form->BillForm()));
}

}  // namespace
}  // namespace zolvar
