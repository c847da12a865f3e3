#pragma once

// Helpers of the desktop tests: driving modal windows, fake parts of the main
// window, picture files of known colours, a program folder of its own.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QImage>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/paths.h"
#include "desktop/framedriver.h"
#include "desktop/gamecommands.h"
#include "settings/gamesetting.h"
#include "settings/gamestats.h"
#include "support/tempdir.h"
#include "table/dxmachine.h"

namespace zolvar::test {

inline std::string Str(const QString& text) {
    return text.toStdString();
}

// Acts once on the first visible modal window of type T, as soon as it shows:
// the way a test answers a dialog that runs its own event loop.
template <class T = QWidget>
class TOnModal {
  public:
    explicit TOnModal(std::function<void(T&)> act) : act_(std::move(act)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (window == nullptr || !window->isVisible()) return;
            timer_.stop();
            ++Runs;
            act_(*window);
            // An answer that did not close the window (a disabled button)
            // fails the test instead of leaving it waiting.
            QPointer<QWidget> guard(window);
            if (guard && guard->isVisible()) {
                ADD_FAILURE() << "the modal window stayed open";
                if (auto* dialog = qobject_cast<QDialog*>(guard.data())) dialog->reject();
            }
        });
        timer_.start();
    }

    int Runs = 0;

  private:
    std::function<void(T&)> act_;
    QTimer timer_;
};

class TFakeActivity : public TActivity {
  public:
    explicit TFakeActivity(bool active = true) : active_(active) {}
    bool IsActive() const override { return active_; }
    void Set(bool active) {
        active_ = active;
        if (OnChange) OnChange();
    }

  private:
    bool active_;
};

// Records the commands the window gives the controller.
class TFakeCommands : public TGameCommands {
  public:
    void New() override { Calls.push_back("New"); }
    void LayDown() override { Calls.push_back("LayDown"); }
    void Hint() override { Calls.push_back("Hint"); }
    void HumanButtonClick() override { Calls.push_back("HumanButtonClick"); }
    void TimerTimer() override { Calls.push_back("TimerTimer"); }
    void SetAutoplay(bool on) override { Calls.push_back(on ? "Autoplay on" : "Autoplay off"); }
    void LoadRecord(const std::filesystem::path& file) override {
        Calls.push_back("LoadRecord " + file.string());
    }
    std::filesystem::path SaveRecord(const std::string& fileName) override {
        Calls.push_back("SaveRecord " + fileName);
        return fileName;
    }

    std::vector<std::string> Calls;
};

// The pictures the test files hold. Each card face is one colour with a
// corner of the key colour; faces drawn at twice the size have their own
// colours, so a test sees which file was taken.
QColor FaceColor(TCardNo card, int scale = 1);
QColor BackColorOfPicture();
QColor BubbleColor(int seat);
inline constexpr int KeyCorner = 5;  // key-coloured square at each picture's top-left corner

// The colour the model puts at a table pixel, worked out from the test
// pictures: the top-most sprite there that is not transparent, else the table
// colour. Labels are not drawn.
QRgb ModelPixel(const TFrame& frame, int x, int y);

// Writes images/one.png (faces), images/standard.bmp (back) and
// images/bubbles.png into the folder; with scale 2 the "@2x" files instead.
void WriteTablePictures(const std::filesystem::path& dir, int scale = 1);

// A program folder of its own in a temporary directory: data, settings and
// writable files all there, as Paths names them for a game's context.
class TProgramFolder {
  public:
    const std::filesystem::path& Path() const { return dir_.Path(); }
    TProgramPaths Paths() const;

  private:
    TTempDir dir_;
};

// A 16-bit PCM wave file of a short silence.
void WriteWave(const std::filesystem::path& file);

}  // namespace zolvar::test
