// The main window's "Fichiers constructeurs" command: the catalogue files of
// the target project (or of new projects) in their dialog, carried over to
// the project's devices, checked against the project's country, and kept as
// defaults when asked.
#include "mainwindow/main_window.h"

#include "calcrules/manufacturer_files.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/catalogue_header.h"
#include "catalogues/classe_conso.h"
#include "catalogues/fer_cables.h"
#include "catalogues/fic_const.h"
#include "catalogues/manufacturer_names.h"
#include "catalogues/print_module.h"
#include "document/settings_file.h"
#include "document/source_data.h"
#include "helpers/message_dialogs.h"
#include "mainwindow/catalogue_files_command.h"
#include "mainwindow/main_settings_stores.h"
#include "mainwindow/options_command.h"
#include "platform/rtl/ini_file.h"
#include "projectwindow/catalogue_apply.h"
#include "projectwindow/catalogue_files_host.h"
#include "projectwindow/mdi_child.h"
#include "records/fixed_part.h"
#include "records/source_catalogue_records.h"
#include "services/folders.h"
#include "services/standards_lists.h"
#include "settings/catalogue_files_dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QPointer>
#include <QVBoxLayout>
#include <QRegularExpression>
#include <cstring>

namespace fer {

// Gathers what the catalogue-files dialog offers, opens it and applies its choices.
// beginCatalogueFiles builds a run holding the options, scope, preferences and dialog, and
// endCatalogueFiles compares the dialog's state with that run and stores the result. The command
// does both around a modal Execute, while the information panel keeps the run between its Show and
// Close hooks. With a project the choices go into that project, and into the settings file only on
// request; without one they become the defaults in the settings file.
TCatalogueChoices CatalogueChoicesOf(const TFicConst* files, int kind)
{
    TCatalogueChoices c;
    const TStringListConst* list = files ? files->GetFilesOfTypeEx(kind) : nullptr;
    if (!list)
        return c;
    for (int i = 0; i < list->Count(); ++i) {
        const THeaderFicConst* header = list->Objects(i);
        c.manufacturers << list->Strings(i);
        c.files << (header ? header->FileName : QString());
    }
    return c;
}

namespace {

// Cuts a text at line ends and tabs, trims the pieces and drops the blank ones. For example
// "A\r\nB\t\t C" gives A, B and C.
QStringList NonEmptyLines(const QString& text)
{
    QStringList lines;
    for (const QString& line : QString(text).replace(QLatin1String("\r\n"), QLatin1String("\n")).split(QRegularExpression(QStringLiteral("[\r\n\t]"))))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

} // namespace

// The names keep the order of the records in the file. A count of zero or less gives an empty
// list.
QStringList TransformerCataloguesOf(const QString& file)
{
    TEnTeteDis header;
    QByteArray records;
    const int count =
        LitEnTeteFichierConst(Folders().RepBase() + file, int(sizeof(TTypTR)), 1000, header, records);
    QStringList names;
    for (int i = 0; i < count; ++i) {
        TTypTR tr;
        // Records lie end to end in the byte array, so record 2 starts at 2 * sizeof tr. Copying
        // them out avoids reading a record at an unaligned address, and the qsizetype product
        // cannot overflow an int.
        std::memcpy(static_cast<void*>(&tr), records.constData() + qsizetype(i) * qsizetype(sizeof tr), sizeof tr);
        names << tr.Catalogue.text().trimmed();
    }
    return names;
}

TFicConstLists CatalogueListsOf(const TProjectDocument* doc)
{
    TFicConstLists lists;
    // Each source is read in its own try block, so one that throws a standard exception does not
    // stop the lists after it from being filled.
    try {
        const QStringList codes = NonEmptyLines(TFerCables::GetConstructeurs(doc));
        // Codes are sent for translation one per line and matched with the names by position. With
        // three codes and two names, the third maker is shown under its code.
        const QStringList names = NonEmptyLines(TranslateManufacturerNames(doc, codes.join(QLatin1Char('\n'))));
        for (int i = 0; i < codes.size(); ++i)
            lists.cableMakers.push_back({codes.at(i), i < names.size() ? names.at(i) : codes.at(i)});
    } catch (const std::exception&) {
    }
    // The dialog calls this later, whenever it needs the families of a maker, so doc must stay
    // alive as long as the lists are in use. An empty code stands for the current default maker.
    lists.cableFamilies = [doc](const QString& code) {
        try {
            return NonEmptyLines(TFerCables::GetDefaultListeFamille(doc, code.isEmpty() ? CodeFabricantCableDefaut() : code));
        } catch (const std::exception&) {
            return QStringList();
        }
    };
    lists.transformerCatalogues = TransformerCataloguesOf;
    try {
        if (TPrintModule1* module = PrintModule1())
            lists.upsCatalogues = NonEmptyLines(module->ListeCataloguesASI());
    } catch (const std::exception&) {
    }
    try {
        lists.consumptionClassSets = NonEmptyLines(TClasseConso().ListeOfClConsoFileName(doc));
    } catch (const std::exception&) {
    }
    return lists;
}

void TMainFerlan5::setUpCatalogueFilesCommands()
{
    m_commandHandlers.insert(QStringLiteral("ActOutilConstructeurs"),
                             [this](TMDIChild* target) { ActOutilConstructeursExecute(target); });
}

// One run of the catalogue-files dialog: what it was opened with, kept until
// its choices are applied (at once for the command, when the information
// node is left for the panel).
struct TCatalogueFilesRun {
    // Stays as it was at opening: the end of the run compares the chosen names with it to tell
    // whether the files changed.
    TOptCalcul options;
    TFicConstScope scope;
    // Read at opening, then updated by CommitPreferences once the dialog is accepted.
    TPreferencesAfr prefs{};
    // Declared last, so it is destroyed before the values it was opened with.
    std::unique_ptr<TFicConstructeursFrm> dialog;
};

namespace {

// The panel of the information group: the dialog embedded in the project
// window, its buttons hidden (leaving the node is its OK).
class TCatalogueFilesPanel : public QWidget {
public:
    TCatalogueFilesPanel(std::unique_ptr<TCatalogueFilesRun> run, QWidget& area)
        : QWidget(&area), Run(std::move(run))
    {
        setObjectName(QStringLiteral("PnlFicConstructeurs"));
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(20, 20, 20, 20);
        TFicConstructeursFrm& dialog = *Run->dialog;
        // The Qt::Widget flag turns the dialog from a window into a plain child. Changing the
        // parent hides a widget, hence the show() once it is in the layout.
        dialog.setParent(this, Qt::Widget);
        for (QDialogButtonBox* buttons : dialog.findChildren<QDialogButtonBox*>())
            buttons->hide();
        layout->addWidget(&dialog);
        dialog.show();
        // The area may have no layout; the panel is then its child all the same, but nothing sizes
        // it.
        if (area.layout())
            area.layout()->addWidget(this);
    }
    // Owns the dialog although the dialog is also a Qt child of the panel. Members are destroyed
    // before QWidget deletes its children, and the dialog leaves the child list as it dies, so it
    // is freed once.
    std::unique_ptr<TCatalogueFilesRun> Run;
};

} // namespace

void TMainFerlan5::ActOutilConstructeursExecute(TMDIChild* target)
{
    std::unique_ptr<TCatalogueFilesRun> run = beginCatalogueFiles(target);
    const bool ok = run->dialog->Execute();
    // Called after a cancel too, because the recent lists are kept in both cases.
    endCatalogueFiles(*run, target, ok);
}

void TMainFerlan5::setUpCatalogueFilesPanel()
{
    TCatalogueFilesPanelHost& host = CatalogueFilesPanelHost();
    // The hooks live in a shared host and can outlast this window. The QPointer turns null when
    // the window is destroyed: Show then returns no panel and Close only frees the one it gets.
    const QPointer<TMainFerlan5> main(this);
    host.Show = [main](TMDIChild& doc, QWidget& area) -> QWidget* {
        if (!main)
            return nullptr;
        return new TCatalogueFilesPanel(main->beginCatalogueFiles(&doc), area);
    };
    host.Close = [main](TMDIChild& doc, QWidget* panel) {
        // Takes ownership first, so the panel is freed on each way out. The static cast needs a
        // panel made by Show.
        std::unique_ptr<TCatalogueFilesPanel> owned(static_cast<TCatalogueFilesPanel*>(panel));
        if (!main || !owned || !owned->Run)
            return;
        // The dialog goes back into its own window before it is applied and freed.
        owned->Run->dialog->hide();
        owned->Run->dialog->setParent(nullptr, Qt::Dialog);
        // Leaving the node counts as OK. For a project that may not be modified, the whole end
        // step is skipped, recent lists included.
        if (!doc.GetModifInterdite())
            main->endCatalogueFiles(*owned->Run, &doc, true);
    };
}

std::unique_ptr<TCatalogueFilesRun> TMainFerlan5::beginCatalogueFiles(TMDIChild* target)
{
    auto run = std::make_unique<TCatalogueFilesRun>();
    TSettingsFile settings(TSettingsFile::DefaultFileName());
    TOptCalcul& options = run->options;
    options = WorkingCalcOptions(target, settings);

    TFicConstScope& scope = run->scope;
    scope.absentProtections = GetProtMasqueFromDat(FichiersConstructeurs());
    // The work-library databases are offered with the maker's costing
    // product, which is never present here.
    scope.workLibraries = false;
    if (target) {
        scope.codeNorme = target->FRecCan.DefVar.CODE_NORME;
        // A zero frequency means direct current only when a standard is named. With NORME empty
        // and NrmFrequence 0, the result is false.
        scope.isDC = !target->FRecCan.DefVar.NORME.text().isEmpty() && target->FRecCan.DefVar.NrmFrequence == 0;
        if (target->DocState() != tsCreateNew) {
            // Nature 1 fills the transformer fields and nature 2 the generator file; other natures
            // and a null source leave the scope alone.
            auto supply = [&scope](const TSourceData* s) {
                if (!s)
                    return;
                if (s->FData.NatSource == 1) {
                    scope.transformerFile = s->FData.FichierSource.text();
                    scope.transformerCatalogue = s->FData.CatalogueTransfo.text();
                } else if (s->FData.NatSource == 2) {
                    scope.generatorFile = s->FData.FichierSource.text();
                }
            };
            const TSourceData* secours = target->SecoursExiste() ? target->SourceSecours() : nullptr;
            // The backup source counts only beside a normal source of another nature, so the two
            // never fill the same fields. With normal 1 and backup 2 both files are set; with 1
            // and 1 only the normal source's are.
            if (secours && target->SourceNormale() &&
                secours->FData.NatSource != target->SourceNormale()->FData.NatSource)
                supply(secours);
            supply(target->SourceNormale());
        }
    } else if (GestNormes()) {
        scope.codeNorme = GestNormes()->GetCodeNorme();
    }
    TFicConst* files = FichiersConstructeurs();
    // The default cable manufacturer and family: the project's preferences,
    // else the settings file's.
    TPreferencesAfr& prefs = run->prefs;
    if (target)
        prefs = target->FOptGen;
    else
        settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof prefs), &prefs);
    QWidget* owner = target ? qobject_cast<QWidget*>(target->parent()) : this;
    TFicConstLists lists = CatalogueListsOf(target);
    // A name with no stored list still gets an entry, an empty one.
    for (const QString& name : RecentCatalogueListNames())
        lists.recent.insert(name, m_settings.RecentLists.value(name));
    // The choices are looked up through files each time the dialog asks, so the catalogue files
    // object must not be replaced while the dialog exists. A project's parent that is not a widget
    // gives way to the main window as owner.
    run->dialog = std::make_unique<TFicConstructeursFrm>(
        options.NameCons, scope, target != nullptr, target && target->GetModifInterdite(),
        [files](int kind) { return CatalogueChoicesOf(files, kind); }, lists, prefs.OptDefValues,
        owner ? owner : this);
    run->dialog->SetCatalogueFiles(files);
    return run;
}

