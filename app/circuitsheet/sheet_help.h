#pragma once
// The help topics of the circuit sheet's pages: "Aide" and F1 open the topic
// of the page shown; the pages of the distributions around the circuit take
// the topic of the distribution form they show.
#include <QString>

#include <cstdint>

namespace fer {

// The distribution form a page of the sheet shows.
enum class TSheetDistribForm { Aucune, Tableau, Canalisation, Transformateur };

// The form of the distribution a circuit of receiver kind `typRecepteur`
// feeds (6 board, 7 busbar trunking, 9 LV/LV transformer; none otherwise).
TSheetDistribForm FormeDistribAval(uint8_t typRecepteur);

// The help context of a distribution form (0 for none).
int DistribFormHelpContext(TSheetDistribForm form);

// The help context of the sheet's page named `page` ("TSCircuit" ...);
// `amont` and `aval`: the forms the pages "Amont" and "Aval" show.
int PageHelpContext(const QString& page, TSheetDistribForm amont, TSheetDistribForm aval);

} // namespace fer
