/*
 * Turns project records into the text of diagram labels. The chosen field numbers are first
 * translated into dataset positions, with the help of the field list table when a connection is
 * given. ComposeEtiq then loads one record into the dataset of its kind, and labelText reads the
 * fields back, decodes them and joins those that have a value. The datasets are scratch tables
 * reused from call to call, and the public field lists describe the last label composed, so a
 * caller copies them before asking for another. ComposeChpsEtiq has to run first: until then the
 * field lists are empty and no label comes out.
 */
#include "generaldiagram/general_labels.h"

#include "catalogues/field_numbers.h"
#include "catalogues/field_references.h"
#include "catalogues/print_module.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset_definitions.h"
#include "document/project_document.h"
#include "document/source_data.h"
#include "generaldiagram/general_model.h"
#include "platform/sql/sql_connection.h"
#include "records/rec_asi.h"
#include "records/tt_rec.h"
#include "symbols/diagram_log.h"

#include <algorithm>
#include <cstring>

namespace fer {

namespace {

// The fields of the side a board of mode 1 (normal only) or 3 (backup only) does not have.
const QString kBackupSide = QStringLiteral("CircAmontS;StyleS;ProtTabS;ProtUCS;PresentationS;FicConstTS;ProtecForceS;RefInterneS;FamProtS1;FamProtS2;FamProtS3;ModeChoixProtecS;IsDDRRetardeS;AvecFiliaITS;PolProtS;DemiDecCCS;CalProtS;InSurchProtS;INCCProtS;MagnetiqueSTab;TempoTS;TempoDiffTS;IrDiffTS;ICCMaxTabTriS;ICCMaxTabMonoS;IDTabS;ICC1TabS;DUamontTabS;IsCCRetardeS;IAutoriseTabS;IDispoTabS;SigmaITabS;CosPhiTabS;IrThSurIZS;R0PhPhAMS;R1PhPhAMS;XPhAMS;XPhPhAMS;R0PhNeAMS;R1PhNeAMS;XPhNAmS;R1PhPEAMS;XPhPEAMS;ZZI1TabS;ZZI2TabS;ZZI3TabS;DiffTabS;TypeDeclenS;CosPhiReelS;TypArrS;R0PhPeAMS;RepartiPhaseS;ColPdCNominal_S;ColPdCIT_S;PdCNominal_S;PdCMonoIT_S;CalBlocS;DDRSepareS;IpS;IpLimS;KAsymS;ContribMotS;TLRS;IInstantS;TInstantS;IInstantOnOffS;I2TOnOffS;PdFDisjS;PolesDisjS;Ik2MaxS;ConstrFusS;WfStPageS;PosCirAssS;wfTxtS;TxtGraphS;SymbolesS;RedessinerS;NumArrS;x0S;y0S;ProportionS;FileNameS;HeightS;WidthS;CablageBorneS;ForceBorneS;NumBornierS;NbBornesSupS;BorneNumS;RepereProtS;RepereContactS;RepereRelaisThS;PrixProtS;TempsPoseProtS;NbPolesSerieDCPlusS;NbPolesSerieDCMoinsS:IcuDCS;CosPhiReelS2;CosPhiReelS3;IpMonoS;KAsymMonoS;IpPES;KAsymPES;CalibreDeclasseS;TypeBorneS");
// Some names of the normal side have no N at the end, such as IAutoriseTab, SigmaITab or
// CosPhiReel, so this list cannot be derived from the other by changing a letter.
const QString kNormalSide = QStringLiteral("CircAmontN;StyleN;ProtTabN;ProtUCN;PresentationN;FicConstTN;ProtecForceN;RefInterneN;FamProtN1;FamProtN2;FamProtN3;ModeChoixProtecN;IsDDRRetardeN;AvecFiliaITN;PolProtN;DemiDecCCN;CalProtN;InSurchProtN;INCCProtN;MagnetiqueNTab;TempoTN;TempoDiffTN;IrDiffTN;ICCMaxTabTriN;ICCMaxTabMonoN;IDTabN;ICC1TabN;DUamontTabN;IsCCRetardeN;IAutoriseTab;IDispoTab;SigmaITab;CosPhiTab;IrThSurIZ;R0PhPhAMN;R1PhPhAMN;XPhAMN;XPhPhAMN;R0PhNeAMN;R1PhNeAMN;XPhNAmN;R1PhPEAMN;XPhPEAMN;ZZI1Tab;ZZI2Tab;ZZI3Tab;DiffTabN;TypeDeclenN;CosPhiReel;TypArrN;R0PhPeAMN;RepartiPhase;ColPdCNominal_N;ColPdCIT_N;PdCNominal_N;PdCMonoIT_N;CalBlocN;DDRSepareN;IpN;IpLimN;KAsymN;ContribMotN;TLRN;IInstantN;TInstantN;IInstantOnOffN;I2TOnOffN;PdFDisjN;PolesDisjN;Ik2MaxN;ConstrFusN;WfStPageN;PosCirAssN;wfTxtN;TxtGraphN;SymbolesN;RedessinerN;NumArrN;x0N;y0N;ProportionN;FileNameN;HeightN;WidthN;CablageBorneN;ForceBorneN;NumBornierN;NbBornesSupN;BorneNumN;RepereProtN;RepereContactN;RepereRelaisThN;PrixProtN;TempsPoseProtN;NbPolesSerieDCPlusN;NbPolesSerieDCMoinsN;IcuDCN;CosPhiReelN2;CosPhiReelN3;IpMonoN;KAsymMonoN;IpPEN;KAsymPEN;CalibreDeclasseN;TypeBorneN");

// The count and the chosen numbers of a preference list of 16-bit words.
std::vector<int> ChosenNumbers(const uint8_t* words, int capacity)
{
    // The words are read low byte first on any machine: the bytes 5, 1 give 5 + 256 = 261.
    const auto word = [words](int i) { return int(words[2 * i]) | (int(words[2 * i + 1]) << 8); };
    std::vector<int> out;
    // Word 0 is the count, held to the capacity so that a larger stored count cannot read past the
    // list; the array must have capacity + 1 words. The words 2, 5, 9 give the numbers 5 and 9.
    const int n = std::min(word(0), capacity);
    for (int i = 1; i <= n; ++i)
        out.push_back(word(i));
    return out;
}

// The result has one entry for each number, -1 where no field answers, so the order of the
// preferences is kept; labelText skips the -1 entries.
std::vector<int> Translate(const std::vector<int>& numbers, const TJvKprFerDataset* ds,
                           const TJvKprFerDataset* compliance, platform::SqlConnection* db)
{
    std::vector<int> out;
    for (const int n : numbers) {
        int f = ds ? FieldOfOrdre(n - 1, *ds, db) : -1;
        // A circuit's number not found among its fields may be one of its compliance part.
        if (f < 0 && compliance && n > 1000) {
            // Numbers from 1001 on count the compliance fields from 1, hence the 1001 taken off to
            // get a 0-based order. A number 1003 is asked as order 2, and a field found at
            // position 2 comes back as 1002, which labelText undoes. The coding needs a circuit
            // dataset of at most 1000 fields, or the two ranges would overlap.
            const int c = FieldOfOrdre(n - 1001, *compliance, db);
            f = c < 0 ? -1 : c + 1000;
        }
        out.push_back(f);
    }
    return out;
}

// The fields that tell an object's state, by table.
QStringList FixedFields(const QString& table)
{
    // The names lead the label in the order written here. LabelFieldList drops those the dataset
    // does not have, and a table without a list has no state fields.
    if (table == QLatin1String("GEN"))
        return {"Repere", "Schema", "NatSource", "CaractSource", "LTRTGBT", "LiaisonTrTGBT", "NatureAlim", "aRecalculer"};
    if (table == QLatin1String("CI"))
        return {"tRec",    "TabAmont", "RepCir",  "CabContenu",   "NbRecept", "Consommation", "Longueur",
                "CabMode", "ProtBase", "AmeCable", "Pose", "TypRecepteur", "PE",       "EtatCir"};
    if (table == QLatin1String("TAB"))
        return {"tRec",       "CircAmontN", "ProtTabN",  "CircAmontS",     "ProtTabS",       "ASI_Oui",   "ModeTab",
                "ErroneTab",  "TabAvecN",   "TabAvecPEN", "ContenuTab", "IInstantOnOffN", "IInstantOnOffS", "TypeTransfo"};
    if (table == QLatin1String("KAN"))
        return {"tRec", "TypDistrKan", "ContenuKan", "ModeKan", "ErroneKan", "KanAvecN", "KanAvecT"};
    if (table == QLatin1String("ASI"))
        return {"tRec", "RepTab", "GUIDTab"};
    return {};
}

int FieldIndex(const TJvKprFerDataset& ds, const QString& name)
{
    for (int i = 0; i < ds.FieldCount(); ++i)
        if (ds.Field(i).FieldName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString Table(const TJvKprFerDataset& ds)
{
    // Datasets signed TABA and KANA share the field lists of TAB and KAN, so the signature is
    // mapped before it serves as a table name.
    if (ds.Signature == QLatin1String("TABA"))
        return QStringLiteral("TAB");
    if (ds.Signature == QLatin1String("KANA"))
        return QStringLiteral("KAN");
    return ds.Signature;
}

} // namespace

int FieldOfOrdre(int index, const TJvKprFerDataset& ds, platform::SqlConnection* db)
{
    // A chosen number 0 arrives as index -1 and must stop here: with a header it would otherwise
    // land on position 2, inside the header.
    if (ds.Signature == QLatin1String("DIC") || index < 0)
        return -1;
    const int k = IsTRecInclu(ds) ? 3 : 0;
    // With a header, index 4 stands at position 7, while the field list knows the same field as
    // Ordre 5: Ordre counts from 1 and leaves the header out.
    const int at = index + k;
    QString name;
    if (db) {
        try {
            // The table and the order go in as values, never into the text of the query.
            const platform::SqlRecordset rs =
                db->select(QStringLiteral("SELECT FieldName FROM FieldList_Orvo WHERE TableName = ? AND Ordre = ?"),
                           {Table(ds), index + 1});
            if (!rs.isEmpty())
                name = rs.value(0).toString();
        } catch (const platform::ESqlError& e) {
            // After a failed query the name is unknown, so no field is returned rather than one
            // guessed from its position.
            qCWarning(lcDiagrams).noquote() << e.message();
            return -1;
        }
    }
    const bool inRange = at >= 0 && at < ds.FieldCount();
    // Without a connection, a matching row or a name in it, the position alone decides.
    if (name.isEmpty())
        return inRange ? at : -1;
    if (inRange && ds.Field(at).FieldName.compare(name, Qt::CaseInsensitive) == 0)
        return at;
    // The list names a field that stands elsewhere, so the whole dataset is searched. A name found
    // nowhere gives -1 and not the positional field, which would show another field's value.
    for (int i = 0; i < ds.FieldCount(); ++i)
        if (ds.Field(i).FieldName.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString LabelPickValue(const QString& value, const QStringList& pick, const platform::TField& field)
{
    if (value.isEmpty() || pick.isEmpty())
        return value;
    // A sign, a decimal point or a letter means the value is not a code, and it is shown as it is.
    for (const QChar c : value)
        if (!c.isDigit())
            return value;
    bool ok = false;
    long long a = value.toLongLong(&ok);
    // Digits too many for 64 bits end here, and the value stays unchanged.
    if (!ok)
        return value;
    const bool vital = field.FieldName.compare(QLatin1String("VitalTab"), Qt::CaseInsensitive) == 0;
    long long item = a;
    if (field.DataType() == platform::TFieldType::ftBoolean) {
        item = vital ? a + 1 : a;
    } else {
        // A field without the IBaseZeroField interface counts its items from 0, like one whose
        // BaseZero() is true. When codes start at 1, the value 3 takes item 2 of the list, or item
        // 3 for VitalTab.
        const auto* coded = dynamic_cast<const IBaseZeroField*>(&field);
        if (coded && !coded->BaseZero()) {
            if (a == 0)
                return QString();
            item = vital ? a : a - 1;
        }
    }
    item = std::max(0LL, item);
    // A code past the end of the list gives a blank, and labelText writes no line for it.
    if (item >= pick.size())
        return QString();
    QString text = pick.at(int(item));
    // The caller splits the list at line feeds, so an item may still end with the carriage return
    // of its line.
    if (text.endsWith(u'\r'))
        text.chop(1);
    return text;
}

std::vector<int> LabelFieldList(const TJvKprFerDataset& ds, const QString& table, const std::vector<int>& chosen,
                                bool fixedFirst)
{
    if (!fixedFirst)
        return chosen;
    QStringList names = FixedFields(table);
    if (table == QLatin1String("CI")) {
        // The test compares positions in the circuit's own dataset; the compliance fields, coded
        // from 1000 on, are not looked for.
        const auto isChosen = [&](const char* name) {
            const int f = FieldIndex(ds, QLatin1String(name));
            return f >= 0 && std::find(chosen.begin(), chosen.end(), f) != chosen.end();
        };
        if (isChosen("Cable"))
            names << QStringLiteral("MemCabPol") << QStringLiteral("nbCab");
        // When the user chose KSimult alone, KFoison joins the state fields and KSimult itself
        // follows later, among the chosen ones.
        const bool simult = isChosen("KSimult"), foison = isChosen("KFoison");
        if (foison && !simult)
            names << QStringLiteral("KSimult");
        else if (simult && !foison)
            names << QStringLiteral("KFoison");
    }
    // Both passes skip a position already listed, so a chosen field that also tells the state
    // appears once, at its place among the state fields.
    std::vector<int> out;
    for (const QString& name : names)
        if (const int f = FieldIndex(ds, name); f >= 0 && std::find(out.begin(), out.end(), f) == out.end())
            out.push_back(f);
    for (const int f : chosen)
        if (std::find(out.begin(), out.end(), f) == out.end())
            out.push_back(f);
    return out;
}

bool BoardFieldHidden(const QString& fieldName, uint8_t mode)
{
    // An empty name has to be answered first, because QString::contains finds an empty string in
    // any text and would hide the field.
    if (fieldName.isEmpty())
        return false;
    if (mode == 1)
        return kBackupSide.contains(fieldName);
    if (mode == 3)
        return kNormalSide.contains(fieldName);
    return false;
}

TGeneralLabels::TGeneralLabels(TProjectDocument& doc) : m_doc(doc)
{
    m_cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
    m_conf = CreateRecordDataset(QStringLiteral("CirConf"));
    m_tabs = CreateRecordDataset(QStringLiteral("FerTabs"));
    m_kans = CreateRecordDataset(QStringLiteral("FerKans"));
    m_gen = CreateRecordDataset(QStringLiteral("FerGen"));
    m_asi = CreateRecordDataset(QStringLiteral("FerASI"));
    // A dataset that could not be created stays null. ComposeEtiq tests for it before use, and its
    // kind of object then simply has no label.
    for (TJvKprFerDataset* ds : {m_cirs.get(), m_conf.get(), m_tabs.get(), m_kans.get(), m_gen.get(), m_asi.get()})
        if (ds)
            ds->Open();
}

TGeneralLabels::~TGeneralLabels() = default;

void TGeneralLabels::ComposeChpsEtiq(const TOptEtiqUnif& o, platform::SqlConnection* db)
{
    m_options = o;
    // The second argument of ChosenNumbers bounds the numbers read and must not exceed what the
    // preference array holds after its count word.
    m_fields.src = Translate(ChosenNumbers(o.ChampsGen, 10), m_gen.get(), nullptr, db);
    m_fields.cir = Translate(ChosenNumbers(o.ChampsCir, 16), m_cirs.get(), m_conf.get(), db);
    m_fields.tab = Translate(ChosenNumbers(o.ChampsTab, 10), m_tabs.get(), nullptr, db);
    m_fields.kan = Translate(ChosenNumbers(o.ChampsKan, 10), m_kans.get(), nullptr, db);
    m_fields.asi = Translate(ChosenNumbers(o.ChampsASI, 10), m_asi.get(), nullptr, db);
}

// Expects the record in row 0 of `ds`, and in row 0 of `compliance` when there is one; ComposeEtiq
// loads them just before.
QString TGeneralLabels::labelText(TJvKprFerDataset& ds, TJvKprFerDataset* compliance, const std::vector<int>& chosen,
                                  const QString& table, uint8_t boardMode, bool generator)
{
    TPrintModule1* pm = PrintModule1();
    const QString language = pm ? pm->CurrentLangue() : QString();
    FieldNames.clear();
    FieldLabels.clear();
    FieldValues.clear();
    QStringList lines;
    for (const int f : LabelFieldList(ds, table, chosen, ControlLabels)) {
        TJvKprFerDataset* source = &ds;
        int at = f;
        if (f >= ds.FieldCount() && compliance) {
            source = compliance;
            at = f - 1000;
        }
        // Drops the -1 of a number that matched no field.
        if (at < 0 || at >= source->FieldCount())
            continue;
        platform::TField& field = source->Field(at);
        if (source->Signature == QLatin1String("TAB") && BoardFieldHidden(field.FieldName, boardMode))
            continue;
        const QString sourceTable = source == &ds ? table : Table(*source);
        QString value;
        try {
            // The folios' filter first: a value that makes no sense for the record shows blank.
            TJvKprFerDataset* companion = source == &ds ? compliance : &ds;
            // The filter is asked only with ControlLabels on. If it returns true its value is
            // kept, even blank; otherwise the dataset's own text is read.
            if (!ControlLabels || !FolioFilter || !FolioFilter(*source, field, companion, value))
                value = source->GetStr(0, field.FieldName);
            // Marks take their EN 61082 prefix when the project uses that marking.
            value = GereEN61082(&m_doc, value, field.FieldName, sourceTable);
            // The pick list comes last, since the filter and the marking work on the value as
            // stored.
            const QString pick =
                pm ? pm->ListOfFieldUSER(sourceTable, field.FieldName, false, language) : QString();
            value = LabelPickValue(value, pick.isEmpty() ? QStringList() : pick.split(u'\n'), field);
        } catch (const std::exception& e) {
            // A field whose reading throws is logged and left out of the text and of the three
            // lists, and the label goes on with the next one.
            qCWarning(lcDiagrams).noquote() << QString::fromUtf8(e.what()) << value << field.FieldName;
            continue;
        }
        QString label = pm ? pm->LabelOfField(false, sourceTable, false, language, field.FieldName) : field.FieldName;
        if (label.isEmpty())
            label = field.FieldName;
        if (generator && field.FieldName.compare(QLatin1String("UccOuXd"), Qt::CaseInsensitive) == 0)
            label = QStringLiteral("X'd");
        // The three lists grow together, so one index gives a field's name, label and value.
        FieldNames << field.FieldName;
        FieldLabels << label;
        FieldValues << value;
        if (value.isEmpty())
            continue;
        lines << (m_options.Labels ? label + QLatin1Char(':') + value : value);
    }
    // When no field has a value the result is an empty string, which AddEtiq takes as no label.
    return lines.join(QLatin1Char('\r')).trimmed();
}

QString TGeneralLabels::ComposeEtiq(const TCir& node, int kind, bool normalSupply)
{
    const TOptEtiqUnif& o = m_options;
    switch (kind) {
    case 2:
    case 8: {
        // An early return leaves FieldNames, FieldLabels and FieldValues as the previous label set
        // them, so they are to be read only after a non-empty result.
        if (!o.AfficheCir || m_fields.cir.empty() || !m_cirs || !m_conf)
            return {};
        TRecCir rec{};
        if (!m_doc.LitCir(node.NoIndex, rec))
            return {};
        // The tables are emptied before loading, so that the record just set is the row 0
        // labelText reads.
        m_cirs->EmptyTable();
        m_conf->EmptyTable();
        SetCirRec(*m_cirs, -1, rec);
        SetCirConfRec(*m_conf, -1, rec);
        const QString text = labelText(*m_cirs, m_conf.get(), m_fields.cir, QStringLiteral("CI"), 0, false);
        m_cirs->EmptyTable();
        m_conf->EmptyTable();
        return text;
    }
    case 6: {
        if (node.Recept == 10 || !o.AfficheTab || node.NomTab.isEmpty())
            return {};
        TTRec rec{};
        if (!m_doc.LitTabKan(node.NomTab, rec))
            return {};
        // The record's header tells a trunking (27) from a board, and with it which dataset, which
        // chosen fields and which part of the record are used.
        const bool trunking = rec.DebR.tRec == 27;
        TJvKprFerDataset* ds = trunking ? m_kans.get() : m_tabs.get();
        const std::vector<int>& fields = trunking ? m_fields.kan : m_fields.tab;
        if (!ds || fields.empty())
            return {};
        ds->EmptyTable();
        if (trunking)
            ds->SetRec(-1, &rec.Kan, sizeof(TRecKan));
        else
            ds->SetRec(-1, &rec.Tab, sizeof(TRecTab));
        // The node's mode reaches labelText only for a board, where it hides the fields of the
        // side that does not feed it.
        const QString text = labelText(*ds, nullptr, fields, trunking ? QStringLiteral("KAN") : QStringLiteral("TAB"),
                                       trunking ? 0 : node.Mode, false);
        ds->EmptyTable();
        return text;
    }
    case 7: {
        if (!o.AfficheGen || m_fields.src.empty() || !m_gen)
            return {};
        const TSourceData* s = normalSupply ? m_doc.SourceNormale() : m_doc.SourceSecours();
        if (!s)
            return {};
        m_gen->EmptyTable();
        m_gen->SetRec(-1, &s->FData, sizeof(TRecSource));
        // For a source whose NatSource is 2, the field UccOuXd is labelled X'd.
        const QString text =
            labelText(*m_gen, nullptr, m_fields.src, QStringLiteral("GEN"), 0, s->FData.NatSource == 2);
        m_gen->EmptyTable();
        return text;
    }
    case 9: {
        if (!o.AfficheASI || (node.Recept != 6 && node.Recept != 9) || m_fields.asi.empty() || !m_asi)
            return {};
        // The UPS is known by the board's name, else by the reference the board keeps of it.
        TRecASI ups{};
        if (!m_doc.LitAsi(node.NomTab, ups)) {
            TTRec board{};
            // The reference is taken from the board part of the record, so a trunking cannot lead
            // to a UPS.
            if (!m_doc.LitTabKan(node.NomTab, board) || board.DebR.tRec == 27 ||
                !m_doc.LitAsi(board.Tab.TabEx.GUID.text(), ups))
                return {};
        }
        m_asi->EmptyTable();
        m_asi->SetRec(-1, &ups, sizeof(TRecASI));
        const QString text = labelText(*m_asi, nullptr, m_fields.asi, QStringLiteral("ASI"), 0, false);
        m_asi->EmptyTable();
        return text;
    }
    default: return {};
    }
}

} // namespace fer
