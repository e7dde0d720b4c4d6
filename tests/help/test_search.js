// The browser's help search over the committed index: node test_search.js HELP_DIR
"use strict";
const assert = require("assert");
const fs = require("fs");
const path = require("path");
const vm = require("vm");

const dir = path.resolve(process.argv[2]);
const context = {};
vm.runInNewContext(fs.readFileSync(path.join(dir, "search-index.js"), "utf8"), context);
const index = context.HELP_INDEX;
const {helpSearch} = require(path.join(dir, "search.js"));
const files = query => helpSearch(index, query).map(hit => hit.file);

// A word of a page's heading puts that page first; a prefix matches whole words.
assert.strictEqual(files("heart rate")[0], "target-heart-rate.html");
assert.strictEqual(files("Quick Add")[0], "quick-add.html");
assert.strictEqual(files("userfood")[0], "files-and-folders.html");
assert.ok(files("calor").includes("caloric-need.html"));
// Every word must be on the page: adding one narrows the list.
assert.ok(files("pyramid").length > files("pyramid mortality").length);
assert.deepStrictEqual(files("pyramid xyzzyq"), []);
// Case, punctuation and empty queries.
assert.deepStrictEqual(files("ZEL.INI"), files("zel ini"));
assert.deepStrictEqual(files("  "), []);
assert.deepStrictEqual(helpSearch(index, "bmi")[0].title, "Body mass index (BMI)");
console.log("help search: passed");
