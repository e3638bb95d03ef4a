/*
 * Turns 5.13 data into 5.14 by pairing the two layouts with TRules513To514, which the project,
 * settings and typical-block conversions share. Besides zeroing spare areas, the rules give the
 * project a new identifier and rework the options, the source link and the circuits' proximity
 * data. The style conversion and ReadNormeInfos513 do not use the rules.
 */
#include "converters/v513/conv513to514.h"

#include "converters/record_rules.h"
#include "converters/v513/layout513.h"

#include <QUuid>

#include <cstring>

namespace fer {

void TRules513To514::Infos(TInfoAfr& i) const
{
    // Drawn anew at each conversion, so converting one file twice gives two identifiers. The
    // braced text has 38 characters, which left(40) keeps whole.
    i.GUID.setText(QUuid::createUuid().toString(QUuid::WithBraces).toUpper().left(40));
}

void TRules513To514::Config(TPreferencesAfr& p, bool) const { ZeroConfigSpares(p); }

void TRules513To514::OptCalc(TOptCalcul& o) const
{
    SpreadFiliationFus(o);
    // Unlike in the steps to 5.12 and 5.13, the file name is not cleared before this call.
    TakeActiveIrveFile(o, m_ctx);
    ZeroOptCalcSpares(o);
}

void TRules513To514::Source(TRecSource& s) const
{
    ConvertSourceLink(s, 0);
}

void TRules513To514::Tab(TRecTab& t) const { ZeroTabPdC1TN(t); }

void TRules513To514::ASI(TRecASI& a) const { std::memset(a.AsiData.Reserve, 0, sizeof a.AsiData.Reserve); }

void TRules513To514::Kan(TRecKan& k) const { ZeroKanProximity(k); }

void TRules513To514::Cir(TRecCir& c) const
{
    ZeroCirNewFields(c);
    // 5.13 circuits already hold this value and DUDTotal; both start again from zero.
    c.RegCrans.NoCranPasLRtFin = 0.0;
    c.DataResult.DUDTotal = 0.0f;
    ResetProximity(c.CoefProx, 0);
    CheckResTerre(c.ReseauTerre);
}

void TRules513To514::Chem(TRecChem& c) const { std::memset(c.ChemData.Buffer, 0, sizeof c.ChemData.Buffer); }

std::unique_ptr<TOldProjectFile> MakeFerFile513(TConverterContext ctx)
{
    TStepDef def{"TFerFile513", 13, 14, 0, &v513::Layout(), &v514::Layout()};
    auto rules = std::make_shared<TRules513To514>(ctx);
    return std::make_unique<TOldProjectFile>(def, std::move(rules), std::move(ctx));
}

bool ConvertCfg513(QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    return ConvertSettingsHead(image, autentic, 13, v513::Layout(), v514::Layout(), TRules513To514(ctx));
}

bool ConvertSchmTypV15(QIODevice& source, QIODevice& dest)
{
    // A slot grows by 4 bytes, 7822 to 7826. The context can be empty because OptCalc alone reads
    // it.
    return ConvertBlockBodies(source, dest, 7822, 7826, v513::Layout(), v514::Layout(),
                              TRules513To514(TConverterContext{}));
}

bool ReadNormeInfos513(QIODevice& file, TNormeInfos& out)
{
    return ReadNormeInfos(file, v513::kPreferencesAt, v513::kSourceNAt, v513::Layout(), out);
}

bool ConvertStyV14(int version, const QString& fileName, QString* error)
{
    return ConvertStyleFile(version, 14, fileName, error);
}

} // namespace fer
