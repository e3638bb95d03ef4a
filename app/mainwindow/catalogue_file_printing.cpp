#include "mainwindow/catalogue_file_printing.h"

#include "catalogues/catalogue_files_form.h"
#include "controls/fspread8.h"
#include "print/framework/grid_print.h"

#include <algorithm>

namespace fer {

void InstallCatalogueFilePrinter()
{
    CatalogueFilePrinter() = [](QWidget* owner, const QString& fileName, const std::vector<QStringList>& rows) {
        TFSpread8 grid(nullptr);
        grid.setObjectName(QStringLiteral("CatalogueFilePrint"));
        grid.SetOptions(opPROTECTDOC);
        grid.SetParentControl(owner);
        grid.hide();
        int columns = 0;
        for (const QStringList& row : rows)
            columns = std::max(columns, int(row.size()));
        grid.SetMaxCols(columns);
        grid.SetMaxRows(int32_t(rows.size()));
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
