#include "storeediting/views/StoreListingParts.h"

#include "storeediting/LanguageChoice.h"
#include "ui/LayoutEmptying.h"
#include "ui/ShellPage.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskSymbolButton.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpacerItem>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>

QScrollArea *storePageScroll(QWidget *content, Qt::ScrollBarPolicy vertical) {
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(vertical);
    // The page gives the content the room it needs after its end for the window's floating bars.
    ShellPage::scrollUnderPageBottomBar(scroll);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    content->setAutoFillBackground(false);
    return scroll;
}

StoreLanguageColumns storeLanguageColumns() {
    auto *content = new QWidget;
    auto *row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(18);
    StoreLanguageColumns columns{content, new QWidget, new QWidget};
    for (QWidget *side : {columns.left, columns.right}) {
        auto *column = new QVBoxLayout(side);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(16);
        row->addWidget(side, 1, Qt::AlignTop);
    }
    return columns;
}

QGridLayout *storeEditorGrid(QWidget *content) {
    auto *grid = new QGridLayout(content);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(16);
    grid->setVerticalSpacing(16);
    grid->setAlignment(Qt::AlignTop);
    grid->setSizeConstraint(QLayout::SetMinimumSize);
    content->setAttribute(Qt::WA_StaticContents);
    return grid;
}

StoreGridLength::StoreGridLength(QGridLayout *grid) : QObject(grid), m_grid(grid), m_spacer(new QSpacerItem(0, 0)) {
    m_grid->addItem(m_spacer, 0, 0);
}

void StoreGridLength::hold() {
    m_held = m_grid->minimumSize().height();
    // The new field's editors start at its first language.
    for (QWidget *up = m_grid->parentWidget(); up; up = up->parentWidget())
        if (auto *scroll = qobject_cast<QScrollArea *>(up)) {
            scroll->verticalScrollBar()->setValue(0);
            break;
        }
}

void StoreGridLength::place(const std::function<void()> &placeBatch) {
    if (m_held <= 0) {
        placeBatch();
        return;
    }
    // A grid that grows past its least height is made taller at once, one that shrinks only once
    // the loop runs: the batch is placed with nothing held, so that the page never grows before
    // what is held is cut to what the rows now lack.
    setHeld(0);
    placeBatch();
    setHeld(std::max(0, m_held - m_grid->minimumSize().height()));
}

void StoreGridLength::release() {
    m_held = 0;
    setHeld(0);
}

