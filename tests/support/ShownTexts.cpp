#include "support/ShownTexts.h"

#include "support/AccessibleNames.h"
#include "support/SourceLiterals.h"

#include "ui/VeskLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDialog>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QTimer>
#include <QWidget>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <climits>
#include <optional>
#include <utility>

namespace ShownTexts {

namespace {

// A paint engine that draws nothing and keeps the text of every run drawn on it.
class TextKeeper : public QPaintEngine {
public:
    TextKeeper() : QPaintEngine(QPaintEngine::AllFeatures) {}
    bool begin(QPaintDevice *) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState &) override {}
    void drawPixmap(const QRectF &, const QPixmap &, const QRectF &) override {}
    void drawImage(const QRectF &, const QImage &, const QRectF &, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath &) override {}
    void drawPolygon(const QPointF *, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint *, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF &at, const QTextItem &item) override {
        if (item.text().isEmpty()) return;
        // Where the run lands on the device: the painter's transform holds where the widget that
        // paints it stands in the window.
        const QRectF box = state->transform().mapRect(
            QRectF(at.x(), at.y() - item.ascent(), item.width(), item.ascent() + item.descent()));
        // A line in several scripts or fonts comes as one item a stretch ("새", "-", "스", "…"):
        // an item that goes on where the one before ended, on its baseline, continues its text.
        if (!runs.isEmpty() && qFuzzyCompare(at.y() + 1, m_end.y() + 1) && std::abs(at.x() - m_end.x()) < 0.5) {
            runs.last().text += item.text();
            runs.last().box |= box;
        } else {
            runs << Run{item.text(), box, item.font()};
        }
        m_end = QPointF(at.x() + item.width(), at.y());
    }
    Type type() const override { return QPaintEngine::User; }

    QList<Run> runs;

private:
    QPointF m_end; // where the last item drawn ended
};

class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : m_size(size) {}
    ~TextDevice() override = default;
    QPaintEngine *paintEngine() const override { return &m_engine; }
    const QList<Run> &runs() const { return m_engine.runs; }

protected:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth: return m_size.width();
        case PdmHeight: return m_size.height();
        case PdmWidthMM: return m_size.width() * 254 / 960;
        case PdmHeightMM: return m_size.height() * 254 / 960;
        case PdmNumColors: return INT_MAX;
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 96;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return int(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

private:
    QSize m_size;
    mutable TextKeeper m_engine;
};

QString plain(const QString &text, Qt::TextFormat format) {
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text)))
        return QTextDocumentFragment::fromHtml(text).toPlainText();
    return text;
}

QString nameOf(const QWidget *widget) {
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
        name += QLatin1Char('#') + widget->objectName();
    return name;
}

void addActions(const QList<QAction *> &actions, const QString &where, QList<Text> &out, int depth = 0) {
    if (depth > 4) return;
    for (QAction *action : actions) {
        if (!action->isVisible() || action->isSeparator()) continue;
        out << Text{where, action->text()} << Text{where + QStringLiteral(" tooltip"), plain(action->toolTip(), Qt::AutoText)};
        if (QMenu *menu = action->menu()) addActions(menu->actions(), where + QStringLiteral(" › ") + action->text(), out, depth + 1);
    }
}

void addModel(const QAbstractItemModel *model, const QModelIndex &parent, const QString &where, QList<Text> &out,
              int &budget) {
    for (int row = 0; row < model->rowCount(parent) && budget > 0; ++row) {
        for (int column = 0; column < model->columnCount(parent) && budget > 0; ++column, --budget) {
            const QModelIndex index = model->index(row, column, parent);
            // Delegates paint from roles of their own: every text the model gives a row counts, and
            // what it shows when the pointer rests on the row.
            out << Text{where, index.data(Qt::DisplayRole).toString()};
            for (int role : {int(Qt::ToolTipRole), int(Qt::StatusTipRole), int(Qt::WhatsThisRole)})
                out << Text{where + QStringLiteral(" tooltip"), plain(index.data(role).toString(), Qt::AutoText)};
            for (int role = Qt::UserRole; role < Qt::UserRole + 64; ++role) {
                const QVariant value = index.data(role);
                // A key joined with "|" (a search index, a row's identity) is never shown as it is.
                if (value.typeId() == QMetaType::QString && !value.toString().contains(u'|'))
                    out << Text{where, value.toString()};
                else if (value.typeId() == QMetaType::QStringList)
                    for (const QString &item : value.toStringList()) out << Text{where, item};
            }
            if (column == 0 && model->hasChildren(index)) addModel(model, index, where, out, budget);
        }
    }
}

