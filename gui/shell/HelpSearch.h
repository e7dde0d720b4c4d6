#pragma once
// The search of the help pages in the program's help window, over the index the browser's search
// page reads too (search-index.js, written by tools/make_help_index.py), searched the same way
// (search.js): a page is found when it holds every word of the query, each word matching the
// indexed words it starts; the pages holding the words in their headings come first.
#include <QString>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace zel {

struct CHelpHit {
    QString file;  // "caloric-need.html"
    QString title; // "Caloric need"
    int score = 0;
};

class CHelpIndex {
public:
    // Reads search-index.js; an index that is missing or damaged finds nothing (IsEmpty).
    static CHelpIndex Load(const QString& path);

    bool IsEmpty() const { return m_pages.empty(); }
    // Best first; ties in the order of the pages.
    std::vector<CHelpHit> Search(const QString& query) const;

    // The words of a text as the index holds them: letters and digits, lower case.
    static QStringList Words(const QString& text);

private:
    std::vector<std::pair<QString, QString>> m_pages;            // file, title
    std::map<QString, std::vector<std::pair<int, int>>> m_words; // word -> (page, weight)
};

} // namespace zel
