#include "ui/FieldLength.h"
#include "ui/ReviewCards.h"

#include "base/DateText.h"
#include "ui/FlowLayout.h"
#include "ui/LayoutEmptying.h"
#include "ui/VeskAccessible.h"
#include "ui/VeskDisplay.h"
#include "ui/VeskFont.h"
#include "ui/VeskLabel.h"
#include "ui/VeskLoading.h"
#include "ui/VeskPrimitives.h"
#include "ui/VeskStyle.h"
#include "ui/VeskSymbol.h"
#include "ui/VeskTextBox.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <cmath>

namespace {
// The App Store's reviews page named these texts first; both pages share its translations.
struct StoreReviewWidgetTexts {
    Q_DECLARE_TR_FUNCTIONS(StoreReviewsSection)
};
} // namespace

QString reviewStarsName(int rating) {
    return StoreReviewWidgetTexts::tr("별점 %1").arg(rating);
}

StoreStars::StoreStars(int rating, double size, QWidget *parent) : QWidget(parent), m_rating(rating), m_size(size) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(reviewStarsName(rating));
    VeskStyle::follow(this);
}

void StoreStars::setRating(int rating) {
    m_rating = rating;
    setAccessibleName(reviewStarsName(rating));
    update();
}

QSize StoreStars::sizeHint() const {
    return sizeFor(m_size);
}

QSize StoreStars::sizeFor(double size) {
    const QFontMetrics metrics(VeskFont::fixed(size));
    const int star = metrics.horizontalAdvance(QStringLiteral("★"));
    return {5 * star + 4, metrics.height()};
}

void StoreStars::paint(QPainter &painter, QPoint topLeft, int height, int rating, double size) {
    painter.setFont(VeskFont::fixed(size));
    const int star = QFontMetrics(painter.font()).horizontalAdvance(QStringLiteral("★"));
    for (int i = 1; i <= 5; ++i) {
        painter.setPen(i <= rating ? VeskPalette::resolve(VeskColor::star) : VeskPalette::hairlineStrong());
        painter.drawText(QRect(topLeft.x() + (i - 1) * (star + 1), topLeft.y(), star, height), Qt::AlignCenter,
                         QStringLiteral("★"));
    }
}

void StoreStars::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paint(painter, QPoint(0, 0), height(), m_rating, m_size);
}

StoreRatingBar::StoreRatingBar(QWidget *parent) : QWidget(parent) {
    setFixedHeight(6);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    VeskStyle::follow(this);
}

void StoreRatingBar::setCounts(int count, int total) {
    m_count = count;
    m_total = total;
    update();
}

void StoreRatingBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(VeskPalette::sunken());
    painter.drawPath(VeskStyle::capsule(QRectF(rect())));
    const double filled = m_total < 1 ? 0 : double(m_count) * width() / m_total;
    if (filled <= 0) return;
    painter.setBrush(VeskPalette::resolve(VeskColor::star));
    painter.drawPath(VeskStyle::capsule(QRectF(0, 0, filled, height())));
}

StoreReviewChip::StoreReviewChip(const QString &text, QWidget *parent) : QAbstractButton(parent) {
    setText(text);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setMinimumWidth(10);
    VeskStyle::follow(this);
}

void StoreReviewChip::setSelected(bool selected) {
    if (m_selected == selected) return;
    m_selected = selected;
    VeskAccessible::chosenChanged(this);
    update();
}

QSize StoreReviewChip::sizeHint() const {
    const QFontMetrics metrics(VeskFont::scaled(12, QFont::DemiBold));
    return {metrics.horizontalAdvance(text()) + 12, 28};
}

void StoreReviewChip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF shape = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_selected)
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(shape, 7), VeskPalette::accent(), Qt::transparent, 0);
    else
        VeskStyle::fillAndStroke(painter, VeskStyle::rounded(shape, 7), VeskPalette::canvas(), VeskPalette::hairline(), 1);
    QFont font = VeskFont::scaled(12, m_selected ? QFont::DemiBold : QFont::Normal);
    // One line that may shrink to 80 % before it is cut.
    for (double shrink = 1.0; shrink >= 0.8; shrink -= 0.05) {
        font = VeskFont::scaled(12 * shrink, m_selected ? QFont::DemiBold : QFont::Normal);
        if (QFontMetrics(font).horizontalAdvance(text()) <= width() - 4) break;
    }
    painter.setFont(font);
    painter.setPen(m_selected ? VeskPalette::onAccent() : VeskPalette::ink());
    painter.drawText(rect(), Qt::AlignCenter,
                     QFontMetrics(font).elidedText(text(), Qt::ElideRight, std::max(0, width() - 4)));
}

