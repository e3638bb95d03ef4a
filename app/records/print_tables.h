#pragma once
// Small records that only the printing datasets declare: the lines of the folio list and
// of the distribution graph, the title block of a page, favourite distributions and styles,
// the saves of a project, folio associations, import/export settings, the proximity of
// laid cables and the route of a circuit.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TGraph (204 bytes): one node of the distribution graph
struct [[gnu::packed]] TGraph {
    WideText<26> Amont;       // 0
    WideText<21> Arbre;       // 52
    WideText<55> Designation; // 94
};

// TListFolio (224 bytes): one line of the folio list
struct [[gnu::packed]] TListFolio {
    std::int32_t  Folio;   // 0
    WideText<101> Libelle; // 4
    WideText<5>   Indice;  // 206
    TDateTime     Date;    // 216
};

// TRecCartouche (640 bytes): the title block of a page
struct [[gnu::packed]] TRecCartouche {
    WideText<26>  NumeroAff;   // 0
    TDateTime     Date;        // 52
    WideText<101> Libelle;     // 60
    std::int32_t  NumPage;     // 262
    WideText<5>   LastIndice;  // 266
    WideText<51>  NomDoc;      // 276
    WideText<21>  NumPlan;     // 378
    WideText<41>  EtudeSoc;    // 420
    WideText<41>  ClientSoc;   // 502
    std::int32_t  MaxPages;    // 584
    WideText<26>  RepereFolio; // 588
};

// TDistFav (26 bytes): a favourite distribution
struct [[gnu::packed]] TDistFav {
    ShortString<25> Distribution; // 0
};

// TSaveHistory (702 bytes): one save of the project
struct [[gnu::packed]] TSaveHistory {
    std::int32_t  IDVersion;    // 0
    WideText<26>  ExeVersion;   // 4
    std::uint8_t  SaveType;     // 56
    WideText<5>   IndiceG;      // 57
    TDateTime     DateMaj;      // 67
    std::uint8_t  Advancement;  // 75
    WideText<51>  UserName;     // 76
    WideText<6>   UserInitials; // 178
    WideText<256> _Note;        // 190
};

// TAssoFolioRec (106 bytes): a folio association
struct [[gnu::packed]] TAssoFolioRec {
    std::int16_t TypeAssoc; // 0
    std::int16_t IDDoc;     // 2
    WideText<51> AssocName; // 4
};

// TStylesFavoris (54 bytes): a favourite style
struct [[gnu::packed]] TStylesFavoris {
    WideText<26> StyleName; // 0
    std::int16_t Position;  // 52
};

// TParametresImpExp (12 bytes): the settings of an import or export
struct [[gnu::packed]] TParametresImpExp {
    std::int16_t tTypeFic;   // 0
    std::int16_t ExpFichier; // 2
    std::int16_t ExpListes;  // 4
    std::int16_t tExport;    // 6
    std::int16_t Separateur; // 8
    std::int16_t TypeChamp;  // 10
};

// TRecItineraire (8254 bytes): the route of a circuit
struct [[gnu::packed]] TRecItineraire {
    std::int16_t   ID;        // 0
    WideText<26>   RepereCir; // 2
    WideText<4097> Itine;     // 54
    std::int16_t   LChemin;   // 8248
    float          CoefProx;  // 8250
};

#pragma pack(pop)

static_assert(sizeof(TGraph) == 204);
static_assert(alignof(TGraph) == 1);
static_assert(offsetof(TGraph, Designation) == 94);

static_assert(sizeof(TListFolio) == 224);
static_assert(alignof(TListFolio) == 1);
static_assert(offsetof(TListFolio, Date) == 216);

static_assert(sizeof(TRecCartouche) == 640);
static_assert(alignof(TRecCartouche) == 1);
static_assert(offsetof(TRecCartouche, RepereFolio) == 588);

static_assert(sizeof(TDistFav) == 26);
static_assert(alignof(TDistFav) == 1);

static_assert(sizeof(TSaveHistory) == 702);
static_assert(alignof(TSaveHistory) == 1);
static_assert(offsetof(TSaveHistory, _Note) == 190);

static_assert(sizeof(TAssoFolioRec) == 106);
static_assert(alignof(TAssoFolioRec) == 1);
static_assert(offsetof(TAssoFolioRec, AssocName) == 4);

static_assert(sizeof(TStylesFavoris) == 54);
static_assert(alignof(TStylesFavoris) == 1);
static_assert(offsetof(TStylesFavoris, Position) == 52);

static_assert(sizeof(TParametresImpExp) == 12);
static_assert(alignof(TParametresImpExp) == 1);
static_assert(offsetof(TParametresImpExp, TypeChamp) == 10);

static_assert(sizeof(TRecItineraire) == 8254);
static_assert(alignof(TRecItineraire) == 1);
static_assert(offsetof(TRecItineraire, LChemin) == 8248);
static_assert(offsetof(TRecItineraire, CoefProx) == 8250);

} // namespace fer
