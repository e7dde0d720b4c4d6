#pragma once
// The About box and its doubled program icon.
#include "core/calculators/SystemInfo.h"

#include <QAbstractButton>
#include <QDialog>

class QLabel;

namespace zel {

// The program icon at twice the system icon size, framed, with a shadow to the right and below.
// It is a disabled button so it takes no focus and no clicks.
class CDoubleIconButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit CDoubleIconButton(QWidget* parent = nullptr);
    // Twice the icon size plus 8 pixels for the frame and the shadow.
    void FitToIcon();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int iconSize() const;
};

class CAboutDialog : public QDialog {
    Q_OBJECT

public:
    // `info` is what the box reports; ShowAboutBox reads it from the machine. `dataFolder` is the
    // folder of the personal foods, food attributes and trackers, shown so a user can find them.
    CAboutDialog(QWidget* parent, const CSystemInfo& info, const QString& dataFolder = {});

    QString memoryText() const;
    QString coprocessorText() const;
    QString diskText() const;
    QString dataFolderText() const;

private:
    QLabel* m_memory;
    QLabel* m_coprocessor;
    QLabel* m_disk;
    QLabel* m_dataFolder;
};

} // namespace zel
