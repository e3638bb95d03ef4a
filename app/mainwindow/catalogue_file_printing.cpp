#include "mainwindow/catalogue_file_printing.h"

#include "catalogues/catalogue_files_form.h"
#include "controls/fspread8.h"
#include "print/framework/grid_print.h"

namespace fer {

void InstallCatalogueFilePrinter()
{
    CatalogueFilePrinter() = [](QWidget* owner, const QString& fileName, const QStringList& titles,
                                const std::vector<QStringList>& rows) {
        TFSpread8 grid(nullptr);
        grid.setObjectName(QStringLiteral("CatalogueFilePrint"));
        grid.SetOptions(opPROTECTDOC);
        grid.SetParentControl(owner);
        grid.hide();
        grid.SetMaxCols(int32_t(titles.size()));
        grid.SetMaxRows(int32_t(rows.size()));
        for (int c = 0; c < titles.size(); ++c)
            grid.SetData(c + 1, 0, titles[c]);
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < rows[size_t(r)].size(); ++c)
                grid.SetData(c + 1, r + 1, rows[size_t(r)][c]);
        TResults results(owner);
        results.FNomFic = fileName;
        results.FIsFichierDB = true;
        results.PrintDatas(&grid, true);
    };
}

} // namespace fer
