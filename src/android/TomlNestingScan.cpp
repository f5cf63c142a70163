#include "android/TomlNestingScan.h"

#include <vector>

namespace {

class Scan {
public:
    Scan(std::string_view text, int limit) : m_text(text), m_limit(limit) {}

    std::optional<TomlNestingScan::Place> run() {
        while (m_at < m_text.size() && !m_beyond) {
            const char c = m_text[m_at];
            if (c == '\n') {
                newLine(m_at + 1);
                if (m_open.empty())
                    m_state = State::statementStart;
            } else if (c == ' ' || c == '\t' || c == '\r') {
                ++m_at;
            } else if (c == '#') {
                skipToLineEnd();
            } else if (m_state == State::statementStart && c == '[') {
                header();
            } else if (m_state == State::value) {
                value(c);
            } else {
                key(c);
            }
        }
        return m_beyond;
    }

private:
    enum class State { statementStart, key, value };
    struct Open {
        char kind; // '[' an array, '{' an inline table
        int depth; // of the container itself
    };

    void newLine(size_t next) {
        ++m_line;
        m_lineStart = next;
        m_at = next;
    }

    void skipToLineEnd() {
        while (m_at < m_text.size() && m_text[m_at] != '\n')
            ++m_at;
    }

    bool startsHere(std::string_view what) const { return m_text.substr(m_at, what.size()) == what; }

    // A string of any of the four kinds, from its opening quote to past its closing one; a one-line
    // string ends at its line's end at the latest.
    void skipString() {
        const char quote = m_text[m_at];
        const std::string_view triple = quote == '"' ? std::string_view("\"\"\"") : std::string_view("'''");
        const bool multiLine = startsHere(triple);
        m_at += multiLine ? 3 : 1;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '\n') {
                if (!multiLine)
                    return;
                newLine(m_at + 1);
            } else if (c == '\\' && quote == '"' && m_at + 1 < m_text.size() && m_text[m_at + 1] != '\n') {
                m_at += 2;
            } else if (multiLine ? startsHere(triple) : c == quote) {
                // Up to two more quotes right before the closing three belong to the string.
                m_at += multiLine ? 3 : 1;
                while (multiLine && m_at < m_text.size() && m_text[m_at] == quote)
                    ++m_at;
                return;
            } else {
                ++m_at;
            }
        }
    }

    // A bare key, or whatever else stands where a key should: at least one byte.
    void skipBare() {
        ++m_at;
        while (m_at < m_text.size()) {
            switch (m_text[m_at]) {
            case ' ': case '\t': case '\r': case '\n': case '.': case '=': case '#': case '"': case '\'':
            case '[': case ']': case '{': case '}': case ',':
                return;
            default:
                ++m_at;
            }
        }
    }

    // Whether depth is allowed; else the place is noted and the scan ends.
    bool within(int depth) {
        if (depth <= m_limit)
            return true;
        int column = 1;
        for (size_t i = m_lineStart; i < m_at; ++i)
            if ((static_cast<unsigned char>(m_text[i]) & 0xC0) != 0x80)
                ++column;
        m_beyond = TomlNestingScan::Place{m_line, column};
        return false;
    }

    // One segment of a key or a header, a level below depth, which it counts; false when that
    // level is too deep.
    bool segment(int &depth) {
        if (!within(depth + 1))
            return false;
        ++depth;
        if (m_text[m_at] == '"' || m_text[m_at] == '\'')
            skipString();
        else
            skipBare();
        return true;
    }

    // "[a.b.c]" or "[[a.b.c]]": the keys below it start at its depth.
    void header() {
        const bool arrayOfTables = startsHere("[[");
        m_at += arrayOfTables ? 2 : 1;
        int depth = 0;
        while (m_at < m_text.size() && m_text[m_at] != '\n' && m_text[m_at] != ']') {
            const char c = m_text[m_at];
            if (c == ' ' || c == '\t' || c == '\r' || c == '.') {
                ++m_at;
                continue;
            }
            if (!segment(depth))
                return;
        }
        // Each table of an array of tables sits one level below the array.
        m_headerDepth = depth + (arrayOfTables ? 1 : 0);
        if (!within(m_headerDepth))
            return;
        skipToLineEnd();
    }

    void key(char c) {
        if (m_state == State::statementStart) {
            m_state = State::key;
            m_keyDepth = m_headerDepth;
        }
        switch (c) {
        case '=':
            ++m_at;
            m_state = State::value;
            m_valueDepth = m_keyDepth;
            return;
        case '}': // "{}", or a comma before the brace
            close('{');
            return;
        case '.': case ',': case ']':
            ++m_at;
            return;
        default:
            segment(m_keyDepth);
        }
    }

    void value(char c) {
        switch (c) {
        case '"': case '\'':
            skipString();
            return;
        case '[': case '{':
            open(c, m_valueDepth);
            return;
        case ']':
            close('[');
            return;
        case '}':
            close('{');
            return;
        case ',':
            ++m_at;
            if (!m_open.empty() && m_open.back().kind == '{') {
                m_state = State::key;
                m_keyDepth = m_open.back().depth;
            } else if (!m_open.empty()) {
                m_valueDepth = m_open.back().depth + 1;
            }
            return;
        default:
            ++m_at;
        }
    }

    void open(char kind, int depth) {
        if (!within(depth))
            return;
        ++m_at;
        m_open.push_back({kind, depth});
        if (kind == '{') {
            m_state = State::key;
            m_keyDepth = depth;
        } else {
            m_valueDepth = depth + 1;
        }
    }

    // The bracket closes the innermost container when it is of its kind; a stray one is passed by.
    void close(char kind) {
        ++m_at;
        if (m_open.empty() || m_open.back().kind != kind)
            return;
        m_open.pop_back();
        m_state = State::value;
        if (!m_open.empty() && m_open.back().kind == '[')
            m_valueDepth = m_open.back().depth + 1;
    }

    std::string_view m_text;
    int m_limit;
    size_t m_at = 0, m_lineStart = 0;
    int m_line = 1;
    State m_state = State::statementStart;
    int m_headerDepth = 0, m_keyDepth = 0, m_valueDepth = 0;
    // Never deeper than the limit: each container opens one level below the one it is in.
    std::vector<Open> m_open;
    std::optional<TomlNestingScan::Place> m_beyond;
};

} // namespace

std::optional<TomlNestingScan::Place> TomlNestingScan::firstBeyond(std::string_view text, int limit) {
    return Scan(text, limit).run();
}
