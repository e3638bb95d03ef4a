/*
 * Turns style numbers and names into style records, for a project or for the program as a whole.
 * Numbers below kFirstUserStyle are built in code from the default values, and those from it
 * upwards come from the style file through StylesListe. GetStylePrim is where a number becomes a
 * record; GetStyle and CircuitStyle wrap it, the latter keeping records for the length of a run.
 * Name lists are tab-separated strings built on first request and dropped by ResetStyleLists.
 * InitDefaultValues has to succeed before records are meaningful, so GetStylePrim calls it each
 * time and it returns at once when done.
 */
#include "circuits/style_service.h"

#include "catalogues/cable_labels.h"
#include "catalogues/catalogue_databases.h"
#include "catalogues/fer_cables.h"
#include "circuits/list_circuits.h"
#include "circuits/style_file.h"
#include "circuits/style_names.h"
#include "document/pose_conductors.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "records/fixed_part.h"
#include "helpers/fer_exceptions.h"
#include "helpers/message_dialogs.h"
#include "services/creation_stages.h"
#include "services/folders.h"
#include "document/settings_file.h"
#include "platform/files/disk_lookups.h"
#include "platform/files/durable_file.h"
#include "platform/files/open_file.h"
#include "platform/files/path_kind.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QtEndian>
#include <cstring>
#include <map>

