#pragma once

#include <QString>
#include <QStringList>

// The fonts the tests measure with. Each test process takes one set, through a fontconfig file
// of its own (tests/support/fonts/), before Qt reads any font: the machine's other fonts and its
// font settings never reach a test's verdict. DOVENRIK_TEST_FONTS names the set; without it the
// set the set-up installs for every screen.
namespace TestFonts {

struct Set {
    QString name;           // as DOVENRIK_TEST_FONTS names it
    QStringList families;   // the families the set holds, and no others
    QStringList packages;   // the Debian packages that bring its files
};

// The chosen set; fontconfig is pointed at it. Call before the application object exists.
// Ends the process when DOVENRIK_TEST_FONTS names no set.
const Set &choose();
// What is wrong with the fonts Qt found for the chosen set (a family missing, or one from
// outside it); empty when they are exactly the set's.
QStringList problems();

} // namespace TestFonts