void addWidget(QWidget *widget, QList<Text> &out) {
    const QString where = nameOf(widget);
    // Tooltips escape what they show (rich text, or entities): read as the tooltip shows them.
    out << Text{where + QStringLiteral(" tooltip"), plain(widget->toolTip(), Qt::AutoText)}
        << Text{where + QStringLiteral(" what's this"), plain(widget->whatsThis(), Qt::AutoText)};
    if (const auto *label = qobject_cast<const VeskLabel *>(widget)) out << Text{where, label->text()};
    if (const auto *label = qobject_cast<const QLabel *>(widget)) out << Text{where, plain(label->text(), label->textFormat())};
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) out << Text{where, button->text()};
    if (const auto *group = qobject_cast<const QGroupBox *>(widget)) out << Text{where, group->title()};
    if (const auto *line = qobject_cast<const QLineEdit *>(widget)) out << Text{where, line->text()} << Text{where, line->placeholderText()};
    if (const auto *edit = qobject_cast<const QTextEdit *>(widget)) out << Text{where, edit->toPlainText()} << Text{where, edit->placeholderText()};
    if (const auto *edit = qobject_cast<const QPlainTextEdit *>(widget))
        out << Text{where, edit->toPlainText()} << Text{where, edit->placeholderText()};
    if (const auto *combo = qobject_cast<const QComboBox *>(widget))
        for (int i = 0; i < combo->count(); ++i) out << Text{where, combo->itemText(i)};
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget))
        for (int i = 0; i < tabs->count(); ++i)
            out << Text{where, tabs->tabText(i)} << Text{where + QStringLiteral(" tooltip"), plain(tabs->tabToolTip(i), Qt::AutoText)};
    if (auto *bar = qobject_cast<QMenuBar *>(widget)) addActions(bar->actions(), where, out);
    if (const auto *view = qobject_cast<const QAbstractItemView *>(widget); view && view->model()) {
        int budget = 2000;
        addModel(view->model(), view->rootIndex(), where, out, budget);
        for (int section = 0; section < view->model()->columnCount(view->rootIndex()); ++section)
            out << Text{where, view->model()->headerData(section, Qt::Horizontal).toString()}
                << Text{where + QStringLiteral(" tooltip"),
                        plain(view->model()->headerData(section, Qt::Horizontal, Qt::ToolTipRole).toString(), Qt::AutoText)};
    }
}

} // namespace

QList<Run> paintedRuns(QWidget *widget) {
    TextDevice device(widget->size());
    widget->render(&device, QPoint(), QRegion(), QWidget::DrawChildren);
    return device.runs();
}

namespace {

// Reads every menu that opens while it lives, and closes it again once read, as a user's Escape
// would: a menu opened with exec() runs a loop of its own until it is closed. A dialog a context
// menu's handler might open instead is closed too, so no probe waits on an answer.
class PopupReader : public QObject {
public:
    PopupReader() { QCoreApplication::instance()->installEventFilter(this); }
    ~PopupReader() override { QCoreApplication::instance()->removeEventFilter(this); }
    PopupReader(const PopupReader &) = delete;
    PopupReader &operator=(const PopupReader &) = delete;

    QString asking; // the widget asked for its menu now
    QList<Text> texts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (event->type() != QEvent::Show) return false;
        auto *shown = qobject_cast<QWidget *>(watched);
        if (!shown || !shown->isWindow()) return false;
        if (auto *menu = qobject_cast<QMenu *>(shown)) {
            addActions(menu->actions(), QStringLiteral("context menu of ") + asking, texts);
            QTimer::singleShot(0, menu, [menu] { menu->close(); });
        } else if (auto *dialog = qobject_cast<QDialog *>(shown)) {
            texts << of(dialog);
            QTimer::singleShot(0, dialog, [dialog] { dialog->reject(); });
        }
        return false;
    }
};

