// Turns data/foods.csv into the compiled built-in food tables. Runs at build time, so the program
// never reads the CSV; any malformed row stops the build with the line number.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kFoodCount = 643;
constexpr std::size_t kColumns = 18;

struct Row {
    unsigned long id = 0;
    std::string ndb;
    std::string name;
    std::string unit;
    unsigned long values[14] = {};
};

[[noreturn]] void Fail(int line, const std::string& why) {
    std::cerr << "foods.csv:" << line << ": " << why << '\n';
    std::exit(1);
}

std::vector<std::string> SplitCsv(const std::string& text, int line) {
    std::vector<std::string> fields;
    std::string field;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            if (!field.empty())
                Fail(line, "quote inside an unquoted field");
            quoted = true;
        } else if (c == ',') {
            fields.push_back(field);
            field.clear();
        } else if (c != '\r') {
            field += c;
        }
    }
    if (quoted)
        Fail(line, "unterminated quote");
    fields.push_back(field);
    return fields;
}

unsigned long ParseU16(const std::string& s, int line, const char* what) {
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos)
        Fail(line, std::string("not a whole number: ") + what);
    unsigned long v = std::stoul(s);
    if (v > 65535)
        Fail(line, std::string("does not fit 16 bits: ") + what);
    return v;
}

std::string CString(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: zel_foodtable_gen foods.csv FoodTableData.cpp\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << argv[1] << ": cannot open\n";
        return 1;
    }
    std::vector<Row> rows;
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
        ++line;
        if (line == 1 || text.empty() || text == "\r")
            continue;
        auto f = SplitCsv(text, line);
        if (f.size() != kColumns)
            Fail(line, "expected 18 fields");
        Row r;
        r.id = ParseU16(f[0], line, "id");
        if (r.id != rows.size())
            Fail(line, "ids must run 0, 1, 2, ... in order");
        r.ndb = f[1];
        if (r.ndb.size() != 5 || r.ndb.find_first_not_of("0123456789") != std::string::npos)
            Fail(line, "ndb must be five digits");
        r.name = f[2];
        r.unit = f[3];
        for (const std::string* s : {&r.name, &r.unit})
            if (s->empty() || s->find_first_of("\"[];\t") != std::string::npos)
                Fail(line, "name and unit must be non-empty, without quotes, brackets, semicolons or tabs");
        for (int k = 0; k < 14; ++k)
            r.values[k] = ParseU16(f[static_cast<std::size_t>(4 + k)], line, "value");
        rows.push_back(r);
    }
    if (rows.size() != kFoodCount)
        Fail(line, "expected 643 foods, found " + std::to_string(rows.size()));

    std::ostringstream out;
    out << "// Generated from data/foods.csv by zel_foodtable_gen. Do not edit.\n"
        << "#include \"core/fooddb/FoodTables.h\"\n\nnamespace zel {\n\n"
        << "const std::uint16_t FoodNutrientTable[BUILTIN_FOOD_COUNT][5] = {\n";
    for (const Row& r : rows) {
        out << "    {";
        for (int k = 0; k < 5; ++k)
            out << (k ? ", " : "") << r.values[k];
        out << "},\n";
    }
    out << "};\n\nconst std::uint16_t FoodPyramidTable[BUILTIN_FOOD_COUNT][9] = {\n";
    for (const Row& r : rows) {
        out << "    {";
        for (int k = 5; k < 14; ++k)
            out << (k > 5 ? ", " : "") << r.values[k];
        out << "},\n";
    }
    out << "};\n\nconst char* const FoodTextTable[BUILTIN_FOOD_COUNT] = {\n";
    for (const Row& r : rows)
        out << "    " << CString(std::to_string(r.id) + ";" + r.name + " [" + r.unit + "]") << ",\n";
    out << "};\n\nconst std::uint32_t FoodNdbTable[BUILTIN_FOOD_COUNT] = {\n";
    for (const Row& r : rows)
        out << "    " << std::stoul(r.ndb) << ",\n";
    out << "};\n\n} // namespace zel\n";

    std::ofstream file(argv[2], std::ios::binary | std::ios::trunc);
    file << out.str();
    if (!file.flush()) {
        std::cerr << argv[2] << ": cannot write\n";
        return 1;
    }
    return 0;
}
