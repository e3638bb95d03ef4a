#pragma once
// The exchange record handed to the costing tool and returned by it: a packed
// little-endian record of 11,332 bytes. Wide texts are UTF-16 ended by a zero
// within their field; narrow texts are in the ANSI code page (cp1252).
#include <cstddef>
#include <cstdint>

namespace fer {

#pragma pack(push, 1)
struct [[gnu::packed]] TDataDWIEchange {
    int32_t Version;
    int32_t NumFiche;
    int32_t TypeEchange;
    char CatalogueFabricant[8];
    uint8_t DateCatalogue[12];
    int32_t Classification;
    int32_t VersionTKR;
    int32_t FamilleMat;
    uint8_t IDmat[44];
    char16_t Caracts[21][52]; // 21 characteristics, at most 51 characters each
    int32_t IDprogEditeur;
    uint8_t LangueCatalogue[4];
    int32_t MaxIntensite;
    int32_t IDdessin;
    uint8_t reserve1[7];
    uint8_t CacherAccessoires;
    double Qmat;
    double Longueur;
    int32_t CodeUnite;
    double PTmat;
    double TTMOmat;
    uint8_t Composition[100];
    uint8_t Utilisation[100];
    uint8_t Affectation[32];
    char Parametres[500];
    uint8_t Preferences[400];
    char Contraintes[400];
    uint8_t RefMateriel[150];
    uint8_t CacherComposants;
    uint8_t Caracts_disabled[24];
    uint8_t Reserve2[25];
    char Resultats[1000];
    int32_t nbComposants;
    uint8_t Composants[4501];
    uint8_t Composants2[1499];
    double TTMOmat_fixe;
    double TTMOmat_lg;
    uint8_t Reserve[248];
};
#pragma pack(pop)

static_assert(sizeof(TDataDWIEchange) == 11332);
static_assert(offsetof(TDataDWIEchange, CatalogueFabricant) == 12);
static_assert(offsetof(TDataDWIEchange, VersionTKR) == 36);
static_assert(offsetof(TDataDWIEchange, Caracts) == 88);
static_assert(offsetof(TDataDWIEchange, IDprogEditeur) == 2272);
static_assert(offsetof(TDataDWIEchange, CacherAccessoires) == 2295);
static_assert(offsetof(TDataDWIEchange, Qmat) == 2296);
static_assert(offsetof(TDataDWIEchange, CodeUnite) == 2312);
static_assert(offsetof(TDataDWIEchange, Parametres) == 2564);
static_assert(offsetof(TDataDWIEchange, Contraintes) == 3464);
static_assert(offsetof(TDataDWIEchange, CacherComposants) == 4014);
static_assert(offsetof(TDataDWIEchange, Resultats) == 4064);
static_assert(offsetof(TDataDWIEchange, Composants2) == 9569);
static_assert(offsetof(TDataDWIEchange, TTMOmat_fixe) == 11068);
static_assert(offsetof(TDataDWIEchange, Reserve) == 11084);

} // namespace fer
