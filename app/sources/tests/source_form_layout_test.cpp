// The supply dialog's layout by nature, characteristics and link, and the
// values a layout forces on the record, worked out without a window.
#include "sources/source_form_layout.h"
#include "sources/source_form_rules.h"

#include <gtest/gtest.h>

namespace fer::genform {
namespace {

// Builds the record the layout tests start from: nature 1, schema 3, contents tc3PNT and a cable
// link. The braces value-initialise the record before these fields are set. Tests overwrite just
// the fields they are about, so a change to a default here shifts the expectations of nearly every
// case below.
TRecSource Transfo(uint8_t caract)
{
    TRecSource s{};
    s.NatSource = 1;
    s.CaractSource = caract;
    s.Schema = 3;
    s.NatureAlim = TContenu::tc3PNT;
    s.LiaisonTrTGBT = TLiaison::tlCable;
    s.CouplageTr = 1;
    s.Frequence = 1;
    return s;
}

// Builds the context from a standard's code and, where it matters, the short-circuit reference
// text. Whatever else the context holds keeps its own default, and tests that need more (the
// previous nature, the marine flag, the impedance permission) set it on the returned copy.
TContexteMiseEnPage Norme(int code, const QString& refIk = {})
{
    TContexteMiseEnPage c;
    c.codeNorme = code;
    c.refIk = refIk;
    return c;
}

TEST(SourceFormLayout, AGeneratorShowsItsReactances)
{
    // The characteristics mode stays at 2 and the code at 122 for both passes, so the reference
    // text is the one input that differs between them.
    TRecSource s = Transfo(2);
    s.NatSource = 2;
    const TRecSelectiviteHT h{};
    for (const QString& ref : {QStringLiteral("C15 500 (2020)"), QStringLiteral("IEC 60909")}) {
        const TMiseEnPage m = MiseEnPageSource(s, h, Norme(122, ref));
        EXPECT_TRUE(m.Visible("dxXo"));
        EXPECT_TRUE(m.Visible("LblX0"));
        EXPECT_TRUE(m.Visible("LblXd"));
        EXPECT_FALSE(m.Visible("LblUkr"));
        EXPECT_EQ(m.BulleDe("dxUccOuXd"), "Réactance directe transitoire (standard : 30%)");
        // The expectation is keyed on the prefix: "C15 500 (2020)" gives true and both dxXSubt and
        // dxTrans must show, while "IEC 60909" gives false and both must be hidden. The checks
        // above this line hold for either reference.
        const bool guide = ref.startsWith("C15 500");
        EXPECT_EQ(m.Visible("dxXSubt"), guide) << qPrintable(ref);
        EXPECT_EQ(m.Visible("dxTrans"), guide) << qPrintable(ref);
        EXPECT_FALSE(m.Visible("dxPkrT"));
    }
}

TEST(SourceFormLayout, ATransformerByItsCharacteristicsMode)
{
    // Each row pairs a characteristics mode with a standard's code, then gives the expected
    // visibility and enabling of the editors. Mode 4 under code 122 shows both dxUccOuXd and
    // dxPkrT, enabled; mode 1 shows the same two but locked; mode 5 hides them in favour of dxRt
    // and dxXt.
    struct Case {
        uint8_t caract;
        int code;
        bool ukr, ukrActif, pkrt, pkrtActif, rt, rtActif;
    } cases[] = {
        {5, 122, false, true, false, true, true, true},
        {1, 122, true, false, true, false, false, false},
        {4, 122, true, true, true, true, false, false},
        {2, 13, true, true, false, true, false, false},
    };
    const TRecSelectiviteHT h{};
    for (const Case& c : cases) {
        const TMiseEnPage m = MiseEnPageSource(Transfo(c.caract), h, Norme(c.code));
        // The int cast in the failure message matters because a uint8_t streams as a character,
        // which would make modes 1 to 5 unreadable.
        EXPECT_EQ(m.Visible("dxUccOuXd"), c.ukr) << int(c.caract);
        EXPECT_EQ(m.Visible("LblUkr"), c.ukr) << int(c.caract);
        // The enabled state is compared just for an editor that is shown. For mode 5, where
        // dxUccOuXd is hidden, the row's ukrActif value puts no demand on the layout.
        if (c.ukr) {
            EXPECT_EQ(m.Enabled("dxUccOuXd"), c.ukrActif) << int(c.caract);
        }
        EXPECT_EQ(m.Visible("dxPkrT"), c.pkrt) << int(c.caract);
        if (c.pkrt) {
            EXPECT_EQ(m.Enabled("dxPkrT"), c.pkrtActif) << int(c.caract);
        }
        EXPECT_EQ(m.Visible("dxRt"), c.rt) << int(c.caract);
        EXPECT_EQ(m.Visible("dxXt"), c.rt) << int(c.caract);
        // Unlike the two guarded checks above, this one also runs when dxRt is hidden: modes 1, 2
        // and 4 must report it disabled as well.
        EXPECT_EQ(m.Enabled("dxRt"), c.caract == 5) << int(c.caract);
    }
}

TEST(SourceFormLayout, ABusbarLinkShowsItsArrangementAndItsMaker)
{
    // One record goes through two layouts, first with a busbar link and then with a cable. Each
    // result is held in its own constant, so the pair shows that the captions and editors switch
    // with LiaisonTrTGBT alone.
    TRecSource s = Transfo(1);
    s.LiaisonTrTGBT = TLiaison::tlCEP;
    const TMiseEnPage m = MiseEnPageSource(s, TRecSelectiviteHT{}, Norme(13));
    EXPECT_EQ(m.LibelleDe("LblPoseG"), "Disposition:");
    EXPECT_TRUE(m.Visible("dxPoseKan"));
    EXPECT_TRUE(m.Visible("MRUCep"));
    EXPECT_TRUE(m.Visible("LblRefCana"));
    EXPECT_FALSE(m.Visible("dxDBFabCable"));
    EXPECT_FALSE(m.Visible("dxClasse"));
    EXPECT_FALSE(m.Visible("dxNbPHG"));
    EXPECT_EQ(m.LibelleDe("LblCana"), "Constructeur canalisation:");

    s.LiaisonTrTGBT = TLiaison::tlCable;
    const TMiseEnPage c = MiseEnPageSource(s, TRecSelectiviteHT{}, Norme(13));
    EXPECT_EQ(c.LibelleDe("LblPoseG"), "Pose:");
    EXPECT_FALSE(c.Visible("dxPoseKan"));
    EXPECT_TRUE(c.Visible("dxDBFabCable"));
    EXPECT_EQ(c.LibelleDe("LblCana"), "Famille de câbles:");
}

TEST(SourceFormLayout, TheNeutralAndTheProtectiveConductorByContents)
{
    // A neutral is shown when the contents have one and the schema allows it: tc3PNT shows it
    // under schema 3 but not under schema 1. With tcPNT it is shown yet locked. A PEN takes over
    // the neutral's caption and removes the separate protective conductor, hence pe is false in
    // that row.
    struct Case {
        TContenu contenu;
        uint8_t schema;
        bool neutre, neutreActif, pe;
        const char* libelle;
    } cases[] = {
        {TContenu::tc3PNT, 3, true, true, true, "Neutre :"},
        {TContenu::tc3PPEN, 3, true, true, false, "PEN:"},
        {TContenu::tc3PT, 3, false, false, true, "Neutre :"},
        {TContenu::tcPNT, 2, true, false, true, "Neutre :"},
        {TContenu::tc3PNT, 1, false, false, true, "Neutre :"},
    };
    for (const Case& c : cases) {
        TRecSource s = Transfo(1);
        s.NatureAlim = c.contenu;
        s.Schema = c.schema;
        const TMiseEnPage m = MiseEnPageSource(s, TRecSelectiviteHT{}, Norme(13));
        EXPECT_EQ(m.Visible("dxNBNEG"), c.neutre) << int(c.contenu);
        if (c.neutre) {
            EXPECT_EQ(m.Enabled("dxNBNEG"), c.neutreActif) << int(c.contenu);
        }
        EXPECT_EQ(m.Visible("dxSPeNorme"), c.pe) << int(c.contenu);
        EXPECT_EQ(m.LibelleDe("LblNEG"), c.libelle) << int(c.contenu);
    }
}

TEST(SourceFormLayout, TheHVPageFollowsTheProtectionAndTheCable)
{
    // Both the record and the HV data outlive the loop. Each row rewrites the protection kind and
    // the cable length, and the checks after the loop run with the last row's values, a fuse and a
    // length of 150.
    TRecSource s = Transfo(1);
    TRecSelectiviteHT h{};
    // The thresholds belong to the circuit breaker and the fuse file and rating to the fuse, while
    // dxFabProtHT serves both. The cable column depends on the length: 0 hides dxDBRepCabHT and
    // 150 shows it.
    struct Case {
        TNatProtHT kind;
        float longueur;
        bool seuils, fusible, references, cable;
    } cases[] = {
        {TNatProtHT::pht_NonDefini, 0, false, false, false, false},
        {TNatProtHT::pht_Disj, 0, true, false, true, false},
        {TNatProtHT::pht_Fus, 150, false, true, true, true},
    };
    for (const Case& c : cases) {
        h.ProtHT.NatProtHT = c.kind;
        h.CableHT.LongueurCableHT = c.longueur;
        const TMiseEnPage m = MiseEnPageSource(s, h, Norme(122));
        EXPECT_EQ(m.Visible("dxDBSeuilIHTMax"), c.seuils) << int(c.kind);
        EXPECT_EQ(m.Visible("dxFicFusHT"), c.fusible) << int(c.kind);
        EXPECT_EQ(m.Visible("dxDBCalibreFusHT"), c.fusible) << int(c.kind);
        EXPECT_EQ(m.Visible("dxFabProtHT"), c.references) << int(c.kind);
        EXPECT_EQ(m.Visible("dxDBRepCabHT"), c.cable) << int(c.kind);
    }
    // The network's impedances are typed only when forced, under group B.
    s.RXQForce = true;
    // RXQForce swaps two ways of entering the network: when true, dxRQMax is enabled and dxPMTMax
    // hidden; when false, dxRQMax is locked and dxPMTMax shown. Both states are checked so that
    // the two never become editable together.
    EXPECT_TRUE(MiseEnPageSource(s, h, Norme(122)).Enabled("dxRQMax"));
    EXPECT_FALSE(MiseEnPageSource(s, h, Norme(122)).Visible("dxPMTMax"));
    s.RXQForce = false;
    EXPECT_FALSE(MiseEnPageSource(s, h, Norme(122)).Enabled("dxRQMax"));
    EXPECT_TRUE(MiseEnPageSource(s, h, Norme(122)).Visible("dxPMTMax"));
}

TEST(SourceFormLayout, AMonitoredPowerConnectionHasItsDataFixed)
{
    TRecSource s = Transfo(1);
    s.NatSource = 6;
    const TMiseEnPage m = MiseEnPageSource(s, TRecSelectiviteHT{}, Norme(13));
    // Nature 6 locks the coefficients and characteristics but leaves the nature, the link's length
    // and the installation method enabled. Keeping dxNatSource enabled is what lets the user
    // choose another nature again.
    EXPECT_FALSE(m.Enabled("dxKCompl"));
    EXPECT_FALSE(m.Enabled("dxCaractSource"));
    EXPECT_TRUE(m.Enabled("dxPoseG"));
    EXPECT_TRUE(m.Enabled("dxLTrTGBT"));
    EXPECT_TRUE(m.Enabled("dxNatSource"));
    EXPECT_FALSE(m.Visible("PnlCoefs"));
    EXPECT_TRUE(m.Visible("dxNormePSurveillee"));
    // Its conductors are typed: counts and sections, the neutral's as far as
    // the contents let it be chosen.
    for (const char* nom : {"dxNbPHG", "dxSPhNorme", "dxNBNEG", "dxSNeNorme", "dxNBTG", "dxSPeNorme"})
        EXPECT_TRUE(m.Visible(nom) && m.Enabled(nom)) << nom;
    {
        // The contents are changed on a copy, because the original record must still hold tc3PNT
        // when the rules are applied to it further down.
        TRecSource pn = s;
        pn.NatureAlim = TContenu::tcPN;
        const TMiseEnPage p = MiseEnPageSource(pn, TRecSelectiviteHT{}, Norme(13));
        EXPECT_TRUE(p.Visible("dxSNeNorme"));
        EXPECT_FALSE(p.Enabled("dxSNeNorme")) << "a phase and neutral takes the phase's section";
        EXPECT_TRUE(p.Enabled("dxSPhNorme"));
    }

    TRecSelectiviteHT h{};
    // MiseEnPageSource returns a description of the dialog, whereas ReglesMiseEnPage writes into
    // the record it is given. For nature 6 it must raise all six force flags, since the
    // conductors' counts and sections are typed rather than calculated.
    ReglesMiseEnPage(s, h, Norme(13), 1);
    EXPECT_TRUE(s.KTGForce && s.KNGForce && s.NbPHGForce && s.SPHGForce && s.NbNEGforce && s.SNEGForce);
    // Left for a transformer, the data are free again.
    s.NatSource = 1;
    TContexteMiseEnPage c = Norme(13);
    // The context carries the nature being left, 6, while the record already holds the new one, 1.
    // The flags raised by the first call are still set in this record, so the second call has to
    // clear them.
    c.oldNatSource = 6;
    ReglesMiseEnPage(s, h, c, 1);
    EXPECT_FALSE(s.KTGForce || s.KNGForce || s.NbPHGForce || s.SPHGForce || s.NbNEGforce || s.SNEGForce);
}

TEST(SourceFormLayout, WhatALayoutForcesOnTheRecord)
{
    // Each row gives the starting nature and origin drop, then the values expected once the rules
    // have run. An upstream board enters with a drop of 2.0 and the cable link from Transfo, and
    // leaves with the drop intact, the link set to tlNeant and a maximum time of 200.
    struct Case {
        const char* name;
        uint8_t nature;
        float duOrigine;
        bool isCalcDU;
        float duApres;
        TLiaison liaisonApres;
        int16_t tMaxApres, tMinApres;
    } cases[] = {
        {"a utility connection keeps no origin drop", 5, 2.0f, false, 0, TLiaison::tlCable, 0, 0},
        {"an upstream board keeps its drop, has no link", 3, 2.0f, false, 2.0f, TLiaison::tlNeant, 200, 0},
        {"monitored power with the drop calculated", 6, 1.5f, true, 1.5f, TLiaison::tlCable, 0, 0},
        {"a generator: 200 ms, no minimum", 2, 1.0f, false, 0, TLiaison::tlCable, 200, 0},
        {"a transformer: both 200 ms", 1, 1.0f, false, 0, TLiaison::tlCable, 200, 200},
    };
    for (const Case& c : cases) {
        TRecSource s = Transfo(1);
        s.NatSource = c.nature;
        s.DuOrigine = c.duOrigine;
        s.IsCalcDU = c.isCalcDU;
        // Both operating times start at 0, so a 200 found afterwards can only have been written by
        // the rules. The utility connection and monitored power rows expect the zeros to stay.
        s.TFoncHTMax = 0;
        s.TFoncHTMin = 0;
        TRecSelectiviteHT h{};
        ReglesMiseEnPage(s, h, Norme(13), 1);
        EXPECT_EQ(s.DuOrigine, c.duApres) << c.name;
        EXPECT_EQ(s.LiaisonTrTGBT, c.liaisonApres) << c.name;
        EXPECT_EQ(s.TFoncHTMax, c.tMaxApres) << c.name;
        EXPECT_EQ(s.TFoncHTMin, c.tMinApres) << c.name;
    }
}

// The symmetry factor Fs where it does not apply is not applied: its box is
// hidden and the record's code is 1.
TEST(SourceFormLayout, AHiddenSymmetryFactorIsNotApplied)
{
    struct Case {
        const char* name;
        int code;
        uint8_t nature;
        TLiaison liaison;
        bool visible;
        uint8_t coefDes;
    } cases[] = {
        {"a cable link under code 13", 13, 1, TLiaison::tlCable, true, 2},
        {"a busbar trunking", 13, 1, TLiaison::tlCEP, false, 1},
        {"a standard without Fs", 104, 1, TLiaison::tlCable, false, 1},
        {"a monitored-power connection", 13, 6, TLiaison::tlCable, false, 1},
    };
    for (const Case& c : cases) {
        TRecSource s = Transfo(1);
        s.NatSource = c.nature;
        s.LiaisonTrTGBT = c.liaison;
        // Starting from 2 makes a reset to 1 detectable. The code 2 survives just in the first
        // row, where the box is visible; in the other three it must drop to 1 so that a hidden
        // factor cannot still weigh on the calculation.
        s.CoefDes = 2;
        TRecSelectiviteHT h{};
        // The layout is read before the rules run, while the record still holds 2, so visibility
        // is judged on the link, the nature and the standard and not on a code already reset.
        EXPECT_EQ(MiseEnPageSource(s, h, Norme(c.code)).Visible("dxCoefDes"), c.visible) << c.name;
        ReglesMiseEnPage(s, h, Norme(c.code), 1);
        EXPECT_EQ(s.CoefDes, c.coefDes) << c.name;
    }
}

TEST(SourceFormLayout, TheHVCableCodesFollowItsLength)
{
    TRecSource s = Transfo(1);
    TRecSelectiviteHT h{};
    // The lambda captures by reference, so each call reads the four codes as the latest rules left
    // them. The three steps below share the same HV data and depend on their order.
    const auto codes = [&] {
        return std::vector<int>{h.CableHT.NbrCondHT, h.CableHT.IsolantCableHT, h.CableHT.DisposiCableHT,
                                h.CableHT.AmeCableHT};
    };
    h.CableHT.LongueurCableHT = 150;
    ReglesMiseEnPage(s, h, Norme(122), 1);
    // The parentheses around the vector are needed: the preprocessor does not treat braces as
    // grouping, so the commas between the elements would otherwise split the macro's arguments.
    EXPECT_EQ(codes(), (std::vector<int>{1, 1, 1, 1}));
    // A conductor count of 2 differs from the default of 1, so it reveals whether a new length,
    // 150 to 200, wrongly restores the defaults.
    h.CableHT.NbrCondHT = 2;
    h.CableHT.LongueurCableHT = 200;
    ReglesMiseEnPage(s, h, Norme(122), 1);
    EXPECT_EQ(codes(), (std::vector<int>{2, 1, 1, 1})) << "a length changed keeps the codes";
    // A length of 0 means there is no cable, and all four codes go back to 0, including the count
    // of 2 chosen by the user.
    h.CableHT.LongueurCableHT = 0;
    ReglesMiseEnPage(s, h, Norme(122), 1);
    EXPECT_EQ(codes(), (std::vector<int>{0, 0, 0, 0}));
}

TEST(SourceFormLayout, TheCharacteristicsAndCableModeMasks)
{
    // Under group A a transformer keeps the catalogue and Ukr only.
    EXPECT_EQ(PremiereValeurPermise(MasqueCaractSource(1, 50, 1), 4, 1, 5), 1);
    // A permitted value comes back unchanged, here 2, whereas the 4 just above is barred under
    // code 50 and falls back to 1.
    EXPECT_EQ(PremiereValeurPermise(MasqueCaractSource(1, 50, 1), 2, 1, 5), 2);
    // With 4 as the mask's last argument, mode 1 is barred as well, so the first permitted value
    // becomes 2.
    EXPECT_EQ(PremiereValeurPermise(MasqueCaractSource(1, 50, 4), 1, 1, 5), 2);
    EXPECT_EQ(PremiereValeurPermise(MasqueCaractSource(1, 122, 1), 4, 1, 5), 4);
    EXPECT_EQ(PremiereValeurPermise(MasqueCaractSource(2, 122, 1), 4, 1, 5), 1);
    // A twisted family hides the single-core touching and separate modes.
    const TMasque m = MasqueCabMode(1, true, true, TContenu::tc3PNT);
    // A set bit means the mode is barred, not offered; the bit's number is the mode's own value.
    EXPECT_TRUE(m & Bit(5));
    EXPECT_TRUE(m & Bit(6));
    // A barred mode is replaced according to both the mask and the mode asked for: 5 gives 4 here,
    // then 2 gives 1 and 8 gives 4 in the two calls below.
    EXPECT_EQ(CabModePermis(m, 5), 4);
    EXPECT_EQ(CabModePermis(MasqueCabMode(1, false, true, TContenu::tc3P), 2), 1);
    EXPECT_EQ(CabModePermis(MasqueCabMode(6, false, true, TContenu::tc3PNT), 8), 4);
}

TEST(SourceFormLayout, TheNaturesOffered)
{
    // As in the other masks, a set bit withholds the nature with that number. The permissions are
    // changed between calls, and the mask is recomputed each time because an earlier result does
    // not follow them.
    TNaturesPermises p;
    p.projetAvecCircuits = true;
    const TMasque m = MasqueNature(TContenu::tc3PNT, 1, 1, p);
    EXPECT_TRUE(m & Bit(5) && m & Bit(6) && m & Bit(7)) << "a project with circuits gets no utility connection";
    EXPECT_FALSE(m & Bit(2));
    EXPECT_TRUE(MasqueNature(TContenu::tcPN, 1, 1, p) & Bit(2)) << "a generator is no phase-neutral supply";
    p.batterieAutorisee = false;
    EXPECT_TRUE(MasqueNature(TContenu::tc3PNT, 1, 1, p) & Bit(8));
    // Default permissions withhold nothing for this supply, so a caller that fills in none of them
    // gets a mask of 0 and all natures offered.
    TNaturesPermises vide;
    EXPECT_EQ(MasqueNature(TContenu::tc3PNT, 1, 1, vide), 0u);
}

// "Divers": RA for a TT transformer or generator only; the impedance-earthed
// TN-S neutral where RA is not asked, offered under TN with a neutral when
// the standard allows it; what is not offered is cleared.
TEST(SourceFormLayout, TheEarthResistanceAndTheImpedantNeutral)
{
    // The earth resistance needs schema 2 together with nature 1 or 2. The impedance-earthed
    // neutral has two levels: it may be shown but locked, as for contents without a neutral, and
    // it is enabled in the fifth row alone, where schema, contents and permission all agree.
    struct Case {
        uint8_t nature, schema;
        TContenu contenu;
        bool autorise, ra, tnsVisible, tnsEnabled;
    } cases[] = {
        {1, 2, TContenu::tc3PNT, true, true, false, false},  // TT transformer: RA
        {2, 2, TContenu::tc3PNT, true, true, false, false},  // TT generator: RA
        {3, 2, TContenu::tc3PNT, true, false, false, false}, // an upstream board: neither
        {8, 3, TContenu::tc2PT, true, false, false, false},  // a battery: neither
        {1, 3, TContenu::tc3PNT, true, false, true, true},   // TN with a neutral, allowed
        {1, 3, TContenu::tc3PNT, false, false, true, false}, // not under this standard
        {1, 3, TContenu::tc3PT, true, false, true, false},   // no neutral
        {5, 1, TContenu::tc3PNT, true, false, true, false},  // IT
    };
    for (const Case& c : cases) {
        TRecSource s = Transfo(2);
        s.NatSource = c.nature;
        s.Schema = c.schema;
        s.NatureAlim = c.contenu;
        // The box is ticked and the three values are non-zero from the start, so clearing is
        // observable. 12.5 must survive where the resistance is asked for, and 3 and 4 where the
        // impedant neutral is enabled.
        s.ResTerre = 12.5f;
        s.IsTnsImpedant = true;
        s.RnTns = 3;
        s.XnTns = 4;
        TContexteMiseEnPage ctx = Norme(13);
        ctx.tnImpedAutorise = c.autorise;
        TRecSelectiviteHT h{};
        const TMiseEnPage m = MiseEnPageSource(s, h, ctx);
        // Several rows share a nature, so the failure label joins nature, schema and contents,
        // with a plus or minus for the permission.
        const std::string cas = std::to_string(c.nature) + "/" + std::to_string(c.schema) + "/" +
                                std::to_string(int(c.contenu)) + (c.autorise ? "+" : "-");
        EXPECT_EQ(m.Visible("dxResTerre"), c.ra) << cas;
        EXPECT_EQ(m.Visible("dxIsTnsImpedant"), c.tnsVisible) << cas;
        EXPECT_EQ(m.Enabled("dxIsTnsImpedant"), c.tnsEnabled) << cas;
        EXPECT_EQ(m.Visible("dxRNTns"), c.tnsVisible) << cas << " (the box is ticked)";
        // The rules come after the visibility checks because they may untick the box in this same
        // record, and dxRNTns is expected to show only while it is ticked.
        ReglesMiseEnPage(s, h, ctx, 1);
        EXPECT_FLOAT_EQ(s.ResTerre, c.ra ? 12.5f : 0.0f) << cas;
        // What counts for keeping the data is being enabled, not being shown: under IT the box is
        // visible but locked, so the tick and both impedances are cleared.
        EXPECT_EQ(bool(s.IsTnsImpedant), c.tnsEnabled) << cas;
        EXPECT_FLOAT_EQ(s.RnTns, c.tnsEnabled ? 3.0f : 0.0f) << cas;
        EXPECT_FLOAT_EQ(s.XnTns, c.tnsEnabled ? 4.0f : 0.0f) << cas;
    }
    // The motor contribution is a transformer's or a generator's.
    for (uint8_t n : {1, 2, 3, 4, 7}) {
        TRecSource s = Transfo(2);
        s.NatSource = n;
        EXPECT_EQ(MiseEnPageSource(s, {}, Norme(13)).Visible("dxDBContribMot"), n <= 2) << int(n);
    }
}

// An editor only enabled or disabled stays shown; the harmonic class is one
// the standard has (a class 5 kept from a harmonic-rate standard becomes 1).
TEST(SourceFormLayout, EnablingAnEditorNeverHidesItAndTheHarmonicClassFitsTheStandard)
{
    // The order of calls is the point. Disabling an editor not mentioned before must leave it
    // visible, and enabling one after it was hidden must not bring it back, so the two states are
    // independent.
    TMiseEnPage m;
    m.Active("dxNorme", false);
    EXPECT_TRUE(m.Visible("dxNorme"));
    EXPECT_FALSE(m.Enabled("dxNorme"));
    m.Montre("dxNorme", false);
    m.Active("dxNorme", true);
    EXPECT_FALSE(m.Visible("dxNorme")) << "a hidden editor stays hidden";
    const TMiseEnPage source = MiseEnPageSource(Transfo(2), {}, Norme(13));
    EXPECT_TRUE(source.Visible("dxLiaisonTrTGBT")) << "the link's kind of a transformer";
    // A class the standard has is kept, such as 3 under code 13 or 5 under code 122. Anything else
    // falls back to 1, which covers both the unset class 0 and a class 5 under code 13.
    struct Case {
        int code;
        uint8_t classe, attendue;
    } cases[] = {{13, 5, 1}, {13, 0, 1}, {13, 3, 3}, {122, 5, 5}, {122, 0, 1}, {235, 4, 4}};
    for (const Case& c : cases) {
        TRecSource s = Transfo(2);
        s.TypeHarmoniq = c.classe;
        TRecSelectiviteHT h{};
        ReglesMiseEnPage(s, h, Norme(c.code), 1);
        EXPECT_EQ(s.TypeHarmoniq, c.attendue) << c.code << " " << int(c.classe);
    }
}

// Under the current French codes the class "TH > 33 %" is offered as its two
// halves: a stored class 3 becomes 5 with its least rate, 46 %.
TEST(SourceFormLayout, TheTopHarmonicClassOfTheOlderCodesIsSplit)
{
    struct Case {
        int code;
        uint8_t classe, attendue, taux;
    } cases[] = {{122, 3, 5, 46}, {123, 3, 5, 46}, {13, 3, 3, 0}, {234, 2, 2, 0}};
    for (const Case& c : cases) {
        TRecSource s = Transfo(2);
        s.TypeHarmoniq = c.classe;
        // The rate starts at 0, so the 46 expected under codes 122 and 123 must come from the
        // conversion. Codes 13 and 234 keep their class and leave the rate at 0.
        s.TauxHarmo = 0;
        TRecSelectiviteHT h{};
        ReglesMiseEnPage(s, h, Norme(c.code), 1);
        EXPECT_EQ(s.TypeHarmoniq, c.attendue) << c.code;
        EXPECT_EQ(s.TauxHarmo, c.taux) << c.code;
    }
    // The loaded neutral's hint quotes the standard's Kn.
    EXPECT_TRUE(MiseEnPageSource(Transfo(2), {}, Norme(122)).Bulles().value("dxKNeuCharge").contains("Kn = 0,86 si"));
    // The same hint must carry another figure under code 13, which shows that the text follows the
    // standard's code. The figures are written with a decimal comma.
    EXPECT_TRUE(MiseEnPageSource(Transfo(2), {}, Norme(13)).Bulles().value("dxKNeuCharge").contains("Kn = 0,84 si"));
}

// Only the normal side's protection of a board counts as its change.
TEST(SourceFormRules, TheNormalSidesProtectionChanged)
{
    TRecTab avant{};
    avant.NSData.FicConstTN.setText("DISJ.FCD");
    avant.NSData.CalProtN = 630;
    avant.NSData.TempoTN = 100;
    struct Case {
        const char* name;
        // Lambdas without captures convert to a plain function pointer, so each row can carry its
        // own edit of the board.
        void (*change)(TRecTab&);
        bool changee;
    } cases[] = {
        {"nothing", [](TRecTab&) {}, false},
        {"its rating", [](TRecTab& t) { t.NSData.CalProtN = 800; }, true},
        {"its file", [](TRecTab& t) { t.NSData.FicConstTN.setText("AUTRE.FCD"); }, true},
        {"its delay", [](TRecTab& t) { t.NSData.TempoTN = 200; }, true},
        {"its residual setting", [](TRecTab& t) { t.NSData.IrDiffTN = 0.3; }, true},
        {"the backup side's file", [](TRecTab& t) { t.NSData.FicConstTS.setText("AUTRE.FCD"); }, false},
    };
    for (const Case& c : cases) {
        // Each row edits a fresh copy of the reference board, so a change from one row cannot make
        // the next one appear changed.
        TRecTab apres = avant;
        c.change(apres);
        EXPECT_EQ(ProtectionNormaleChangee(avant, apres), c.changee) << c.name;
    }
}

// The impedances' captions: a battery's poles, a PEN, an earth network; the
// currents' of an upstream board under a marine standard name the TGBT.
TEST(SourceFormLayout, TheCaptionsFollowThePolesThePenAndTheEarthNetwork)
{
    // The index i picks the impedance. An earth network turns the phase-to-earth captions of a
    // board into "Phase-RT", as at indices 10 and 11, but a battery keeps "Pôle PE" at index 8
    // even with rt_CuNuTe.
    struct Case {
        uint8_t nature;
        TContenu contenu;
        TTypeReseauTerre reseau;
        int i;
        const char* libelle;
    } cases[] = {
        {1, TContenu::tc3PNT, TTypeReseauTerre::rt_SansResTe, 0, "R0 Phase-Phase:"},
        {8, TContenu::tc2PT, TTypeReseauTerre::rt_SansResTe, 0, "R0 Pôles +/-:"},
        {8, TContenu::tc2PT, TTypeReseauTerre::rt_SansResTe, 9, "R1 Pôle PE:"},
        {3, TContenu::tc3PNT, TTypeReseauTerre::rt_CuNuTe, 10, "X Phase-RT:"},
        {3, TContenu::tc3PNT, TTypeReseauTerre::rt_MesureTe, 11, "X min Phase-RT:"},
        {8, TContenu::tc2PT, TTypeReseauTerre::rt_CuNuTe, 8, "R0 Pôle PE:"},
        {1, TContenu::tc3PPEN, TTypeReseauTerre::rt_SansResTe, 6, "X Phase-PEN:"},
    };
    for (const Case& c : cases) {
        TRecSource s = Transfo(2);
        s.NatSource = c.nature;
        s.NatureAlim = c.contenu;
        s.ReseauTerre.TypeResTerre = c.reseau;
        EXPECT_EQ(LibelleImpedance(c.i, s), QString::fromUtf8(c.libelle)) << c.libelle;
        // The caption is checked a second time through the layout, under the name "Lbl_" plus the
        // impedance's entry in NomsImpedances. The index must therefore mean the same impedance in
        // that list and in LibelleImpedance.
        EXPECT_EQ(MiseEnPageSource(s, {}, Norme(13)).LibelleDe(QStringLiteral("Lbl_") + NomsImpedances()[c.i]),
                  LibelleImpedance(c.i, s));
    }
    TRecSource amont = Transfo(2);
    amont.NatSource = 3;
    amont.NatureAlim = TContenu::tc2P;
    TContexteMiseEnPage marine = Norme(150);
    // The code stays at 150 in all the checks that follow, so the flag alone decides between "au
    // TGBT" and "au tableau".
    marine.marine = true;
    EXPECT_EQ(MiseEnPageSource(amont, {}, marine).LibelleDe("lbICCMaxG"), "Ik2 Max au TGBT:");
    EXPECT_EQ(MiseEnPageSource(amont, {}, marine).LibelleDe("Lbl_dxIDG"), "Ief au TGBT:");
    EXPECT_EQ(MiseEnPageSource(amont, {}, Norme(150)).LibelleDe("lbICCMaxG"), "Ik2 Max au tableau:");
}

// The substation conductor's hints name the HV conductor only for a TN
// earthing with a PEN; its caption follows the PEN alone.
TEST(SourceFormLayout, TheSubstationConductorsHintsFollowTheEarthingAndThePen)
{
    // The third row separates the two conditions: with a PEN under schema 2, the caption names the
    // HV conductor while the three hints still name the other one. Hints need both schema 3 and
    // the PEN.
    struct Case {
        uint8_t schema;
        TContenu contenu;
        const char* npo;
        const char* section;
        const char* metal;
        const char* libelle;
    } cases[] = {
        {3, TContenu::tc3PPEN, "Nombre de conducteurs Sʜᴛ en parallèle", "Section Sʜᴛ", "Métal du conducteur Sʜᴛ", "Sʜᴛ:"},
        {3, TContenu::tc3PNT, "Nombre de conducteurs ᴘᴏ en parallèle", "Section ᴘᴏ", "Métal du conducteur Sᴘᴏ", "Sᴘᴏ:"},
        {2, TContenu::tc3PPEN, "Nombre de conducteurs ᴘᴏ en parallèle", "Section ᴘᴏ", "Métal du conducteur Sᴘᴏ", "Sʜᴛ:"},
    };
    for (const Case& c : cases) {
        TRecSource s = Transfo(2);
        s.Schema = c.schema;
        s.NatureAlim = c.contenu;
        const TMiseEnPage m = MiseEnPageSource(s, {}, Norme(13));
        EXPECT_EQ(m.BulleDe("dxSPoNorme"), QString::fromUtf8(c.section)) << int(c.schema) << int(c.contenu);
        EXPECT_EQ(m.BulleDe("dxMetalSPo"), QString::fromUtf8(c.metal)) << int(c.schema) << int(c.contenu);
        EXPECT_EQ(m.BulleDe("dxNpo"), QString::fromUtf8(c.npo)) << int(c.schema) << int(c.contenu);
        EXPECT_EQ(m.LibelleDe("lbPo"), QString::fromUtf8(c.libelle)) << int(c.schema) << int(c.contenu);
    }
}

} // namespace
} // namespace fer::genform
