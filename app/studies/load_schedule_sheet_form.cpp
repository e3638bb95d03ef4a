/*
 * Shows the filled pages of a load-schedule template in a dialog, one tab per page, and lets the
 * user print or save them. ShowFeuilleBilan creates the form, FormShow has TFeuilleBilan build the
 * pages and copies them into views, and the dialog opens if that succeeded. Printing and saving go
 * back to the pages held by FFeuille, not to the views, so FormShow has to run before either.
 */
#include "studies/load_schedule_sheet_form.h"

#include "controls/fspread8.h"
#include "document/project_document.h"
#include "helpers/message_dialogs.h"
#include "studies/grid_printer.h"
#include "studies/load_schedule_sheet.h"

#include "platform/dialogs/modal_dialogs.h"
#include "platform/spread/spread_sheet.h"
#include "platform/spread/spread_view.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace fer {

// The board's name is copied now and later proposed as the file name, whatever board becomes
// current in the meantime.
TFeuilleBilanForm::TFeuilleBilanForm(TProjectDocument& doc, const QString& fileName, const QStringList& circuits,
                                     QWidget* parent)
    : QDialog(parent), FFeuille(std::make_unique<TFeuilleBilan>(doc, fileName, circuits)),
      FNomDistrib(doc.FCurDistrib.FName)
{
    setObjectName(QStringLiteral("FeuilleBilanForm"));
    setWindowTitle(QStringLiteral("Bilan de charges"));
    auto* layout = new QVBoxLayout(this);
    FOnglets = new QTabWidget(this);
    layout->addWidget(FOnglets, 1);
    auto* buttons = new QHBoxLayout;
    auto* imprimer = new QPushButton(QStringLiteral("Imprimer"), this);
    auto* enregistrer = new QPushButton(QStringLiteral("Enregistrer ..."), this);
    auto* fermer = new QPushButton(QStringLiteral("Fermer"), this);
    buttons->addWidget(imprimer);
    buttons->addWidget(enregistrer);
    buttons->addStretch(1);
    buttons->addWidget(fermer);
    layout->addLayout(buttons);
    connect(imprimer, &QPushButton::clicked, this, [this] { BtnPrintClick(); });
    connect(enregistrer, &QPushButton::clicked, this, [this] { BtnSaveAsExcelFileClick(); });
    connect(fermer, &QPushButton::clicked, this, &QDialog::accept);
    resize(900, 600);
}

// Defined here because the header just forward-declares TFeuilleBilan, and the unique_ptr needs
// the complete type to delete it.
TFeuilleBilanForm::~TFeuilleBilanForm() = default;

bool TFeuilleBilanForm::FormShow()
{
    QString error;
    // Pages, PageNames and the two sizes are read after this call, since it is what fills them.
    if (!FFeuille->Construit(&error)) {
        ShowMessageEx(error);
        return false;
    }
    // A second call would otherwise add its tabs after those of the first.
    FOnglets->clear();
    for (size_t i = 0; i < FFeuille->Pages.size(); ++i) {
        const platform::spread::SpreadSheet& page = *FFeuille->Pages[i];
        auto* view = new platform::spread::SpreadView(FOnglets);
        platform::spread::SpreadSheet* s = view->sheet();
        // A template without cells still gives a grid of one column and one row.
        s->setMaxCols(std::max(FFeuille->MaxCols, 1));
        s->setMaxRows(std::max(FFeuille->MaxRows, 1));
        for (int r = 1; r <= FFeuille->MaxRows; ++r)
            for (int c = 1; c <= FFeuille->MaxCols; ++c)
                if (page.hasData(c, r))
                    s->setValue(c, r, page.data(c, r));
        for (const platform::spread::CellSpan& span : page.sheet().spans)
            s->addSpan(span.col, span.row, span.numCols, span.numRows);
        FOnglets->addTab(view, FFeuille->PageNames.value(qsizetype(i)));
    }
    return true;
}

void TFeuilleBilanForm::BtnPrintClick()
{
    // The index is -1 when there is no tab. It also selects the page, so the tabs must stay in the
    // order of FFeuille->Pages.
    const int index = FOnglets->currentIndex();
    if (index < 0 || index >= int(FFeuille->Pages.size()) || !GridPrinter())
        return;
    const platform::spread::SpreadSheet& page = *FFeuille->Pages[size_t(index)];
    // A grid made for this print alone receives the cell values; spans are not copied to it.
    TFSpread8 grid;
    grid.SetMaxCols(std::max(FFeuille->MaxCols, 1));
    grid.SetMaxRows(std::max(FFeuille->MaxRows, 1));
    for (int r = 1; r <= FFeuille->MaxRows; ++r)
        for (int c = 1; c <= FFeuille->MaxCols; ++c)
            if (page.hasData(c, r))
                grid.SetData(c, r, page.data(c, r));
    GridPrinter()(grid, windowTitle());
}

void TFeuilleBilanForm::BtnSaveAsExcelFileClick()
{
    const QString name = FNomDistrib + QStringLiteral(".xlsx");
    QString chosen = AskSaveName ? AskSaveName(name)
                                 : platform::GetSaveFileName(this, QString(), name,
                                                             QStringLiteral("Classeur Excel (*.xlsx)"));
    if (chosen.isEmpty())
        return;
    // Another suffix is kept and extended: "bilan.xls" becomes "bilan.xls.xlsx".
    if (QFileInfo(chosen).suffix().compare(QLatin1String("xlsx"), Qt::CaseInsensitive) != 0)
        chosen += QStringLiteral(".xlsx");
    QString error;
    if (!FFeuille->Enregistre(chosen, &error))
        ShowMessageEx(error.isEmpty() ? QStringLiteral("Impossible de modifier le fichier ") + chosen : error);
}

void ShowFeuilleBilan(TProjectDocument& doc, const QString& fileName, const QStringList& circuits)
{
    TFeuilleBilanForm form(doc, fileName, circuits);
    // On failure FormShow has already shown the reason, so the dialog is simply not opened.
    if (form.FormShow())
        platform::ExecDialog(form);
}

} // namespace fer