void StoreGridLength::setHeld(int height) {
    m_spacer->changeSize(0, height, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // Below every row: moved down once an editor is placed in its row, whose height it would add to.
    const int index = m_grid->indexOf(m_spacer);
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    m_grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    for (int i = 0; i < m_grid->count(); ++i) {
        int itemRow = 0, itemRowSpan = 0;
        m_grid->getItemPosition(i, &itemRow, &column, &itemRowSpan, &columnSpan);
        if (i != index && itemRow <= row && row < itemRow + itemRowSpan) {
            m_grid->removeItem(m_spacer);
            m_grid->addItem(m_spacer, m_grid->rowCount(), 0);
            break;
        }
    }
    m_grid->invalidate();
}

void storeDropLanguageRows(QVBoxLayout *list, QList<StoreLanguageRow *> &rows) {
    LayoutEmptying::removeEach(list, rows, LayoutEmptying::Disposal::later);
    rows.clear();
}

// ---- Batches ------------------------------------------------------------------------------------

void StoreBatches::start(QList<std::function<void()>> pieces, int first, int each, std::function<void()> afterEach,
                         std::function<void()> done) {
    m_generation.invalidate();
    m_pieces = std::move(pieces);
    m_each = std::max(1, each);
    m_afterEach = std::move(afterEach);
    m_done = std::move(done);
    run(std::max(1, first));
}

void StoreBatches::stop() {
    m_generation.invalidate();
    m_pieces.clear();
    deleteRetiredLater();
}

void StoreBatches::run(int count) {
    // A piece may start the batches anew (its page redrawn): then this run is over.
    const quint64 thisRun = m_generation.current();
    for (int i = 0; i < count && !m_pieces.isEmpty(); ++i) {
        const std::function<void()> piece = m_pieces.takeFirst();
        piece();
        if (!m_generation.isCurrent(thisRun)) return;
    }
    if (m_afterEach) m_afterEach();
    if (m_pieces.isEmpty()) {
        if (m_done) m_done();
        deleteRetiredLater();
        return;
    }
    // The next batch on a timer, not a queued call: queued calls run in the same pass as the paint
    // and input events posted before them, so each batch would add to the freeze of the one before
    // (the first batch to the click that started them) rather than getting a turn of its own.
    QTimer::singleShot(1, Qt::PreciseTimer, this, [this, guard = ResultGuard::current(this, m_generation)] {
        if (guard.stillCurrent()) run(m_each);
    });
}

void StoreBatches::retire(QWidget *widget) {
    widget->hide();
    // Deleting a child repaints the place it had in its parent, hidden or not: out of the page it
    // repaints nothing, where it stays it would repaint the editors shown there now.
    widget->move(-widget->width() - 1, -widget->height() - 1);
    m_retired << widget;
    deleteRetiredLater();
}

void StoreBatches::deleteRetiredLater() {
    // Deleting waits until no batch is left, then takes turns of its own on a timer: a few editors
    // deleted in the pass of a batch or of its paint, or of the click that retired them, add to
    // that turn's freeze as much as making them did.
    if (m_deletionDue || m_retired.isEmpty() || isRunning()) return;
    m_deletionDue = true;
    QTimer::singleShot(1, Qt::PreciseTimer, this, [this, guard = ResultGuard(this)] {
        if (!guard.stillCurrent()) return;
        m_deletionDue = false;
        deleteRetired();
    });
}

void StoreBatches::deleteRetired() {
    // Batches started since wake this up again once they are done.
    if (isRunning()) return;
    // Dozens of editors deleted at once would hold the window as long as making them did.
    constexpr int perTurn = 8;
    for (int i = 0; i < perTurn && !m_retired.isEmpty(); ++i)
        delete m_retired.takeFirst().data();
    deleteRetiredLater();
}

// ---- Next-step card -----------------------------------------------------------------------------

StoreNextStepCard::StoreNextStepCard(const QString &overline, QWidget *parent) : QWidget(parent) {
    m_row = new QHBoxLayout(this);
    m_row->setContentsMargins(26, 22, 26, 22);
    m_row->setSpacing(24);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(8);
    auto *label = new VeskLabel(overline, 11.5, QFont::DemiBold, VeskColor::onAccent);
    label->setOpacity(0.6);
    texts->addWidget(label);
    m_title = new VeskLabel(QString(), 22, QFont::Bold, VeskColor::onAccent);
    m_title->setWrap(true);
    texts->addWidget(m_title);
    m_detail = new VeskLabel(QString(), 13, QFont::Normal, VeskColor::onAccent);
    m_detail->setOpacity(0.78);
    m_detail->setWrap(true);
    texts->addWidget(m_detail);
    m_row->addLayout(texts, 1);
}

void StoreNextStepCard::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(VeskStyle::rounded(QRectF(rect()), 16), VeskPalette::accent());
}

// ---- Plain button ------------------------------------------------------------------------------

StorePlainButton::StorePlainButton(const QString &text, const QString &symbol, double points, QFont::Weight weight,
                                   VeskTint color, QWidget *parent)
    : QAbstractButton(parent), m_symbol(symbol), m_points(points), m_weight(weight), m_color(std::move(color)) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

QFont StorePlainButton::labelFont() const { return VeskFont::scaled(m_points, m_weight); }

QSize StorePlainButton::sizeHint() const {
    const QFontMetricsF metrics(labelFont());
    double width = metrics.horizontalAdvance(text());
    if (!m_symbol.isEmpty())
        width += VeskSymbol::sideFor(m_points) + 4;
    return {int(std::ceil(width)) + 2, int(std::ceil(metrics.height())) + 4};
}

void StorePlainButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor color = m_color.resolve();
    if (!isEnabled())
        color.setAlphaF(color.alphaF() * 0.4);
    else if (isDown())
        color.setAlphaF(color.alphaF() * 0.6);
    double x = 1;
    if (!m_symbol.isEmpty()) {
        const double side = VeskSymbol::sideFor(m_points);
        VeskSymbol::paint(painter, m_symbol, QRectF(x, (height() - side) / 2, side, side), color, m_weight);
        x += side + 4;
    }
    painter.setFont(labelFont());
    painter.setPen(color);
    painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, text());
}

// ---- Dot ----------------------------------------------------------------------------------------

StoreDot::StoreDot(VeskTint color, double side, QWidget *parent) : QWidget(parent), m_color(color) {
    setFixedSize(int(side), int(side));
}

void StoreDot::setColor(VeskTint color) {
    if (m_color == color) return;
    m_color = color;
    update();
}

void StoreDot::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(m_color.resolve());
    p.drawEllipse(QRectF(rect()));
}

// ---- Inverse button -----------------------------------------------------------------------------

StoreInverseButton::StoreInverseButton(const QString &text, QWidget *parent) : QAbstractButton(parent) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Its size follows the text size.
    VeskStyle::follow(this, [this] { updateGeometry(); });
}

QSize StoreInverseButton::sizeHint() const {
    const QFontMetricsF fm(VeskFont::scaled(14, QFont::Bold));
    return {int(std::ceil(fm.horizontalAdvance(text()) + 44)), std::max(42, int(std::ceil(fm.height() + 12)))};
}

void StoreInverseButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setOpacity(isEnabled() ? 1.0 : 0.5);
    p.fillPath(VeskStyle::rounded(QRectF(rect()), 11), VeskPalette::resolve(VeskColor::onAccent, isDown() ? 0.85 : 1.0));
    p.setFont(VeskFont::scaled(14, QFont::Bold));
    p.setPen(VeskPalette::accent());
    p.drawText(rect(), Qt::AlignCenter, text());
}

// ---- Language row -------------------------------------------------------------------------------

StoreLanguageRow::StoreLanguageRow(QString code, bool primary, bool added, const QString &cancelHelp,
                                   std::function<void()> cancel, QWidget *parent)
    : QAbstractButton(parent), m_code(std::move(code)), m_added(added) {
    setCursor(Qt::PointingHandCursor);
    // A long language name ("American English (United States)") wraps rather than losing its end,
    // so the row's height follows its width.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 8, 10, 8);
    row->setSpacing(6);
    auto *names = new QVBoxLayout;
    names->setSpacing(1);
    m_name = LanguageChoice::displayName(m_code);
    m_nameLabel = new VeskLabel(m_name, 12.5, QFont::DemiBold, VeskColor::ink);
    m_nameLabel->setWrap(true);
    names->addWidget(m_nameLabel);
    auto *codeLabel = new VeskLabel(m_code, 10.5, QFont::Normal, VeskColor::inkTertiary);
    codeLabel->setFontSpec(10.5, QFont::Normal, true);
    codeLabel->setElide(Qt::ElideRight);
    names->addWidget(codeLabel);
    row->addLayout(names, 1);
    if (primary)
        row->addWidget(new VeskTag(tr("원문"), VeskColor::inkSecondary));
    if (m_added) {
        row->addWidget(new VeskTag(tr("새 언어"), VeskColor::accent));
        m_cancel = VeskSymbolButton::make(QStringLiteral("xmark.circle.fill"), 13, QFont::Normal, true,
                                          cancelHelp,
                                          std::move(cancel));
        row->addWidget(m_cancel);
    } else {
        m_countHolder = new QWidget;
        auto *holder = new QHBoxLayout(m_countHolder);
        holder->setContentsMargins(0, 0, 0, 0);
        row->addWidget(m_countHolder);
        setEditCount(0);
    }
    VeskStyle::follow(this);
}

void StoreLanguageRow::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
}

void StoreLanguageRow::setEditCount(int count) {
    if (!m_countHolder || m_count == count)
        return;
    m_count = count;
    LayoutEmptying::empty(m_countHolder->layout(), LayoutEmptying::Disposal::now);
    if (count >= 1)
        m_countHolder->layout()->addWidget(new VeskTag(tr("수정함 %1").arg(count), VeskColor::orange));
    m_countHolder->setVisible(count >= 1);
}

void StoreLanguageRow::resizeEvent(QResizeEvent *event) {
    QAbstractButton::resizeEvent(event);
    // A name too long for its line breaks before its region in parentheses ("한국어" / "(대한민국)"):
    // Hangul may break between any two syllables, and a line that ends inside a word reads badly.
    QString shown = m_name;
    const qsizetype open = m_name.indexOf(QLatin1Char('('));
    const QFontMetricsF metrics(m_nameLabel->currentFont());
    const qreal width = m_nameLabel->width();
    if (open > 0 && width > 0 && metrics.horizontalAdvance(m_name) > width) {
        QStringList lines{m_name.left(open).trimmed()};
        QString rest = m_name.mid(open);
        // A region still too long for its line (large text in a narrow list) breaks between its
        // syllables, keeping its closing parenthesis with the last of them: left to itself the
        // label puts ")" alone on the last line.
        while (rest.size() > 2 && !rest.contains(QLatin1Char(' ')) && metrics.horizontalAdvance(rest) > width) {
            qsizetype fits = 1;
            while (fits + 1 < rest.size() && metrics.horizontalAdvance(rest.left(fits + 1)) <= width) ++fits;
            if (rest.size() - fits < 2) fits = rest.size() - 2;
            if (fits < 1) break;
            lines << rest.left(fits);
            rest = rest.mid(fits);
        }
        lines << rest;
        shown = lines.join(QLatin1Char('\n'));
    }
    if (m_nameLabel->text() != shown) m_nameLabel->setText(shown);
}

QSize StoreLanguageRow::sizeHint() const { return layout()->sizeHint(); }

int StoreLanguageRow::heightForWidth(int width) const { return layout()->totalHeightForWidth(width); }

void StoreLanguageRow::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(shape, 9),
                             m_selected ? VeskPalette::sunken() : VeskPalette::surface(),
                             m_selected ? VeskPalette::hairlineStrong() : VeskPalette::hairline(), 1);
}
