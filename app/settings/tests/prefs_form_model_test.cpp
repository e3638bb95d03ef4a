// The preferences dialog's rules without its window: terminal positions,
// the critical colour row, values between 96 dpi and the screen, the
// sub-dialogs' cancel, change tracking, the route heights, the folders.
#include "settings/prefs_form_model.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// Both arguments have defaults, so a test names just what it depends on. The project folder gets a
// known value because the folder tests compare against it.
TPrefsFormModel MakeModel(const TPrefsContext& context = {}, const TPreferencesGlobal& rec = {})
{
    TPrefsMainValues main;
    // TPrefsFolder is converted explicitly because a scoped enumeration does not convert to an
    // array index by itself.
    main.Folders[int(TPrefsFolder::Afr)] = QStringLiteral("C:\\Affaires");
    return TPrefsFormModel(context, rec, main);
}

// Builds the mask in the form HiddenPositionBorne returns: value v is bit v, so {1, 2} gives 2 + 4
// = 6. The values must lie between 0 and 31.
uint32_t Bits(std::initializer_list<int> values)
{
    uint32_t mask = 0;
    // The unsigned 1u keeps the shift well defined up to bit 31.
    for (int v : values)
        mask |= 1u << v;
    return mask;
}

} // namespace

TEST(PrefsTerminalPositions, TheTerminalPositionFollowsTheTerminalBlocksPosition)
{
    struct Case {
        uint8_t bornier, borne, expected;
        uint32_t hidden;
    };
    // Position 0 of the block hides 1 and 2, position 1 hides 3, and position 2 hides 3 and 4. A
    // terminal position that stays visible is kept, such as 3 under block 0. A hidden one is
    // replaced, by 4 under block 0 and by 1 under blocks 1 and 2: block 2 with terminal 4 gives 1.
    const Case cases[] = {
        {0, 2, 4, Bits({1, 2})}, {0, 1, 4, Bits({1, 2})}, {0, 0, 0, Bits({1, 2})}, {0, 3, 3, Bits({1, 2})},
        {1, 3, 1, Bits({3})},    {1, 2, 2, Bits({3})},    {1, 4, 4, Bits({3})},    {2, 0, 0, Bits({3, 4})},
        {2, 3, 1, Bits({3, 4})}, {2, 4, 1, Bits({3, 4})}, {2, 2, 2, Bits({3, 4})},
    };
    for (const Case& c : cases) {
        TPreferencesGlobal rec;
        // The stored value goes into the record before the model is built; SetPositionBornier then
        // has to correct it.
        rec.PreferencesAfr.OptGrids.PositionBorne = c.borne;
        TPrefsFormModel m = MakeModel({}, rec);
        // Changes are counted from this call on, so without it the check of Modified at the end of
        // the loop would fail.
        m.MarkInitialized();
        m.SetPositionBornier(c.bornier);
        EXPECT_EQ(m.Rec().PreferencesAfr.OptGrids.PositionBornier, c.bornier);
        EXPECT_EQ(m.Rec().PreferencesAfr.OptGrids.PositionBorne, c.expected) << int(c.bornier) << "/" << int(c.borne);
        EXPECT_EQ(m.HiddenPositionBorne(), c.hidden) << int(c.bornier);
        // The value kept is never one of those hidden.
        EXPECT_FALSE(m.HiddenPositionBorne() & (1u << c.expected));
        EXPECT_TRUE(m.Modified());
    }
}

TEST(PrefsCriticalColours, OnlyTheStandardsWithCriticalCircuitsShowTheRow)
{
    // Neighbouring codes with different answers pin down the borders, such as 104 and 105, 121 and
    // 122, 227 and 228, or 233 and 234. Code 0 shows no row.
    const std::pair<int32_t, bool> cases[] = {{104, true}, {105, false}, {107, true}, {110, true}, {119, true},
                                              {121, true}, {122, false}, {227, false}, {228, true}, {233, true},
                                              {234, false}, {0, false}};
    for (const auto& [code, shown] : cases)
        EXPECT_EQ(CriticalColoursShown(code), shown) << code;
}

