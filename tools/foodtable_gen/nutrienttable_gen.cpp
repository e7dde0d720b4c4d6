// Turns data/food-nutrients.csv and data/dri-adults.tsv into the compiled tables of further
// nutrients and adult reference intakes. Runs at build time; any malformed line stops the build
// with the file and line number. An empty value stays unknown (written as -1), never zero.
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr std::size_t kFoodCount = 643;
constexpr std::size_t kNutrientCount = 40;
constexpr std::size_t kLifeStages = 12;
constexpr std::size_t kReferenceRows = 43;

[[noreturn]] void Fail(const std::string& file, int line, const std::string& why) {
    std::cerr << file << ':' << line << ": " << why << '\n';
    std::exit(1);
}

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> fields;
    std::string field;
    for (char c : text) {
        if (c == sep) {
            fields.push_back(field);
            field.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    fields.push_back(field);
    return fields;
}

bool IsName(const std::string& s) {
    return !s.empty() && s.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789_") == std::string::npos;
}

// A non-negative decimal as the data prints it; returned unchanged so no digit is lost.
const std::string& Number(const std::string& s, const std::string& file, int line) {
    std::size_t dot = s.find('.');
    bool ok = !s.empty() && s.find_first_not_of("0123456789.") == std::string::npos && s.front() != '.' &&
              s.back() != '.' && (dot == std::string::npos || s.find('.', dot + 1) == std::string::npos);
    if (!ok)
        Fail(file, line, "not a number: '" + s + "'");
    return s;
}

std::vector<std::vector<std::string>> ReadLines(const char* path, char sep) {
    std::ifstream in(path);
    if (!in)
        Fail(path, 0, "cannot open");
    std::vector<std::vector<std::string>> lines;
    std::string text;
    while (std::getline(in, text))
        if (!text.empty() && text != "\r")
            lines.push_back(Split(text, sep));
    if (lines.empty())
        Fail(path, 0, "empty");
    return lines;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: zel_nutrienttable_gen food-nutrients.csv dri-adults.tsv NutrientTableData.cpp\n";
        return 2;
    }
    const std::string foodsPath = argv[1], driPath = argv[2];
    auto foods = ReadLines(argv[1], ',');
    auto dri = ReadLines(argv[2], '\t');

    std::ostringstream out;
    out << "// Generated from data/food-nutrients.csv and data/dri-adults.tsv by zel_nutrienttable_gen.\n"
        << "// Do not edit.\n#include \"core/nutrients/NutrientTables.h\"\n\nnamespace zel {\n\n";

    const auto& header = foods[0];
    if (header.size() != kNutrientCount + 2 || header[0] != "id" || header[1] != "ndb")
        Fail(foodsPath, 1, "expected id, ndb and 40 nutrient columns");
    out << "const char* const SrNutrientKeyTable[SR_NUTRIENT_COUNT] = {\n";
    for (std::size_t k = 2; k < header.size(); ++k) {
        if (!IsName(header[k]))
            Fail(foodsPath, 1, "bad column name '" + header[k] + "'");
        out << "    \"" << header[k] << "\",\n";
    }
    out << "};\n\nconst double FoodSrNutrientTable[BUILTIN_FOOD_COUNT][SR_NUTRIENT_COUNT] = {\n";
    if (foods.size() != kFoodCount + 1)
        Fail(foodsPath, static_cast<int>(foods.size()), "expected 643 foods");
    for (std::size_t i = 1; i < foods.size(); ++i) {
        const auto& f = foods[i];
        int line = static_cast<int>(i + 1);
        if (f.size() != header.size())
            Fail(foodsPath, line, "expected 42 fields");
        if (f[0] != std::to_string(i - 1))
            Fail(foodsPath, line, "ids must run 0, 1, 2, ... in order");
        out << "    {";
        for (std::size_t k = 2; k < f.size(); ++k)
            out << (k > 2 ? ", " : "") << (f[k].empty() ? std::string("-1") : Number(f[k], foodsPath, line));
        out << "},\n";
    }

    const auto& driHeader = dri[0];
    if (driHeader.size() != kLifeStages + 3 || driHeader[0] != "nutrient" || driHeader[1] != "kind")
        Fail(driPath, 1, "expected nutrient, kind, unit and 12 life stages");
    out << "};\n\nconst CReferenceRow ReferenceIntakeTable[REFERENCE_ROW_COUNT] = {\n";
    if (dri.size() != kReferenceRows + 1)
        Fail(driPath, static_cast<int>(dri.size()), "expected 43 reference rows");
    for (std::size_t i = 1; i < dri.size(); ++i) {
        const auto& r = dri[i];
        int line = static_cast<int>(i + 1);
        if (r.size() != driHeader.size())
            Fail(driPath, line, "expected 15 fields");
        for (std::size_t k = 0; k < 3; ++k)
            if (r[k].empty() || r[k].find_first_of("\"\\") != std::string::npos)
                Fail(driPath, line, "bad name, kind or unit");
        out << "    {\"" << r[0] << "\", \"" << r[1] << "\", \"" << r[2] << "\", {";
        for (std::size_t k = 3; k < r.size(); ++k)
            out << (k > 3 ? ", " : "") << Number(r[k], driPath, line);
        out << "}},\n";
    }
    out << "};\n\n} // namespace zel\n";

    std::ofstream file(argv[3], std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush()) {
        std::cerr << argv[3] << ": cannot write\n";
        return 1;
    }
    return 0;
}
