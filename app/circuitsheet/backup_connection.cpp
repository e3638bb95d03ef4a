/*
 * Turns the board chosen in the selector into a pending connection. RaccordNSChange puts the
 * question to a callback and either restores the sheet or fills the document's FRecFer with the
 * pending flag, the board number and the downstream board record. The board list itself is only
 * read here. The same name clean-up serves the warning and the confirmed path, so an entry with
 * the new-board suffix is looked up by its bare mark.
 */
#include "circuitsheet/backup_connection.h"

#include "boards/board_list.h"
#include "circuitsheet/circuit_form_model.h"
#include "document/idx.h"
#include "document/project_document.h"
#include "editing/backup_redirect.h"
#include "editing/circuit_insertion.h"

#include <cstddef>
#include <cstring>

namespace fer {

namespace {

const QString kNouveau = QStringLiteral(" (Nouveau tableau)");

// The backup protection of a board: the run of its record from FicConstTS to
// IrDiffTS.
void CopieProtectionSecours(const TRecTab& from, TRecTab& to)
{
    constexpr std::size_t first = offsetof(TTabNSData, FicConstTS);
    constexpr std::size_t end = offsetof(TTabNSData, IrDiffTS) + sizeof(double);
    // The copy goes by byte offsets, so this pins the length of the run: adding, removing or
    // resizing a field inside it stops the build until the range is looked at again.
    static_assert(end - first == 295);
    std::memcpy(reinterpret_cast<char*>(&to.NSData) + first, reinterpret_cast<const char*>(&from.NSData) + first,
                end - first);
}

} // namespace

bool RaccordNSVisible(uint8_t typRecepteur, uint8_t modeCir)
{
    return typRecepteur == 6 && modeCir == 3;
}

QStringList ListeRaccordNS(TProjectDocument& doc, const TRaccordNSForm& form)
{
    const TRecTab& t = form.DataTab;
    QString text;
    doc.Tableaux().ListeTabNRaccordab(false, form.RepTabDeb, text, t.HorsData.ContenuTab, t.TabData.UsTab,
                                      t.TabData.TabNeutre, t.TabData.RepTab.text());
    // Splitting an empty string would give one blank entry instead of none.
    return text.isEmpty() ? QStringList() : text.split(QStringLiteral("\r\n"));
}

QString NomTableauRaccordNS(const QString& entry)
{
    // Found in upper case but cut from the original text, which keeps its case: "Td5 (nouveau
    // tableau)" matches at 3 and gives "Td5".
    const int at = entry.toUpper().indexOf(kNouveau.toUpper());
    return at >= 0 ? entry.left(at) : entry;
}

bool RaccordNSChange(TCirFormModel& model, QString& text, TRaccordNSForm& form,
                     const TRattacheSecoursDirect& rattache, const std::function<void(const QString&)>& warn)
{
    if (!model.FInitialized)
        return false;
    TProjectDocument& doc = model.CurDoc;
    TRecCir& cir = model.RecCir;
    // 1. What a refusal gives back.
    const bool modified = model.FModified;
    // Kept with the modified flag so that a refusal can put both back.
    const uint8_t etat = cir.DataResult.EtatCir;
    // 3. The request; an error it raises is not reported and keeps the last answer.
    try {
        // The callback gets a copy of the mark, so an exception cannot leave the caller's text
        // half changed. Without a callback the answer is 1, a refusal.
        QString nwRep = text;
        const uint8_t answer =
            rattache ? rattache(form.RepTabDeb, nwRep, form.DataTab.TabData.UsTab, cir.DataSais.CabContenu,
                                form.DataTab.TabData.TabNeutre, form.iTabNARac, form.DataTab.HorsData.ErroneTab == 0)
                     : uint8_t(1);
        form.bRacNSOK = answer;
        text = nwRep;
    } catch (...) {
        text = form.RepTabDeb;
    }
    // 4. Refused or cancelled.
    if (form.bRacNSOK != 2) {
        if (form.bRacNSOK == 0) {
            const int no = doc.Tableaux().NoItem(NomTableauRaccordNS(text));
            // The number is checked before GetIdx; one outside 1 to Count simply gives no warning.
            const TIdx* e = no >= 1 && no <= doc.Tableaux().Count() ? doc.Tableaux().GetIdx(no) : nullptr;
            if (e && e->Etat != 0 && warn)
                warn(QStringLiteral("Le tableau %1 doit être calculé pour effectuer le raccordement du secours")
                         .arg(text));
        }
        // Reset only now, since the warning above still needs the requested name.
        text = form.RepTabDeb;
        model.FModified = modified;
        cir.DataResult.EtatCir = etat;
        // Called after the state is restored, so that it works from the old value.
        model.UpdateEtatCir();
        return false;
    }
    // 5.1. The connection waits until the circuit is written back.
    doc.FRecFer.bRaccordTabNenNS = true;
    doc.FRecFer.NumTabN = form.iTabNARac;
    // 5.3-5.4. The circuit feeds the named board.
    const QString nom = NomTableauRaccordNS(text);
    cir.CtrlX2.RepRecept.setText(nom);
    cir.CtrlX2.RepAval.setText(nom);
    // 5.5-5.6. The downstream board: a new backup-only one, or the normal one fed by both.
    const TRecTab& f = form.DataTab;
    TRecTab& aval = doc.FRecFer.Aval.Tab;
    const QString repCir = cir.DataSais.RepCir.text().left(25);
    const int numTabN = doc.FRecFer.NumTabN;
    // With 4 boards, numbers 1 to 4 name an existing board; 0, a negative number or 5 lead to a
    // new one.
    if (numTabN <= 0 || numTabN > doc.Tableaux().Count()) {
        // Emptied first so that nothing of a previously prepared distribution stays in the new
        // board.
        doc.FRecFer.Aval = TTRec{};
        InitDistAval(doc, cir, 3);
        aval.TabData.RepTab.setText(nom.left(25));
        aval.TabData.CircAmontS.setText(repCir);
        aval.HorsData.ModeTab = 3;
        aval.TabData.kFoistT = doc.FOptCalc.OptBilanPuis.DefaultkFoist;
        aval.TabData.TabNeutre = f.TabData.TabNeutre;
        aval.HorsData.ContenuTab = f.HorsData.ContenuTab;
        aval.TabData.UsTab = f.TabData.UsTab;
        aval.TabData.U0Tab = f.TabData.U0Tab;
    } else {
        // `aval` refers into this same record, so the lines below amend the board just read: its
        // backup feeder, mode and backup protection are replaced, the rest is kept.
        doc.LitTabKan(nom, doc.FRecFer.Aval);
        aval.TabData.CircAmontS.setText(repCir);
        aval.HorsData.ModeTab = 2;
    }
    // 5.7. The backup protection of the form.
    aval.TabData.ProtTabS = f.TabData.ProtTabS;
    aval.TabData.ProtUCS = f.TabData.ProtUCS;
    CopieProtectionSecours(f, aval);
    model.SetModified(true);
    return true;
}

// The returned function holds the document by reference, so the document must outlive it.
TRattacheSecoursDirect RattacheSecoursDuDocument(TProjectDocument& doc)
{
    return [&doc](const QString& oldRep, QString& nwRep, int16_t us, TContenu pol, uint8_t neu, int& tabNARac,
                  bool tabOk) { return RattacheSecoursDirect(doc, oldRep, nwRep, us, pol, neu, tabNARac, tabOk); };
}

} // namespace fer
