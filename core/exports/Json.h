#pragma once
// The JSON of zel-cli and of the backup's readable copies: nlohmann's ordered_json (keys stay in
// the order they are written), the few conversions from the program's values and display texts,
// and CSV fields.
#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace zel {

using Json = nlohmann::ordered_json;

// A text from the program or its files as a JSON string (bytes that are not UTF-8 read as Latin-1).
Json JsonText(std::string_view bytes);

// The number a display text shows ("2520", "-7", "0.9", "5.8 times."), null when it starts with
// none ("", "NA ", "? times.").
Json ShownNumber(std::string_view text);

// Puts `key` (the number the text shows) and `key_text` (the text itself).
void PutShown(Json& object, const std::string& key, std::string_view text);

// A float as the shortest decimal that reads back as the same float (3.4625, not 3.46249985...);
// whole values as integers.
Json FloatNumber(float value);

// A ratio to nine significant digits (whole values as integers), null when it is not finite.
Json RatioNumber(double value);

// One CSV field: quoted (quotes doubled) when it holds a comma, a quote or a line break, so one
// record stays one line.
std::string CsvField(std::string_view s);

} // namespace zel