// Where a right click asks a widget for its menu: on a list's first row, else in the middle.
std::optional<std::pair<QWidget *, QPoint>> contextMenuPlace(QWidget *widget) {
    if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
        if (!view->model() || view->model()->rowCount(view->rootIndex()) == 0) return std::nullopt;
        const QRect row = view->visualRect(view->model()->index(0, 0, view->rootIndex()));
        if (!row.isValid() || !view->viewport()->rect().intersects(row)) return std::nullopt;
        return std::pair{view->viewport(), row.center()};
    }
    // The viewport of a list is asked through its view above.
    if (qobject_cast<QAbstractItemView *>(widget->parentWidget()) && widget == static_cast<QAbstractItemView *>(widget->parentWidget())->viewport())
        return std::nullopt;
    const bool ownClass = !QString::fromLatin1(widget->metaObject()->className()).startsWith(u'Q');
    if (widget->contextMenuPolicy() == Qt::CustomContextMenu || (widget->contextMenuPolicy() == Qt::DefaultContextMenu && ownClass))
        return std::pair{widget, widget->rect().center()};
    return std::nullopt;
}

} // namespace

QList<Text> contextMenusOf(QWidget *window) {
    PopupReader reader;
    QList<QPointer<QWidget>> widgets{window};
    for (QWidget *widget : window->findChildren<QWidget *>()) widgets << widget;
    int budget = 800;
    for (const QPointer<QWidget> &widget : std::as_const(widgets)) {
        if (!widget || !widget->isVisible() || budget-- <= 0) continue;
        if (widget->contextMenuPolicy() == Qt::ActionsContextMenu) {
            addActions(widget->actions(), QStringLiteral("context menu of ") + nameOf(widget), reader.texts);
            continue;
        }
        const auto place = contextMenuPlace(widget);
        if (!place) continue;
        reader.asking = nameOf(widget);
        QContextMenuEvent event(QContextMenuEvent::Mouse, place->second, place->first->mapToGlobal(place->second));
        QCoreApplication::sendEvent(place->first, &event);
        // A menu opened with popup() shows, and is closed, as the events go round.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    reader.texts.removeIf([](const Text &t) { return t.text.trimmed().isEmpty(); });
    return reader.texts;
}

QList<Text> of(QWidget *window) {
    QList<Text> texts;
    for (const Run &run : paintedRuns(window)) texts << Text{QStringLiteral("painted"), run.text};
    texts << Text{QStringLiteral("window title"), window->windowTitle()};
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets)) {
        if (!widget->isVisibleTo(window) && widget != window) continue;
        addWidget(widget, texts);
    }
    for (QMenu *menu : window->findChildren<QMenu *>()) addActions(menu->actions(), nameOf(menu), texts);
    texts.removeIf([](const Text &t) { return t.text.trimmed().isEmpty(); });
    return texts;
}

bool hasHangul(const QString &text) {
    static const QRegularExpression hangul(QStringLiteral("[\\x{1100}-\\x{11FF}\\x{3130}-\\x{318F}\\x{A960}-\\x{A97F}"
                                                          "\\x{AC00}-\\x{D7A3}\\x{D7B0}-\\x{D7FF}]"));
    return hangul.match(text).hasMatch();
}

namespace {

// The strings a source writes: each literal, and the strings the compiler joins from literals
// written one after the other ("a " "b" is "a b"), which a screen shows whole.
QStringList joinedLiterals(const QString &source) {
    QStringList strings;
    QList<QStringList> runs; // the literals of each string the compiler joins
    for (const SourceLiterals::Literal &literal : SourceLiterals::of(source)) {
        strings << literal.text;
        if (literal.continues && !runs.isEmpty()) runs.last() << literal.text;
        else runs.append({literal.text});
    }
    for (const QStringList &run : std::as_const(runs))
        if (run.size() > 1) strings << run.join(QString());
    return strings;
}

// The test sources under folder, and every header or source of the test tree above it that they
// include ("playlisting/PlayStoreControllerRig.h"): a screen's fixture may come from a rig
// another area's tests share.
QStringList fixtureFiles(const QStringList &folders) {
    QStringList files;
    for (const QString &folder : folders) {
        QDirIterator it(folder, {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.sh")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) files << QFileInfo(it.next()).canonicalFilePath();
    }
    static const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s+\"([^\"]+)\""),
                                            QRegularExpression::MultilineOption);
    for (qsizetype i = 0; i < files.size(); ++i) {
        QFile file(files.at(i));
        if (!file.open(QIODevice::ReadOnly)) continue;
        const QString source = QString::fromUtf8(file.readAll());
        for (auto match = include.globalMatch(source); match.hasNext();) {
            const QString name = match.next().captured(1);
            for (const QString &folder : folders) {
                const QFileInfo header(QDir(folder).filePath(QStringLiteral("../") + name));
                if (header.isFile() && !files.contains(header.canonicalFilePath())) files << header.canonicalFilePath();
            }
        }
    }
    return files;
}

} // namespace

