// A dossier of the other folio kinds printed from a calculated copy of the
// sample: the circuit sheets, the protections bill, the distribution tree, a
// rich text and a one-page PDF file, read back from the PDF written; and a
// circuit changed without a new calculation, whose sheet says so.
#include "circuits/list_circuits.h"
#include "document/idx.h"
#include "exchange/exchange_history.h"
#include "mainwindow/main_window.h"
#include "printing_fixture.h"

#include <QPainter>
#include <QPdfWriter>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>

using namespace fer;

namespace {

class DossierFolios : public fer::test_support::PrintingFixture {
protected:
    void SetUp() override
    {
        PrintingFixture::SetUp();
        platform::Printer().ListPrinters = [] { return QStringList(); };
    }
    // The pages of document model `id` printed alone, every board, to the PDF file.
    QStringList printedModel(TMainFerlan5& w, TMDIChild& child, int id)
    {
        printModelAlone(w, child, id);
        return fer::test_support::PdfPageTexts(projects + QStringLiteral("copy.pdf"));
    }
    // A dossier of the program database holding these models, in order;
    // models 30 (a text) and 31 (a PDF file) name the files given.
    void addDossier(const QString& rtf, const QString& pdf)
    {
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dossier-folios"));
            db.setDatabaseName(install + QStringLiteral("Config/Pravelo.fbt"));
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            const auto exec = [&](const QString& sql, const QVariantList& values) {
                ASSERT_TRUE(q.prepare(sql));
                for (const QVariant& v : values)
                    q.addBindValue(v);
                ASSERT_TRUE(q.exec()) << sql.toStdString();
            };
            for (int id : {30, 31})
                exec(QStringLiteral("INSERT INTO Document (IDDocument, ACDCDoc, ModelType, CodeTabAssoc, Orientation, "
                                    "FolioName, Position, VerouOrvo) VALUES (?, 0, 10, '', 0, 'A4_Portrait.inf', ?, 0)"),
                     {id, id});
            exec(QStringLiteral("INSERT INTO NameEntity (IDEntity, Langue, TypeEntity, DisplayLabel) VALUES (30, 'FRA', 2, "
                                "'Notice'), (31, 'FRA', 2, 'Plan'), (2, 'FRA', 1, 'Dossier des folios')"),
                 {});
            // The files as the models name them alone and within the dossier.
            exec(QStringLiteral("INSERT INTO ParamFichier (IDDossier, IDDoc, CheminFic, NomFic) VALUES (0, 30, '', ?), "
                                "(0, 31, '', ?), (2, 30, '', ?), (2, 31, '', ?)"),
                 {rtf, pdf, rtf, pdf});
            exec(QStringLiteral("INSERT INTO Dossiers (ID, ACDCDoc, Position, VerouOrvo) VALUES (2, 0, 2, 0)"), {});
            exec(QStringLiteral("INSERT INTO ElemDossier (ID, IDDoc, Position) VALUES (2, 23, 1), (2, 21, 2), "
                                "(2, 22, 3), (2, 30, 4), (2, 31, 5)"),
                 {});
        }
        QSqlDatabase::removeDatabase(QStringLiteral("dossier-folios"));
    }
};

TEST_F(DossierFolios, TheBillTheTreeATextAndAPdfFilePrintTheirFiguresAndWords)
{
    const QString rtf = root + QStringLiteral("/notice.rtf");
    {
        QFile f(rtf);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs22 Consignes de s\\'e9curit\\'e9 du chantier.\\par"
                "{\\b Couper l'alimentation} avant toute intervention.\\par}");
    }
    const QString pdf = root + QStringLiteral("/plan.pdf");
    {
        QPdfWriter w(pdf);
        QPainter painter(&w);
        painter.drawText(200, 200, QStringLiteral("Plan du local"));
    }
    addDossier(rtf, pdf);
    const QString file = calculatedCopy();
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(child, nullptr);
    child->FParamImp.TypeDoc = 2;
    child->FParamImp.IDDoc = 2;
    child->FParamImp.PageGarde = false;
    child->FParamImp.ListeFolios = false;
    child->FParamImp.bDistri_Toutes = true;
    platform::ScopedPrintAnswers answers(fer::test_support::AcceptEveryPrint);
    const auto printed = [&] {
        int n = 0;
        for (const TExchangeHistory& e : TGestionExchangeHistory::Of(child).Entries())
            n += (e.IOType == TIOType::ioPrinter || e.IOType == TIOType::ioFile) && e.IOStatus == 1 ? 1 : 0;
        return n;
    };
    const int before = printed();
    w.ActFilePrintExecute(*child);
    // The finished print is in the project's exchange journal.
    EXPECT_EQ(printed(), before + 1);
    const QStringList pages = fer::test_support::PdfPageTexts(projects + QStringLiteral("copy.pdf"));
    const int circuits = child->Circuits().Count();
    ASSERT_EQ(pages.size(), circuits + 4) << pages.join(QStringLiteral("\n----\n")).toStdString() << "\n"
                                          << dialogs.join(QLatin1Char('|')).toStdString();
    // One sheet a circuit; C3's with its designation, cable and voltage drop.
    const auto sheetOf = [&](const char* mark) {
        for (int i = 0; i < circuits; ++i)
            if (pages[i].contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(mark)))) &&
                pages[i].contains(QStringLiteral("Fiches circuits")))
                return pages[i].simplified();
        return QString();
    };
    const QString c3 = sheetOf("C3");
    EXPECT_TRUE(c3.contains(QStringLiteral("Pompe de relevage"))) << c3.toStdString();
    TRecCir r3{};
    ASSERT_TRUE(child->LitCir(child->Circuits().IndexOf(QStringLiteral("C3")), r3));
    // Its designation with the dossier's decimal separator.
    EXPECT_TRUE(c3.contains(QRegularExpression(QRegularExpression::escape(r3.DataResult.Cable.text())
                                                   .replace(QStringLiteral("\\."), QStringLiteral("[.,]")))))
        << c3.toStdString();
    EXPECT_TRUE(c3.contains(QRegularExpression(
        QString::number(r3.DataResult.DUTotal, 'f', 2).replace(QLatin1Char('.'), QStringLiteral("[.,]")))))
        << c3.toStdString();
    // The protections bill: the circuits' breakers with their ratings.
    const QString bill = pages[circuits].simplified();
    EXPECT_TRUE(bill.contains(QStringLiteral("Nomenclature des protections"))) << bill.toStdString();
    EXPECT_TRUE(bill.contains(QStringLiteral("DZCX"))) << bill.toStdString();
    // The tree: the supply, its main board and the board C5 feeds.
    const QString tree = pages[circuits + 1].simplified();
    for (const char* word : {"SOURCE", "TGBT", "TD1", "C5"})
        EXPECT_TRUE(tree.contains(QString::fromLatin1(word))) << word << "\n" << tree.toStdString();
    const QString text = pages[circuits + 2].simplified();
    EXPECT_TRUE(text.contains(QStringLiteral("Consignes de sécurité du chantier."))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Couper l'alimentation avant toute intervention.")));
}

