// The page setup dialog's view of the project being printed and the choices
// it stores back into the project.
#include "mainwindow/main_window.h"

#include "catalogues/print_languages.h"
#include "catalogues/print_module.h"
#include "circuits/list_indices.h"
#include "mainwindow/languages.h"
#include "print/documents/document_model.h"
#include "print/documents/page_setup_form.h"
#include "projectwindow/distribution_tree.h"
#include "projectwindow/mdi_child.h"
#include "projectwindow/print_selection_tree.h"
#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "records/rec_indice.h"
#include "services/app_language.h"

#include <QFontMetrics>
#include <QGuiApplication>

namespace fer {

namespace {

// The sides of a supply (IsOnSourceSide's masks).
constexpr int kNormalSupplySide = 6;
// The two masks overlap: 6 is 4 + 2 and 12 is 8 + 4, so both contain 4.
constexpr int kBackupSupplySide = 12;

// Appends one branch to nodes: the supply's mark at depth 0, then the distributions on its side in
// the tree's order.
void addSupply(TMDIChild& child, const std::vector<TDistribNode>& tree, const QString& mark, int side,
               QVector<TDistPrintNode>& nodes)
{
    nodes << TDistPrintNode{mark, 0, false};
    // Depth of the last node added. With tree depths 0, 1, 2 and the middle one skipped, the first
    // gets min(1, 1) = 1 and the third min(3, 2) = 2, so no level is jumped.
    int last = 0;
    for (const TDistribNode& n : tree) {
        if (!TMainFerlan5::IsOnSourceSide(child, n.name, side))
            continue;
        // A distribution whose feeder is on the other side hangs one level lower than the last.
        const int depth = std::min(n.depth + 1, last + 1);
        nodes << TDistPrintNode{n.name, depth, false};
        last = depth;
    }
}

// The distributions by the diagram under each supply.
QVector<TDistPrintNode> schemaNodes(TMDIChild& child)
{
    QVector<TDistPrintNode> nodes;
    // Built once and walked for each supply; a distribution that passes both side tests appears
    // under both.
    const std::vector<TDistribNode> tree = BuildDistributionTree(child);
    // Without a normal supply the branch is still added, under an empty mark.
    const QString normal = child.FNormale ? child.FNormale->FData.Repere.text() : QString();
    addSupply(child, tree, normal, kNormalSupplySide, nodes);
    if (child.SecoursExiste() && child.FSecours)
        addSupply(child, tree, child.FSecours->FData.Repere.text(), kBackupSupplySide, nodes);
    return nodes;
}

// The order the distribution tree was last left in, for the next opening.
TTriNodes s_printTreeMode = TTriNodes::tnSchema;
// Both values belong to the program's run and not to a project: StorePageSetupChoices writes them
// and FillPageSetupProject hands them to the next project opened.
TTriSens s_printTreeSens = TTriSens::tsAscending;

} // namespace

// Copies the project's print choices and the lists to choose from into the dialog's record;
// nothing is written to the project here. StorePageSetupChoices is the way back.
void TMainFerlan5::FillPageSetupProject(TMDIChild& child, TPageSetupProject& project)
{
    project.params = child.GetParamImp();
    project.startPage = child.FPrintStartPageNum;
    project.distributions = schemaNodes(child);
    if (child.SecoursExiste() && child.FSecours)
        project.backupMark = child.FSecours->FData.Repere.text();
    // The function holds a reference to the project, so it must not be called after the project is
    // gone. In tnSchema mode the sort direction plays no part.
    project.distributionsInOrder = [&child](TTriNodes mode, TTriSens sens) {
        return mode == TTriNodes::tnSchema ? schemaNodes(child) : PrintSelectionNodes(child, mode, sens);
    };
    project.sortMode = s_printTreeMode;
    project.sortSens = s_printTreeSens;
    project.toPrint = child.ListDistToPrint;
    project.toPrintSecours = child.ListDistToPrintSecours;
    project.boards = child.Tableaux().Count();
    project.busbarTrunkings = child.KanaPrefs().Count();
    TModelListSettings settings;
    settings.SelectiviteVisible = m_settings.SelectiviteVisible;
    settings.CoordinationVisible = m_settings.CoordinationVisible;
    settings.PertesJouleActif = bool(child.FOptCalc.OptPertesJoule.IsPJActiver);
    TPrintModule1* module = PrintModule1();
    // Without the print module the program's own language is used.
    project.folders.language = module ? module->FCurrentLanguageShort : AppLanguage;
    project.folders.acceptedCodes = GetDocModelTypes(&child);
    project.folders.excludedTypes = GetModelTypesList(settings);
    // Needs project.params, filled at the top, for the project's print language.
    project.languages = PrintLanguages(project.params.LangueImp);
    project.creationDate = child.FInfos.DateCreation;
    TRecIndice last{};
    // The count serves as the number of the last revision: with three revisions, record 3 is read.
    // With none, or when the read fails, lastRevisionDate is left untouched.
    if (child.Indices().Count() > 0 && child.LitIndice(child.Indices().Count(), last))
        project.lastRevisionDate = last.Data.Date;
}

// The list returned is never empty: without an open translation database, or when reading it
// throws or finds nothing, it holds the program's current language alone.
QList<TPrintLanguage> TMainFerlan5::PrintLanguages(int32_t current)
{
    QList<TPrintLanguage> languages;
    TPrintModule1* module = PrintModule1();
    if (module && module->TranslateDataBase.isOpen()) {
        TLanguageNaming naming;
        naming.nameOf = [](int lcid) { return LanguageNameFromID(lcid); };
        const QFontMetrics metrics(QGuiApplication::font());
        // The metrics are captured by value, so the function owns what it measures with.
        naming.textWidth = [metrics](const QString& s) { return metrics.horizontalAdvance(s); };
        naming.currentLcid = FCurrentLCID;
        try {
            if (const auto list =
                    GetFieldListLanguages(module->TranslateDataBase, module->LanguagesTable(), current, naming))
                languages = list->languages;
        } catch (const std::exception&) {
        }
    }
    if (languages.isEmpty())
        languages << TPrintLanguage{LanguageNameFromID(FCurrentLCID), FCurrentLCID};
    return languages;
}

// Only the modified mark depends on result.modified; the choices themselves are stored in every
// case.
void TMainFerlan5::StorePageSetupChoices(TMDIChild& child, const TPageSetupResult& result)
{
    if (result.modified)
        child.SetAffModified(true);
    child.SetParamImp(result.params);
    child.FPrintStartPageNum = result.startPage;
    child.ListDistToPrint = result.lists.all;
    child.ListDistToPrintSecours = result.lists.secours;
    // Kept outside the project, so the order also applies to the next project whose page setup is
    // opened.
    s_printTreeMode = result.sortMode;
    s_printTreeSens = result.sortSens;
}

} // namespace fer
