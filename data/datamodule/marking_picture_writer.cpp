// Writes the example pictures of the device-marking methods into an SQL
// script that fills the program database's picture table (Metafiles_TABLE):
// one enhanced metafile a method, drawn here by the suite's own metafile
// codec. Every picture shows the same small board: a breaker, a circuit
// without a device, a motor starter (fuse switch, contactor, thermal relay)
// and a breaker feeding busbar JB1, from which a breaker and a breaker
// feeding busbar JB2 hang, itself feeding one breaker; each device carries the
// mark the method gives it (breakers Q, fuse switches FU, contactors KM,
// thermal relays F; single-line symbols after IEC 60617).
//   marking_picture_writer <output.sql>
#include "platform/metafile/gdi_constants.h"
#include "platform/metafile/metafile_canvas.h"

#include <QFile>
#include <QGuiApplication>
#include <QStringList>
#include <cstdio>

namespace {

enum class TDevice { Breaker, FuseSwitch, Contactor, Relay };

struct TColumn {
    const char* circuit;
    int x;
    int top;    // where the column leaves its busbar
    int bottom; // where the circuit ends (0: it feeds the next busbar)
    QVector<TDevice> devices;
};

// The board, the same in every picture; marks in this order, one a device.
const QVector<TColumn>& Columns()
{
    static const QVector<TColumn> columns = {
        {"C1", 40, 50, 300, {TDevice::Breaker}},
        {"C2", 100, 50, 300, {}},
        {"C3", 160, 50, 300, {TDevice::FuseSwitch, TDevice::Contactor, TDevice::Relay}},
        {"C4", 240, 50, 0, {TDevice::Breaker}},
        {"C5", 280, 180, 300, {TDevice::Breaker}},
        {"C6", 360, 180, 0, {TDevice::Breaker}},
        {"C7", 420, 260, 340, {TDevice::Breaker}},
    };
    return columns;
}

struct TExample {
    const char* imageName; // the name the marking-method dialog reads
    const char* title;
    QStringList marks;     // the devices' marks in column order
};

const QVector<TExample>& Examples()
{
    static const QVector<TExample> examples = {
        {"Rang circuit", "Rang du circuit", {"Q1", "FU3", "KM3", "F3", "Q4", "Q5", "Q6", "Q7"}},
        {"Rang protection", "Rang de la protection", {"Q1", "FU2", "KM2", "F2", "Q3", "Q4", "Q5", "Q6"}},
        {"Hierarchique", "Hiérarchique", {"Q1", "FU2", "KM2", "F2", "Q3", "Q3.1", "Q3.2", "Q3.2.1"}},
        {"Hierarchique1", "Hiérarchique, départs de jeux de barres au rang",
         {"Q1", "FU2", "KM2", "F2", "Q3", "Q3.1", "Q4", "Q4.1"}},
        {"Rang appareil", "Numéro unique par type d'appareil", {"Q1", "FU1", "KM1", "F1", "Q2", "Q3", "Q4", "Q5"}},
    };
    return examples;
}

constexpr int kWidth = 480, kHeight = 370;
constexpr int kSlot = 34; // the height a device takes on its column

// A device drawn downwards from `y` on the line at `x`; its mark to the right.
void DrawDevice(QPainter& p, platform::TCanvas& c, TDevice device, int x, int y, const QString& mark)
{
    const int contact = y + 6, pivot = y + 24;
    c.MoveTo(x, y);
    c.LineTo(x, contact);
    c.MoveTo(x, pivot);
    c.LineTo(x, y + kSlot);
    switch (device) {
    case TDevice::Breaker:
        // The moving contact open, the cross of the breaking function on the fixed one.
        c.MoveTo(x, pivot);
        c.LineTo(x - 10, contact + 2);
        c.MoveTo(x - 3, contact - 3);
        c.LineTo(x + 4, contact + 4);
        c.MoveTo(x + 3, contact - 3);
        c.LineTo(x - 4, contact + 4);
        break;
    case TDevice::FuseSwitch: {
        // The moving contact carries the fuse.
        c.MoveTo(x, pivot);
        c.LineTo(x - 10, contact + 2);
        const QVector<QPoint> fuse = {{x - 1, pivot - 3}, {x - 8, contact + 6}, {x - 12, contact + 8}, {x - 5, pivot}};
        p.setBrush(Qt::NoBrush);
        c.Polygon(fuse);
        c.MoveTo(x - 4, contact);
        c.LineTo(x + 4, contact);
        break;
    }
    case TDevice::Contactor:
        // The moving contact, a half circle on the fixed one.
        c.MoveTo(x, pivot);
        c.LineTo(x - 10, contact + 2);
        c.Arc({x - 4, contact - 4, x + 4, contact + 4}, QPoint(x + 4, contact), QPoint(x - 4, contact));
        break;
    case TDevice::Relay: {
        // The thermal element in its box.
        c.MoveTo(x, contact);
        c.LineTo(x, pivot);
        p.setBrush(Qt::white);
        c.Rectangle({x - 9, contact + 2, x + 10, pivot - 1});
        p.setBrush(Qt::NoBrush);
        c.Polyline({{x, contact + 2}, {x, contact + 6}, {x + 5, contact + 6}, {x + 5, contact + 11}, {x, contact + 11},
                    {x, pivot - 1}});
        break;
    }
    }
    c.SetTextAlign(platform::gdi::TA_LEFT | platform::gdi::TA_TOP);
    c.TextOut(x + (device == TDevice::Relay ? 14 : 8), y + 10, mark);
}

QByteArray Picture(const TExample& example)
{
    platform::TMetafile page;
    page.SetSize(kWidth, kHeight, 96.0, 96.0);
    page.Description = QStringLiteral("Ferlan BT 2026 - %1").arg(QString::fromUtf8(example.imageName));
    {
        platform::TMetafileCanvas mc(page, 96.0, 96.0);
        QPainter& p = mc.painter();
        platform::TCanvas& c = mc.canvas();
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        c.Rectangle({0, 0, kWidth, kHeight});
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(13);
        font.setBold(true);
        c.SetFont(font);
        p.setPen(QPen(Qt::black, 1));
        c.SetTextAlign(platform::gdi::TA_LEFT | platform::gdi::TA_TOP);
        c.TextOut(12, 8, QString::fromUtf8(example.title));
        font.setPixelSize(11);
        font.setBold(false);
        // The busbars, each named at its left end.
        const struct {
            const char* name;
            int from, to, y;
        } busbars[] = {{"TD1", 20, 280, 50}, {"JB1", 240, 400, 180}, {"JB2", 360, 460, 260}};
        for (const auto& b : busbars) {
            p.setPen(QPen(Qt::black, 3));
            c.MoveTo(b.from, b.y);
            c.LineTo(b.to, b.y);
            p.setPen(QPen(Qt::black, 1));
            c.SetFont(font);
            c.SetTextAlign(platform::gdi::TA_RIGHT | platform::gdi::TA_BOTTOM);
            c.TextOut(b.to, b.y - 3, QString::fromLatin1(b.name));
        }
        int next = 0;
        for (const TColumn& col : Columns()) {
            int y = col.top;
            for (TDevice d : col.devices) {
                DrawDevice(p, c, d, col.x, y, example.marks.value(next++));
                y += kSlot;
            }
            // The column runs on to its load or to the busbar it feeds.
            const int end = col.bottom ? col.bottom : (col.top == 50 ? 180 : 260);
            c.MoveTo(col.x, y);
            c.LineTo(col.x, end);
            if (col.bottom) {
                p.setBrush(Qt::black);
                c.Polygon({{col.x - 4, end - 6}, {col.x + 4, end - 6}, {col.x, end}});
                p.setBrush(Qt::NoBrush);
                c.SetTextAlign(platform::gdi::TA_CENTER | platform::gdi::TA_TOP);
                c.TextOut(col.x, end + 4, QString::fromLatin1(col.circuit));
            } else {
                c.SetTextAlign(platform::gdi::TA_LEFT | platform::gdi::TA_BOTTOM);
                c.TextOut(col.x + 8, end - 4, QString::fromLatin1(col.circuit));
            }
        }
    }
    return page.SaveToEmf();
}

} // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: marking_picture_writer <output.sql>\n");
        return 1;
    }
    QByteArray sql = "-- The example pictures of the device-marking methods (written by marking_picture_writer).\n";
    for (const TExample& example : Examples()) {
        const QByteArray emf = Picture(example);
        if (emf.isEmpty()) {
            std::fprintf(stderr, "marking_picture_writer: %s not drawn\n", example.imageName);
            return 1;
        }
        sql += "INSERT INTO Metafiles_TABLE (ImageName, IMG) VALUES ('" + QByteArray(example.imageName) + "', X'" +
               emf.toHex() + "');\n";
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(sql) != sql.size()) {
        std::fprintf(stderr, "marking_picture_writer: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
