// The runnable tree's programs and libraries look for the libraries they
// load in the tree's own lib folder alone: an empty entry in their search
// path would make the loader look in the current folder (a batch run starts
// in its project's folder) before the system's.
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <gtest/gtest.h>

#include <elf.h>

#include <cstring>
#include <optional>

namespace {

const QString kStage = QStringLiteral(FERLAN_STAGE_DIR);

// The search path (DT_RUNPATH, else DT_RPATH) of a 64-bit ELF file; nullopt
// when the file is no such file or has none.
std::optional<QString> SearchPath(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QByteArray bytes = f.readAll();
    const auto size = static_cast<size_t>(bytes.size());
    const char* data = bytes.constData();
    Elf64_Ehdr eh;
    if (size < sizeof eh)
        return std::nullopt;
    std::memcpy(&eh, data, sizeof eh);
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
        eh.e_shentsize != sizeof(Elf64_Shdr) || eh.e_shoff + size_t(eh.e_shnum) * sizeof(Elf64_Shdr) > size)
        return std::nullopt;
    const auto section = [&](size_t i) {
        Elf64_Shdr sh;
        std::memcpy(&sh, data + eh.e_shoff + i * sizeof sh, sizeof sh);
        return sh;
    };
    for (size_t i = 0; i < eh.e_shnum; ++i) {
        const Elf64_Shdr dyn = section(i);
        if (dyn.sh_type != SHT_DYNAMIC || dyn.sh_link >= eh.e_shnum || dyn.sh_offset + dyn.sh_size > size)
            continue;
        const Elf64_Shdr str = section(dyn.sh_link);
        if (str.sh_offset + str.sh_size > size)
            return std::nullopt;
        std::optional<QString> rpath;
        for (size_t at = 0; at + sizeof(Elf64_Dyn) <= dyn.sh_size; at += sizeof(Elf64_Dyn)) {
            Elf64_Dyn d;
            std::memcpy(&d, data + dyn.sh_offset + at, sizeof d);
            if ((d.d_tag == DT_RUNPATH || d.d_tag == DT_RPATH) && d.d_un.d_val < str.sh_size) {
                const char* text = data + str.sh_offset + d.d_un.d_val;
                const QString path = QString::fromLatin1(text, qsizetype(strnlen(text, str.sh_size - d.d_un.d_val)));
                if (d.d_tag == DT_RUNPATH)
                    return path;
                rpath = path;
            }
        }
        return rpath;
    }
    return std::nullopt;
}

} // namespace

TEST(StagedSearchPath, EveryProgramAndLibraryLooksInTheTreesLibFolderOnly)
{
    const QStringList files = {QStringLiteral("bin/Pravelo"),        QStringLiteral("bin/Gradimo"),
                               QStringLiteral("bin/Bakmora"),        QStringLiteral("bin/Dosmaru"),
                               QStringLiteral("lib/libcore.so"),     QStringLiteral("lib/libkelvra.so"),
                               QStringLiteral("lib/libkelvrawrap.so"), QStringLiteral("plugins/graphs.so")};
    int read = 0;
    for (const QString& name : files) {
        const QString file = kStage + QLatin1Char('/') + name;
        if (!QFileInfo::exists(file))
            continue;
        ++read;
        const std::optional<QString> path = SearchPath(file);
        ASSERT_TRUE(path.has_value()) << name.toStdString();
        EXPECT_EQ(path->toStdString(), "$ORIGIN/../lib") << name.toStdString();
        EXPECT_FALSE(path->split(QLatin1Char(':')).contains(QString())) << name.toStdString();
    }
    // The main program is built before the tests run.
    EXPECT_TRUE(QFileInfo::exists(kStage + QStringLiteral("/bin/Pravelo")));
    EXPECT_GT(read, 0);
}
