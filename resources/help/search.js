// The search of the help pages in the browser, over HELP_INDEX (search-index.js). The program's
// help window searches the same index the same way (gui/shell/HelpSearch.cpp).
"use strict";

// The words of a text as the index holds them: letters and digits, lower case.
function helpWords(text) {
    return text.toLowerCase().match(/[\p{L}\p{N}]+/gu) || [];
}

// The pages that hold every word of the query, each word matching the indexed words it starts;
// best first: [{file, title, score}].
function helpSearch(index, query) {
    const terms = helpWords(query);
    if (terms.length === 0)
        return [];
    let scores = null;
    for (const term of terms) {
        const found = new Map();
        for (const [word, hits] of Object.entries(index.words)) {
            if (!word.startsWith(term))
                continue;
            for (const [page, weight] of hits)
                found.set(page, Math.max(found.get(page) || 0, weight));
        }
        if (scores === null) {
            scores = found;
        } else {
            for (const page of [...scores.keys()]) {
                if (found.has(page))
                    scores.set(page, scores.get(page) + found.get(page));
                else
                    scores.delete(page);
            }
        }
    }
    return [...scores.entries()]
        .sort((a, b) => b[1] - a[1] || a[0] - b[0])
        .map(([page, score]) => ({file: index.pages[page][0], title: index.pages[page][1], score}));
}

if (typeof module !== "undefined")
    module.exports = {helpWords, helpSearch};

if (typeof document !== "undefined") {
    document.addEventListener("DOMContentLoaded", () => {
        const query = new URLSearchParams(window.location.search).get("q") || "";
        const field = document.getElementById("q");
        const results = document.getElementById("results");
        field.value = query;
        field.focus();
        results.textContent = "";
        if (query.trim() === "")
            return;
        const hits = helpSearch(HELP_INDEX, query);
        const heading = document.createElement("p");
        heading.textContent = hits.length === 0 ? "No page holds all of these words."
                                                : (hits.length === 1 ? "1 page:" : hits.length + " pages:");
        results.appendChild(heading);
        const list = document.createElement("ul");
        for (const hit of hits) {
            const item = document.createElement("li");
            const link = document.createElement("a");
            link.href = hit.file;
            link.textContent = hit.title;
            item.appendChild(link);
            list.appendChild(item);
        }
        results.appendChild(list);
    });
}
