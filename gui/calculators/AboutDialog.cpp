/*
 * Builds and shows the About box: a hand-painted double-size icon beside the program's texts, then
 * a grid of machine facts and the data folder. ShowAboutBox gathers the facts and passes them to
 * the dialog's constructor, which formats them once into labels; nothing is refreshed while the
 * box is open. The text accessors read those labels back, so they return exactly what is
 * displayed.
 */
#include "gui/calculators/AboutDialog.h"

#include "core/common/StringTable.h"
#include "gui/calculators/CalculatorDialogs.h"
#include "gui/common/HelpRequest.h"
#include "gui/common/Icons.h"
#include "gui/common/ModalRunner.h"
#include "gui/shell/HelpPages.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <filesystem>

namespace zel {

namespace {

QString Text(unsigned id) {
    return QString::fromStdString(LoadString(id));
}

} // namespace

CDoubleIconButton::CDoubleIconButton(QWidget* parent) : QAbstractButton(parent) {
    setEnabled(false);
    setFocusPolicy(Qt::NoFocus);
    // Qt no longer clears the background before painting, so paintEvent has to cover the whole
    // rectangle itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    FitToIcon();
}

int CDoubleIconButton::iconSize() const {
    return style()->pixelMetric(QStyle::PM_LargeIconSize, nullptr, this);
}

// The size is fixed from the style's icon size at the time of the call, so a later change of style
// needs another call.
void CDoubleIconButton::FitToIcon() {
    setFixedSize(sizeHint());
}

QSize CDoubleIconButton::sizeHint() const {
    // With a large icon size of 32 this gives 2 * 32 + 8 = 72 pixels each way, the figure
    // paintEvent's offsets build on.
    return QSize(2 * iconSize() + 8, 2 * iconSize() + 8);
}

void CDoubleIconButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int w = width();
    const int h = height();
    // The dialog's face shows through around the frame and the shadow.
    p.fillRect(rect(), palette().window());
    p.setPen(Qt::black);
    p.setBrush(palette().button());
    // For a 72-pixel button the outline runs from 0 to 67, because drawRect with a one-pixel pen
    // reaches one pixel past the given width. The shadow strips then take pixels 68 to 71,
    // starting 4 pixels in from the top and the left so that the shadow looks offset.
    p.drawRect(0, 0, w - 5, h - 5);
    p.fillRect(QRect(QPoint(w - 4, 4), QPoint(w - 1, h - 1)), QColor(128, 128, 128));
    p.fillRect(QRect(QPoint(4, h - 4), QPoint(w - 1, h - 1)), QColor(128, 128, 128));
    // Drawn from the icon's own large picture, so the double size stays sharp.
    const QRect target(2, 2, w - 8, h - 8);
    // At 72 pixels the target is 64 wide and covers 2 to 65, leaving one pixel of button face
    // inside the frame. Passing the device pixel ratio asks for enough real pixels on a scaled
    // display.
    const QPixmap picture = ProgramIcon().pixmap(target.size(), devicePixelRatioF());
    p.drawPixmap(target, picture);
}

CAboutDialog::CAboutDialog(QWidget* parent, const CSystemInfo& info, const QString& dataFolder)
    : QDialog(parent) {
    setObjectName(QStringLiteral("aboutDialog"));
    setWindowTitle(Text(401));
    SetHelpPage(*this, HELP_ABOUT_PAGE);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    auto* icon = new CDoubleIconButton(this);
    auto* name = new QLabel(Text(400), this);
    name->setObjectName(QStringLiteral("name"));
    QFont big = name->font();
    big.setBold(true);
    big.setPointSizeF(big.pointSizeF() * 1.5);
    name->setFont(big);
    auto* names = new QVBoxLayout;
    names->addWidget(name);
    // The order here is the order on screen, not that of the string numbers.
    for (unsigned id : {403u, 404u, 402u})
        names->addWidget(new QLabel(Text(id), this));
    names->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(12);
    top->addLayout(names, 1);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    // Formatting is left to the core, so the labels take finished text and the dialog does no
    // arithmetic on the figures.
    const CAboutLines lines = FormatAboutLines(info);
    m_memory = new QLabel(QString::fromStdString(lines.memory), this);
    m_coprocessor = new QLabel(QString::fromStdString(lines.coprocessor), this);
    m_disk = new QLabel(QString::fromStdString(lines.disk), this);
    m_memory->setObjectName(QStringLiteral("memory"));
    m_coprocessor->setObjectName(QStringLiteral("coprocessor"));
    m_disk->setObjectName(QStringLiteral("disk"));
    auto* facts = new QGridLayout;
    facts->addWidget(new QLabel(QStringLiteral("Available Memory:"), this), 0, 0);
    facts->addWidget(m_memory, 0, 1);
    facts->addWidget(new QLabel(QStringLiteral("Math Co-processor:"), this), 1, 0);
    facts->addWidget(m_coprocessor, 1, 1);
    facts->addWidget(new QLabel(QStringLiteral("Disk Space:"), this), 2, 0);
    facts->addWidget(m_disk, 2, 1);
    m_dataFolder = new QLabel(dataFolder, this);
    m_dataFolder->setObjectName(QStringLiteral("dataFolder"));
    // Lets the user select and copy the path by mouse or keyboard.
    m_dataFolder->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    facts->addWidget(new QLabel(QStringLiteral("Data Folder:"), this), 3, 0);
    facts->addWidget(m_dataFolder, 3, 1);
    facts->setColumnStretch(1, 1);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(line);
    layout->addLayout(facts);
    layout->addWidget(buttons);
    // The dialog keeps to its layout's size hint, so it grows with a long data folder path and the
    // user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    CentreOverOwner(*this);
}

QString CAboutDialog::memoryText() const {
    return m_memory->text();
}
QString CAboutDialog::coprocessorText() const {
    return m_coprocessor->text();
}
QString CAboutDialog::diskText() const {
    return m_disk->text();
}
QString CAboutDialog::dataFolderText() const {
    return m_dataFolder->text();
}

void ShowAboutBox(QWidget* parent, const std::filesystem::path& dataFolder) {
    // The disk line reports the drive the data files are written to.
    CAboutDialog dialog(parent, ReadSystemInfo("/proc", dataFolder),
                        QString::fromStdString(dataFolder.string()));
    // The dialog lives on the stack, so it has to be run modally here rather than just shown.
    RunModal(dialog);
}

} // namespace zel
