#pragma once
// The state rules of the window "Exportation graphique" without its widgets:
// which dossier or document, which distributions, which pages, the document
// parameters and the output (folder, prefix, format, and for DXF drawings the
// file split and the folio arrangement). OK writes the working parameters and
// the list of distributions to export, or refuses with its message.
#include "records/opt_export_graph.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>

namespace fer {

// A node of "Dossiers et documents": a dossier (its "*" variant first when it
// holds models of the project) or a document model.
struct TExportDocNode {
    bool Dossier = false;
    int Id = 0;
    QString Text;
    int ModelType = 0;
};

// A node of "Distributions à exporter": a supply (a root, never checked) or a
// distribution under it; Parent is the index of the node above, -1 for a root.
struct TExportDistNode {
    QString Text;
    bool Supply = false;
    int Parent = -1;
    bool Checked = false;
};

// How the DXF files are split.
enum TExportDxfFiles { dxfParFolio, dxfParDistribution, dxfUnSeulFichier };

class TExportGraphModel {
public:
    // What FirstInit needs of the project and the program.
    struct TInit {
        TOptExportGraph Options;
        QStringList DistToPrint;
        QVector<TExportDistNode> Distributions;
        QVector<TExportDocNode> Documents;
        QStringList Languages;
        QString PrintLanguage;
        QString ProjectsFolder;
        bool UseProjectsFolder = false;
        QString CurrentFolder;
        QString TemporaryFolder;
        QDate Today = QDate::currentDate();
        // The arrangement kept from the last export.
        int NbCols = -1;
    };
    void FirstInit(const TInit& init);

    // ---- the controls' state
    TOptExportGraph ParamExp;
    bool Toutes = true;
    QVector<TExportDistNode> Distributions;
    QVector<TExportDocNode> Documents;
    int SelectedDocument = -1;
    QStringList Languages;
    int Language = 0;
    QDate Date;
    QString NumeroPlan;
    bool PageGarde = false, ListeFolios = false;
    bool CoverBoxesEnabled = true;
    QString Folder;
    QString Prefix;
    // 0 "Métafichiers (*.wmf)", 1 "Métafichiers évolués (*.emf)", 2 and above
    // the DXF versions (AutocadVers: the index less one).
    int FormatIndex = 0;
    bool ToutesPages = true;
    QString PagesText;
    TExportDxfFiles DxfFiles = dxfParFolio;
    bool Empiles = false;
    int NbCols = -1;

    static QStringList FormatNames();

    // ---- interlocks
    void SelectDocument(int index);
    // A click on a distribution node: its whole subtree, or the node alone with Shift.
    // A supply node is never checked.
    void ClickDistribution(int index, bool checked, bool shift = false);
    // The page edit: only digits, "-" and ";" are typed; a text selects "Pages sélectionnées".
    static bool AcceptedPageKey(QChar c);
    void SetPagesText(const QString& text);
    void ChooseAllPages();
    void ChooseSelectedPages();
    bool DxfGroupVisible() const { return FormatIndex >= 2; }
    bool PresentationEnabled() const { return DxfFiles != dxfParFolio; }
    bool ArrangementEnabled() const { return PresentationEnabled() && !Empiles; }
    // The folio arrangement chosen in "Disposition des folios": 0 optimised, 1 one row, 2 columns.
    static int ArrangementFromChoice(int choice, int columns);
    static int ChoiceOfArrangement(int nbCols);

    // OK: false with the message when the dialog stays open. On success
    // ParamExp holds the parameters and DistToExport the distributions.
    bool Ok(QString* message);
    QStringList DistToExport;

private:
    void coverBoxesFollowSelection();
    TOptPrintAfr m_projectPrint{};
};

} // namespace fer
