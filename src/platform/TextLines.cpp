#include "platform/TextLines.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace TextLines {

// ---- breaks and splitting ------------------------------------------------------------------

bool isBreak(char32_t c, Ends ends) {
    switch (c) {
    case U'\n':
        return true;
    case U'\r':
        return ends != Ends::lf;
    case 0x0B:
    case 0x0C:
    case 0x85:
    case 0x2028:
    case 0x2029:
        return ends == Ends::anyBreak;
    default:
        return false;
    }
}

QStringList split(QStringView text, SplitRules rules) {
    QStringList lines;
    auto take = [&](qsizetype from, qsizetype to) {
        if (rules.trimCarriageReturns) {
            while (from < to && text[from] == u'\r')
                ++from;
            while (to > from && text[to - 1] == u'\r')
                --to;
        }
        if (rules.keepEmpty || to > from)
            lines.append(text.mid(from, to - from).toString());
    };
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Every break character is a single UTF-16 unit, so a surrogate pair is never cut.
        if (!isBreak(text[i].unicode(), rules.ends))
            continue;
        take(start, i);
        if (rules.crLfIsOneBreak && text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    take(start, text.size());
    return lines;
}

QString decode(QByteArrayView bytes, Decoding decoding) {
    if (decoding == Decoding::utf8ElseLatin1 && !bytes.isValidUtf8())
        return QString::fromLatin1(bytes);
    return QString::fromUtf8(bytes);
}

// ---- LineBuffer ------------------------------------------------------------------------------

namespace {

// Where a forced cut may fall without splitting a UTF-8 sequence: the length of the complete
// prefix of bytes.
qsizetype completeUtf8Prefix(const QByteArray &bytes) {
    const qsizetype size = bytes.size();
    // Look back at most 3 bytes for the lead byte of an unfinished sequence.
    for (qsizetype back = 1; back <= 3 && back <= size; ++back) {
        const unsigned char c = static_cast<unsigned char>(bytes[size - back]);
        if ((c & 0xC0) == 0x80)
            continue; // continuation byte: keep looking for its lead
        qsizetype needed = 1;
        if ((c & 0xE0) == 0xC0)
            needed = 2;
        else if ((c & 0xF0) == 0xE0)
            needed = 3;
        else if ((c & 0xF8) == 0xF0)
            needed = 4;
        return needed > back ? size - back : size;
    }
    return size;
}

struct ByteScan {
    qsizetype terminators = 0;
    bool plain = true; // only LF terminators, no empty line, no byte outside ASCII
};

// One pass over bytes that end with a terminator: whether the text can be decoded as a whole
// and only needs its last LF dropped. This runs over every byte a tool prints, so it looks at
// sixteen bytes at a time where it can.
ByteScan scanBytes(const char *data, qsizetype size) {
    const auto *bytes = reinterpret_cast<const unsigned char *>(data);
    qsizetype lf = 0;
    bool special = false;
    unsigned highBits = 0;
    bool previousLf = true; // a leading terminator is an empty line
    qsizetype i = 0;
#if defined(__SSE2__)
    const __m128i lfs = _mm_set1_epi8('\n');
    const __m128i crs = _mm_set1_epi8('\r');
    while (i + 16 <= size) {
        // LFs are counted per byte lane (each match subtracts -1), summed before a lane can wrap.
        __m128i lanes = _mm_setzero_si128();
        for (int round = 0; round < 255 && i + 16 <= size; ++round, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i *>(bytes + i));
            const __m128i isLf = _mm_cmpeq_epi8(v, lfs);
            const unsigned lfMask = static_cast<unsigned>(_mm_movemask_epi8(isLf));
            const unsigned crMask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(v, crs)));
            highBits |= static_cast<unsigned>(_mm_movemask_epi8(v));
            lanes = _mm_sub_epi8(lanes, isLf);
            // An LF right after an LF, across the previous block's end too.
            const unsigned shifted = (lfMask << 1) | (previousLf ? 1u : 0u);
            special |= crMask != 0 || (lfMask & shifted) != 0;
            previousLf = (lfMask & 0x8000u) != 0;
        }
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        lf += _mm_cvtsi128_si32(sums) + _mm_extract_epi16(sums, 4);
    }
    highBits = highBits != 0 ? 0x80 : 0;
#endif
    for (; i < size; ++i) {
        const unsigned char c = bytes[i];
        lf += c == '\n';
        special |= c == '\r' || (c == '\n' && previousLf);
        highBits |= c;
        previousLf = c == '\n';
    }
    return {lf, !special && (highBits & 0x80) == 0};
}

// Decoded lines with LF or CR terminators become lines joined by single LFs: CR counts as LF,
// empty lines go, and the final terminator is dropped. Returns the number of lines.
qsizetype compactLines(QString &text) {
    char16_t *const begin = reinterpret_cast<char16_t *>(text.data());
    const char16_t *const end = begin + text.size();
    char16_t *out = begin;
    qsizetype count = 0;
    bool lineOpen = false;
    for (const char16_t *p = begin; p != end; ++p) {
        const char16_t c = *p;
        if (c == u'\n' || c == u'\r') {
            if (lineOpen) {
                *out++ = u'\n';
                ++count;
                lineOpen = false;
            }
            continue;
        }
        *out++ = c;
        lineOpen = true;
    }
    if (lineOpen)
        ++count;
    else if (out != begin)
        --out;
    text.truncate(out - begin);
    return count;
}

void joinBlocks(LineBlock &to, LineBlock &&more) {
    if (more.count == 0)
        return;
    if (to.count == 0) {
        to = std::move(more);
        return;
    }
    to.text += QLatin1Char('\n');
    to.text += more.text;
    to.count += more.count;
}

