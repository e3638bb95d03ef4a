#pragma once
// A project's boards and circuits given the conductors of another earthing
// system, as a designer changes them after the supply's: every board
// `board` with its neutral marked `neutral`, every three-phase circuit
// `three` and every single-phase one `single`.
#include "boards/list_distributions.h"
#include "circuits/list_circuits.h"
#include "editing/content_propagation.h"
#include "projectwindow/mdi_child.h"
#include "records/tt_rec.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace fer::test {

inline void GiveEarthingConductors(TMDIChild& doc, TContenu board, uint8_t neutral, TContenu three,
                                   TContenu single)
{
    for (int i = 1; i <= doc.Tableaux().Count(); ++i) {
        TRecTab tab{};
        ASSERT_TRUE(doc.LitTab(i, tab));
        tab.HorsData.ContenuTab = board;
        tab.TabData.TabNeutre = neutral;
        TTRec rec = TTRec::from(tab);
        DerivePhasesFromContents(rec);
        doc.EcritTabKan(tab.TabData.RepTab.text(), rec);
    }
    for (int i = 1; i <= doc.Circuits().Count(); ++i) {
        TRecCir rec{};
        ASSERT_TRUE(doc.LitCir(i, rec));
        TContenu& k = rec.DataSais.CabContenu;
        if (k == TContenu::tc3PNT || k == TContenu::tc3PPEN)
            k = three;
        else if (k == TContenu::tcPNT || k == TContenu::tc2PT)
            k = single;
        rec.ContenuRecepteur = k;
        ASSERT_TRUE(doc.EcritCir(i, rec, false, nullptr));
    }
}

} // namespace fer::test