ReviewBox::ReviewBox(double radius, VeskColor fill, QWidget *parent) : QWidget(parent), m_radius(radius), m_fill(fill) {
    VeskStyle::follow(this);
}

void ReviewBox::setStroke(VeskColor color, double width) {
    m_stroke = color;
    m_width = width;
    update();
}

void ReviewBox::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const double inset = m_width / 2;
    VeskStyle::fillAndStroke(painter, VeskStyle::rounded(QRectF(rect()).adjusted(inset, inset, -inset, -inset), m_radius),
                             VeskPalette::resolve(m_fill), VeskPalette::resolve(m_stroke), m_width);
}

QWidget *reviewsHairline(Qt::Orientation orientation) {
    auto *line = new QWidget;
    line->setAutoFillBackground(true);
    if (orientation == Qt::Horizontal)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    VeskStyle::follow(line, [line] {
        QPalette palette = line->palette();
        palette.setColor(QPalette::Window, VeskPalette::hairline());
        line->setPalette(palette);
    });
    return line;
}

QWidget *reviewsFilledPage(VeskColor color) {
    auto *page = new QWidget;
    page->setAutoFillBackground(true);
    VeskStyle::follow(page, [page, color] {
        QPalette palette = page->palette();
        palette.setColor(QPalette::Window, VeskPalette::resolve(color));
        page->setPalette(palette);
    });
    return page;
}

VeskLabel *reviewsCaption(const QString &text) { return new VeskLabel(text, 12, QFont::DemiBold, VeskColor::inkSecondary); }

ReviewRatingSummary::ReviewRatingSummary(const QString &caption, QWidget *parent) : QWidget(parent) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(18);

    auto *header = new QVBoxLayout;
    header->setSpacing(6);
    header->addWidget(reviewsCaption(caption));
    auto *averageRow = new QHBoxLayout;
    averageRow->setSpacing(10);
    m_average = new VeskLabel(QString(), 40, QFont::Bold, VeskColor::ink);
    averageRow->addWidget(m_average, 0, Qt::AlignBottom);
    m_stars = new StoreStars(0, 15);
    averageRow->addWidget(m_stars, 0, Qt::AlignBottom);
    averageRow->addStretch();
    header->addLayout(averageRow);
    m_countLine = new VeskLabel(QString(), 12, QFont::Normal, VeskColor::inkTertiary);
    // The sidebar is narrow: a long count line wraps at its spaces rather than widen it.
    m_countLine->setWrap(true);
    header->addWidget(m_countLine);
    column->addLayout(header);

    auto *bars = new QVBoxLayout;
    bars->setSpacing(6);
    for (int rating = 5; rating >= 1; --rating) {
        auto *barRow = new QHBoxLayout;
        barRow->setSpacing(8);
        auto *number = new VeskLabel(QString::number(rating), 11.5, QFont::Normal, VeskColor::inkSecondary);
        VeskStyle::fitWidth(number, 12, QStringLiteral("5"), [number] { return number->currentFont(); });
        number->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        barRow->addWidget(number);
        auto *bar = new StoreRatingBar;
        m_bars << bar;
        barRow->addWidget(bar, 1);
        auto *count = new VeskLabel(QStringLiteral("0"), 11.5, QFont::Normal, VeskColor::inkSecondary);
        // Five digits' room in the label's font keeps the counts in line.
        VeskStyle::fitWidth(count, 30, QLocale().toString(99999), [count] { return count->currentFont(); });
        count->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        m_barCounts << count;
        barRow->addWidget(count);
        bars->addLayout(barRow);
    }
    column->addLayout(bars);
}

void ReviewRatingSummary::setSummary(double average, int count, const QMap<int, int> &byStars, const QString &countLine) {
    // One decimal, written as the display language writes numbers; the stars round halves away
    // from zero.
    m_average->setText(DateText::decimal(average, 1));
    m_stars->setRating(int(std::round(average)));
    m_countLine->setText(countLine);
    for (int i = 0; i < 5; ++i) {
        const int ofRating = byStars.value(5 - i);
        m_bars[i]->setCounts(ofRating, count);
        m_barCounts[i]->setText(QString::number(ofRating));
    }
}

ReviewsErrorPage::ReviewsErrorPage(const QString &retryText, QWidget *parent) : QWidget(parent) {
    setAutoFillBackground(true);
    VeskStyle::follow(this, [this] {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, VeskPalette::canvas());
        setPalette(palette);
    });
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(22, 22, 22, 22);
    column->setSpacing(12);
    m_holder = new QWidget;
    auto *holderColumn = new QVBoxLayout(m_holder);
    holderColumn->setContentsMargins(0, 0, 0, 0);
    column->addWidget(m_holder);
    m_retry = new VeskOutlineButton(retryText, false, 30);
    column->addWidget(m_retry, 0, Qt::AlignLeft);
    column->addStretch();
}

