/*
 * Builds the project node's page from the document and writes its edits back when the page closes.
 * ShowInfosAffaire loads a copy of the project record, gathers the form's lists and callbacks with
 * InfoAffContextOf, and embeds the form above a grid of complementary files. Edits of the record
 * stay in the form until CloseInfosAffaire passes them to StoreInfoAffChanges and frees the forms.
 * A logo choice does not wait for that: its callback writes the preferences when it is called.
 */
#include "projectwindow/project_info_page.h"

#include "boards/board_list.h"
#include "boards/trunking_list.h"
#include "boards/ups_list.h"
#include "catalogues/field_labels.h"
#include "catalogues/print_module.h"
#include "circuits/list_circuits.h"
#include "circuits/list_indices.h"
#include "circuits/revision_indices_form.h"
#include "controls/fspread8.h"
#include "document/backup_names.h"
#include "document/settings_file.h"
#include "document/source_data.h"
#include "helpers/country_names.h"
#include "projectwindow/mdi_child.h"
#include "records/fixed_part.h"
#include "services/folders.h"
#include "settings/complement_form.h"
#include "settings/project_info_form.h"
#include "studies/routes/list_chemins.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include <exception>

namespace fer {

namespace {

// An absent print module or a failed lookup gives an empty label, so the page can still open
// without that caption.
QString UserLabel(const QString& table, const QString& field)
{
    if (TPrintModule1* module = PrintModule1()) {
        try {
            return module->LabelOfFieldUSER(table, field, false, module->FCurrentLanguageShort);
        } catch (const std::exception&) {
        }
    }
    return QString();
}

// As with UserLabel, a failure gives an empty result instead of an exception.
QStringList UserList(const QString& table, const QString& field)
{
    if (TPrintModule1* module = PrintModule1()) {
        try {
            return PickListLines(module->ListOfFieldUSER(table, field, false, module->FCurrentLanguageShort));
        } catch (const std::exception&) {
        }
    }
    return {};
}

// Limits a count to what the record's 16-bit fields can hold: 70000 becomes 65535, where a plain
// cast would give 4464, and a negative count becomes 0.
uint16_t Count16(int n) { return uint16_t(std::clamp(n, 0, 65535)); }

} // namespace

QList<TComplementRow> ComplementaryFileRows(const QString& projectFile, const std::array<bool, 4>& included,
                                            bool sessionMEA, const std::function<bool(const QString&)>& exists)
{
    // An empty project name gives an empty base. The rows then show the bare extension, such as
    // ".bib", and only the inclusion flag can mark them present.
    const QString base = QFileInfo(projectFile).completeBaseName();
    const auto row = [&](const QString& designation, const QString& ext, int inclusion) {
        // Named as the side-file rule places it: after the file a link leads to.
        const QString side = ProjectSideFile(projectFile, ext);
        const QString file = base.isEmpty() ? ext : QFileInfo(side).fileName();
        const bool beside = !base.isEmpty() && exists && exists(side);
        // A file counts as present when it exists on disk or its flag in `included` is set. The
        // report passes -1 because it has no flag, and the test keeps that value from being used
        // as an array index.
        return TComplementRow{designation, file, beside || (inclusion >= 0 && included[size_t(inclusion)])};
    };
    QList<TComplementRow> rows{row(QStringLiteral("Bibliothèque de symboles l'affaire"), QStringLiteral(".bib"), 0),
                               row(QStringLiteral("Styles de l'affaire"), QStringLiteral(".sty"), 1),
                               row(QStringLiteral("Rapport d'exécution"), QStringLiteral(".rap"), -1),
                               row(QStringLiteral("Textes et images imprimés"), QStringLiteral(".cfg"), 2)};
    // The fifth row appears only in such a session, so callers must size by the list returned and
    // not by a fixed count.
    if (sessionMEA)
        rows << row(QStringLiteral("Ferlan Armoire"), QStringLiteral(".dev"), 3);
    return rows;
}

void LoadInfosAffaire(TMDIChild& child, TInfoAfr& rec)
{
    // The stored record is the starting point. While the document is still initializing it is
    // returned as it is; afterwards its counts are replaced by those of the live lists.
    rec = child.FInfos;
    if (child.DocState() == tsInitialize)
        return;
    rec.nbIndices = Count16(child.Indices().Count());
    rec.nbCirs = Count16(child.Circuits().Count());
    rec.nbTabs = Count16(child.Tableaux().Count());
    rec.nbKans = Count16(child.KanaPrefs().Count());
    rec.nbChems = Count16(child.Chemins().Count());
    rec.nbCirsAss = Count16(child.CircuitsAsso().Count());
    rec.nbASIs = Count16(child.AsiList().Count());
    // Without a normal source, the standard's name stored in the project's record is kept.
    if (const TSourceData* normale = child.SourceNormale())
        rec.NameNorme = normale->FData.NameNorme;
}

// Gathers what the form needs from the document. The callbacks hold a reference to `child`, so the
// context must not be used after the document is gone.
TInfoAffContext InfoAffContextOf(TMDIChild& child)
{
    TInfoAffContext c;
    c.StampsFolder = Folders().RepTampons();
    c.Prefs = child.FOptGen;
    c.Indices = child.Indices().ListeIndiceRevision().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // Positions count from 1 here, and anything outside the list gives an empty text. The split
    // keeps empty lines so that objects stay aligned with their indices: in "A", "", "C" position
    // 3 gives "C", but with the empty line dropped it would give nothing.
    c.IndexObject = [&child](const QString& index) {
        TListIndices& list = child.Indices();
        const int at = list.IndexOf(index);
        const QStringList objects = list.ListeObjetRevision().split(QStringLiteral("\r\n"));
        return at >= 1 && at <= objects.size() ? objects.at(at - 1) : QString();
    };
    c.CreateIndex = [&child](const QString& index) { return ShowRevisionIndices(child, child.Indices(), index); };
    // Starts from the document's current preferences, not from the copy in the context, so a
    // second logo choice does not undo the first. Each call is one undo step.
    c.SetLogo = [&child](TLogoKind kind, const QString& name) {
        child.BeginUndo(QStringLiteral("Préférences utilisateur"));
        TPreferencesAfr prefs = child.FOptGen;
        StoreLogo(prefs, kind, name);
        child.SetOptGen(prefs);
        child.EcritPref();
        child.EndUndo();
    };
    c.StatusList = UserList(QStringLiteral("ETD"), QStringLiteral("Status"));
    if (const auto countries = GetCountryListByName()) {
        for (int i = 0; i < countries->Count(); ++i) {
            const QString line = countries->Strings(i);
            // Cuts at the first equals sign: "AB=CD" gives the pair "AB" and "CD". A line with no
            // sign, or with nothing before it, is skipped.
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq > 0)
                c.Countries.emplace_back(line.left(eq), line.mid(eq + 1));
        }
    }
    c.CreatingVersion = CreatingVersionText(child.FAutentic);
    c.ModificationDate = InfoModificationDate(child.FileName(), child.FOriginalFileName);
    c.HistoryVisible = child.FOptGen.OptEnregAfr.SaveHistoryActive;
    c.ModifInterdite = child.GetModifInterdite();
    c.DefaultLogoCaptions = {{TLogoKind::Etude, UserLabel(QStringLiteral("PRE"), QStringLiteral("DefaultLogo"))},
                             {TLogoKind::Client, UserLabel(QStringLiteral("PRE"), QStringLiteral("DefaultLogo2"))},
                             {TLogoKind::Autres, UserLabel(QStringLiteral("PRE"), QStringLiteral("DefaultLogo3"))},
                             {TLogoKind::Plan, UserLabel(QStringLiteral("PRE"), QStringLiteral("DefaultLogo4"))}};
    return c;
}

