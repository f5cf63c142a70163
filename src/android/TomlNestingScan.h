#pragma once

#include <optional>
#include <string_view>

// How deep a TOML text nests, followed in one pass over its bytes without parsing it: each table,
// array and inline table and each segment of a dotted key or a table header is one level. The
// parser reads dotted keys and headers by recursion and walks and frees what it made the same way,
// so a text too deep for it is found before it sees the text. The scan follows strings, comments
// and brackets but not the values' meaning: a text that is not TOML is followed as far as it goes
// and left to the parser to name.
class TomlNestingScan {
public:
    struct Place {
        int line = 0, column = 0; // 1-based, the column in characters, as the parser counts them
        bool operator==(const Place &) const = default;
    };
    // Where the text first nests deeper than limit; none when it never does.
    static std::optional<Place> firstBeyond(std::string_view text, int limit);
};