// Bytes that end with a terminator, decoded onto the end of a block. Each line is decoded on
// its own as far as the result can show: valid UTF-8 decodes the same whole or in pieces, since
// no multi-byte sequence contains LF or CR. Invalid bytes take the line-by-line path, so a
// broken sequence never reaches across a line end, and so do byte-order marks, which the
// decoder drops only at the start of a line.
void decodeLines(LineBlock &to, const char *data, qsizetype size) {
    const ByteScan scan = scanBytes(data, size);
    if (scan.plain) {
        if (scan.terminators == 0)
            return;
        if (to.count > 0)
            to.text += QLatin1Char('\n');
        to.text += QLatin1StringView(data, size - 1);
        to.count += scan.terminators;
        return;
    }
    const QByteArrayView bytes(data, size);
    if (bytes.isValidUtf8() && !bytes.contains(QByteArrayView("\xEF\xBB\xBF"))) {
        LineBlock decoded{QString::fromUtf8(bytes), 0};
        decoded.count = compactLines(decoded.text);
        joinBlocks(to, std::move(decoded));
        return;
    }
    qsizetype start = 0;
    for (qsizetype i = 0; i < size; ++i) {
        if (data[i] != '\n' && data[i] != '\r')
            continue;
        const QString line = QString::fromUtf8(data + start, i - start);
        if (!line.isEmpty()) {
            if (to.count++ > 0)
                to.text += QLatin1Char('\n');
            to.text += line;
        }
        start = i + 1;
    }
}

const char *firstTerminator(const char *data, qsizetype size) {
    for (qsizetype i = 0; i < size; ++i)
        if (data[i] == '\n' || data[i] == '\r')
            return data + i;
    return nullptr;
}

const char *lastTerminator(const char *data, qsizetype size) {
    for (qsizetype i = size; i-- > 0;)
        if (data[i] == '\n' || data[i] == '\r')
            return data + i;
    return nullptr;
}

// A byte that ends a line before the line is decoded: the single-byte breaks, which no UTF-8
// sequence contains and which ISO Latin-1 reads as the same characters.
bool isByteBreak(char c, Ends ends) {
    return c == '\n' || c == '\r' || (ends == Ends::anyBreak && (c == '\v' || c == '\f'));
}

// One piece between byte breaks, decoded and, under Ends::anyBreak, cut at the breaks only
// the decoded text shows (NEL, U+2028, U+2029); empty lines go.
void addPiece(LineBlock &to, QByteArrayView bytes, const StreamRules &rules) {
    if (bytes.isEmpty())
        return;
    const QString text = decode(bytes, rules.decoding);
    const QStringList lines =
        rules.ends == Ends::anyBreak ? split(text, {Ends::anyBreak, true, false}) : QStringList{text};
    for (const QString &line : lines) {
        if (line.isEmpty())
            continue;
        if (to.count++ > 0)
            to.text += QLatin1Char('\n');
        to.text += line;
    }
}

// LF and CR, decoded with replacement: the rules of build tools, whose output can run to
// gigabytes and takes the fast path above.
bool isFastPath(const StreamRules &rules) { return rules == StreamRules{}; }

} // namespace

LineBlock LineBuffer::appendBlock(const char *data, qsizetype size) {
    if (!isFastPath(m_rules))
        return appendGeneral(data, size);
    LineBlock block;
    if (const char *last = lastTerminator(data, size)) {
        const qsizetype complete = last - data + 1;
        block.text.reserve(m_pending.size() + complete);
        qsizetype from = 0;
        if (!m_pending.isEmpty()) {
            // Only the line the previous read left open is put together; the rest of the read
            // is decoded where it lies.
            const qsizetype first = firstTerminator(data, complete) - data + 1;
            m_pending.append(data, first);
            decodeLines(block, m_pending.constData(), m_pending.size());
            m_pending.clear();
            from = first;
        }
        decodeLines(block, data + from, complete - from);
        data += complete;
        size -= complete;
    }
    m_pending.append(data, size);
    cutOverlongLine(block);
    return block;
}

LineBlock LineBuffer::appendGeneral(const char *data, qsizetype size) {
    LineBlock block;
    qsizetype last = size;
    while (last > 0 && !isByteBreak(data[last - 1], m_rules.ends))
        --last;
    if (last > 0) {
        m_pending.append(data, last);
        qsizetype start = 0;
        for (qsizetype i = 0; i < m_pending.size(); ++i) {
            if (!isByteBreak(m_pending[i], m_rules.ends))
                continue;
            addPiece(block, QByteArrayView(m_pending).sliced(start, i - start), m_rules);
            start = i + 1;
        }
        m_pending.clear();
    }
    m_pending.append(data + last, size - last);
    cutOverlongLine(block);
    return block;
}

void LineBuffer::cutOverlongLine(LineBlock &block) {
    if (m_pending.size() < forcedLineLength)
        return;
    // Output without terminators must not grow the buffer without limit; cut at a character
    // boundary so a multi-byte character stays whole.
    const qsizetype cut = completeUtf8Prefix(m_pending);
    QByteArray rest = m_pending.mid(cut);
    m_pending.truncate(cut);
    joinBlocks(block, flushBlock());
    m_pending = std::move(rest);
}

LineBlock LineBuffer::flushBlock() {
    LineBlock block;
    addPiece(block, m_pending, m_rules);
    m_pending.clear();
    return block;
}

std::optional<QString> LineBuffer::flush() {
    LineBlock block = flushBlock();
    if (block.count == 0)
        return std::nullopt;
    return std::move(block.text);
}

qsizetype utf8Length(QStringView text) {
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80)
            bytes += 1;
        else if (c < 0x800)
            bytes += 2;
        else if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
            bytes += 4;
            ++i;
        } else
            bytes += 3;
    }
    return bytes;
}

} // namespace TextLines