TEST(PrefsScreenDensity, SizesAreShownAtTheScreensDensityAndStoredAt96)
{
    // The values follow the record through one round: as stored, as shown after FirstInit, and as
    // given back by Accept.
    struct Case {
        int dpi;
        int16_t storedWidth;
        int32_t storedFont;
        int16_t shownWidth;
        int32_t shownFont;
        int16_t backWidth;
    };
    // At 144 dpi the factor is 1.5, so a width of 200 is shown as 300 and goes back as 200, and a
    // font of -16 is shown as -24. At 96 dpi nothing is scaled, but the width 20000 is replaced by
    // 100, which is then also what is stored.
    const Case cases[] = {
        {144, 200, -16, 300, -24, 200},
        {144, 100, -12, 150, -18, 100},
        {96, 20000, -11, 100, -11, 100}, // out of range: 100
        {96, 120, -13, 120, -13, 120},
    };
    for (const Case& c : cases) {
        TPrefsContext context;
        context.dpi = c.dpi;
        TPreferencesGlobal rec;
        rec.PreferencesAfr.OptEtiqUnif.LargeurEtiq = c.storedWidth;
        rec.PreferencesAfr.OptGrids.GridCirFont.lfHeight = c.storedFont;
        rec.PreferencesAfr.OptEtiqUnif.FontEtiq.lfHeight = c.storedFont;
        TPrefsFormModel m = MakeModel(context, rec);
        // FirstInit converts the record in place: from here until Accept, Rec() holds screen
        // values and not stored ones.
        m.FirstInit();
        EXPECT_EQ(m.Rec().PreferencesAfr.OptEtiqUnif.LargeurEtiq, c.shownWidth) << c.dpi;
        EXPECT_EQ(m.Rec().PreferencesAfr.OptGrids.GridCirFont.lfHeight, c.shownFont) << c.dpi;
        EXPECT_EQ(m.Rec().PreferencesAfr.OptEtiqUnif.FontEtiq.lfHeight, c.shownFont) << c.dpi;
        m.MarkInitialized();
        // Accept turns the same record back to 96 dpi, so the checks after it read the stored
        // form.
        m.Accept(true);
        EXPECT_EQ(m.Rec().PreferencesAfr.OptEtiqUnif.LargeurEtiq, c.backWidth) << c.dpi;
        EXPECT_EQ(m.Rec().PreferencesAfr.OptGrids.GridCirFont.lfHeight, c.storedFont) << c.dpi;
    }
}

TEST(PrefsChangeTracking, NothingCountsBeforeTheDialogIsShown)
{
    TPrefsFormModel m = MakeModel();
    m.FirstInit();
    // These marks come before MarkInitialized, as they would while a dialog is filling its
    // controls, and must leave no trace.
    m.MarkModified();
    m.MarkColoursChanged();
    m.MarkRouteViewChanged();
    EXPECT_FALSE(m.Modified());
    EXPECT_FALSE(m.CirColorsChanged());
    m.MarkInitialized();
    // The earlier marks were dropped, not held back: becoming initialised does not bring them to
    // light.
    EXPECT_FALSE(m.Modified());
    // A colour change sets its own flag and the general one as well.
    m.MarkColoursChanged();
    EXPECT_TRUE(m.Modified());
    EXPECT_TRUE(m.CirColorsChanged());
    // The calculation parameters have a separate flag, which a change of colours does not raise.
    EXPECT_FALSE(m.ParamsClacModified());
    m.MarkUnifGenChanged();
    EXPECT_TRUE(m.ParamsUnifGenModified());
}

