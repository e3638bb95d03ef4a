// The supply (GEN) section of the record dump.
#include "compare/dump_sections.h"

#include "records/rec_source.h"

namespace fer {

// After the title key, the fields of the supply under their own names (a few
// in another letter case); the later versions' fields only for projects opened
// as those versions or later.
void WriteGenLines(TSectionLines& w, const TRecSource& s)
{
    // The order of these calls is the order of the section's lines, and dumps are compared by
    // pairing lines, so moving, adding or dropping a call shifts the lines after it against dumps
    // already written.
    w.P("Repere", s.Repere);
    w.P("Schema", s.Schema);
    // P chooses the value's form from the field's C++ type at compile time. Changing a member's
    // type in the record, say from Boolean to a floating type, therefore changes the dump's text
    // with no edit here.
    w.P("UTransfo", s.UTransfo);
    w.P("UaVide", s.UaVide);
    w.P("PccHTMax", s.PccHTMax);
    w.P("PccHTMin", s.PccHTMin);
    w.P("DuOrigine", s.DuOrigine);
    w.P("NatSource", s.NatSource);
    w.P("CaractSource", s.CaractSource);
    w.P("FichierSource", s.FichierSource);
    w.P("UccOuXd", s.UccOuXd);
    // The "#" here and the "*" further down are plain key text: P copies them as they stand, so
    // this line reads "#Xo=" and then the value.
    w.P("#Xo", s.Xo);
    w.P("PSource", s.PSource);
    // Keys are literals independent of the member names, here NB against Nb. Renaming a member
    // leaves the dump unchanged, while editing the literal breaks the match with older dumps.
    w.P("NBSourceMin", s.NbSourceMin);
    w.P("NBSourceMax", s.NbSourceMax);
    w.P("LTRTGBT", s.LTRTGBT);
    w.P("LiaisonTrTGBT", s.LiaisonTrTGBT);
    w.P("AmeLiaison", s.AmeLiaison);
    w.P("PoseG", s.PoseG);
    w.P("ConstrucKan", s.ConstrucKan);
    w.P("TypKGforce", s.TypKGForce);
    w.P("TypKanTr", s.TypKanTr);
    w.P("KTGforce", s.KTGForce);
    w.P("KTG", s.KTG);
    w.P("KNGforce", s.KNGForce);
    w.P("KNG", s.KNG);
    w.P("Freqforce", s.FreqForce);
    w.P("Frequence", s.Frequence);
    w.P("NBPHGforce", s.NbPHGForce);
    w.P("NBPHG", s.NbPHG);
    w.P("SPHGforce", s.SPHGForce);
    w.P("SPHG", s.SPHG);
    w.P("NBNEGforce", s.NbNEGforce);
    w.P("NBNEG", s.NbNEG);
    w.P("SNEGforce", s.SNEGForce);
    w.P("SNEG", s.SNEG);
    w.P("STGforce", s.STGForce);
    w.P("STG", s.STG);
    w.P("DUG", s.DUG);
    w.P("INTRANSFO", s.INTransfo);
    w.P("INUaVide", s.INUaVide);
    w.P("ICCMaxG", s.ICCMaxG);
    w.P("ICCMaxMonoG", s.ICCMaxMonoG);
    w.P("IDG", s.IDG);
    w.P("ICCMonoG", s.ICCMonoG);
    w.P("PrixGen", s.PrixGen);
    w.P("ImpedGforce", s.ImpedGforce);
    w.P("*R0PhPhG", s.R0PhPhG);
    w.P("*R1PhPhG", s.R1PhPhG);
    w.P("*XPhPhG", s.XPhPhG);
    w.P("*XPhG", s.XPhG);
    w.P("*R0PhNG", s.R0PhNG);
    w.P("*R1PhNG", s.R1PhNG);
    w.P("*XPhNG", s.XPhNG);
    w.P("TypeGen", s.TypeGen);
    w.P("NameNorme", s.NameNorme);
    w.P("NatureAlim", s.NatureAlim);
    w.P("TypeInstallation", s.TypeInstallation);
    w.P("#SthCalc", s.SthCalc);
    w.P("*XPhNGMin", s.XPhNGMin);
    w.P("TFoncHTMax", s.TFoncHTMax);
    w.P("TFoncHTMin", s.TFoncHTMin);
    w.P("NBTG", s.NBTG);
    w.P("CoefDes", s.CoefDes);
    w.P("ARecalculer", s.ARecalculer);
    w.P("IsNeCharge", s.IsNeCharge);
    w.P("TypeHarmoniq", s.TypeHarmoniq);
    w.P("SToNeutre", s.SToNeutre);
    w.P("IBNeutre", s.IBNeutre);
    // The seven lines from here to EspacemtCond come from the nested CoefProx, whose name is left
    // out of the keys, so they must stay distinct from the supply's own keys.
    w.P("NbCirParal", s.CoefProx.NbCirParal);
    w.P("EspacemtCir", s.CoefProx.EspacemtCir);
    w.P("NbCouches", s.CoefProx.NbCouches);
    w.P("NbCirMaxParCond", s.CoefProx.NbCirMaxParCond);
    w.P("NbCondH", s.CoefProx.NbCondH);
    w.P("NbCondV", s.CoefProx.NbCondV);
    w.P("EspacemtCond", s.CoefProx.EspacemtCond);
    w.P("KDesequil", s.KDesequil);
    w.P("*R1PhPeG", s.R1PhPeG);
    w.P("*XPhPeG", s.XPhPeG);
    w.P("PoseKan", s.PoseKan);
    w.P("Ip1SecHT", s.Ip1SecHT);
    w.P("n1SecHT", s.n1SecHT);
    w.P("IBForce", s.IBForce);
    // Key and member differ in more than letter case: IkForIcu is written as Ik3SecHT, so
    // searching the record for the key does not lead to the field.
    w.P("Ik3SecHT", s.IkForIcu);
    w.P("Ip3SecHT", s.Ip3SecHT);
    w.P("nSecHT", s.nSecHT);
    w.P("Verrou", s.Verrou);
    w.P("TypeCable", s.TypeCable);
    w.P("UnFinDech", s.UnFinDech);
    w.P("WithPtMilieuDC", s.WithPtMilieuDC);
    w.P("Ik2MinG", s.Ik2MinG);
    w.P("SpoForce", s.SpoForce);
    w.P("Npo", s.Npo);
    w.P("Spo", s.Spo);
    w.P("ResTerre", s.ResTerre);
    w.P("IsHTEnParallele", s.IsHTEnParallele);
    w.P("*XPhPeMinG", s.XPhPeMinG);
    w.P("IfMaxG", s.IfMaxG);
    w.P("*R0PhPeG", s.R0PhPeG);
    w.P("IsCalcSI", s.IsCalcSI);
    w.P("IsCalcCC", s.IsCalcCC);
    w.P("RatioIn", s.RatioIn);
    w.P("InConso", s.InConso);
    w.P("ContribMot", s.ContribMot);
    w.P("IsCalcDU", s.IsCalcDU);
    w.P("MetalSPo", s.MetalSPo);
    w.P("Ik2MaxG", s.Ik2MaxG);
    w.P("Ip2SecHT", s.Ip2SecHT);
    w.P("n2SecHT", s.n2SecHT);
    w.P("NbSources", s.NbSources);
    w.P("KCompl", s.KCompl);
    w.P("IsRaOk", s.IsRaOk);
    w.P("ULMaxi", s.ULMaxi);
    w.P("KNeuCharge", s.KNeuCharge);
    // Each version test ends the section, so the blocks are cumulative: a 5.4 project stops after
    // KNeuCharge, a 5.5 one goes on to CouplageTr, and a 6.0 one passes because a higher version
    // counts whatever its revision.
    if (!w.FromVersion(5, 5))
        return;
    w.P("TauxHarmo", s.TauxHarmo);
    w.P("Cable", s.Cable);
    w.P("Neutre", s.NEUTRE);
    w.P("PE", s.PE);
    w.P("Po", s.Po);
    w.P("Arme", s.Arme);
    w.P("CableCodeConstTKR", s.CableCodeConstTKR);
    w.P("SPhNorme", s.SPhNorme);
    w.P("SNeNorme", s.SNeNorme);
    w.P("SPeNorme", s.SPeNorme);
    w.P("SPoNorme", s.SPoNorme);
    w.P("K52G", s.K52G);
    w.P("CodePays", s.CodePays);
    w.P("IsTnsImpedant", s.IsTnsImpedant);
    w.P("RnTns", s.RnTns);
    w.P("XnTns", s.XnTns);
    w.P("CanaCodeConstTKR", s.CanaCodeConstTKR);
    w.P("CouplageTr", s.CouplageTr);
    // When the section is run again for keys only, the version is the same, so the run stops at
    // the same test and yields the same lines.
    if (!w.FromVersion(5, 6))
        return;
    w.P("UnQ", s.UnQ);
    w.P("RXQForce", s.RXQForce);
    w.P("RQMin", s.RQMin);
    w.P("XQMin", s.XQMin);
    w.P("RQMax", s.RQMax);
    w.P("XQMax", s.XQMax);
    w.P("Rt", s.Rt);
    w.P("Xt", s.Xt);
    w.P("Pkrt", s.Pkrt);
    w.P("TechnoTransfo", s.TechnoTransfo);
    w.P("IDFabricantTransfo", s.IDFabricantTransfo);
    w.P("UVideTransfo", s.UVideTransfo);
    if (!w.FromVersion(5, 7))
        return;
    w.P("XSubt", s.XSubt);
    w.P("IsPEAccole", s.IsPEAccole);
    w.P("CosPhi", s.CosPhi);
    w.P("CabMode", s.CabMode);
    w.P("Trans", s.Trans);
    w.P("TAdmisPh", s.TAdmisPh);
    w.P("TAdmisNe", s.TAdmisNe);
    w.P("TAdmisPe", s.TAdmisPe);
    w.P("TAdmisPo", s.TAdmisPo);
    w.P("Ik3MinG", s.Ik3MinG);
    w.P("FireSafety", s.FireSafety);
    // This test also looks at the index: 5.7.1 stops here, while 5.7.2, 5.8.0 and 6.0.0 write the
    // last three lines.
    if (!w.FromIndex(5, 7, 2))
        return;
    w.P("Ukr0", s.Ukr0);
    w.P("Xt0", s.Xt0);
    w.P("DeltaUV", s.DeltaUV);
}

} // namespace fer
