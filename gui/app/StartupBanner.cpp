/*
 * Shows a captionless window that closes itself. start() centres it, installs an application-wide
 * event filter and sets a timer; a press or the timer leads to dismiss(), and closing also deletes
 * the object, so its creator must not delete it afterwards or keep using the pointer.
 */
#include "gui/app/StartupBanner.h"

#include "core/common/StringTable.h"
#include "gui/common/Icons.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QTimer>

namespace zel {

CStartupBanner::CStartupBanner(QWidget* owner) : QWidget(owner, Qt::SplashScreen | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("startupBanner"));
    setAttribute(Qt::WA_DeleteOnClose);
    const QFontMetrics fm(TitleFont());
    // Three margins across: left of the icon, between icon and text, and right of the text. That
    // makes 64 + 72 = 136 pixels plus the text width, by 64 + 96 = 160 in height.
    resize(kIconSide + 3 * kMargin + fm.horizontalAdvance(QString::fromStdString(LoadString(IDS_APP_TITLE))),
           kIconSide + 4 * kMargin);
}

QFont CStartupBanner::TitleFont() const {
    QFont title = font();
    title.setPointSizeF(title.pointSizeF() * 1.6);
    title.setBold(true);
    return title;
}

CStartupBanner::~CStartupBanner() {
    qApp->removeEventFilter(this);
}

void CStartupBanner::start() {
    if (const QWidget* owner = parentWidget())
        move(owner->mapToGlobal(owner->rect().center()) - rect().center());
    qApp->installEventFilter(this);
    show();
    raise();
    // With this as the receiver, the timer call is dropped if a press has already closed and
    // deleted the banner.
    QTimer::singleShot(kShowMilliseconds, this, &CStartupBanner::dismiss);
}

void CStartupBanner::dismiss() {
    close();
}

bool CStartupBanner::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        // Closed after this event is delivered, so the press still reaches its window.
        QTimer::singleShot(0, this, &CStartupBanner::dismiss);
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void CStartupBanner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().window());
    p.setPen(palette().windowText().color());
    // The outline is drawn one pixel past a rectangle's width and height, so it is shrunk to stay
    // inside the window.
    p.drawRect(r.adjusted(0, 0, -1, -1));
    const QRect iconRect(r.left() + kMargin, r.center().y() - kIconSide / 2, kIconSide, kIconSide);
    ProgramIcon().paint(&p, iconRect);
    p.setFont(TitleFont());
    const QRect textRect(iconRect.right() + kMargin, r.top(), r.right() - iconRect.right() - kMargin,
                         r.height());
    p.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeft, QString::fromStdString(LoadString(IDS_APP_TITLE)));
}

} // namespace zel
