#pragma once
// The printed pages as PDF: zel-cli has no drawing of its own, so it runs the desktop program's
// `zel --export-pdf` and waits for it. zel is looked for beside zel-cli, then in the same build
// tree (gui/zel next to cli/zel-cli), then on the PATH.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace zel::cli {

// The zel to run, or no value when there is none.
std::optional<std::filesystem::path> FindDesktopProgram();

// Runs zel --export-pdf with the data folder of this run and `arguments` (no shell between), and
// returns 0 when it wrote the PDF. Otherwise one line on standard error and status 2: zel was not
// found, could not be started, or ended with a failure of its own (which it named first).
int RunDesktopExport(const std::vector<std::string>& arguments, const std::string& output);

} // namespace zel::cli
