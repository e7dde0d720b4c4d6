// Add from USDA Catalogue: one keystroke in the search field with the list refilled and the dialog
// repainted on the offscreen platform; it must stay inside a frame (16 ms).
#include "core/catalogue/Catalogue.h"
#include "core/fooddb/PersonalFoods.h"
#include "gui/common/ModalRunner.h"
#include "gui/fooddb/FoodDbDialogs.h"
#include "tests/support/TempDir.h"

#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <array>

namespace {

constexpr std::array<const char*, 16> kKeystrokes = {
    "c",         "ch",         "chi",         "chic", "chick", "chicke", "chicken", "chicken ",
    "chicken r", "chicken ro", "chicken roa", "s",    "sa",    "sal",    "salm",    "salmon",
};

void BM_CatalogueDialogKeystrokeRepaint(benchmark::State& state) {
    zel::test::TempDir dir;
    zel::CPersonalFoodFile file(dir / "userfood.txt");
    (void)zel::GetCatalogue();
    zel::ScopedDialogDrivers drivers;
    drivers.push([&state](QDialog& dialog) {
        auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("searchField"));
        std::size_t key = 0;
        for (auto _ : state) {
            search->setText(QString::fromLatin1(kKeystrokes[key]));
            QCoreApplication::sendPostedEvents();
            dialog.repaint();
            key = (key + 1) % kKeystrokes.size();
        }
        dialog.reject();
    });
    zel::RunCatalogueDialog(nullptr, file, {});
}
BENCHMARK(BM_CatalogueDialogKeystrokeRepaint)->Unit(benchmark::kMicrosecond);

} // namespace
