#pragma once
// Finding and working a dialog's controls by the names the dialogs give them ("t<id>" for a value
// text, "s<id>" a spin button, "b<id>" a push button), for the dialog tests.
#include "gui/common/ModalRunner.h"
#include "gui/controls/Graph.h"
#include "gui/controls/SpinButton.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMessageBox>
#include <QPrinter>
#include <QStringList>
#include <QtTest>

#include <memory>

namespace zel::test {

// Written into value texts before an event, so a test sees which ones the event rewrote.
inline constexpr const char* kSentinel = "#";

inline QString TextOf(QWidget& d, int id) {
    auto* label = d.findChild<QLabel*>(QStringLiteral("t%1").arg(id));
    return label ? label->text() : QStringLiteral("(missing)");
}

inline void MarkAll(QWidget& d, const QList<int>& ids) {
    for (int id : ids)
        d.findChild<QLabel*>(QStringLiteral("t%1").arg(id))->setText(QLatin1String(kSentinel));
}

// Clicks the up or down arrow, wherever the orientation puts it.
inline void Spin(QWidget& d, int id, bool up, int times = 1) {
    auto* spin = d.findChild<CSpinButton*>(QStringLiteral("s%1").arg(id));
    QVERIFY(spin);
    const QPoint at = spin->spinOrientation() == CSpinButton::kHorizontal
                          ? QPoint(up ? spin->width() - 3 : 2, spin->height() / 2)
                          : QPoint(spin->width() / 2, up ? 2 : spin->height() - 3);
    for (int i = 0; i < times; ++i)
        QTest::mouseClick(spin, Qt::LeftButton, {}, at);
}

inline void Click(QWidget& d, const QString& name) {
    auto* button = d.findChild<QAbstractButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QTest::mouseClick(button, Qt::LeftButton);
}
inline void Click(QWidget& d, int id) {
    Click(d, QStringLiteral("b%1").arg(id));
}

// A message box driver that keeps the text it was shown.
inline DialogDriver Answer(QStringList& shown) {
    return [&shown](QDialog& d) {
        shown << static_cast<QMessageBox&>(d).text();
        d.accept();
    };
}

// Graphs print into this PDF file until the test puts a chooser of its own.
inline void PrintGraphsTo(const QString& pdf) {
    CGraph::setPrinterChooser([pdf](QWidget*) {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
}

} // namespace zel::test
