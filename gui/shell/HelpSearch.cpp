/*
 * Reads the index of the help pages and answers word queries from it. Load turns the script into
 * two tables: the pages, and a sorted map from an indexed word to pairs of page number and weight.
 * Search cuts the query with Words, looks the terms up by prefix and keeps the pages that match
 * them all. The page numbers are positions in the page table, so both tables must come from the
 * same load.
 */
#include "gui/shell/HelpSearch.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>

namespace zel {

namespace {

// The index is a few tens of kilobytes; anything far larger is not ours.
constexpr qint64 kMaxIndexBytes = 16 << 20;

} // namespace

CHelpIndex CHelpIndex::Load(const QString& path) {
    CHelpIndex index;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxIndexBytes)
        return index;
    // The file is a script, not plain JSON, so the assignment around the object has to be cut off
    // before parsing. Text that does not parse gives an empty document, and so an index without
    // pages.
    const QByteArray text = file.readAll();
    // "var HELP_INDEX = {...};": the object between the first "{" and the last "}".
    const qsizetype first = text.indexOf('{');
    const qsizetype last = text.lastIndexOf('}');
    if (first < 0 || last < first)
        return index;
    const QJsonDocument document = QJsonDocument::fromJson(text.mid(first, last - first + 1));
    const QJsonArray pages = document.object().value(QStringLiteral("pages")).toArray();
    const QJsonObject words = document.object().value(QStringLiteral("words")).toObject();
    for (const QJsonValue& page : pages) {
        const QJsonArray pair = page.toArray();
        index.m_pages.emplace_back(pair.at(0).toString(), pair.at(1).toString());
    }
    const int count = static_cast<int>(index.m_pages.size());
    for (auto it = words.begin(); it != words.end(); ++it) {
        std::vector<std::pair<int, int>>& hits = index.m_words[it.key()];
        for (const QJsonValue& hit : it.value().toArray()) {
            // A page number that is missing or not a number becomes -1 and is dropped, as is one
            // past the table; Search indexes the table without a check of its own.
            const int page = hit.toArray().at(0).toInt(-1);
            if (page >= 0 && page < count)
                hits.emplace_back(page, hit.toArray().at(1).toInt());
        }
    }
    return index;
}

QStringList CHelpIndex::Words(const QString& text) {
    QStringList words;
    QString word;
    for (const QChar c : text.toLower()) {
        if (c.isLetterOrNumber()) {
            word += c;
        } else if (!word.isEmpty()) {
            words << word;
            word.clear();
        }
    }
    // Text that ends in a letter or digit has no separator after its last word, so that word is
    // added here.
    if (!word.isEmpty())
        words << word;
    return words;
}

// The scores hold the pages that matched all terms so far. For one term a page counts its heaviest
// matching word: if "cal" starts two words of weights 2 and 5 on a page, the page gets 5, not 7.
// Weights of different terms are added.
std::vector<CHelpHit> CHelpIndex::Search(const QString& query) const {
    const QStringList terms = Words(query);
    if (terms.isEmpty())
        return {};
    std::map<int, int> scores;
    bool first = true;
    for (const QString& term : terms) {
        std::map<int, int> found;
        // The words that start with the term follow it in the sorted map.
        for (auto it = m_words.lower_bound(term); it != m_words.end() && it->first.startsWith(term); ++it)
            for (const auto& [page, weight] : it->second)
                found[page] = std::max(found[page], weight);
        // The first term sets the candidates; later terms can remove pages but not bring any in.
        if (first) {
            scores = std::move(found);
            first = false;
            continue;
        }
        for (auto it = scores.begin(); it != scores.end();) {
            const auto hit = found.find(it->first);
            if (hit == found.end()) {
                it = scores.erase(it);
            } else {
                it->second += hit->second;
                ++it;
            }
        }
    }
    std::vector<CHelpHit> hits;
    for (const auto& [page, score] : scores)
        hits.push_back({m_pages[static_cast<std::size_t>(page)].first,
                        m_pages[static_cast<std::size_t>(page)].second, score});
    // The map yields pages in ascending number, and the stable sort keeps that order between equal
    // scores.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const CHelpHit& a, const CHelpHit& b) { return a.score > b.score; });
    return hits;
}

} // namespace zel
