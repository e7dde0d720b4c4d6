#include "core/catalogue/CatalogueServing.h"

#include <cmath>

namespace zel {

namespace {

constexpr std::string_view kValueNames[4] = {"energy", "protein", "carbohydrate", "fat"};

std::string TrimTrailingBlanks(std::string text) {
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

} // namespace

std::int32_t ServingGrams(double grams) {
    if (!(grams > 0))
        return 1;
    return std::max<std::int32_t>(1, static_cast<std::int32_t>(std::min(std::round(grams), 1e9)));
}

std::int32_t ServingValue(std::int64_t per100Micro, std::int32_t grams) {
    // value x grams / 100, in millionths: the quotient by 10^8, halves away from zero.
    const std::int64_t scaled = per100Micro * grams;
    constexpr std::int64_t kDivisor = 100'000'000;
    const std::int64_t magnitude = (std::llabs(scaled) + kDivisor / 2) / kDivisor;
    return static_cast<std::int32_t>(scaled < 0 ? -magnitude : magnitude);
}

std::string PlainMeasureLabel(std::string_view label) {
    std::size_t end = 0;
    while (end < label.size() && ((label[end] >= '0' && label[end] <= '9') || label[end] == '.'))
        ++end;
    std::string_view amount = label.substr(0, end);
    const std::size_t point = amount.find('.');
    if (end == 0 || point == std::string_view::npos || point == 0 ||
        amount.find('.', point + 1) != std::string_view::npos)
        return std::string(label);
    while (amount.back() == '0')
        amount.remove_suffix(1);
    if (amount.back() == '.')
        amount.remove_suffix(1);
    return std::string(amount) + std::string(label.substr(end));
}

std::optional<CCatalogueServing> MakeCatalogueServing(const CCatalogueFood& food,
                                                      const CCatalogueAmount& amount) {
    CCatalogueServing serving;
    if (amount.measure) {
        if (*amount.measure >= food.measures.size())
            return std::nullopt;
        const CCatalogueMeasure& measure = food.measures[*amount.measure];
        serving.grams = ServingGrams(measure.grams);
        serving.unit = PlainMeasureLabel(measure.label);
    } else {
        if (!(amount.grams > 0) || amount.grams > CATALOGUE_SERVING_MAX_G)
            return std::nullopt;
        serving.grams = ServingGrams(amount.grams);
        serving.unit = std::to_string(serving.grams) + " g";
    }
    if (serving.grams > CATALOGUE_SERVING_MAX_G)
        return std::nullopt;
    serving.values[0] = serving.grams;
    for (std::size_t k = 0; k < food.mainMicro.size(); ++k) {
        if (food.mainMicro[k])
            serving.values[k + 1] = ServingValue(*food.mainMicro[k], serving.grams);
        else
            serving.unknown.push_back(kValueNames[k]);
    }
    return serving;
}

std::string StoredFoodText(std::string_view text, std::size_t limit) {
    std::string out(text);
    for (char& c : out)
        if (c == '"' || c == '[' || c == ']' || c == '\n' || c == '\r' || c == '\t')
            c = ' ';
    // The limit counts characters, as a person does: "é" is one, though two bytes.
    std::size_t end = 0; // the byte where character number `limit` starts
    for (std::size_t chars = 0; end < out.size(); ++end) {
        if ((static_cast<unsigned char>(out[end]) & 0xC0) != 0x80 && chars++ == limit)
            break;
    }
    if (end >= out.size())
        return out;
    // The last blank at or before the limit ends the kept text; without one, the text is cut at
    // the limit, which is always the start of a character.
    const std::size_t blank = out.rfind(' ', end);
    out.resize(blank == std::string::npos || blank == 0 ? end : blank);
    return TrimTrailingBlanks(out);
}

int DefaultPyramidGroup(int srGroup, std::string_view name) {
    switch (srGroup) {
    case 1: // dairy and egg
        return name.starts_with("Egg") ? 3 : name.starts_with("Butter") ? 1 : 2;
    case 4:  // fats and oils
    case 19: // sweets
        return 1;
    case 5:  // poultry
    case 7:  // sausages and luncheon meats
    case 10: // pork
    case 12: // nuts and seeds
    case 13: // beef
    case 15: // fish and shellfish
    case 16: // legumes
    case 17: // lamb, veal and game
        return 3;
    case 11: // vegetables
        return 4;
    case 9: // fruits and juices
        return 5;
    case 8:  // breakfast cereals
    case 18: // baked products
    case 20: // cereal grains and pasta
        return 6;
    default:
        return 0;
    }
}

} // namespace zel