void ReviewsErrorPage::setError(const QString &error) {
    if (m_shown == error) return;
    m_shown = error;
    LayoutEmptying::empty(m_holder->layout(), LayoutEmptying::Disposal::now);
    if (m_shown.isEmpty()) return;
    auto *notice = new VeskNotice(m_shown, VeskTone::bad);
    m_holder->layout()->addWidget(notice);
    notice->show();
}

QWidget *reviewsColumns(QWidget *summary, QWidget *list, QWidget *detail, VeskLoadingOverlay **overlay) {
    auto *holder = new QWidget;
    auto *holderLayout = new QVBoxLayout(holder);
    holderLayout->setContentsMargins(0, 0, 0, 0);
    holderLayout->setSpacing(0);
    holderLayout->addWidget(reviewsHairline(Qt::Horizontal));
    auto *columns = new QWidget;
    auto *row = new QHBoxLayout(columns);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    row->addWidget(summary);
    row->addWidget(reviewsHairline(Qt::Vertical));
    row->addWidget(list);
    row->addWidget(reviewsHairline(Qt::Vertical));
    row->addWidget(detail, 1);
    holderLayout->addWidget(columns, 1);
    *overlay = new VeskLoadingOverlay(columns);
    return holder;
}

QWidget *reviewsLoadingLine(const QString &text) {
    auto *line = new QWidget;
    auto *column = new QVBoxLayout(line);
    column->setSpacing(12);
    column->addWidget(new VeskLoadingIndicator(std::nullopt, 48.0), 0, Qt::AlignHCenter);
    column->addWidget(new VeskLabel(text, 12.5, QFont::Normal, VeskColor::inkSecondary), 0, Qt::AlignHCenter);
    return line;
}

void addReviewDetailHead(QVBoxLayout *part, int rating, const QString &newTag, const QString &headline, const QString &body) {
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->addWidget(new StoreStars(rating, 17));
    if (!newTag.isEmpty()) header->addWidget(new VeskTag(newTag, VeskColor::accent));
    header->addStretch();
    part->addLayout(header);
    auto *title = new VeskLabel(headline, 21, QFont::Bold, VeskColor::ink);
    title->setWrap(true);
    part->addWidget(title);
    auto *text = new VeskLabel(body, 14, QFont::Normal, VeskColor::ink);
    text->setWrap(true);
    text->setLineSpacing(3);
    part->addWidget(text);
}

QWidget *reviewFactChip(const QString &text) {
    auto *chip = new ReviewBox(6, VeskColor::surface);
    auto *chipLayout = new QHBoxLayout(chip);
    chipLayout->setContentsMargins(9, 0, 9, 0);
    chipLayout->addWidget(new VeskLabel(text, 12, QFont::Normal, VeskColor::inkSecondary));
    VeskStyle::fitHeight(chip, 24);
    return chip;
}

ReviewBox *reviewReplyBox(VeskLabel **text) {
    auto *box = new ReviewBox(10, VeskColor::surface);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(16, 14, 16, 14);
    *text = new VeskLabel(QString(), 14, QFont::Normal, VeskColor::ink);
    (*text)->setWrap(true);
    (*text)->setLineSpacing(3);
    boxLayout->addWidget(*text);
    return box;
}

ReviewBox *reviewReplyEditorBox(const QString &accessibleName, int limit, QPlainTextEdit **editor) {
    auto *box = new ReviewBox(10, VeskColor::sunken);
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setContentsMargins(10, 10, 10, 10);
    QPlainTextEdit *edit = new VeskTextBox(FieldLength::box(limit));
    edit->setFrameShape(QFrame::NoFrame);
    edit->viewport()->setAutoFillBackground(false);
    edit->setMinimumHeight(150);
    edit->setAccessibleName(accessibleName);
    VeskStyle::follow(edit, [edit] { edit->setFont(VeskFont::scaled(14)); });
    boxLayout->addWidget(edit);
    *editor = edit;
    return box;
}

namespace {
constexpr int chipSpacing = 4;
}

ReviewChipRow::ReviewChipRow(const QStringList &titles, std::function<void(int)> choose, QWidget *parent) : PlacingRow(parent) {
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    for (int i = 0; i < titles.size(); ++i) {
        auto *chip = new StoreReviewChip(titles[i], this);
        connect(chip, &QAbstractButton::clicked, this, [choose, i] { choose(i); });
        m_chips << chip;
    }
    place();
}

QList<QSize> ReviewChipRow::chipSizes() const {
    QList<QSize> sizes;
    for (const StoreReviewChip *chip : m_chips)
        sizes << chip->sizeHint();
    return sizes;
}

QSize ReviewChipRow::sizeHint() const { return FlowLayout::arrange(chipSizes(), std::nullopt, chipSpacing).size; }

