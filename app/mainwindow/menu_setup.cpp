/*
 * Builds, from a few facts about the program's state, one table of which menu entries are visible,
 * with captions, tab names and toolbar lists beside it. InitMenus runs straight down through a
 * Setup object whose result the steps share: a later step may read or overwrite what an earlier
 * one wrote, so their order matters. Steps wrapped in a coded section leave that code in
 * StartupCode when they raise; the steps between sections do not. No widget is touched here: the
 * caller gets the finished result, or the exception.
 */
#include "mainwindow/menu_setup.h"

#include "services/creation_stages.h"

namespace fer {

namespace {

// Keeps the arguments by reference and builds the result in place, so it must not outlive the
// InitMenus call that creates it.
class Setup {
public:
    Setup(const TMenuSetupInputs& in, const std::function<void(int)>& hook,
          const std::function<void(const QString&)>& trace)
        : in(in), hook(hook), trace(trace)
    {
    }

    void traceLine(const QString& line) const
    {
        // Calling an empty std::function throws, so a run without a trace must stop here.
        if (trace)
            trace(line);
    }
    void traceTitle(const char* title) const
    {
        // A title makes four trace lines: an empty one, a rule of 49 equals signs, the title and
        // the rule again.
        const QString rule(49, QLatin1Char('='));
        traceLine(QString());
        traceLine(rule);
        traceLine(QString::fromLatin1(title));
        traceLine(rule);
    }
    // The display section names each item before it is decided, and "Passed" after.
    template <typename F>
    void traced(const char* item, F&& body)
    {
        // The name goes out before the work. If the body raises, "Passed" is never written and the
        // last trace line names the item that failed.
        traceLine(QString::fromLatin1(item));
        body();
        traceLine(QStringLiteral("Passed"));
    }

    void show(std::initializer_list<const char*> names, bool value = true)
    {
        // Inserting a name that is already in the hash replaces its value, so the last show or
        // hide of a name wins.
        for (const char* n : names)
            r.visible.insert(QString::fromLatin1(n), value);
    }
    void hide(std::initializer_list<const char*> names) { show(names, false); }
    // A name not decided yet counts as hidden here, whereas isVisible on its own defaults to true.
    // Steps that derive one item from others must therefore run after those others are set.
    bool on(const char* name) const { return r.isVisible(QString::fromLatin1(name), false); }

    template <typename F>
    void section(int code, F&& body)
    {
        // The hook is called inside the try, so an exception it throws is recorded under this
        // section's code just like one from the body.
        try {
            if (hook)
                hook(code);
            body();
        } catch (...) {
            // The bare throw passes the same exception on. It leaves InitMenus too, so the later
            // sections do not run and the partly filled result is lost.
            StartupCode = code;
            throw;
        }
    }