// Writes the form's record into the project as one undo step, unless nothing changed or
// modification is forbidden. The default study office is handled afterwards, because it is read
// from FInfos and must include an edit just stored.
void StoreInfoAffChanges(TMDIChild& child, const TInfoAff& form)
{
    if (form.FModified && !child.GetModifInterdite()) {
        child.BeginUndo(QStringLiteral("Informations sur l'affaire"));
        child.FInfos = form.Infos();
        child.EcritInfosAfrProp();
        child.EndUndo();
        child.SetAffModified(true);
    }
    if (!form.ChkBx_option->isChecked())
        return;
    // The project's study office becomes the default one of new projects.
    TSettingsFile settings(TSettingsFile::DefaultFileName());
    TPreferencesAfr prefs{};
    try {
        // The whole preferences block is read before one field is changed, since the whole block
        // is written back. Going on after a failed read would overwrite the other preferences with
        // zeros.
        if (!settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof prefs), &prefs,
                              Folders().GetRepCFG()))
            return;
        prefs.OptDefValues.DefautEtude = child.FInfos.Etude;
        settings.StoreWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof prefs), &prefs);
    } catch (const std::exception&) {
        // Nothing is written when the block cannot be read.
    }
}

TProjectInfoPage::TProjectInfoPage(TMDIChild& child, QWidget& area, QObject* parent)
    : QObject(parent), FChild(child), FArea(area)
{
    // An existing layout is kept, but it must be a QVBoxLayout, because ShowInfosAffaire casts it
    // to that type and uses it unchecked.
    if (!FArea.layout()) {
        auto* layout = new QVBoxLayout(&FArea);
        layout->setContentsMargins(10, 10, 5, 10);
        layout->setSpacing(10);
    }
}

