/*
 * Turns saved export options into the state the window shows, and that state back into options.
 * FirstInit has to run first: it copies the saved options to ParamExp, then derives the selection,
 * folder, format, pages and DXF settings from them. After that the interlock methods keep
 * dependent settings in step as the user makes choices. Ok checks the selection and the page text,
 * then writes the state to ParamExp and DistToExport; a refusal leaves both as they were.
 */
#include "settings/export_graph_model.h"

#include "helpers/page_list.h"
#include "platform/rtl/date_time.h"

#include <QDir>

namespace fer {

// The position in this list is FormatIndex, so a change of order changes what saved options mean.
// FirstInit turns AutocadVers 8 into index 9, Autocad 2000, and Ok turns 9 back into 8; a version
// beyond the list is held at the last entry.
QStringList TExportGraphModel::FormatNames()
{
    // The DXF formats in the order of their AutoCAD version codes (the
    // format index less one), R14 first as the one chosen by default.
    return {QStringLiteral("Métafichiers (*.wmf)"),    QStringLiteral("Métafichiers évolués (*.emf)"),
            QStringLiteral("Autocad R14 DXF (*.dxf)"), QStringLiteral("Autocad R13 DXF (*.dxf)"),
            QStringLiteral("Autocad R12 DXF (*.dxf)"), QStringLiteral("Autocad R11 DXF (*.dxf)"),
            QStringLiteral("Autocad R10 DXF (*.dxf)"), QStringLiteral("Autocad R9 DXF (*.dxf)"),
            QStringLiteral("Autocad 2.6 DXF (*.dxf)"), QStringLiteral("Autocad 2000 DXF (*.dxf)"),
            QStringLiteral("Autocad 2004 DXF (*.dxf)"), QStringLiteral("Autocad 2007 DXF (*.dxf)")};
}

void TExportGraphModel::FirstInit(const TInit& init)
{
    // 1. The working parameters; all distributions when none is listed.
    ParamExp = init.Options;
    // Kept apart from ParamExp, which Ok overwrites, so that coverBoxesFollowSelection can return
    // to the project's own cover settings.
    m_projectPrint = init.Options.OptPrint;
    if (init.DistToPrint.isEmpty())
        ParamExp.OptPrint.bDistri_Toutes = true;
    Toutes = bool(ParamExp.OptPrint.bDistri_Toutes);
    // 2. The distributions, checked when listed.
    Distributions = init.Distributions;
    // The text is the only link to the saved list, so two nodes with the same text are both
    // checked.
    for (TExportDistNode& n : Distributions)
        n.Checked = !n.Supply && init.DistToPrint.contains(n.Text);
    // 3. Language, date, plan number.
    Languages = init.Languages;
    Language = std::max(0, int(Languages.indexOf(init.PrintLanguage)));
    Date = init.Today;
    NumeroPlan = ParamExp.OptPrint.NumeroPlan.text().left(20);
    // 4. Dossiers and documents: the node of the saved kind and id, else the first.
    Documents = init.Documents;
    SelectedDocument = Documents.isEmpty() ? -1 : 0;
    const bool dossier = ParamExp.OptPrint.TypeDoc == 2;
    for (int i = 0; i < Documents.size(); ++i)
        if (Documents[i].Dossier == dossier && Documents[i].Id == ParamExp.OptPrint.IDDoc) {
            SelectedDocument = i;
            break;
        }
    // 5. The output folder.
    Folder = ParamExp.OptExport.ExpFolder;
    // A saved folder wins. Without one the current folder serves, unless the projects folder is
    // asked for or the current folder is the temporary one; "C:/Temp/" and "c:/temp" count as the
    // same here.
    if (Folder.isEmpty()) {
        if (init.UseProjectsFolder)
            Folder = init.ProjectsFolder;
        else if (!init.TemporaryFolder.isEmpty() &&
                 QDir::cleanPath(init.CurrentFolder).compare(QDir::cleanPath(init.TemporaryFolder),
                                                             Qt::CaseInsensitive) == 0)
            Folder = init.ProjectsFolder;
        else
            Folder = init.CurrentFolder;
    }
    Prefix = ParamExp.OptExport.ExpPrefix;
    // 6. The format.
    FormatIndex = ParamExp.OptExport.ExpType < eg_DXF
                      ? int(ParamExp.OptExport.ExpType)
                      : std::min(1 + std::max(1, int(ParamExp.OptExport.AutocadVers)), int(FormatNames().size()) - 1);
    // 7. The pages and the DXF options.
    ToutesPages = ParamExp.OptExport.Etendue_Toute;
    PagesText = ParamExp.OptExport.Pages;
    DxfFiles = ParamExp.OptExport.UnSeulFichier ? dxfUnSeulFichier
               : ParamExp.OptPrint.DossierParTableau ? dxfParDistribution
                                                      : dxfParFolio;
    Empiles = ParamExp.OptExport.DXFPresentation == p_Empilee;
    NbCols = init.NbCols;
    coverBoxesFollowSelection();
}

// Each selection resets both boxes: choosing a document again brings back the project's values,
// not what the user last ticked. With no selection (-1) the boxes behave as for a document.
void TExportGraphModel::coverBoxesFollowSelection()
{
    const bool dossier = SelectedDocument >= 0 && Documents[SelectedDocument].Dossier;
    CoverBoxesEnabled = !dossier;
    if (dossier) {
        PageGarde = ListeFolios = false;
    } else {
        PageGarde = bool(m_projectPrint.PageGarde);
        ListeFolios = bool(m_projectPrint.ListeFolios);
    }
}

void TExportGraphModel::SelectDocument(int index)
{
    if (index < -1 || index >= Documents.size())
        return;
    SelectedDocument = index;
    coverBoxesFollowSelection();
}

void TExportGraphModel::ClickDistribution(int index, bool checked, bool shift)
{
    if (index < 0 || index >= Distributions.size() || Distributions[index].Supply)
        return;
    Distributions[index].Checked = checked;
    if (!shift) {
        // The whole subtree follows.
        for (int i = 0; i < Distributions.size(); ++i) {
            // Climbs from node i towards its root looking for the clicked node. With 0 a supply, 1
            // under 0 and 2 under 1, a click on 1 also sets 2. Parent chains must end at -1, or
            // the climb would not stop.
            for (int p = Distributions[i].Parent; p >= 0; p = Distributions[p].Parent)
                if (p == index) {
                    if (!Distributions[i].Supply)
                        Distributions[i].Checked = checked;
                    break;
                }
        }
    }
    if (checked)
        Toutes = false;
}

bool TExportGraphModel::AcceptedPageKey(QChar c) { return c.isDigit() || c == u'-' || c == u';' || c == u'\b'; }

void TExportGraphModel::SetPagesText(const QString& text)
{
    PagesText = text;
    ToutesPages = text.isEmpty();
}

void TExportGraphModel::ChooseAllPages()
{
    ToutesPages = true;
    PagesText.clear();
}

// The text is left as it is, so an empty one can reach ValidPageList in Ok.
void TExportGraphModel::ChooseSelectedPages() { ToutesPages = false; }

int TExportGraphModel::ArrangementFromChoice(int choice, int columns)
{
    if (choice == 0)
        return -1;
    if (choice == 1)
        return 0;
    // At least 1, because 0 already stands for one row.
    return std::max(1, columns);
}

// Reverse of ArrangementFromChoice: -1, 0 and 3 give 0, 1 and 2.
int TExportGraphModel::ChoiceOfArrangement(int nbCols) { return nbCols < 0 ? 0 : nbCols == 0 ? 1 : 2; }

bool TExportGraphModel::Ok(QString* message)
{
    // 1. A model must be chosen.
    if (SelectedDocument < 0 || SelectedDocument >= Documents.size()) {
        if (message)
            *message = QStringLiteral("Vous devez sélectionner un modèle d'exportation");
        return false;
    }
    // 4. The page text (checked before anything is taken, so that a refusal changes nothing).
    QString pages = PagesText;
    // Works on a copy: "1-3; 7" is checked and stored as "1-3;7", while PagesText keeps its space.
    pages.remove(QLatin1Char(' '));
    if (!ToutesPages && !ValidPageList(pages)) {
        if (message)
            *message = InvalidPageListMessage();
        return false;
    }
    // 2. The parameters.
    const TExportDocNode& node = Documents[SelectedDocument];
    TOptPrintAfr& p = ParamExp.OptPrint;
    p.bDistri_Toutes = Toutes;
    p.DossierParTableau = DxfFiles == dxfParDistribution;
    p.NumeroPlan.setText(NumeroPlan.left(20));
    p.DateDoc = platform::QDateToDateTime(Date);
    p.PageGarde = PageGarde;
    p.ListeFolios = ListeFolios;
    p.TypeDoc = node.Dossier ? 2 : 1;
    p.IDDoc = node.Id;
    p.ModeFolioActif = node.Text.startsWith(QLatin1Char('*'));
    TOptExpGrf& e = ParamExp.OptExport;
    // Stored with a final slash, "D:/Out" as "D:/Out/"; an empty folder stays empty instead of
    // becoming the root.
    e.ExpFolder = Folder.isEmpty() || Folder.endsWith(QLatin1Char('/')) ? Folder : Folder + QLatin1Char('/');
    e.ExpPrefix = Prefix;
    e.ExpType = FormatIndex <= 0 ? eg_WMF : FormatIndex == 1 ? eg_EMF : eg_DXF;
    e.AutocadVers = uint8_t(FormatIndex >= 2 ? FormatIndex - 1 : 0);
    e.Etendue_Toute = ToutesPages;
    e.Pages = pages;
    e.UnSeulFichier = DxfFiles == dxfUnSeulFichier;
    e.DXFPresentation = Empiles ? p_Empilee : p_Etalee;
    e.NombreCols = NbCols;
    // 3. The distributions, once each, in tree order.
    DistToExport.clear();
    // With Toutes the list stays empty, the same convention FirstInit follows when it reads
    // DistToPrint.
    if (!Toutes)
        for (const TExportDistNode& n : Distributions)
            if (n.Checked && !n.Supply && !DistToExport.contains(n.Text))
                DistToExport << n.Text;
    return true;
}

} // namespace fer
