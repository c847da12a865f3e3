// Game records through the real main window and controller: "Uložit" in the
// hand history and "Otevřít..." in the menu, with their dialogs, names and
// errors.

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

#include "common/random.h"
#include "desktop/desktopgame.h"
#include "desktop/historyform.h"
#include "desktop/mainform.h"
#include "desktop/mainmenu.h"
#include "desktop/settingform.h"
#include "desktopsupport.h"
#include "game/gamerecord.h"
#include "gamewindow.h"
#include "support/cardtext.h"
#include "table/tablefakes.h"

namespace zolvar {
namespace {

using test::Str;
namespace fs = std::filesystem;

QString Q(const fs::path& path) {
    return QString::fromStdString(path.string());
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::set<std::string> FileNames(const fs::path& folder) {
    std::set<std::string> names;
    if (!fs::is_directory(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

// A record line of the cards written as the program prints them.
std::string Codes(const std::string& cards) {
    std::string line;
    for (const TCardNo card : test::Cards(cards)) {
        if (!line.empty()) line += ' ';
        line += std::to_string(card);
    }
    return line;
}

// A deal other than any "Nová" gives here: the human holds the hat.
const std::string OtherDeal = Codes("1A 1X 1K 1Q 1J 19 2A 2X 2K 3A 37 38") + "\r\n" +
                              Codes("17 2Q 28 29 3K 3X 4A 48 49 4X") + "\r\n" +
                              Codes("18 2J 27 3J 3Q 39 4J 4Q 4K 47");

// What the table holds of a deal, as the person sees it and the controller
// keeps it.
struct TDealView {
    std::array<std::vector<TCardNo>, 4> Hands;  // by Compass, in the order received
    int Hatter = 0;
    TGameState State = gsUnknown;
    std::string History;
    std::vector<TCardNo> FaceUp;  // the cards lying face up, ascending
    bool operator==(const TDealView&) const = default;
};

void PrintTo(const TDealView& view, std::ostream* out) {
    *out << "hatter " << view.Hatter << ", state " << StateName(view.State) << ", hands";
    for (int seat = 1; seat <= SeatCount; ++seat) {
        *out << " [" << test::Texts(view.Hands[static_cast<std::size_t>(seat)]) << "]";
    }
    *out << ", face up [" << test::Texts(view.FaceUp) << "]";
}

class RecordsTest : public test::GameWindowTest {
  protected:
    // The human holds the hat of the first hand, so that a deal waits for
    // his trump.
    void Start() { GameWindowTest::Start(test::SeedForHatter(HumanCompass)); }

    void StartAndDeal() {
        ASSERT_NO_FATAL_FAILURE(Start());
        form->Menu().MniGameNew->trigger();
        ASSERT_TRUE(Settled());
    }

    // The deal lies on the table waiting for the human's trump.
    bool Settled() {
        return QTest::qWaitFor([&] { return Game().State() == gsSelectTrump && AtRest(); },
                               test::GameWaitMs);
    }

    TDealView View() {
        TDealView view;
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const THand& hand = Game().Player(seat).Hand;
            view.Hands[static_cast<std::size_t>(seat)].assign(hand.Cards.begin() + 1,
                                                              hand.Cards.begin() + 1 + hand.Count);
        }
        view.Hatter = Game().Hatter();
        view.State = Game().State();
        view.History = form->History().Text("\n");
        for (const TSpriteView& s : Machine().LastFrame().Sprites) {
            if (s.Kind == skCard && s.Picture.Kind == pkFace) {
                view.FaceUp.push_back(s.Picture.Index + 1);
            }
        }
        std::sort(view.FaceUp.begin(), view.FaceUp.end());
        return view;
    }

    // "Otevřít..." with the open dialog answering the name (empty: cancelled).
    void Open(const QString& name) {
        form->AskOpenRecord = [this, name](QWidget&, const QString& folder) {
            openFolders.push_back(Str(folder));
            return name;
        };
        form->Menu().MniGameOpen->trigger();
    }

    // The history window shown as the bill's "Průběh" shows it: "Uložit",
    // then OK.
    void PressSave() {
        test::TOnModal<THistoryForm> press([](THistoryForm& window) {
            window.Button1()->click();
            window.BitBtn1()->click();
        });
        form->HistoryForm().ShowModal();
        EXPECT_EQ(press.Runs, 1);
    }

    // The same with the save dialog answering the name (empty: cancelled).
    void SaveFromHistory(const QString& name) {
        form->HistoryForm().AskSaveName = [this, name](QWidget&, const QString& folder) {
            saveFolders.push_back(Str(folder));
            return name;
        };
        PressSave();
    }

    test::TMessageLog boxes;
    std::vector<std::string> openFolders, saveFolders;
};

TEST_F(RecordsTest, ASavedDealOpensAgainAsItWasDealt) {
    ASSERT_NO_FATAL_FAILURE(StartAndDeal());
    const TDealView dealt = View();
    ASSERT_EQ(dealt.Hatter, HumanCompass);
    const auto& hatterHand = dealt.Hands[HumanCompass];
    ASSERT_EQ(hatterHand.size(), 12u);

    // The records' folder does not exist yet: saving makes it.
    const fs::path saved = HistoryDir(folder.Paths()) / "deal.sav";
    SaveFromHistory(Q(HistoryDir(folder.Paths()) / "deal"));
    EXPECT_EQ(FileText(saved), Game().DealRecord());

    // Another deal comes between, so that the saved one has to be dealt anew.
    std::ofstream(folder.Path() / "other.sav", std::ios::binary) << OtherDeal;
    Open(Q(folder.Path() / "other.sav"));
    ASSERT_TRUE(Settled());
    EXPECT_EQ(test::Texts(View().Hands[HumanCompass]), "1A 1X 1K 1Q 1J 19 2A 2X 2K 3A 37 38");

    Open(Q(saved));
    ASSERT_TRUE(Settled());
    const TDealView opened = View();
    EXPECT_EQ(opened, dealt);
    // The hatter sees the same seven cards, those dealt to him first.
    std::vector<TCardNo> firstSeven(hatterHand.begin(), hatterHand.begin() + 7);
    std::sort(firstSeven.begin(), firstSeven.end());
    EXPECT_EQ(opened.FaceUp, firstSeven);
    EXPECT_TRUE(boxes.Shown.empty()) << boxes.Shown.front().Text;
}

TEST_F(RecordsTest, TheNameGetsTheExtensionUnlessItHasItInAnyCase) {
    ASSERT_NO_FATAL_FAILURE(StartAndDeal());
    const struct {
        const char* Given;
        const char* Written;
    } cases[] = {
        {"hand", "hand.sav"},
        {"HAND.SAV", "HAND.SAV"},
        {"hand.Sav", "hand.Sav"},
        {"hand.txt", "hand.txt.sav"},
        {"hand.sav.bak", "hand.sav.bak.sav"},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Given);
        const fs::path dir = folder.Path() / ("case" + std::to_string(++n));
        SaveFromHistory(Q(dir / c.Given));
        EXPECT_EQ(FileNames(dir), std::set<std::string>{c.Written});
        EXPECT_EQ(FileText(dir / c.Written), Game().DealRecord());
    }
    EXPECT_TRUE(boxes.Shown.empty()) << boxes.Shown.front().Text;
}

TEST_F(RecordsTest, ABadRecordIsShownAndTheHandOnTheTableStays) {
    ASSERT_NO_FATAL_FAILURE(StartAndDeal());
    const TDealView before = View();
    const std::string record = Game().DealRecord();
    const struct {
        const char* Name;
        std::optional<std::string> Text;  // none: no such file
        const char* Says;
    } cases[] = {
        {"missing.sav", std::nullopt, "Nelze otevřít záznam hry '"},
        {"malformed.sav", "1 2 x 4\r\n5 6\r\n7 8", "' není platný: řádek 1: "},
        {"elevens.sav",
         Codes("17 18 19 1X 1J 1Q 1K 1A 27 28 29") + "\r\n" +
             Codes("2X 2J 2Q 2K 2A 37 38 39 3X 3J 3Q") + "\r\n" +
             Codes("3K 3A 47 48 49 4X 4J 4Q 4K 4A"),
         "jeden hráč musí mít 12 karet"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path file = folder.Path() / c.Name;
        if (c.Text) std::ofstream(file, std::ios::binary) << *c.Text;
        boxes.Shown.clear();
        Open(Q(file));
        ASSERT_EQ(boxes.Shown.size(), 1u);
        const auto& box = boxes.Shown.front();
        EXPECT_NE(box.Text.find(c.Says), std::string::npos) << box.Text;
        EXPECT_NE(box.Text.find("'" + file.string() + "'"), std::string::npos) << box.Text;
        EXPECT_EQ(box.Icon, QMessageBox::Critical);
        EXPECT_EQ(box.Caption, Str(form->windowTitle()));
        EXPECT_TRUE(AtRest());
        EXPECT_EQ(View(), before);
        EXPECT_EQ(Game().DealRecord(), record);
    }
}

TEST_F(RecordsTest, CancellingEitherDialogChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(StartAndDeal());
    const TDealView before = View();
    // A name that slipped through empty would be written in the current folder.
    const fs::path current = fs::current_path();
    fs::current_path(folder.Path());
    auto files = FileNames(folder.Path());

    Open(QString());
    SaveFromHistory(QString());
    fs::current_path(current);
    // Opening either dialog made the records' folder, and only that.
    files.insert(HistoryDir(folder.Paths()).filename().string());
    EXPECT_EQ(openFolders.size(), 1u);
    EXPECT_EQ(saveFolders.size(), 1u);
    EXPECT_TRUE(AtRest());
    EXPECT_EQ(View(), before);
    EXPECT_EQ(FileNames(folder.Path()), files);
    EXPECT_TRUE(boxes.Shown.empty()) << boxes.Shown.front().Text;
}

TEST_F(RecordsTest, AnUnwritableTargetIsShownAndNothingIsWritten) {
    ASSERT_NO_FATAL_FAILURE(StartAndDeal());
    std::ofstream(folder.Path() / "plain") << "x";
    fs::create_directory(folder.Path() / "taken.sav");
    const struct {
        fs::path Given;
        std::string Says;
    } cases[] = {
        // One folder level would have to be made inside a regular file.
        {folder.Path() / "plain/sub/hand",
         "Nelze vytvořit adresář " + (folder.Path() / "plain/sub").string()},
        // A folder of the record's name stands in the way.
        {folder.Path() / "taken",
         "Nelze zapsat soubor '" + (folder.Path() / "taken.sav").string() + "'."},
    };
    // The save dialog makes the records' folder when it opens.
    fs::create_directories(HistoryDir(folder.Paths()));
    const auto files = FileNames(folder.Path());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Given.string());
        boxes.Shown.clear();
        SaveFromHistory(Q(c.Given));
        ASSERT_EQ(boxes.Shown.size(), 1u);
        EXPECT_EQ(boxes.Shown.front().Text, c.Says);
        EXPECT_EQ(boxes.Shown.front().Icon, QMessageBox::Critical);
        EXPECT_EQ(boxes.Shown.front().Caption, Str(form->windowTitle()));
        EXPECT_EQ(FileNames(folder.Path()), files);
        EXPECT_TRUE(FileNames(folder.Path() / "taken.sav").empty());
    }
}

TEST_F(RecordsTest, TheDialogsStartInTheRecordsFolderMadeWhenMissing) {
    ASSERT_NO_FATAL_FAILURE(StartAndDeal());
    for (const bool saveFirst : {true, false}) {
        SCOPED_TRACE(saveFirst ? "Uložit first" : "Otevřít... first");
        fs::remove_all(HistoryDir(folder.Paths()));
        if (saveFirst) {
            SaveFromHistory(QString());
            EXPECT_TRUE(fs::is_directory(HistoryDir(folder.Paths())));
            Open(QString());
        } else {
            Open(QString());
            EXPECT_TRUE(fs::is_directory(HistoryDir(folder.Paths())));
            SaveFromHistory(QString());
        }
    }
    const std::vector<std::string> records(2, HistoryDir(folder.Paths()).string());
    EXPECT_EQ(openFolders, records);
    EXPECT_EQ(saveFolders, records);

    // Where the folder cannot be made, the nearest folder above it that is
    // there.
    fs::remove_all(HistoryDir(folder.Paths()));
    std::ofstream(HistoryDir(folder.Paths())) << "a file in the way";
    Open(QString());
    SaveFromHistory(QString());
    EXPECT_EQ(openFolders.back(), folder.Path().string());
    EXPECT_EQ(saveFolders.back(), folder.Path().string());
    EXPECT_TRUE(boxes.Shown.empty()) << boxes.Shown.front().Text;
}

// Qt's file dialogs share the folder they visited last: the back picture's,
// chosen in the settings, must not become the records' folder.
TEST_F(RecordsTest, TheBackPicturesFolderDoesNotTakeOverTheRecordDialogs) {
    // No hand yet: "Možnosti..." is open to the person.
    ASSERT_NO_FATAL_FAILURE(Start());
    const fs::path pictures = folder.Path() / "images";
    {
        test::TOnModal<QFileDialog> pick([&](QFileDialog& dialog) {
            dialog.selectFile(Q(pictures / "standard.bmp"));
            static_cast<QDialog&>(dialog).accept();
        });
        test::TOnModal<TSettingForm> settings([&](TSettingForm& dialog) {
            dialog.Other().SpeedButton1->click();
            dialog.BtnCancel()->click();
        });
        form->Menu().MniSettingsOptions->trigger();
        ASSERT_EQ(settings.Runs, 1);
        ASSERT_EQ(pick.Runs, 1);
    }
    std::vector<std::string> folders;
    for (const bool save : {true, false}) {
        test::TOnModal<QFileDialog> look([&](QFileDialog& dialog) {
            folders.push_back(Str(dialog.directory().absolutePath()));
            dialog.reject();
        });
        if (save) {
            PressSave();
        } else {
            form->Menu().MniGameOpen->trigger();
        }
        EXPECT_EQ(look.Runs, 1);
    }
    EXPECT_EQ(folders, std::vector<std::string>(2, HistoryDir(folder.Paths()).string()));
}

// The program's own dialogs, as a person answers them.
TEST_F(RecordsTest, TheFileDialogsOfferRecordsInTheirFolder) {
    fs::create_directory(HistoryDir(folder.Paths()));
    std::ofstream(HistoryDir(folder.Paths()) / "other.sav", std::ios::binary) << OtherDeal;
    ASSERT_NO_FATAL_FAILURE(StartAndDeal());
    const std::string record = Game().DealRecord();

    auto expectDialog = [this](QFileDialog& dialog, QFileDialog::AcceptMode mode) {
        EXPECT_EQ(dialog.acceptMode(), mode);
        EXPECT_EQ(Str(dialog.directory().absolutePath()), HistoryDir(folder.Paths()).string());
        EXPECT_EQ(dialog.nameFilters(), QStringList{QStringLiteral("Zolvar (*.sav)")});
    };
    {
        test::TOnModal<QFileDialog> answer([&](QFileDialog& dialog) {
            expectDialog(dialog, QFileDialog::AcceptSave);
            dialog.selectFile(QStringLiteral("mine"));
            static_cast<QDialog&>(dialog).accept();  // QFileDialog's own checks run
        });
        PressSave();
        EXPECT_EQ(answer.Runs, 1);
        EXPECT_EQ(FileText(HistoryDir(folder.Paths()) / "mine.sav"), record);
    }
    {
        test::TOnModal<QFileDialog> answer([&](QFileDialog& dialog) {
            expectDialog(dialog, QFileDialog::AcceptOpen);
            EXPECT_EQ(dialog.fileMode(), QFileDialog::ExistingFile);
            dialog.selectFile(Q(HistoryDir(folder.Paths()) / "other.sav"));
            static_cast<QDialog&>(dialog).accept();  // QFileDialog's own checks run
        });
        form->Menu().MniGameOpen->trigger();
        EXPECT_EQ(answer.Runs, 1);
        ASSERT_TRUE(Settled());
        EXPECT_EQ(test::Texts(View().Hands[HumanCompass]), "1A 1X 1K 1Q 1J 19 2A 2X 2K 3A 37 38");
    }
    {
        test::TOnModal<QFileDialog> answer([](QFileDialog& dialog) { dialog.reject(); });
        const TDealView before = View();
        form->Menu().MniGameOpen->trigger();
        EXPECT_EQ(answer.Runs, 1);
        EXPECT_EQ(View(), before);
    }
    EXPECT_TRUE(boxes.Shown.empty()) << boxes.Shown.front().Text;
}

TEST_F(RecordsTest, AfterAFailedStartOpeningIsRefusedAsNew) {
    fs::remove_all(folder.Path() / "images");
    TDesktopParts parts;
    parts.Paths = folder.Paths();
    parts.Activity = std::make_unique<test::TFakeActivity>(true);
    parts.Sound = std::make_unique<test::TFakeSoundOutput>();
    parts.MakeGame = [](TMainForm&) { return std::make_unique<test::TFakeCommands>(); };
    form = std::make_unique<TMainForm>(std::move(parts));
    ASSERT_TRUE(form->Start());
    ASSERT_EQ(form->Game(), nullptr);

    Open(Q(folder.Path() / "any.sav"));
    EXPECT_TRUE(openFolders.empty());
    ASSERT_EQ(boxes.Shown.size(), 1u);
    EXPECT_EQ(boxes.Shown.front().Text, NotInitializedMessage);
    EXPECT_EQ(boxes.Shown.front().Caption, "Upozornění");
}

}  // namespace
}  // namespace zolvar