// Frees the forms without storing anything; edits are written only by CloseInfosAffaire, which
// must run first.
TProjectInfoPage::~TProjectInfoPage()
{
    delete FInfoAffFrm.data();
    delete FPanelFic.data();
    delete FInfoAPrimFrm.data();
}

void TProjectInfoPage::ShowInfosAffaire()
{
    // With a form already open the call does nothing, so edits in progress are not replaced by a
    // fresh load.
    if (FChild.DocState() == tsInitialize || FInfoAffFrm)
        return;
    TInfoAfr rec{};
    LoadInfosAffaire(FChild, rec);
    FShowInfos = true;
    // The form's pages in the client area: its page list becomes tabs, its
    // buttons are the node's leaving.
    auto* form = new TInfoAff(rec, InfoAffContextOf(FChild), &FArea);
    // Turns the dialog into a plain child widget; with its dialog flags it would open as a
    // separate window.
    form->setWindowFlags(Qt::Widget);
    form->setObjectName(QStringLiteral("InfoAffFrm"));
    if (auto* buttons = form->findChild<QDialogButtonBox*>())
        buttons->hide();
    QListWidget* pages = form->ItemsPanel();
    auto* tabs = new QTabBar(form);
    tabs->setObjectName(QStringLiteral("InfoAffTabs"));
    for (int i = 0; i < pages->count(); ++i)
        tabs->addTab(pages->item(i)->text());
    // With no row selected the list answers -1, which becomes the first tab.
    tabs->setCurrentIndex(std::max(0, pages->currentRow()));
    // The hidden list still does the page switching and the tabs only drive its row, so tabs and
    // rows must stay in the same order.
    connect(tabs, &QTabBar::currentChanged, pages, [pages](int row) { pages->setCurrentRow(row); });
    pages->hide();
    if (auto* layout = qobject_cast<QVBoxLayout*>(form->layout()))
        layout->insertWidget(1, tabs);
    FInfoAffFrm = form;

    auto* complement = new TComplementFrm(&FArea);
    complement->hide();
    // Must be set before fillComplement, which reaches the grid through this pointer.
    FInfoAPrimFrm = complement;
    auto* layout = qobject_cast<QVBoxLayout*>(FArea.layout());
    layout->addWidget(form, 1);
    // Only this panel of the complement form is used, and the form itself stays hidden. Changing
    // the parent hides a widget, hence the explicit show at the end, and the form no longer
    // deletes the panel, so it is freed separately.
    complement->PanelFic->setParent(&FArea);
    FPanelFic = complement->PanelFic;
    layout->addWidget(complement->PanelFic);
    fillComplement();
    FArea.setAutoFillBackground(true);
    QPalette pal = FArea.palette();
    // The area takes the colour of input fields while the page is open; releaseForms sets it to
    // the button colour.
    pal.setColor(QPalette::Window, pal.color(QPalette::Base));
    FArea.setPalette(pal);
    form->show();
    complement->PanelFic->show();
}

