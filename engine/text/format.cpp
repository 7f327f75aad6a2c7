#include "engine/text/format.h"

#include <string>

namespace engine {
namespace {

constexpr long kMaxIndex = 1000000;
constexpr long kMaxWidth = 1000000;

// Columns a text takes: its code points (continuation bytes do not count).
size_t CodePoints(std::string_view text) {
    size_t count = 0;
    for (unsigned char c : text) {
        if ((c & 0xC0) != 0x80) {
            ++count;
        }
    }
    return count;
}

[[noreturn]] void Fail(std::string_view tmpl, size_t at, std::string_view what) {
    throw FormatError(std::string(what) + " at " + std::to_string(at) + " in \"" + std::string(tmpl) + "\"");
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

class TemplateReader {
public:
    TemplateReader(std::string_view tmpl, std::span<const FormatArg> args) : m_tmpl(tmpl), m_args(args) {}

    std::string Run() {
        std::string out;
        out.reserve(m_tmpl.size() + 16);
        while (m_pos < m_tmpl.size()) {
            const char c = m_tmpl[m_pos];
            if (c == '{') {
                if (Peek(1) == '{') {
                    out.push_back('{');
                    m_pos += 2;
                } else {
                    ++m_pos;
                    Placeholder(out);
                }
            } else if (c == '}') {
                if (Peek(1) != '}') {
                    Fail(m_tmpl, m_pos, "unmatched '}'");
                }
                out.push_back('}');
                m_pos += 2;
            } else {
                out.push_back(c);
                ++m_pos;
            }
        }
        return out;
    }

private:
    char Peek(size_t ahead) const { return m_pos + ahead < m_tmpl.size() ? m_tmpl[m_pos + ahead] : '\0'; }
    bool AtEnd() const { return m_pos >= m_tmpl.size(); }
    void SkipSpaces() {
        while (!AtEnd() && m_tmpl[m_pos] == ' ') {
            ++m_pos;
        }
    }
    long Number(long limit, std::string_view what) {
        if (AtEnd() || !IsDigit(m_tmpl[m_pos])) {
            Fail(m_tmpl, m_pos, what);
        }
        long value = 0;
        while (!AtEnd() && IsDigit(m_tmpl[m_pos])) {
            value = value * 10 + (m_tmpl[m_pos] - '0');
            if (value >= limit) {
                Fail(m_tmpl, m_pos, "number too large");
            }
            ++m_pos;
        }
        return value;
    }

    // Reads "index[,alignment][:format]}" (the opening brace already taken) and writes the value.
    void Placeholder(std::string& out) {
        const size_t start = m_pos;
        const long index = Number(kMaxIndex, "expected an argument index");
        SkipSpaces();
        long width = 0;
        bool left = false;
        if (!AtEnd() && m_tmpl[m_pos] == ',') {
            ++m_pos;
            SkipSpaces();
            if (!AtEnd() && m_tmpl[m_pos] == '-') {
                left = true;
                ++m_pos;
            }
            width = Number(kMaxWidth, "expected an alignment width");
            SkipSpaces();
        }
        std::string_view format;
        if (!AtEnd() && m_tmpl[m_pos] == ':') {
            const size_t begin = ++m_pos;
            while (!AtEnd() && m_tmpl[m_pos] != '}') {
                if (m_tmpl[m_pos] == '{') {
                    Fail(m_tmpl, m_pos, "'{' inside a format");
                }
                ++m_pos;
            }
            format = m_tmpl.substr(begin, m_pos - begin);
        }
        if (AtEnd() || m_tmpl[m_pos] != '}') {
            Fail(m_tmpl, start - 1, "unclosed placeholder");
        }
        ++m_pos;
        if (size_t(index) >= m_args.size()) {
            Fail(m_tmpl, start, "argument index " + std::to_string(index) + " out of range");
        }
        std::string text;
        try {
            text = FormatValue(m_args[size_t(index)], format);
        } catch (const FormatError& e) {
            Fail(m_tmpl, start, e.what());
        }
        const size_t columns = CodePoints(text);
        if (size_t(width) > columns) {
            const std::string pad(size_t(width) - columns, ' ');
            out += left ? text + pad : pad + text;
        } else {
            out += text;
        }
    }

    std::string_view m_tmpl;
    std::span<const FormatArg> m_args;
    size_t m_pos = 0;
};

}  // namespace

std::string FormatList(std::string_view tmpl, std::span<const FormatArg> args) {
    return TemplateReader(tmpl, args).Run();
}

}  // namespace engine
