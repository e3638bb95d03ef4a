/*
 * Turns 5.12 data into 5.13 by pairing the two layouts with TRules512To513. Most rules zero new
 * fields and spare areas, but the circuit rule also opens a catalogue database through
 * ConvertIrve512, so converting a circuit can fail on an outside file. That error passes through
 * Cir; the typical-block conversion turns it into a false result, while the project file object is
 * built here without such a catch.
 */
#include "converters/v512/conv512to513.h"

#include "converters/record_rules.h"
#include "converters/v512/layout512.h"
#include "converters/v513/layout513.h"
#include "platform/sql/sql_connection.h"
#include "platform/sql/sql_error.h"
#include "services/folders.h"

#include <QDir>

#include <cstring>

namespace fer {

namespace {

bool IsControlOrBlank(QChar c) { return c.unicode() <= 32; }

// Strips code units up to 32 from both ends, so control characters go as well as blanks, but a
// no-break space stays. A text made only of such characters comes out empty, since b runs up to e.
QString Trimmed(const QString& s)
{
    int b = 0, e = int(s.size());
    while (b < e && IsControlOrBlank(s.at(b)))
        ++b;
    while (e > b && IsControlOrBlank(s.at(e - 1)))
        --e;
    return s.mid(b, e - b);
}

// A catalogue named by a circuit must be a file of the base folder itself.
bool IsPlainName(const QString& name)
{
    // Two dots are refused anywhere in the name, so a..b fails as well as .. itself.
    if (name.isEmpty() || name == u"." || name.contains(u".."))
        return false;
    for (const QChar c : name)
        if (c == u'/' || c == u'\\' || c == u':' || c.unicode() < 32)
            return false;
    return true;
}

// A text of the field's whole width, without terminator when it fills it.
template <std::size_t N>
void SetWholeWidth(WideText<N>& field, const QString& value)
{
    // Zeroed first, so a value shorter than N leaves no old characters behind it; a longer one is
    // cut to N.
    std::memset(field.chars, 0, sizeof field.chars);
    const QString v = value.left(int(N));
    std::memcpy(field.chars, v.utf16(), std::size_t(v.size()) * sizeof(char16_t));
}

} // namespace

// To be run once per record: a second run would move the catalogue's name into the product code.
// When it throws, the old name has already been moved and cleared.
void ConvertIrve512(TBorneIRVE& irve)
{
    std::memcpy(irve.IrveCodProduit.chars, irve.IrveNomSimplifie.chars, sizeof irve.IrveCodProduit.chars);
    // Must follow the copy above. From here the simplified name stays empty unless a row is found.
    irve.IrveNomSimplifie.clear();
    irve.IrveModeT4 = 0;
    std::memset(irve.IrveFiller, 0, sizeof irve.IrveFiller);
    const QString reference = irve.IrveReferenceInterne.text();
    if (Trimmed(reference).isEmpty())
        return;
    // The file name is looked at only when there is a reference to search for, so a circuit
    // without one converts whatever catalogue it names.
    const QString file = irve.IrveFichierConst.text();
    if (!IsPlainName(file))
        throw platform::ESqlError(QStringLiteral("Impossible d'ouvrir le catalogue de bornes '%1'.").arg(file), 14);
    const QString path = QDir(Folders().GetRepBase()).filePath(file);
    try {
        platform::SqlConnection c;
        c.setDatabaseName(path);
        c.setMode(platform::TConnectMode::cmRead);
        c.open();
        // The reference as it stands, bound: a quote in it is matched literally.
        platform::SqlRecordset r =
            c.select(QStringLiteral("SELECT NomProduit FROM Data_IRVE WHERE RefInterne = ?"), {reference});
        // No matching row, or a null NomProduit, is not an error: the name just stays empty.
        if (!r.isEmpty() && !r.isNull(QStringLiteral("NomProduit")))
            SetWholeWidth(irve.IrveNomSimplifie, r.asString(QStringLiteral("NomProduit")));
    } catch (const platform::ESqlError& e) {
        // Adds the path to the message and keeps the code. The refusal of a file name above is
        // thrown outside this try and leaves unchanged.
        throw platform::ESqlError(
            QStringLiteral("Le catalogue de bornes %1 ne peut être lu : %2").arg(path, e.message()), e.code());
    }
}

void TRules512To513::Config(TPreferencesAfr& p, bool) const { ZeroConfigSpares(p); }

void TRules512To513::OptCalc(TOptCalcul& o) const
{
    o.NameCons.IrveFichier.setText(QString());
    TakeActiveIrveFile(o, m_ctx);
    ZeroOptCalcSpares(o);
}

void TRules512To513::Tab(TRecTab& t) const
{
    ZeroTabPdC1TN(t);
    t.RegCransN.NoCranPasLRtFin = 0.0;
    t.RegCransS.NoCranPasLRtFin = 0.0;
}

void TRules512To513::ASI(TRecASI& a) const { std::memset(a.AsiData.Reserve, 0, sizeof a.AsiData.Reserve); }

void TRules512To513::Kan(TRecKan& k) const { ZeroKanProximity(k); }

void TRules512To513::Cir(TRecCir& c) const
{
    ZeroCirNewFields(c);
    // 5.12 circuits already hold DUDTotal, and their value is replaced by zero; the five fields
    // set after it are new in 5.13.
    c.DataResult.DUDTotal = 0.0f;
    c.CirConformite.ColPdC1TN = 0;
    c.CirConformite.UColPdC1TN = 0.0f;
    c.RegCrans.NoCranPasLRtFin = 0.0;
    c.IsAbsencePEEnEquipo = false;
    c.Icu1TN = 0.0f;
    // This can throw, in which case CheckResTerre is not reached.
    ConvertIrve512(c.BorneIRVE);
    CheckResTerre(c.ReseauTerre);
}

void TRules512To513::Chem(TRecChem& c) const { std::memset(c.ChemData.Buffer, 0, sizeof c.ChemData.Buffer); }

std::unique_ptr<TOldProjectFile> MakeFerFile512(TConverterContext ctx)
{
    TStepDef def{"TFerFile512", 12, 13, 0, &v512::Layout(), &v513::Layout()};
    auto rules = std::make_shared<TRules512To513>(ctx);
    return std::make_unique<TOldProjectFile>(def, std::move(rules), std::move(ctx));
}

bool ConvertCfg512(QByteArray& image, TCertify& autentic, const TConverterContext& ctx)
{
    return ConvertSettingsHead(image, autentic, 12, v512::Layout(), v513::Layout(), TRules512To513(ctx));
}

bool ConvertSchmTypV14(QIODevice& source, QIODevice& dest)
{
    try {
        // Slots keep their 7822 bytes in this step, although board and circuit records change.
        return ConvertBlockBodies(source, dest, 7822, 7822, v512::Layout(), v513::Layout(),
                                  TRules512To513(TConverterContext{}));
    } catch (const platform::EDatabaseError&) {
        return false; // a charging-point catalogue that cannot be read: the file is kept as it was
    }
}

bool ReadNormeInfos512(QIODevice& file, TNormeInfos& out)
{
    return ReadNormeInfos(file, v512::kPreferencesAt, v512::kSourceNAt, v512::Layout(), out);
}

bool ConvertStyV13(int version, const QString& fileName, QString* error)
{
    return ConvertStyleFile(version, 13, fileName, error);
}

} // namespace fer
