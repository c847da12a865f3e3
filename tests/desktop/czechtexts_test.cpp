/*
 * Checks the Czech texts of message boxes, of the file dialog and of an edit field's context menu.
 * The test application is expected to have Qt's translation installed already, and
 * TWithoutTranslation takes it out for a scope. Message boxes must have Czech buttons either way,
 * while the file dialog and the context menu are checked with the translation in place. Texts are
 * collected in a TOnModal handler while the window is open and compared after it has closed.
 */
#include "desktop/czechtexts.h"

#include <gtest/gtest.h>

#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTranslator>
#include <memory>

#include "desktop/recorddialogs.h"
#include "desktop/statsform.h"
#include "desktopsupport.h"
#include "game/gamecontext.h"
#include "support/tempdir.h"

namespace zolvar {
namespace {

using test::TOnModal;

// The caption without its mnemonic and shortcut.
std::string Plain(QString text) {
    // Captions carry the shortcut after a tab and the mnemonic behind an ampersand:
    // "&Kopírovat\tCtrl+C" gives "Kopírovat".
    return text.section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&')).toStdString();
}

// Every text a window shows on its buttons, labels and menus.
std::vector<std::string> TextsOf(const QWidget& window) {
    // findChildren searches all levels below the window, so texts of nested and hidden widgets are
    // included.
    std::vector<std::string> texts;
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        texts.push_back(Plain(button->text()));
    }
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts.push_back(Plain(label->text()));
    return texts;
}

bool Has(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Takes the application's Qt translation out for its life, as on a system
// without it.
class TWithoutTranslation {
  public:
    // Only translators that are children of the application are found. Installing one does not
    // make it a child, so it must have been created with the application as its parent.
    TWithoutTranslation() : translators_(qApp->findChildren<QTranslator*>()) {
        for (QTranslator* t : translators_) QCoreApplication::removeTranslator(t);
    }
    ~TWithoutTranslation() {
        // The same objects go back in, as later tests in the process need the translation.
        for (QTranslator* t : translators_) QCoreApplication::installTranslator(t);
    }

  private:
    QList<QTranslator*> translators_;
};

TEST(CzechTexts, QtsTranslationIsFoundInItsFolderAndAMissingOneIsNoFailure) {
    // The desktop tests' application loaded it as the program does.
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", "Look in:").toStdString(), "Hledat v:");
    test::TTempDir empty;
    const int before = static_cast<int>(qApp->findChildren<QTranslator*>().size());
    EXPECT_FALSE(InstallQtCzech(*qApp, QString::fromStdString(empty.Path().string())));
    // A failed attempt must not leave an unused translator object on the application.
    EXPECT_EQ(qApp->findChildren<QTranslator*>().size(), before);
}

// The reset question of the statistics, with Qt's translation and without.
TEST(CzechTexts, TheResetQuestionAnswersAnoOrNe) {
    test::TProgramFolder folder;
    QWidget main;
    TGameContext context(folder.Paths(), '.');
    TStatsForm form(main, context);
    for (const bool translated : {true, false}) {
        SCOPED_TRACE(translated ? "translated" : "no translation");
        std::unique_ptr<TWithoutTranslation> without;
        // Declared inside the loop, so the translation returns at the end of the pass.
        if (!translated) without = std::make_unique<TWithoutTranslation>();
        std::vector<std::string> buttons;
        TOnModal<TStatsForm> look([&](TStatsForm& window) {
            TOnModal<QMessageBox> answer([&](QMessageBox& box) {
                for (QAbstractButton* b : box.buttons()) buttons.push_back(Plain(b->text()));
                box.button(QMessageBox::No)->click();
            });
            // This click opens the question and returns only after the inner handler has answered
            // it with No; the next click then closes the statistics.
            window.BtnNull()->click();
            window.BtnOK()->click();
        });
        form.ShowMoney();
        // The order of buttons can differ between desktop styles, so the names are sorted before
        // comparing.
        std::sort(buttons.begin(), buttons.end());
        EXPECT_EQ(buttons, (std::vector<std::string>{"Ano", "Ne"}));
    }
}

TEST(CzechTexts, MessageBoxesOfTheProgramHaveCzechButtonsWithoutTheTranslation) {
    TWithoutTranslation without;
    std::vector<std::string> buttons;
    TOnModal<QMessageBox> answer([&](QMessageBox& box) {
        for (QAbstractButton* b : box.buttons()) buttons.push_back(Plain(b->text()));
        box.button(QMessageBox::Cancel)->click();
    });
    // Czech captions must not change the answer: the caller still gets the standard button value.
    EXPECT_EQ(ShowMessage(
                  nullptr, QMessageBox::Question, QStringLiteral("Otázka"), QStringLiteral("Ano?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok | QMessageBox::Cancel),
              QMessageBox::Cancel);
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Ano", "Ne", "OK", "Zrušit"}));
}

// Qt's own file dialog, as the offscreen platform and most desktops show it,
// and the context menu of an edit field.
TEST(CzechTexts, TheFileDialogAndTheContextMenuSpeakCzech) {
    test::TProgramFolder folder;
    QWidget main;
    std::vector<std::string> texts;
    TOnModal<QFileDialog> look([&](QFileDialog& dialog) {
        texts = TextsOf(dialog);
        dialog.reject();
    });
    EXPECT_EQ(AskRecordToOpen(main, RecordFolder(folder.Paths())), QString());
    // Makes sure the handler saw a dialog; without one the list would be empty and the check for
    // "Cancel" would prove nothing.
    EXPECT_EQ(look.Runs, 1);
    EXPECT_TRUE(Has(texts, "Hledat v:"));
    EXPECT_TRUE(Has(texts, "Zrušit"));
    EXPECT_TRUE(Has(texts, "Otevřít"));
    EXPECT_FALSE(Has(texts, "Cancel"));

    QLineEdit edit;
    // The caller owns this menu. Declared after the edit field, it is destroyed before it.
    std::unique_ptr<QMenu> menu(edit.createStandardContextMenu());
    std::vector<std::string> items;
    // Separators are actions too and add empty strings, which do no harm to the search.
    for (const QAction* action : menu->actions()) items.push_back(Plain(action->text()));
    EXPECT_TRUE(Has(items, "Kopírovat")) << items.front();
    EXPECT_TRUE(Has(items, "Vložit"));
}

}  // namespace
}  // namespace zolvar