void TProjectInfoPage::fillComplement()
{
    TFSpread8* g = FInfoAPrimFrm->SpreadFichersComplementaires;
    // The flags must be given in the order that ComplementaryFileRows indexes: library, styles,
    // print texts, then the .dev file.
    const QList<TComplementRow> rows =
        ComplementaryFileRows(FChild.FileName(), {FChild.FBibInclus, FChild.FStyInclus, FChild.FCfgInclus, FChild.FDevInclus},
                              FChild.FSessionMEA != 0, [](const QString& f) { return QFileInfo::exists(f); });
    g->SetMaxRows(int32_t(rows.size()));
    const QStringList titles{QStringLiteral("Désignation"), QStringLiteral("Fichier"), QStringLiteral("Présent")};
    for (int c = 0; c < titles.size(); ++c) {
        // The grid numbers its columns and rows from 1, while the lists here start at 0.
        g->SetTitle(c + 1, titles[c]);
        g->SetCellColor(c + 1, platform::spread::SS_HEADER, -1, TColor(0x800000));
    }
    for (int r = 0; r < rows.size(); ++r) {
        g->SetData(1, r + 1, rows[r].designation);
        g->SetData(2, r + 1, rows[r].file);
        g->SetData(3, r + 1, rows[r].present ? QStringLiteral("Oui") : QStringLiteral("Non"));
    }
    // Each column as wide as its texts (the grid is not laid out yet).
    const QFontMetrics metrics(g->FontCells());
    const QFontMetrics headerMetrics(g->FontHeaders());
    for (int c = 0; c < titles.size(); ++c) {
        int width = headerMetrics.horizontalAdvance(titles[c]);
        for (const TComplementRow& row : rows) {
            const QString text = c == 0 ? row.designation : c == 1 ? row.file : QStringLiteral("Non");
            width = std::max(width, metrics.horizontalAdvance(text));
        }
        // Adds 16 pixels to the widest text and stops at 32767, the largest width that fits the
        // 16-bit parameter.
        g->SetColWidthInPixels(c + 1, int16_t(std::min(width + 16, 32767)));
    }
    // Tall enough for every row: the grid shows no scroll bar.
    FInfoAPrimFrm->PanelFic->setFixedHeight(int(rows.size() + 1) * (metrics.height() + 8) + 4);
}

void TProjectInfoPage::CloseInfosAffaire()
{
    // The forms are freed and the area's colour given back on every path.
    struct TRelease {
        TProjectInfoPage& page;
        ~TRelease() { page.releaseForms(); }
    } release{*this};
    // Without a form there is nothing to store, but the release still runs on this return.
    if (!FInfoAffFrm)
        return;
    if (FInfoAffFrm->FModified)
        FChild.SetAffModified(true);
    // Reads the form, so it has to come before the release, which the local object's destructor
    // performs at the end of the scope.
    StoreInfoAffChanges(FChild, *FInfoAffFrm);
}

// Can run with nothing open, since deleting a null pointer has no effect. ShowInfosAffaire relies
// on FInfoAffFrm reading null after this; otherwise the page could not be opened again.
void TProjectInfoPage::releaseForms()
{
    delete FInfoAffFrm.data();
    delete FPanelFic.data();
    delete FInfoAPrimFrm.data();
    QPalette pal = FArea.palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    FArea.setPalette(pal);
    // Cleared last, so that a save no longer tries to store and rebuild a page that is closed.
    FShowInfos = false;
}

} // namespace fer