void TMainFerlan5::endCatalogueFiles(TCatalogueFilesRun& run, TMDIChild* target, bool ok)
{
    TSettingsFile settings(TSettingsFile::DefaultFileName());
    const TOptCalcul& options = run.options;
    const TFicConstScope& scope = run.scope;
    TPreferencesAfr& prefs = run.prefs;
    TFicConstructeursFrm& dialog = *run.dialog;
    TFicConst* files = FichiersConstructeurs();
    // The recent lists as the dialog leaves them (converted or cleared while
    // it was open; each row's latest added at OK), kept with the settings.
    if (ok)
        dialog.Model().MemoriserMRU();
    const QMap<QString, QStringList>& recent = dialog.Model().MainRecentLists();
    // Merged key by key: stored lists the dialog does not know stay as they are.
    for (auto it = recent.cbegin(); it != recent.cend(); ++it)
        m_settings.RecentLists.insert(it.key(), it.value());
    try {
        if (m_stores)
            m_stores->SaveAll();
    } catch (...) {
        // The lists stay in memory and are written at the next save.
    }
    if (!ok)
        return;
    // Must come before the preferences are stored below, as it writes the dialog's choices into
    // them. The callback answers class 0 when the search throws.
    dialog.Model().CommitPreferences(prefs.OptDefValues, [target](const QString& code, const QString& family) {
        try {
            return TFerCables::FindFirstClasseOf(target, code, family);
        } catch (const std::exception&) {
            return uint8_t(0);
        }
    });
    const bool makerChanged = dialog.Model().DefautConstructeurCableChanged();
    const bool familyChanged = dialog.Model().DefautCableChanged();
    // The cable manufacturer chosen last becomes the program's current one.
    const QString currentMaker = dialog.Model().FabricantCableCourant();
    // Codes that differ only in case are the same maker, and an empty code leaves the current one
    // in place.
    if (!currentMaker.isEmpty() && currentMaker.compare(CodeFabricantCableDefaut(), Qt::CaseInsensitive) != 0)
        SetCodeFabricantCableDefaut(currentMaker);
    const TNameCons chosenNames = dialog.NameCons();
    // Compares the two records byte by byte, so one differing byte counts as a change of files.
    const bool filesChanged = std::memcmp(&chosenNames, &options.NameCons, sizeof chosenNames) != 0;
    // A copy, so that only the names change and run.options keeps its opening state.
    TOptCalcul chosen = options;
    chosen.NameCons = chosenNames;
    if (target) {
        // The closure stores the choices in the project, then writes them with EcritConfig, which
        // must come last. It holds references to local variables and is valid only during this
        // call. The general options are replaced only if the default maker or family changed.
        ParFicProc(*target, chosen, makerChanged, familyChanged, scope.absentProtections, {},
                   [target, &chosen, &prefs, makerChanged, familyChanged] {
                       target->SetOptCalc(chosen);
                       if (makerChanged || familyChanged)
                           target->SetOptGen(prefs);
                       target->EcritConfig();
                   });
        // The catalogues against the project's country.
        const QString pays = target->FInfos.LocAffaire.Pays.text();
        // An existing project reopened in the dialog with no change of files is not checked again;
        // a new one is checked even with its files unchanged. Without a country there is nothing
        // to check against.
        if ((filesChanged || target->DocState() == tsCreateNew) && !pays.isEmpty()) {
            const platform::TIniFile countries(Folders().GetRepCFG() + QStringLiteral("Countries.ini"), false);
            QStringList lines;
            const bool conform = dialog.Model().ControlePaysCatalogue(
                pays, &countries,
                [files](int kind, const QString& file) -> const TEnTeteDis* {
                    // Gives null when the kind has no list or the short name is not in it.
                    // Otherwise the header belongs to files.
                    const TStringListConst* list = files ? files->GetFilesOfTypeEx(kind) : nullptr;
                    const THeaderFicConst* h = list ? list->HeaderOfShortName(file) : nullptr;
                    return h ? &h->Header : nullptr;
                },
                lines);
            if (!conform) {
                const QString expand = QStringLiteral("Afficher l'aide pour prendre connaissance des risques encourus");
                // For information only: the choices are already handed to the project and are not
                // undone.
                MessageDlgHelpText(CountryWarningText() + QStringLiteral("\r\r") + lines.join(QStringLiteral("\r")),
                                   mtInformation, mbOK, QVariant(CountryWarningHelp()), this, nullptr, &expand);
            }
        }
    }
    // Written at the same offset beginCatalogueFiles reads from when there is no project.
    if (!target && (makerChanged || familyChanged))
        settings.StoreWPA(int32_t(fixedpart::kPreferencesOffset), int32_t(sizeof prefs), &prefs);
    if (dialog.DefaultOptsChecked() || !target) {
        TOptCalcul defaults = chosen;
        // For a project, the saved defaults are loaded over the copy and only the catalogue names
        // replaced, so its other calculation options do not become defaults. If the load reports
        // failure, the chosen options are stored.
        if (target && settings.LoadWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof defaults), &defaults))
            defaults.NameCons = chosenNames;
        settings.StoreWPA(int32_t(fixedpart::kOptCalculOffset), int32_t(sizeof defaults), &defaults);
    }
}

} // namespace fer

