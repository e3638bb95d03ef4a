// The labels of the general diagram: coded values shown as their pick-list
// items, the side of a board its mode leaves out, and, on the calculated
// sample, the circuit labels placed beside their columns with the values of
// the fields chosen.
#include "boarddiagram/tests/calculated_sample.h"
#include "catalogues/field_numbers.h"
#include "circuits/list_circuits.h"
#include "controls/field_classes_ex.h"
#include "controls/record_dataset_definitions.h"
#include "generaldiagram/general_diagram.h"
#include "generaldiagram/general_labels.h"

#include <gtest/gtest.h>

using namespace fer;

namespace {

// A preference list: its count, then its numbers, as 16-bit words.
template <std::size_t N>
void SetChosen(uint8_t (&words)[N], std::initializer_list<int> numbers)
{
    // Clearing first leaves every word past the list at zero, so nothing of an earlier, longer
    // choice survives.
    std::memset(words, 0, N);
    int i = 0;
    // The count fills only the low byte of word 0, its high byte staying 0. The array needs at
    // least 2 * count + 2 bytes: {4} gives 1, 0, 4, 0.
    words[0] = uint8_t(numbers.size());
    for (const int n : numbers) {
        // Raised before use, because word 0 already holds the count and the first number belongs
        // in word 1. Each number is written low byte first, so 300 becomes 0x2C, 0x01.
        ++i;
        words[2 * i] = uint8_t(n & 0xFF);
        words[2 * i + 1] = uint8_t(n >> 8);
    }
}

} // namespace

