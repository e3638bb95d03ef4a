// Speed of the style manager's first showing on a large style library: a
// file of 500 user styles read into the service's list with its full names,
// then every style read back and described. Goal: at most 200 ms (5 runs,
// min / median / max).
#include "circuits/style_description.h"
#include "circuits/style_file.h"
#include "circuits/style_service.h"
#include "services/folders.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

using namespace fer;

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Folders().SetFolder(QStringLiteral("CFG"), dir.path() + QLatin1Char('/'));
    const QString library = dir.filePath(QStringLiteral("Pravelo.sty"));
    constexpr int kStyles = 500;
    {
        QFile f(library);
        f.open(QIODevice::WriteOnly);
        f.write(StyleFileHeader());
    }
    {
        // The user styles: the ten receiver kinds in turn, each with a name of its own.
        TStyleDef def(nullptr);
        QByteArray data = StyleFileHeader();
        auto s = std::make_unique<TStyle>();
        for (int i = 0; i < kStyles; ++i) {
            def.GetStylePrim(1 + i % 10, *s, false, false);
            s->StyleName.setText(QStringLiteral("Style utilisateur %1").arg(i + 1));
            s->StyleIdent.setText(QStringLiteral("SU%1").arg(i + 1));
            data += QByteArray(reinterpret_cast<const char*>(s.get()), sizeof(TStyle));
        }
        QFile f(library);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(data);
    }
    std::vector<double> runs;
    qsizetype total = 0;
    for (int run = 0; run < 5; ++run) {
        QElapsedTimer timer;
        timer.start();
        TStyleDef def(nullptr);
        QString names;
        def.ListeStyles(names, true, 39);
        auto s = std::make_unique<TStyle>();
        for (int number = kFirstUserStyle; number < kFirstUserStyle + kStyles; ++number)
            if (def.GetStylePrim(number, *s, true, false))
                total += DecritStyle(*s).size();
        runs.push_back(timer.nsecsElapsed() / 1e6);
        total += names.size();
    }
    std::sort(runs.begin(), runs.end());
    std::printf("%d styles listed and described: min %.1f ms, median %.1f ms, max %.1f ms (goal <= 200 ms) [%lld]\n",
                kStyles, runs.front(), runs[2], runs.back(), static_cast<long long>(total));
    return runs[2] <= 200.0 ? 0 : 1;
}