    const TMenuSetupInputs& in;
    const std::function<void(int)>& hook;
    const std::function<void(const QString&)>& trace;
    TMenuSetupResult r;
};

} // namespace

TMenuSetupResult InitMenus(const TMenuSetupInputs& in, const std::function<void(int)>& sectionHook,
                           const std::function<void(const QString&)>& trace)
{
    Setup s(in, sectionHook, trace);
    s.section(1101, [&] {
        s.r.captions.insert(QStringLiteral("ActHelpDistributeur"), QStringLiteral("A propos de Lumet"));
        s.r.captions.insert(QStringLiteral("ActHelpAbout"), QStringLiteral("&A propos de Pravelo"));
    });
    s.section(1102, [&] { s.show({"ActImpExpTexte"}); });
    s.section(1103, [&] { s.show({"ActImpExpGraph"}); });
    s.section(1105, [&] { s.show({"ActImpExpImplant"}); });
    // Set between two sections: an exception here would leave StartupCode as it was.
    s.hide({"ActImpFBim", "ImportFBIM", "dxBarBtnDistrib2Acces"});
    s.section(1106, [&] { s.show({"SPACItem", "ActImpExpSPAC"}); });
    s.traceTitle("Initialize File Menu");
    s.section(1107, [&] {
        s.show({"ActFileNew", "ActFileOpen", "ActFileSave", "ActFileSaveAs", "ActFilePrint", "ActFileDelete"});
        // The submenu shows when at least one of its four commands does. Sections 1102 to 1106
        // decide these, so this must stay after them; moved before them, all four would read as
        // hidden.
        const bool any =
            s.on("ActImpExpTexte") || s.on("ActImpExpGraph") || s.on("ActImpExpImplant") || s.on("ActImpExpSPAC");
        s.r.visible.insert(QStringLiteral("FileImportExportItem"), any);
    });
    s.traceTitle("Initialize Edit Menu");
    s.section(1108, [&] {
        s.show({"EditMenu", "ActEditUndo", "ActEditCut", "ActEditCopy", "ActEditPaste", "ActCirFind", "ActEditPgBreak",
                "ActEditInsPg", "ActEditImage", "ActEditInsSchFer", "ActEditText"});
    });
    s.hide({"ActExpXML", "ActExpNEM_IGE", "ActExpNEM_Rapsody", "ActExpNEM_ECOREALP", "ActExpNEM_ECOREALXS",
            "ActExpNEM_IGE_Quorim"});
    {
        // Four of the export commands decide for the separator and the submenu together. They have
        // just been hidden, so both get false; showing one of the four above would bring both
        // back.
        const bool nem = s.on("ActExpNEM_IGE") || s.on("ActExpNEM_Rapsody") || s.on("ActExpNEM_ECOREALP") ||
                         s.on("ActExpNEM_ECOREALXS");
        s.r.visible.insert(QStringLiteral("dxBarSeparatorExprotSE"), nem);
        s.r.visible.insert(QStringLiteral("FileExportNEM"), nem);
    }
    s.traceTitle("Initialize Display Menu");
    s.section(1109, [&] {
        s.traced("ActEditSheetFind", [&] { s.show({"ActEditSheetFind"}); });
        s.traced("Affichage1", [&] { s.show({"Affichage1"}); });
        s.traced("ActDispTableur", [&] { s.show({"ActDispTableur"}); });
        s.traced("ActDispUnifTab", [&] {
            s.show({"ActDispUnifTab"});
            // These two entries copy the state of ActDispUnifTab, which has to be set first.
            s.r.visible.insert(QStringLiteral("ActMenuInsertion"), s.on("ActDispUnifTab"));
            s.r.visible.insert(QStringLiteral("dxBarSubItem6"), s.on("ActDispUnifTab"));
        });
        // The folio mode needs a default printer.
        s.traced("ActSchemaFolios", [&] { s.r.visible.insert(QStringLiteral("ActSchemaFolios"), true); });
        s.traced("PrinterEx", [&] {
            // Overwrites the true set one step earlier. Without a default printer both folio
            // entries end up hidden and the warning flag is raised; with one, both show and the
            // flag stays false.
            s.r.visible.insert(QStringLiteral("ActSchemaFolios"), in.hasDefaultPrinter);
            s.r.visible.insert(QStringLiteral("dxbarBtnSchemaFolios"), in.hasDefaultPrinter);
            s.r.printerWarning = !in.hasDefaultPrinter;
        });
        s.traced("ActNomenclature", [&] { s.show({"ActNomenclature", "dxBarBtnNomenclature"}); });
        s.traced("ActMiseEnArmoire", [&] { s.show({"ActMiseEnArmoire", "dxBarBtnMiseEnArmoire"}); });
        s.traced("ActOutilConfigDedIvad", [&] { s.hide({"ActOutilConfigDedIvad", "dxBarButtonConfigBorniers"}); });
        s.traced("ActDispSelectivite", [&] { s.show({"ActDispSelectivite", "dxBarButtonShowSel"}); });
        // Each name is traced separately, so the trace tells which of the items was reached.
        for (const char* item : {"ActDispUnifGen", "ActDispChemins", "Editerlabibliothque1", "ActDispFerDess",
                                 "ActDispCols", "ActDispRapCalcul", "ActDispGraph", "ActDispLibrary",
                                 "ActDispResultat", "ActDispCirInspector", "dxBarToolbarsListItem1",
                                 "ActDispStateBar"})
            s.traced(item, [&] { s.r.visible.insert(QString::fromLatin1(item), true); });
        // Reached only when every item above went through, so a trace without this line means
        // section 1109 was cut short.
        s.traceLine(QStringLiteral("1109 Passed"));
        s.traceLine(QStringLiteral("-------"));
    });
    s.section(1110, [&] { s.show({"ActDispCellFont", "ActDispHeaderFont", "ActGridAppearence"}); });
    s.section(1111, [&] { s.show({"ActSrcSecours", "ActSrcRaccordSecours", "ActSrcDelSecours"}); });
    s.section(1112, [&] {
        s.show({"ActDistAval", "ActDistEquilibrage", "ActDistOnduleur", "ActDistDel", "ActDistVerrou",
                "ActDistDeverrouille"});
    });
    s.section(1113, [&] {
        s.show({"ActCirNew", "ActCirInsert", "ActCirInsertAsso", "ActCirTri", "ActCirAmont", "ActCirVerrouille",
                "ActCirDeverrouiller", "BlocCir"});
    });
    s.traceTitle("Initialize Tools Menu");
    s.section(1114, [&] {
        s.show({"Options1", "ActEquilGlobale", "ActOutilBilanP", "ActOutilRevision", "ActOutilConstructeurs",
                "ActOutilBase", "ActOutilStyles", "ActOutilPrefs", "ActOutilGrpChps"});
        s.r.visible.insert(QStringLiteral("ActChangerTarif"), in.costingPresent);
        s.r.visible.insert(QStringLiteral("dxBarButton31"), in.costingPresent);
        s.show({"VerrouillerAffaire", "Impression1", "dxBarSubItem2"});
        // Zero boxes hides the entry; one or more shows it.
        s.r.visible.insert(QStringLiteral("Boite1"), in.boxInited > 0);
    });
    s.section(1115, [&] { s.show({"ActPrintDocument", "ActPrintDossiers", "ActPrintLangues"}); });
    s.section(1116, [&] { s.show({"ActWindowFige"}); });
    s.section(1117, [&] {
        s.show({"ActHelpTips", "ActHelpAbout", "ActHelpWebPage", "ActHelpDocs"});
        // The address is trimmed first, so one made of blanks hides the command just as an empty
        // one does.
        s.r.visible.insert(QStringLiteral("ActHelpDistributeur"), !in.distributorPage.trimmed().isEmpty());
    });
    s.show({"ActExportAsDB"});
    s.r.visible.insert(QStringLiteral("ActExpLumet"), in.exportLumetVisible);
    // These export entries follow the same input as ActChangerTarif in section 1114, so they
    // appear and vanish together.
    for (const char* n : {"ActImpExpDev", "ActExpLegrandXLPRO_AllDist", "ActExpLegrandXLPRO_CurDist", "ExportDev",
                          "ExportXMLTout", "ExportXMLCourant", "FileExportLegrand"})
        s.r.visible.insert(QString::fromLatin1(n), in.costingPresent);
    s.hide({"ActMaintenanceEnvoyerOrvo"});
    s.section(1118, [&] {
        s.r.hiddenTabs = {QStringLiteral("dxRibbonSchemas"), QStringLiteral("dxRibbonFolios"),
                          QStringLiteral("dxRibbonChemins"), QStringLiteral("dxRibbonMeArmoire")};
        s.hide({"ActMaintenanceConvBib16to32", "ActMaintenanceConvBib32to16", "ActMaintenanceExporterBib"});
        // Toolbars are matched by caption, accents included, so a caption changed elsewhere must
        // be changed here as well.
        s.r.unlistedToolbars = {QStringLiteral("Tableurs"),
                                QStringLiteral("Cheminements"),
                                QStringLiteral("Folios"),
                                QStringLiteral("Insérer"),
                                QStringLiteral("Mise en page"),
                                QStringLiteral("Référence"),
                                QStringLiteral("Bornes"),
                                QStringLiteral("Textes et Symboles"),
                                QStringLiteral("Mise en armoire"),
                                QStringLiteral("Dessin"),
                                QStringLiteral("Zoom"),
                                QStringLiteral("Enregistrer"),
                                QStringLiteral("Vue"),
                                QStringLiteral("Tarif"),
                                QStringLiteral("Boîtes à calculs"),
                                QStringLiteral("Environnement")};
        s.show({"ActDispChemins", "ActChemCgf", "ActChemCalcul", "ActChemGraphe"});
        // Listed again for customising.
        s.r.unlistedToolbars.removeAll(QStringLiteral("Boîtes à calculs"));
        s.r.shownToolbars = {QStringLiteral("Affaire"), QStringLiteral("Accès rapide")};
        s.show({"ActBaseOuvrageMEA", "dxBarButtonBaseOuvrageMEA"});
        s.r.layerItems = {QStringLiteral("Châssis"), QStringLiteral("Appareillage"), QStringLiteral("Plastron"),
                          QStringLiteral("Porte")};
        // Either input is enough: the button is hidden only when both are false.
        s.r.visible.insert(QStringLiteral("AdvToolBarBtnNewFAv"), in.tkrPresent || in.enclosureToolbarVisible);
    });
    // The first three names were already shown in sections 1107 and 1108, so for them this changes
    // nothing.
    s.show({"ActFileNew", "ActEditCopy", "ActEditCut", "ActOutilChangeLangue", "RisqueArcFlash"});
    // Has to come after section 1117, which shows ActHelpWebPage: this later hide is the one that
    // counts. Run earlier, it would be overwritten and the command would appear.
    s.hide({"dxBarButtonTutoriel", "PagedaccueilOrvo1", "dxBarBtbSupportTech", "dxBarButtonMIRVAL", "ActHelpTutoriels",
            "ActHelpMIRVAL", "ActHelpSupportContact", "ActHelpWebPage"});
    return s.r;
}

} // namespace fer
