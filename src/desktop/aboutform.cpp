/*
 * Builds the about window and the program icon from the data folders. The constructor lays out
 * fixed-position child widgets, works out the manual's address once and registers the window under
 * its number. ShowModal then marks that number as current for as long as the dialog runs. A click
 * on the link travels from the label's release event through its callback to Label4Click, which
 * hands the stored address to the opener.
 */
#include "desktop/aboutform.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <functional>

#include "common/assetfiles.h"
#include "common/paths.h"
#include "desktop/historyform.h"

namespace zolvar {

namespace {

constexpr int LinkWidth = 384;

// A label that answers a click of the left button.
class TClickLabel : public QLabel {
  public:
    TClickLabel(QWidget* parent, std::function<void()> onClick)
        : QLabel(parent), onClick_(std::move(onClick)) {}

  protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        QLabel::mouseReleaseEvent(event);
        // The widget that took the press also gets the release, wherever the pointer is by then;
        // the rectangle test lets the user cancel by dragging off the label.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
            onClick_();
        }
    }

  private:
    std::function<void()> onClick_;
};

// The generated icon, drawn at twice the size for a high-DPI screen; an empty
// picture when the data has none.
QPixmap IconPixmap(const TProgramPaths& paths, qreal ratio) {
    const bool hiDpi = ratio >= HiDpiMinRatio;
    const std::string name = hiDpi ? HiDpiFile(AboutIconFile) : AboutIconFile;
    QPixmap pixmap(QString::fromStdString(DataFile(paths, name).string()));
    // The ratio makes Qt show the double-size picture in its normal space: 66 pixels at ratio 2
    // take up 33 units. A missing file gives a null pixmap, which is returned as it is.
    if (hiDpi && !pixmap.isNull()) pixmap.setDevicePixelRatio(HiDpiScale);
    return pixmap;
}

}  // namespace

QIcon ProgramIcon(const TProgramPaths& paths) {
    QIcon icon;
    // Both sizes go into one icon, and Qt picks the fitting one when it paints.
    for (const std::string& name : {std::string(AboutIconFile), HiDpiFile(AboutIconFile)}) {
        icon.addFile(QString::fromStdString(DataFile(paths, name).string()));
    }
    return icon;
}

std::string VersionLine(const TVersionInfo& version) {
    return "Verze " + std::to_string(version.Major) + "." + std::to_string(version.Minor) +
           ", build " + std::to_string(version.Build);
}

TAboutForm::TAboutForm(QWidget& mainWindow, TActiveDialog& active, const TVersionInfo& version,
                       TUrlOpener openUrl, const TProgramPaths& paths)
    : QDialog(&mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                               Qt::WindowCloseButtonHint),
      main_(mainWindow),
      active_(active),
      openUrl_(std::move(openUrl)),
      target_(ManualUrl(paths)) {
    setWindowTitle(QStringLiteral("O programu"));
    setFixedSize(400, 239);
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(12);
    setFont(font);
    // Registration alone does not make the window current; that happens in ShowModal.
    active_.Register(adAbout, this);

    image_ = new QLabel(this);
    image_->setObjectName(QStringLiteral("Image1"));
    image_->setGeometry(8, 8, AboutIconSize, AboutIconSize);
    image_->setPixmap(IconPixmap(paths, devicePixelRatioF()));

    name_ = new QLabel(QStringLiteral("Zolvar"), this);
    name_->setObjectName(QStringLiteral("Label1"));
    name_->move(8, 48);

    version_ = new QLabel(QString::fromStdString(VersionLine(version)), this);
    version_->setObjectName(QStringLiteral("LabelVersionInfo"));
    version_->move(8, 64);

    link_ = new TClickLabel(this, [this] { Label4Click(); });
    link_->setObjectName(QStringLiteral("Label4"));
    // The label and the tip show the local path, while the click uses the full URL in target_.
    const QString path = target_.toLocalFile();
    // A long path keeps its ends; the tip shows all of it.
    link_->setText(QFontMetrics(font).elidedText(path, Qt::ElideMiddle, LinkWidth));
    link_->setToolTip(path);
    link_->setGeometry(8, 96, LinkWidth, QFontMetrics(font).height());
    QPalette palette = link_->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    link_->setPalette(palette);
    link_->setCursor(Qt::PointingHandCursor);

    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("BtnOK"));
    okButton_->setGeometry(318, 208, 75, 25);
    QFont bold = font;
    bold.setBold(true);
    okButton_->setFont(bold);
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &QDialog::accept);
}

void TAboutForm::ShowModal() {
    // The scope must outlive exec: its destructor sets the number back to 0 once the dialog has
    // closed.
    TActiveDialog::TScope scope(active_, adAbout);
    CentreOn(*this, main_);
    exec();
}

void TAboutForm::Label4Click() {
    // An empty opener makes the click do nothing; calling it would throw.
    if (openUrl_) openUrl_(target_);
}

}  // namespace zolvar
