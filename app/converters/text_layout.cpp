/*
 * Turns a text table into a TLayout by building a byte map with one entry for each byte of the
 * older record. Table splits the text into lines and repetitions, One checks the operands and
 * appends entries through Run or Text, and a sub-table goes back through Table with shifted bases.
 * Target offsets are looked up in the next version's own byte map, so the result points straight
 * into the current record and not into the next one. The map only grows at its end, which is why
 * lines must come in offset order and Build, which checks the total size, comes last.
 */
#include "converters/text_layout.h"

#include <sstream>
#include <stdexcept>
#include <vector>

namespace fer {

namespace {

class TBuilder {
public:
    // The next byte map is copied, but the sub-tables are held by reference and must outlive the
    // builder.
    TBuilder(const TLayout& next, const TTextTables& subs) : m_next(next.ByteMap()), m_subs(subs) {}

    void Table(const char* table, int baseOld, int baseNext, const std::string& where)
    {
        std::istringstream lines(table);
        std::string line;
        while (std::getline(lines, line)) {
            if (line.find_first_not_of(" \t") == std::string::npos)
                continue;
            std::istringstream w(line);
            std::string op;
            w >> op;
            std::vector<int> v;
            int k = 1, da = 0, dx = 0;
            std::string word;
            while (w >> word) {
                if (word[0] == '*') {
                    // "*3 8 16" runs the line three times, with the old offset moved by 0, 8 and
                    // 16 and the next offset by 0, 16 and 32. Nothing after these three numbers is
                    // read.
                    k = std::stoi(word.substr(1));
                    w >> da >> dx;
                    break;
                }
                v.push_back(std::stoi(word));
            }
            // Repetitions append one after the other, so da must equal the bytes one pass covers:
            // "R 0 3 0 *2 4 4" fills bytes 0 to 3, then 4 to 7.
            for (int i = 0; i < k; ++i)
                One(op, v, baseOld + i * da, baseNext + i * dx, where + ": " + line);
        }
    }

    TLayout Build(int size, int current) const
    {
        if (int(m_map.size()) != size)
            throw std::logic_error("text layout: " + std::to_string(m_map.size()) + " bytes, " +
                                   std::to_string(size) + " expected");
        return TLayout::FromByteMap(m_map, m_texts, current);
    }

private:
    void Expect(std::size_t count, const std::vector<int>& v, const std::string& line) const
    {
        if (v.size() != count)
            throw std::logic_error("text layout, bad line " + line);
    }
    void At(int a, const std::string& line) const
    {
        // The map size is the first byte not yet described, so a gap and an overlap both fail
        // here.
        if (a != int(m_map.size()))
            throw std::logic_error("text layout, line " + line + " starts at " + std::to_string(a) + ", " +
                                   std::to_string(m_map.size()) + " expected");
    }
    int NextByte(int x, const std::string& line) const
    {
        if (x < 0 || x >= int(m_next.size()))
            throw std::logic_error("text layout, line " + line + " outside the next layout");
        return m_next[std::size_t(x)];
    }
    void Run(int a, int len, int x, const std::string& line)
    {
        At(a, line);
        for (int i = 0; i < len; ++i) {
            const int c = NextByte(x + i, line);
            // Values of -2 and below mark text bytes in the next layout. They refer to that
            // layout's own list of texts and mean nothing in this one, so a plain run turns them
            // into -1, carried nowhere.
            m_map.push_back(c <= -2 ? -1 : c);
        }
    }
    void Text(TSpan::Kind kind, int a, int bytes, int x, int cap, const std::string& line)
    {
        At(a, line);
        const int c = NextByte(x, line);
        // The field must be mapped as plain bytes in the next layout, and its last byte must lie
        // as far from the first as in the current record. With cap 31, x maps to c and x + 61 must
        // map to c + 61.
        if (c < 0 || NextByte(x + 2 * cap - 1, line) != c + 2 * cap - 1)
            throw std::logic_error("text layout, line " + line + ": no whole field in the current layout");
        TSpan s;
        s.at = c;
        s.len = bytes;
        s.kind = kind;
        s.cap = cap;
        m_texts.push_back(s);
        // All bytes of a text carry its number in m_texts as -2 - index: the first text gives -2,
        // the second -3. The span is pushed before this line, hence the size() - 1.
        m_map.insert(m_map.end(), std::size_t(bytes), -2 - int(m_texts.size() - 1));
    }
    void One(const std::string& op, const std::vector<int>& v, int da, int dx, const std::string& line)
    {
        if (op == "R") {
            Expect(3, v, line);
            // The end is inclusive, so "R 4 7 x" covers four bytes.
            Run(v[0] + da, v[1] - v[0] + 1, v[2] + dx, line);
        } else if (op == "T") {
            Expect(4, v, line);
            // The length byte is counted here: a text of 20 characters takes 21 bytes of the old
            // record.
            Text(TSpan::ShortText, v[0] + da, v[1] + 1, v[2] + dx, v[3], line);
        } else if (op == "C") {
            Expect(4, v, line);
            Text(TSpan::CharText, v[0] + da, v[1], v[2] + dx, v[3], line);
        } else if (op == "S") {
            Expect(2, v, line);
            At(v[0] + da, line);
            m_map.insert(m_map.end(), std::size_t(v[1]), -1);
        } else if (op == "F") {
            Expect(2, v, line);
            // The first 28 bytes of a font are the same in both forms; the 32 bytes of the face
            // name follow and complete the 60.
            Run(v[0] + da, 28, v[1] + dx, line);
            // At most 31 characters: the last unit of the face name stays its terminator.
            Text(TSpan::CharText, v[0] + da + 28, 32, v[1] + dx + 28, 31, line);
        } else if (op.size() > 1 && op[0] == '@') {
            Expect(2, v, line);
            const auto it = m_subs.find(op.substr(1));
            if (it == m_subs.end())
                throw std::logic_error("text layout, unknown table in " + line);
            // The sub-table appends to the same map, so its first line must start at the current
            // end once moved by the base.
            Table(it->second, v[0] + da, v[1] + dx, op);
        } else {
            throw std::logic_error("text layout, bad line " + line);
        }
    }

    std::vector<int> m_next;
    const TTextTables& m_subs;
    std::vector<int> m_map;
    std::vector<TSpan> m_texts;
};

} // namespace

TLayout TextLayout(const TLayout& next, const char* table, int size, const TTextTables& subTables)
{
    TBuilder b(next, subTables);
    b.Table(table, 0, 0, "table");
    return b.Build(size, next.currentSize());
}

} // namespace fer
