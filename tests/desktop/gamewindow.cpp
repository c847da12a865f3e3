/*
 * Builds the real window and controller for tests with the luck fixed and the pauses set to zero.
 * The fixture's constructor writes the settings and pictures first, Start then builds the window
 * from that folder, and only after it do controller and form point to anything. Message boxes are
 * answered from a zero-interval timer, which also fires inside a box's own event loop.
 */
#include "gamewindow.h"

#include <QApplication>
#include <fstream>

#include "common/random.h"
#include "table/tablefakes.h"

namespace zolvar::test {

std::uint64_t SeedForHatter(int hatter) {
    // Seeds are tried from 1 up, so a hatter gives the same seed each run; one that NextCompass
    // never returns would loop for ever.
    for (std::uint64_t seed = 1;; ++seed) {
        TRandom random(seed);
        if (NextCompass(random.Between(1, SeatCount)) == hatter) return seed;
    }
}

TMessageLog::TMessageLog() {
    timer_.setInterval(0);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        Shown.push_back({box->windowTitle().toStdString(), box->text().toStdString(), box->icon()});
        box->accept();
    });
    timer_.start();
}

std::vector<std::string> TMessageLog::Texts() const {
    std::vector<std::string> texts;
    for (const TShown& shown : Shown) texts.push_back(shown.Text);
    return texts;
}

GameWindowTest::GameWindowTest() {
    std::ofstream(folder.Path() / "zolvar.ini")
        << "[Delays]\nMode=0\nTrump=0\nTalon=0\nBubble=0\nLastBubble=0\nCard=0\nTrick=0\n"
           "[Appearance]\nAnimations=3\n";
    WriteTablePictures(folder.Path());
}

GameWindowTest::~GameWindowTest() = default;

void GameWindowTest::Start(std::uint64_t seed) {
    TDesktopParts parts;
    parts.Paths = folder.Paths();
    parts.Activity = std::make_unique<TFakeActivity>(true);
    parts.Sound = std::make_unique<TFakeSoundOutput>();
    parts.MakeGame = [this, seed](TMainForm& window) {
        // Seeded before the controller exists, so that its first draw is the one SeedForHatter
        // tried.
        window.Context().Random.Seed(seed);
        window.Context().Random.SetDeterministicChoice(true);
        auto game = std::make_unique<TDesktopGame>(window, TSeeding::Keep);
        controller = game.get();
        return game;
    };
    form = std::make_unique<TMainForm>(std::move(parts));
    const auto failure = form->Start();
    ASSERT_FALSE(failure) << failure.value_or(QString()).toStdString();
    form->show();
    ASSERT_NE(controller, nullptr);
}

bool GameWindowTest::AtRest() {
    return !Machine().Animating() && Machine().LastFrame().Revision == Machine().Revision();
}

}  // namespace zolvar::test
