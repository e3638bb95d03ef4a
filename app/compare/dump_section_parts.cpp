/*
 * Builds the tables that tie dump keys to the members of five record parts, one table for each
 * part. Each accessor fills a function-local static by chaining Field calls the first time it is
 * called, then hands out a const reference to that same table. The reference stays valid for the
 * rest of the run, so callers need neither copy nor free it.
 */
#include "compare/dump_section_parts.h"

#include "records/cir_parts.h"
#include "records/dist_parts.h"

namespace fer {

// The member is a template argument and the key a literal, so renaming a member stops the build
// here, while a mistyped key compiles and changes the dump.
const TDumpFields<TICrete>& PeakCurrentFields()
{
    static const TDumpFields<TICrete> fields = TDumpFields<TICrete>()
        .Field<&TICrete::IpMonoN>("#IpMonoN")
        .Field<&TICrete::KAsymMonoN>("#KAsymMonoN")
        .Field<&TICrete::IpPEN>("#IpPEN")
        .Field<&TICrete::KAsymPEN>("#KAsymPEN")
        .Field<&TICrete::IpMonoS>("#IpMonoS")
        .Field<&TICrete::KAsymMonoS>("#KAsymMonoS")
        .Field<&TICrete::IpPES>("#IpPES")
        .Field<&TICrete::KAsymPES>("#KAsymPES");
    return fields;
}

// One table covers both supplies, since N or S already ends each member name and key.
const TDumpFields<TITotalDistEquil>& PhaseCurrentFields()
{
    static const TDumpFields<TITotalDistEquil> fields = TDumpFields<TITotalDistEquil>()
        .Field<&TITotalDistEquil::IPh1N>("IPh1N")
        .Field<&TITotalDistEquil::IPh2N>("IPh2N")
        .Field<&TITotalDistEquil::IPh3N>("IPh3N")
        .Field<&TITotalDistEquil::IPh1S>("IPh1S")
        .Field<&TITotalDistEquil::IPh2S>("IPh2S")
        .Field<&TITotalDistEquil::IPh3S>("IPh3S");
    return fields;
}

const TDumpFields<TPTotalDistEquil>& PhasePowerFields()
{
    static const TDumpFields<TPTotalDistEquil> fields = TDumpFields<TPTotalDistEquil>()
        .Field<&TPTotalDistEquil::PPh1N>("PPh1N")
        .Field<&TPTotalDistEquil::PPh2N>("PPh2N")
        .Field<&TPTotalDistEquil::PPh3N>("PPh3N")
        .Field<&TPTotalDistEquil::PPh1S>("PPh1S")
        .Field<&TPTotalDistEquil::PPh2S>("PPh2S")
        .Field<&TPTotalDistEquil::PPh3S>("PPh3S");
    return fields;
}

// These keys name no supply: the table describes a single TBilanPuissance and serves for either
// one.
const TDumpFields<TBilanPuissance>& PowerBalanceFields()
{
    static const TDumpFields<TBilanPuissance> fields = TDumpFields<TBilanPuissance>()
        .Field<&TBilanPuissance::PAutorise>("PAutorise")
        .Field<&TBilanPuissance::PDisponible>("PDisponible")
        .Field<&TBilanPuissance::CompensationPReactive>("CompensationPReactive")
        .Field<&TBilanPuissance::SigmaPTab>("SigmaPTab")
        .Field<&TBilanPuissance::INonCompense>("INonCompense")
        .Field<&TBilanPuissance::PNonCompense>("PNonCompense")
        .Field<&TBilanPuissance::IbAbs>("IbAbs");
    return fields;
}

const TDumpFields<TModeFncASI>& UpsModeFields()
{
    static const TDumpFields<TModeFncASI> fields = TDumpFields<TModeFncASI>()
        .Field<&TModeFncASI::ModI3Max>("ModI3Max")
        .Field<&TModeFncASI::ModI2Max>("ModI2Max")
        .Field<&TModeFncASI::ModI1Max>("ModI1Max")
        .Field<&TModeFncASI::ModIFMax>("ModIFMax")
        .Field<&TModeFncASI::ModI3Min>("ModI3Min")
        .Field<&TModeFncASI::ModI2Min>("ModI2Min")
        .Field<&TModeFncASI::ModI1Min>("ModI1Min")
        .Field<&TModeFncASI::ModIFMin>("ModIFMin");
    return fields;
}

} // namespace fer
