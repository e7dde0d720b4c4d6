/*
 * Shows a popup with a text field over a list of matching foods and eats the highlighted one.
 * Typing refills m_rows and the list together, so a list index is also an index into m_rows. Keys
 * are caught on their way to the field, and both Enter and a click end in EatHighlighted(), which
 * calls the caller's functions, updates the recent foods file and refreshes the list for the next
 * entry.
 */
#include "gui/view/QuickAddPopup.h"

#include "core/common/FileError.h"
#include "gui/common/HelpRequest.h"
#include "gui/shell/HelpPages.h"
#include "gui/view/QuickAddRows.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

namespace zel {

// The recent foods are loaded through the member path, because the parameter has been moved from;
// m_recentPath must therefore be initialised before m_recent.
CQuickAddPopup::CQuickAddPopup(const CFoodAttributeDatabase& attributes, std::filesystem::path recentPath,
                               EatFood eat, QWidget* parent, TakeFood take)
    : QFrame(parent, Qt::Popup), m_attributes(attributes),
      m_catalogue(std::in_place, attributes, static_cast<bool>(take)), m_recentPath(std::move(recentPath)),
      m_recent(CRecentFoods::Load(m_recentPath)), m_eat(std::move(eat)), m_take(std::move(take)) {
    setObjectName(QStringLiteral("quickAddPopup"));
    setFrameShape(QFrame::Box);
    setAttribute(Qt::WA_DeleteOnClose);
    m_field = new QLineEdit(this);
    m_field->setObjectName(QStringLiteral("quickAddField"));
    m_field->setPlaceholderText(QStringLiteral("Food name, then an amount: milk 200 g, apple 2x, 3 oz"));
    m_field->setAccessibleName(QStringLiteral("Quick Add: food name and amount"));
    m_list = new CQuickAddRows(this);
    m_list->setAccessibleName(QStringLiteral("Matching foods"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_field);
    layout->addWidget(m_list);
    const QFontMetrics fm(font());
    resize(fm.horizontalAdvance(QLatin1Char('M')) * 40, fm.height() * 18);
    m_field->installEventFilter(this);
    connect(m_field, &QLineEdit::textChanged, this, &CQuickAddPopup::Refresh);
    connect(m_list, &CQuickAddRows::rowClicked, this, [this](int row) {
        // EatHighlighted() takes its row from the list's highlight, so the clicked row has to be
        // highlighted first.
        Highlight(row);
        EatHighlighted();
    });
    Refresh();
    m_field->setFocus();
}

void CQuickAddPopup::Refresh() {
    m_rows = m_catalogue->Rows(m_field->text().toStdString(), m_recent);
    QStringList texts;
    texts.reserve(static_cast<qsizetype>(m_rows.size()));
    for (std::size_t i = 0; i < m_rows.size(); ++i)
        texts.append(QString::fromStdString(QuickAddRowText(m_rows[i], i == 0)));
    m_list->setRows(std::move(texts), m_rows.empty() ? -1 : 0);
}

// A row's text depends on its highlight, so both the old and the new row are rewritten. The old
// one goes first: with row 0 chosen again, the highlighted text is written last and stays.
void CQuickAddPopup::Highlight(int row) {
    const auto text = [this](int i, bool highlighted) {
        return QString::fromStdString(QuickAddRowText(m_rows[static_cast<std::size_t>(i)], highlighted));
    };
    if (const int old = m_list->highlighted(); old >= 0)
        m_list->setRowText(old, text(old, false));
    if (row >= 0)
        m_list->setRowText(row, text(row, true));
    m_list->setHighlighted(row);
}

void CQuickAddPopup::EatHighlighted() {
    const int highlighted = m_list->highlighted();
    if (highlighted < 0 || highlighted >= static_cast<int>(m_rows.size()))
        return;
    const CQuickAddRow& row = m_rows[static_cast<std::size_t>(highlighted)];
    if (!row.grams)
        return;
    std::uint16_t foodId = row.foodId;
    // Such a row needs a food id from m_take before it can be eaten; without that function or its
    // answer nothing happens. The catalogue is then rebuilt from the attributes, with true because
    // m_take is known to be set here.
    if (row.ndb) {
        std::optional<std::uint16_t> taken = m_take ? m_take(row) : std::nullopt;
        if (!taken)
            return;
        foodId = *taken;
        m_catalogue.emplace(m_attributes, true);
    }
    // The amount returned is what gets remembered, not the one asked for; zero means nothing was
    // eaten and leaves the recent foods alone.
    const std::uint16_t eaten = m_eat(foodId, *row.grams);
    if (eaten == 0)
        return;
    // Read again from disk, so entries saved there since the popup opened are not overwritten.
    m_recent = CRecentFoods::Load(m_recentPath);
    m_recent.Add(foodId, eaten);
    try {
        m_recent.Save(m_recentPath);
    } catch (const FileError& e) {
        emit recentFoodsNotSaved(QString::fromStdString(e.what()));
    }
    // Clearing a field that holds text triggers Refresh() through textChanged; an empty field
    // sends no signal, so it is called directly.
    if (m_field->text().isEmpty())
        Refresh();
    else
        m_field->clear();
}

bool CQuickAddPopup::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_field && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int count = static_cast<int>(m_rows.size());
        switch (key) {
        case Qt::Key_Down:
            // Stops at the ends instead of wrapping: with 5 rows, Down on row 4 gives min(5, 4)
            // and stays at 4.
            if (count > 0)
                Highlight(std::min(m_list->highlighted() + 1, count - 1));
            return true;
        case Qt::Key_Up:
            if (count > 0)
                Highlight(std::max(m_list->highlighted() - 1, 0));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            EatHighlighted();
            return true;
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_F1:
            RequestHelp(QString::fromLatin1(HELP_QUICK_ADD_PAGE), this);
            return true;
        default:
            break;
        }
    }
    return QFrame::eventFilter(watched, event);
}

} // namespace zel
