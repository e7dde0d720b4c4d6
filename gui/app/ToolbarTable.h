#pragma once
// The toolbar's buttons: a long list for screens at least 600 pixels high and a shorter one (no
// target-heart-rate button and nothing after the personal database button) for smaller screens;
// both end with the same group after a separator: Quick Add, More Nutrients, Today, then Add from
// USDA Catalogue.
#include <QSize>

#include <span>

namespace zel {

enum class ToolbarStyle { kButton = 0, kSeparator = 1 };

struct CToolbarEntry {
    int id; // 0 for a separator
    ToolbarStyle style;
    int image; // index into the toolbar picture strip (separators carry 6, never drawn)
};

inline constexpr int TOOLBAR_LONG_COUNT = 46;
inline constexpr int TOOLBAR_SHORT_COUNT = 40;

std::span<const CToolbarEntry> ToolbarTable(int screenHeight);

struct CToolbarSizes {
    QSize button;
    QSize image;
};
// Screens higher than 600 pixels get 27 x 26 buttons with 16 x 15 pictures, smaller screens
// 24 x 22 buttons with the same pictures.
CToolbarSizes ToolbarButtonSizes(int screenHeight);

} // namespace zel
