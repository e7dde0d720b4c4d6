#!/usr/bin/env python3
"""Writes the search index of the help pages, resources/help/search-index.js.

The index maps every word of the pages to the pages that hold it, each with a weight (a word of
the page's heading counts more than one of its text). The browser's search page (search.js) and
the program's help window read the same file.

    python3 tools/make_help_index.py           # rewrite the index after changing a page
    python3 tools/make_help_index.py --check   # fail when the index is stale, a page is missing
                                               # from the contents, or a link leads nowhere
"""
import html.parser
import json
import pathlib
import re
import sys

HELP = pathlib.Path(__file__).resolve().parent.parent / "resources" / "help"
INDEX_FILE = "search-index.js"
# Pages that are not topics: the search page itself.
NOT_INDEXED = {"search.html"}
WEIGHTS = {"h1": 10, "h2": 3, "h3": 3, "title": 0}
SKIPPED = {"script", "style", "nav", "title"}
# Words too common to tell pages apart.
STOP_WORDS = set(
    "a an and are as at be by can for from has have in is it its of on or that the their them then "
    "there these this to was when which with you your".split()
)
WORD = re.compile(r"[^\W_]+")


def words(text):
    """The words of a text as the search reads them: letters and digits, lower case."""
    return WORD.findall(text.lower())


class Page(html.parser.HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.title = ""
        self.counts = {}
        self.links = []
        self.ids = set()
        self.in_h1 = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if "id" in attrs:
            self.ids.add(attrs["id"])
        if tag == "a" and "href" in attrs:
            self.links.append(attrs["href"])
        if tag == "img" and attrs.get("src"):
            self.links.append(attrs["src"])
            self.add(attrs.get("alt", ""), 1)
        if tag in ("img", "br", "meta", "link", "input"):
            return
        self.stack.append(tag)

    def handle_endtag(self, tag):
        if tag in self.stack:
            while self.stack and self.stack.pop() != tag:
                pass

    def handle_data(self, data):
        if any(t in SKIPPED for t in self.stack):
            return
        if "h1" in self.stack:
            self.title += data
        weight = 1
        for tag in self.stack:
            weight = max(weight, WEIGHTS.get(tag, 1))
        self.add(data, weight)

    def add(self, text, weight):
        for w in words(text):
            if len(w) < 2 or w in STOP_WORDS:
                continue
            self.counts[w] = self.counts.get(w, 0) + weight


def read_pages():
    pages = {}
    for path in sorted(HELP.glob("*.html")):
        page = Page()
        page.feed(path.read_text(encoding="utf-8"))
        page.title = " ".join(page.title.split())
        pages[path.name] = page
    return pages


def index_text(pages):
    names = [n for n in pages if n not in NOT_INDEXED]
    table = {}
    for number, name in enumerate(names):
        for word, weight in sorted(pages[name].counts.items()):
            table.setdefault(word, []).append([number, weight])
    data = {"pages": [[n, pages[n].title] for n in names], "words": dict(sorted(table.items()))}
    return (
        "// The search index of the help pages, written by tools/make_help_index.py: do not edit.\n"
        "// pages: [file, title]; words: word -> [[page number, weight], ...].\n"
        "var HELP_INDEX = " + json.dumps(data, ensure_ascii=False, separators=(",", ":")) + ";\n"
    )


def problems(pages):
    """Pages missing from the contents and links to pages, pictures or sections that are not there."""
    found = []
    listed = {link.split("#")[0] for link in pages["index.html"].links}
    for name in pages:
        if name not in listed and name not in ("index.html", "search.html"):
            found.append(f"{name}: not listed in the contents of index.html")
    for name, page in pages.items():
        for link in page.links:
            if re.match(r"[a-z]+:", link) or link.startswith("?"):
                continue
            target, _, anchor = link.partition("#")
            target = target.split("?")[0] or name
            if not (HELP / target).exists():
                found.append(f"{name}: the link {link} leads to no file")
            elif anchor and target.endswith(".html") and anchor not in pages[target].ids:
                found.append(f"{name}: the link {link} leads to no section")
    return found


def main():
    pages = read_pages()
    text = index_text(pages)
    out = HELP / INDEX_FILE
    if "--check" in sys.argv[1:]:
        found = problems(pages)
        if not out.exists() or out.read_text(encoding="utf-8") != text:
            found.append(f"{out.name} is not up to date: run python3 tools/make_help_index.py")
        for line in found:
            print(f"help: {line}", file=sys.stderr)
        return 1 if found else 0
    out.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
