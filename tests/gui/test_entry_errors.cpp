// Entry errors point at the field: the message names it, the focus goes to it with its text
// selected; the name and unit fields stop taking characters at their limits, counted as a person
// counts them.
#include "FrameTestSupport.h"

#include "DialogProbes.h"
#include "gui/common/CharacterLimit.h"
#include "gui/common/ModalRunner.h"

#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

using namespace zel;
using namespace zel::test;

class EntryErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void addFoodPointsAtTheRefusedField() {
        FrameFixture f;
        f.NewDay();
        QStringList shown;
        QWidget* focusAfter = nullptr;
        QString selectedAfter;
        // The dialogs are modal, so what happens inside them is queued beforehand. The first
        // driver handles the food dialog; its click on Add brings up the message box, which the
        // second driver answers while the first is still running.
        ScopedDialogDrivers drivers;
        drivers.push([&](QDialog& d) {
            auto* energy = d.findChild<QLineEdit*>(QStringLiteral("value1"));
            auto* fat = d.findChild<QLineEdit*>(QStringLiteral("value4"));
            // The first value is valid, so the check gets past it and the energy field is the one
            // refused.
            d.findChild<QLineEdit*>(QStringLiteral("value0"))->setText(QStringLiteral("100"));
            energy->setText(QStringLiteral("lots"));
            // The focus is put on another field on purpose; if it is on the energy field
            // afterwards, the refusal moved it there.
            fat->setFocus();
            QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("addButton")), Qt::LeftButton);
            // Focus and selection are read before the dialog is rejected, while they still show
            // what the user would see.
            focusAfter = d.focusWidget();
            selectedAfter = energy->selectedText();
            QVERIFY(focusAfter == energy);
            d.reject();
        });
        drivers.push(Answer(shown));
        f.frame->RunCommand(ID_ADD_PERSONAL_FOOD);
        // Nothing pending means that both dialogs really appeared; otherwise the checks inside the
        // drivers would never have run.
        QCOMPARE(drivers.pending(), 0);
        QCOMPARE(shown, QStringList{QStringLiteral("Please enter an integer.\n\nField: Energy (kcal)")});
        QCOMPARE(selectedAfter, QStringLiteral("lots"));
    }

    void nameAndUnitStopAtTheirLimitsInCharacters() {
        FrameFixture f;
        f.NewDay();
        ScopedDialogDrivers drivers;
        drivers.push([](QDialog& d) {
            auto* name = d.findChild<QLineEdit*>(QStringLiteral("nameEdit"));
            auto* unit = d.findChild<QLineEdit*>(QStringLiteral("unitEdit"));
            name->clear();
            // 79 accented letters leave room for one more, and the typed key brings the text to
            // exactly 80. In UTF-8 these letters take two bytes each, so a limit counted in bytes
            // would have stopped much earlier.
            name->insert(QString(79, QChar(0xE9)));
            QTest::keyClick(name, Qt::Key_E);
            QCOMPARE(name->text().size(), 80);
            name->setText(QString(80, QChar(0xE9)));
            // At 80 the next key must change nothing, neither adding a character nor pushing one
            // out.
            QTest::keyClick(name, Qt::Key_X);
            QCOMPARE(name->text(), QString(80, QChar(0xE9)));
            // Beyond the Basic Multilingual Plane a character is two UTF-16 units and counts once.
            unit->clear();
            const QString apple = QString::fromUtf8("\xF0\x9F\x8D\x8E");
            // 21 insertions are tried one by one and the last is refused: 20 characters remain,
            // which are 40 UTF-16 units.
            for (int i = 0; i < 21; ++i)
                unit->insert(apple);
            QCOMPARE(CCharacterLimitValidator::CharacterCount(unit->text()), 20);
            d.reject();
        });
        f.frame->RunCommand(ID_ADD_PERSONAL_FOOD);
        QCOMPARE(drivers.pending(), 0);
    }
};

QTEST_MAIN(EntryErrorsTest)
#include "test_entry_errors.moc"
