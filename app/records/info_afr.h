/*
 * Describes the project information as one packed block that occupies bytes 41 to 12104 of the
 * project file. Short project texts come first, then six address blocks of the same type, then the
 * file's name and type, the list counts and the status fields. A field's place in the file is 41
 * plus its offset, so nbCirs lies at 41 + 11896 = 11937. A size change in the address block is
 * multiplied by six and would also move the records that follow this one.
 */
#pragma once
// Project information record of the fixed part, with its address blocks.
// Written by hand: packed, little-endian, every offset checked by the static_asserts below.
// app/controls/declarations/gen_record_declarations.py reads it to write the record declarations.
#include <cstddef>
#include <cstdint>

#include "records/packed_types.h"
#include "records/text_fields.h"

namespace fer {

#pragma pack(push, 1)

// TRecCoord (1806 bytes): An address block (company, person, address, contacts, memo).
struct [[gnu::packed]] TRecCoord {
    // The seven texts from here to Pays take 82 bytes each, 40 characters and a zero, so Tel
    // starts at 7 * 82 = 574.
    WideText<41>  Societe;  // 0
    WideText<41>  Nom;      // 82
    WideText<41>  Adresse1; // 164
    WideText<41>  Adresse2; // 246
    WideText<41>  CodePost; // 328
    WideText<41>  Ville;    // 410
    WideText<41>  Pays;     // 492
    WideText<26>  Tel;      // 574
    WideText<26>  Fax;      // 626
    WideText<51>  eMail;    // 678
    // Holds 512 characters and the zero in 1026 bytes, more than half of the block: 780 + 1026 =
    // 1806.
    WideText<513> Memo;     // 780
};

// TInfoAfr (12064 bytes): Project information, at offset 41 of the project file.
struct [[gnu::packed]] TInfoAfr {
    WideText<41>  Affaire;        // 0
    WideText<26>  Poste;          // 82
    WideText<26>  NoAffaire;      // 134
    WideText<26>  Armoire;        // 186
    WideText<41>  Desi1;          // 238
    WideText<41>  Desi2;          // 320
    WideText<41>  Desi3;          // 402
    // First of six consecutive blocks of 1806 bytes. Block k, counted from 0, starts at 484 + k *
    // 1806, which gives 9514 for Exploitant and 11320 for the first byte behind them.
    TRecCoord     LocAffaire;     // 484
    TRecCoord     Client;         // 2290
    TRecCoord     Etude;          // 4096
    TRecCoord     Oeuvre;         // 5902
    TRecCoord     Controle;       // 7708
    TRecCoord     Exploitant;     // 9514
    WideText<261> AfrName;        // 11320
    WideText<17>  TypeAfr;        // 11842
    WideText<5>   IndiceG;        // 11876
    // Eight bytes at an offset that is no multiple of eight. Copy the value out rather than
    // binding a reference or pointer to it, since a packed field may be misaligned.
    TDateTime     DateCreation;   // 11886
    // Seven unsigned 16-bit counts in a row, so a list can be counted up to 65535; one more would
    // wrap to 0.
    std::uint16_t nbIndices;      // 11894 record counts of the lists, nbIndices .. nbASIs
    std::uint16_t nbCirs;         // 11896
    std::uint16_t nbTabs;         // 11898
    std::uint16_t nbKans;         // 11900
    std::uint16_t nbChems;        // 11902
    std::uint16_t nbCirsAss;      // 11904
    std::uint16_t nbASIs;         // 11906
    float         PrixAfr;        // 11908
    std::uint8_t  Status;         // 11912
    Bool8         AffFerlan400;   // 11913
    Bool8         AffFerlanLight; // 11914
    WideText<13>  NameNorme;      // 11915 mirrors the normal supply's NameNorme
    WideText<41>  GUID;           // 11941
    // Fills the record up to 12023 + 41 = 12064. A new field placed here must take its bytes from
    // this array, or the preferences behind the record would move.
    std::uint8_t  Filler[41];     // 12023 reserved; reserved
};

#pragma pack(pop)

// The address block is checked before the record that embeds it, so the first failing assert
// points at the block where a size changed.
static_assert(sizeof(TRecCoord) == 1806);
static_assert(alignof(TRecCoord) == 1);
static_assert(offsetof(TRecCoord, Societe) == 0);
static_assert(offsetof(TRecCoord, Nom) == 82);
static_assert(offsetof(TRecCoord, Adresse1) == 164);
static_assert(offsetof(TRecCoord, Adresse2) == 246);
static_assert(offsetof(TRecCoord, CodePost) == 328);
static_assert(offsetof(TRecCoord, Ville) == 410);
static_assert(offsetof(TRecCoord, Pays) == 492);
static_assert(offsetof(TRecCoord, Tel) == 574);
static_assert(offsetof(TRecCoord, Fax) == 626);
static_assert(offsetof(TRecCoord, eMail) == 678);
static_assert(offsetof(TRecCoord, Memo) == 780);

// With each offset asserted, exchanging two fields of equal size, such as Desi1 and Desi2, also
// stops the build.
static_assert(sizeof(TInfoAfr) == 12064);
static_assert(alignof(TInfoAfr) == 1);
static_assert(offsetof(TInfoAfr, Affaire) == 0);
static_assert(offsetof(TInfoAfr, Poste) == 82);
static_assert(offsetof(TInfoAfr, NoAffaire) == 134);
static_assert(offsetof(TInfoAfr, Armoire) == 186);
static_assert(offsetof(TInfoAfr, Desi1) == 238);
static_assert(offsetof(TInfoAfr, Desi2) == 320);
static_assert(offsetof(TInfoAfr, Desi3) == 402);
static_assert(offsetof(TInfoAfr, LocAffaire) == 484);
static_assert(offsetof(TInfoAfr, Client) == 2290);
static_assert(offsetof(TInfoAfr, Etude) == 4096);
static_assert(offsetof(TInfoAfr, Oeuvre) == 5902);
static_assert(offsetof(TInfoAfr, Controle) == 7708);
static_assert(offsetof(TInfoAfr, Exploitant) == 9514);
static_assert(offsetof(TInfoAfr, AfrName) == 11320);
static_assert(offsetof(TInfoAfr, TypeAfr) == 11842);
static_assert(offsetof(TInfoAfr, IndiceG) == 11876);
static_assert(offsetof(TInfoAfr, DateCreation) == 11886);
static_assert(offsetof(TInfoAfr, nbIndices) == 11894);
static_assert(offsetof(TInfoAfr, nbCirs) == 11896);
static_assert(offsetof(TInfoAfr, nbTabs) == 11898);
static_assert(offsetof(TInfoAfr, nbKans) == 11900);
static_assert(offsetof(TInfoAfr, nbChems) == 11902);
static_assert(offsetof(TInfoAfr, nbCirsAss) == 11904);
static_assert(offsetof(TInfoAfr, nbASIs) == 11906);
static_assert(offsetof(TInfoAfr, PrixAfr) == 11908);
static_assert(offsetof(TInfoAfr, Status) == 11912);
static_assert(offsetof(TInfoAfr, AffFerlan400) == 11913);
static_assert(offsetof(TInfoAfr, AffFerlanLight) == 11914);
static_assert(offsetof(TInfoAfr, NameNorme) == 11915);
static_assert(offsetof(TInfoAfr, GUID) == 11941);
static_assert(offsetof(TInfoAfr, Filler) == 12023);

} // namespace fer