namespace fer {

namespace {

// The static inside the function exists from the first call on, whatever the start-up order of
// other objects. The reference lets SetGlobal and the destructor write to it; the service pointed
// to is not owned.
TStyleDef*& GlobalService()
{
    static TStyleDef* def = nullptr;
    return def;
}

QString& ProgramStandardName()
{
    static QString name = QStringLiteral("C1510002");
    return name;
}

const QString kCrLf = QStringLiteral("\r\n");

// Tab-separated or CR LF-separated names as lines, without a leading line break.
QString AsLines(QString text)
{
    // A leading tab becomes a leading CR LF, and one such pair is cut: "\tA\tB" gives "A\r\nB".
    text.replace(QLatin1Char('\t'), kCrLf);
    if (text.startsWith(kCrLf))
        text.remove(0, 2);
    return text;
}

// Compares whole lines, ignoring case. An empty list splits into one empty line, so an empty value
// counts as present in it.
bool HasLine(const QString& lines, const QString& value)
{
    const QStringList items = lines.split(kCrLf);
    for (const QString& s : items)
        if (s.compare(value, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

QString FirstLine(const QString& lines) { return lines.section(kCrLf, 0, 0); }

// The line of a cable family in the list, which shows each family with its
// temperature ("XLPE-1KV (90°C)"): the one the settings name, with or without
// its temperature; empty when none.
QString CableLine(const QString& lines, const QString& family)
{
    // The temperature is stripped from the list's line but not from `family`: "XLPE-1KV" finds
    // "XLPE-1KV (90°C)", while the same family with another temperature finds nothing. The first
    // match wins and is returned in the list's spelling.
    for (const QString& s : lines.split(kCrLf))
        if (s.compare(family, Qt::CaseInsensitive) == 0 ||
            FamilleCableSansTemperature(s).compare(family, Qt::CaseInsensitive) == 0)
            return s;
    return {};
}


// The standard of a project as its style service reads it.
TStyleStandard ProjectStyleStandard(const TProjectDocument& doc)
{
    TStyleStandard s;
    s.DefVar = doc.FRecCan.DefVar;
    s.KnParDef = doc.FRecCan.KnParDef;
    s.ProtUCParDef = doc.FRecCan.ProtUCParDef;
    return s;
}

} // namespace

// Gives the style file named by the project, else afrsty.sty beside its working copy. The answer
// is empty when there is no working copy either, and the file need not exist.
QString ProjectStyleFile(const TProjectDocument& doc)
{
    if (!doc.FWork.sty.isEmpty())
        return doc.FWork.sty;
    const QString tmp = doc.TmpFileName();
    if (tmp.isEmpty())
        return {};
    // Asked at every circuit a calculation prepares: the name made from an
    // absolute working copy's name is kept for the next question.
    thread_local QString lastTmp, lastFile;
    // Each thread keeps its own last answer, so no lock is needed.
    if (tmp == lastTmp && !lastFile.isEmpty())
        return lastFile;
    QString file = QFileInfo(tmp).absolutePath() + QStringLiteral("/afrsty.sty");
    // A relative name resolves against the current directory, which can change, so only an
    // absolute one is kept.
    if (QFileInfo(tmp).isAbsolute()) {
        lastTmp = tmp;
        lastFile = file;
    }
    return file;
}

bool StandardAFDDRequis(const TDefVarSi& d) { return d.AFDDRequis; }
QString StandardRefCalculIz(const TDefVarSi& d) { return d.RefCalculIz.text(); }
QString StandardRefCalculIk(const TDefVarSi& d) { return d.RefCalculIk.text(); }
float StandardDULimit(const TDefVarSi& d, bool lighting, bool publicNetwork)
{
    if (publicNetwork)
        return lighting ? d.DU_ECLAI_PUBLI : d.DU_AUTRE_PUBLI;
    return lighting ? d.DU_ECLAI_PRIVE : d.DU_AUTRE_PRIVE;
}

float GetDUMaxOption(const TProjectDocument* doc, uint8_t kind, float defaultValue)
{
    if (!doc || !doc->SourceNormale())
        return defaultValue;
    const uint8_t nat = doc->SourceNormale()->FData.NatSource;
    // Sources 3, 4 and 6 take the public network limits and the others the private ones; kind 3
    // selects lighting. Kind 3 on source 4 gives DU_ECLAI_PUBLI, kind 1 on source 1 gives
    // DU_AUTRE_PRIVE.
    const bool pub = nat == 3 || nat == 4 || nat == 6;
    return StandardDULimit(ProjectStyleStandard(*doc).DefVar, kind == 3, pub);
}

// Looks a standard up by name, ignoring case, in a file of raw records. The folder must end with a
// separator because the file name is simply appended. `d` is written only on a match, so the
// caller's defaults survive a missing file or name.
bool LoadStandardRecord(const QString& cfgFolder, const QString& name, TDefVarSi& d)
{
    QFile f(cfgFolder + QStringLiteral("Normes.nrm"));
    if (!platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    TDefVarSi rec;
    // A short record at the end stops the search like the end of the file.
    while (f.read(reinterpret_cast<char*>(&rec), sizeof rec) == qint64(sizeof rec))
        if (rec.NORME.text().compare(name, Qt::CaseInsensitive) == 0) {
            d = rec;
            return true;
        }
    return false;
}

QString ProgramDefaultStandard() { return ProgramStandardName(); }
// The name is cut to 12 characters.
void SetProgramDefaultStandard(const QString& name) { ProgramStandardName() = name.left(12); }

void DefaultPictureScale(float& x, float& y)
{
    x = 1.0f;
    y = 1.0f;
}

TStyleDef* TStyleDef::Global() { return GlobalService(); }
void TStyleDef::SetGlobal(TStyleDef* def) { GlobalService() = def; }

// What a circuit style's record is built from besides the service's own
// defaults: the document, its calculation options and standard (its
// standard record may be loaded in the course of a run) and its normal
// supply.
struct TStyleDef::TRunStyles {
    // Epoch 0 means that nothing is held. CircuitStyle never calls Check with a run of 0, so after
    // Forget the next Check finds a difference and takes the state afresh.
    std::uint64_t epoch = 0;
    std::uint64_t defaultsRead = 0;
    const TProjectDocument* doc = nullptr;
    const TSourceData* supply = nullptr;
    uint8_t supplyNature = 0;
    TOptCalcul options{};
    TDefVarSi standard{};
    float knParDef = 0;
    uint8_t protUCParDef = 0;
    std::map<int, std::shared_ptr<const TStyle>> records;

    void Forget()
    {
        epoch = 0;
        records.clear();
    }
    // Whether the records kept were built from what `def` works with now;
    // if not, they are forgotten and the present state taken.
    void Check(const TStyleDef& def, std::uint64_t run)
    {
        const TProjectDocument* d = def.CurDoc();
        const TSourceData* n = d ? d->SourceNormale() : nullptr;
        const uint8_t nature = n ? n->FData.NatSource : 0;
        // The document's parts are compared by their bytes: a difference in padding alone costs a
        // rebuild but cannot let an outdated record through. The bytes of knParDef are compared
        // too, so even a NaN equals its own copy.
        const bool same = epoch == run && defaultsRead == def.FDefaultsRead && doc == d && supply == n &&
                          supplyNature == nature &&
                          (!d || (std::memcmp(&options, &d->FOptCalc, sizeof options) == 0 &&
                                  std::memcmp(&standard, &d->FRecCan.DefVar, sizeof standard) == 0 &&
                                  std::memcmp(&knParDef, &d->FRecCan.KnParDef, sizeof knParDef) == 0 &&
                                  protUCParDef == d->FRecCan.ProtUCParDef));
        if (same)
            return;
        // Callers hold the records by shared pointer, so those already handed out stay valid.
        records.clear();
        epoch = run;
        defaultsRead = def.FDefaultsRead;
        doc = d;
        supply = n;
        supplyNature = nature;
        if (d) {
            options = d->FOptCalc;
            standard = d->FRecCan.DefVar;
            knParDef = d->FRecCan.KnParDef;
            protUCParDef = d->FRecCan.ProtUCParDef;
        }
    }
};

TStyleDef::TStyleDef(TProjectDocument* owner) : FStylesListe(std::make_unique<TStylesLst>(this)), FCurDoc(owner)
{
    // Without a document this throws when the program's library is missing or unreadable, and then
    // no service comes into being.
    InitFileStyle();
    InitDefaultValues();
}

TStyleDef::~TStyleDef()
{
    // Keeps Global from pointing at a destroyed service; another service registered there is left
    // in place.
    if (GlobalService() == this)
        GlobalService() = nullptr;
}

void TStyleDef::InitFileStyle()
{
    ResetStyleLists();
    FStylesFerlan.clear();
    if (FCurDoc) {
        // Only the name is taken. A project may have no style file yet, and ChargeStylesPerso then
        // simply adds no names.
        FFileStyle = ProjectStyleFile(*FCurDoc);
        return;
    }
    FFileStyle = Folders().RepCFG() + QStringLiteral("Pravelo.sty");
    // What stands there but cannot be read is named with what it is.
    const QString refusal = platform::StandingFileRefusal(FFileStyle);
    // An empty refusal together with a missing file means not found, a refusal text means present
    // but unreadable; the message below tells the two apart.
    if (!refusal.isEmpty() || !QFileInfo::exists(FFileStyle)) {
        StartupCode = 1017;
        SetStartupStageCode(1017);
        throw EFerAbortLaunch(
            QStringLiteral("Pravelo n'a pas été installé correctement\rVeuillez réinstaller le produit.") +
            QStringLiteral("\r\r") +
            (refusal.isEmpty()
                 ? QStringLiteral("La bibliothèque de styles \"Pravelo.sty\" n'a pas été trouvée.")
                 : QStringLiteral("La bibliothèque de styles %1 ne peut pas être lue (%2).")
                       .arg(QDir::toNativeSeparators(FFileStyle), refusal)));
    }
}

// Drops what depends on the style file, the records kept for a run included, so it has to follow
// any change of that file. FStylesFerlan stays, since it holds built-in names only.
void TStyleDef::ResetStyleLists()
{
    if (FRunStyles)
        FRunStyles->Forget();
    FAllStyles.clear();
    FAllStylesFull.clear();
    FStylesPerso.clear();
    FHaveStylesPerso = false;
    FStylesListe->Clear();
}

TStylesLst& TStyleDef::StylesListe()
{
    // Loaded on first use. The callback supplies built-in records; for a number from
    // kFirstUserStyle on, GetStylePrim would come back into this method.
    if (FStylesListe->Count() == 0) {
        // Each style's symbols look the same protection tables up: their
        // folder is listed once for the whole list, not once per style.
        const platform::DiskLookupScope lookups;
        FStylesListe->LoadFromFile(FFileStyle,
                                   [this](int number, TStyle& rec) { GetStylePrim(number, rec, true, false); });
    }
    return *FStylesListe;
}

// Adds the names of the stored styles of the wanted kinds to `lstStyles`, first bringing an older
// file to the present format. A file that cannot be read is reported and sets `creationInterdite`,
// which makes later calls return at once and so not repeat the message.
bool TStyleDef::ChargeStylesPerso(const QString& fileName, QString& lstStyles, bool& creationInterdite, bool fullName,
                                  int typStyle)
{
    if (fileName.isEmpty() || !QFileInfo::exists(fileName) || creationInterdite)
        return false;
    bool readable = false;
    {
        QFile f(fileName);
        if (!platform::OpenFile(f, QIODevice::ReadOnly))
            return false;
        const qint64 size = f.size();
        // Closed before the header or conversion functions work on the same file by name.
        f.close();
        // A length that is a whole number of records means a file without a header, and an empty
        // file counts as one; it is given its header. Otherwise the version decides: the current
        // one is accepted, 0 is refused, any other is converted.
        if (size % kStyleRecordSize == 0)
            readable = AddStyleFileHeader(fileName);
        else {
            const int32_t version = GetStyleFileVersion(fileName);
            if (version == kStyleFileVersion)
                readable = true;
            else if (version != 0)
                readable = ConvertStyleFile(fileName);
        }
    }
    QFile f(fileName);
    if (readable && !platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    if (readable) {
        char header[kStyleHeaderSize];
        // The signature and version are checked again even after a conversion. The read also
        // leaves the file at the first record, where the loop below starts.
        readable = f.read(header, kStyleHeaderSize) == kStyleHeaderSize &&
                   qFromLittleEndian<int32_t>(header) == kStyleSignature &&
                   qFromLittleEndian<int32_t>(header + 4) == kStyleFileVersion;
    }
    if (!readable) {
        f.close();
        MessageDlgEx(QStringLiteral("Erreur de lecture du fichier de styles."), mtWarning, btn(mbOK), 0);
        creationInterdite = true;
        return false;
    }
    // A typStyle of 0 or more asks for exactly that kind, a negative one is a set of bits. 6
    // accepts kind 6 alone, -2 accepts 13 to 15, and 0 accepts nothing because kind 0 is refused
    // first.
    const int mask = typStyle < 0 ? -typStyle : 0;
    const auto accepted = [&](uint8_t b) {
        if (b == 0)
            return false;
        if (typStyle >= 0)
            return b == typStyle;
        // With these four bits every kind but 0 passes, so the damage test below also gets to see
        // values above 12.
        if ((mask & (1 | 2 | 4 | 32)) == (1 | 2 | 4 | 32))
            return true;
        if ((mask & 1) && b >= 1 && b <= 10)
            return true;
        if ((mask & 8) && b >= 1 && b <= 12)
            return true;
        if ((mask & 2) && b >= 13 && b <= 15)
            return true;
        return (mask & 4) && b >= 11 && b <= 12;
    };
    for (int position = 1;; ++position) {
        TStyle rec;
        // An incomplete record at the end is ignored.
        if (f.read(reinterpret_cast<char*>(&rec), kStyleRecordSize) != kStyleRecordSize)
            break;
        if (!accepted(rec.BaseStd))
            continue;
        if (rec.BaseStd > 12) {
            // A stored style is of kind 1 to 12: the file is damaged from here on.
            f.close();
            ShowMessageEx(QStringLiteral("Erreur de lecture du fichier de styles de l'affaire."));
            // The suffix goes before the extension: "afrsty.sty" is copied to "afrsty_bak.sty".
            QString bak = fileName;
            if (bak.endsWith(QStringLiteral(".sty"), Qt::CaseInsensitive))
                bak.insert(bak.size() - 4, QStringLiteral("_bak"));
            else
                bak += QStringLiteral("_bak.sty");
            // The file is cut only once its whole copy is in place.
            if (platform::CopyFileAtomically(fileName, bak)) {
                QFile src(fileName);
                if (platform::OpenFile(src, QIODevice::ReadOnly)) {
                    // Keeps the header and the records before the damaged one, so damage at
                    // position 4 leaves three. The file is rewritten only if all those bytes were
                    // read.
                    const QByteArray kept = src.read(kStyleHeaderSize + qint64(position - 1) * kStyleRecordSize);
                    src.close();
                    if (kept.size() == kStyleHeaderSize + qint64(position - 1) * kStyleRecordSize)
                        platform::WriteFileAtomically(fileName, kept);
                }
            }
            // The names collected before the damage still count.
            return true;
        }
        // Each name brings its own tab in front, so a list that was empty starts with a tab.
        lstStyles += QLatin1Char('\t') + StyleNameForList(fullName ? rec.StyleName.text() : rec.StyleIdent.text());
    }
    return true;
}

// The parts always come in the order receivers, associated, supplies, user, whatever the order of
// the flags. Other methods rely on this, as they take a name's place in the full list as its style
// number.
int TStyleDef::ListeStyles(QString& lstStyles, bool fullName, int typeList)
{
    lstStyles.clear();
    const auto append = [&](const QString& part) {
        if (!lstStyles.isEmpty())
            lstStyles += QLatin1Char('\t');
        lstStyles += part;
    };
    if (typeList & slReduced)
        append(ReducedReceiverStyleNames(fullName));
    else if (typeList & slReceivers)
        append(ReceiverStyleNames(fullName));
    if (typeList & slAssociated)
        append(AssociatedStyleNames(fullName));
    if (typeList & slSupplies)
        append(SupplyStyleNames(fullName));
    // The low byte of the flags is passed negated, which ChargeStylesPerso reads as a set of
    // kinds.
    if (typeList & slUser)
        ChargeStylesPerso(FFileStyle, lstStyles, FCreationStyleInterdite, fullName, -(typeList & 0xFF));
    return int(lstStyles.count(QLatin1Char('\t'))) + 1;
}

int TStyleDef::ListeStylesPrim(QString& lstStyles, bool fullName, bool avecStyBase, int typeList)
{
    if (avecStyBase)
        return ListeStyles(lstStyles, fullName, typeList);
    lstStyles.clear();
    ChargeStylesPerso(FFileStyle, lstStyles, FCreationStyleInterdite, fullName, -(typeList & 0xFF));
    return int(lstStyles.count(QLatin1Char('\t'))) + 1;
}

const QString& TStyleDef::StylesFerlan()
{
    if (FStylesFerlan.isEmpty())
        ListeStyles(FStylesFerlan, false, slReceivers | slSupplies | slAssociated);
    return FStylesFerlan;
}

const QString& TStyleDef::AllStyles()
{
    if (FAllStyles.isEmpty())
        ListeStyles(FAllStyles, false, slReceivers | slSupplies | slAssociated | slUser);
    return FAllStyles;
}

const QString& TStyleDef::AllStylesFull()
{
    if (FAllStylesFull.isEmpty())
        ListeStyles(FAllStylesFull, true, slReceivers | slSupplies | slAssociated | slUser);
    return FAllStylesFull;
}

const QString& TStyleDef::StylesPerso()
{
    // A flag is used because an empty list is a valid answer: testing for emptiness would read the
    // file again at each call when there are no user styles.
    if (!FHaveStylesPerso) {
        FStylesPerso.clear();
        ChargeStylesPerso(FFileStyle, FStylesPerso, FCreationStyleInterdite, false,
                          -(slReceivers | slSupplies | slAssociated | slUser));
        FHaveStylesPerso = true;
    }
    return FStylesPerso;
}

QString TStyleDef::BuiltInStyleName(int noStyle, bool fullName) { return fer::BuiltInStyleName(noStyle, fullName); }

// Gives the kind of a style by name, 0 when unknown. The loaded list is asked first, then the
// name's place among all styles: up to kBuiltInStyleCount the place is itself the kind, beyond
// that the record is read from the file.
uint8_t TStyleDef::Style2TypRecepteur(const QString& styleName)
{
    if (const TUnStyle* it = StylesListe().GetItemByname(styleName))
        return it->FBaseStd;
    const int n = StName2NoAbs(styleName.left(25), AllStyles(), true);
    if (n < 1)
        return 0;
    if (n <= kBuiltInStyleCount)
        return uint8_t(n);
    const int position = StylesListe().FilePositionOf(n);
    TStyle rec;
    if (position < 1 || !ReadStyleRecord(position, FFileStyle, rec))
        return 0;
    return rec.BaseStd;
}

QString TStyleDef::TypRecepteur2StyleStd(uint8_t typRecepteur)
{
    if (typRecepteur == 0)
        return {};
    // Types count from 1 and sections from 0, so type 11 takes section 10.
    return StylesFerlan().section(QLatin1Char('\t'), typRecepteur - 1, typRecepteur - 1);
}

QString TStyleDef::GetStyleName(int noStyle)
{
    if (noStyle < kFirstUserStyle) {
        // Numbers below 1 give the first style's name. A number past the last built-in name gives
        // an empty text, as section does beyond the end.
        const int i = noStyle < 1 ? 0 : noStyle - 1;
        return StylesFerlan().section(QLatin1Char('\t'), i, i);
    }
    const int position = StylesListe().FilePositionOf(noStyle);
    TStyle rec;
    if (position < 1 || !ReadStyleRecord(position, FFileStyle, rec))
        return {};
    return rec.StyleName.text();
}

QString TStyleDef::GetStyleInfos(int noStyle)
{
    if (noStyle < kFirstUserStyle)
        return {};
    const int position = StylesListe().FilePositionOf(noStyle);
    TStyle rec;
    if (position < 1 || !ReadStyleRecord(position, FFileStyle, rec))
        return {};
    return rec.Info.text();
}

const TStyleStandard& TStyleDef::Defaults() const { return LRecFer; }

bool TStyleDef::HasNormalSupply() const { return FCurDoc && FCurDoc->SourceNormale(); }
bool TStyleDef::IsDCSupply() const { return HasNormalSupply() && FCurDoc->SourceNormale()->FData.NatSource == 8; }
bool TStyleDef::IsMarine() const { return Defaults().DefVar.IsTypeMarine; }

// Reads the defaults once, from the project or from the settings file and the standards file. The
// cable and installation method lists depend on the maker and standard found here, so they are
// built last.
void TStyleDef::InitDefaultValues()
{
    if (DefaultValuesInitialized)
        return;
    if (FCurDoc) {
        if (!FCurDoc->SourceNormale())
            return; // the supplies are not built yet: the next call tries again
        RecWPar = FCurDoc->FOptGen;
        RecOptCalc = FCurDoc->FOptCalc;
        laNorme = FCurDoc->SourceNormale()->FData.NameNorme.text();
        LRecFer = ProjectStyleStandard(*FCurDoc);
    } else {
        // Zeroed first, so there are defined values even when the settings file cannot be loaded.
        std::memset(&RecWPar, 0, sizeof RecWPar);
        std::memset(&RecOptCalc, 0, sizeof RecOptCalc);
        try {
            TSettingsFile settings(TSettingsFile::DefaultFileName());
            settings.LoadWPA(int32_t(fixedpart::kPreferencesOffset), sizeof(TPreferencesAfr), &RecWPar,
                             QStringLiteral("."));
            settings.LoadWPA(int32_t(fixedpart::kOptCalculOffset), sizeof(TOptCalcul), &RecOptCalc,
                             QStringLiteral("."));
        } catch (const std::exception&) {
            // no readable settings file: the defaults stay zero
        }
        laNorme = ProgramDefaultStandard();
        // Reset first because LoadStandardRecord leaves the record alone when the standard is not
        // found.
        LRecFer = TStyleStandard{};
        LoadStandardRecord(Folders().RepCFG(), laNorme, LRecFer.DefVar);
    }
    const TOptDefValues& def = RecWPar.OptDefValues;
    // Comes before MkLstCable, which falls back on this program-wide maker.
    if (!def.DefaultConstructeurCable.isEmpty())
        SetCodeFabricantCableDefaut(def.DefaultConstructeurCable.text());
    DefaultCab = def.DefaultCable.text();
    DefaultMdP = def.DefaultMdp.text();
    DefaultCodeCPR = def.DefaultCodeCPRCable;
    DefaultCodeCPRForce = def.CodeCPRCableForce;
    LstCab = AsLines(MkLstCable());
    if (!LstCab.isEmpty()) {
        // The default takes the list's own spelling, temperature included, because stored cables
        // are later compared with whole lines. An unknown default gives way to the first family;
        // with an empty list the setting stays as read.
        const QString line = CableLine(LstCab, DefaultCab);
        DefaultCab = line.isEmpty() ? FirstLine(LstCab) : line;
    }
    LstPos = AsLines(MkLstPose(laNorme));
    if (!LstPos.isEmpty() && !HasLine(LstPos, DefaultMdP))
        DefaultMdP = FirstLine(LstPos);
    DefaultValuesInitialized = true;
    // Makes TRunStyles::Check drop records built from earlier defaults.
    ++FDefaultsRead;
}

QString TStyleDef::MkLstCable(const QString& ficCable)
{
    // Without the cable catalogue the list is empty; the start-up code stays as it was.
    const int32_t startup = StartupCode;
    const int stage = StartupStageCode();
    try {
        // The project's own families; else those of the maker named, or of
        // the program-wide default maker.
        if (ficCable.isEmpty() && FCurDoc)
            return ListeCable(*FCurDoc);
        const QString code = ficCable.isEmpty() ? CodeFabricantCableDefaut() : ficCable;
        return TFerCables::GetDefaultListeFamille(nullptr, code.isEmpty() ? CodeFabricantCableDefaut() : code);
    } catch (const std::exception&) {
        // A catalogue that fails here is no start-up failure, so the code and stage it may have
        // set are put back.
        StartupCode = startup;
        SetStartupStageCode(stage);
        return {};
    }
}

namespace {
// Installation methods of a standard's ".pse" file: records of 93 bytes, the
// code a short text of 3 characters at 0, the designation one of 60 at 4.
bool ReadPoseFile(const QString& nameNorme, bool designations, QString& out)
{
    // `out` is written only when the file opens. A file that opens but holds no whole record still
    // counts as read, so MkLstPose then returns an empty list and not its built-in one.
    QFile f(Folders().RepCFG() + nameNorme + QStringLiteral(".pse"));
    if (nameNorme.isEmpty() || !platform::OpenFile(f, QIODevice::ReadOnly))
        return false;
    QStringList items;
    char rec[93];
    while (f.read(rec, sizeof rec) == qint64(sizeof rec))
        items << (designations ? textfield::readShort(rec + 4, 60) : textfield::readShort(rec, 3));
    out = items.join(QLatin1Char('\t'));
    return true;
}
} // namespace

bool TStyleDef::ProjectPoses(const QString& nameNorme) const
{
    const TSourceData* normale = FCurDoc ? FCurDoc->SourceNormale() : nullptr;
    // The project's table is used only if it has at least one method and its normal supply names
    // this standard, ignoring case and outer spaces.
    return normale && FCurDoc->FRecCan.DtaCons2.nbTypPose > 0 &&
           normale->FData.NameNorme.text().trimmed().compare(nameNorme.trimmed(), Qt::CaseInsensitive) == 0;
}

QString TStyleDef::MkLstPose(const QString& nameNorme)
{
    QString out;
    // The project's table when its normal supply is under that standard.
    if (ProjectPoses(nameNorme)) {
        const TDtaCons2& poses = FCurDoc->FRecCan.DtaCons2;
        QStringList codes;
        // The stored count is also held against the size of the array, so a count that is too
        // large cannot read past it.
        for (int i = 0; i < poses.nbTypPose && i < int(poses.PoseCol.size()); ++i)
            codes << poses.PoseCol[size_t(i)].Pose.text();
        return codes.join(QLatin1Char('\t'));
    }
    if (ReadPoseFile(nameNorme, false, out))
        return out;
    return QStringLiteral(
        "1\t2\t3\t4\t5\t11\t12\t13\t14\t15\t16\t17\t18\t21\t22\t23\t24\t25\t31\t32\t33\t41\t42\t43\t44"
        "\t51\t52\t53\t61\t62\t63\t71\t72\t73\t74\t/");
}

QString TStyleDef::MkLstDesiPose(const QString& nameNorme)
{
    if (ProjectPoses(nameNorme))
        return GetListDisiPose(*FCurDoc, TModePol::Rien2, true).replace(QStringLiteral("\r\n"), QStringLiteral("\t"));
    QString out;
    ReadPoseFile(nameNorme, true, out);
    return out;
}

// Fills the record for a style number and returns false, with the record zeroed, for one that
// gives no style. `withSchem` is handed to the builders of kinds 1 to 12.
bool TStyleDef::GetStylePrim(int noStyle, TStyle& aStyle, bool withSchem, bool isDistrib)
{
    InitDefaultValues();
    // isDistrib forces the built-in branch for any number, so a user number then ends in the
    // default case. The record is cleared first, so fields a builder does not set are zero.
    if (isDistrib || noStyle < kFirstUserStyle) {
        std::memset(&aStyle, 0, sizeof aStyle);
        switch (noStyle) {
        case 1: InitMotStd(aStyle, withSchem); return true;
        case 2: InitPCStd(aStyle, withSchem); return true;
        case 3: InitEclStd(aStyle, withSchem); return true;
        case 4: InitChfStd(aStyle, withSchem); return true;
        case 5: InitDivStd(aStyle, withSchem); return true;
        case 6: InitTabStd(aStyle, withSchem); return true;
        case 7: InitCanStd(aStyle, withSchem); return true;
        case 8: InitCondStd(aStyle, withSchem); return true;
        case 9: InitTrStd(aStyle, withSchem); return true;
        case 10: InitSJdBStd(aStyle, withSchem); return true;
        case 11: InitAssStd(aStyle, withSchem); return true;
        case 12: InitAssJdbStd(aStyle, withSchem); return true;
        case 13: InitArrTr(aStyle); return true;
        case 14: InitArrGr(aStyle); return true;
        case 15: InitArrBT(aStyle); return true;
        case 26: InitDistTab(aStyle); return true;
        case 27: InitDistKan(aStyle); return true;
        case 28: InitDistTransfo(aStyle); return true;
        default: return false;
        }
    }
    const TUnStyle* it = StylesListe().ItemOfNumber(noStyle);
    // A list item marked as standard is no stored style and is refused like a missing one.
    if (!it || it->FStyleStd) {
        std::memset(&aStyle, 0, sizeof aStyle);
        return false;
    }
    std::memcpy(&aStyle, &it->FRec, sizeof aStyle);
    // A stored style is brought back to what the catalogue and the standard offer.
    const QString fab = aStyle.Cable.FabCab.text();
    // A style that names its own maker is checked against that maker's families, the others
    // against the default list. When that maker's catalogue cannot be read its list is empty, and
    // a cable that is set is replaced by the default one.
    const QString cables = fab.isEmpty() ? LstCab : AsLines(MkLstCable(fab));
    if (!HasLine(cables, aStyle.Cable.TypCab.text()))
        aStyle.Cable.TypCab.setText(DefaultCab.left(30));
    // An unknown method takes the default one; without a default the style
    // keeps its own rather than none.
    if (!HasLine(LstPos, aStyle.Cable.Pose.text()) && !DefaultMdP.isEmpty())
        aStyle.Cable.Pose.setText(DefaultMdP.left(3));
    return true;
}

std::shared_ptr<const TStyle> TStyleDef::CircuitStyle(int noStyle)
{
    // A number that gives no style: GetStylePrim would clear the record and
    // answer false, after reading the defaults.
    static const TStyle kNone{};
    // Must name the same numbers as the switch in GetStylePrim: a case added there but not here
    // would get the empty style.
    const bool builtIn = (noStyle >= 1 && noStyle <= 15) || (noStyle >= 26 && noStyle <= 28);
    if (noStyle < kFirstUserStyle && !builtIn) {
        InitDefaultValues();
        // Shares no ownership: the pointer is not null but refers to the static empty style, which
        // needs no release.
        return std::shared_ptr<const TStyle>(std::shared_ptr<const TStyle>(), &kNone);
    }
    const auto build = [this, noStyle] {
        // Left uninitialised on purpose of speed alone would not do; it holds because each path of
        // GetStylePrim clears or copies the whole record.
        std::shared_ptr<TStyle> rec(new TStyle); // written whole by GetStylePrim
        GetStylePrim(noStyle, *rec, false, false);
        return std::shared_ptr<const TStyle>(std::move(rec));
    };
    const std::uint64_t run = platform::DiskLookupScope::epoch();
    // With no run under way nothing is kept and each call builds its own record.
    if (run == 0)
        return build();
    if (!FRunStyles)
        FRunStyles = std::make_unique<TRunStyles>();
    TRunStyles& kept = *FRunStyles;
    // The defaults are read first, as GetStylePrim reads them.
    InitDefaultValues();
    // Checked after the defaults are read, since that may raise FDefaultsRead; the other way
    // round, records from older defaults could be served.
    kept.Check(*this, run);
    auto it = kept.records.find(noStyle);
    if (it == kept.records.end())
        it = kept.records.emplace(noStyle, build()).first;
    return it->second;
}

void TStyleDef::GetStyle(int noStyle, TStyle& aStyle, bool isDistrib)
{
    try {
        GetStylePrim(noStyle, aStyle, true, isDistrib);
    } catch (const std::exception&) {
        // the record keeps what it holds
    }
}

bool TStyleDef::GetStyle(const QString& styleName, TStyle& aStyle)
{
    try {
        // Only the first 25 characters of the name are looked up.
        const int n = StName2NoAbs(styleName.left(25), AllStyles(), true);
        if (n > 0 && GetStylePrim(n, aStyle, true, false))
            return true;
    } catch (const std::exception&) {}
    // Reached for an unknown name, a refused number and an exception alike, so a false result
    // always comes with a zeroed record.
    std::memset(&aStyle, 0, sizeof aStyle);
    return false;
}

// Lists the styles the project's circuits use, sorted without regard to case, after the name of
// built-in style 11. Each name ends with a tab; with no circuit read the result is empty and style
// 11 is not listed either.
QString TStyleDef::StylesAffaire() const
{
    if (!FCurDoc)
        return {};
    QStringList names;
    TListCircuits& cirs = FCurDoc->Circuits();
    for (int i = 1; i <= cirs.Count(); ++i) {
        TRecCir rec;
        if (!FCurDoc->LitCir(i, rec))
            continue;
        const QString name = rec.DataSais.Style.text();
        bool seen = false;
        // Names that differ only in case count as one, and the first spelling met is kept: "Pump"
        // then "pump" gives "Pump".
        for (const QString& n : names)
            if (n.compare(name, Qt::CaseInsensitive) == 0) {
                seen = true;
                break;
            }
        if (!seen)
            names << name;
    }
    if (names.isEmpty())
        return {};
    std::sort(names.begin(), names.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    QString out = fer::BuiltInStyleName(11, false) + QLatin1Char('\t');
    for (const QString& n : names)
        out += n + QLatin1Char('\t');
    return out;
}

// Gives the kinds to hide. Kind 11 is shown only in the tvUnifTab grid view, and editing a style
// hides it there too.
std::set<uint8_t> TStyleDef::GetStyleMasque(bool editingStyle) const
{
    std::set<uint8_t> out = {11, 12, 13, 14, 15};
    if (FCurDoc && FCurDoc->ShowGrid() == TShowVision::tvUnifTab)
        out.erase(11);
    if (editingStyle)
        out.insert(11);
    return out;
}

// The standard's value counts only with a document; otherwise the caller's default comes back,
// even though LRecFer may hold a program-wide standard.
double TStyleDef::GetKnParDef(double defaultValue) const { return FCurDoc ? LRecFer.KnParDef : defaultValue; }
uint8_t TStyleDef::GetProtUCParDef(uint8_t defaultValue) const { return FCurDoc ? LRecFer.ProtUCParDef : defaultValue; }
float TStyleDef::GetDUMaxParDef(uint8_t kind, float current) const
{
    // With a document the limits follow its normal supply, and `current` comes back when there is
    // none. Without a document the private network limits of the default standard apply.
    if (FCurDoc)
        return GetDUMaxOption(FCurDoc, kind, current);
    return StandardDULimit(LRecFer.DefVar, kind == 3, false);
}

} // namespace fer
