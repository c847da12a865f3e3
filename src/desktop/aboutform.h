#pragma once

#include <QDialog>
#include <QIcon>
#include <QUrl>
#include <string>

#include "common/paths.h"
#include "desktop/activedialog.h"
#include "desktop/urlopener.h"
#include "desktop/version.h"

class QLabel;
class QPushButton;

namespace zolvar {

// The program's icon from the data folder, for its windows.
QIcon ProgramIcon(const TProgramPaths& paths);

// "Verze %d.%d, build %d"
std::string VersionLine(const TVersionInfo& version);

// "O programu": the icon, the name, the version and a link. The program has no
// web page, so the link shows the full path of the manual and opens it with
// the desktop's default viewer; a failure to open it is not reported.
class TAboutForm : public QDialog {
    Q_OBJECT

  public:
    // The icon and the manual are taken from the paths' data folders.
    TAboutForm(QWidget& mainWindow, TActiveDialog& active, const TVersionInfo& version,
               TUrlOpener openUrl, const TProgramPaths& paths);

    // Modal, centred on the main window, while ActiveDialog is 1.
    void ShowModal();

    // What a click on the link hands to the desktop.
    QUrl LinkTarget() const { return target_; }

    QLabel* Image1() const { return image_; }
    QLabel* Label1() const { return name_; }
    QLabel* LabelVersionInfo() const { return version_; }
    QLabel* Label4() const { return link_; }
    QPushButton* BtnOK() const { return okButton_; }

  private:
    void Label4Click();

    QWidget& main_;
    TActiveDialog& active_;
    TUrlOpener openUrl_;
    QUrl target_;
    QLabel* image_;
    QLabel* name_;
    QLabel* version_;
    QLabel* link_;
    QPushButton* okButton_;
};

}  // namespace zolvar
