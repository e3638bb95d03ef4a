/*
 * Defines the panels that edit a catalogue database and the way their changes are kept or dropped.
 * Each constructor describes its tables through AddTable; Open then starts a transaction and loads
 * them, and edits run inside it until SaveOrDiscard commits or rolls back and closes the tables.
 * The cable panel adds grouping and dependent choices, while the charging point panel checks typed
 * values, holds the user on a half-filled row and tops up blank rows after a save. MakeDbPanel
 * picks the panel for a kind number.
 */
#include "catalogues/database_panels.h"

#include "catalogues/std_power_panels.h"

#include <QLocale>

namespace fer {

QString TableModifiedQuestion()
{
    return QStringLiteral("La table") + QLatin1Char(' ') + QStringLiteral("a été modifiée\r\nEnregistrer ?");
}

TDbPanel::~TDbPanel() = default;

// The caption and the table are appended together, so both have the same index. That index is the
// order of the AddTable calls, which Table(0) and Table(1) rely on.
void TDbPanel::AddTable(QString caption, QString table, std::vector<TDbPanelColumn> columns)
{
    FCaptions << std::move(caption);
    FTables.push_back(std::make_unique<TDbPanelTable>(std::move(table), std::move(columns)));
}

// A transaction still open on the connection is rolled back, so edits not yet committed are lost
// and the tables are read from the committed state. The new transaction starts before the tables
// load, which puts every later edit inside it.
void TDbPanel::Open(TCatalogueConnection& db, bool editable)
{
    CloseTables();
    if (db.inTransaction())
        db.rollback();
    db.beginTransaction();
    FDb = &db;
    for (auto& t : FTables) {
        t->Open(db);
        t->SetEditable(editable);
    }
}

// Leaves the transaction as it is: SaveOrDiscard must commit or roll back before calling this,
// because FDb is forgotten here.
void TDbPanel::CloseTables()
{
    for (auto& t : FTables)
        t->Close();
    FDb = nullptr;
}

bool TDbPanel::Changed() const
{
    for (const auto& t : FTables)
        if (t->Changed())
            return true;
    return false;
}

// Returns true only when something changed and the user agreed to save. With no change, or no ask
// function, the transaction is rolled back without a question.
bool TDbPanel::SaveOrDiscard(const TAskSave& ask)
{
    if (!FDb)
        return false;
    bool saved = false;
    // Read before the flags are cleared below, otherwise the answer would always be no.
    const bool changed = Changed();
    for (auto& t : FTables)
        t->SetChanged(false);
    if (changed && ask && ask(TableModifiedQuestion())) {
        if (FDb->inTransaction())
            FDb->commit();
        saved = true;
    } else if (FDb->inTransaction()) {
        FDb->rollback();
    }
    CloseTables();
    return saved;
}

namespace {

// The texts are decoded as UTF-8 because captions and units hold accents and signs such as "Θ" and
// "mm²".
TDbPanelColumn Col(const char* field, const char* caption, const char* format = "", bool hidden = false)
{
    TDbPanelColumn c;
    c.Field = QString::fromUtf8(field);
    c.Caption = QString::fromUtf8(caption);
    c.Format = QString::fromUtf8(format);
    c.HiddenUnlessEditable = hidden;
    return c;
}

// A column that appears only in an editable grid, with its field name as its caption. Its values
// are loaded in either case, so code can read them while the column is hidden.
TDbPanelColumn Hidden(const char* field)
{
    return Col(field, field, "", true);
}

TDbPanelColumn Picks(const char* field, const char* caption, std::vector<std::pair<int, QString>> picks)
{
    TDbPanelColumn c = Col(field, caption);
    c.Picks = std::move(picks);
    return c;
}

// TDbPanelTable::SetValue refuses a number above this maximum, so 99999 is the largest count or
// voltage these columns take.
TDbPanelColumn Limited(const char* field, const char* caption, const char* format = "")
{
    TDbPanelColumn c = Col(field, caption, format);
    c.Max = 99999;
    return c;
}

std::vector<std::pair<int, QString>> NonOui()
{
    return {{0, QStringLiteral("Non")}, {1, QStringLiteral("Oui")}};
}

} // namespace

TCablesPanel::TCablesPanel() : TDbPanel(3, QStringLiteral("Câbles : Catalogues"))
{
    // Some captions occur twice ("Famille", "Section"), so a column must be looked up by its
    // field, not by its caption.
    std::vector<TDbPanelColumn> cables{
        Col("IsAutorise", "Autorisé"), Col("FamilleCable", "Famille"),
        Col("SectionCommerciale", "Section commerciale"), Col("NbConducteur", "Nb. conducteurs"),
        Col("MetalAme", "Métal âme"), Col("TypeConduct", "Type de canalisation"), Col("SectionTxt", "Section"),
        Col("SectionReelle", "Section", "#.## mm²"), Col("SectionReduite", "Section réduite"),
        Col("VertJaune", "Vert/Jaune"), Col("IsArme", "Armé"), Col("IsEnterrable", "Enterrable"),
        Col("FamilleCuAl", "Famille"), Col("Un", "Tension nominale"), Col("TempAmbMin", "Θ Amb. Min."),
        Col("TempAmbMax", "Θ Amb. Max."), Col("TempIzEnter", "Θ Iz enterré"), Col("TempIzAir", "Θ Iz air"),
        Col("IDTableNorme", "Norme"), Col("CodePays", "Pays"), Col("RepriseAfr54", "Affaires 5.4"),
        Col("Diametre", "Diamètre"), Col("Poids", "Poids "), Hidden("ID"), Hidden("TempMaxCC"),
        Col("CodeFabricant", "Fabricant", "", true)};
    // These fields are too many for the read-only view; they show only when the panel is editable,
    // after the captioned columns.
    for (const char* f : {"IDFabricant", "Version", "TypeAme", "Souplesse", "RayCourb", "SectionTotale", "Condition",
                          "Ecran", "DomaineUtil", "UniteCablage", "Couleur", "IsUV", "Feux", "TempRc", "Rc", "Xc",
                          "FreqXc", "TempR0", "R0", "X0", "FreqX0", "IzEnter", "ResisSolIzEnter", "ProfPseIzEnter",
                          "IzAir", "Capa", "UnMaxTerre", "UnMax", "I2t1s", "MatiereIsolant"})
        cables.push_back(Hidden(f));
    // "Affaires 5.4" reads as the projects it serves (its group rows too).
    for (TDbPanelColumn& c : cables)
        if (c.Field == QStringLiteral("RepriseAfr54"))
            c.Display = [](const QVariant& v) { return RepriseText(v); };
    AddTable(QStringLiteral("Câbles"), QStringLiteral("CablesTable"), std::move(cables));
    AddTable(QStringLiteral("Classes CPR"), QStringLiteral("CPRCables"),
             {Col("Fabricant", "Fabricant"), Col("FamilleCable", "Famille"), Col("ClasseCPR", "Classe CPR")});
    AddTable(QStringLiteral("Type FR"), QStringLiteral("FRType"),
             {Col("Fabricant", "Fabricant"), Col("FamilleCable", "Famille"), Col("TypeFR", "Type FR")});
    // The manufacturer is the group row of the CPR and fire-resistance rows.
    Cpr().SetGrouping({QStringLiteral("Fabricant")});
    Fr().SetGrouping({QStringLiteral("Fabricant")});
    // The cable table's grouping is kept in the panel's own FGrouping, which SetGrouped switches,
    // whereas the two tables above carry theirs themselves.
    SetGrouped(true);
}

// Passes `always`, so cables can be allowed or forbidden while the panel is read-only. Each real
// change still raises the change flag, so closing the panel asks whether to save; a row that
// already holds the value is left alone.
void TCablesPanel::Autoriser(const std::vector<int>& rows, bool allowed)
{
    for (int row : rows)
        Cables().SetValue(row, QStringLiteral("IsAutorise"), allowed ? 1 : 0, true);
}

// The list runs from the outermost level to the innermost: project group, manufacturer, family,
// then number of conductors. An empty list gives flat rows.
void TCablesPanel::SetGrouped(bool grouped)
{
    if (grouped)
        FGrouping = {QStringLiteral("RepriseAfr54"), QStringLiteral("CodeFabricant"), QStringLiteral("FamilleCable"),
                     QStringLiteral("NbConducteur")};
    else
        // From the innermost to the outermost.
        while (!FGrouping.isEmpty())
            FGrouping.removeLast();
}

// The value may be stored as a text or as a number. A text counts when it contains "Vrai" or
// "True" in any case, and a value of another type when it is not zero. So −1 stored as a number
// gives the "< 5.5" label, while 0, null and a text such as "1" give the "≥ 5.5" one.
QString TCablesPanel::RepriseText(const QVariant& value)
{
    const QString text = value.toString();
    const bool before55 = text.contains(QStringLiteral("Vrai"), Qt::CaseInsensitive) ||
                          text.contains(QStringLiteral("True"), Qt::CaseInsensitive) ||
                          (value.typeId() != QMetaType::QString && !value.isNull() && value.toLongLong() != 0);
    return before55 ? QStringLiteral("Affaires< 5.5") : QStringLiteral("Affaires ≥ 5.5");
}

// The family depends on the manufacturer and the class on the family, so a choice clears
// everything below it. This happens even when the same manufacturer is picked again. The writes go
// through the ordinary editable check, so a read-only table stays as it is.
void TCablesPanel::CprManufacturerPicked(int row, const QString& code)
{
    Cpr().SetValue(row, QStringLiteral("Fabricant"), code);
    Cpr().SetValue(row, QStringLiteral("FamilleCable"), QString());
    Cpr().SetValue(row, QStringLiteral("ClasseCPR"), 0);
}

// The manufacturer stays; only the class, which depends on the family, goes back to 0.
void TCablesPanel::CprFamilyPicked(int row, const QString& family)
{
    Cpr().SetValue(row, QStringLiteral("FamilleCable"), family);
    Cpr().SetValue(row, QStringLiteral("ClasseCPR"), 0);
}

// Same cascade as for the CPR rows, with the fire-resistance type as the last level.
void TCablesPanel::FrManufacturerPicked(int row, const QString& code)
{
    Fr().SetValue(row, QStringLiteral("Fabricant"), code);
    Fr().SetValue(row, QStringLiteral("FamilleCable"), QString());
    Fr().SetValue(row, QStringLiteral("TypeFR"), 0);
}

// Reads the connection it is given, not the one the panel edits. An empty code returns an empty
// list without a query. The query sets no order, so a caller that needs sorted families must sort
// them.
QStringList TCablesPanel::FamiliesOf(TCatalogueConnection& programCables, const QString& code)
{
    QStringList families;
    if (code.isEmpty())
        return families;
    platform::SqlRecordset rows = programCables.select(
        QStringLiteral("SELECT DISTINCT FamilleCable FROM CablesTable WHERE CodeFabricant = ?"), {code});
    for (rows.first(); !rows.eof(); rows.next())
        families << rows.asString(0);
    return families;
}

// The callback runs after the commit and once the tables are closed, so it must not read rows
// through the panel. It is not called when the changes are discarded, and it may be left unset.
bool TCablesPanel::SaveOrDiscard(const TAskSave& ask)
{
    const bool saved = TDbPanel::SaveOrDiscard(ask);
    if (saved && RenewDocCables)
        RenewDocCables();
    return saved;
}

TCableNormsPanel::TCableNormsPanel() : TDbPanel(2, QStringLiteral("Câbles : Constantes et Normes"))
{
    // In a "0.## mm²" format the trailing zeros go: 1.5 shows as "1.5 mm²" and 10 as "10 mm²".
    AddTable(QStringLiteral("Constantes"), QStringLiteral("ConstCablesTable"),
             {Col("ID", "ID"), Col("IDTableNorme", "Norme"), Col("Nom", "Nom "), Col("SectionTxt", "Section texte"),
              Col("SectionReelle", "Section", "0.## mm²")});
    AddTable(QStringLiteral("Normes"), QStringLiteral("CablesNormeTable"),
             {Col("IDSection", "ID"), Col("IDTable", "Norme"), Col("IsAutorise", "Autorisé"),
              Col("SectionTxt", "Section texte"), Col("SectionReelle", "Section", "0.## mm²"),
              Col("SectionReduite", "Section réduite", "0.## mm²"), Col("TypeCable", "Type")});
    // Both grouped by standard.
    Table(0).SetGrouping({QStringLiteral("IDTableNorme")});
    Table(1).SetGrouping({QStringLiteral("IDTable")});
}

TUpsPanel::TUpsPanel() : TDbPanel(25, QStringLiteral("A.S.I."))
{
    std::vector<TDbPanelColumn> c{Col("NoOrdre", "NoOrdre", "", true),
                                  Col("ASI_Actif", "Actif"),
                                  Col("ASI_Catalogue", "Catalogue"),
                                  Col("IDFabricant", "Id. Fabricant"),
                                  Col("ASI_Reference", "Référence"),
                                  Col("CodeTKR", "CodeTKR", "", true),
                                  Col("ASI_Un", "Un", "0 V"),
                                  Col("ASI_Puissance", "Puissance", "0.0 kVA")};
    // Each level gives a current and a time column: "3Max" makes nI3Max in amperes and t3Max in
    // milliseconds, twelve columns in all. The byte arrays must outlive the Col calls that read
    // their characters.
    for (const char* level : {"3Max", "2Max", "1Max", "3Min", "2Min", "1Min"}) {
        const QByteArray n = QByteArray("nI") + level, t = QByteArray("t") + level;
        c.push_back(Col(n.constData(), n.constData(), "0.0 A"));
        c.push_back(Col(t.constData(), t.constData(), "0 ms"));
    }
    // Letters A to E give five more pairs, ISurchA with tSurchA up to ISurchE with tSurchE. These
    // times are in seconds, not in milliseconds as above.
    for (char s = 'A'; s <= 'E'; ++s) {
        const QByteArray i = QByteArray("ISurch") + s, t = QByteArray("tSurch") + s;
        c.push_back(Col(i.constData(), i.constData(), "0.0 A"));
        c.push_back(Col(t.constData(), t.constData(), "0.0 s"));
    }
    for (const char* f : {"PosTransfo", "ContenuEntree", "ContenuSortie", "RegNeSortie", "WithIsoGalva"})
        c.push_back(Hidden(f));
    c.push_back(Col("Ukr", "Ukr", "0.0 %", true));
    c.push_back(Hidden("ASI_OffLine"));
    c.push_back(Hidden("CodePays"));
    c.push_back(Col("Icw", "Icw"));
    c.push_back(Col("Tcw", "Tcw"));
    AddTable(QStringLiteral("A.S.I."), QStringLiteral("UPSTable"), std::move(c));
}

// The database stores the codes of the pick lists and the grid shows their texts: 34 in NbPoles
// reads "3P+N+PE". The codes are not consecutive, so they must not be taken for list positions.
// Validate and Remember look up some of these fields by name, so renaming one here means renaming
// it there too.
TIrvePanel::TIrvePanel() : TDbPanel(29, QStringLiteral("Borne de recharge IRVE"))
{
    std::vector<TDbPanelColumn> c{
        Col("RefInterne", "Référence interne", "", true),
        Col("NumTraitement", "NumTraitement"),
        Col("RefOrigine", "RefOrigine", "", true),
        Col("CodConstructeur", "Code constructeur"),
        Col("CodGamme", "Code gamme"),
        Col("CodProduit", "Code produit"),
        Col("NomProduit", "Nom produit"),
        Col("NomSimplifie", "Nom simplifié"),
        Picks("Technologie", "Type de borne",
              {{1, QStringLiteral("Borne de recharge")},
               {2, QStringLiteral("Station de recharge")},
               {3, QStringLiteral("Station de recharge rapide")},
               {4, QStringLiteral("Centre de recharge")},
               {5, QStringLiteral("Connecteur")},
               {6, QStringLiteral("Tête sur mât")},
               {7, QStringLiteral("Pantographe")}}),
        Limited("NbPointcharge", "Nb. de points de recharge"),
        Col("PnentreeAC", "P. nom", "0.0"),
        Limited("UeminAC", "U min", "0 V"),
        Limited("UemaxAC", "U max", "0 V"),
        Picks("Frequence", "Fréquence", {{50, QStringLiteral("50 Hz")}, {60, QStringLiteral("60 Hz")}}),
        Col("COSphi", "cos φ", "0.00"),
        Picks("NbPoles", "Polarité",
              {{10, QStringLiteral("1P")},
               {11, QStringLiteral("1P+PE")},
               {12, QStringLiteral("P+N")},
               {14, QStringLiteral("P+N+PE")},
               {20, QStringLiteral("2P")},
               {30, QStringLiteral("3P")},
               {31, QStringLiteral("3P+PE")},
               {32, QStringLiteral("3P+N")},
               {34, QStringLiteral("3P+N+PE")}}),
        Limited("Prise1", "Nb. prises T1"),
        Limited("Prise2T2", "Nb. prises T2"),
        Limited("PRISE3Chademo", "Nb. prises CHAdeMO"),
        Limited("PRISE4CCS2", "Nb. prises CCS2"),
        Limited("CCS1", "Nb. prises CCS1"),
        Limited("PriseDomFRStdTE", "Nb. prises TE"),
        Limited("PriseDomDEStdTF", "Nb. prises TF"),
        Picks("Mode1", "Mode 1", NonOui()),
        Picks("Mode2", "Mode 2", NonOui()),
        Picks("Mode3", "Mode 3", NonOui()),
        Picks("Mode4", "Mode 4", NonOui()),
        Picks("RDCDD6mA", "Détection CC", {{0, QStringLiteral("Non intégré")}, {1, QStringLiteral("Intégré")}}),
        Hidden("DifferentielAC"),
        Hidden("TypedifferentielSaisie"),
        Picks("Typedifferentiel", "DDR",
              {{0, QStringLiteral("Inconnu")},
               {1, QStringLiteral("Non applicable")},
               {2, QStringLiteral("Type AC")},
               {3, QStringLiteral("Type A")},
               {4, QStringLiteral("Type F")},
               {5, QStringLiteral("Type B")},
               {6, QStringLiteral("Type AC sup 5A")},
               {7, QStringLiteral("Type AV")}}),
        Col("THDi", "THDi"),
        Picks("EMS", "Gestion de l’énergie (EMS)", NonOui()),
        Picks("EMSstatique", "EMS (statique)", NonOui()),
        Picks("EMSdynamique", "EMS (dynamique)", NonOui()),
        Picks("RFID", "RFID", {{0, QStringLiteral("Sans")}, {1, QStringLiteral("Avec")}}),
        Limited("NbLiaisonsPuissance", "Nb. de liaisons de puissance")};
    AddTable(QStringLiteral("Bornes"), QStringLiteral("Data_Irve"), std::move(c));
    AddTable(QStringLiteral("Informations"), QStringLiteral("DBInfos"),
             {Col("Fabricant", "Fabricant"), Col("CodeConstructeur", "Code constructeur"), Col("Titre", "Titre"),
              Col("Pays", "Pays"), Col("Norme", "Norme"), Col("Annee", "Année"), Col("DateCreation", "Création"),
              Col("Maj", "M. à J.")});
}

// Works on a typed value before it is written. Four fields are noted for AllOrNone and returned
// unchanged; the note is what lets RowChanging judge the row by its latest entries.
QVariant TIrvePanel::Validate(const QString& field, const QVariant& typed)
{
    const QString text = typed.isNull() ? QString() : typed.toString();
    if (field.compare(QStringLiteral("NomProduit"), Qt::CaseInsensitive) == 0)
        FNomProduit = text;
    else if (field.compare(QStringLiteral("Frequence"), Qt::CaseInsensitive) == 0)
        FFrequence = text;
    else if (field.compare(QStringLiteral("NbPoles"), Qt::CaseInsensitive) == 0)
        FNbPoles = text;
    else if (field.compare(QStringLiteral("Typedifferentiel"), Qt::CaseInsensitive) == 0)
        FDdr = text;
    else if (field.compare(QStringLiteral("COSphi"), Qt::CaseInsensitive) == 0) {
        bool ok = false;
        // A decimal comma is accepted, so "0,9" gives 0.9. Text that is not a number, an empty
        // cell or a negative number gives 0. The test of v against itself catches NaN, which is
        // not below 0. There is no upper limit here.
        const double v = QLocale::c().toDouble(text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')), &ok);
        if (!ok || v < 0 || v != v)
            return 0.0;
        return v;
    }
    return typed;
}

// Notes the row as it stands when the user enters it; Validate then updates the four fields as
// they are typed.
void TIrvePanel::Remember(int row)
{
    FCurrent = row;
    const auto text = [&](const char* field) {
        const QVariant v = Points().Value(row, QString::fromLatin1(field));
        // Null becomes an empty text and so counts as not given, while a stored 0 becomes "0" and
        // counts as given.
        return v.isNull() ? QString() : v.toString();
    };
    FRef = text("RefInterne");
    FNomProduit = text("NomProduit");
    FFrequence = text("Frequence");
    FNbPoles = text("NbPoles");
    FDdr = text("Typedifferentiel");
}

// True when the product name, frequency, polarity and residual current device are all filled in or
// all empty. A row with only a name and a frequency counts 2 and is incomplete.
bool TIrvePanel::AllOrNone() const
{
    const int given = int(!FNomProduit.isEmpty()) + int(!FFrequence.isEmpty()) + int(!FNbPoles.isEmpty()) +
                      int(!FDdr.isEmpty());
    return given == 0 || given == 4;
}

// Returns the first row with this reference, so references have to be distinct for the answer to
// be the right row. The casts are there because Points() is called from a const method; nothing is
// modified.
int TIrvePanel::RowOfRef(const QString& ref) const
{
    for (int r = 0; r < const_cast<TIrvePanel*>(this)->Points().RowCount(); ++r)
        if (const_cast<TIrvePanel*>(this)->Points().Value(r, QStringLiteral("RefInterne")).toString() == ref)
            return r;
    return -1;
}

// Returns the row that should become current: the one asked for, or the one being left when it is
// still incomplete. Outside a transaction nothing is checked or noted.
int TIrvePanel::RowChanging(int row)
{
    if (!FDb || !FDb->inTransaction())
        return row;
    if (FCurrent < 0 || AllOrNone()) {
        Remember(row);
        return row;
    }
    // Rows are compared by reference because indexes move when a row is deleted. If the incomplete
    // row no longer exists, RowOfRef gives −1 and the move is allowed.
    if (Points().Value(row, QStringLiteral("RefInterne")).toString() != FRef) {
        const int back = RowOfRef(FRef);
        if (back >= 0)
            return back;
    }
    return row;
}

// Replaces the base version instead of calling it, because blank rows are added after the commit
// while the tables are still open. It also closes the connection at the end, which the base
// version does not do.
bool TIrvePanel::SaveOrDiscard(const TAskSave& ask)
{
    if (!FDb)
        return false;
    // Kept as a local reference because CloseTables sets FDb to null before the connection is
    // closed.
    TCatalogueConnection& db = *FDb;
    const bool changed = Changed();
    for (auto& t : FTables)
        t->SetChanged(false);
    bool saved = false;
    if (changed && ask && ask(TableModifiedQuestion())) {
        if (db.inTransaction())
            db.commit();
        saved = true;
        // Only a file whose first information row names "User" as manufacturer, in any case, is
        // topped up. The row is read from memory, so this must come before CloseTables.
        const bool userFile =
            Infos().RowCount() > 0 &&
            Infos().Value(0, QStringLiteral("Fabricant")).toString().compare(QStringLiteral("User"),
                                                                             Qt::CaseInsensitive) == 0;
        if (userFile) {
            const qint64 all = db.select(QStringLiteral("SELECT COUNT(*) FROM Data_Irve")).asInteger(0);
            const qint64 coded =
                db.select(QStringLiteral("SELECT COUNT(*) FROM Data_Irve WHERE CodConstructeur <> ''")).asInteger(0);
            // A row is free when its manufacturer code is empty or null, since a null does not
            // satisfy the <> test either. With 120 rows of which 100 are coded, 20 are free and 30
            // are added to reach 50.
            qint64 free = all - coded;
            if (free < 50) {
                // The user's edits are already committed, so the added rows need a transaction of
                // their own.
                db.beginTransaction();
                // The clock is read once, before the loop; reading it for each row could give the
                // same millisecond twice.
                QDateTime when = Now();
                for (; free < 50; ++free) {
                    // Each added row's reference is the moment it was made;
                    // a millisecond apart keeps them distinct.
                    Points().AppendRow({{QStringLiteral("RefInterne"),
                                         when.toString(QStringLiteral("ddMMyyyyhhmmsszzz"))}},
                                       true);
                    when = when.addMSecs(1);
                }
                db.commit();
            }
        }
    } else if (db.inTransaction()) {
        db.rollback();
    }
    CloseTables();
    db.close();
    return saved;
}

// The numbers are those the panels above pass to their base constructor and must stay in step with
// them. The language only matters for kinds 0 and 1. An unknown kind gives a null pointer, which
// the caller has to test.
std::unique_ptr<TDbPanel> MakeDbPanel(int kind, const QString& langue)
{
    switch (kind) {
    case 0:
        return std::make_unique<TStdPowersPanel>(langue);
    case 1:
        return std::make_unique<TClassesPanel>(langue);
    case 2:
        return std::make_unique<TCableNormsPanel>();
    case 3:
        return std::make_unique<TCablesPanel>();
    case 25:
        return std::make_unique<TUpsPanel>();
    case 29:
        return std::make_unique<TIrvePanel>();
    default:
        return nullptr;
    }
}

} // namespace fer