namespace fer {

// The caller adds a blank line and the findings of the check after this text, using the same "\r"
// line breaks.
QString CountryWarningText()
{
    return QStringLiteral(
        "Conformité des catalogues avec le pays de l'installation.\rUn ou des catalogues que vous utilisez peuvent "
        "ne pas correspondre au pays auquel vous destinez l'installation étudiée.\rCe qui signifie que le matériel "
        "choisi dans Pravelo pourrait ne pas être commercialisé dans le pays concerné.\r\rLa société Lumet se "
        "dégage de toute responsabilité en cas de litige résultant d'un calcul effectué dans les conditions "
        "énoncées ci-dessous et vous engage à prendre contact avec les services clients des fabricants dans chaque "
        "pays concerné.");
}

// Shown as the expandable help of the warning, apart from its main text.
QString CountryWarningHelp()
{
    return QStringLiteral(
        "En particulier le matériel choisi pourrait :\r   • ne pas porter les marquages réglementaires\r   • ne pas "
        "correspondre aux normes et règle de l'art en usage dans le pays concerné\r   • ne pas être supporté par "
        "les services clients locaux et les documentations locales du fabricant\r   • ne pas figurer dans les "
        "documentations locales du fabricant\r   • faire l'objet d'un refus de mise en service par les organismes de "
        "contrôle.");
}

} // namespace fer
