// Set-up of a project window after its records are loaded: the voltages and
// supply contents of the boards, the project's symbol library and the
// alternate symbol of the preferences.
#include "projectwindow/mdi_child.h"

#include "projectwindow/symbol_line_services.h"
#include "symbols/base_dao.h"
#include "symbols/symbols.h"
#include "boards/list_distributions.h"
#include "calcrules/tensions_vide.h"
#include "circuits/list_circuits.h"
#include "document/record_types.h"
#include "editing/diagram_order.h"
#include "records/rec_kan.h"
#include "records/rec_tab.h"
#include "records/tt_rec.h"
#include "document/side_files.h"
#include "platform/sql/sql_connection.h"

namespace fer {

// Completes the boards that lack a voltage or a supply content, in one pass in list order. The
// values come from the supply itself for a main board, else from the feeder circuit and the board
// or trunking above it. The board is written back at once, and the project is marked modified only
// when something changed.
void TMDIChild::VerifTensionsDistrib()
{
    // The downstream calculation mark is set while the boards are completed, cleared on every way out.
    FRecFer.CalAval = true;
    struct TClear {
        bool& flag;
        ~TClear() { flag = false; }
    } clear{FRecFer.CalAval};
    for (int i = 1; i <= FTableaux->Count(); ++i) {
        TRecTab rec{};
        if (!LitTab(i, rec))
            continue;
        // Only a board that has both is left alone: one at 400 with content tcNeant still goes on.
        if (rec.TabData.UsTab > 0 && rec.HorsData.ContenuTab != TContenu::tcNeant)
            continue;
        // The normal feeder wins when a board has both; a board with neither has nothing to take
        // values from.
        const bool normal = !rec.TabData.CircAmontN.isEmpty();
        if (!normal && rec.TabData.CircAmontS.isEmpty())
            continue;
        const QString rep = rec.TabData.RepTab.text();
        int16_t v = 0;
        bool contentFilled = false;
        TSource* supply = normal ? FNormale.get() : FSecours.get();
        if (supply && (normal ? TabIsTGBTN(rep) : TabIsTGBTS(rep))) {
            v = supply->FData.UTransfo;
            if (rec.HorsData.ContenuTab == TContenu::tcNeant) {
                rec.HorsData.ContenuTab = supply->FData.NatureAlim;
                contentFilled = true;
            }
        } else {
            const QString feeder = normal ? rec.TabData.CircAmontN.text() : rec.TabData.CircAmontS.text();
            const int no = FCircuits->NoItem(feeder);
            TRecCir cir{};
            if (no <= 0 || !LitCir(no, cir))
                continue;
            if (rec.HorsData.ContenuTab == TContenu::tcNeant) {
                rec.HorsData.ContenuTab = cir.DataSais.CabContenu;
                contentFilled = true;
            }
            // The circuit may hang from a board or from a busbar trunking, so the record type
            // tells which part of the union-like result holds the voltage. When the read fails v
            // stays 0 and no voltage is corrected.
            TTRec up{};
            if (LitTabKan(cir.DataSais.TabAmont.text(), up))
                v = up.DebR.tRec == kRecKan ? up.Kan.KanData.UsKan : up.Tab.TabData.UsTab;
        }
        // A step does one or the other: a content just filled is reported and written, and the
        // voltage is corrected only for a board whose content was already known.
        if (contentFilled) {
            Warning(rep, rep + QStringLiteral(": Alimentation non définie"), 0, mtInformation);
        } else if (v > 0) {
            rec.TabData.UsTab = v;
            // SetTensionsVide changes its last argument, so both no-load voltages go through
            // locals and are copied back.
            int16_t u0 = rec.TabData.U0Tab, uVideTransfo = rec.UVideTransfo;
            SetTensionsVide(*this, v, u0);
            SetTensionsVide(*this, v, uVideTransfo);
            rec.TabData.U0Tab = u0;
            rec.UVideTransfo = uVideTransfo;
            Warning(rep, QStringLiteral("Tension de distribution incorrecte (corrigé)"), 0, mtInformation);
        } else {
            continue;
        }
        EcritTab(i, rec);
        SetAffModified(true);
    }
}

// The boards are put in diagram order before the circuits, and the current distribution is then
// chosen by name, since a number may not survive the sort.
void TMDIChild::TriToutSuivantSchema()
{
    TriDistribSuivantSchema(*this, true, true);
    TriCirsSuivantSchema(*this);
    // The board last used, else the main board of the normal supply.
    QString last = FOptGen.OptLastUse.LastTabName.text();
    if (last.isEmpty())
        last = RepereTGBTN();
    SetCurrentDistribution(*this, last.toUpper());
}

// With reconnect the open library is kept and only the symbol look-ups are made again. The result
// tells whether the connection is open.
bool TMDIChild::OpenBiblioAfr(bool reconnect)
{
    if (!FSymboles)
        FSymboles = std::make_unique<TSymboles>();
    if (!reconnect) {
        // Detached before the connection is replaced; otherwise FSymboles would keep a pointer to
        // a destroyed connection.
        FSymboles->SetDataBase(nullptr);
        FSymbolesLib = std::make_unique<platform::SqlConnection>(FWork.bib);
        // A working copy: its lasting form is the project file written at saving.
        FSymbolesLib->setDiskSync(false);
        FSymboles->FDataBaseName = FWork.bib;
        FSymboles->SetDataBase(FSymbolesLib.get());
        FSymboles->Open();
    }
    if (!m_DAO) {
        FSymbolHost = std::make_unique<TProjectSymbolLineServices>(*this);
        m_DAO = std::make_unique<TBaseDAO>(FSymbolHost.get(), FSymboles.get());
    }
    m_DAO->SetBibliot(FSymboles.get());
    static constexpr int kGenres[12] = {1, 2, 3, 4, 5, 0, 0, 8, 9, 0, 10, 0};
    for (int i = 0; i < 12; ++i) {
        // Slot 10 looks for genre 10 and slot 5 for genre 0; a symbol not found leaves an empty
        // text.
        const int id = FSymboles->SearchID16(3, kGenres[i], 0, 0);
        FTabSymb[i] = id > 0 ? QString::number(id) : QString();
    }
    CellToDraw = -1;
    return FSymbolesLib && FSymbolesLib->isOpen();
}

void TMDIChild::RecoverSymbolLibrary()
{
    Warning(QStringLiteral(" "),
            QStringLiteral("La table \"%1\" n'a pas été trouvée dans l'affaire ou est corrompue. La table est recréée.")
                .arg(QStringLiteral("bibliothèque de symboles")),
            0, mtWarning);
    // The library lets go of the connection and the connection is closed before its file is
    // replaced.
    if (FSymboles)
        FSymboles->SetDataBase(nullptr);
    FSymbolesLib.reset();
    CopyConfigFile(QStringLiteral("Pravelo.bib"), FWork.bib);
    FVersInitiale = tv_CorruptFile;
    OpenBiblioAfr();
}

void TMDIChild::CheckAlternateSymbol()
{
    const uint8_t id = FOptGen.AlternateSymbAfr;
    if (id == 0)
        return;
    if (!FSymboles)
        OpenBiblioAfr();
    const TSymbole& s = FSymboles->GetSymb(id);
    // Kept only with function 3, genre 10 and a complement of 1 or 3 to 12; a complement of 2
    // resets the preference to 0.
    if (s.FsFnc == 3 && (s.FCompl == 1 || (s.FCompl >= 3 && s.FCompl <= 12)) && s.FGenre == 10)
        return;
    TPreferencesAfr prefs = FOptGen;
    prefs.AlternateSymbAfr = 0;
    SetOptGen(prefs);
}

} // namespace fer