// Each case pairs a raw value with a field whose type, base and name decide which line of the list
// is shown. The same "2" gives "C" from a zero-based field and "B" from a one-based one.
TEST(GeneralLabels, ACodedValueShowsItsPickListItem)
{
    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C\r")};
    TByteFieldEx fromZero, fromOne;
    fromZero.FieldName = QStringLiteral("Mode");
    fromZero.SetBaseZero(true);
    fromOne.FieldName = QStringLiteral("Mode");
    fromOne.SetBaseZero(false);
    TBooleanFieldEx flag, vital;
    flag.FieldName = QStringLiteral("Verrou");
    vital.FieldName = QStringLiteral("VitalTab");
    // The name alone makes the difference here: this field is one-based like fromOne, yet "2" must
    // give "C" instead of "B".
    TByteFieldEx vitalCode;
    vitalCode.FieldName = QStringLiteral("VitalTab");
    vitalCode.SetBaseZero(false);
    // Three items are needed because the VitalTab Boolean also counts one further: 1 lands on the
    // third line, where Verrou's 1 lands on the second.
    const QStringList yesNo{QStringLiteral("Non"), QStringLiteral("Oui"), QStringLiteral("Peut-être")};
    struct Case {
        const char* value;
        const QStringList* pick;
        const platform::TField* field;
        const char* shown;
    } cases[] = {
        {"2", &abc, &fromZero, "C"},  // counted from 0; the trailing CR goes
        {"2", &abc, &fromOne, "B"},   // counted from 1
        {"0", &abc, &fromOne, ""},    // 0 shows nothing then
        {"7", &abc, &fromZero, ""},   // beyond the list
        {"1", &yesNo, &flag, "Oui"},  // a Boolean: the second line for 1
        {"1", &yesNo, &vital, "Peut-être"},
        {"2", &abc, &vitalCode, "C"}, // VitalTab counts one further
        {"2,5", &abc, &fromZero, "2,5"},
        {"", &abc, &fromZero, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelPickValue(QString::fromUtf8(c.value), *c.pick, *c.field), QString::fromUtf8(c.shown))
            << c.value << " " << c.field->FieldName.toStdString();
    // An empty list leaves the value as it is, unlike a value beyond the end of a filled list,
    // which shows nothing.
    const QStringList none;
    EXPECT_EQ(LabelPickValue(QStringLiteral("2"), none, fromZero), QStringLiteral("2"));
}

// Mode 1 hides the fields ending in S and mode 3 the one ending in N, while modes 0 and 2 hide
// neither. RepTab names no side, so it stays visible even in mode 1.
TEST(GeneralLabels, ABoardFedOnOneSideNeverShowsTheOther)
{
    struct Case {
        const char* field;
        uint8_t mode;
        bool hidden;
    } cases[] = {
        {"ProtTabS", 1, true}, {"CircAmontS", 1, true}, {"ProtTabN", 1, false}, {"ProtTabN", 3, true},
        {"ProtTabS", 3, false}, {"ProtTabS", 0, false}, {"ProtTabS", 2, false}, {"RepTab", 1, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BoardFieldHidden(QString::fromLatin1(c.field), c.mode), c.hidden) << c.field << " " << int(c.mode);
}

// With a null list, FieldOfOrdre has to work from the position alone. The test goes from a name to
// its number and back to the same field.
TEST(GeneralLabels, AFieldNumberWithoutAListRowIsTheFieldAtThatPositionAfterTheHeader)
{
    const std::unique_ptr<TJvKprFerDataset> cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
    ASSERT_TRUE(cirs);
    cirs->Open();
    ASSERT_TRUE(IsTRecInclu(*cirs));
    const int longueur = FieldNameToChpNum(QStringLiteral("Longueur"), *cirs);
    ASSERT_GT(longueur, 0);
    // The number from FieldNameToChpNum is one more than the order FieldOfOrdre expects, hence the
    // subtraction.
    const int at = FieldOfOrdre(longueur - 1, *cirs, nullptr);
    // Stopping here also keeps a -1, the answer for an order out of range, from being used as an
    // index in Field().
    ASSERT_GE(at, 3);
    EXPECT_EQ(cirs->Field(at).FieldName, QStringLiteral("Longueur"));
    EXPECT_EQ(FieldOfOrdre(100000, *cirs, nullptr), -1);
}

// Holds what the label tests share. The preferences are a copy, so a change to them reaches the
// document only through SetOptGenTemp, while ComposeChpsEtiq is handed the label options directly.
struct SampleLabels : test::CalculatedSample {
    std::unique_ptr<TJvKprFerDataset> cirs;
    TPreferencesAfr prefs;
    // The sample open; circuit labels shown, values alone, of the fields named.
    void ChooseCircuitFields(const char* first, const char* second)
    {
        OpenCopy();
        cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
        cirs->Open();
        prefs = doc->FOptGen;
        // A reference, so the edits below land in prefs before the whole set is given to the
        // document.
        TOptEtiqUnif& o = prefs.OptEtiqUnif;
        o.AfficheCir = true;
        o.Labels = false;
        SetChosen(o.ChampsCir, {FieldNameToChpNum(QString::fromLatin1(first), *cirs),
                                FieldNameToChpNum(QString::fromLatin1(second), *cirs)});
        doc->SetOptGenTemp(prefs);
    }
};

// One set of labels is composed three times with different options, and each time a fresh diagram
// is built from it: values alone, label and value, then no circuit labels.
TEST_F(SampleLabels, EachCircuitsLabelStandsBesideItsColumnWithTheValuesChosen)
{
    ChooseCircuitFields("Longueur", "RepCir");
    TOptEtiqUnif& o = prefs.OptEtiqUnif;
    TGeneralLabels labels(*doc);
    // The field lists must be composed before the diagram is updated, since the diagram takes its
    // labels through the Etiquettes pointer.
    labels.ComposeChpsEtiq(o, nullptr);
    ASSERT_EQ(labels.Fields().cir.size(), 2u);
    TGeneralDiagram diagram(*doc);
    diagram.Labels = true;
    // The diagram holds only a pointer, so labels is declared first and outlives it.
    diagram.Etiquettes = &labels;
    diagram.UpdateUnifGen();
    for (const char* name : {"C1", "C3", "C5"}) {
        SCOPED_TRACE(name);
        TRecCir rec{};
        ASSERT_TRUE(doc->LitCir(QString::fromLatin1(name), rec));
        const TCirEtiq* found = nullptr;
        // RepCir was chosen second, so a circuit's mark ends its label after a carriage return.
        // Including that return in the match keeps a longer mark with the same ending from being
        // taken for it.
        for (const TCirEtiq& e : diagram.CirEtiq)
            if (e.EKind == 2 && e.Etiq.endsWith(QLatin1Char('\r') + QString::fromLatin1(name)))
                found = &e;
        ASSERT_TRUE(found);
        // Values alone, one line each: the length, then the mark.
        const QStringList lines = found->Etiq.split(QLatin1Char('\r'));
        ASSERT_EQ(lines.size(), 2);
        // The decimal sign may be a comma and a unit may follow a space. "12,5 m" would be read as
        // 12.5 before it is compared with the stored length.
        QString length = lines[0];
        length.replace(u',', u'.');
        EXPECT_NEAR(length.section(u' ', 0, 0).toDouble(), double(rec.DataSais.Longueur), 0.01);
        // In the label column right of the circuit's column, the row below its first cell.
        EXPECT_EQ(found->X % 2, 0);
        // Label columns are even, so the circuit's own column is the odd one just to the left: a
        // label at column 4 needs a cell at column 3 in the same row.
        const TCirData* beside = diagram.CirData.CirDataFindItem(found->X - 1, found->Y);
        ASSERT_TRUE(beside);
        // Compared by address: the lookup by position must return this very label, not an equal
        // one.
        EXPECT_EQ(diagram.EtiqAt(found->X, found->Y), found);
    }
    // With the labels option, "label:value" lines.
    o.Labels = true;
    // Changing the option has no effect on lists already composed, so they are composed again
    // before the next diagram is built.
    labels.ComposeChpsEtiq(o, nullptr);
    TGeneralDiagram labelled(*doc);
    labelled.Labels = true;
    labelled.Etiquettes = &labels;
    labelled.UpdateUnifGen();
    bool colon = false;
    for (const TCirEtiq& e : labelled.CirEtiq)
        colon = colon || (e.EKind == 2 && e.Etiq.contains(QStringLiteral(":C3")));
    EXPECT_TRUE(colon);
    // No circuit labels when they are not shown.
    o.AfficheCir = false;
    // Labels stays true on the diagram below, so the missing circuit labels can come only from
    // AfficheCir.
    labels.ComposeChpsEtiq(o, nullptr);
    TGeneralDiagram hidden(*doc);
    hidden.Labels = true;
    hidden.Etiquettes = &labels;
    hidden.UpdateUnifGen();
    for (const TCirEtiq& e : hidden.CirEtiq)
        EXPECT_NE(e.EKind, 2);
}

// Runs the same two fields, the circuit's mark and its board's, with the prefix off and then on:
// "C6" and "TD1" become "=C6" and "=TD1".
TEST_F(SampleLabels, MarksInALabelTakeTheirEn61082PrefixWhenTheProjectUsesIt)
{
    ChooseCircuitFields("RepCir", "TabAmont");
    TOptEtiqUnif& o = prefs.OptEtiqUnif;
    for (const bool en61082 : {false, true}) {
        SCOPED_TRACE(en61082);
        prefs.OptGrids.UseEN61082 = en61082;
        // UseEN61082 lies outside the label options passed to ComposeChpsEtiq, so it has to reach
        // the labels through the document.
        doc->SetOptGenTemp(prefs);
        TGeneralLabels labels(*doc);
        labels.ComposeChpsEtiq(o, nullptr);
        TGeneralDiagram diagram(*doc);
        diagram.Labels = true;
        diagram.Etiquettes = &labels;
        diagram.UpdateUnifGen();
        const TCir* c6 = diagram.CollCir.FindCir(QStringLiteral("C6"));
        ASSERT_TRUE(c6);
        // The 2 is the same kind that the diagram's circuit labels carry in EKind; the UPS label
        // further down is asked for with 9.
        EXPECT_EQ(labels.ComposeEtiq(*c6, 2, true), en61082 ? QStringLiteral("=C6\r=TD1") : QStringLiteral("C6\rTD1"));
        // A board fed without a UPS has no UPS label.
        const TCir* c5 = diagram.CollCir.FindCir(QStringLiteral("C5"));
        ASSERT_TRUE(c5);
        o.AfficheASI = true;
        SetChosen(o.ChampsASI, {4});
        labels.ComposeChpsEtiq(o, nullptr);
        // Proves that a UPS field really is chosen, so the empty text that follows comes from the
        // circuit and not from an empty list.
        ASSERT_EQ(labels.Fields().asi.size(), 1u);
        EXPECT_TRUE(labels.ComposeEtiq(*c5, 9, true).isEmpty());
        // The options are shared by both passes, so the UPS label is switched off again before the
        // next one.
        o.AfficheASI = false;
    }
}

// Checks LabelFieldList on its own: which fields it returns, in what order, and that a field
// already present is not added twice.
TEST(GeneralLabels, TheStateFieldsLeadTheLabelWhenAskedThenTheChosenOnesNotAmongThem)
{
    const std::unique_ptr<TJvKprFerDataset> cirs = CreateRecordDataset(QStringLiteral("FerCirs"));
    ASSERT_TRUE(cirs);
    cirs->Open();
    const auto at = [&](const char* name) {
        for (int i = 0; i < cirs->FieldCount(); ++i)
            if (cirs->Field(i).FieldName.compare(QLatin1String(name), Qt::CaseInsensitive) == 0)
                return i;
        // ASSERT macros cannot be used in a lambda that returns a value, so a missing field is
        // reported here and -1 returned.
        ADD_FAILURE() << name;
        return -1;
    };
    const auto names = [&](const std::vector<int>& list) {
        QStringList out;
        // Entries from 1000 up are not positions in the table: 1002 is written "conf2", while
        // smaller numbers are turned into field names.
        for (const int f : list)
            out << (f >= 1000 ? QStringLiteral("conf%1").arg(f - 1000) : cirs->Field(f).FieldName);
        return out;
    };
    // The expected state fields of a circuit, in their exact order. Longueur is among them, so
    // choosing it as well must add nothing.
    const QStringList fixed{"tRec",    "TabAmont", "RepCir",   "CabContenu", "NbRecept",     "Consommation", "Longueur",
                            "CabMode", "ProtBase", "AmeCable", "Pose",       "TypRecepteur", "PE",           "EtatCir"};
    struct Case {
        std::vector<const char*> chosen;
        bool fixedFirst;
        QStringList extra; // after the fixed fields
    } cases[] = {
        {{"Longueur", "zDesiCir"}, false, {}},
        {{"zDesiCir", "Longueur"}, true, {"zDesiCir"}},          // Longueur is already there
        {{"Cable"}, true, {"MemCabPol", "NbCab", "Cable"}},      // the cable's poles and count with it
        {{"KFoison"}, true, {"KSimult", "KFoison"}},
        {{"KSimult"}, true, {"KFoison", "KSimult"}},
        {{"KSimult", "KFoison"}, true, {"KSimult", "KFoison"}},
    };
    for (const Case& c : cases) {
        std::vector<int> chosen;
        QStringList chosenNames;
        for (const char* n : c.chosen) {
            chosen.push_back(at(n));
            chosenNames << QString::fromLatin1(n);
        }
        chosen.push_back(1002); // a compliance field stays in its place
        // Without the state fields the choice comes back unchanged. With them, choosing KFoison
        // alone gives the fixed fields, then KSimult, KFoison and conf2; when both are chosen,
        // their chosen order is kept.
        const QStringList expected = c.fixedFirst ? fixed + c.extra + QStringList{"conf2"}
                                                  : chosenNames + QStringList{"conf2"};
        EXPECT_EQ(names(LabelFieldList(*cirs, QStringLiteral("CI"), chosen, c.fixedFirst)), expected)
            << chosenNames.join(',').toStdString() << " " << c.fixedFirst;
    }
    // Each kind has its own list.
    const std::unique_ptr<TJvKprFerDataset> gen = CreateRecordDataset(QStringLiteral("FerGen"));
    ASSERT_TRUE(gen);
    gen->Open();
    // Nothing is chosen, so whatever comes back is the fixed list of a supply.
    const std::vector<int> supply = LabelFieldList(*gen, QStringLiteral("GEN"), {}, true);
    ASSERT_FALSE(supply.empty());
    EXPECT_EQ(gen->Field(supply.front()).FieldName, QStringLiteral("Repere"));
}

// With the state fields on, every value is first asked of the folio filter;
// the label's fields are kept, empty values included, for the DXF attributes.
TEST_F(SampleLabels, TheFolioFilterGivesTheValueAndTheLabelKeepsItsFields)
{
    ChooseCircuitFields("Longueur", "RepCir");
    TOptEtiqUnif& o = prefs.OptEtiqUnif;
    o.Labels = true;
    TGeneralLabels labels(*doc);
    labels.ComposeChpsEtiq(o, nullptr);
    // A node made by hand is enough for ComposeEtiq here: it carries just the circuit's name and
    // its index in the document, and no diagram is built.
    TCir node;
    node.NomCir = QStringLiteral("C3");
    node.NoIndex = doc->Circuits().NoItem(node.NomCir);
    const TCir* c3 = &node;
    labels.ControlLabels = true;
    QStringList asked;
    // Returning true makes the filter's value final, even when it is blank; returning false leaves
    // the field to its normal value.
    labels.FolioFilter = [&](TJvKprFerDataset& table, platform::TField& field, TJvKprFerDataset*, QString& value) {
        asked << field.FieldName;
        if (field.FieldName == QLatin1String("Longueur")) {
            value = QStringLiteral("filtered");
            return true;
        }
        if (field.FieldName == QLatin1String("tRec")) {
            value.clear(); // blank: no line
            return true;
        }
        EXPECT_EQ(table.Signature, QStringLiteral("CI"));
        return false;
    };
    const QString text = labels.ComposeEtiq(*c3, 2, true);
    // EtatCir was not chosen, so its being asked for shows that the state fields go through the
    // filter too.
    EXPECT_TRUE(asked.contains(QStringLiteral("EtatCir")));
    EXPECT_TRUE(text.contains(QStringLiteral(":filtered")));
    EXPECT_TRUE(text.contains(QStringLiteral(":C3")));
    EXPECT_FALSE(text.contains(QStringLiteral("tRec:")));
    // The three lists run in parallel, one entry per field, which is what lets a value be found
    // below by the index of its name.
    ASSERT_EQ(labels.FieldNames.size(), labels.FieldValues.size());
    ASSERT_EQ(labels.FieldLabels.size(), labels.FieldValues.size());
    EXPECT_EQ(labels.FieldNames.front(), QStringLiteral("tRec"));
    // The blanked tRec has no line in the text but still keeps its entry here.
    EXPECT_TRUE(labels.FieldValues.front().isEmpty());
    EXPECT_EQ(labels.FieldValues.at(labels.FieldNames.indexOf(QStringLiteral("Longueur"))), QStringLiteral("filtered"));
    // Without the option the filter is never asked.
    labels.ControlLabels = false;
    // Emptied so that the names from the first call cannot hide a filter that is still being
    // asked.
    asked.clear();
    EXPECT_FALSE(labels.ComposeEtiq(*c3, 2, true).contains(QStringLiteral("filtered")));
    EXPECT_TRUE(asked.isEmpty());
    // The lists are rebuilt by each ComposeEtiq, so the state fields of the first call are gone
    // and only the two chosen ones remain.
    EXPECT_EQ(labels.FieldNames, QStringList({"Longueur", "RepCir"}));
}