TEST(PrefsContactDrawing, WithoutTheCostingToolTheStoredDrawingReturnsToText)
{
    struct Case {
        bool costing, contacts;
        TDrawContacts expected;
        int choices;
        bool modified;
    };
    // Without the costing tool the stored drawing is reset and the model counts as modified
    // although the user edited nothing. With the tool but no database the drawing stays, yet one
    // choice is offered; with both there are three.
    const Case cases[] = {
        {false, false, TDrawContacts::tdc_dontDisplay, 1, true},
        {true, false, TDrawContacts::tdcRight, 1, false}, // the database alone missing: kept
        {true, true, TDrawContacts::tdcRight, 3, false},
    };
    for (const Case& c : cases) {
        TPrefsContext context;
        context.costingToolAvailable = c.costing;
        context.contactsDatabaseAvailable = c.contacts;
        TPreferencesGlobal rec;
        // A drawing other than tdc_dontDisplay is stored at the start, so that a reset can be
        // seen.
        rec.PreferencesAfr.OptGrids.DrawContacts = TDrawContacts::tdcRight;
        TPrefsFormModel m = MakeModel(context, rec);
        // FirstInit and MarkInitialized both run before the checks, so the modified state seen
        // below comes from opening the dialog alone.
        m.FirstInit();
        m.MarkInitialized();
        EXPECT_EQ(m.Rec().PreferencesAfr.OptGrids.DrawContacts, c.expected);
        EXPECT_EQ(m.DrawContactsChoices(), c.choices);
        // OK applies the preferences even when nothing else changed.
        EXPECT_EQ(m.Modified(), c.modified);
    }
}

TEST(PrefsSubDialogs, ACancelledSubDialogGivesTheRecordBackAndOkWithAChangeKeepsIt)
{
    TPreferencesGlobal rec;
    rec.PreferencesAfr.OptPrefix.PrefixEx.PrefixMoteur.setText(QStringLiteral("M"));
    // The same edits are made for both answers; the argument of EndSubDialog is the one
    // difference.
    for (const bool okWithChange : {false, true}) {
        TPrefsFormModel m = MakeModel({}, rec);
        m.FirstInit();
        m.MarkInitialized();
        // An edit of the page before the sub-dialog stays either way.
        m.EditRec().PreferencesAfr.OptPrefix.PrefixBase.PrefixCirs.setText(QStringLiteral("K"));
        // The state to return to is the one at this call. The prefix "K" was written before it and
        // survives a cancel; "MOT" and OptimiserBornier are written after it and do not.
        m.BeginSubDialog();
        m.EditRec().PreferencesAfr.OptPrefix.PrefixEx.PrefixMoteur.setText(QStringLiteral("MOT"));
        m.EditRec().PreferencesAfr.OptPrefix.PrefixMateriel.OptimiserBornier = true;
        // With false the record goes back to its state at BeginSubDialog; with true the edits stay
        // and the model becomes modified. Writing through EditRec does not raise that flag by
        // itself, as the cancelled round shows.
        m.EndSubDialog(okWithChange);
        EXPECT_EQ(m.Rec().PreferencesAfr.OptPrefix.PrefixEx.PrefixMoteur.text(), okWithChange ? "MOT" : "M");
        EXPECT_EQ(bool(m.Rec().PreferencesAfr.OptPrefix.PrefixMateriel.OptimiserBornier), okWithChange);
        EXPECT_EQ(m.Rec().PreferencesAfr.OptPrefix.PrefixBase.PrefixCirs.text(), "K");
        EXPECT_EQ(m.Modified(), okWithChange);
    }
}

