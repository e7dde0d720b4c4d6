#pragma once
// The start-up banner: the program's icon and name in a small window without a caption. It goes
// away after 2.5 seconds or at the first key or mouse press, whichever comes first.
#include <QWidget>

namespace zel {

class CStartupBanner : public QWidget {
    Q_OBJECT

public:
    static constexpr int kShowMilliseconds = 2500;

    explicit CStartupBanner(QWidget* owner);
    ~CStartupBanner() override;

    // Shows the banner centred over its owner and starts the clock.
    void start();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    static constexpr int kIconSide = 64;
    static constexpr int kMargin = 24;
    QFont TitleFont() const;
    void dismiss();
};

} // namespace zel
