/*
 * Passes one record between instances as its raw bytes in memory, so writer and reader must share
 * the same record layout. The writer builds a temporary file and commits it last, and the reader
 * checks the size, then the content, before handing anything to its caller. Failures are reported
 * as false, with no message.
 */
#include "calculation/upstream_exchange_file.h"

#include "document/project_window_routines.h"

#include <QDir>
#include <QFile>
#include "platform/files/open_file.h"
#include "platform/files/save_file.h"
#include <cmath>
#include <initializer_list>

namespace fer {

namespace {

bool Finis(std::initializer_list<float> values)
{
    for (float v : values)
        if (!std::isfinite(v))
            return false;
    return true;
}

// The bounds on the codes matter because the bytes come from a file and could hold a number that
// no enumerator has.
bool UpsValide(const TDataAsi& a)
{
    return Finis({a.ASI_Puissance, a.nI3Max, a.nI2Max, a.nI1Max, a.nI3Min, a.nI2Min, a.nI1Min, a.ISurchA, a.tSurchA,
                  a.ISurchB, a.tSurchB, a.ISurchC, a.tSurchC, a.ISurchD, a.tSurchD, a.ISurchE, a.tSurchE, a.Ukr, a.Icw,
                  a.Tcw}) &&
           int(a.ContenuEntree) <= 11 && int(a.ContenuSortie) <= 11 && a.RegNeSortie <= 4;
}

} // namespace

QString FichierEchangeRX()
{
    const QString root = GetTempPathForAfr();
    return root.isEmpty() ? QString() : QDir(root).filePath(QStringLiteral("CRCE_IKT"));
}

bool EchangeRXValide(const TRecupDonTab& r)
{
    if (!Finis({r.R0PhPh_N, r.R1PhPh_N, r.XPh_N, r.XPhPh_N, r.R0PhNe_N, r.R1PhNe_N, r.XPhNe_N, r.R0PhPe_N, r.R1PhPe_N,
                r.XPhPe_N, r.R0PhTe_N, r.R1PhTe_N, r.XPhTe_N, r.R0PhPh_S, r.R1PhPh_S, r.XPh_S, r.XPhPh_S, r.R0PhNe_S,
                r.R1PhNe_S, r.XPhNe_S, r.R0PhPe_S, r.R1PhPe_S, r.XPhPe_S, r.R0PhTe_S, r.R1PhTe_S, r.XPhTe_S,
                r.XPhNeMin_N, r.XPhNeMin_S, r.X0PhPe_N, r.X0PhPe_S, r.X0PhTe_N, r.X0PhTe_S, r.DeltaU_N, r.DeltaU_S,
                r.LocDeclasstTh, r.LocDeclasstFus, r.INTransfo, r.RPECumuleN, r.RPECumuleS}))
        return false;
    // The ASI part is copied out first, and the checks read the copy.
    const TCalculASI c = r.CalculASI;
    if (!Finis({c.Ik3MinN, c.Ik3MinS, c.R0Ph2_N, c.X0Ph2_N, c.R0Ph2_S, c.X0Ph2_S, c.R1Ph3_N, c.X1Ph3_N, c.R1Ph3_S,
                c.X1Ph3_S}))
        return false;
    if (r.ModeTab < 1 || r.ModeTab > 3 || int(r.ContenuTab) > 11 || r.TabNeutre < 1 || r.TabNeutre > 4 ||
        r.ULMaxi > 4 || r.UsTab <= 0 || r.U0Tab < 0 || !std::isfinite(double(r.DateSaveTableauSrc)))
        return false;
    return UpsValide(r.DataASIN) && UpsValide(r.DataASIS);
}

bool EcritEchangeRX(const TRecupDonTab& rec, const QString& file)
{
    if (file.isEmpty())
        return false;
    platform::TSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    // Access is narrowed to the owner before the first byte is written.
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // A short write leaves before commit, so the previous file stays in place.
    if (f.write(reinterpret_cast<const char*>(&rec), sizeof rec) != qint64(sizeof rec))
        return false;
    return f.commit();
}

bool LitEchangeRX(TRecupDonTab& rec, const QString& file)
{
    if (file.isEmpty())
        return false;
    QFile f(file);
    // The exact size is required, which turns away a truncated file or one written with a record
    // of another size.
    if (!platform::OpenFile(f, QIODevice::ReadOnly) || f.size() != qint64(sizeof(TRecupDonTab)))
        return false;
    // Reading goes into a local record, so the caller's record is untouched when a check fails.
    TRecupDonTab r{};
    if (f.read(reinterpret_cast<char*>(&r), sizeof r) != qint64(sizeof r) || !EchangeRXValide(r))
        return false;
    rec = r;
    return true;
}

} // namespace fer