TEST(PrefsMarkingMethod, CancelPutsTheMethodBackAndTheCaptionNamesIt)
{
    // The default record starts with mnRangCir, the method a cancel has to bring back.
    TPrefsFormModel m = MakeModel();
    m.FirstInit();
    m.MarkInitialized();
    // The caption picks its text from this list by the method, so the order of the entries must
    // follow that of the methods: the first is shown for mnRangCir, the third for mnHierarchie.
    const QStringList methods{"Rang du circuit", "Rang de la protection", "Hiérarchique"};
    // This pair works like the one for sub-dialogs: the method in force at the opening is put back
    // unless the closing call receives true.
    m.BeginMarkingMethod();
    m.EditRec().PreferencesAfr.OptPrefix.PrefixMateriel.MethodeNommage = TMethodeNommage::mnHierarchie;
    m.EndMarkingMethod(false);
    EXPECT_EQ(m.Rec().PreferencesAfr.OptPrefix.PrefixMateriel.MethodeNommage, TMethodeNommage::mnRangCir);
    EXPECT_FALSE(m.Modified());
    EXPECT_EQ(m.MarkingMethodCaption(methods), "Méthode actuellement utilisée :\nRang du circuit");
    m.BeginMarkingMethod();
    m.EditRec().PreferencesAfr.OptPrefix.PrefixMateriel.MethodeNommage = TMethodeNommage::mnHierarchie;
    m.EndMarkingMethod(true);
    EXPECT_TRUE(m.Modified());
    EXPECT_EQ(m.MarkingMethodCaption(methods), "Méthode actuellement utilisée :\nHiérarchique");
    // A method the list does not name leaves the caption alone.
    m.EditRec().PreferencesAfr.OptPrefix.PrefixMateriel.MethodeNommage = TMethodeNommage::mnHierarchie2;
    EXPECT_EQ(m.MarkingMethodCaption(methods), "Méthode actuellement utilisée :");
}

TEST(PrefsRouteHeights, TheHeightsStayInTheirRangeAndInOrder)
{
    // The heights are tested with a project present, the context in which the range is set below.
    TPrefsContext context;
    context.hasProject = true;
    TPrefsFormModel m = MakeModel(context);
    m.FirstInit();
    // The range has to be known first: FullRouteHeights copies its two ends into the record, and
    // the later entries are held inside it.
    m.SetRouteHeightRange(-300, 1200);
    m.MarkInitialized();
    m.FullRouteHeights();
    EXPECT_EQ(m.Rec().PreferencesCalc.OptChemin.VueNivInf, -300);
    EXPECT_EQ(m.Rec().PreferencesCalc.OptChemin.VueNivSup, 1200);
    // The heights belong to the calculation parameters, so that flag is raised.
    EXPECT_TRUE(m.ParamsClacModified());
    // With the upper height at 200, the lower one entered next as 500 would cross it. The field
    // just left wins and the other is moved to it, so both end at 500, and later both at 100.
    m.LeaveVueNivSup(200);
    m.LeaveVueNivInf(500); // above the upper height: it follows
    EXPECT_EQ(m.Rec().PreferencesCalc.OptChemin.VueNivInf, 500);
    EXPECT_EQ(m.Rec().PreferencesCalc.OptChemin.VueNivSup, 500);
    m.LeaveVueNivSup(100); // below the lower height: it follows
    EXPECT_EQ(m.Rec().PreferencesCalc.OptChemin.VueNivInf, 100);
    EXPECT_EQ(m.Rec().PreferencesCalc.OptChemin.VueNivSup, 100);
    // A value beyond the range is cut to its end, 5000 to 1200, and the lower height stays at 100.
    m.LeaveVueNivSup(5000);
    EXPECT_EQ(m.Rec().PreferencesCalc.OptChemin.VueNivSup, 1200);
}

TEST(PrefsFolders, OnlyATypedFolderOfAnotherNameIsTaken)
{
    struct Case {
        const char* typed;
        bool taken;
        const char* folder;
    };
    // A path holding "..." is taken for a shortened display and ignored, as storing it would lose
    // the real folder. Letter case does not make another folder, so that entry leaves both the
    // stored spelling and the modified flag alone.
    const Case cases[] = {
        {"C:\\...\\Projets", false, "C:\\Affaires"}, // a shortened display
        {"c:\\affaires", false, "C:\\Affaires"},     // the same folder in another letter case
        {"D:\\Projets", true, "D:\\Projets"},
    };
    for (const Case& c : cases) {
        TPrefsFormModel m = MakeModel();
        m.FirstInit();
        m.MarkInitialized();
        EXPECT_EQ(m.LeaveFolder(TPrefsFolder::Afr, QString::fromUtf8(c.typed)), c.taken) << c.typed;
        EXPECT_EQ(m.Main().Folders[int(TPrefsFolder::Afr)], QString::fromUtf8(c.folder));
        EXPECT_EQ(m.Modified(), c.taken);
    }
}