QSet<QString> catalogueSources(const QString &path) {
    QSet<QString> sources;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return sources;
    QXmlStreamReader reader(&file);
    while (reader.readNextStartElement() || !reader.atEnd()) {
        if (reader.isStartElement() && reader.name() == QLatin1String("source")) sources.insert(reader.readElementText());
        else if (!reader.isStartElement()) reader.readNext();
    }
    return sources;
}

QStringList fixtureKorean(const QStringList &folders, const QSet<QString> &programWords, QStringList *programWordsWritten) {
    QStringList texts;
    for (const QString &path : fixtureFiles(folders)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) continue;
        for (const QString &string : joinedLiterals(QString::fromUtf8(file.readAll()))) {
            // A fixture that writes a text of the program (a button's "취소") writes no data of its
            // own: taken out, it would hide that text wherever the program shows it untranslated.
            QString whole = QString(string).replace(QLatin1String("\\n"), QLatin1String("\n")).replace(QLatin1String("\\\""), QLatin1String("\""));
            if (programWords.contains(whole)) {
                if (programWordsWritten && hasHangul(whole)) *programWordsWritten << whole;
                continue;
            }
            for (QString line : QString(string).replace(QLatin1String("\\n"), QLatin1String("\n")).split(u'\n')) {
                line.replace(QLatin1String("\\\""), QLatin1String("\""));
                const QString text = line.trimmed();
                if (!hasHangul(text)) continue;
                if (programWords.contains(text)) {
                    if (programWordsWritten) *programWordsWritten << text;
                    continue;
                }
                texts << text;
                // What fills in a placeholder may be drawn apart from the rest ("…기기 %2"
                // elided): each Korean piece between placeholders is a fixture text too.
                static const QRegularExpression placeholder(QStringLiteral("%L?\\d+|%n"));
                if (placeholder.match(text).hasMatch())
                    for (const QString &piece : text.split(placeholder, Qt::SkipEmptyParts))
                        if (hasHangul(piece) && piece.trimmed().size() >= 2 && !programWords.contains(piece.trimmed()))
                            texts << piece.trimmed();
            }
        }
    }
    texts.removeDuplicates();
    if (programWordsWritten) programWordsWritten->removeDuplicates();
    // Longest first, so a name inside a longer text leaves that text whole to be taken out.
    std::sort(texts.begin(), texts.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });
    return texts;
}

namespace {

// A fixture literal that fills in placeholders ("김테스터%1") is taken out with any value in them.
const QRegularExpression &patternOf(const QString &fixture) {
    static QHash<QString, QRegularExpression> patterns;
    auto it = patterns.find(fixture);
    if (it == patterns.end()) {
        static const QRegularExpression placeholder(QStringLiteral("%L?\\d+|%n"));
        QString pattern;
        qsizetype from = 0;
        for (auto match = placeholder.globalMatch(fixture); match.hasNext();) {
            const auto m = match.next();
            pattern += QRegularExpression::escape(fixture.mid(from, m.capturedStart() - from)) + QStringLiteral("[^\\n]*?");
            from = m.capturedEnd();
        }
        pattern += QRegularExpression::escape(fixture.mid(from));
        // Only where the fixture's text stands whole: a name is never the end of a longer Korean
        // word ("설정" is no fixture's data inside "설정 열기" either, which a blank parts).
        static const QString hangul = QStringLiteral("[\\x{1100}-\\x{11FF}\\x{3130}-\\x{318F}\\x{A960}-\\x{A97F}"
                                                     "\\x{AC00}-\\x{D7A3}\\x{D7B0}-\\x{D7FF}]");
        pattern = QStringLiteral("(?<!") + hangul + QLatin1Char(')') + pattern + QStringLiteral("(?!") + hangul + QLatin1Char(')');
        it = patterns.insert(fixture, QRegularExpression(pattern));
    }
    return *it;
}

} // namespace

