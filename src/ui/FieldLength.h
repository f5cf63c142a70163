#pragma once

class QLineEdit;

// How much a one-line field holds, by what it is for. A field lays out and shapes its whole text
// at every repaint, and Qt's own limit (32,767 characters) lets a page pasted into a search box
// hold the window for seconds at each keystroke. Past its length, what is typed or pasted is cut
// as Qt cuts it; a run of combining marks past what any script stacks on a letter is cut as a
// search cuts it, wherever it comes from (a paste, a screen reader, a value set).
namespace FieldLength {

// A search box: more than any name or phrase searched for.
constexpr int search = 256;
// A name, an identifier, a number, a version or a short label.
constexpr int name = 1024;
// An address, a path or a store's one-line text: far more than any store or system takes, so an
// over-long value still reaches the check that names the limit.
constexpr int line = 8192;

// A text box (VeskTextBox) of a store's text limited to characters user-perceived characters:
// four code units a character (an emoji with its skin tone, a flag), so that a text at the limit
// in any script fits, and one past it still stands in the box to be marked over the limit, as the
// editors mark it rather than refuse it.
constexpr int box(int characters) { return characters * 4; }
// A text box with no store limit (notes, a README, a list of devices): far more than is written
// by hand, little enough to lay out in a few milliseconds even as one unbroken word, which wraps
// at a cost that grows with the square of its length.
constexpr int page = 16384;

void hold(QLineEdit *field, int length);

} // namespace FieldLength
