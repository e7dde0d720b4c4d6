#pragma once
// The Quick Add popup over a diet window: one text field and the foods it finds, best first (or
// the recent foods on an empty field). Up and Down move, Enter eats the highlighted food and
// clears the field for the next one, Escape closes. The recent foods are read when the popup
// opens and written after every eat, so every window shares them.
#include "core/view/QuickAddList.h"
#include "core/view/RecentFoods.h"

#include <QFrame>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

class QLineEdit;

namespace zel {

class CFoodAttributeDatabase;
class CQuickAddRows;

class CQuickAddPopup : public QFrame {
    Q_OBJECT
public:
    // Eats a food with an amount in grams into the current meal; returns the grams the entry
    // holds, or 0 when nothing was eaten.
    using EatFood = std::function<std::uint16_t(std::uint16_t foodId, std::uint16_t grams)>;
    // Makes a catalogue row a personal food (or finds the one taken before); nullopt when it could
    // not. Given one, the popup lists the SR24 catalogue's matches below the others.
    using TakeFood = std::function<std::optional<std::uint16_t>(const CQuickAddRow& row)>;

    CQuickAddPopup(const CFoodAttributeDatabase& attributes, std::filesystem::path recentPath, EatFood eat,
                   QWidget* parent, TakeFood take = {});

    QLineEdit* Field() const { return m_field; }
    CQuickAddRows* List() const { return m_list; }
    const std::vector<CQuickAddRow>& Rows() const { return m_rows; }
    // Lists what the field's text finds; each keystroke comes here.
    void Refresh();

signals:
    // A recent-foods file that could not be written: its path and the reason.
    void recentFoodsNotSaved(const QString& message);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Highlight(int row);
    void EatHighlighted();

    const CFoodAttributeDatabase& m_attributes;
    // Taken again after a catalogue food became a personal food, so it lists as that food.
    std::optional<CQuickAddCatalogue> m_catalogue;
    std::filesystem::path m_recentPath;
    CRecentFoods m_recent;
    EatFood m_eat;
    TakeFood m_take;
    std::vector<CQuickAddRow> m_rows;
    QLineEdit* m_field = nullptr;
    CQuickAddRows* m_list = nullptr;
};

} // namespace zel