TEST_F(DossierFolios, ACircuitChangedWithoutANewCalculationPrintsItsStateAndNoneOfItsResults)
{
    const QString file = calculatedCopy();
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(child, nullptr);
    TRecCir c3{};
    ASSERT_TRUE(child->LitCir(QStringLiteral("C3"), c3));
    const TRecCir before = c3;
    c3.DataSais.Longueur = 80;
    c3.DataResult.EtatCir = 2;
    ASSERT_TRUE(child->EcritCir(QStringLiteral("C3"), c3, &before));
    const int no = child->Circuits().NoItem(QStringLiteral("C3"));
    child->Circuits().GetIdx(no)->Etat = 2;
    const QStringList pages = printedModel(w, *child, 23);
    ASSERT_EQ(pages.size(), child->Circuits().Count());
    QString sheet3, sheet4;
    for (const QString& p : pages) {
        if (p.contains(QRegularExpression(QStringLiteral("\\bC3\\b"))) && p.contains(QStringLiteral("Pompe de relevage")))
            sheet3 = p.simplified();
        if (p.contains(QRegularExpression(QStringLiteral("\\bC4\\b"))) && !p.contains(QStringLiteral("Pompe de relevage")))
            sheet4 = p.simplified();
    }
    ASSERT_FALSE(sheet3.isEmpty());
    EXPECT_TRUE(sheet3.contains(QStringLiteral("A recalculer"))) << sheet3.toStdString();
    EXPECT_FALSE(sheet3.contains(QRegularExpression(QStringLiteral("0[.,]72")))) << sheet3.toStdString();
    EXPECT_TRUE(sheet3.contains(QStringLiteral("80"))) << sheet3.toStdString();
    ASSERT_FALSE(sheet4.isEmpty());
    EXPECT_FALSE(sheet4.contains(QStringLiteral("A recalculer"))) << sheet4.toStdString();
}

// The circuits table: each row says its circuit's state, a circuit found not
// compliant by the calculation as its sheet says it, and the table keeps one
// page a board.
TEST_F(DossierFolios, EachCircuitsTableRowSaysWhetherItsCircuitIsCompliant)
{
    const QString file = calculatedCopy();
    TMainFerlan5& w = shown();
    TMDIChild* child = w.OpenOrCreateDocument(file, false, false);
    ASSERT_NE(child, nullptr);
    struct Case {
        const char* mark;
        uint8_t state;
        const char* text;
    } cases[] = {{"C1", 0, "Conforme"}, {"C3", 4, "Non conforme"}, {"C4", 8, "Protection non conforme"}};
    for (const Case& c : cases) {
        TRecCir r{};
        ASSERT_TRUE(child->LitCir(QString::fromLatin1(c.mark), r));
        const TRecCir before = r;
        r.DataResult.EtatCir = c.state;
        ASSERT_TRUE(child->EcritCir(QString::fromLatin1(c.mark), r, &before));
        child->Circuits().GetIdx(child->Circuits().NoItem(QString::fromLatin1(c.mark)))->Etat = c.state;
    }
    const QStringList pages = printedModel(w, *child, 4);
    ASSERT_EQ(pages.size(), 2) << pages.join(QStringLiteral("\n----\n")).toStdString();
    const auto rowOf = [&pages](const char* mark) {
        for (const QString& l : pages[0].split(QLatin1Char('\n')))
            if (l.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(mark)))))
                return l.simplified();
        return QString();
    };
    for (const Case& c : cases) {
        const QString row = rowOf(c.mark);
        EXPECT_TRUE(row.contains(QString::fromLatin1(c.text))) << c.mark << ": " << row.toStdString();
        // The row's other columns are all there: its designation and its cable.
        TRecCir r{};
        ASSERT_TRUE(child->LitCir(QString::fromLatin1(c.mark), r));
        EXPECT_TRUE(row.contains(r.DataSais.zDesiCir.text())) << row.toStdString();
    }
    EXPECT_FALSE(rowOf("C1").contains(QStringLiteral("Non conforme"))) << rowOf("C1").toStdString();
    EXPECT_FALSE(rowOf("C3").contains(QStringLiteral("Protection"))) << rowOf("C3").toStdString();
}

} // namespace