TEST(PrefsFrame, DefaultOptionsAndOkFollowTheProject)
{
    struct Case {
        bool project, readOnly, foldersOnly;
        bool defaultsVisible, defaultsChecked, ok, sharing, baseAndCfg;
    };
    // Default options are visible for a project that is neither read-only nor limited to the
    // folders. They start checked without a project, where the row is hidden. OK is refused for
    // the read-only project alone, sharing needs a project, and the base and configuration folders
    // can be changed just without one.
    const Case cases[] = {
        {false, false, false, false, true, true, false, true},
        {true, false, false, true, false, true, true, false},
        {true, true, false, false, false, false, true, false},
        {true, false, true, false, false, true, true, false},
    };
    for (const Case& c : cases) {
        TPrefsContext context;
        context.hasProject = c.project;
        context.readOnly = c.readOnly;
        context.foldersOnly = c.foldersOnly;
        // The model is const and FirstInit is not called: these answers depend on the context and
        // not on the dialog having been filled.
        const TPrefsFormModel m = MakeModel(context);
        EXPECT_EQ(m.DefaultOptsVisible(), c.defaultsVisible);
        EXPECT_EQ(m.DefaultOptsInitiallyChecked(), c.defaultsChecked);
        EXPECT_EQ(m.OkEnabled(), c.ok);
        EXPECT_EQ(m.SharingEnabled(), c.sharing);
        EXPECT_EQ(m.BaseAndCfgFoldersEnabled(), c.baseAndCfg);
    }
    // With foldersOnly the list shrinks to the folders page.
    EXPECT_EQ(PrefsVisiblePages(true), QList<int>{kPrefsPageFolders});
    EXPECT_FALSE(PrefsVisiblePages(false).contains(kPrefsPageChxApps));
    // One page has a caption but is not shown; by the line above it is kPrefsPageChxApps. A new
    // page must therefore enter both the captions and the visible list, or this count breaks.
    EXPECT_EQ(PrefsVisiblePages(false).size(), PrefsPageCaptions().size() - 1);
}

TEST(PrefsDefaultStandard, AStandardWithoutTheSpecialTablesTakesTheSmallestPeBack)
{
    struct Case {
        bool project, defaultOpts;
        uint8_t nature;
        bool special;
        const char* norme;
        uint8_t typePE;
    };
    // Without a project the default applies whatever the other values are. With a project it needs
    // the default options checked and a nature other than 8. Where the standard is replaced,
    // TypePEMin falls from 2 to 0 unless the special tables are there.
    const Case cases[] = {
        {false, false, 0, false, "NEW", 0}, // no project: always
        {true, false, 0, false, "OLD", 2},  // a project without "Options par défaut": nothing
        {true, true, 8, false, "OLD", 2},   // nature 8 keeps its standard
        {true, true, 0, true, "NEW", 2},    // the special tables keep the PE
        {true, true, 0, false, "NEW", 0},
    };
    for (const Case& c : cases) {
        TPrefsContext context;
        context.hasProject = c.project;
        TPreferencesGlobal rec;
        // TypePEMin starts at 2 so that a return to 0 can be told from a value left alone.
        rec.PreferencesCalc.OptCalcCab.TypePEMin = 2;
        TPrefsFormModel m = MakeModel(context, rec);
        m.EditMain().DefaultNorme = QStringLiteral("NEW");
        m.EditMain().DefaultIndice = QStringLiteral("B");
        // Both strings are passed in with the project's present standard and rewritten by the call
        // where the default applies.
        QString norme = QStringLiteral("OLD"), indice = QStringLiteral("A");
        m.AcceptDefaultStandard(c.defaultOpts, c.nature, c.special, norme, indice);
        EXPECT_EQ(norme, QString::fromUtf8(c.norme));
        EXPECT_EQ(m.Rec().PreferencesCalc.OptCalcCab.TypePEMin, c.typePE);
        // The calculation flag is raised in the cases where TypePEMin was reset, and not by a new
        // standard alone.
        EXPECT_EQ(m.ParamsClacModified(), c.typePE == 0);
        // The index depends on the project and the default options, not on the nature: the case
        // with nature 8 keeps "OLD" as its name and still receives index "B".
        EXPECT_EQ(indice, (!c.project || c.defaultOpts) ? "B" : "A");
    }
}