QSize ReviewChipRow::minimumSizeHint() const {
    QSize widest;
    for (const QSize &size : chipSizes())
        widest = widest.expandedTo(size);
    return widest;
}

int ReviewChipRow::heightForWidth(int width) const {
    return FlowLayout::arrange(chipSizes(), width, chipSpacing).size.height();
}

void ReviewChipRow::place() {
    const QList<QSize> sizes = chipSizes();
    const FlowLayout::Arrangement arrangement = FlowLayout::arrange(sizes, width(), chipSpacing);
    // Each line's room left over goes to its chips in equal parts, as a grid's columns share it.
    for (qsizetype first = 0; first < sizes.size();) {
        qsizetype end = first;
        while (end < sizes.size() && arrangement.positions[end].y() == arrangement.positions[first].y())
            ++end;
        const int used = arrangement.positions[end - 1].x() + sizes[end - 1].width();
        const int count = int(end - first);
        const int spare = std::max(0, width() - used);
        int x = 0;
        for (qsizetype i = first; i < end; ++i) {
            const int share = spare / count + (int(i - first) < spare % count ? 1 : 0);
            m_chips[i]->setGeometry(x, arrangement.positions[i].y(), sizes[i].width() + share, sizes[i].height());
            x += sizes[i].width() + share + chipSpacing;
        }
        first = end;
    }
}

void ReviewChipRow::setChosen(int index) {
    for (int i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setSelected(i == index);
}

void ReviewChipRow::setSpokenNames(const QStringList &names) {
    for (int i = 0; i < m_chips.size(); ++i)
        m_chips[i]->setAccessibleName(names.value(i));
}

ReviewListToolbar::ReviewListToolbar(const Look &look, QWidget *parent) : QWidget(parent) {
    VeskStyle::fitHeight(this, 52);
    auto *tools = new QHBoxLayout(this);
    tools->setContentsMargins(14, 0, 14, 0);
    tools->setSpacing(8);
    m_count = new VeskLabel(QString(), 13, QFont::Bold, VeskColor::ink);
    tools->addWidget(m_count);
    m_newTag = new QWidget;
    auto *newRow = new QHBoxLayout(m_newTag);
    newRow->setContentsMargins(0, 0, 0, 0);
    if (look.tagSpacing >= 0) newRow->setSpacing(look.tagSpacing);
    tools->addWidget(m_newTag);
    m_markAll = new QToolButton;
    m_markAll->setText(look.markAllText);
    m_markAll->setAutoRaise(true);
    m_markAll->setCursor(Qt::PointingHandCursor);
    if (look.accentMarkAll) {
        QToolButton *markAll = m_markAll;
        VeskStyle::follow(markAll, [markAll] {
            markAll->setFont(VeskFont::scaled(11.5, QFont::DemiBold));
            QPalette palette = markAll->palette();
            palette.setColor(QPalette::ButtonText, VeskPalette::accent());
            markAll->setPalette(palette);
        });
    }
    tools->addWidget(m_markAll);
    tools->addStretch();
    m_reload = new QToolButton;
    m_reload->setAutoRaise(true);
    const int iconSize = look.reloadIconSize;
    VeskStyle::follow(m_reload, [this, iconSize] {
        m_reload->setIcon(VeskSymbol::icon(QStringLiteral("arrow.clockwise"), VeskPalette::inkSecondary(), iconSize));
    });
    m_reload->setToolTip(look.reloadText);
    m_reload->setAccessibleName(look.reloadText);
    tools->addWidget(m_reload);
    m_search = new QLineEdit;
    FieldLength::hold(m_search, FieldLength::search);
    m_search->setPlaceholderText(look.searchPlaceholder);
    // A search field has no label: what it searches for names it.
    m_search->setAccessibleName(m_search->placeholderText());
    m_search->setFixedWidth(180);
    if (look.clearButton) m_search->setClearButtonEnabled(true);
    tools->addWidget(m_search);
    VeskStyle::follow(m_search, [this] { m_search->setFont(VeskFont::scaled(12)); });
}

void ReviewListToolbar::refresh(const QString &countText, const QString &newTag, bool loading, const QString &searchText) {
    m_count->setText(countText);
    if (newTag != m_newTagText) {
        m_newTagText = newTag;
        LayoutEmptying::empty(m_newTag->layout(), LayoutEmptying::Disposal::now);
        if (!newTag.isEmpty()) m_newTag->layout()->addWidget(new VeskTag(newTag, VeskColor::accent));
    }
    m_newTag->setVisible(!newTag.isEmpty());
    m_markAll->setVisible(!newTag.isEmpty());
    m_reload->setEnabled(!loading);
    if (m_search->text() != searchText) m_search->setText(searchText);
}
