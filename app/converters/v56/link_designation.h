#pragma once
// The texts that designate the cable of the link between a supply's
// transformer and its main board (single-core or multi-core), rebuilt from the
// link's counts and sections on a supply record of a short-text layout.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace fer {

// Where the link's fields lie in a supply record.
struct TLinkPlaces {
    int link = 0, length = 0, nature = 0;
    int nbPh = 0, nbNe = 0, nbT = 0;          // run counts (bytes)
    int sPh = 0, sNe = 0, sT = 0;             // sections (floats)
    int sPhNorme = 0, sNeNorme = 0, sPeNorme = 0; // section texts of 11 bytes
    int cable = 0, neutre = 0, pe = 0;        // designations of 31 bytes
    int typKanTr = 0;                         // cable type of 31 bytes
    int verrou = 0, aRecalculer = 0;
};

// Whether a content carries a neutral conductor, a protective one.
bool ContenuAvecNeutre(std::uint8_t contenu);
bool ContenuAvecPE(std::uint8_t contenu);
// The part of a text before "mm²", trimmed; the whole text without "mm²".
QString SectionDeTexte(const QString& text);
void DesignationLiaisonMono(QByteArray& source, const TLinkPlaces& p);
void DesignationLiaisonMulti(QByteArray& source, const TLinkPlaces& p);
// A locked supply, not to be calculated again, whose cable link of some length
// has a cable type and no designation yet gets its designations.
void RebuildLinkDesignations(QByteArray& source, const TLinkPlaces& p);

} // namespace fer
