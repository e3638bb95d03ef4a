// A new project's quick-entry grid as a new user fills it: a row of a
// standard receiver calculated by F8 alone, and the same row calculated on
// its sheet ("Calculer", OK) before F8, read the same (efficiency, design
// current, sections and device) for every standard receiver that the grid's
// styles take; the power balance F8 shows before the first calculation
// counts a motor at its table's power.
#include "calculation_driver.h"
#include "new_project_fixture.h"
#include "circuits/list_circuits.h"
#include "circuits/quick_entry_rows.h"
#include "circuits/srapide.h"
#include "circuits/style_names.h"
#include "circuitsheet/circuit_form.h"
#include "circuitsheet/circuit_form_model.h"
#include "editing/circuit_sheet_entry.h"
#include "helpers/message_dialogs.h"
#include "helpers/rec_array.h"
#include "mainwindow/main_window.h"
#include "projectwindow/mdi_child.h"
#include "records/power_balance_line.h"
#include "records/rec_cir.h"
#include "studies/powerbalance/forms/power_balance.h"
#include "studies/powerbalance/forms/power_balance_dialog.h"

#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

using namespace fer;

namespace {

// What the calculation made of a circuit, as the sheet and the grid show it.
struct TResult {
    float Rendement = 0, IBC = 0;
    double Calibre = 0;
    int16_t IDPuisStd = 0;
    QString Cable, Protection;
    bool operator==(const TResult&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TResult& r)
{
    return os << "rendement " << r.Rendement << ", Ib " << r.IBC << " A, " << r.Cable.toStdString() << ", "
              << r.Protection.toStdString() << ' ' << r.Calibre << " A, receiver " << r.IDPuisStd;
}

TResult ResultOf(const TRecCir& c)
{
    return {c.Rendement, c.DataResult.IBC, c.DataForc.ProtCalibre, c.IDPuisStd, c.DataResult.Cable.text(),
            c.DataForc.RefInterne.text()};
}

class NewProjectReceivers : public fer::test_support::NewProjectFixture {
protected:
    void SetUp() override
    {
        NewProjectFixture::SetUp();
        savedSheet = CircuitSheetOpener().Show;
    }
    void TearDown() override
    {
        CircuitSheetOpener().Show = savedSheet;
        NewProjectFixture::TearDown();
    }
    // The entry row typed as the user types it: the receiver kind's style,
    // the consumption and the length; the grid completes and saves it.
    static QString TypeRow(TMDIChild& child, int kind, const QString& conso, int16_t length,
                           TContenu contenu = TContenu::tcNeant)
    {
        TSRapide* sheet = quickEntryOf(child);
        EXPECT_NE(sheet, nullptr);
        if (!sheet)
            return QString();
        TQuickEntryRows& rows = sheet->Rows();
        const int row = rows.Count() + 1;
        TRecCir rec{};
        rows.ReadRow(row, rec);
        rec.DataSais.Style.setText(BuiltInStyleName(kind, false));
        rec.DataSais.Consommation.setText(conso);
        rec.DataSais.Longueur = length;
        if (contenu != TContenu::tcNeant)
            rec.DataSais.CabContenu = contenu;
        uint8_t buffer[kRowBufferSize];
        std::memcpy(buffer, RowBuffer(rec), sizeof buffer);
        TEmptyCols empty = TQuickEntryRows::EmptyColumnsOf(rec);
        rows.CompleteRow(row, buffer, empty);
        EXPECT_TRUE(rows.SaveRow(row, buffer, uint16_t(sizeof buffer))) << conso.toStdString();
        TRecCir saved{};
        EXPECT_TRUE(rows.ReadRow(row, saved));
        return saved.DataSais.RepCir.text();
    }
    // The circuit's sheet opened, "Calculer" pressed, closed with OK.
    void CalculateOnItsSheet(TMDIChild& child, const QString& mark)
    {
        bool calculated = false;
        CircuitSheetOpener().Show = [&](TProjectDocument& d, TRecCir& rec, int n, const QString&, bool& modified) {
            TCirForm form(d, nullptr);
            form.FirstInit(rec, n, false);
            EXPECT_TRUE(form.BtnCalcul->isEnabled()) << mark.toStdString();
            form.BtnCalculClick();
            calculated = true;
            form.BtnOK->click();
            const bool ok = form.result() == QDialog::Accepted;
            if (ok) {
                rec = form.Model().RecCir;
                modified = form.Model().FModified;
            }
            return ok;
        };
        QString name;
        EXPECT_TRUE(SaisCir(child, child.Circuits().IndexOf(mark), name)) << mark.toStdString();
        EXPECT_TRUE(calculated);
        CircuitSheetOpener().Show = savedSheet;
    }
    TRecCir Read(TMDIChild& child, const QString& mark)
    {
        TRecCir rec{};
        EXPECT_TRUE(child.LitCir(mark, rec)) << mark.toStdString();
        return rec;
    }
    // F8 with the power balance shown first (closed with "Annuler") or not.
    void F8(bool balance)
    {
        TOptCalcAuto o = window->GetCalcAuto();
        o.AvecBilanPuissance = balance;
        window->SetCalcAuto(o);
        fer::test_support::CalculateWithF8(*window);
    }
    decltype(CircuitSheetOpener().Show) savedSheet;
};

// A standard receiver of the program's table.
struct TReceiverRow {
    int id = 0;
    QString consom, name;
    int kind = 0, polarite = 0, unMax = 0;
};

// The program's standard receivers that a circuit of a receiver style takes
// (motors, sockets, lighting, heating, others), read from the shipped table
// (a transformer's row makes a board of its own, whose large cables the
// calculation asks the user to choose in a list).
std::vector<TReceiverRow> ShippedReceivers()
{
    std::vector<TReceiverRow> rows;
    const QString name = QStringLiteral("shipped_receivers");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(QStringLiteral(FERLAN_STAGE_DIR "/share/ferlan/Config/Pravelo.pui"));
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        EXPECT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_TRUE(q.exec(QStringLiteral("SELECT IDRec, Consom, NomRecepteur, TypRecept, Polarite, UnMax FROM "
                                          "PuisStandard WHERE Fichier='Pravelo' AND TypRecept BETWEEN 1 AND 5 "
                                          "ORDER BY IDRec")));
        while (q.next())
            rows.push_back({q.value(0).toInt(), q.value(1).toString(), q.value(2).toString(), q.value(3).toInt(),
                            q.value(4).toInt(), q.value(5).toInt()});
    }
    QSqlDatabase::removeDatabase(name);
    return rows;
}

// The conductors of a circuit for a receiver of that many poles on the
// three-phase board: single-phase between phase and neutral up to 240 V,
// else between two phases.
TContenu ContenuPour(const TReceiverRow& r)
{
    switch (r.polarite) {
    case 1: return r.unMax <= 240 ? TContenu::tcPNT : TContenu::tc2PT;
    case 2: return TContenu::tc3PT;
    default: return TContenu::tc3PNT;
    }
}

// Two rows of each standard receiver: the first calculated by F8 alone (at
// the project's first F8), the second, typed after it, calculated on its
// sheet, then both by F8 again. Each pair reads the same, a motor with its
// table's efficiency; F8 with the power balance shown first or not.
class NewProjectReceiverRows : public NewProjectReceivers, public testing::WithParamInterface<bool> {};

TEST_P(NewProjectReceiverRows, AStandardReceiverReadsTheSameByF8AloneAndThroughItsSheet)
{
    const bool balance = GetParam();
    const std::vector<TReceiverRow> receivers = ShippedReceivers();
    ASSERT_GE(receivers.size(), 40u);
    TMDIChild* child = NewProject(true);
    ASSERT_NE(child, nullptr);
    std::vector<QString> alone, bySheet;
    for (const TReceiverRow& r : receivers)
        alone.push_back(TypeRow(*child, r.kind, r.consom, 40, ContenuPour(r)));
    F8(balance);
    for (const TReceiverRow& r : receivers)
        bySheet.push_back(TypeRow(*child, r.kind, r.consom, 40, ContenuPour(r)));
    for (const QString& mark : bySheet)
        CalculateOnItsSheet(*child, mark);
    F8(balance);
    int calculated = 0;
    for (size_t i = 0; i < receivers.size(); ++i) {
        const TReceiverRow& r = receivers[i];
        SCOPED_TRACE(testing::Message() << r.id << " " << r.name.toStdString());
        const TRecCir a = Read(*child, alone[i]), b = Read(*child, bySheet[i]);
        EXPECT_EQ(ResultOf(a), ResultOf(b));
        EXPECT_EQ(a.IDPuisStd, r.id);
        EXPECT_EQ(a.DataResult.EtatCir, b.DataResult.EtatCir);
        calculated += a.DataResult.EtatCir == 0 || a.DataResult.EtatCir == 4 || a.DataResult.EtatCir == 8;
    }
    // Only motors above what the shipped motor breakers carry (from 45 kW) find no device.
    EXPECT_GE(calculated, int(receivers.size()) - 9);
    // A 15 kW motor: its table's 16 483.5 W at its efficiency 0.91.
    const auto motor = std::find_if(receivers.begin(), receivers.end(),
                                    [](const TReceiverRow& r) { return r.kind == 1 && r.consom == "15kW"; });
    ASSERT_NE(motor, receivers.end());
    const TRecCir m = Read(*child, alone[size_t(motor - receivers.begin())]);
    EXPECT_NEAR(m.Rendement, 0.91f, 1e-6f);
    EXPECT_NEAR(m.DataResult.IBC, 16483.5 / (400 * 1.7320508 * m.DataSais.CosPhi), 0.05);
}

// The power balance F8 shows before the project's first calculation counts a
// fresh row's 15 kW motor at its table's power, 16 483.5 W (efficiency
// 0.91), times its utilisation factor, as the balance of the calculated
// project does.
TEST_F(NewProjectReceivers, TheFirstPowerBalanceCountsAMotorAtItsEfficiency)
{
    TMDIChild* child = NewProject(true);
    ASSERT_NE(child, nullptr);
    const QString motor = TypeRow(*child, 1, QStringLiteral("15kW"), 40);
    const float kUtil = Read(*child, motor).DataSais.kUtil;
    std::vector<float> shownPowers;
    const auto saved = BilanShowHook();
    BilanShowHook() = [&](TFBilan& w) {
        const int row = w.IndexOfSpread(QStringLiteral("TGBT"));
        EXPECT_GT(row, 0);
        shownPowers.push_back(w.LitLigne(row).SommePuis);
        w.reject();
        return false;
    };
    F8(true);
    F8(true);
    BilanShowHook() = saved;
    ASSERT_EQ(shownPowers.size(), 2u);
    for (const float p : shownPowers)
        EXPECT_NEAR(p, 16.4835 * kUtil, 0.01);
}

INSTANTIATE_TEST_SUITE_P(PowerBalance, NewProjectReceiverRows, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& i) {
                             return i.param ? std::string("Shown") : std::string("NotShown");
                         });

} // namespace