TEST(PrefsFolders, ABrowsedConfigurationOrDatabaseFolderIsChecked)
{
    struct Case {
        TPrefsFolder tag;
        const char* chosen;
        bool valid, taken;
        const char* folder;
        const char* refusal;
    };
    // A refused folder leaves the old one in place and gives a message that names the kind of
    // files concerned. An accepted configuration folder gets a closing slash, "/srv/cfg" becoming
    // "/srv/cfg/", whereas the folios folder is stored as chosen and accepted even though the
    // check would say no.
    const Case cases[] = {
        {TPrefsFolder::Cfg, "/srv/cfg", false, false, "/etc/old/",
         "Le répertoire '/srv/cfg' n'est pas valide.\rChoisissez un autre répertoire pour les fichiers de configuration"},
        {TPrefsFolder::Base, "/srv/base", false, false, "/base/",
         "Le répertoire '/srv/base' n'est pas valide.\rChoisissez un autre répertoire pour les fichiers de constructeurs"},
        {TPrefsFolder::Cfg, "/srv/cfg", true, true, "/srv/cfg/", ""},
        {TPrefsFolder::Cfg, "/ETC/OLD/", true, false, "/etc/old/", ""}, // the same in another letter case
        {TPrefsFolder::Cfg, "", true, false, "/etc/old/", ""},          // no choice
        {TPrefsFolder::Folios, "/srv/folios", false, true, "/srv/folios", ""}, // no check for the others
    };
    for (const Case& c : cases) {
        TPrefsFormModel m = MakeModel();
        m.EditMain().Folders[int(TPrefsFolder::Cfg)] = QStringLiteral("/etc/old/");
        m.EditMain().Folders[int(TPrefsFolder::Base)] = QStringLiteral("/base/");
        m.MarkInitialized();
        QString refusal;
        // The check is passed in as a function, so the outcome comes from the case and no such
        // folder has to exist on disk.
        EXPECT_EQ(m.BrowseFolder(c.tag, QString::fromUtf8(c.chosen),
                                 [&c](TPrefsFolder, const QString&) { return c.valid; }, refusal),
                  c.taken)
            << c.chosen;
        EXPECT_EQ(m.Main().Folders[int(c.tag)], QString::fromUtf8(c.folder));
        // The message stays empty for an unchanged folder or an empty choice: neither is taken,
        // but neither is an error to report.
        EXPECT_EQ(refusal, QString::fromUtf8(c.refusal));
    }
}

TEST(PrefsInstallationMethods, ACodeIsFollowedByItsDescriptionPaddedToFourCharacters)
{
    const QStringList methods{"1", "11", "13", "B1", "F"};
    const QStringList descriptions{"Conducteurs isolés sous conduit", "Câbles fixés sur un mur", "", "Sous goulotte"};
    // The mask has one bit per position in the list: bit 3 stands for "B1", the fourth method, and
    // withholds its description while the code itself stays. The constant is 64 bits wide, so
    // positions past 31 can be masked too.
    const QStringList items = InstallationMethodItems(methods, descriptions, uint64_t(1) << 3);
    // Codes are padded to four characters so that the descriptions line up: "1" takes three
    // spaces, "11" two. A code without a description gets no padding, be it an empty text as for
    // "13" or a list that ends too early as for "F".
    EXPECT_EQ(items, (QStringList{"1   Conducteurs isolés sous conduit", "11  Câbles fixés sur un mur", "13",
                                  "B1", "F"}));
    // Nothing hidden: the masked one gets its description back.
    EXPECT_EQ(InstallationMethodItems(methods, descriptions, 0).at(3), "B1  Sous goulotte");
    // The methods decide the number of items; descriptions without a method add none.
    EXPECT_TRUE(InstallationMethodItems({}, descriptions, 0).isEmpty());
}