QString withoutFixtures(QString text, const QStringList &fixtures, const QSet<QString> &programWords) {
    // A fixture's text drawn over several lines, or cut short: each piece of some length is one,
    // unless the program says it itself.
    QString piece = text.trimmed();
    piece.remove(QChar(0x2026));
    if (piece.size() >= 6 && !programWords.contains(text.trimmed()))
        for (const QString &fixture : fixtures)
            if (fixture.contains(piece)) return QString();
    // Elided in the middle ("새-스…png"): the fixture's start and end, around the ellipsis.
    if (const QStringList sides = text.trimmed().split(QChar(0x2026)); sides.size() == 2) {
        const QString &start = sides.first();
        const QString &end = sides.last();
        if (start.size() + end.size() >= 4)
            for (const QString &fixture : fixtures)
                if (fixture.size() > start.size() + end.size() && fixture.startsWith(start) && fixture.endsWith(end))
                    return QString();
    }
    for (const QString &fixture : fixtures) text.remove(patternOf(fixture));
    return text;
}

bool wrapsOnFromFixture(const QString &before, const QString &run, const QStringList &fixtures) {
    const QString head = before.trimmed();
    const QString tail = run.trimmed();
    if (head.isEmpty() || tail.isEmpty()) return false;
    // A line breaks at a blank between words, or between two letters of a script without blanks.
    const QStringList joined{head + u' ' + tail, head + tail};
    return std::any_of(fixtures.begin(), fixtures.end(), [&joined](const QString &fixture) {
        return fixture.contains(joined.first()) || fixture.contains(joined.last());
    });
}

QStringList koreanIn(const QList<Text> &texts, const QStringList &fixtures, const QSet<QString> &programWords) {
    QStringList korean;
    for (const Text &text : texts)
        if (hasHangul(withoutFixtures(text.text, fixtures, programWords))) korean << text.where + QStringLiteral(": ") + text.text;
    return korean;
}

QStringList koreanLeft(QWidget *window, const QStringList &fixtures, const QSet<QString> &programWords) {
    QStringList korean;
    const QList<Text> texts = of(window);
    // A run the drawing shows of a widget's own text (a word of a wrapped line) is judged with
    // that whole text; what only the drawing shows (a delegate's) is judged by itself.
    const auto partOfAWidgetText = [&texts](const Text &run) {
        if (run.where != QLatin1String("painted")) return false;
        return std::any_of(texts.begin(), texts.end(), [&run](const Text &t) {
            return t.where != QLatin1String("painted") && t.text.contains(run.text.trimmed());
        });
    };
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const Text &text = texts.at(i);
        if (partOfAWidgetText(text)) continue;
        // A wrapped line of a fixture's text the drawing showed apart, after the line it follows.
        if (text.where == QLatin1String("painted") && i > 0 && texts.at(i - 1).where == text.where &&
            !programWords.contains(text.text.trimmed()) && wrapsOnFromFixture(texts.at(i - 1).text, text.text, fixtures))
            continue;
        if (hasHangul(withoutFixtures(text.text, fixtures, programWords))) korean << text.where + QStringLiteral(": ") + text.text;
    }
    return korean;
}

QStringList koreanNamesLeft(QWidget *window, const QStringList &fixtures, const QSet<QString> &programWords) {
    QStringList korean;
    for (const AccessibleNames::Element &element : AccessibleNames::of(window)) {
        if (hasHangul(withoutFixtures(element.name, fixtures, programWords)))
            korean << element.where + QStringLiteral(" name: ") + element.name;
        if (hasHangul(withoutFixtures(element.description, fixtures, programWords)))
            korean << element.where + QStringLiteral(" description: ") + element.description;
    }
    return korean;
}

} // namespace ShownTexts
