#include "catalogues/tkr_tool.h"

#include "catalogues/tkr_link.h"
#include "helpers/message_dialogs.h"
#include "platform/rtl/cp1252.h"
#include "platform/rtl/format_settings.h"

#include <QRegularExpression>
#include <cmath>
#include <cstring>

namespace fer {

namespace {

// Numbers of criteria are rounded half away from zero, as the tool's own reading does.
bool readNumber(QString text, double& value)
{
    text = text.trimmed();
    text.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    value = text.toDouble(&ok);
    return ok;
}

int roundedOr(const QString& text, int fallback)
{
    double v = 0;
    return readNumber(text, v) ? int(std::lround(v)) : fallback;
}

QString withoutBlanks(QString s)
{
    s.remove(QRegularExpression(QStringLiteral("\\s")));
    return s;
}

void writeAnsi(char* field, size_t size, const QString& text)
{
    std::memset(field, 0, size);
    const QByteArray bytes = platform::toCp1252(text);
    std::memcpy(field, bytes.constData(), std::min(size_t(bytes.size()), size - 1));
}

QString readAnsi(const char* field, size_t size)
{
    return platform::fromCp1252(std::string_view(field, strnlen(field, size)));
}

// Wide texts in the packed record are read and written unit by unit (no alignment).
void writeWide(void* field, size_t units, const QString& text)
{
    auto* bytes = static_cast<unsigned char*>(field);
    std::memset(bytes, 0, units * sizeof(char16_t));
    const size_t n = std::min(size_t(text.size()), units - 1);
    for (size_t i = 0; i < n; ++i) {
        const char16_t u = char16_t(text.at(qsizetype(i)).unicode());
        std::memcpy(bytes + i * sizeof u, &u, sizeof u);
    }
}

QString readWide(const void* field, size_t units)
{
    const auto* bytes = static_cast<const unsigned char*>(field);
    QString s;
    for (size_t i = 0; i < units; ++i) {
        char16_t u = 0;
        std::memcpy(&u, bytes + i * sizeof u, sizeof u);
        if (u == 0)
            break;
        s += QChar(u);
    }
    return s;
}

// Characteristic `i` of a record.
void* caract(TDataDWIEchange& r, int i)
{
    return reinterpret_cast<unsigned char*>(&r) + offsetof(TDataDWIEchange, Caracts) + size_t(i) * 104;
}

const void* caract(const TDataDWIEchange& r, int i)
{
    return reinterpret_cast<const unsigned char*>(&r) + offsetof(TDataDWIEchange, Caracts) + size_t(i) * 104;
}

bool familyOf1002(int family)
{
    return family == 1002 || family == 1008 || family == 1009;
}

// A threshold in A ("0.03" or "0.03-0.3") read back in mA ("30" or "30-300").
QString rangeInMilliamps(const QString& entry)
{
    const QString text = entry.trimmed();
    int low = 0, high = 0;
    if (!text.startsWith(QLatin1Char('-'))) {
        const int dash = text.indexOf(QLatin1Char('-'));
        const QString a = dash < 0 ? text : text.left(dash);
        const QString b = dash < 0 ? text : text.mid(dash + 1);
        double x = 0, y = 0;
        if (readNumber(withoutBlanks(a), x) && readNumber(withoutBlanks(b), y)) {
            low = int(std::lround(x * 1000));
            high = int(std::lround(y * 1000));
        }
    }
    return low == high ? QString::number(low) : QStringLiteral("%1-%2").arg(low).arg(high);
}

bool inSet(int v, std::initializer_list<int> values)
{
    for (int x : values)
        if (x == v)
            return true;
    return false;
}

bool inRange(int v, int lo, int hi)
{
    return v >= lo && v <= hi;
}

} // namespace

bool ParseTkrConstraint(const QString& text, QString& op, QString& operand)
{
    op.clear();
    operand.clear();
    if (text.isEmpty())
        return false;
    const QString two = text.left(2).toUpper();
    for (const char* o : {">=", "<=", "<>", "IN"}) {
        if (two == QLatin1String(o)) {
            op = QLatin1String(o);
            operand = withoutBlanks(text.mid(2));
            if (op == QLatin1String("IN"))
                operand.replace(QLatin1Char(','), QLatin1Char('|'));
            return true;
        }
    }
    const QChar first = text.at(0);
    if (first == QLatin1Char('>') || first == QLatin1Char('<') || first == QLatin1Char('=')) {
        op = QString(first);
        operand = withoutBlanks(text.mid(1));
        return true;
    }
    op = QStringLiteral("=");
    operand = withoutBlanks(text);
    return true;
}

int32_t TkrStatusOfVersion(const QString& productVersion)
{
    const QStringList parts = productVersion.split(QLatin1Char('.'));
    if (parts.size() < 2)
        return -4;
    bool ok1 = false, ok2 = false;
    const int major = parts.at(0).trimmed().toInt(&ok1);
    const int minor = parts.at(1).trimmed().toInt(&ok2);
    if (!ok1 || !ok2)
        return -4;
    return (major > 1 || (major == 1 && minor > 2)) ? 0 : -4;
}

int TkrPoleToTool(int family, int code)
{
    struct Row {
        int program, f1001, f1002, f1009;
    };
    static const Row rows[] = {{11, 10, 6, 6},  {21, 11, 0, 21}, {22, 20, 1, 1},     {33, 30, 2, 2},
                               {43, 31, 3, 3}, {44, 40, 4, 4},  {43050, 0, 5, 5}};
    for (const Row& r : rows) {
        if (r.program != code)
            continue;
        if (family == 1001)
            return r.f1001;
        if (family == 1002 || family == 1008)
            return r.f1002;
        if (family == 1009)
            return r.f1009;
    }
    return 0;
}

int TkrPoleFromTool(int family, int v)
{
    if (family == 1001) {
        if (v == 10) return 11;
        if (inRange(v, 11, 16)) return 21;
        if (v == 20) return 22;
        if (v == 30) return 33;
        if (inRange(v, 31, 33)) return 43;
        if (inRange(v, 40, 42)) return 44;
        return 0;
    }
    if (family == 1002 || family == 1008) {
        if (v == 1 || v == 20) return 22;
        if (v == 2 || v == 30) return 33;
        if (inSet(v, {3, 17, 18})) return 43;
        if (inSet(v, {4, 9, 19}) || inRange(v, 40, 42)) return 44;
        if (inSet(v, {5, 7, 8})) return 43050;
        if (v == 6 || v == 10) return 11;
        return 0;
    }
    if (family == 1009) {
        if (v == 1) return 22;
        if (v == 2) return 33;
        if (inSet(v, {3, 17, 18})) return 43;
        if (inSet(v, {4, 9, 19})) return 44;
        if (inSet(v, {5, 7, 8})) return 43050;
        if (v == 6) return 11;
    }
    return 0;
}

int TkrCurveToTool(int family, int code)
{
    if (family != 1001)
        return 0;
    if (inRange(code, 1, 5))
        return code;
    return code == 6 ? 7 : 0;
}

int TkrCurveFromTool(int family, int v)
{
    if (family != 1001)
        return 0;
    if (inRange(v, 1, 5))
        return v;
    return v == 7 ? 6 : 0;
}

int TkrClassMap(int code)
{
    return inSet(code, {10, 11, 20, 21, 30, 31}) ? code : 0;
}

int TkrLayoutVersion(int family)
{
    switch (family) {
    case 1001: return 6;
    case 1002: return 12;
    case 1005:
    case 1006:
    case 1009: return 1;
    case 1008: return 2;
    default: return 0;
    }
}

bool FindTkrListEntry(const QString& text, const QString& kind, int code, int family, int index, QString& first,
                      QString& second)
{
    const auto number = [](const QString& s, int& v) {
        bool ok = false;
        v = s.trimmed().toInt(&ok);
        return ok;
    };
    for (const QString& entry : text.split(QLatin1Char(';'))) {
        const QStringList f = entry.split(QLatin1Char(','));
        if (f.isEmpty() || f.at(0).compare(kind, Qt::CaseInsensitive) != 0)
            continue;
        int a = 0, b = 0;
        if (kind.compare(QLatin1String("CO"), Qt::CaseInsensitive) == 0) {
            if (f.size() >= 4 && number(f.at(1), a) && a == code) {
                first = f.at(2);
                second = f.at(3);
                return true;
            }
        } else if (kind.compare(QLatin1String("CS"), Qt::CaseInsensitive) == 0) {
            if (f.size() >= 3 && number(f.at(1), a) && a == code) {
                first = f.at(2);
                second.clear();
                return true;
            }
        } else if (f.size() >= 4 && number(f.at(1), a) && a == family && number(f.at(2), b) && b == index) {
            first = f.at(3);
            second.clear();
            return true;
        }
    }
    return false;
}

TTKRtool::TTKRtool()
{
    try {
        if (LitVersionTKR() == 0) {
            Fstatus = TkrStatusOfVersion(FNumVersionProgTKR);
            // The tool's window message would be registered here; nothing
            // sends or handles it.
            if (Fstatus == 0)
                FTKR_WUM = 1;
        }
    } catch (...) {
        FIDsessionTKR.clear();
    }
}

TTKRtool::~TTKRtool()
{
    if (FConnected)
        Disconnect();
}

int32_t TTKRtool::LitVersionTKR()
{
    // The version strings of the engine library: the library is a Windows
    // file that this system never holds, so the reading fails.
    return kTkrFail;
}

void TTKRtool::SetCodeFabricant(const QString& v)
{
    FCodeFabricant = v;
    FNomFabricant.clear();
}

void TTKRtool::SetConnected(bool v)
{
    if (v && !FConnected)
        Connect();
    else if (!v && FConnected)
        Disconnect();
}

void TTKRtool::Connect()
{
    try {
        char16_t buffer[41] = {};
        const std::u16string app = FAppName.toStdU16String(), project = FProjectName.toStdU16String(),
                             language = FCodeLangueTKR.toStdU16String();
        const char16_t empty[1] = {0};
        if (ConnexionTKR(0, TkrAuthorisationNumber(FNiveauAutorisationTKR), app.c_str(), project.c_str(), empty,
                         language.c_str(), 41, buffer) == 0) {
            FIDsessionTKR = readWide(buffer, 41);
            FConnected = true;
            Fstatus = 0;
        }
    } catch (...) {
        Fstatus = -3;
        FConnected = false;
    }
}

void TTKRtool::Disconnect()
{
    if (!FConnected || FIDsessionTKR.isEmpty())
        return;
    DeConnexionTKR(FIDsessionTKR.toStdU16String().c_str());
    FConnected = false;
    FIDsessionTKR.clear();
}

void TTKRtool::ClearInitDatas()
{
    std::memset(&FDatasInitTKR, 0, sizeof FDatasInitTKR);
}

void TTKRtool::SetInitDatas(const TDataDWIEchange& buffer)
{
    std::memcpy(&FDatasInitTKR, &buffer, sizeof FDatasInitTKR);
}

QString TTKRtool::ValueOf(const QStringList& list, const QString& name)
{
    for (const QString& line : list) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void TTKRtool::SetValueOf(QStringList& list, const QString& name, const QString& value)
{
    const QString line = name + QLatin1Char('=') + value.trimmed();
    for (QString& existing : list) {
        const int eq = existing.indexOf(QLatin1Char('='));
        if (eq >= 0 && existing.left(eq).compare(name, Qt::CaseInsensitive) == 0) {
            existing = line;
            return;
        }
    }
    list << line;
}

QString TTKRtool::GetCritere(const QString& name) const
{
    return ValueOf(FCriteres, name);
}

QString TTKRtool::GetContrainteCritere(const QString& name) const
{
    return ValueOf(FContraintesCriteres, name);
}

void TTKRtool::SetCritere(const QString& name, const QString& value)
{
    SetValueOf(FCriteres, name, value);
}

void TTKRtool::SetContrainteCritere(const QString& name, const QString& value)
{
    SetValueOf(FContraintesCriteres, name, value);
}

QString TTKRtool::ConstraintText(int family) const
{
    struct Code {
        const char* name;
        int code;
    };
    QStringList pieces;
    // "CS": the criteria's own values.
    const std::vector<Code> cs = family == 1001
                                     ? std::vector<Code>{{"MODELE_DISJ", 21}, {"MODELE_DECL", 22}, {"MODELE_DIFF", 23},
                                                         {"SEUIL_DIFF", 26},  {"DIFF_RETARDE", 27}, {"TENSION", 28}}
                                     : std::vector<Code>{{"MODELE_DISJ", 21}, {"MODELE_DECL", 22}, {"MODELE_DIFF", 23},
                                                         {"SEUIL_DIFF", 25},  {"CR_RETARDE", 27},  {"DIFF_RETARDE", 26},
                                                         {"TENSION", 28}};
    for (const Code& c : cs) {
        const QString name = QLatin1String(c.name);
        const QString value = GetCritere(name);
        if (value.isEmpty())
            continue;
        if ((name == QLatin1String("DIFF_RETARDE") || name == QLatin1String("CR_RETARDE")) && value != QLatin1String("1"))
            continue;
        if (name == QLatin1String("TENSION") && value == QLatin1String("0"))
            continue;
        pieces << QStringLiteral("CS,%1,%2").arg(c.code).arg(value);
    }
    // "CO": the constraints, with decimal operands in "." and mapped codes.
    enum Kind { plain, decimal, mapped };
    struct CoCode {
        const char* name;
        int code;
        Kind kind;
    };
    std::vector<CoCode> co;
    if (family == 1001)
        co = {{"CALIBRE", 1, decimal},     {"POLARITE", 2, mapped},    {"PDC", 3, decimal},
              {"COURBE_MOD", 4, mapped},   {"DIFFERENTIEL", 25, plain}, {"CLASSE_DIFF", 7, mapped},
              {"SEUIL_DIFF", 26, decimal}, {"MODELE_DISJ", 21, plain},  {"MODELE_DIFF", 23, plain}};
    else {
        co = {{"CALIBRE", 1, decimal},   {"POLARITE", 2, mapped},     {"INASSIGNE", 3, plain},
              {"PDC", 4, decimal},       {"CR_RETARDE", 27, plain},   {"DIFFERENTIEL", 24, plain},
              {"CLASSE_DIFF", 12, mapped}, {"SEUIL_DIFF", 25, decimal}, {"MODELE_DISJ", 21, plain},
              {"MODELE_DECL", 22, plain}, {"MODELE_DIFF", 23, plain}};
        if (family == 1008)
            co.erase(co.begin() + 6);
    }
    const QChar local = platform::FormatSettings().DecimalSeparator;
    const auto map = [&](const char* name, int v) {
        if (std::strcmp(name, "POLARITE") == 0)
            return TkrPoleToTool(family, v);
        if (std::strcmp(name, "COURBE_MOD") == 0)
            return TkrCurveToTool(family, v);
        return TkrClassMap(v);
    };
    for (const CoCode& c : co) {
        QString op, operand;
        if (!ParseTkrConstraint(GetContrainteCritere(QLatin1String(c.name)), op, operand))
            continue;
        if (c.kind == decimal && local != QLatin1Char('.')) {
            operand.replace(local, QLatin1Char('.'));
            if (local != QLatin1Char(','))
                operand.replace(QLatin1Char(','), QLatin1Char('.'));
        } else if (c.kind == mapped) {
            if (op == QLatin1String("IN")) {
                QString list = operand;
                if (list.startsWith(QLatin1Char('(')))
                    list.remove(0, 1);
                if (list.endsWith(QLatin1Char(')')))
                    list.chop(1);
                QStringList items;
                for (const QString& item : list.split(QLatin1Char('|'))) {
                    double v = 0;
                    if (readNumber(withoutBlanks(item), v))
                        items << QString::number(map(c.name, int(std::lround(v))));
                }
                operand = items.isEmpty() ? QString() : QLatin1Char('(') + items.join(QLatin1Char('|')) + QLatin1Char(')');
            } else {
                operand = QString::number(map(c.name, roundedOr(operand, -1)));
            }
        }
        pieces << QStringLiteral("CO,%1,%2,%3").arg(c.code).arg(op, operand);
    }
    pieces.removeAll(QString());
    return pieces.join(QLatin1Char(';'));
}

void TTKRtool::PrepareInitDatas()
{
    ClearInitDatas();
    if (OldDataDWIEchange) {
        std::memcpy(&FDatasInitTKR, OldDataDWIEchange, sizeof FDatasInitTKR);
        return;
    }
    TDataDWIEchange& r = FDatasInitTKR;
    r.Version = 8;
    r.NumFiche = 1;
    r.TypeEchange = FModeLancement;
    writeAnsi(r.CatalogueFabricant, sizeof r.CatalogueFabricant, FCodeFabricant.left(3));
    r.FamilleMat = FCodeFamilleMateriel;
    const int family = FCodeFamilleMateriel;
    r.VersionTKR = TkrLayoutVersion(family);
    if (family == 1001 || familyOf1002(family)) {
        const auto set = [&](int entry, const QString& text) { writeWide(caract(r, entry), 52, text); };
        const auto mapped = [&](int entry, const char* name, int (*map)(int, int)) {
            set(entry, QString::number(map(family, roundedOr(GetCritere(QLatin1String(name)), -1))));
        };
        const auto threshold = [&](int entry) {
            const int mA = roundedOr(GetCritere(QStringLiteral("SEUIL_DIFF")), 0);
            if (mA > 0)
                set(entry, QString::number(mA / 1000.0, 'g', 15));
        };
        const bool diff = GetCritere(QStringLiteral("DIFFERENTIEL")) == QLatin1String("1");
        const bool tores = GetCritere(QStringLiteral("DIFF_RELAIS_TORES")) == QLatin1String("1");
        const auto classMap = [](int, int v) { return TkrClassMap(v); };
        set(1, GetCritere(QStringLiteral("CALIBRE")));
        mapped(2, "POLARITE", TkrPoleToTool);
        if (family == 1001) {
            set(3, GetCritere(QStringLiteral("PDC")));
            mapped(4, "COURBE_MOD", TkrCurveToTool);
            set(6, diff && tores ? QStringLiteral("3") : GetCritere(QStringLiteral("DIFFERENTIEL")));
            mapped(7, "CLASSE_DIFF", classMap);
            threshold(9);
        } else {
            set(3, GetCritere(QStringLiteral("INASSIGNE")));
            set(4, GetCritere(QStringLiteral("PDC")));
            set(11, diff && tores ? QStringLiteral("2") : GetCritere(QStringLiteral("DIFFERENTIEL")));
            if (family == 1008) {
                threshold(12);
            } else {
                mapped(12, "CLASSE_DIFF", classMap);
                threshold(14);
            }
        }
        writeAnsi(r.Contraintes, sizeof r.Contraintes, ConstraintText(family));
        if (family == 1001) {
            const QString norme = GetCritere(QStringLiteral("NORME_APP"));
            const int n = roundedOr(norme, 0);
            if (n == 1 || n == 2)
                writeAnsi(r.Parametres, sizeof r.Parametres, QStringLiteral("PA,%1,1,%2").arg(1001).arg(norme));
        }
    }
    r.Qmat = 1.0;
    r.CodeUnite = 1;
    r.Longueur = 0;
}

void TTKRtool::LitSelection(const TDataDWIEchange& record)
{
    if (record.Version < 1 || record.Version > 8)
        return;
    const int family = record.FamilleMat;
    if (family != 1001 && !familyOf1002(family))
        return;
    QString r03, r04, r05;
    for (const QString& line : readAnsi(record.Resultats, sizeof record.Resultats).split(QLatin1Char(';'))) {
        const int eq = line.indexOf(QLatin1Char('='));
        const QString name = line.left(eq).trimmed();
        const QString value = eq < 0 ? QString() : line.mid(eq + 1);
        if (name == QLatin1String("R03"))
            r03 = value;
        else if (name == QLatin1String("R04"))
            r04 = value;
        else if (name == QLatin1String("R05"))
            r05 = value;
    }
    const auto entry = [&](int i) { return readWide(caract(record, i), 52); };
    const auto number = [&](int i) { return roundedOr(entry(i), 0); };
    const bool f1001 = family == 1001;
    SetCritere(QStringLiteral("MODELE_DISJ"), r03);
    SetCritere(QStringLiteral("MODELE_DECL"), f1001 ? QString() : r04);
    SetCritere(QStringLiteral("MODELE_DIFF"), r05);
    SetCritere(QStringLiteral("CALIBRE"), entry(1));
    SetCritere(QStringLiteral("POLARITE"), QString::number(TkrPoleFromTool(family, number(2))));
    if (!f1001) {
        QString inassigne = entry(3);
        const int slash = inassigne.indexOf(QLatin1Char('/'));
        if (family != 1009 && slash >= 0) {
            inassigne = inassigne.left(slash);
            while (!inassigne.isEmpty() && !inassigne.back().isDigit())
                inassigne.chop(1);
        }
        SetCritere(QStringLiteral("INASSIGNE"), inassigne);
    }
    SetCritere(QStringLiteral("PDC"), entry(f1001 ? 3 : 4));
    if (f1001)
        SetCritere(QStringLiteral("COURBE_MOD"), QString::number(TkrCurveFromTool(family, number(4))));
    if (!f1001) {
        const int cr = number(family == 1009 ? 8 : 7);
        if (cr != 0)
            SetCritere(QStringLiteral("CR_RETARDE"), inRange(cr, 5, 8) ? QStringLiteral("1") : QStringLiteral("0"));
    }
    const int diff = number(f1001 ? 6 : 11);
    if (diff == 0) {
        SetCritere(QStringLiteral("DIFFERENTIEL"), QStringLiteral("0"));
    } else {
        SetCritere(QStringLiteral("DIFFERENTIEL"), QStringLiteral("1"));
        const bool tores = f1001 ? diff == 3 : family == 1009 ? (diff == 2 || diff == 5) : diff == 2;
        SetCritere(QStringLiteral("DIFF_RELAIS_TORES"), tores ? QStringLiteral("1") : QStringLiteral("0"));
    }
    SetCritere(QStringLiteral("SEUIL_DIFF"), rangeInMilliamps(entry(f1001 ? 9 : family == 1008 ? 12 : 14)));
    if (family != 1008)
        SetCritere(QStringLiteral("CLASSE_DIFF"), QString::number(TkrClassMap(number(f1001 ? 7 : 12))));
    int delayed = 0;
    bool on = false;
    if (family == 1008) {
        delayed = number(12);
        on = delayed == 2 || inRange(delayed, 5, 8);
    } else {
        delayed = number(f1001 ? 8 : 13);
        const bool common = inRange(delayed, 30, 33) || delayed == 12 || delayed == 60;
        if (family == 1001)
            on = inRange(delayed, 2, 5) || common;
        else if (family == 1002)
            on = inRange(delayed, 2, 5) || common || delayed == 70;
        else
            on = delayed == 4 || delayed == 5 || common || delayed == 70;
    }
    if (delayed != 0)
        SetCritere(QStringLiteral("DIFF_RETARDE"), on ? QStringLiteral("1") : QStringLiteral("0"));
    if (f1001) {
        QString value, unused;
        if (FindTkrListEntry(readAnsi(record.Parametres, sizeof record.Parametres), QStringLiteral("PA"), 0, 1001, 1,
                             value, unused)) {
            const int n = roundedOr(value, 0);
            SetCritere(QStringLiteral("NORME_APP"), n == 1 || n == 2 ? QString::number(n) : QString());
        }
    }
}

bool TTKRtool::Execute()
{
    if (!FConnected)
        Connect();
    if (!FConnected)
        return false;
    try {
        if (FDatasInitTKR.VersionTKR == 0)
            PrepareInitDatas();
        int32_t options = TKROptions;
        if (!FAvecChoixAccessoires)
            options += 16;
        if (FAvecVerrouillageQuantite)
            options += 32;
        int32_t count = 1;
        const std::u16string session = FIDsessionTKR.toStdU16String();
        if (TKRMasque) {
            int32_t unused = 0;
            if (DetermineMaterielTKR0(session.c_str(), &FDatasInitTKR, &unused) != 0) {
                std::memcpy(&FDatasSelectionTKR, &FDatasInitTKR, sizeof FDatasSelectionTKR);
                return true;
            }
            return false;
        }
        const std::u16string app = FAppName.toStdU16String(), project = FProjectName.toStdU16String();
        const char16_t empty[1] = {0};
        if (LaunchTKR(hFenetre, hAppli, app.c_str(), project.c_str(), empty, options, TkrAuthorisationNumber(2), 1,
                      &FDatasInitTKR, &count, &FDatasSelectionTKR) == 1) {
            LitSelection(FDatasSelectionTKR);
            return true;
        }
        return false;
    } catch (...) {
        return false;
    }
}

bool TTKRtool::Appel_TKR(TDataDWIEchange& Echange)
{
    if (Echange.FamilleMat == 0)
        return false;
    if (!FConnected)
        Connect();
    int32_t unused = 0;
    return DetermineMaterielTKR0(FIDsessionTKR.toStdU16String().c_str(), &Echange, &unused) != 0;
}

bool TTKRtool::GetFamillesMaterielFabricant(const QString& ACodeFabricant,
                                            std::vector<std::pair<QString, int>>* families)
{
    if (!families)
        return false;
    if (!FConnected)
        Connect();
    if (!FConnected)
        return false;
    std::vector<char16_t> answer(1000, 0);
    int32_t count = 0;
    GetListeFamillesSelonAutorisation(FIDsessionTKR.toStdU16String().c_str(), ACodeFabricant.toStdU16String().c_str(),
                                      FNiveauAutorisationTKR, &count, 1000, answer.data());
    families->clear();
    for (const QString& line : readWide(answer.data(), answer.size()).split(QRegularExpression(QStringLiteral("\r?\n")))) {
        const QStringList f = line.split(QLatin1Char(';'));
        if (f.size() > 3)
            families->emplace_back(f.at(1), f.at(0).trimmed().toInt());
    }
    return true;
}

bool TTKRtool::isFamilleMaterielDispo(const QString& ACodeFabricant, int32_t ACodeFamilleMateriel)
{
    if (!FConnected)
        Connect();
    if (!FConnected)
        return false;
    return TKRFabricantFamilleEditable(FIDsessionTKR.toStdU16String().c_str(), ACodeFabricant.toStdU16String().c_str(),
                                       ACodeFamilleMateriel, FNiveauAutorisationTKR) != 0;
}

int TTKRtool::DonneInfosFab_Famille(int Famille, QString& Code_Lib)
{
    if (!FConnected)
        Connect();
    if (!FConnected)
        return 0;
    int result = 0;
    try {
        std::vector<char16_t> buffer(2049, 0);
        result = TKR_DonneInfosFab_Famille_Pchar(FIDsessionTKR.toStdU16String().c_str(), Famille, buffer.data());
        Code_Lib = readWide(buffer.data(), buffer.size());
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
    }
    return result;
}

int TTKRtool::DonneInfosFabricant(const QString& CodeFab, int Famille, QString& Code_Lib)
{
    if (!FConnected)
        Connect();
    if (!FConnected)
        return -1;
    int result = -1;
    try {
        std::vector<char16_t> buffer(2049, 0);
        result = TKR_DonneInfosFabricant_Pchar(FIDsessionTKR.toStdU16String().c_str(), CodeFab.toStdU16String().c_str(),
                                               Famille, buffer.data());
        Code_Lib = readWide(buffer.data(), buffer.size());
    } catch (const std::exception& e) {
        ShowMessageEx(QString::fromUtf8(e.what()));
    }
    return result;
}

} // namespace fer
