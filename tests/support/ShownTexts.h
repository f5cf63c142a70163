#pragma once

#include <QFont>
#include <QList>
#include <QRectF>
#include <QSet>
#include <QString>
#include <QStringList>

class QWidget;

// The texts a window shows, read the two ways a user could see them: every text its widgets
// paint when the window is drawn (through a paint device that keeps the text of each drawn run,
// so texts that a widget or a delegate paints itself are read too), and the texts of its visible
// widgets, items and menus (so a label scrolled out of view or a menu not yet opened counts as
// well).
namespace ShownTexts {

struct Text {
    QString where; // the widget, or "painted" for what the drawing showed
    QString text;
};

QList<Text> of(QWidget *window);

// The texts of the menus window's widgets open when asked for one, as a right click asks: a
// list's on its first row, a widget of the program's own or one that offers a menu of its own in
// its middle. Each menu, and a dialog a handler may open instead, is closed once read. A menu a
// widget builds only when asked is read nowhere else.
QList<Text> contextMenusOf(QWidget *window);

// One run of text as the drawing showed it: its text, the box it took in the coordinates of the
// widget drawn (whatever clipped it, a box past the edge of what shows it is cut there), and the
// font the painter was given for it (a line in several scripts is drawn in stretches, one font).
struct Run {
    QString text;
    QRectF box;
    QFont font;
};
// Every run widget and its children paint when widget is drawn, in the order they are drawn.
QList<Run> paintedRuns(QWidget *widget);

// Whether text holds a Hangul syllable or letter.
bool hasHangul(const QString &text);

// The texts the program translates: the sources of the catalogue at path (every catalogue holds
// the same ones).
QSet<QString> catalogueSources(const QString &path);

// The Korean texts the test fixtures under folders write as string literals (what a screen shows
// of the user's own data: names, typed text, tool output), each line of them on its own. A
// literal that is one of programWords is the program's own text, not data: it is left out, and
// named in programWordsWritten when that is given.
QStringList fixtureKorean(const QStringList &folders, const QSet<QString> &programWords = {},
                          QStringList *programWordsWritten = nullptr);

// text with every fixture text that stands whole in it (not inside a longer Korean word) taken
// out. A text that is one of programWords is never taken as a piece of a fixture's text.
QString withoutFixtures(QString text, const QStringList &fixtures, const QSet<QString> &programWords = {});

// Whether run, drawn right after before, is the line that follows before in a fixture text the
// drawing wrapped (a short last line, "좋습니다.", is judged with the line it ends).
bool wrapsOnFromFixture(const QString &before, const QString &run, const QStringList &fixtures);

// The texts among texts with Korean in them once the fixtures' texts are taken out, each as
// "where: text".
QStringList koreanIn(const QList<Text> &texts, const QStringList &fixtures, const QSet<QString> &programWords);

// The texts window shows with Korean in them once the fixtures' texts are taken out, each as
// "where: text".
QStringList koreanLeft(QWidget *window, const QStringList &fixtures, const QSet<QString> &programWords);

// The names and descriptions a screen reader reads of window's showing elements
// (AccessibleNames) with Korean in them once the fixtures' texts are taken out, each as
// "where name: text" or "where description: text".
QStringList koreanNamesLeft(QWidget *window, const QStringList &fixtures, const QSet<QString> &programWords);

} // namespace ShownTexts
